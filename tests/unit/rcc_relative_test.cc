// Relative dates for a concrete year: Easter and date-variable offsets,
// N'th day or weekday of the year, weekdays of week N, N'th weekday of a
// month with the adjustments for week and tomorrow periods. The years here
// lie after both editions' reforms, so both give the same results.
#include <gtest/gtest.h>

#include "edition/edition.h"
#include "kron_rcc.h"
#include "kron_state.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

enum { MON = 1, TUE, WED, THU, FRI, SAT, SUN };
enum form { EASTER, VAR_A, DAY, WEEK };

class Relative : public ::testing::Test {
 protected:
  void SetUp() override { reset_kron_state(); }
};

// A list of month `m` of year `y` with no period.
list_frame month_list_frame(int y, int m) {
  list_frame f{};
  f.year = y;
  f.month = m;
  f.fiscal_month = 1;
  f.period_start = year_day(1, m, y);
  f.period_end = f.period_start + month_length(m, y);
  return f;
}

// Day and month of the form, 0/0 when it does not resolve.
void resolve(form f, int year, int n, int weekday, int& day, int& month) {
  day = month = 0;
  bool ok = false;
  switch (f) {
    case EASTER:
      ok = resolve_relative(n, weekday, day, month, year, REL_BASE_EASTER);
      break;
    case VAR_A:  // a = 27 November
      day = 27;
      month = 11;
      ok = resolve_relative(n, weekday, day, month, year, REL_BASE_DATE);
      break;
    case DAY:
    case WEEK: {
      int offset = 0, y = year;
      ok = resolve_day_week(n, weekday, offset, day, month, y,
                            f == DAY ? DW_DAY : DW_WEEK);
      if (!ok) {
        EXPECT_EQ(y, -1);
      }
      break;
    }
  }
  if (!ok) day = month = 0;
}

TEST_F(Relative, TableOfForms) {
  const struct {
    int year;
    form f;
    int n, weekday;
    int day, month;  // 0, 0: not resolved
  } cases[] = {
      {1995, EASTER, 0, 0, 16, 4},    // @e
      {1995, EASTER, -2, 0, 14, 4},   // @e-2
      {1995, EASTER, 39, 0, 25, 5},   // @e+39
      {1995, EASTER, 49, 0, 4, 6},    // @e+49
      {1995, EASTER, 1, SUN, 23, 4},  // @e+1sun: never the base itself
      {1995, EASTER, -1, SUN, 9, 4},
      {1995, EASTER, 1, MON, 17, 4},
      {1995, EASTER, -1, MON, 10, 4},
      {1995, EASTER, 0, MON, 0, 0},  // N 0 with a weekday
      {1995, EASTER, 300, 0, 0, 0},
      {463, EASTER, 0, 0, 0, 0},  // before the Easter arithmetic
      {464, EASTER, 0, 0, 12, 4},
      {1995, VAR_A, 1, THU, 30, 11},
      {1995, VAR_A, -1, THU, 23, 11},
      {1995, VAR_A, 4, SUN, 24, 12},
      {1995, VAR_A, 40, 0, 0, 0},
      {1995, VAR_A, -1, 0, 26, 11},
      {1995, DAY, 60, 0, 1, 3},
      {1995, DAY, 365, 0, 31, 12},
      {1995, DAY, 366, 0, 0, 0},
      {1995, DAY, 999, 0, 31, 12},
      {1995, DAY, 0, 0, 0, 0},
      {1996, DAY, 366, 0, 31, 12},
      {1996, DAY, 999, 0, 31, 12},
      {1995, DAY, 1, SUN, 1, 1},  // 1 January counts
      {1995, DAY, 1, MON, 2, 1},
      {1995, DAY, 53, SUN, 31, 12},
      {1995, DAY, 53, MON, 0, 0},
      {1995, DAY, 99, MON, 25, 12},
      {1995, DAY, 0, MON, 0, 0},
      {1996, DAY, 53, MON, 30, 12},
      {1996, DAY, 53, TUE, 31, 12},
      {1996, DAY, 53, FRI, 0, 0},
      {1997, WEEK, 1, 0, 1, 1},
      {1997, WEEK, 1, MON, 0, 0},  // Monday 30 December 1996
      {1997, WEEK, 1, THU, 2, 1},
      {1997, WEEK, 0, THU, 2, 1},
      {1997, WEEK, 53, 0, 29, 12},
      {1997, WEEK, 99, THU, 0, 0},
      {1997, WEEK, 2, MON, 6, 1},
      {2000, WEEK, 0, SUN, 2, 1},
      {2000, WEEK, 0, MON, 0, 0},  // Monday 27 December 1999
      {2000, WEEK, 0, 0, 1, 1},    // its Monday lies in 1999
      {2000, WEEK, 1, 0, 3, 1},
      {2000, WEEK, 53, SUN, 0, 0},
      {2000, WEEK, 99, SUN, 31, 12},
      {2004, WEEK, 53, FRI, 31, 12},
      {2004, WEEK, 53, SUN, 0, 0},
      {1995, WEEK, 0, SUN, 1, 1},
      {1995, WEEK, 0, SAT, 0, 0},
      {2005, WEEK, 53, 0, 0, 0},  // 2005 has no week 53
      {2005, WEEK, -1, 0, 0, 0},
      {2005, WEEK, 60, MON, 0, 0},
      {2007, WEEK, 1, MON, 1, 1},  // week 1 begins on 1 January
      {2007, WEEK, 0, MON, 1, 1},
      {2007, WEEK, 1, SUN, 7, 1},
      {2007, WEEK, 1, 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << " form " << c.f << " n "
                                      << c.n << " weekday " << c.weekday);
    int day = 0, month = 0;
    resolve(c.f, c.year, c.n, c.weekday, day, month);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(month, c.month);
  }
}

