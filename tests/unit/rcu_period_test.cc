// The frame of a fixed date list: the period bounds each period setting
// yields around chosen actual dates, and the date the period treats as
// today, the month, the week start and the period kind it leaves to the line
// check, while the settings stay as they were.
#include <gtest/gtest.h>

#include "kron_rcc.h"
#include "kron_rcu.h"
#include "kron_state.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

enum period_kind {
  NONE,
  CMD,
  TOMORROW,
  WEEK,
  MONTH,
  YEAR,
  WEEK_N,
  DAYS_FWD,
  DAYS_BWD
};
enum direction { PLAIN, FWD, BWD };

// The bounds are days of the processed year and the end is exclusive: day 74 alone is 74 to 75,
// and equal bounds are an empty period. They run on past both ends of the year, so 0 is 31
// December of the year before and -2 is 29 December.
struct period_case {
  const char* name;
  int day, month, year;  // actual date (also the processed year)
  int start_day;
  period_kind kind;
  direction dir;
  // With list set the period spans the days between the actual date and the target: 5 days ahead
  // gives 79 to 80 without it and 75 to 80 with it. Setting today as well takes in the actual day,
  // 74 to 80.
  bool list, today;  // modifiers l and d
  int number;        // rc_period: week number or days
  int start, end;    // expected bounds
};

// 15 March 1995 is a Wednesday, day 74; 1995 starts on a Sunday.
constexpr period_case cases[] = {
    {"no modifier", 15, 3, 1995, 1, NONE, PLAIN, false, false, 0, 74, 75},
    {"tomorrow", 15, 3, 1995, 1, TOMORROW, PLAIN, false, false, 0, 74, 76},
    {"tomorrow on 31 Dec", 31, 12, 1995, 1, TOMORROW, PLAIN, false, false, 0,
     365, 367},
    {"week from Monday", 15, 3, 1995, 1, WEEK, PLAIN, false, false, 0, 72, 79},
    {"week+", 15, 3, 1995, 1, WEEK, FWD, false, false, 0, 75, 79},
    {"week+ with d", 15, 3, 1995, 1, WEEK, FWD, false, true, 0, 74, 79},
    {"week-", 15, 3, 1995, 1, WEEK, BWD, false, false, 0, 72, 74},
    {"week- with d", 15, 3, 1995, 1, WEEK, BWD, false, true, 0, 72, 75},
    {"week from Sunday on a Saturday", 18, 3, 1995, 7, WEEK, PLAIN, false,
     false, 0, 71, 78},
    {"week into the previous year", 1, 1, 2004, 1, WEEK, PLAIN, false, false, 0,
     -2, 5},
    {"month", 15, 3, 1995, 1, MONTH, PLAIN, false, false, 0, 60, 91},
    {"month+", 15, 3, 1995, 1, MONTH, FWD, false, false, 0, 75, 91},
    {"month- on the first", 1, 3, 1995, 1, MONTH, BWD, false, false, 0, 60, 60},
    {"month- with d on the first", 1, 3, 1995, 1, MONTH, BWD, false, true, 0,
     60, 61},
    {"December month", 15, 12, 1995, 1, MONTH, PLAIN, false, false, 0, 335,
     366},
    {"year", 15, 3, 1996, 1, YEAR, PLAIN, false, false, 0, 1, 367},
    {"year+ on 31 Dec", 31, 12, 1995, 1, YEAR, FWD, false, false, 0, 366, 366},
    {"year+ with d on 31 Dec", 31, 12, 1995, 1, YEAR, FWD, false, true, 0, 365,
     366},
    {"year-", 15, 3, 1995, 1, YEAR, BWD, false, false, 0, 1, 74},
    {"week 10 listed ahead", 15, 1, 1995, 1, WEEK_N, PLAIN, true, false, 10, 16,
     72},
    {"week 2 listed back", 15, 3, 1995, 1, WEEK_N, PLAIN, true, false, 2, 9,
     74},
    {"week 2 listed back with d", 15, 3, 1995, 1, WEEK_N, PLAIN, true, true, 2,
     9, 75},
    {"week 0 listed back on 1 Jan", 1, 1, 1995, 1, WEEK_N, PLAIN, true, false,
     0, 1, 1},
    {"week 53 of a year without one", 15, 3, 2005, 1, WEEK_N, PLAIN, false,
     false, 53, 74, 74},
    {"5 days ahead", 15, 3, 1995, 1, DAYS_FWD, PLAIN, false, false, 5, 79, 80},
    {"5 days ahead listed", 15, 3, 1995, 1, DAYS_FWD, PLAIN, true, false, 5, 75,
     80},
    {"5 days ahead listed with d", 15, 3, 1995, 1, DAYS_FWD, PLAIN, true, true,
     5, 74, 80},
    {"days ahead listed cut at the year end", 28, 12, 1995, 1, DAYS_FWD, PLAIN,
     true, false, 10, 363, 366},
    {"days ahead beyond the year", 28, 12, 1995, 1, DAYS_FWD, PLAIN, false,
     false, 10, 362, 362},
    {"days ahead on the last day", 31, 12, 1995, 1, DAYS_FWD, PLAIN, true, true,
     0, 365, 365},
    {"10 days back on 5 Jan", 5, 1, 1995, 1, DAYS_BWD, PLAIN, false, false, 10,
     5, 5},
    {"10 days back listed on 5 Jan", 5, 1, 1995, 1, DAYS_BWD, PLAIN, true,
     false, 10, 1, 5},
};

