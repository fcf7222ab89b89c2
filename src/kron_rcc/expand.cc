// kron_rcc: expansion of the %-sequences in the text part of a fixed-date
// line, for one entry date: the time (%t), distances from the actual date
// (%d %w %m %y), a date N days away (%n), an age or year count (%b, %y with
// a date), and the start and end dates that limit a line (%s %e).
// The output is built in a fixed buffer that cuts whatever would overrun it
// and is cut again at the caller's limit; `\%` yields a plain `%`.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "chars.h"
#include "edition/date_style.h"
#include "edition/rcc.h"
#include "kron_rcc.h"
#include "kron_tty.h"
#include "kron_utl.h"
#include "list_frame.h"
#include "settings.h"

namespace {

// The entry a text is expanded for.
struct entry_date {
  int day, month, year;  // year: processed year + next mark - previous mark
  int next_year_mark;
  const list_frame* frame;
  const date_part* fields;
  const char* origin;
  int line_number;
  const char* line_text;
};

// The expanded text under construction. It holds more than any caller's
// limit (MAX_TEXT), so cutting what does not fit changes no result: the
// text is cut at the limit in the end.
class text_out {
 public:
  void append(const char* s, std::size_t n) {
    if (n > CAPACITY - len_) n = CAPACITY - len_;
    std::memcpy(buf_ + len_, s, n);
    len_ += n;
  }
  text_out& operator+=(const char* s) {
    append(s, std::strlen(s));
    return *this;
  }
  text_out& operator+=(char c) {
    if (len_ < CAPACITY) buf_[len_++] = c;
    return *this;
  }
  // Room for `n` more characters at the end, taken at once; nullptr (and
  // nothing taken) when they would overrun the buffer.
  char* take(std::size_t n) {
    if (n > CAPACITY - len_) return nullptr;
    char* room = buf_ + len_;
    len_ += n;
    return room;
  }
  std::size_t size() const { return len_; }
  bool empty() const { return len_ == 0; }
  char& back() { return buf_[len_ - 1]; }
  void pop_back() { --len_; }
  void resize(std::size_t n) { len_ = n < len_ ? n : len_; }
  const char* c_str() {
    buf_[len_] = '\0';
    return buf_;
  }

