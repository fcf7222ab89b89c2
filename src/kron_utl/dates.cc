// kron_utl: Julian/Gregorian date arithmetic.
// Dates travel as day, month, year. Up to the edition's reform the Julian
// calendar holds, after it the Gregorian; the days of the reform gap do not
// exist, and the day numbers run on across the gap without a hole.
//
// Two countings of the day of the year exist, and they differ only in the
// reform year: the reduced counting (year_day, easter_sunday) is continuous
// over the real days, so the days after the gap are lowered by REFORM_GAP;
// the full-length counting (year_day_to_date, week_monday) counts every
// month at its full length, the dropped days included.
#include <cstdlib>
#include <cstring>

#include "edition/edition.h"
#include "kron_utl.h"
#include "settings.h"

const int month_days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int days_before_month[13] = {0,   0,   31,  59,  90,  120, 151,
                                   181, 212, 243, 273, 304, 334};

namespace {

// True when the date lies behind the dropped days of the reform.
bool after_gap(int day, int month, int year) {
  if (year != REFORM_YEAR) return year > REFORM_YEAR;
  return month > REFORM_MONTH ||
         (month == REFORM_MONTH && day > REFORM_LAST_DAY);
}

int mod7(int n) {
  return ((n % 7) + 7) % 7;
}

}  // namespace

int february_days(int year) {
  if (year <= REFORM_YEAR) return year % 4 == 0 ? 29 : 28;
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
}

int date_to_day_number(int day, int month, int year) {
  int n = 365 * (year - 1) + (year - 1) / 4 + days_before_month[month] + day;
  if (month > 2 && february_days(year) == 29) ++n;
  if (after_gap(day, month, year)) n -= REFORM_GAP;
  if (year > REFORM_YEAR)
    n += (year - 1) / 400 - (year - 1) / 100 + REFORM_GAP + 2;
  return n;
}

bool day_number_exists(int number) {
  static const int last = date_to_day_number(31, 12, YEAR_LAST);
  return number >= 1 && number <= last;
}

// The year is found from an estimate corrected by the exact day numbers of
// New Year, the month likewise; only the reform month needs the gap added.
void day_number_to_date(int number, int& day, int& month, int& year) {
  int y = static_cast<int>(4LL * number / 1461) + 1;  // off by a year at most
  if (y < YEAR_FIRST) y = YEAR_FIRST;
  if (y > YEAR_LAST) y = YEAR_LAST;
  while (y > YEAR_FIRST && date_to_day_number(1, 1, y) > number) --y;
  while (y < YEAR_LAST && date_to_day_number(1, 1, y + 1) <= number) ++y;
  int m = 12;
  while (m > 1 && date_to_day_number(1, m, y) > number) --m;
  int d = number - date_to_day_number(1, m, y) + 1;
  if (y == REFORM_YEAR && m == REFORM_MONTH && d >= REFORM_FIRST_DAY)
    d += REFORM_GAP;
  day = d;
  month = m;
  year = y;
}

int weekday_of(int day, int month, int year) {
  return mod7(date_to_day_number(day, month, year) + 4) + 1;
}

int year_day(int day, int month, int year) {
  int n = days_before_month[month] + day;
  if (month > 2 && february_days(year) == 29) ++n;
  if (year == REFORM_YEAR && after_gap(day, month, year)) n -= REFORM_GAP;
  return n;
}

bool is_valid_date(int day, int month, int year) {
  if (day < 0 || month < 1 || month > 12) return false;
  return day <= month_length(month, year);
}

bool year_day_to_date(int yday, int leap, int& day, int& month) {
  if (yday > 365 + leap || yday <= 0) return false;
  bool shifted = false;
  if (leap != 0 && yday > 59) {
    --yday;
    shifted = true;
  }
  int m = 1;
  while (m < 12 && yday - month_days[m] > 0) {
    yday -= month_days[m];
    ++m;
  }
  if (shifted && m == 2 && yday == 28) yday = 29;
  day = yday;
  month = m;
  return true;
}

