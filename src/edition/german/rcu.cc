// The German edition's texts and formats of the fixed date list.
#include "edition/rcu.h"

#include "kron_utl.h"

const char* RCU_TITLE = "Terminliste";
const char* RCU_ORIGIN_HOLIDAYS = "`Ewige Feiertagsliste'";
const char* RCU_ORIGIN_INTERNAL = "`Intern'";
const char* RCU_JULIAN_WORD = "Tag";
const bool RCU_DAY_FIRST = true;

const char* rcu_weekday_short(int weekday) {
  return weekday_name2(weekday);
}
const char* rcu_day_suffix(int) {
  return "";
}
