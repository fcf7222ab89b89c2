// The English edition's texts and formats of the fixed date list.
#include "edition/rcu.h"

#include "kron_utl.h"

const char* RCU_TITLE = "Fixed date list";
const char* RCU_ORIGIN_HOLIDAYS = "`Eternal holiday list'";
const char* RCU_ORIGIN_INTERNAL = "`Internal'";
const char* RCU_JULIAN_WORD = "day ";
const bool RCU_DAY_FIRST = false;

const char* rcu_weekday_short(int weekday) {
  return weekday_name3(weekday);
}
const char* rcu_day_suffix(int number) {
  return day_suffix(number);
}
