// kron_rcc: the date-byte filter, which turns away the plain lines that
// cannot hit a period of one day, a week or a month before the line check
// parses them.
//
// It stands in for the line check only where the outcome is plain: a date
// part the shortcut of parse_date_part takes (eight digits, a blank or the
// end behind them, a month 00..12 or 99), a day that exists in its month
// (day 99, the month's last, included), and a year, month or day that none
// of the period's days has. The hits of the line check are days of the
// period whose year, month and day are those the line names, where it names
// them; whatever else a line is, the line check decides it.
#include <cstddef>

#include "chars.h"
#include "kron_rcc.h"
#include "kron_utl.h"
#include "list_frame.h"
#include "settings.h"

namespace {

// Longest period the filter describes: a month, and a week on either side
// of it.
constexpr int SPAN_MAX = 45;

void add_day(date_filter& filter, int d, int m, int y) {
  if (filter.year_first == 0 || y < filter.year_first) filter.year_first = y;
  if (y > filter.year_last) filter.year_last = y;
  filter.months |= 1u << m;
  filter.days |= 1u << d;
}

int two_digits(const char* text) {
  return (text[0] - '0') * 10 + (text[1] - '0');
}

}  // namespace

date_filter make_date_filter(const list_frame& f) {
  date_filter filter;
  if (len_year_max != 4 || !is_period_list(f) || f.fiscal_month > 1 ||
      f.three_month_list || f.days || f.year_period)
    return filter;
  filter.month = f.month;
  filter.year = f.year;
  if (!f.week && !f.month_period) {
    // Today, and tomorrow: the days the line check looks at.
    int d = f.today.day, m = f.month, y = f.year;
    add_day(filter, d, m, y);
    if (f.tomorrow) {
      next_day(d, m, y);
      add_day(filter, d, m, y);
    }
  } else {
    if (f.period_end - f.period_start > SPAN_MAX) return filter;
    const int first = date_to_day_number(1, 1, f.year) + f.period_start - 1;
    for (int i = 0; i < f.period_end - f.period_start; ++i) {
      int d = 0, m = 0, y = 0;
      day_number_to_date(first + i, d, m, y);
      add_day(filter, d, m, y);
    }
  }
  filter.active = true;
  return filter;
}

bool line_cannot_hit(const date_filter& filter, const char* text,
                     std::size_t len) {
  if (!filter.active || len < 8) return false;
  for (int i = 0; i < 8; ++i)
    if (!is_digit(text[i])) return false;
  if (len > 8 && !is_blank_char(text[8])) return false;
  const int y = two_digits(text) * 100 + two_digits(text + 2);
  int m = two_digits(text + 4);
  int d = two_digits(text + 6);
  if (m == 99) m = 12;
  if (m > 12 || (d > 31 && d != 99)) return false;  // the parser's faults
  // The line check's own test of the date: an open month or year is the
  // frame's, day 99 the month's last day.
  const int length =
      month_length(m != 0 ? m : filter.month, y != 0 ? y : filter.year);
  if (d == 99)
    d = length;
  else if (d > length)
    return false;
  if (y != 0 && (y < filter.year_first || y > filter.year_last)) return true;
  if (m != 0 && (filter.months >> m & 1u) == 0) return true;
  return d != 0 && (filter.days >> d & 1u) == 0;
}
