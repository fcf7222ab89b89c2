// kron_rcc: the date-byte filter, which turns away the plain lines that
// cannot hit a period of one day, a week or a month before the line check
// parses them.
//
// It stands in for the line check only where the outcome is plain: a date
// part the shortcut of parse_date_part takes (eight digits, a blank or the
// end behind them, a month 00..12 or 99), a day that exists in its month
// (day 99, the month's last, included), and a year, month or day that none
// of the period's days has; an Easter offset of every year, which the line
// check resolves in one of the period's years; and a weekday written
// yyyymmww[N] or yyyymmwww[N] with the first two or three letters of its
// name, of a month or year the period does not touch, or whose N'th the
// line check resolves to another day. The hits of the line check are days
// of the period whose year, month and day are those the line names, where
// it names them; whatever else a line is, the line check decides it.
//
// The filter is made once a run and read for every line: the verdicts on
// the plain dates are looked up in tables made from the rule itself, and
// the weekday names are compared as packed letters with the names the name
// matcher gives, so that neither the rule nor the parser runs per line.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "chars.h"
#include "kron_fil.h"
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

// The eight bytes at `text`, the first in the low byte.
std::uint64_t eight_bytes(const char* text) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t v;
    std::memcpy(&v, text, sizeof v);
    return v;
  } else {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
      v = v << 8 | static_cast<unsigned char>(text[i]);
    return v;
  }
}

constexpr std::uint64_t HIGH_NIBBLES = 0xF0F0F0F0F0F0F0F0u,
                        DIGIT_HIGH = 0x3030303030303030u;

// Whether the bytes of `v` (eight_bytes) that `mask` keeps are all digits:
// their high nibble is 3, and adding 6 leaves it 3 (it does not for
// 0x3A..0x3F). A carry runs only upwards, from a kept byte, whose high
// nibble is then already known.
bool digits_in(std::uint64_t v, std::uint64_t mask) {
  return (v & HIGH_NIBBLES & mask) == (DIGIT_HIGH & mask) &&
         ((v + 0x0606060606060606u) & HIGH_NIBBLES & mask) ==
             (DIGIT_HIGH & mask);
}

// The year, month and day fields of eight digits (eight_bytes), all four
// digit pairs at once: with the digits' values in the bytes, ten times each
// byte plus the byte above it is, in the low byte of every 16-bit lane, the
// number its pair makes (at most 99: no carry crosses a byte).
struct date_fields {
  int y, m, d;
};
date_fields fields_of(std::uint64_t v) {
  v -= DIGIT_HIGH;
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFu;
  return {static_cast<int>(v & 0xFF) * 100 + static_cast<int>(v >> 16 & 0xFF),
          static_cast<int>(v >> 32 & 0xFF), static_cast<int>(v >> 48)};
}

