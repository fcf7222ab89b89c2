// The state of a fresh run, for the unit test fixtures.
#include "kron_state.h"

#include <cstring>

#include "kron_hdy.h"
#include "kron_rcc.h"
#include "kron_utl.h"
#include "settings.h"

void reset_kron_state() {
  init_settings();
  reset_date_variables();
  free_holiday_list();
  std::memset(hd_marks, 0, sizeof hd_marks);
  std::memset(hd_mark_count, 0, sizeof hd_mark_count);
  // Entries a test allocated alone are its own to free; the pointers stay
  // in rc_elems until the next list overwrites them.
  end_entry_list();
  rc_elems_count = 0;
  week_pad = 0;
}

void set_today(int day, int month, int year, int first_day) {
  act_day = day;
  act_month = month;
  act_year = year;
  ::year = year;
  ::month = month;
  is_leap_year = february_days(year) == 29;
  start_day = first_day;
}
