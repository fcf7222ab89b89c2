// kron_rcc: the 26 date variables a..z (without e, which names Easter),
// each with a global value (command line) and a local value (the resource
// file being read), and the warnings on values that cannot be used.
// A variable holds a month and a day, never a year: a relative date part
// applies them to the year being evaluated.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "chars.h"
#include "edition/edition.h"
#include "edition/rcc.h"
#include "kron_rcc.h"
#include "kron_tty.h"
#include "kron_utl.h"
#include "settings.h"

// Assignments are parsed into a month and a day and written to one scope of this table, where
// lookups prefer the local value and fall back to the global one. A month of 0 marks an undefined
// value in either scope, so the day counts only beside a nonzero month. Local values can be seeded
// from the global ones, saved and restored as a whole, or cleared. Values that cannot be used are
// reported through rc_warning and leave the table unchanged.
date_var date_vars[26];

namespace {

constexpr int WARN_INVALID_VALUE = 112;
// The date part parser passes this same number as a literal 113. Both codes also reach my_exit at
// the abort level.
constexpr int WARN_UNDEFINED = 113;

// Upper and lower case share a slot: 'c' and 'C' both give 2. The argument must already be known
// to be a letter, or the index leaves the table.
int index_of(char c) {
  return (c >= 'A' && c <= 'Z') ? c - 'A' : c - 'a';
}

int& month_field(date_var& v, int scope) {
  return scope == DVAR_GLOBAL ? v.global_month : v.local_month;
}
int& day_field(date_var& v, int scope) {
  return scope == DVAR_GLOBAL ? v.global_day : v.local_day;
}

void warn(int code, const char* text, const char* origin, int line_number) {
  if (debug_level >= DEB_INTERNAL)
    rc_warning(code, text[0], origin, line_number, text);
}

// `a=...` with a date value: a date part without a year, evaluated for the
// processed year.
bool assign_value(const char* text, const char* origin, int line_number,
                  int scope) {
  char buf[TEXT_BUF];
  // The processed year goes in front so that the parser sees a full date: with year 2024 and four
  // year digits, "a=1224" becomes "20241224".
  std::snprintf(buf, sizeof buf, "%0*d%s", len_year_max, year, text + 2);
  date_part r;
  parse_date_part(buf, r, origin, line_number, text, true);
  // True means the assignment has been dealt with, even if only by a warning; false hands the text
  // back without one from here.
  if (r.year == -1) {
    warn(WARN_INVALID_VALUE, text, origin, line_number);
    return true;
  }
  if (scope == DVAR_GLOBAL && (r.rel_mode != 0 || r.day_is_weekday))
    return false;
  if (r.month < 1 || r.month > 12) return false;
  const int length =
      r.month == 2 ? 28 + (is_leap_year ? 1 : 0) : month_days[r.month];
  int d = r.day;
  if (r.day_is_weekday) {
    if (year < YEAR_FIRST) {
      warn(WARN_INVALID_VALUE, text, origin, line_number);
      return true;
    }
    // N of 9 starts the search at the month's last day; any other N, and 0 for none given, is
    // counted by nth_weekday_day.
    if (r.nth == 9) {
      d = find_weekday(length, r.month, year, r.day, false);
    } else {
      d = nth_weekday_day(r.month, year, r.day, r.nth);
    }
    if (d < 1 || d > length) {
      warn(WARN_INVALID_VALUE, text, origin, line_number);
      return true;
    }
  } else {
    // Day 99 stands for the last day of the month, 29 for February of a leap year. A missing day
    // is 0 and is refused below.
    if (d == 99) d = length;
    if (d < 1 || d > length) return false;
  }
  date_var& v = date_vars[index_of(text[0])];
  month_field(v, scope) = r.month;
  day_field(v, scope) = d;
  return true;
}

// `a++`, `a--`, `a+=N`, `a-=N`.
bool assign_step(const char* text, const char* origin, int line_number,
                 int scope) {
  const char op = text[1];
  if (text[2] != op && text[2] != '=') return false;
  date_var& v = date_vars[index_of(text[0])];
  // These references write straight into the table, so they are assigned only after the last check
  // has passed.
  int& m = month_field(v, scope);
  int& d = day_field(v, scope);
  // Only the scope being assigned is looked at: a local step does not fall back to a global value.
  if (m == 0) {
    warn(WARN_UNDEFINED, text, origin, line_number);
    return true;
  }
  // Without a year in the variable, a step cannot cross New Year.
  if ((op == '+' && m == 12 && d == 31) || (op == '-' && m == 1 && d == 1)) {
    warn(WARN_INVALID_VALUE, text, origin, line_number);
    return true;
  }
  const int leap = is_leap_year ? 1 : 0;
  // In the reform year a step counts the days that exist, over the gap.
  const bool reform = year == REFORM_YEAR;
  const int length = reform ? reduced_year_length(year) : 365 + leap;
  // In a leap year 1 March is 1 + 59 + 1 = 61; the leap day counts only from March on.
  int yday = reform ? year_day(d, m, year)
                    : d + days_before_month[m] + (m > 2 ? leap : 0);
  int n = 1;
  if (text[2] == '=') {
    char digits[4];
    int k = 0;
    // Three digits and the terminator fill the buffer. No digits at all read as 0.
    while (k < 3 && text[3 + k] >= '0' && text[3 + k] <= '9') {
      digits[k] = text[3 + k];
      ++k;
    }
    digits[k] = '\0';
    n = std::atoi(digits);
    if (n > length) {
      warn(WARN_INVALID_VALUE, text, origin, line_number);
      return true;
    }
  }
  yday += op == '+' ? n : -n;
  int nd = 0, nm = 0;
  const bool found = reform ? reduced_year_day_to_date(yday, year, nd, nm)
                            : year_day_to_date(yday, leap, nd, nm);
  // In a common year 28 February is day 59, so `+=2` gives 61, which is 2 March.
  if (yday < 1 || yday > length || !found) {
    warn(WARN_INVALID_VALUE, text, origin, line_number);
    return true;
  }
  m = nm;
  d = nd;
  return true;
}

}  // namespace

