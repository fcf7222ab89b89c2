// sheets: the walk over the sheets that the command selects. For each sheet
// the grid and the holidays are rebuilt when its year (or the start month of
// its span) changes; after each sheet of a multi-sheet command the fixed
// date list and the eternal holiday list of that sheet follow. A fixed-date
// period of week N, or of some days forwards or backwards, reshapes the
// sheet so that it shows the period.
#include <cstring>

#include "kron_hdy.h"
#include "kron_rcu.h"
#include "kron_utl.h"
#include "settings.h"
#include "sheets.h"

namespace {

enum sheet_kind {
  MONTH_LIST,       // single month or year, or a month list without years
  MONTH_RANGE,      // months from mm/yyyy to mm/yyyy
  YEAR_RANGE,       // years (or spans) from one year to another
  MONTH_YEAR_LIST,  // months, each with its own year
  YEAR_LIST,        // years, or spans with their start months
};

sheet_kind command_kind() {
  if (!is_ext_list && !is_ext_range) return MONTH_LIST;
  if (is_ext_range) return is_ext_year ? YEAR_RANGE : MONTH_RANGE;
  return is_ext_year ? YEAR_LIST : MONTH_YEAR_LIST;
}

int list_entries() {
  int n = 0;
  while (n < 12 && month_list[n] != 0) ++n;
  return n;
}

void clear_holiday_marks() {
  std::memset(hd_marks, 0, sizeof hd_marks);
  std::memset(hd_mark_count, 0, sizeof hd_mark_count);
}

// The fixed-date period of days forwards or backwards without a command
// moves the sheet to the period's far end.
bool day_period_applies() {
  return rc_period_flag && (rc_forwards_flag || rc_backwards_flag) &&
         !rc_period_list && !rc_have_cmd;
}

// A fixed-date period of week N without a command: the sheet shows the
// week's month, or the two months it spans.
void adapt_to_week_period() {
  if (!rc_week_year_flag || rc_period_list || rc_have_cmd) return;
  // The Monday and the Sunday six days after it count the days that exist,
  // as the list does: a week may span the reform gap.
  const int monday = reduced_week_monday(rc_period, act_year);
  if (monday == WEEK_INVALID) return;
  if (monday < 1 || monday + 6 > reduced_year_length(act_year)) {
    // December of one year and January of the next.
    is_fiscal_year = true;
    week_two_months_flag = true;
    fiscal_month = 12;
    month_list[0] = 12;
    if (monday < 1) year_list[0] = --year;
  } else {
    int sunday_day = 0;
    int sunday_month = 0;
    reduced_year_day_to_date(monday, act_year, day, month);
    reduced_year_day_to_date(monday + 6, act_year, sunday_day, sunday_month);
    if (month == sunday_month) {
      week_one_month_flag = true;
    } else {
      is_fiscal_year = true;
      week_two_months_flag = true;
      fiscal_month = month;
    }
    month_list[0] = month;
  }
  if (week_two_months_flag) {
    out_rows = cal_both_dates_flag ? 2 : 1;
    out_cols = cal_both_dates_flag ? 1 : 2;
  }
}

void next_month(int& m, int& y, bool descending) {
  if (descending) {
    if (--m < 1) {
      m = 12;
      --y;
    }
  } else if (++m > 12) {
    m = 1;
    ++y;
  }
}

}  // namespace

int week_sheet_year = 0;