// The verdict on the plain date part of year y, month field m and day field
// d (each as written, 0..99) that the tables of the filter are made from:
// the line check's own test of the date, then the period's years, months
// and days. Per line it runs only for February 29 of another year, so it
// stays out of line_cannot_hit.
[[gnu::noinline]] bool plain_date_cannot_hit(const date_filter& filter, int y,
                                             int m, int d) {
  if (m == 99) m = 12;
  if (m > 12 || (d > 31 && d != 99)) return false;  // the parser's faults
  // An open month or year is the frame's, day 99 the month's last day. Only
  // February's length depends on the year, and only from day 29 on.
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

// The year class of the verdict tables: 0 for year 0000, 1 and 2 for the
// first year of the period and the one after it, 3 for any other.
int year_class(const date_filter& filter, int y) {
  const unsigned slot = static_cast<unsigned>(y - filter.year_first);
  const int near = slot < 2 ? static_cast<int>(slot) + 1 : 3;
  return y == 0 ? 0 : near;
}

// The row of month field m (00..99) and the column of day field d in the
// verdict tables: the value itself, then 99, then the rest.
constexpr int month_row(int m) {
  return m <= 12 ? m : m == 99 ? 13 : 14;
}
constexpr int day_column(int d) {
  return d <= 31 ? d : d == 99 ? 32 : 33;
}

// Where the verdict of every month and day field lies in the table of a
// year class, looked up per line: the offset of the month's row, and the
// day's column. fields_of gives values up to 255 for bytes that are no
// digits: the lookup is made before that is known, so they have a place
// too.
struct field_index {
  std::uint16_t month[256];
  unsigned char day[256];
};
constexpr field_index make_field_index() {
  field_index fi{};
  for (int v = 0; v < 256; ++v) {
    fi.month[v] =
        static_cast<std::uint16_t>(month_row(v) * date_filter::DAY_COLUMNS);
    fi.day[v] = static_cast<unsigned char>(day_column(v));
  }
  return fi;
}
constexpr field_index FIELD_INDEX = make_field_index();

// Fills the verdict tables. Another year's verdict is that of a year far
// from the period, but for February 29 (of the month field 02, or of 00 in
// a February period), which depends on the year. The rows and columns of
// the parser's faults stay PLAIN_PASS.
void fill_plain_verdicts(date_filter& filter) {
  const int far_year = filter.year_last + 2;
  for (int cls = 0; cls < date_filter::YEAR_CLASSES; ++cls) {
    const int y = cls == 0   ? 0
                  : cls == 3 ? far_year
                             : filter.year_first + cls - 1;
    for (int m = 0; m <= 99; m = m == 12 ? 99 : m + 1)
      for (int d = 0; d <= 99; d = d == 31 ? 99 : d + 1) {
        const int lm = m == 0 ? filter.month : m == 99 ? 12 : m;
        unsigned char& v = filter.plain[cls][month_row(m)][day_column(d)];
        if (cls == 3 && lm == 2 && d == 29)
          v = date_filter::PLAIN_ASK;
        else
          v = plain_date_cannot_hit(filter, y, m, d)
                  ? date_filter::PLAIN_CANNOT_HIT
                  : date_filter::PLAIN_PASS;
      }
  }
}

// The place in the weekday_of_pair tables of the first two letters of a
// key: for letters the low five bits tell them apart in either case.
int letter_pair(unsigned key) {
  return static_cast<int>((key & 0x1Fu) << 5 | (key >> 8 & 0x1Fu));
}

// Enters the weekdays of `keys` by the first two letters of their keys. A
// pair two keys share (three letters that begin alike) is left to the line
// check.
void fill_letter_pairs(
    const unsigned (&keys)[8],
    unsigned char (&weekday_of_pair)[date_filter::LETTER_PAIRS]) {
  bool shared[date_filter::LETTER_PAIRS] = {};
  for (int w = 1; w <= 7; ++w) {
    if (keys[w] == 0) continue;
    unsigned char& slot = weekday_of_pair[letter_pair(keys[w])];
    if (slot != 0) shared[letter_pair(keys[w])] = true;
    slot = static_cast<unsigned char>(w);
  }
  for (int i = 0; i < date_filter::LETTER_PAIRS; ++i)
    if (shared[i]) weekday_of_pair[i] = 0;
}

// The first n bytes of `text` (2 or 3) packed as the weekday keys are,
// each letter lowered.
unsigned letter_key(const char* text, int n) {
  unsigned key = 0;
  for (int i = n - 1; i >= 0; --i)
    key = key << 8 | static_cast<unsigned>(text[i] | 0x20);
  return key;
}

// The keys of every weekday whose name the name matcher gives for its first
// two and three letters (in any letter case: it folds ASCII letters and
// compares them one by one; a digit behind two letters ends the match as
// the end of the text does). A name whose first bytes are not ASCII
// letters, or whose letters an earlier name takes, gets none.
void fill_weekday_keys(date_filter& filter) {
  for (int w = 1; w <= 7; ++w) {
    const char* name = weekday_name(w);
    for (int n = 2; n <= 3; ++n) {
      char field[4] = {};
      int i = 0;
      while (i < n && is_letter(name[i])) {
        field[i] = to_lower(name[i]);
        ++i;
      }
      if (i == n && match_name(field, MATCH_WEEKDAY) == w)
        (n == 2 ? filter.weekday_keys2 : filter.weekday_keys3)[w] =
            letter_key(field, n);
    }
  }
  fill_letter_pairs(filter.weekday_keys2, filter.weekday_of_pair2);
  fill_letter_pairs(filter.weekday_keys3, filter.weekday_of_pair3);
}

// Whether the date the line check resolves a weekday line to is no day of
// the period: a date whose year, month or day none of the period's days
// has, as for the plain dates.
bool resolved_date_misses(const date_filter& filter, int d, int m, int y) {
  return y < filter.year_first || y > filter.year_last ||
         (filter.months >> m & 1u) == 0 || (filter.days >> d & 1u) == 0;
}

// Resolves the N'th weekdays of the period's months as the line check does,
// and keeps those that miss the period (or resolve to no day at all).
void fill_nth_misses(date_filter& filter, const list_frame& f) {
  for (int cls = 0; cls < 3; ++cls) {
    const int y = cls == 0 ? 0 : filter.year_first + cls - 1;
    if (cls == 2 && y > filter.year_last) break;
    for (int m = 1; m <= 12; ++m) {
      if ((filter.months >> m & 1u) == 0) continue;
      for (int w = 1; w <= 7; ++w)
        for (int nth : {1, 2, 3, 4, 5, 9}) {
          int day = w, month = m, year = y, n = nth;
          bool is_weekday = true;
          resolve_nth_weekday(f, day, month, year, n, is_weekday);
          if (is_weekday) continue;  // left to the line check's matching
          if (year == -1 || resolved_date_misses(filter, day, month, year))
            filter.nth_misses[cls][m][w] |=
                static_cast<std::uint16_t>(1u << nth);
        }
    }
  }
}

// The per-line tests below read the first 16 bytes of a line at once,
// whatever its length: a line shorter than that has its newline behind it
// (a blank, no digit, letter or sign), and each form ends at the first
// byte that does not belong to it, so the bytes behind the newline decide
// nothing. They are computed without branches on the bytes, which follow
// no pattern from one line to the next.

// Byte i (0..7) of `v` (eight_bytes).
unsigned byte_of(std::uint64_t v, int i) {
  return static_cast<unsigned>(v >> (8 * i)) & 0xFFu;
}
bool blank_byte(unsigned c) {
  return (c == ' ') | (c - '\t' <= unsigned{'\r' - '\t'});
}
bool digit_byte(unsigned c) {
  return c - '0' <= 9u;
}
bool letter_byte(unsigned c) {
  return (c | 0x20u) - 'a' <= unsigned{'z' - 'a'};
}

// The count of digits the bytes of `v` (eight_bytes) begin with, 0..8: a
// digit is the byte whose value, its high nibble 3 flipped, is below 10,
// which adding 0x76 to its low seven bits tells in the eighth; no carry
// crosses a byte.
int leading_digits(std::uint64_t v) {
  constexpr std::uint64_t LOW_SEVEN = 0x7F7F7F7F7F7F7F7Fu;
  const std::uint64_t x = v ^ DIGIT_HIGH;
  const std::uint64_t over_nine =
      (x | ((x & LOW_SEVEN) + 0x7676767676767676u)) & ~LOW_SEVEN;
  return std::countr_zero(over_nine) >> 3;
}

// 0000@e[+|-]N with at most OFFSET_DIGITS_MAX digits (N 0 when there are
// none) and a blank or the end behind, in the bytes `head` and `tail`
// (eight_bytes of the line and of its bytes from the eighth on): whether
// the offset reaches no day of the period. False for any other text.
bool easter_cannot_hit(const date_filter& filter, std::uint64_t head,
                       std::uint64_t tail) {
  static_assert(OFFSET_DIGITS_MAX == 4, "the offset is read as two pairs");
  constexpr std::uint64_t SIX_BYTES = 0x0000FFFFFFFFFFFFu;
  constexpr std::uint64_t PREFIX = 0x0000654030303030u;  // "0000@e"
  constexpr std::uint64_t E_CASE = 0x0000200000000000u;  // 'E' is 'e'
  const bool prefix = ((head | E_CASE) & SIX_BYTES) == PREFIX;
  const std::uint64_t rest = head >> 48 | tail << 16;  // from byte 6 on
  const unsigned sign = byte_of(rest, 0);
  const bool minus = sign == '-';
  const bool has_sign = minus | (sign == '+');
  const std::uint64_t digits = rest >> (8 * has_sign);
  const int count = leading_digits(digits);
  const int taken = count < OFFSET_DIGITS_MAX ? count : OFFSET_DIGITS_MAX;
  // A fifth digit is no blank behind the four taken.
  const bool ends = blank_byte(byte_of(digits, taken));
  const bool lone_sign = has_sign & (count == 0);
  // The digits' values right-aligned in four bytes, read as two pairs.
  const std::uint64_t values =
      (digits - DIGIT_HIGH) & ((std::uint64_t{1} << (8 * taken)) - 1);
  const std::uint64_t aligned = values << (8 * (OFFSET_DIGITS_MAX - taken));
  const std::uint64_t pairs = (aligned * 10 + (aligned >> 8)) & 0x00FF00FFu;
  int n = static_cast<int>(pairs & 0xFF) * 100 + static_cast<int>(pairs >> 16);
  n = minus ? -n : n;
  bool reached = false;
  for (const date_filter::easter_window& w : filter.easter)
    reached |= (w.first <= n) & (n <= w.last);
  return prefix & ends & !lone_sign & !reached;
}

// yyyymmww[N] or yyyymmwww[N] with two or three letters that name a
// weekday, in `head` and `tail` as above: what the parser reads there
// without a report is a weekday of the month (the N'th of it, N 1..5 or 9
// for the last, or every one for no N or N 0), whose month or year may lie
// outside the period, or whose N'th the line check resolves to another
// day. Month 00, a month over 12, N 6..8, anything but a blank or the end
// behind, and every other form (a name of one letter or of an umlaut) are
// left to the line check.
bool weekday_form_cannot_hit(const date_filter& filter, std::uint64_t head,
                             std::uint64_t tail) {
  constexpr std::uint64_t SIX_BYTES = 0x0000FFFFFFFFFFFFu;
  const unsigned c6 = byte_of(head, 6), c7 = byte_of(head, 7);
  const unsigned c8 = byte_of(tail, 0), c9 = byte_of(tail, 1),
                 c10 = byte_of(tail, 2);
  // A packed key equal to a weekday's holds letters: only the bytes of
  // ASCII letters give a lower-case letter when bit 0x20 is set. Two
  // letters are the name when no third letter follows them.
  const bool three = letter_byte(c8);
  const unsigned key2 = (c6 | 0x20u) | (c7 | 0x20u) << 8;
  const unsigned key3 = key2 | (c8 | 0x20u) << 16;
  const int pair = letter_pair(key2);
  const int w =
      three ? filter.weekday_of_pair3[pair] : filter.weekday_of_pair2[pair];
  const bool named =
      three ? filter.weekday_keys3[w] == key3 : filter.weekday_keys2[w] == key2;
  const unsigned behind = three ? c9 : c8;  // the byte behind the name
  const bool numbered = digit_byte(behind);
  const unsigned nth = numbered ? behind - '0' : 0;
  const bool ends = blank_byte(numbered ? (three ? c10 : c9) : behind);
  const bool nth_fault = nth - 6 <= 2u;  // N 6..8
  // The fields of the six digits, with "00" in place of the letters.
  const bool digits = digits_in(head, SIX_BYTES);
  const date_fields f = fields_of((head & SIX_BYTES) | DIGIT_HIGH);
  const bool month_ok = (static_cast<unsigned>(f.m - 1) < 12u) | (f.m == 99);
  const int m = f.m == 99 ? 12 : month_ok ? f.m : 0;
  const bool year_in =
      (f.y == 0) | ((f.y >= filter.year_first) & (f.y <= filter.year_last));
  const bool month_misses = !year_in | ((filter.months >> m & 1u) == 0);
  // The year class of nth_misses, where the month does not miss.
  const int cls = year_in & (f.y != 0) ? f.y - filter.year_first + 1 : 0;
  const bool nth_misses =
      (nth != 0) & ((filter.nth_misses[cls][m][w] >> nth & 1u) != 0);
  return named & digits & !nth_fault & ends & month_ok &
         (month_misses | nth_misses);
}

// The lines that do not begin with eight digits: Easter forms and weekday
// forms.
bool other_form_cannot_hit(const date_filter& filter, std::uint64_t head,
                           std::uint64_t tail) {
  if (byte_of(head, 4) == '@') return easter_cannot_hit(filter, head, tail);
  return weekday_form_cannot_hit(filter, head, tail);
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
  fill_plain_verdicts(filter);
  fill_weekday_keys(filter);
  fill_nth_misses(filter, f);
  filter.active = true;
  return filter;
}

namespace {

// line_cannot_hit of an active filter for the line at `text`, of which 16
// bytes are read: the line, and its newline behind it when it is shorter.
inline bool active_filter_cannot_hit(const date_filter& filter,
                                     const char* text) {
  const std::uint64_t head = eight_bytes(text), tail = eight_bytes(text + 8);
  if (!digits_in(head, ~std::uint64_t{0}))
    return other_form_cannot_hit(filter, head, tail);
  if (!blank_byte(byte_of(tail, 0))) return false;
  const auto [y, m, d] = fields_of(head);
  const unsigned char* table = &filter.plain[year_class(filter, y)][0][0];
  const unsigned char v = table[FIELD_INDEX.month[m] + FIELD_INDEX.day[d]];
  if (v != date_filter::PLAIN_ASK) return v == date_filter::PLAIN_CANNOT_HIT;
  return plain_date_cannot_hit(filter, y, m, d);
}

// The bytes active_filter_cannot_hit reads.
constexpr std::size_t LINE_HEAD = 16;

}  // namespace

bool line_cannot_hit(const date_filter& filter, const char* text,
                     std::size_t len) {
  if (!filter.active) return false;
  // The line's first bytes, and its end where it is short, as the read
  // buffer holds them.
  char head[LINE_HEAD] = {};
  std::memcpy(head, text, len < LINE_HEAD ? len : LINE_HEAD);
  if (len < LINE_HEAD) head[len] = '\n';
  return active_filter_cannot_hit(filter, head);
}

namespace {

// Bit i set where byte i of the 64 at `p` is a newline.
std::uint64_t newline_bits(const char* p) {
#if defined(__SSE2__)
  const __m128i newline = _mm_set1_epi8('\n');
  std::uint64_t bits = 0;
  for (int i = 0; i < 4; ++i) {
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    bits |= static_cast<std::uint64_t>(static_cast<unsigned>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline))))
            << (16 * i);
  }
  return bits;
