// kron_rcc: the date part parser. A date part is one token without blanks,
// yyyy[mm[dd|www[N]]] or yyyy followed by a relative form (@e, @v, *d, *w),
// read in three fields: year, month, day. The fields are fixed in width, so
// a field is taken first and judged afterwards; letters and digits are
// those of the C locale (the umlauts of the German names are no letters
// here, the name matcher knows them itself).
#include <cstdint>
#include <cstring>
#include <string_view>

#include "chars.h"
#include "console.h"
#include "kron_rcc.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

constexpr int MONTH_FIELD_MAX = 3;  // "11", or a name prefix such as "Nov"
constexpr int DAY_FIELD_MAX = 3;    // "27", or a weekday prefix such as "mon"
constexpr int REL_FIELD_MAX = 7;    // [+|-]digits[www]
constexpr int MAX_CHAR_BYTES = 4;   // bytes of a UTF-8 character

bool ends_field(char c) {
  return c == '\0' || is_blank_char(c);
}

bool all_digits(const char* field) {
  for (; *field != '\0'; ++field)
    if (!is_digit(*field)) return false;
  return true;
}

// The C library's decimal conversion for the short fields of a date part
// (at most REL_FIELD_MAX characters, no blanks in them): an optional sign,
// then digits up to the first other character.
int field_value(const char* field) {
  const char* p = field;
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  int value = 0;
  for (; is_digit(*p); ++p) value = value * 10 + (*p - '0');
  return negative ? -value : value;
}

// match_name is a pure function of its text, and resource files repeat a
// handful of names over and over: the last result of each of a few slots,
// chosen by the packed text, is kept. Fields longer than 7 characters are
// not kept.
int cached_name(const char* field, int kind) {
  struct slot {
    std::uint64_t key;
    int value;
  };
  constexpr int SLOTS = 64;
  static slot slots[2][SLOTS];  // per kind; key 0 is an empty slot
  std::uint64_t key = 0;
  int n = 0;
  for (; field[n] != '\0'; ++n) {
    if (n == 7) return match_name(field, kind);
    key = key << 8 | static_cast<unsigned char>(field[n]);
  }
  if (n == 0) return match_name(field, kind);
  key = key << 8 | static_cast<unsigned>(n);  // never 0: n > 0
  slot& s =
      slots[kind == MATCH_WEEKDAY ? 0 : 1][(key * 0x9E3779B97F4A7C15u) >> 58];
  if (s.key != key) {
    s.key = key;
    s.value = match_name(field, kind);
  }
  return s.value;
}

// Takes up to `max` characters of `text` into `field`, stopping at a blank
// or the end; returns the count.
int take_field(const char* text, char* field, int max) {
  int n = 0;
  while (n < max && !ends_field(text[n])) {
    field[n] = text[n];
    ++n;
  }
  field[n] = '\0';
  return n;
}

// take_field for the month field, whose characters are whole UTF-8
// characters in UTF-8 mode ("Mä" are two); `field` has room for max *
// MAX_CHAR_BYTES bytes and the terminator. Returns the bytes taken.
int take_month_field(const char* text, char* field, int max) {
  int n = 0;
  for (int chars = 0; chars < max && !ends_field(text[n]); ++chars) {
    // A byte below 0x80 is a character of its own in either mode.
    if (static_cast<unsigned char>(text[n]) < 0x80) {
      field[n] = text[n];
      ++n;
      continue;
    }
    const int len = static_cast<int>(char_length(
        std::string_view(text + n, strnlen(text + n, MAX_CHAR_BYTES)), 0));
    for (int k = 0; k < len; ++k) field[n + k] = text[n + k];
    n += len;
  }
  field[n] = '\0';
  return n;
}

// What the parser needs to report a fault: a fatal message when errors are
// reported, else only the invalid mark.
struct fault_sink {
  const char* origin;
  int line_number;
  const char* line_text;
  bool report;

  void fail(int code, int value) const {
    if (report) my_error(code, origin, line_number, line_text, value);
  }
};

