// kron_rcu: the warning period and the fixed date list: reading the resource
// files, taking in holidays, sorting, grouping and printing.
#pragma once

// Period bounds of the actual warning period, as days of the processed year.
struct warning_period {
  int start;          // 0 or negative: begins in the previous year
  int end;            // day just after the period
  int today_weekday;  // weekday of the actual date; 1 for week N
};

// Turns the period settings into the bounds the line check matches against,
// and makes the temporary changes the line check relies on (start_day, the
// actual date, month, fiscal_month and the period flags). The caller saves
// and restores those settings; fixed_date_list does. Equal bounds mean an
// empty period. The global `day` receives the start.
warning_period compute_warning_period();

// Prints the fixed date list of the processed year and month (or of the
// warning period around the actual date). rc_elems_count keeps the number
// of entries afterwards: 0 means nothing matched.
void fixed_date_list();
