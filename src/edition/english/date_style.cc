// The English edition's way of writing dates in the lists.
#include "edition/date_style.h"

const date_style edition_date_style = {
    false,  // day_first
    false,  // two_letter_weekdays
};
