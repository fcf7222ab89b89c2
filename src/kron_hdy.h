// kron_hdy: the holiday rules of the edition, the holiday marks of the
// sheets, and the eternal holiday list.
#pragma once

#include "settings.h"

// Legal days of each month (index 0 = January): day of the month, or day of
// the year under -j; ended by the first 0.
extern int hd_marks[12][12];
extern int hd_mark_count[12];

// Entries "yyyymmdd name(28)  M  display text"; owned until printed.
extern char* hd_list[HD_ELEMS_MAX];

// Computes the holidays of `year` (and of year + 1 for a later fiscal_month).
void holiday_table(bool clear, bool mark_days);

// Prints the eternal holiday list built by holiday_table and frees its
// entries.
void print_holiday_list();
