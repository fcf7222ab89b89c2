// kron_rcc: the date-byte filter, which turns away the plain lines that
// cannot hit a period of one day, a week or a month before the line check
// parses them.
//
// It stands in for the line check only where the outcome is plain: a date
// part the shortcut of parse_date_part takes (eight digits, a blank or the
// end behind them, a month 00..12 or 99), a day that exists in its month
// (day 99, the month's last, included), and a year, month or day that none
// of the period's days has; an Easter offset of every year, which the line
// check resolves in one of the period's years; and a weekday of a month or
// year the period does not touch. The hits of the line
// check are days of the period whose year, month and day are those the
// line names, where it names them; whatever else a line is, the line check
// decides it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "chars.h"
#include "kron_rcc.h"
#include "kron_utl.h"
#include "list_frame.h"
#include "settings.h"

namespace {

// Longest period the filter describes: a month, and a week on either side
// of it.
constexpr int SPAN_MAX = 45;
constexpr int EASTER_YEAR_FIRST = 464;  // the Easter arithmetic begins here
constexpr int OFFSET_DIGITS_MAX = 4;    // of the plain Easter offsets taken

void add_day(date_filter& filter, int d, int m, int y) {
  if (filter.year_first == 0 || y < filter.year_first) filter.year_first = y;
  if (y > filter.year_last) filter.year_last = y;
  filter.months |= 1u << m;
  filter.days |= 1u << d;
  // The offset from that year's Easter Sunday, in the days of the year the
  // line check counts.
  const int slot = y - filter.year_first;
  if (slot < 0 || slot > 1 || y < EASTER_YEAR_FIRST) return;
  const int offset = year_day(d, m, y) - easter_sunday(y);
  date_filter::easter_window& w = filter.easter[slot];
  if (w.first > w.last) {
    w.first = w.last = offset;
  } else {
    if (offset < w.first) w.first = offset;
    if (offset > w.last) w.last = offset;
  }
}

int two_digits(const char* text) {
  return (text[0] - '0') * 10 + (text[1] - '0');
}

// Whether the eight bytes at `text` are all digits.
bool eight_digits(const char* text) {
  std::uint64_t v;
  std::memcpy(&v, text, sizeof v);
  constexpr std::uint64_t HIGH = 0xF0F0F0F0F0F0F0F0u,
                          DIGIT = 0x3030303030303030u;
  return (v & HIGH) == DIGIT && ((v + 0x0606060606060606u) & HIGH) == DIGIT;
}

// 0000@e[+|-]N with at most OFFSET_DIGITS_MAX digits (N 0 when there are
// none) and a blank or the end behind: whether the offset reaches no day of
// the period. False for any other text.
bool easter_cannot_hit(const date_filter& filter, const char* text,
                       std::size_t len) {
  if (len < 6 || std::memcmp(text, "0000@", 5) != 0 ||
      (text[5] != 'e' && text[5] != 'E'))
    return false;
  std::size_t i = 6;
  const bool minus = i < len && text[i] == '-';
  if (i < len && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t digits_at = i;
  int n = 0;
  while (i < len && is_digit(text[i]) && i - digits_at < OFFSET_DIGITS_MAX)
    n = n * 10 + (text[i++] - '0');
  if (i == digits_at && digits_at != 6) return false;  // a lone sign
  if (i < len && !is_blank_char(text[i])) return false;
  if (minus) n = -n;
  for (const date_filter::easter_window& w : filter.easter)
    if (w.first <= n && n <= w.last) return false;
  return true;
}

// 0000mm or yyyymm and a weekday, with or without N (every such weekday of
// the month, or the N'th): whether the month, or the year, is none of the
// period's. The date part is read by the parser itself, without its
// reports: a fault it would report, or another form, leaves the line to the
// line check. False for any other text.
bool weekday_form_cannot_hit(const date_filter& filter, const char* text,
                             std::size_t len) {
  if (len < 7 || !is_digit(text[4]) || !is_digit(text[5]) ||
      !is_letter(text[6]))
    return false;
  // The line ends in its newline or in the end of the buffer; the parser
  // stops at either.
  date_part dp;
  parse_date_part_by_fields(text, dp, "", 0, text, false);
  const auto end = static_cast<std::size_t>(dp.part_len);
  if (dp.year == -1 || !dp.day_is_weekday || dp.rel_mode != 0 ||
      dp.month == 0 || end > len || (end < len && !is_blank_char(text[end])))
    return false;
  if (dp.year != 0 &&
      (dp.year < filter.year_first || dp.year > filter.year_last))
    return true;
  return (filter.months >> dp.month & 1u) == 0;
}

}  // namespace

date_filter make_date_filter(const list_frame& f) {
  date_filter filter;
  if (len_year_max != 4 || !is_period_list(f) || f.fiscal_month > 1 ||
      f.three_month_list || f.days || f.year_period)
    return filter;
  filter.month = f.month;
  filter.year = f.year;
  for (int m = 1; m <= 12; ++m) filter.lengths[m] = month_length(m, f.year);
  if (!f.week && !f.month_period) {
    // Today, and tomorrow: the days the line check looks at.
    int d = f.today.day, m = f.month, y = f.year;
    add_day(filter, d, m, y);
    if (f.tomorrow) {
      if (d == 31 && m == 12 && y == YEAR_LAST) return filter;
      next_real_day(d, m, y);
      add_day(filter, d, m, y);
    }
  } else {
    if (f.period_end - f.period_start > SPAN_MAX) return filter;
    const int first = date_to_day_number(1, 1, f.year) + f.period_start - 1;
    // A period that runs over an end of the calendar is the line check's.
    if (first < date_to_day_number(1, 1, YEAR_FIRST) ||
        first + (f.period_end - f.period_start) - 1 >
            date_to_day_number(31, 12, YEAR_LAST))
      return filter;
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
  if (!filter.active) return false;
  if (len < 8 || !eight_digits(text))
    return easter_cannot_hit(filter, text, len) ||
           weekday_form_cannot_hit(filter, text, len);
  if (len > 8 && !is_blank_char(text[8])) return false;
  const int y = two_digits(text) * 100 + two_digits(text + 2);
  int m = two_digits(text + 4);
  int d = two_digits(text + 6);
  if (m == 99) m = 12;
  if (m > 12 || (d > 31 && d != 99)) return false;  // the parser's faults
  // The line check's own test of the date: an open month or year is the
  // frame's, day 99 the month's last day. Only February's length depends on
  // the year, and only from day 29 on.
  const int lm = m != 0 ? m : filter.month;
  const int length = lm == 2 && d >= 29 && y != 0 && y != filter.year
                         ? month_length(lm, y)
                         : filter.lengths[lm];
  // The last day of every month is that of any month the period touches.
  if (d == 99)
    d = m != 0 ? length : 0;
  else if (d > length)
    return false;
  if (y != 0 && (y < filter.year_first || y > filter.year_last)) return true;
  if (m != 0 && (filter.months >> m & 1u) == 0) return true;
  return d != 0 && (filter.days >> d & 1u) == 0;
}
