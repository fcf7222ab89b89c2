// The German edition's texts and formats of the fixed date list.
#include "edition/rcu.h"

const char* RCU_TITLE = "Terminliste";
const char* RCU_ORIGIN_HOLIDAYS = "`Ewige Feiertagsliste'";
const char* RCU_ORIGIN_INTERNAL = "`Intern'";
const char* RCU_JULIAN_WORD = "Tag";
