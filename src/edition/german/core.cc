// The German edition's reform and defaults.
#include "edition/edition.h"

const int REFORM_YEAR = 1582;
const int REFORM_MONTH = 10;
const int REFORM_FIRST_DAY = 5;
const int REFORM_LAST_DAY = 14;
const int REFORM_GAP = REFORM_LAST_DAY - REFORM_FIRST_DAY + 1;

const int DEFAULT_START_DAY = 1;
const bool DEFAULT_WEEKDAY_COLUMNS = false;
