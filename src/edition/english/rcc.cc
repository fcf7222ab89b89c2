// The English edition's texts of date variables and text expansion.
#include "edition/rcc.h"

const char* RCC_WARN_INVALID =
    "Invalid date value (variable `%c') in file `%s'.";
const char* RCC_WARN_UNDEFINED = "Date variable `%c' undefined in file `%s'.";
const char* RCC_WARN_ARG_IGNORED = "Argument `%s' of command line ignored";
const char* RCC_WARN_LINE_IGNORED = "Line %d ignored %s";
const char* RCC_WARN_ABORT = "Abort!";
