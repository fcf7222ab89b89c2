// The German edition's way of writing dates in the lists.
#include "edition/date_style.h"

const date_style edition_date_style = {
    true,  // day_first
    true,  // two_letter_weekdays
};