class WarningPeriod : public ::testing::Test {
 protected:
  void SetUp() override { reset_kron_state(); }
};

// Turns one case into the global settings that make_list_frame reads. It switches the flags of the
// period kinds on but never off, so the state must be reset before another case is applied. The
// name and the expected bounds are not used here.
void apply(const period_case& c) {
  act_day = c.day;
  act_month = c.month;
  act_year = c.year;
  year = c.year;
  month = c.month;
  is_leap_year = february_days(c.year) == 29;
  start_day = c.start_day;
  rc_period_list = c.list;
  rc_have_today_in_list = c.today ? 1 : 0;
  rc_period = c.number;
  // These two lines must stay before the switch. The DAYS_FWD and DAYS_BWD cases carry PLAIN,
  // which clears both flags here, and the switch then sets the one that the kind needs.
  rc_forwards_flag = c.dir == FWD;
  rc_backwards_flag = c.dir == BWD;
  switch (c.kind) {
    case NONE:
    case CMD:
      break;
    case TOMORROW:
      rc_tomorrow_flag = true;
      break;
    case WEEK:
      rc_week_flag = true;
      break;
    case MONTH:
      rc_month_flag = true;
      break;
    case YEAR:
      rc_year_flag = true;
      break;
    case WEEK_N:
      // A week number comes without a direction. Where the week lies decides which way a list
      // runs: from 15 January 1995 week 10 is ahead (16 to 72), from 15 March week 2 is behind (9
      // to 74).
      rc_period_flag = rc_week_year_flag = true;
      break;
    case DAYS_FWD:
      rc_period_flag = rc_forwards_flag = true;
      break;
    case DAYS_BWD:
      rc_period_flag = rc_backwards_flag = true;
      break;
  }
}

TEST_F(WarningPeriod, BoundsOfEachPeriod) {
  for (const period_case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_kron_state();
    apply(c);
    const list_frame f = make_list_frame();
    EXPECT_EQ(f.period_start, c.start);
    EXPECT_EQ(f.period_end, c.end);
    EXPECT_EQ(day, 0);  // the settings are only read
  }
}

TEST_F(WarningPeriod, TodayWeekdayIsThatOfTheActualDate) {
  apply({"", 15, 3, 1995, 1, WEEK, PLAIN, false, false, 0, 0, 0});
  EXPECT_EQ(make_list_frame().today_weekday, 3);
}

TEST_F(WarningPeriod, CommandSelectsMonthOrYearAndClearsTheModifiers) {
  apply({"", 15, 3, 1995, 1, WEEK, FWD, false, false, 0, 0, 0});
  rc_have_cmd = true;
  // apply worked out the leap flag for the actual year 1995, so it has to change together with the
  // processed year. February 1996 then runs from 31 + 1 = 32 to 32 + 29 = 61.
  year = 1996;
  is_leap_year = true;
  month = 2;
  list_frame f = make_list_frame();
  EXPECT_EQ(f.period_start, 32);
  EXPECT_EQ(f.period_end, 61);
  EXPECT_FALSE(f.week);
  EXPECT_FALSE(f.forwards);
  month = 12;
  f = make_list_frame();
  EXPECT_EQ(f.period_start, 336);
  EXPECT_EQ(f.period_end, 367);
  // Month 0 selects the whole year, which ends at 367 because 1996 has 366 days.
  month = 0;
  f = make_list_frame();
  EXPECT_EQ(f.period_start, 1);
  EXPECT_EQ(f.period_end, 367);
  EXPECT_TRUE(f.month_open);
  EXPECT_TRUE(rc_week_flag);  // the settings are only read
  EXPECT_TRUE(rc_forwards_flag);
}

