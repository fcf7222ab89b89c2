// The actual date: the system date, and every form of %DATE with its
// invalid neighbours. Forms relative to today are checked against the
// system date that the same call recorded.
#include <gtest/gtest.h>

#include <string>

#include "edition/edition.h"
#include "kron_state.h"
#include "kron_utl.h"
#include "settings.h"
#include "test_edition.h"

namespace {

class ActualDate : public ::testing::Test {
 protected:
  void SetUp() override { reset_kron_state(); }
  // pct_date points into `buffer`, which goes away with the fixture.
  void TearDown() override { pct_date = nullptr; }

  // Sets %DATE to `text` and returns the result of set_actual_date.
  bool with(const char* text) {
    // The text is copied because pct_date needs writable storage that lasts beyond this call; a
    // later set_actual_date reads it again. The pointer is taken after the assignment, which may
    // move the characters.
    buffer = std::string(text);
    pct_date = buffer.data();
    return set_actual_date();
  }
  // Packs a date into one number, so 24 December 1995 is 19951224 and one comparison covers day,
  // month and year. No valid date gives 0, which the case table uses for invalid.
  int act() const { return act_year * 10000 + act_month * 100 + act_day; }
  int sys() const { return sys_year * 10000 + sys_month * 100 + sys_day; }

  std::string buffer;
};

TEST_F(ActualDate, WithoutTextTheSystemDateHolds) {
  EXPECT_TRUE(set_actual_date());
  EXPECT_GE(sys_year, 1970);
  EXPECT_EQ(act(), sys());
  const int hour = sys_hour, minute = sys_min, second = sys_sec;
  EXPECT_TRUE(set_actual_date());
  // The time must be the same to the second, so the first reading has to be kept and not taken
  // anew.
  EXPECT_EQ(sys_hour * 3600 + sys_min * 60 + sys_sec,
            hour * 3600 + minute * 60 + second);
}

TEST_F(ActualDate, FullDates) {
  // Day 99 means the last of the month, while 32 is an error. Easter 1995 is 16 April, day 106, so
  // @e-2 is the 14th and @e+300 runs past the year. Day 60 is 1 March, as January and February
  // have 59 days. The Mondays of December 1995 are 4, 11, 18 and 25: mon2 is the 11th and mon9 the
  // last. February has no fifth Monday, January has the 30th.
  constexpr struct {
    const char* text;
    int date;
  } cases[] = {
      {"19951224", 19951224},   {"19950229", 0},
      {"19960229", 19960229},   {"19951299", 19951231},
      {"19950299", 19950228},   {"19951232", 0},
      {"1995@e", 19950416},     {"1995@e-2", 19950414},
      {"1995*d60", 19950301},   {"1995@e+300", 0},
      {"2004*w53fr", 20041231}, {"1995*d366", 0},
      {"199512mon2", 19951211}, {"199512mon9", 19951225},
      {"199502mon5", 0},        {"199501mon5", 19950130},
      {"199512mon", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const bool ok = with(c.text);
    EXPECT_EQ(ok, c.date != 0);
    EXPECT_EQ(act(), ok ? c.date : sys());
  }
}

TEST_F(ActualDate, DroppedDaysOfTheReformAreNoDates) {
  // Day 10 lies inside the dropped days of both editions, and the first day after the gap is valid
  // again. A month below 10 needs its leading zero to keep the text at eight digits.
  const std::string gap = std::to_string(REFORM_YEAR) +
                          (REFORM_MONTH < 10 ? "0" : "") +
                          std::to_string(REFORM_MONTH) + "10";
  EXPECT_FALSE(with(gap.c_str()));
  EXPECT_TRUE(with(EDITION_GERMAN ? "15821015" : "17520914"));
}

TEST_F(ActualDate, RelativeToTheSystemDate) {
  ASSERT_TRUE(set_actual_date());
  const int y = sys_year, m = sys_month, d = sys_day;
  const int length = m == 2 ? february_days(y) : month_days[m];

  EXPECT_TRUE(with("1"));
  EXPECT_EQ(act(), y * 10000 + m * 100 + 1);
  EXPECT_TRUE(with("99"));
  EXPECT_EQ(act(), y * 10000 + m * 100 + length);
  EXPECT_TRUE(with("1995"));
  EXPECT_EQ(act_year, 1995);
  // Year 0000 stands for the current year.
  EXPECT_TRUE(with("0000@e"));
  EXPECT_EQ(year_day(act_day, act_month, act_year), easter_sunday(y));
  EXPECT_EQ(act_year, y);

  // A weekday alone is that day of the actual week, Monday to Sunday.
  const int today = date_to_day_number(d, m, y);
  // Weekdays run from 1 for Monday to 7 for Sunday. Counting in day numbers keeps the week right
  // when it crosses the end of a month or year.
  const int monday = today - (weekday_of(d, m, y) - 1);
  for (int wd = 1; wd <= 7; ++wd) {
    SCOPED_TRACE(wd);
    EXPECT_TRUE(with(weekday_name(wd)));
    EXPECT_EQ(date_to_day_number(act_day, act_month, act_year),
              monday + wd - 1);
  }
  const std::string whole_name_and_more = std::string(weekday_name(1)) + "x";
  EXPECT_TRUE(with(whole_name_and_more.c_str()));
  EXPECT_EQ(date_to_day_number(act_day, act_month, act_year), monday);

  // The N'th weekday of the actual month.
  const std::string second_monday = std::string(weekday_name2(1)) + "2";
  EXPECT_TRUE(with(second_monday.c_str()));
  EXPECT_EQ(act_month, m);
  EXPECT_EQ(weekday_of(act_day, m, y), 1);
  // Days 8 to 14 give 1, which makes this the second Monday.
  EXPECT_EQ((act_day - 1) / 7, 1);
  const std::string last_friday = std::string(weekday_name3(5)) + "9";
  EXPECT_TRUE(with(last_friday.c_str()));
  EXPECT_EQ(weekday_of(act_day, m, y), 5);
  // 9 asks for the last Friday: another one a week later would fall outside the month.
  EXPECT_GT(act_day + 7, length);

  // A month name, with or without its day.
  EXPECT_TRUE(with(EDITION_GERMAN ? "dez24" : "dec24"));
  EXPECT_EQ(act(), y * 10000 + 1224);
  // Without a day the name takes today's, and June has no 31st, so the result depends on when the
  // test runs.
  EXPECT_EQ(with(month_name(6)), d <= 30);
  if (d <= 30) {
    EXPECT_EQ(act(), y * 10000 + 600 + d);
  }
  EXPECT_EQ(with(EDITION_GERMAN ? "feb29" : "feb29"), february_days(y) == 29);
}

TEST_F(ActualDate, InvalidTextsLeaveTheSystemDate) {
  // A weekday's number may be 1 to 5 or 9, so 0, 6 and 8 fail. @e needs a year before it, if only
  // 0000.
  const char* const texts[] = {
      "",           "0",       "00",    "@a",       "@e",   "mon0",
      "monx",       "mon6",    "mon8",  "feb30",    "feb0", "xyz",
      "1995@e+300", "0000*x5", "dec-1", "19951232",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(with(text));
    EXPECT_EQ(act(), sys());
  }
}

TEST_F(ActualDate, AgainRestoresTheGivenDate) {
  ASSERT_TRUE(with("19951224"));
  // Overwrites the result but not the text, which the next call has to evaluate again.
  act_day = 1;
  act_month = 1;
  act_year = 2000;
  EXPECT_TRUE(set_actual_date());
  EXPECT_EQ(act(), 19951224);
}

}  // namespace