// The relative forms @e, @v, *d and *w: the day field is
// [+|-]digits[weekday name].
void parse_relative(const char* text, date_part& r, const fault_sink& sink) {
  char field[REL_FIELD_MAX + 1];
  const int len = take_field(text + r.part_len, field, REL_FIELD_MAX);
  r.part_len += len;
  r.day_is_weekday = false;

  if (len > 0) {
    const char last = field[len - 1];
    if ((!is_digit(last) && !is_letter(last)) || !ends_field(text[r.part_len]))
      sink.fail(ERR_NO_WHITESPACE, 0);
  }

  const int n = field_value(field);
  int pos = 0;
  if (field[pos] == '+' || field[pos] == '-') ++pos;
  while (is_digit(field[pos])) ++pos;
  if (field[pos] != '\0') {
    r.rel_weekday = cached_name(field + pos, MATCH_WEEKDAY);
    if (r.rel_weekday == 0) {
      sink.fail(ERR_INVALID_DATE_FIELD, 0);
      r.rel_mode = 0;
      r.day = 0;
      r.year = -1;
    }
  }
  if (r.year == -1) return;

  const char mode = r.rel_mode;
  const bool variable = mode != 'e' && mode >= 'a' && mode <= 'z';
  if (!variable && mode != 'e' && mode != 'D' && mode != 'W') {
    sink.fail(ERR_INVALID_DATE_FIELD, 0);
    return;
  }
  if (variable) {
    int var_day = 0, var_month = 0;
    if (!date_var_value(mode, var_day, var_month)) {
      if (sink.report && debug_level >= DEB_INTERNAL)
        rc_warning(113, text[r.part_len - len - 1], sink.origin,
                   sink.line_number, sink.line_text);
      r.rel_mode = 0;
      r.day = 0;
      r.year = -1;
      return;
    }
    r.month = var_month;
    r.day = var_day;
  }
  if (r.year == 0) {
    // Left for the year each list processes.
    r.rel_offset = n;
    if (!variable) r.day = r.month = 0;
  } else if (resolve_relative_form(mode, n, r.rel_weekday, r.day, r.month,
                                   r.year)) {
    r.rel_mode = 0;
  } else {
    // The day and week forms keep their mode (and have day and month 0).
    if (mode == 'e' || variable) {
      r.rel_mode = 0;
      r.day = 0;
    }
    r.year = -1;
  }
}

// The plain day field: a day number, or a weekday name with an optional N.
void parse_day(const char* text, date_part& r, const fault_sink& sink) {
  char field[DAY_FIELD_MAX + 1];
  const int len = take_field(text + r.part_len, field, DAY_FIELD_MAX);
  const char* after = text + r.part_len + len;
  r.part_len += len;
  r.day_is_weekday = false;
  r.day = field_value(field);

  if (r.day != 0) {
    if (len >= 2 && !is_digit(field[1])) {
      sink.fail(ERR_INVALID_DAY, r.day);
      r.year = -1;
    } else if (len == 3 && !is_digit(field[2])) {
      // The date part ends after the day number: "27x" lacks the blank
      // behind it just as "27text" does.
      sink.fail(ERR_NO_WHITESPACE, 0);
      return;
    }
  } else if (!all_digits(field)) {
    r.day = cached_name(field, MATCH_WEEKDAY);
    if (r.day == 0) {
      sink.fail(ERR_INVALID_DAY, 0);
      r.year = -1;
    } else {
      r.day_is_weekday = true;
      // N follows the name's letters, inside the field ("mo2") or after it
      // ("mon2").
      int pos = 0;
      while (pos < len && is_letter(field[pos])) ++pos;
      if (pos < len) {
        after = text + r.part_len - len + pos;
      }
      if (is_digit(*after)) {
        r.nth = *after - '0';
        if (pos == len) ++r.part_len;
        ++after;
        if (r.nth >= 6 && r.nth <= 8) {
          sink.fail(ERR_INVALID_NWD, r.nth);
          r.year = -1;
        } else if (r.nth != 0 && (r.day < 1 || r.day > 7)) {
          sink.fail(ERR_INVALID_DAY, r.day);
          r.year = -1;
        }
      }
      // The field may hold more after N ("m23"); the blank test below
      // looks right behind N.
      if (after < text + r.part_len && !ends_field(*after)) {
        sink.fail(ERR_NO_WHITESPACE, 0);
        return;
      }
    }
  }
  if (!ends_field(text[r.part_len])) sink.fail(ERR_NO_WHITESPACE, 0);
}