TEST_F(WarningPeriod, SingleDayAheadMovesTheActualDate) {
  // Twenty days after 15 March is 35 March, that is 4 April. The target becomes today in the frame
  // and the period is a plain day, so days and forwards are off; marked keeps the actual date.
  apply({"", 15, 3, 1995, 1, DAYS_FWD, PLAIN, false, false, 20, 0, 0});
  const list_frame f = make_list_frame();
  EXPECT_EQ(f.today.day, 4);
  EXPECT_EQ(f.today.month, 4);
  EXPECT_EQ(f.month, 4);
  EXPECT_FALSE(f.days);
  EXPECT_FALSE(f.forwards);
  EXPECT_EQ(act_day, 15);
  EXPECT_EQ(f.marked.day, 15);
}

TEST_F(WarningPeriod, SingleDayBackMovesTheActualDate) {
  // Day 74 less 15 is day 59, which is 28 February in a common year.
  apply({"", 15, 3, 1995, 1, DAYS_BWD, PLAIN, false, false, 15, 0, 0});
  const list_frame f = make_list_frame();
  EXPECT_EQ(f.today.day, 28);
  EXPECT_EQ(f.today.month, 2);
  EXPECT_EQ(f.month, 2);
  EXPECT_FALSE(f.days);
  EXPECT_FALSE(f.backwards);
}

TEST_F(WarningPeriod, WeekNBecomesAWeekFromItsMonday) {
  // Week 12 of 1995: Monday 20 March to Sunday 26 March.
  apply({"", 15, 1, 1995, 7, WEEK_N, PLAIN, false, false, 12, 0, 0});
  // A value other than 1, so that the last check can tell that the frame puts its own fiscal month
  // at 1.
  fiscal_month = 4;
  const list_frame f = make_list_frame();
  // Week 1 of 1995 begins on Monday 2 January, so week 12 begins on day 2 + 11 * 7 = 79.
  EXPECT_EQ(f.period_start, 79);
  EXPECT_EQ(f.period_end, 86);
  EXPECT_EQ(f.today_weekday, 1);
  EXPECT_EQ(f.start_day, 1);
  EXPECT_TRUE(f.week);
  EXPECT_TRUE(f.week_n);
  EXPECT_EQ(f.today.day, 20);
  EXPECT_EQ(f.today.month, 3);
  EXPECT_EQ(f.today.year, 1995);
  EXPECT_EQ(f.month, 3);
  EXPECT_EQ(f.fiscal_month, 1);
}

TEST_F(WarningPeriod, WeekOneBeginningInDecember) {
  // Week 1 of 2004 begins on Monday 29 December 2003.
  apply({"", 15, 3, 2004, 7, WEEK_N, PLAIN, false, false, 1, 0, 0});
  const list_frame f = make_list_frame();
  // The bounds count in the processed year 2004, where 29 December 2003 is day -2, while today
  // carries its own month and year.
  EXPECT_EQ(f.period_start, -2);
  EXPECT_EQ(f.period_end, 5);
  EXPECT_EQ(f.today.day, 29);
  EXPECT_EQ(f.today.month, 12);
  EXPECT_EQ(f.today.year, 2003);
  EXPECT_EQ(f.month, 12);
}

TEST_F(WarningPeriod, WeekListedAheadStopsAtTheYearEnd) {
  // Week 53 of 2004 runs from 27 December into 2005.
  apply({"", 15, 3, 2004, 1, WEEK_N, PLAIN, true, false, 53, 0, 0});
  const list_frame f = make_list_frame();
  // 15 March 2004 is day 75, so the list begins at 76. Week 53 begins on day 362 and would end at
  // 369, but is cut at 367. forwards follows from the week lying ahead, as the case sets no
  // direction.
  EXPECT_EQ(f.period_start, 76);
  EXPECT_EQ(f.period_end, 367);
  EXPECT_TRUE(f.forwards);
}

TEST_F(WarningPeriod, ListLeavesTheSettingsAlone) {
  // No resource file is found: the list is empty, the settings unchanged.
  apply({"", 15, 1, 1995, 7, WEEK_N, PLAIN, false, false, 12, 0, 0});
  rc_filename = const_cast<char*>("/nonexistent/kronrc");
  fixed_date_list();
  EXPECT_EQ(rc_elems_count, 0);
  // A frame built from these settings has 20 March as today, start day 1 and week switched on.
  // None of this may be written back to the globals.
  EXPECT_EQ(act_day, 15);
  EXPECT_EQ(act_month, 1);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(start_day, 7);
  EXPECT_TRUE(rc_period_flag);
  EXPECT_TRUE(rc_week_year_flag);
  EXPECT_FALSE(rc_week_flag);
  rc_filename = nullptr;
}

}  // namespace