// The days behind the gap take the full-length numbers REFORM_GAP higher.
bool reduced_year_day_to_date(int yday, int year, int& day, int& month) {
  if (yday < 1 || yday > reduced_year_length(year)) return false;
  if (year == REFORM_YEAR &&
      yday >= year_day(REFORM_LAST_DAY + 1, REFORM_MONTH, REFORM_YEAR))
    yday += REFORM_GAP;
  return year_day_to_date(yday, full_year_length(year) - 365, day, month);
}

int raw_week(int day, int month, int year) {
  // Year 0, the Julian leap year before year 1, began on a Thursday: the
  // days of it that count here (1 and 2 January of year 1 ask for its last
  // one) lie in its week 53.
  if (year < YEAR_FIRST) return 53;
  const int o = year_day(day, month, year);
  const int w = weekday_of(1, 1, year);
  const int x = w <= 4 ? o + w - 1 : o + w - 8;
  if (x <= 0) return raw_week(31, 12, year - 1);
  return (x - 1) / 7 + 1;
}

// ISO 8601 weeks, except that a week 1 beginning in December is week 0.
int week_of_year(int day, int month, int year) {
  const int r = raw_week(day, month, year);
  const int last = year == REFORM_YEAR ? 51 : 52;
  if (r == last + 1) {
    if (month == 1) return r == raw_week(31, 12, year - 1) ? r : 0;
    return r == raw_week(1, 1, year + 1) ? r : 0;
  }
  if (r == 1 && weekday_of(1, 1, year) <= 4) {
    const int e = raw_week(31, 12, year - 1);
    const int last_before = year - 1 == REFORM_YEAR ? 51 : 52;
    return e == last_before || year == REFORM_YEAR ? 1 : 0;
  }
  return r;
}

int iso_week(int day, int month, int year) {
  const int week = week_of_year(day, month, year);
  return week == 0 ? 1 : week;
}

int week_monday(int week, int year) {
  const int b = weekday_of(1, 1, year);
  const int c = week_of_year(1, 1, year);
  const int e = week_of_year(31, 12, year);
  const int last = year == REFORM_YEAR ? 51 : 52;
  // The Monday of week 1: behind 1 January when that day belongs to the last
  // week of the year before, else on or before it. Week 1 of the reform year
  // is numbered 1 even when it begins in December, so its Monday comes from
  // the weekday too, not from the week number alone.
  const int monday_one = c > 1 ? 9 - b : 2 - b;
  if (e != 0 && e != last + 1 && week == last + 1) return WEEK_INVALID;
  int r;
  if (week == 99) {
    r = monday_one + 7 * ((e == 0 ? last + 1 : e) - 1);
  } else {
    r = monday_one + 7 * (week - 1);
    if (week == 0 && r <= -6) r += 7;
  }
  if (year == REFORM_YEAR &&
      r >= year_day(REFORM_LAST_DAY + 1, REFORM_MONTH, REFORM_YEAR))
    r += REFORM_GAP;
  if (r > 365 + (february_days(year) == 29 ? 1 : 0)) return WEEK_INVALID;
  return r;
}

int reduced_week_monday(int week, int year) {
  const int r = week_monday(week, year);
  if (r == WEEK_INVALID || year != REFORM_YEAR) return r;
  const int first_after =
      year_day(REFORM_LAST_DAY + 1, REFORM_MONTH, REFORM_YEAR);
  return r >= first_after + REFORM_GAP ? r - REFORM_GAP : r;
}

namespace {

// Knuth's computus with a Julian branch; the switch lies between 1582 and
// 1583 in both editions, whatever the edition's reform.
int computus(int year) {
  const int g = year % 19 + 1;
  int d, e;
  if (year <= 1582) {
    d = 5 * year / 4;
    e = (11 * g - 4) % 30 + 1;
  } else {
    const int c = year / 100 + 1;
    const int x = 3 * c / 4 - 12;
    const int z = (8 * c + 5) / 25 - 5;
    d = 5 * year / 4 - x - 10;
    // The remainder must be the non-negative one: from 9044 on the sum
    // turns negative, and a truncated remainder would move Easter.
    e = ((11 * g + 20 + z - x) % 30 + 30) % 30;
    if (e == 0) e = 30;
    if ((e == 25 && g > 11) || e == 24) ++e;
  }
  int n = 44 - e;
  if (n <= 20) n += 30;
  n = n + 7 - (d + n) % 7;
  return n > 31 ? year_day(n - 31, 4, year) : year_day(n, 3, year);
}

}  // namespace

