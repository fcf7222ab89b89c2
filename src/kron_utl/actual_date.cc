// kron_utl: the actual date, the date everything is computed from: the
// system's local date, or the one the %DATE argument names.
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "chars.h"
#include "edition/edition.h"
#include "kron_rcc.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

bool clock_time_recorded = false;  // sys_hour.. hold the first call's time
int recorded_day = 0, recorded_month = 0, recorded_year = 0;

void read_clock() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  if (local == nullptr) return;  // keeps the previous values
  if (!clock_time_recorded) {
    sys_sec = local->tm_sec;
    sys_min = local->tm_min;
    sys_hour = local->tm_hour;
    clock_time_recorded = true;
  }
  int y = local->tm_year;
  if (y <= 1899) y += 1900;
  act_day = sys_day = local->tm_mday;
  act_month = sys_month = local->tm_mon + 1;
  act_year = sys_year = y;
}

// A real day of the calendar: the dropped days of the reform do not exist.
bool real_date(int day, int month, int year) {
  if (year < YEAR_FIRST || year > YEAR_LAST || day < 1) return false;
  if (!is_valid_date(day, month, year)) return false;
  return !(year == REFORM_YEAR && month == REFORM_MONTH &&
           day >= REFORM_FIRST_DAY && day <= REFORM_LAST_DAY);
}

// The digits at the start of `text`; a value beyond any day or count is
// kept at 1000, so that overlong digit strings cannot overflow.
int leading_number(const char* text) {
  int n = 0;
  for (; is_digit(*text); ++text) n = n < 1000 ? n * 10 + (*text - '0') : n;
  return n > 1000 ? 1000 : n;
}

// The weekday of the actual week (Monday to Sunday).
void move_to_weekday(int weekday, int& d, int& m, int& y) {
  while (weekday_of(d, m, y) < weekday) next_day(d, m, y);
  while (weekday_of(d, m, y) > weekday) previous_day(d, m, y);
}

// The candidate fields read from the %DATE text.
struct candidate {
  int d = 0, m = 0, y = 0;
  int nth = 0;
  bool weekday_day = false;  // d is a weekday without N
  char rel_mode = 0;
  int rel_offset = 0, rel_weekday = 0;
  bool finished = false;  // a plain weekday already gave the whole date
};

bool read_text(const char* text, candidate& c) {
  const std::size_t len = std::strlen(text);
  if (len == 0 || text[0] == '@') return false;
  if (is_digit(text[0]) && len <= 2) {
    c.d = std::atoi(text);
    return c.d != 0;
  }
  if (is_digit(text[0])) {
    date_part part{};
    parse_date_part(text, part, "", 0, text, false);
    c.y = part.year;
    c.m = part.month;
    c.d = part.day;
    c.nth = part.nth;
    c.weekday_day = part.day_is_weekday && part.nth == 0;
    c.rel_mode = part.rel_mode;
    c.rel_offset = part.rel_offset;
    c.rel_weekday = part.rel_weekday;
    return true;
  }
  if (const int wd = match_name(text, MATCH_WEEKDAY); wd != 0) {
    while (is_letter(*text)) ++text;
    if (*text == '\0') {
      c.d = act_day;
      c.m = act_month;
      c.y = act_year;
      move_to_weekday(wd, c.d, c.m, c.y);
      c.finished = true;
      return true;
    }
    c.nth = leading_number(text);
    c.d = wd;
    return c.nth != 0;
  }
  if (const int mo = match_name(text, MATCH_MONTH); mo != 0) {
    c.m = mo;
    for (;;) {
      if (is_letter(*text))
        ++text;
      else if (const int n = umlaut_length(text); n > 0)
        text += n;
      else
        break;
    }
    if (*text == '\0') {
      c.d = act_day;
      return true;
    }
    c.d = leading_number(text);
    return c.d != 0;
  }
  return false;
}

bool complete(candidate& c) {
  if (c.y < 0) return false;
  if (c.y == 0) c.y = act_year;
  if (c.m == 0) c.m = act_month;
  if (c.m < 1 || c.m > 12) return false;
  const int length = c.m == 2 ? february_days(c.y) : month_days[c.m];
  if (c.nth != 0) {
    if (c.d < 1 || c.d > 7) return false;
    if (c.nth == 9) {
      c.d = find_weekday(length, c.m, c.y, c.d, false);
    } else if (c.nth >= 1 && c.nth <= 5) {
      c.d = nth_weekday_day(c.m, c.y, c.d, c.nth);
      if (c.d > length) return false;
    } else {
      return false;
    }
  } else if (c.weekday_day) {
    return false;  // every such weekday of a month is no single date
  } else if (c.rel_mode != 0) {
    if (c.rel_mode == 'e') {
      if (!resolve_relative(c.rel_offset, c.rel_weekday, c.d, c.m, c.y,
                            REL_BASE_EASTER))
        return false;
    } else if (c.rel_mode >= 'a' && c.rel_mode <= 'z') {
      if (!resolve_relative(c.rel_offset, c.rel_weekday, c.d, c.m, c.y,
                            REL_BASE_DATE))
        return false;
    } else if (c.rel_mode == 'D' || c.rel_mode == 'W') {
      int offset = 0;
      if (!resolve_day_week(c.rel_offset, c.rel_weekday, offset, c.d, c.m, c.y,
                            c.rel_mode == 'D' ? DW_DAY : DW_WEEK))
        return false;
    } else {
      return false;
    }
  } else {
    if (c.d == 0) c.d = act_day;
    if (c.d == 99) c.d = length;
  }
  return real_date(c.d, c.m, c.y);
}

}  // namespace

bool set_actual_date() {
  read_clock();
  if (pct_date != nullptr) {
    candidate c;
    c.m = act_month;
    c.y = act_year;
    if (!read_text(pct_date, c)) return false;
    if (!c.finished && !complete(c)) return false;
    act_day = c.d;
    act_month = c.m;
    act_year = c.y;
  }
  recorded_day = act_day;
  recorded_month = act_month;
  recorded_year = act_year;
  return true;
}

void recorded_actual_date(int& day, int& month, int& year) {
  day = recorded_day;
  month = recorded_month;
  year = recorded_year;
}