TEST_F(Relative, EveryYearFormsStayOpen) {
  int offset = 0, day = 5, month = 5, y = 0;
  EXPECT_FALSE(resolve_day_week(100, 0, offset, day, month, y, DW_DAY));
  EXPECT_EQ(y, 0);
  EXPECT_EQ(offset, 100);
  EXPECT_EQ(day, 0);
  EXPECT_EQ(month, 0);
  EXPECT_FALSE(resolve_relative(0, 0, day, month, 0, REL_BASE_EASTER));
}

TEST_F(Relative, NthWeekdayOfAMonth) {
  const struct {
    int month, year, nth, weekday;
    int day, year_out;  // year_out -1: the month has no such weekday
  } cases[] = {
      {1, 1995, 5, MON, 30, 1995}, {2, 1995, 5, MON, 0, -1},
      {11, 1995, 5, MON, 0, -1},   {11, 1995, 9, MON, 27, 1995},
      {11, 1995, 1, WED, 1, 1995}, {2, 1996, 9, THU, 29, 1996},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.month << "/" << c.year << " nth " << c.nth);
    int day = c.weekday, month = c.month, y = c.year, nth = c.nth;
    bool is_weekday = true;
    resolve_nth_weekday(month_list_frame(1995, 3), day, month, y, nth,
                        is_weekday);
    EXPECT_EQ(y, c.year_out);
    if (c.year_out != -1) {
      EXPECT_EQ(day, c.day);
    }
    EXPECT_FALSE(is_weekday);
  }
}

TEST_F(Relative, NthWeekdayOpenMonthAndYearTakeTheProcessedOnes) {
  list_frame frame = month_list_frame(1995, 11);
  int day = MON, m = 0, y = 0, nth = 2;
  bool is_weekday = true;
  resolve_nth_weekday(frame, day, m, y, nth, is_weekday);
  EXPECT_EQ(day, 13);
  EXPECT_EQ(m, 11);
  EXPECT_EQ(y, 1995);

  // Left to the line check in a year list.
  frame.year_period = true;
  day = MON, m = 0, y = 0, is_weekday = true;
  resolve_nth_weekday(frame, day, m, y, nth, is_weekday);
  EXPECT_EQ(day, MON);
  EXPECT_TRUE(is_weekday);
}

// A week 28 December 1995 .. 3 January 1996 seen from December 1995: the
// first Monday of every month is Monday 1 January 1996.
TEST_F(Relative, NthWeekdayInAWeekIntoTheNextYear) {
  list_frame frame = month_list_frame(1995, 12);
  frame.week = true;
  frame.period_start = year_day(28, 12, 1995);
  frame.period_end = frame.period_start + 7;
  int day = MON, m = 0, y = 0, nth = 1;
  bool is_weekday = true;
  resolve_nth_weekday(frame, day, m, y, nth, is_weekday);
  EXPECT_EQ(day, 1);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(y, 1996);
}

// The same week seen from January 1996: the last Monday of every month is
// taken from December 1995.
TEST_F(Relative, NthWeekdayInAWeekFromThePreviousYear) {
  list_frame frame = month_list_frame(1996, 1);
  frame.week = true;
  frame.period_start = year_day(28, 12, 1995) - 365;
  frame.period_end = frame.period_start + 7;
  int day = MON, m = 0, y = 0, nth = 9;
  bool is_weekday = true;
  resolve_nth_weekday(frame, day, m, y, nth, is_weekday);
  EXPECT_EQ(day, 25);
  EXPECT_EQ(m, 12);
  EXPECT_EQ(y, 1995);
}

// The reform year: a week or a weekday offset across the dropped days
// counts real days only.
TEST_F(Relative, AcrossTheReformGap) {
  const int before = REFORM_FIRST_DAY - 1;
  int day = before, month = REFORM_MONTH;
  ASSERT_TRUE(resolve_relative(1, 0, day, month, REFORM_YEAR, REL_BASE_DATE));
  EXPECT_EQ(day, REFORM_LAST_DAY + 1);
  EXPECT_EQ(month, REFORM_MONTH);
  day = REFORM_LAST_DAY + 1;
  month = REFORM_MONTH;
  ASSERT_TRUE(resolve_relative(-1, 0, day, month, REFORM_YEAR, REL_BASE_DATE));
  EXPECT_EQ(day, before);
  int offset = 0, y = REFORM_YEAR;
  ASSERT_TRUE(resolve_day_week(999, 0, offset, day, month, y, DW_DAY));
  EXPECT_EQ(day, 31);
  EXPECT_EQ(month, 12);
}

}  // namespace
