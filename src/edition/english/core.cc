// The English edition's reform and defaults.
#include "edition/edition.h"

const int REFORM_YEAR = 1752;
const int REFORM_MONTH = 9;
const int REFORM_FIRST_DAY = 3;
const int REFORM_LAST_DAY = 13;
const int REFORM_GAP = REFORM_LAST_DAY - REFORM_FIRST_DAY + 1;

const int DEFAULT_START_DAY = 7;
const bool DEFAULT_WEEKDAY_COLUMNS = true;