bool assign_date_variable(const char* text, const char* origin, int line_number,
                          int scope) {
  if (!is_letter(text[0]) || text[0] == 'e' || text[0] == 'E') return false;
  switch (text[1]) {
    case '=': {
      if (text[2] == '\0') return false;
      // A lone letter names another variable to copy; a longer word such as "nov11" is read as a
      // date.
      if (is_letter(text[2]) && !is_letter(text[3])) {
        if (text[3] != '\0' && !is_blank_char(text[3])) return false;
        if (text[2] == 'e' || text[2] == 'E') {
          warn(WARN_INVALID_VALUE, text, origin, line_number);
          return true;
        }
        date_var& v = date_vars[index_of(text[0])];
        date_var& s = date_vars[index_of(text[2])];
        // Source and target use the same scope, so copying an undefined variable makes the target
        // undefined too.
        month_field(v, scope) = month_field(s, scope);
        day_field(v, scope) = day_field(s, scope);
        return true;
      }
      return assign_value(text, origin, line_number, scope);
    }
    case '+':
    case '-':
      if (text[2] == '\0') return false;
      return assign_step(text, origin, line_number, scope);
    default:
      return false;
  }
}

// On false, `day` and `month` are left untouched.
bool date_var_value(char letter, int& day, int& month) {
  if (!is_letter(letter)) return false;
  const date_var& v = date_vars[index_of(letter)];
  if (v.local_month != 0) {
    day = v.local_day;
    month = v.local_month;
    return true;
  }
  if (v.global_month != 0) {
    day = v.global_day;
    month = v.global_month;
    return true;
  }
  return false;
}

// Gives local steps a starting point: without this copy `a++` would find local month 0 and warn
// although a global value exists. Local values already set are kept.
void inherit_global_variables() {
  for (date_var& v : date_vars) {
    if (v.global_month != 0 && v.local_month == 0) {
      v.local_month = v.global_month;
      v.local_day = v.global_day;
    }
  }
}

// Undefined entries are saved as well, so restoring also removes variables that were set in
// between.
void save_local_variables(local_date_vars& saved) {
  for (int i = 0; i < 26; ++i) {
    saved.month[i] = date_vars[i].local_month;
    saved.day[i] = date_vars[i].local_day;
  }
}

void restore_local_variables(const local_date_vars& saved) {
  for (int i = 0; i < 26; ++i) {
    date_vars[i].local_month = saved.month[i];
    date_vars[i].local_day = saved.day[i];
  }
}

void reset_local_variables() {
  if (hidden_flag) return;
  // Clearing the month is enough, since no lookup reads a day whose month is 0.
  for (date_var& v : date_vars) v.local_month = 0;
}

void reset_date_variables() {
  for (date_var& v : date_vars) v = date_var{};
}

void rc_warning(int code, char letter, const char* origin, int line_number,
                const char* text) {
  if (debug_level < DEB_INTERNAL) return;
  // A buffer of its own: the caller may still hold its line in line_buf.
  // Each printed line is cut at 1024 characters.
  auto emit = [](const std::string& s) {
    char buf[TEXT_BUF];
    std::snprintf(buf, sizeof buf, "%s", s.c_str());
    print_text(stderr, buf, OUT_TEXT);
  };
  auto format = [](const char* fmt, auto... args) {
    // The first call only measures; the second writes the text and its terminator into a string of
    // exactly that length.
    const int n = std::snprintf(nullptr, 0, fmt, args...);
    std::string s(n > 0 ? n : 0, '\0');
    std::snprintf(s.data(), s.size() + 1, fmt, args...);
    return s;
  };
  emit("");
  emit(
      format(code == WARN_INVALID_VALUE ? RCC_WARN_INVALID : RCC_WARN_UNDEFINED,
             letter, origin));
  // Line number 0 marks a command line argument rather than a line of a resource file.
  if (line_number == 0)
    emit(format(RCC_WARN_ARG_IGNORED, text));
  else
    emit(format(RCC_WARN_LINE_IGNORED, line_number, text));
  if (debug_level == DEB_ABORT) {
    emit(RCC_WARN_ABORT);
    my_exit(code);
  }
}
