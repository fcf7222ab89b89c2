// rcu.h: the texts of the fixed date list that the editions choose: the
// title and the origins of generated lines (the form of the date column is
// the edition's date_style).
#pragma once

extern const char* RCU_TITLE;            // title line, printed with ':'
extern const char* RCU_ORIGIN_HOLIDAYS;  // origin of holiday lines
extern const char* RCU_ORIGIN_INTERNAL;  // origin of completion lines
extern const char* RCU_JULIAN_WORD;      // word before the year under -jc