void print_calendar_sheets() {
  week_sheet_year = 0;
  // The day the sheets highlight: the actual day, or the far end of a
  // period of days.
  list_date today{act_day, act_month, act_year};

  const sheet_kind kind = command_kind();
  int sheets = list_entries();
  bool descending = false;
  if (kind == MONTH_RANGE) {
    const int y1 = year_list[0] != 0 ? year_list[0] : act_year;
    const int y2 = year_list[1] != 0 ? year_list[1] : act_year;
    const int m1 = month_list[0];
    const int m2 = month_list[1];
    descending = y2 < y1 || (y2 == y1 && m2 < m1);
    sheets = descending ? 12 * (y1 - y2) + (m1 - m2) + 1
                        : 12 * (y2 - y1) + (m2 - m1) + 1;
    month = m1;
    year = y1;
  } else if (kind == YEAR_RANGE) {
    const int* ends = is_fiscal_year ? year_list : month_list;
    descending = ends[1] < ends[0];
    sheets = (descending ? ends[0] - ends[1] : ends[1] - ends[0]) + 1;
    year = ends[0];
  }
  if (sheets < 1) sheets = 1;

  if (is_fiscal_year) fiscal_month = month_list[0];
  if (fiscal_month == 0) fiscal_month = act_month;

  adapt_to_week_period();
  const bool week_sheet = week_one_month_flag || week_two_months_flag;
  const bool day_period = !week_sheet && day_period_applies();

  for (int i = 0; i < sheets; ++i) {
    int prev_year = 0;   // year of the grid that can be reused
    int prev_start = 0;  // start month of that grid's span
    switch (kind) {
      case MONTH_LIST:
        month = month_list[i];
        if (year_list[i] != 0) year = year_list[i];
        if (i > 0) prev_year = year;
        if (day_period) {
          int a = year_day(act_day, act_month, act_year);
          a += rc_forwards_flag ? rc_period : -rc_period;
          // The far end counts the days that exist, as the list does.
          if (reduced_year_day_to_date(a, act_year, day, month))
            today = {day, month, act_year};
        }
        break;
      case MONTH_RANGE:
        if (i > 0) {
          prev_year = year;
          next_month(month, year, descending);
        }
        break;
      case YEAR_RANGE:
        if (i > 0) year += descending ? -1 : 1;
        month = 0;
        break;
      case MONTH_YEAR_LIST:
        month = month_list[i];
        // An entry without a year stays in the year of the sheet before.
        if (year_list[i] != 0 && (i == 0 || year_list[i] != year))
          year = year_list[i];
        else if (i > 0)
          prev_year = year;
        break;
      case YEAR_LIST:
        month = 0;
        if (is_fiscal_year) {
          if (i > 0 && month_list[i] == fiscal_month && year_list[i] == year) {
            prev_year = year;
            prev_start = fiscal_month;
          } else {
            fiscal_month = month_list[i];
            year = year_list[i];
          }
        } else if (i > 0 && month_list[i] == year) {
          prev_year = year;
        } else {
          year = month_list[i];
        }
        break;
    }

    if (year != prev_year || (is_fiscal_year && fiscal_month != prev_start)) {
      is_leap_year = february_days(year) == 29;
      std::memset(day_cells, 0, sizeof day_cells);
      std::memset(yday_cells, 0, sizeof yday_cells);
      fill_month_grid(year);
      if (is_holiday_year(year, fiscal_month))
        holiday_table(true, true);
      else if (i > 0)
        clear_holiday_marks();
    } else if (is_holiday_year(year, fiscal_month)) {
      // Printing consumes the holiday list, so it is built for every sheet.
      holiday_table(true, true);
    }

    line_buf[0] = '\0';
    const bool month_sheet = !is_ext_year && !is_fiscal_year &&
                             !week_two_months_flag &&
                             (month != 0 || is_ext_list || is_ext_range);
    if (month_sheet) {
      print_month_sheet(today);
      if (is_ext_list || is_ext_range || sheets > 1) {
        if (rc_use_flag) fixed_date_list();
        if (holiday_flag && is_holiday_year(year, fiscal_month))
          print_holiday_list();
      }
    } else {
      print_year_sheet(today);
      if (rc_use_flag && (is_ext_list || is_ext_range)) fixed_date_list();
      if (is_ext_year && holiday_flag && is_holiday_year(year, fiscal_month))
        print_holiday_list();
    }
  }

  if (week_sheet) {
    // The lists that follow refer to the week's months. The fixed date
    // list finds the week from the actual year; the holiday list needs the
    // year of the sheet's first month, which for a week 1 that begins in
    // December is the year before.
    week_sheet_year = year;
    is_fiscal_year = true;
    fiscal_month = month;
    year = act_year;
    is_leap_year = february_days(year) == 29;
  }
}
