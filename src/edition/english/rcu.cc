// The English edition's texts and formats of the fixed date list.
#include "edition/rcu.h"

const char* RCU_TITLE = "Fixed date list";
const char* RCU_ORIGIN_HOLIDAYS = "`Eternal holiday list'";
const char* RCU_ORIGIN_INTERNAL = "`Internal'";
const char* RCU_JULIAN_WORD = "day ";
