// kron_rcu: the warning period and the fixed date list: reading the resource
// files, taking in holidays, sorting, grouping and printing.
#pragma once

// Period bounds of the actual warning period, as days of the processed year.
struct warning_period {
  int start;          // 0 or negative: begins in the previous year
  int end;            // day just after the period
  int today_weekday;  // weekday of the actual date; 1 for week N
};

void fixed_date_list();
