// rcu.h: the texts and formats of the fixed date list that the editions
// choose: the title, the origins of generated lines, and the form of the
// date column (English month first with ordinal suffixes, German day first).
#pragma once

extern const char* RCU_TITLE;            // title line, printed with ':'
extern const char* RCU_ORIGIN_HOLIDAYS;  // origin of holiday lines
extern const char* RCU_ORIGIN_INTERNAL;  // origin of completion lines
extern const char* RCU_JULIAN_WORD;      // word before the year under -jc
extern const bool RCU_DAY_FIRST;         // day before month (no suffix)

// Short weekday name of the date column (1 = Monday).
const char* rcu_weekday_short(int weekday);
// Ordinal suffix of a day number in the date column ("" when none).
const char* rcu_day_suffix(int number);