#else
  std::uint64_t bits = 0;
  for (int i = 0; i < 64; ++i)
    bits |= static_cast<std::uint64_t>(p[i] == '\n') << i;
  return bits;
#endif
}

// Whether the line of `len` bytes at `text`, its newline behind it, is one
// plain_line_at takes.
bool is_plain_line(const char* text, std::size_t len) {
  return is_digit(text[0]) && text[len - 1] != '\\' &&
         len < static_cast<std::size_t>(MAX_TEXT);
}

}  // namespace

// The newlines are found 64 bytes at a time, for the lines that begin
// among them one after the other; the reader's state is kept in locals
// while the lines are passed over, so that it stays in registers. A line
// longer than that is found as plain_line_at finds it.
char* pass_lines_that_cannot_hit(const date_filter& filter, char* ptr,
                                 int& in_pool, int& line_number) {
  if (!filter.active) return ptr;
  char* const end = ptr + in_pool;  // the block's terminator
  char* line = ptr;
  int passed = 0;
  for (;;) {
    const std::ptrdiff_t room = end - line;
    if (room <= 0) break;
    std::uint64_t newlines = newline_bits(line);
    if (room < 64) newlines &= (std::uint64_t{1} << room) - 1;
    if (newlines == 0) {
      std::size_t len = 0;
      if (plain_line_at(static_cast<int>(room), line, len) == nullptr ||
          !active_filter_cannot_hit(filter, line))
        break;
      line += len + 1;
      ++passed;
      continue;
    }
    char* const base = line;
    do {
      char* const nl = base + std::countr_zero(newlines);
      const std::size_t len = static_cast<std::size_t>(nl - line);
      if (!is_plain_line(line, len) || !active_filter_cannot_hit(filter, line))
        goto done;
      line = nl + 1;
      ++passed;
      newlines &= newlines - 1;
    } while (newlines != 0);
  }
done:
  in_pool = static_cast<int>(end - line);
  line_number += passed;
  return line;
}
