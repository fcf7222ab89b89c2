// Date arithmetic of both editions: day numbers, weekdays, days of the
// year, weeks, Easter and stepping, checked against independent formulas
// and the known dates around each reform.
#include <gtest/gtest.h>

#include "edition/edition.h"
#include "kron_state.h"
#include "kron_utl.h"
#include "settings.h"
#include "test_edition.h"

namespace {

class Dates : public ::testing::Test {
 protected:
  void SetUp() override { reset_kron_state(); }
};

bool is_dropped(int d, int m, int y) {
  return y == REFORM_YEAR && m == REFORM_MONTH && d >= REFORM_FIRST_DAY &&
         d <= REFORM_LAST_DAY;
}

bool gregorian_at(int d, int m, int y) {
  return y > REFORM_YEAR ||
         (y == REFORM_YEAR &&
          (m > REFORM_MONTH || (m == REFORM_MONTH && d > REFORM_LAST_DAY)));
}

// Julian day number of a date by the textbook integer formulas.
long julian_day(int d, int m, int y, bool gregorian) {
  const long a = (14 - m) / 12;
  const long yy = y + 4800 - a;
  const long mm = m + 12 * a - 3;
  long n = d + (153 * mm + 2) / 5 + 365 * yy + yy / 4;
  return gregorian ? n + yy / 400 - yy / 100 - 32045 : n - 32083;
}

int length_of(int m, int y) {
  static const int len[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m != 2) return len[m];
  const bool leap = y <= REFORM_YEAR
                        ? y % 4 == 0
                        : (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return leap ? 29 : 28;
}

TEST_F(Dates, EveryDateAgreesWithJulianDayNumbersAndRoundTrips) {
  const long first = julian_day(1, 1, 1, false);
  int expected = 0;
  for (int y = 1; y <= 9999; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= length_of(m, y); ++d) {
        if (is_dropped(d, m, y)) continue;
        ++expected;
        const int n = date_to_day_number(d, m, y);
        const long jd = julian_day(d, m, y, gregorian_at(d, m, y));
        ASSERT_EQ(n, jd - first + 1) << d << "." << m << "." << y;
        ASSERT_EQ(n, expected) << d << "." << m << "." << y;
        ASSERT_EQ(weekday_of(d, m, y), jd % 7 + 1) << d << "." << m << "." << y;
        int dd = 0, mm = 0, yy = 0;
        day_number_to_date(n, dd, mm, yy);
        ASSERT_EQ(dd, d) << n;
        ASSERT_EQ(mm, m) << n;
        ASSERT_EQ(yy, y) << n;
        ASSERT_TRUE(is_valid_date(d, m, y));
      }
  EXPECT_EQ(date_to_day_number(31, 12, 9999), 3652061);
}

TEST_F(Dates, ReformGap) {
  const int last_julian = REFORM_FIRST_DAY - 1;
  const int first_gregorian = REFORM_LAST_DAY + 1;
  EXPECT_EQ(date_to_day_number(first_gregorian, REFORM_MONTH, REFORM_YEAR),
            date_to_day_number(last_julian, REFORM_MONTH, REFORM_YEAR) + 1);
  // A dropped day takes the number of the day REFORM_GAP days later.
  EXPECT_EQ(date_to_day_number(REFORM_FIRST_DAY, REFORM_MONTH, REFORM_YEAR),
            date_to_day_number(first_gregorian, REFORM_MONTH, REFORM_YEAR));
  if (EDITION_GERMAN) {
    EXPECT_EQ(weekday_of(4, 10, 1582), 4);
    EXPECT_EQ(weekday_of(15, 10, 1582), 5);
    EXPECT_EQ(year_day(31, 12, 1582), 355);
    EXPECT_EQ(year_day(31, 12, 1752), 366);
    EXPECT_EQ(february_days(1700), 28);
  } else {
    EXPECT_EQ(weekday_of(2, 9, 1752), 3);
    EXPECT_EQ(weekday_of(14, 9, 1752), 4);
    EXPECT_EQ(year_day(2, 9, 1752), 246);
    EXPECT_EQ(year_day(14, 9, 1752), 247);
    EXPECT_EQ(year_day(31, 12, 1752), 355);
    EXPECT_EQ(february_days(1700), 29);
  }
  EXPECT_EQ(weekday_of(1, 1, 1), 6);
  EXPECT_EQ(weekday_of(1, 1, 1995), 7);
  EXPECT_EQ(weekday_of(31, 12, 9999), 5);
}

TEST_F(Dates, DaysOfTheMonthOutsideTheirMonthCountOn) {
  EXPECT_EQ(date_to_day_number(32, 1, 1995), date_to_day_number(1, 2, 1995));
  EXPECT_EQ(date_to_day_number(0, 3, 1995), date_to_day_number(28, 2, 1995));
}

TEST_F(Dates, LeapYearsAndValidity) {
  constexpr struct {
    int year, days;
  } feb[] = {{1500, 29}, {1600, 29}, {1900, 28},
             {2000, 29}, {1995, 28}, {1996, 29}};
  for (const auto& c : feb) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(february_days(c.year), c.days);
  }
  EXPECT_TRUE(is_valid_date(0, 5, 1995));
  EXPECT_FALSE(is_valid_date(-1, 5, 1995));
  EXPECT_FALSE(is_valid_date(29, 2, 1900));
  EXPECT_FALSE(is_valid_date(1, 0, 1995));
  EXPECT_FALSE(is_valid_date(1, 13, 1995));
  EXPECT_FALSE(is_valid_date(31, 4, 1995));
  EXPECT_TRUE(is_valid_date(5, 9, 1752));  // dropped days pass this test
}

TEST_F(Dates, YearDayToDate) {
  constexpr struct {
    int yday, leap;
    bool ok;
    int day, month;
  } cases[] = {
      {60, 1, true, 29, 2}, {61, 1, true, 1, 3},    {60, 0, true, 1, 3},
      {59, 1, true, 28, 2}, {366, 1, true, 31, 12}, {365, 0, true, 31, 12},
      {1, 0, true, 1, 1},   {366, 0, false, 0, 0},  {0, 0, false, 0, 0},
      {-3, 1, false, 0, 0}, {367, 1, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yday * 10 + c.leap);
    int day = 0, month = 0;
    EXPECT_EQ(year_day_to_date(c.yday, c.leap, day, month), c.ok);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(month, c.month);
  }
}

// Year 0, a Julian leap year from a Thursday, ends with week 53: 1 and 2
// January of year 1 lie in it.
TEST_F(Dates, WeekNumbers) {
  constexpr struct {
    int day, month, year, week;
  } cases[] = {
      {29, 12, 2003, 0}, {31, 12, 2003, 0},  {1, 1, 2004, 0},
      {4, 1, 2004, 0},   {5, 1, 2004, 2},    {31, 12, 2004, 53},
      {1, 1, 2005, 53},  {2, 1, 2005, 53},   {3, 1, 2005, 1},
      {1, 1, 2007, 1},   {31, 12, 2005, 52}, {24, 12, 1995, 51},
      {1, 1, 1995, 52},  {1, 1, 1, 53},      {2, 1, 1, 53},
      {3, 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day * 1000000 + c.month * 10000 + c.year);
    EXPECT_EQ(week_of_year(c.day, c.month, c.year), c.week);
  }
}

// iso_week against the rule itself: the week of a date is the week of its
// week's Thursday, counted from the first Thursday of that Thursday's year
// over the real days (so across the reform gap too). Year 0 before year 1
// is a Julian leap year from a Thursday: its last Thursday is in week 53.
TEST_F(Dates, IsoWeekIsTheWeekOfTheThursday) {
  const int last = date_to_day_number(31, 12, 9999);
  for (int n = 1; n <= last; ++n) {
    int d = 0, m = 0, y = 0;
    day_number_to_date(n, d, m, y);
    const int thursday = n + 4 - weekday_of(d, m, y);
    int expected = 1;  // a Thursday behind 9999 opens the next year
    if (thursday < 1) {
      expected = 53;
    } else if (thursday <= last) {
      int td = 0, tm = 0, ty = 0;
      day_number_to_date(thursday, td, tm, ty);
      expected = (year_day(td, tm, ty) - 1) / 7 + 1;
    }
    ASSERT_EQ(iso_week(d, m, y), expected) << d << "." << m << "." << y;
    const int counted = week_of_year(d, m, y);
    ASSERT_TRUE(counted == expected || (counted == 0 && expected == 1))
        << d << "." << m << "." << y;
  }
}

TEST_F(Dates, MondayOfAWeek) {
  constexpr struct {
    int week, year, yday;
  } cases[] = {
      {53, 2005, WEEK_INVALID},
      {53, 2003, 363},
      {0, 2004, -2},
      {1, 2004, -2},
      {1, 2005, 3},
      {2, 2004, 5},
      {99, 2004, 362},
      {99, 2005, 360},
      {54, 2004, WEEK_INVALID},
      {1, 2007, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.week * 10000 + c.year);
    EXPECT_EQ(week_monday(c.week, c.year), c.yday);
  }
}

// Week 1 of the English reform year is numbered 1 although it begins on
// Monday 30 December 1751; its Mondays must still be Mondays.
TEST_F(Dates, MondaysOfTheReformYearWithWeekOneInDecember) {
  if (EDITION_GERMAN) {
    EXPECT_EQ(week_monday(1, 1752), 3);  // an ordinary Gregorian year here
    EXPECT_EQ(week_monday(2, 1752), 10);
  } else {
    EXPECT_EQ(week_of_year(1, 1, 1752), 1);
    EXPECT_EQ(week_monday(1, 1752), -1);
    EXPECT_EQ(week_monday(2, 1752), 6);
    // Behind the gap the full-length counting holds: Monday 18 September.
    EXPECT_EQ(week_monday(week_of_year(18, 9, 1752), 1752), 262);
  }
}

// Every Monday of the year, by week_monday, must be a Monday and carry the
// week number it was asked for (weeks 2..51 exist in every year).
TEST_F(Dates, MondaysOfOrdinaryWeeksAreMondaysOfThatWeek) {
  for (int y = 1600; y <= 2100; ++y)
    for (int w = 2; w <= 51; ++w) {
      int d = 0, m = 0;
      const int leap = february_days(y) == 29 ? 1 : 0;
      ASSERT_TRUE(year_day_to_date(week_monday(w, y), leap, d, m)) << y;
      ASSERT_EQ(weekday_of(d, m, y), 1) << w << "/" << y;
      ASSERT_EQ(week_of_year(d, m, y), w) << w << "/" << y;
    }
}

// The reduced counting (the days that exist) and the full-length counting
// (every month at full length) differ only behind the gap of the reform
// year: there the same date is REFORM_GAP days further on in the full one.
TEST_F(Dates, TwoDayCountsDifferOnlyInTheReformYear) {
  const int first_after =
      year_day(REFORM_LAST_DAY + 1, REFORM_MONTH, REFORM_YEAR);
  for (int y = 1; y <= 9999; ++y) {
    const int leap = february_days(y) == 29 ? 1 : 0;
    ASSERT_EQ(full_year_length(y), 365 + leap) << y;
    ASSERT_EQ(reduced_year_length(y),
              y == REFORM_YEAR ? 365 + leap - REFORM_GAP : 365 + leap)
        << y;
    int d = 0, m = 0;
    ASSERT_FALSE(reduced_year_day_to_date(0, y, d, m)) << y;
    ASSERT_FALSE(reduced_year_day_to_date(reduced_year_length(y) + 1, y, d, m))
        << y;
    for (int r = 1; r <= reduced_year_length(y); ++r) {
      ASSERT_TRUE(reduced_year_day_to_date(r, y, d, m)) << r << "/" << y;
      ASSERT_FALSE(is_dropped(d, m, y)) << r << "/" << y;
      ASSERT_EQ(year_day(d, m, y), r) << r << "/" << y;
      const bool behind_gap = y == REFORM_YEAR && r >= first_after;
      int fd = 0, fm = 0;
      ASSERT_TRUE(
          year_day_to_date(behind_gap ? r + REFORM_GAP : r, leap, fd, fm));
      ASSERT_EQ(fm * 100 + fd, m * 100 + d) << r << "/" << y;
    }
  }
  // The reform years of both editions have 355 days.
  EXPECT_EQ(reduced_year_length(REFORM_YEAR), 355);
}

// The Monday of every week in the reduced counting is a Monday of that
// week; outside the reform year it is week_monday's result.
TEST_F(Dates, ReducedMondaysAreMondaysOfThatWeek) {
  for (int y = 2; y <= 9998; ++y)
    for (int w = 1; w <= 53; ++w) {
      const int r = reduced_week_monday(w, y);
      if (y != REFORM_YEAR) {
        ASSERT_EQ(r, week_monday(w, y)) << w << "/" << y;
        continue;
      }
      if (w > 51) {
        EXPECT_EQ(r, WEEK_INVALID) << w;
        continue;
      }
      int d = 0, m = 0, yy = y;
      day_number_to_date(date_to_day_number(1, 1, y) + r - 1, d, m, yy);
      EXPECT_EQ(weekday_of(d, m, yy), 1) << w;
      EXPECT_EQ(week_of_year(d, m, yy), yy == y || w != 1 ? w : 0) << w;
    }
  // Behind the gap: Monday 18 September 1752, Monday 18 October 1582.
  if (EDITION_GERMAN)
    EXPECT_EQ(reduced_week_monday(41, 1582), year_day(18, 10, 1582));
  else
    EXPECT_EQ(reduced_week_monday(37, 1752), year_day(18, 9, 1752));
  EXPECT_EQ(reduced_week_monday(99, REFORM_YEAR),
            reduced_week_monday(51, REFORM_YEAR));
}

// The standard Gregorian computus (Meeus/Jones/Butcher).
void gregorian_easter(int y, int& day, int& month) {
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  month = (h + l - 7 * m + 114) / 31;
  day = (h + l - 7 * m + 114) % 31 + 1;
}

// The Julian computus (Meeus).
void julian_easter(int y, int& day, int& month) {
  const int a = y % 4, b = y % 7, c = y % 19;
  const int d = (19 * c + 15) % 30;
  const int e = (2 * a + 4 * b - d + 34) % 7;
  month = (d + e + 114) / 31;
  day = (d + e + 114) % 31 + 1;
}

TEST_F(Dates, EasterAgreesWithTheStandardComputusInEveryYear) {
  for (int y = 1; y <= 9999; ++y) {
    int day = 0, month = 0, want_day = 0, want_month = 0;
    if (y <= 1582)
      julian_easter(y, want_day, want_month);
    else
      gregorian_easter(y, want_day, want_month);
    const int leap = february_days(y) == 29 ? 1 : 0;
    ASSERT_TRUE(year_day_to_date(easter_sunday(y), leap, day, month)) << y;
    ASSERT_EQ(month * 100 + day, want_month * 100 + want_day) << y;
  }
}

TEST_F(Dates, EasterKnownDates) {
  constexpr struct {
    int year, day, month;
  } cases[] = {
      {1995, 16, 4}, {2000, 23, 4}, {2024, 31, 3}, {1000, 31, 3},
      {464, 12, 4},  {1582, 15, 4}, {1583, 10, 4}, {9044, 21, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(easter_sunday(c.year), year_day(c.day, c.month, c.year));
  }
  EXPECT_EQ(easter_sunday(1995), 106);
}

TEST_F(Dates, StepOneDay) {
  constexpr struct {
    int d, m, y, nd, nm, ny;
  } forward[] = {
      {31, 12, 1995, 1, 1, 1996}, {28, 2, 1996, 29, 2, 1996},
      {29, 2, 1996, 1, 3, 1996},  {28, 2, 1995, 1, 3, 1995},
      {30, 4, 1995, 1, 5, 1995},
  };
  for (const auto& c : forward) {
    SCOPED_TRACE(c.d * 1000000 + c.m * 10000 + c.y);
    int d = c.d, m = c.m, y = c.y;
    next_day(d, m, y);
    EXPECT_EQ(d * 1000000 + m * 10000 + y,
              c.nd * 1000000 + c.nm * 10000 + c.ny);
    previous_day(d, m, y);
    EXPECT_EQ(d * 1000000 + m * 10000 + y, c.d * 1000000 + c.m * 10000 + c.y);
  }
  // Neither step knows the reform: the last Julian day leads onto a dropped
  // one.
  int d = REFORM_FIRST_DAY - 1, m = REFORM_MONTH, y = REFORM_YEAR;
  next_day(d, m, y);
  EXPECT_EQ(d, REFORM_FIRST_DAY);
  // The real next day steps over the gap, and elsewhere is next_day.
  d = REFORM_FIRST_DAY - 1;
  next_real_day(d, m, y);
  EXPECT_EQ(
      d * 10000 + m * 100 + y % 100,
      (REFORM_LAST_DAY + 1) * 10000 + REFORM_MONTH * 100 + REFORM_YEAR % 100);
  d = 31, m = 12, y = REFORM_YEAR;
  next_real_day(d, m, y);
  EXPECT_EQ(d * 1000000 + m * 10000 + y, 1010000 + REFORM_YEAR + 1);
}

TEST_F(Dates, DistancesInDaysAndWeeks) {
  EXPECT_EQ(days_between(24, 12, 1995, 1, 1, 1996), 8);
  EXPECT_EQ(days_between(1, 1, 1996, 24, 12, 1995), -8);
  EXPECT_EQ(weeks_between(7, 1, 1995, 7, 1, 1995, 7), 0);
  EXPECT_EQ(weeks_between(7, 1, 1995, 8, 1, 1995, 7), 1);  // Saturday to Sunday
  EXPECT_EQ(weeks_between(8, 1, 1995, 7, 1, 1995, 7), -1);
  EXPECT_EQ(weeks_between(8, 1, 1995, 1, 1, 1995, 7), -1);
  EXPECT_EQ(weeks_between(8, 1, 1995, 31, 12, 1994, 7), -2);
  EXPECT_EQ(weeks_between(7, 1, 1995, 8, 1, 1995, 1), 0);
  EXPECT_EQ(weeks_between(8, 1, 1995, 9, 1, 1995, 1), 1);
}

TEST_F(Dates, FindWeekday) {
  EXPECT_EQ(find_weekday(31, 5, 1995, 4, true), 32);  // Thursday 1 June
  EXPECT_EQ(find_weekday(31, 5, 1995, 3, true), 31);
  EXPECT_EQ(find_weekday(31, 5, 1995, 1, false), 29);
  EXPECT_EQ(find_weekday(1, 5, 1995, 7, false), 0);  // Sunday 30 April
  // A search that meets a dropped day goes on behind the gap.
  if (EDITION_GERMAN) {
    EXPECT_EQ(find_weekday(1, 10, 1582, 5, true), 15);
    EXPECT_EQ(find_weekday(16, 10, 1582, 3, false), 3);
  } else {
    EXPECT_EQ(find_weekday(1, 9, 1752, 4, true), 14);
    EXPECT_EQ(find_weekday(20, 9, 1752, 1, false), 18);
    EXPECT_EQ(find_weekday(16, 9, 1752, 3, false), 2);
  }
}

// The n'th weekday counts the weekdays that exist: in the reform month the
// one after the gap follows the last one before it.
TEST_F(Dates, NthWeekdayDay) {
  EXPECT_EQ(nth_weekday_day(5, 1995, 1, 5), 29);  // 5th Monday of May
  EXPECT_EQ(nth_weekday_day(4, 1995, 1, 5), 31);  // none: beyond 30 April
  if (EDITION_GERMAN) {
    EXPECT_EQ(nth_weekday_day(10, 1582, 1, 2), 18);  // after Monday 1
    EXPECT_EQ(nth_weekday_day(10, 1582, 1, 3), 25);
    EXPECT_EQ(nth_weekday_day(10, 1582, 5, 2), 22);  // 1st after the gap
    EXPECT_EQ(nth_weekday_day(10, 1582, 1, 4), 32);  // none
  } else {
    EXPECT_EQ(nth_weekday_day(9, 1752, 3, 2), 20);  // after Wednesday 2
    EXPECT_EQ(nth_weekday_day(9, 1752, 2, 3), 26);
    EXPECT_EQ(nth_weekday_day(9, 1752, 4, 2), 21);  // 1st after the gap
    EXPECT_EQ(nth_weekday_day(9, 1752, 2, 4), 33);  // none
  }
}

TEST_F(Dates, ReadNumber) {
  constexpr struct {
    const char* text;
    int value;
  } cases[] = {
      {"0000", 0}, {"9999", 9999}, {"09999", 9999},     {"10000", 0},
      {"0007", 7}, {"12345", 0},   {"-3", 0},           {"12ab", 12},
      {"", 0},     {"0-3", 0},     {"00000000012", 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(read_number(c.text), c.value);
  }
}

}  // namespace