bool four_digits(const char* text) {
  for (int i = 0; i < 4; ++i)
    if (!is_digit(text[i])) return false;
  return true;
}

int two_digits(const char* text) {
  return (text[0] - '0') * 10 + (text[1] - '0');
}

// yyyy alone, as the argument of %b and %y usually is: a year, every month
// and day.
const char* parse_plain_year(const char* text, date_part& r) {
  if (!ends_field(text[4])) return nullptr;
  r = date_part{};
  r.year = two_digits(text) * 100 + two_digits(text + 2);
  r.part_len = 4;
  return text + 4;
}

// yyyymm and a weekday of two or three letters with an optional N behind
// them ("000001fri1", "000008di3", "000005sat"), read as parse_day reads
// them: the field of three characters goes to the name matcher whole
// ("fr1" as well as "fri"), and a digit right behind three letters is N.
[[gnu::noinline]] const char* parse_plain_weekday(const char* text,
                                                  date_part& r) {
  int m = two_digits(text + 4);
  if (m == 99) m = 12;
  if (m > 12 || !is_letter(text[6]) || !is_letter(text[7])) return nullptr;
  char field[DAY_FIELD_MAX + 1] = {text[6], text[7], '\0', '\0'};
  int len = 8;  // the date part's, so far
  int nth = 0;
  if (is_letter(text[8])) {
    field[2] = text[8];
    len = 9;
    if (is_digit(text[9])) {
      nth = text[9] - '0';
      len = 10;
    }
  } else if (is_digit(text[8])) {
    field[2] = text[8];
    nth = text[8] - '0';
    len = 9;
  } else if (!ends_field(text[8])) {
    return nullptr;
  }
  if ((nth >= 6 && nth <= 8) || !ends_field(text[len])) return nullptr;
  const int weekday = cached_name(field, MATCH_WEEKDAY);
  if (weekday == 0) return nullptr;
  r = date_part{};
  r.year = two_digits(text) * 100 + two_digits(text + 2);
  r.month = m;
  r.day = weekday;
  r.day_is_weekday = true;
  r.nth = nth;
  r.part_len = len;
  return text + len;
}

// 0000@e[+|-]N: N days from Easter Sunday of every year, as
// parse_relative reads it (N of at most REL_FIELD_MAX characters); the
// position returned lies after one more blank.
const char* parse_plain_easter(const char* text, date_part& r) {
  if (text[0] != '0' || text[1] != '0' || text[2] != '0' || text[3] != '0' ||
      text[4] != '@' || to_lower(text[5]) != 'e')
    return nullptr;
  const char* p = text + 6;
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  // The field holds at most REL_FIELD_MAX characters: a digit beyond them
  // is no end of the field, which the fields report.
  const char* digits = p;
  const char* const field_end = text + 6 + REL_FIELD_MAX;
  int n = 0;
  while (p < field_end && is_digit(*p)) n = n * 10 + (*p++ - '0');
  const int len = static_cast<int>(p - (text + 6));
  if (p == digits || !ends_field(*p)) return nullptr;
  r = date_part{};
  r.rel_mode = 'e';
  r.rel_offset = negative ? -n : n;
  r.part_len = 6 + len;
  return is_blank_char(*p) ? p + 1 : p;
}

// parse_frequent_date_part for the forms other than the plain yyyymmdd.
const char* parse_other_frequent_date_part(const char* text, date_part& record);

}  // namespace