// A resource file asks for Easter of the same year line after line: the
// last year asked for is kept with its result.
int easter_sunday(int year) {
  static int known_year = 0;  // no Easter is asked for year 0
  static int known_day = 0;
  if (year != known_year || year == 0) {
    known_day = computus(year);
    known_year = year;
  }
  return known_day;
}

void next_day(int& day, int& month, int& year) {
  ++day;
  if (!is_valid_date(day, month, year)) {
    day = 1;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
}

void previous_day(int& day, int& month, int& year) {
  --day;
  if (day == 0 || !is_valid_date(day, month, year)) {
    if (--month < 1) {
      month = 12;
      --year;
    }
    day = month_length(month, year);
  }
}

void next_real_day(int& day, int& month, int& year) {
  next_day(day, month, year);
  if (year == REFORM_YEAR && month == REFORM_MONTH && day == REFORM_FIRST_DAY)
    day = REFORM_LAST_DAY + 1;
}

int days_between(int day1, int month1, int year1, int day2, int month2,
                 int year2) {
  return date_to_day_number(day2, month2, year2) -
         date_to_day_number(day1, month1, year1);
}

int weeks_between_numbers(int from, int into_week, int to) {
  const int diff = to - (from - into_week);
  return diff >= 0 ? diff / 7 : -((-diff + 6) / 7);
}

int days_into_week(int day_number, int week_start) {
  return mod7(day_number + 4 + 1 - week_start);
}

int weeks_between(int day1, int month1, int year1, int day2, int month2,
                  int year2, int week_start) {
  const int from = date_to_day_number(day1, month1, year1);
  return weeks_between_numbers(from, days_into_week(from, week_start),
                               date_to_day_number(day2, month2, year2));
}

int find_weekday(int day, int month, int year, int weekday, bool forwards) {
  if (weekday < 1 || weekday > 7) return day;  // no such weekday to meet
  if (year != REFORM_YEAR || month != REFORM_MONTH) {
    // Outside the reform month the day number, and with it the weekday,
    // moves on by one a day, also past the month's end. Lines ask for the
    // months of one year again and again: the numbers of their first days
    // are kept for the last year asked for.
    static int known_year = 0;     // 0: nothing kept
    static int first_of[13] = {};  // 0: not yet known
    if (year != known_year || known_year == 0) {
      for (int& f : first_of) f = 0;
      known_year = year;
    }
    int& first = first_of[month >= 1 && month <= 12 ? month : 0];
    if (first == 0 || month < 1 || month > 12)
      first = date_to_day_number(1, month, year);
    const int w = mod7(first + day - 1 + 4) + 1;
    return forwards ? day + mod7(weekday - w) : day - mod7(w - weekday);
  }
  const int step = forwards ? 1 : -1;
  while (weekday_of(day, month, year) != weekday) day += step;
  if (year == REFORM_YEAR && month == REFORM_MONTH && day >= REFORM_FIRST_DAY &&
      day <= REFORM_LAST_DAY) {
    day = forwards ? REFORM_LAST_DAY + 1 : REFORM_FIRST_DAY - 1;
    while (weekday_of(day, month, year) != weekday) day += step;
  }
  return day;
}

int nth_weekday_day(int month, int year, int weekday, int nth) {
  const int first = find_weekday(1, month, year, weekday, true);
  int day = first + 7 * (nth - 1);
  // Seven days on from a weekday before the gap lie among the dropped days
  // or behind them by REFORM_GAP too few.
  if (year == REFORM_YEAR && month == REFORM_MONTH &&
      first < REFORM_FIRST_DAY && day >= REFORM_FIRST_DAY)
    day += REFORM_GAP;
  return day;
}

int read_number(const char* text) {
  while (*text == '0') ++text;
  if (*text == '-') return 0;
  if (std::strlen(text) > static_cast<std::size_t>(len_year_max)) return 0;
  return std::atoi(text);
}

int month_length(int month, int year) {
  return month == 2 ? february_days(year) : month_days[month];
}

int full_year_length(int year) {
  return 337 + february_days(year);
}

int reduced_year_length(int year) {
  return year_day(31, 12, year);
}