 private:
  static constexpr std::size_t CAPACITY = 2 * TEXT_BUF;
  char buf_[CAPACITY + 1];
  std::size_t len_ = 0;
};

// The digits of `magnitude`; distances in days, weeks, months and years
// mostly have three or fewer.
std::size_t decimal_length(unsigned long magnitude) {
  if (magnitude < 10) return 1;
  if (magnitude < 100) return 2;
  if (magnitude < 1000) return 3;
  std::size_t n = 4;
  for (magnitude /= 10000; magnitude > 0; magnitude /= 10) ++n;
  return n;
}

// append_number at the end of a full buffer: the digits that fit.
[[gnu::noinline]] void append_number_cut(text_out& out, unsigned long magnitude,
                                         bool negative) {
  char buf[24];
  char* end = buf + sizeof buf;
  char* p = put_decimal_before(end, magnitude);
  if (negative) *--p = '-';
  out.append(p, static_cast<std::size_t>(end - p));
}

// The decimal form of `value`, as "%ld" writes it, written in place. A
// text of distances holds several: the few steps are kept inside the
// expansion rather than called.
[[gnu::always_inline]] inline void append_number(text_out& out, long value) {
  const bool negative = value < 0;
  const unsigned long magnitude = negative
                                      ? 0UL - static_cast<unsigned long>(value)
                                      : static_cast<unsigned long>(value);
  const std::size_t len = decimal_length(magnitude) + (negative ? 1 : 0);
  char* room = out.take(len);
  if (room == nullptr) {
    append_number_cut(out, magnitude, negative);
    return;
  }
  char* p = put_decimal_before(room + len, magnitude);
  if (negative) *--p = '-';
}

// %t[1]: the time of the run's first clock reading, 24-hour or (a first
// digit 1) 12-hour form.
const char* expand_time(const char* p, text_out& out) {
  bool twelve = false;
  if (is_digit(*p)) {
    twelve = *p == '1';
    while (is_digit(*p)) ++p;
  }
  int hour = sys_hour;
  const char* suffix = "";
  if (twelve) {
    suffix = hour < 12 ? "am" : "pm";
    if (hour > 12) hour -= 12;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d%s", hour, sys_min, suffix);
  if (highlight_flag && hls1_start.seq != nullptr) out += hls1_start.seq;
  out += buf;
  if (highlight_flag && hls1_end.seq != nullptr) out += hls1_end.seq;
  return p;
}

// The actual date's day number and how far it lies into its week, for the
// last actual date and week start asked for: the same for every entry of a
// list.
struct actual_numbers {
  list_date date{0, 0, 0};
  int start_day = 0;
  int number = 0, into_week = 0;
};
actual_numbers actual_known;

const actual_numbers& numbers_of(const list_date& a, int start_day) {
  actual_numbers& k = actual_known;
  if (k.date.day != a.day || k.date.month != a.month || k.date.year != a.year ||
      k.start_day != start_day) {
    k.date = a;
    k.start_day = start_day;
    k.number = date_to_day_number(a.day, a.month, a.year);
    k.into_week = days_into_week(k.number, start_day);
  }
  return k;
}

// The day numbers %d and %w count with, worked out at the first of them in
// a text: the actual date's, the entry's, and how far the actual date lies
// into its week.
struct distance_numbers {
  bool known = false;
  int actual = 0, entry = 0, into_week = 0;

  void work_out(const entry_date& e) {
    if (known) return;
    const actual_numbers& a = numbers_of(e.frame->actual, e.frame->start_day);
    actual = a.number;
    into_week = a.into_week;
    entry = date_to_day_number(e.day, e.month, e.year);
    known = true;
  }
};

// %d %w %m %y: the entry's distance from the actual date of the run (not
// the day a period or a sheet treats as today), of `kind` d, w, m, or y
// for any other. %d and %w are those of days_between and weeks_between.
// Both expansions count every distance of a text with it.
[[gnu::always_inline]] inline long distance_value(char kind,
                                                  const entry_date& e,
                                                  distance_numbers& numbers) {
  const list_date& actual = e.frame->actual;
  switch (kind) {
    case 'd':
      numbers.work_out(e);
      return numbers.entry - numbers.actual;
    case 'w':
      numbers.work_out(e);
      return weeks_between_numbers(numbers.actual, numbers.into_week,
                                   numbers.entry);
    case 'm':
      return (e.month - actual.month) + 12L * (e.year - actual.year);
    default:
      return e.year - actual.year;
  }
}

// A distance, written at the end of `out`.
void expand_distance(char kind, const entry_date& e, distance_numbers& numbers,
                     text_out& out) {
  append_number(out, distance_value(kind, e, numbers));
}

// %n[+-N]: the date N days from the entry's date; nothing outside the
// calendar. Returns the position after N and whether anything was printed.
const char* expand_date_offset(const char* p, const entry_date& e,
                               text_out& out, bool& printed) {
  const char* start = p;
  while (*p == '+' || *p == '-' || is_digit(*p)) ++p;
  const std::string number(start, p);
  errno = 0;
  const long long n = std::strtoll(number.c_str(), nullptr, 10);
  printed = false;
  const long long last = date_to_day_number(31, 12, YEAR_LAST);
  const long long target = (n > last || n < -last)
                               ? 0
                               : date_to_day_number(e.day, e.month, e.year) + n;
  if (errno == 0 && target >= 1 && target <= last) {
    int d = 0, m = 0, y = 0;
    day_number_to_date(static_cast<int>(target), d, m, y);
    char buf[64];
    if (edition_date_style.day_first)
      std::snprintf(buf, sizeof buf, "%02d-%s-%0*d", d, month_name3(m),
                    len_year_max, y);
    else
      std::snprintf(buf, sizeof buf, "%s-%02d-%0*d", month_name3(m), d,
                    len_year_max, y);
    out += buf;
    printed = true;
  }
  return p;
}

// True when the date m2.d2 comes later in the year than m1.d1.
bool later_in_year(int m2, int d2, int m1, int d1) {
  return m2 > m1 || (m2 == m1 && d2 > d1);
}

// The year of a year alone behind %b or %y (%b1933): four digits with a
// blank or the end behind them. It names the entry's month and day in that
// year, which never come later in the year than the entry: the count is the
// difference of the years. 0 for every other argument; the year 0000
// stands for the frame's year and is left to the date part parser.
inline int year_alone(const char* p) {
  if (len_year_max != 4 || !is_digit(p[0]) || !is_digit(p[1]) ||
      !is_digit(p[2]) || !is_digit(p[3]) ||
      (p[4] != '\0' && !is_blank_char(p[4])))
    return 0;
  return (p[0] - '0') * 1000 + (p[1] - '0') * 100 + (p[2] - '0') * 10 +
         (p[3] - '0');
}

// %b %s %e %y followed by a date argument. Returns the position after the
// argument; `cancelled` is set when %s or %e drops the entry.
const char* expand_date_argument(char kind, const char* p, const entry_date& e,
                                 text_out& out, bool& cancelled) {
  if (kind == 'b' || kind == 'y') {
    if (const int ay = year_alone(p)) {
      if (kind == 'y') {
        append_number(out, ay - e.year);
      } else if (e.year - ay > 0) {
        append_number(out, e.year - ay);
        out += style_day_suffix(e.year - ay);
      }
      return p + 4;
    }
  }
  date_part a;
  parse_date_part(p, a, e.origin, e.line_number, e.line_text, true);
  int year_len = 0;
  while (year_len < len_year_max && is_digit(p[year_len])) ++year_len;
  const int k = a.part_len - year_len;  // characters after the year field
  const char* after = p + a.part_len;

  // An argument without a year is counted in the frame of the entry: the
  // processed year, moved with the entry into the year after (or before)
  // it when a week or tomorrow period crosses New Year, or into the second
  // calendar year of a fiscal year. Its relative forms are resolved in that
  // year. A year the argument names itself is never moved.
  const list_frame& f = *e.frame;
  int ay = a.year;
  if (ay == 0) {
    if (f.fiscal_month > 1 && e.fields != nullptr && e.fields->year > 0) {
      ay = e.fields->year;
    } else {
      ay = f.year;
      const int previous_year_mark = e.year < f.year + e.next_year_mark ? 1 : 0;
      const bool short_period = f.tomorrow || f.week;
      if (a.nth == 0 && (f.fiscal_month > 1 || short_period))
        ay += e.next_year_mark;
      if (a.nth == 0 && short_period) ay -= previous_year_mark;
    }
  }
  if (ay > 0 && a.rel_mode != 0 &&
      !resolve_relative_form(a.rel_mode, a.rel_offset, a.rel_weekday, a.day,
                             a.month, ay))
    ay = -1;
  if (ay < YEAR_FIRST || ay > YEAR_LAST) return after;

  switch (kind) {
    case 's':
      if (a.month == 0) a.month = k == 0 ? 1 : e.month;
      if (a.day == 0) a.day = k < 3 ? 1 : e.day;
      break;
    case 'e':
      if (a.month == 0) a.month = k == 0 ? 12 : e.month;
      if (a.day == 0) a.day = k < 3 ? month_length(a.month, ay) : e.day;
      break;
    default:
      if (a.month == 0) a.month = e.month;
      if (a.day == 0) a.day = e.day;
      break;
  }
  if (a.day == 99 && !a.day_is_weekday) a.day = month_length(a.month, ay);
  if (a.nth != 0)
    resolve_nth_weekday(f, a.day, a.month, ay, a.nth, a.day_is_weekday);
  if (ay < YEAR_FIRST || ay > YEAR_LAST) return after;

  const bool later = later_in_year(a.month, a.day, e.month, e.day);
  switch (kind) {
    case 's':
      cancelled = days_between(a.day, a.month, ay, e.day, e.month, e.year) < 0;
      break;
    case 'e':
      cancelled = days_between(a.day, a.month, ay, e.day, e.month, e.year) > 0;
      break;
    case 'b': {
      const int age = e.year - ay - (later ? 1 : 0);
      if (age > 0) {
        append_number(out, age);
        out += style_day_suffix(age);
      }
      break;
    }
    default: {
      int count = ay - e.year;
      if (later) {
        if (count <= 0)
          ++count;
        else if (count > 1)
          --count;
      }
      append_number(out, count);
      break;
    }
  }
  return after;
}

// After a sequence that may have printed nothing, a blank in the text
// behind it must not follow a blank already written.
void drop_double_blank(const char* p, text_out& out) {
  if (is_blank_char(*p) && !out.empty() && is_blank_char(out.back()))
    out.pop_back();
}

// `value` in decimal at out + len; returns the length after it.
[[gnu::always_inline]] inline int put_number(char* out, int len, long value) {
  const bool negative = value < 0;
  const unsigned long magnitude = negative
                                      ? 0UL - static_cast<unsigned long>(value)
                                      : static_cast<unsigned long>(value);
  const int digits = static_cast<int>(decimal_length(magnitude));
  if (negative) out[len++] = '-';
  put_decimal_before(out + len + digits, magnitude);
  return len + digits;
}

}  // namespace

bool expand_counts(const list_frame& frame, const char* text,
                   std::size_t copied, char* out, int max_len, int day,
                   int month, int entry_year, std::size_t& out_len) {
  if (max_len > MAX_TEXT) max_len = MAX_TEXT;
  // The longest distance: a sign and the digits of a long.
  constexpr int NUMBER_MAX = 21;
  const entry_date e{day,     month,   entry_year, 0,      &frame,
                     nullptr, nullptr, 0,          nullptr};
  distance_numbers numbers;
  if (static_cast<int>(copied) >= max_len) return false;
  const char* p = text + copied;
  int len = static_cast<int>(copied);
  while (*p != '\0') {
    if (*p != '%') {
      // The blanks between the sequences: a byte or two at a time.
      if (len + 1 >= max_len) return false;  // the limit may cut the text
      out[len++] = *p++;
      continue;
    }
    // A %-sequence escaped by a backslash, or of another kind, is left to
    // the full expansion.
    if (p > text && p[-1] == '\\') return false;
    const char kind = to_lower(p[1]);
    const bool distance =
        kind == 'd' || kind == 'w' || kind == 'm' ||
        (kind == 'y' && (p[2] == '\0' || is_blank_char(p[2])));
    if (distance) {
      if (len + NUMBER_MAX >= max_len) return false;
      len = put_number(out, len, distance_value(kind, e, numbers));
      p += 2;
      continue;
    }
    const int ay = kind == 'b' || kind == 'y' ? year_alone(p + 2) : 0;
    if (ay == 0) return false;
    if (len + NUMBER_MAX >= max_len) return false;
    if (kind == 'y') {
      len = put_number(out, len, ay - entry_year);
    } else if (entry_year - ay > 0) {
      len = put_number(out, len, entry_year - ay);
      const char* suffix = style_day_suffix(entry_year - ay);
      const int n = static_cast<int>(std::strlen(suffix));
      if (len + n >= max_len) return false;
      std::memcpy(out + len, suffix, static_cast<std::size_t>(n));
      len += n;
    }
    p += 6;
    // A count that printed nothing leaves no second blank.
    if (is_blank_char(*p) && len > 0 && is_blank_char(out[len - 1])) --len;
  }
  out[len] = '\0';
  out_len = static_cast<std::size_t>(len);
  return true;
}

bool expand_text_part(const list_frame& frame, const char* text, char* out,
                      int max_len, int day, int month, int entry_year,
                      int next_year_mark, const date_part& fields,
                      const char* origin, int line_number,
                      const char* line_text, std::size_t* out_len) {
  if (max_len < 0) max_len = 0;
  if (max_len > MAX_TEXT) max_len = MAX_TEXT;
  const entry_date e{day,     month,  entry_year,  next_year_mark, &frame,
                     &fields, origin, line_number, line_text};
  text_out result;
  distance_numbers numbers;
  const char* p = text;
  while (is_blank_char(*p)) ++p;
  while (*p != '\0' && static_cast<int>(result.size()) < max_len) {
    if (*p != '%' && (p[1] == '%' || p[1] == '\0')) {
      // One plain character, as the blank between two sequences.
      result += *p++;
      continue;
    }
    if (*p != '%') {
      // The plain characters up to the next '%' at once.
      std::size_t run = static_cast<std::size_t>(strchrnul(p, '%') - p);
      const std::size_t room =
          static_cast<std::size_t>(max_len) - result.size();
      if (run > room) run = room;
      result.append(p, run);
      p += run;
      continue;
    }
    if (p > text && p[-1] == '\\' && !result.empty() && result.back() == '\\') {
      result.back() = '%';
      ++p;
      continue;
    }
    const char kind = to_lower(p[1]);
    const char* rest = p + 2;
    bool cancelled = false;
    switch (kind) {
      case 't':
        p = expand_time(rest, result);
        break;
      case 'd':
      case 'w':
      case 'm':
      case 'y':
        // %y followed by a date is the year count of that date.
        if (kind != 'y' || *rest == '\0' || is_blank_char(*rest)) {
          expand_distance(kind, e, numbers, result);
          p = rest;
          break;
        }
        [[fallthrough]];
      case 'b':
      case 's':
      case 'e':
        p = expand_date_argument(kind, rest, e, result, cancelled);
        if (cancelled) return true;
        drop_double_blank(p, result);
        break;
      case 'n': {
        bool printed = false;
        p = expand_date_offset(rest, e, result, printed);
        if (!printed) drop_double_blank(p, result);
        break;
      }
      default:
        result += '%';
        ++p;
        break;
    }
  }
  if (static_cast<int>(result.size()) > max_len) result.resize(max_len);
  std::memcpy(out, result.c_str(), result.size() + 1);
  if (out_len != nullptr) *out_len = result.size();
  return false;
}