const char* parse_frequent_date_part(const char* text, date_part& record) {
  if (len_year_max != 4) return nullptr;
  if (parse_plain_date_part(text, record)) return text + record.part_len;
  return parse_other_frequent_date_part(text, record);
}

const char* parse_frequent_line_date_part(const char* line, date_part& record) {
  if (len_year_max != 4) return nullptr;
  if (parse_plain_line_date_part(line, record)) return line + record.part_len;
  return parse_other_frequent_date_part(line, record);
}

namespace {

const char* parse_other_frequent_date_part(const char* text,
                                           date_part& record) {
  // Each byte is looked at only when those before it are no terminator.
  if (!four_digits(text)) return nullptr;
  if (text[4] == '@') return parse_plain_easter(text, record);
  if (!is_digit(text[4])) return parse_plain_year(text, record);
  if (!is_digit(text[5])) return nullptr;
  return parse_plain_weekday(text, record);
}

}  // namespace

const char* parse_date_part(const char* text, date_part& record,
                            const char* origin, int line_number,
                            const char* line_text, bool report_errors) {
  if (const char* rest = parse_frequent_date_part(text, record)) return rest;
  return parse_date_part_by_fields(text, record, origin, line_number, line_text,
                                   report_errors);
}

const char* parse_date_part_by_fields(const char* text, date_part& record,
                                      const char* origin, int line_number,
                                      const char* line_text,
                                      bool report_errors) {
  date_part& r = record;
  r = date_part{};
  const fault_sink sink{origin, line_number, line_text, report_errors};

  // Year field: up to len_year_max digits, which read_number reads as their
  // plain value.
  int ylen = 0;
  int year_value = 0;
  while (ylen < len_year_max && ylen < 7 && is_digit(text[ylen])) {
    year_value = year_value * 10 + (text[ylen] - '0');
    ++ylen;
  }
  r.year = year_value;
  r.part_len = ylen;

  // Month field: two characters, or three when they make a name prefix.
  char field[MONTH_FIELD_MAX * MAX_CHAR_BYTES + 1];
  int mlen = take_month_field(text + ylen, field, 2);
  if (mlen == 2 && is_letter(field[1]) && is_letter(text[ylen + 2])) {
    field[2] = text[ylen + 2];
    field[3] = '\0';
    mlen = 3;
  }
  r.part_len += mlen;
  // Two digits are their value, a field that begins with a letter, '@' or
  // '*' reads as 0; read_number judges every other field.
  int number;
  if (mlen == 2 && is_digit(field[0]) && is_digit(field[1]))
    number = (field[0] - '0') * 10 + (field[1] - '0');
  else if (is_letter(field[0]) || field[0] == '@' || field[0] == '*')
    number = 0;
  else
    number = read_number(field);
  bool relative = false;
  if (number == 0) {
    // No name begins with a digit; '@' and '*' begin relative forms.
    r.month = is_digit(field[0]) || field[0] == '@' || field[0] == '*'
                  ? 0
                  : cached_name(field, MATCH_MONTH);
  } else if (mlen == 3 || (mlen == 2 && !is_digit(field[1]))) {
    sink.fail(ERR_INVALID_MONTH, number);
    r.year = -1;
  } else {
    r.month = number;
  }
  if (field[0] == '@') {
    relative = true;
    r.month = 0;
    if (mlen == 2) r.rel_mode = to_lower(field[1]);
  } else if (field[0] == '*') {
    relative = true;
    r.month = 0;
    r.rel_mode = (mlen == 2) ? to_upper(field[1]) : '*';
  }
  if (r.month == 99) r.month = 12;
  if (!relative && (r.month > 12 || (r.month == 0 && !all_digits(field)))) {
    sink.fail(ERR_INVALID_MONTH, r.month);
    r.year = -1;
  }

  if (relative) {
    parse_relative(text, r, sink);
    const char* end = text + r.part_len;
    return is_blank_char(*end) ? end + 1 : end;
  }
  parse_day(text, r, sink);
  return text + r.part_len;
}
