// Text part expansion for an entry dated 15 March 1995, the actual date
// 10 March 1995 (from %DATE) and the time 13:05.
#include <gtest/gtest.h>

#include <string>

#include "edition/edition.h"
#include "kron_rcc.h"
#include "kron_state.h"
#include "kron_tty.h"
#include "kron_utl.h"
#include "settings.h"
#include "test_edition.h"

namespace {

// Lies five days before the default entry date, yet in the calendar week before it, so %d gives 5
// while %w already gives 1.
char actual_date_text[] = "19950310";
// Stands for a true return of expand_text_part. It differs from the empty string, which is a valid
// result for an entry that is kept.
constexpr const char* CANCELLED = "<cancelled>";

class Expand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset has to come first, or it could undo the values set below.
    reset_kron_state();
    pct_date = actual_date_text;
    // Takes the date from pct_date, so pct_date must be set before this call.
    set_actual_date();
    sys_hour = 13;
    sys_min = 5;
    highlight_flag = false;
    start_day = 1;
    year = 1995;
    month = 3;
  }
  static std::string expand(const char* text, int max_len = 1015, int d = 15,
                            int m = 3, int y = 1995, int next_year_mark = 0) {
    // Must hold max_len characters and the terminating zero.
    char out[TEXT_BUF];
    date_part fields{};
    if (expand_text_part(make_list_frame(), text, out, max_len, d, m, y,
                         next_year_mark, fields, "rc", 4, text))
      return CANCELLED;
    return out;
  }
};

struct expand_case {
  const char* text;
  const char* english;
  const char* german;  // null: as in English
};

// Runs each case with the fixed entry date and limit 1015. The count is passed separately because
// the array arrives as a bare pointer.
void check(const expand_case* cases, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const expand_case& c = cases[i];
    SCOPED_TRACE(c.text);
    const char* want =
        EDITION_GERMAN && c.german != nullptr ? c.german : c.english;
    char out[TEXT_BUF];
    date_part fields{};
    const bool cancelled =
        expand_text_part(make_list_frame(), c.text, out, 1015, 15, 3, 1995, 0,
                         fields, "rc", 4, c.text);
    EXPECT_EQ(cancelled ? std::string(CANCELLED) : std::string(out), want);
  }
}

TEST_F(Expand, Sequences) {
  // A sequence that yields nothing takes one neighbouring blank with it: "x %n+99999999 y" becomes
  // "x y". Ages count completed years: born in 1960 gives 35, but born on 1 April 1960 gives 34,
  // since 15 March comes before the birthday. An age of zero or less is dropped. %s cancels the
  // entry before its date and %e after its date, so %s19950320 cancels on 15 March and %e19950331
  // does not.
  const expand_case cases[] = {
      {"Meeting %t", "Meeting 13:05", nullptr},
      {"Meeting %t1", "Meeting 01:05pm", nullptr},
      {"Meeting %T12 x", "Meeting 01:05pm x", nullptr},
      {"Meeting %t2", "Meeting 13:05", nullptr},
      {"in %d days", "in 5 days", nullptr},
      {"%D %w %m %y", "5 1 0 0", nullptr},
      {"%n+10 and %n-15", "Mar-25-1995 and Feb-28-1995",
       "25-M\x84r-1995 and 28-Feb-1995"},
      {"%n", "Mar-15-1995", "15-M\x84r-1995"},
      {"x %n+99999999 y", "x y", nullptr},
      {"x %n-99999999999999999999 y", "x y", nullptr},
      {"Ann %b1960 birthday", "Ann 35'th birthday", "Ann 35 birthday"},
      {"Ann %b19600401 birthday", "Ann 34'th birthday", "Ann 34 birthday"},
      {"Ann %b1974 birthday", "Ann 21'st birthday", "Ann 21 birthday"},
      {"Ann %b2000 birthday", "Ann birthday", nullptr},
      {"Ann %b1995 birthday", "Ann birthday", nullptr},
      {"%y2000 years", "5 years", nullptr},
      {"%y19950401", "1", nullptr},
      {"%y19990401", "3", nullptr},
      {"%y19900401", "-4", nullptr},
      {"%y1995", "0", nullptr},
      {"Course %s19950320 ends %e19950331", CANCELLED, nullptr},
      {"Course %s19950301 %e19950331 x", "Course x", nullptr},
      {"Course %e19950314 x", CANCELLED, nullptr},
      {"a %s1995 b", "a b", nullptr},
      {"a %s1996 b", CANCELLED, nullptr},
      {"a %e1995 b", "a b", nullptr},
      {"a %s199503 b", "a b", nullptr},  // from 1 March
      {"a %s19950316 b", CANCELLED, nullptr},
      {"a %e199502 b", CANCELLED, nullptr},  // up to 28 February
      {"a %e199503 b", "a b", nullptr},      // up to 31 March
      {"a %e19950399 b", "a b", nullptr},
      {"a %s0000@e b", CANCELLED, nullptr},     // from Easter, 16 April
      {"a %e0000@e-40 b", CANCELLED, nullptr},  // up to 7 March
      {"a %e0000@e-30 b", "a b", nullptr},      // up to 17 March
      {"100\\% sure", "100% sure", nullptr},
      {"%x stays", "%x stays", nullptr},
      {"50%", "50%", nullptr},
      {"%%d", "%5", nullptr},
      {"  leading blanks", "leading blanks", nullptr},
  };
  check(cases, std::size(cases));
}

TEST_F(Expand, TimeForms) {
  // With %t1 the hour after midnight stays 00 and noon stays 12; only later hours lose 12, so
  // 23:00 becomes 11:00pm.
  const struct {
    int hour, min;
    const char* text;
    const char* expected;
  } cases[] = {
      {0, 30, "%t1", "00:30am"},  {12, 10, "%t1", "12:10pm"},
      {11, 59, "%t1", "11:59am"}, {23, 0, "%t1", "11:00pm"},
      {0, 30, "%t", "00:30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    sys_hour = c.hour;
    sys_min = c.min;
    EXPECT_EQ(expand(c.text), c.expected);
  }
  // With highlighting on, the time is put between the two hls1 strings. SetUp turns it off so that
  // the other tests compare plain text.
  highlight_flag = true;
  hls1_start = {"<", 1};
  hls1_end = {">", 1};
  sys_hour = 13;
  sys_min = 5;
  EXPECT_EQ(expand("Meeting %t1 now"), "Meeting <01:05pm> now");
}

// The distance sequences take the actual date afresh and leave the moved
// one in place afterwards.
TEST_F(Expand, DistanceUsesTheActualDateAfresh) {
  // A date far from pct_date: if %d counted from it, the result would be a large negative number
  // instead of 5.
  act_day = 1;
  act_month = 1;
  act_year = 2000;
  EXPECT_EQ(expand("%d"), "5");
  EXPECT_EQ(act_day, 1);
  EXPECT_EQ(act_year, 2000);
  // From 10 March 1995 to 15 April 1996 the calendar months differ by 12 + 1 = 13 and the years by
  // 1.
  EXPECT_EQ(expand("%m %y", 1015, 15, 4, 1996), "13 1");
}

TEST_F(Expand, DateOffsetAcrossTheReformAndAtTheCalendarEnds) {
  // The last day before the dropped ones, so adding one day must land behind the gap.
  const int before = REFORM_FIRST_DAY - 1;
  const std::string after = EDITION_GERMAN ? "15-Okt-1582" : "Sep-14-1752";
  EXPECT_EQ(expand("%n+1", 1015, before, REFORM_MONTH, REFORM_YEAR), after);
  // Day numbers start at 1 for 1 January of year 1, so going back by the number less one reaches
  // that day exactly, and one day more leaves the calendar.
  const int first = date_to_day_number(15, 3, 1995) - 1;
  const std::string to_first = "%n-" + std::to_string(first);
  EXPECT_EQ(expand(to_first.c_str()),
            EDITION_GERMAN ? "01-Jan-0001" : "Jan-01-0001");
  const std::string past_first = "x %n-" + std::to_string(first + 1) + " y";
  EXPECT_EQ(expand(past_first.c_str()), "x y");
  EXPECT_EQ(expand("%n+1", 1015, 30, 12, 9999),
            EDITION_GERMAN ? "31-Dez-9999" : "Dec-31-9999");
  // 1 January 10000 is out of range: the sequence vanishes and leaves an empty text, but the entry
  // is not cancelled.
  EXPECT_EQ(expand("%n+2", 1015, 30, 12, 9999), "");
}

TEST_F(Expand, VariablesInDateArguments) {
  // The variable stands for 1 April, after the entry date: the age is still 34, %s cancels and %e
  // keeps the entry.
  ASSERT_TRUE(assign_date_variable("a=0401", "rc", 1, DVAR_GLOBAL));
  EXPECT_EQ(expand("%b1960@a x"), EDITION_GERMAN ? "34 x" : "34'th x");
  EXPECT_EQ(expand("a %s0000@a b"), CANCELLED);
  EXPECT_EQ(expand("a %e0000@a b"), "a b");
  EXPECT_EQ(expand("a %e0000@z b"), "a b");  // undefined: nothing happens
}

// An entry of 2 January 1996 in a week that began in 1995: an argument
// without a year is counted in the entry's year.
TEST_F(Expand, NextYearEntryInAWeekPeriod) {
  rc_week_flag = true;
  EXPECT_EQ(expand("a %e00000105 b", 1015, 2, 1, 1996, 1), "a b");
  // Easter of 1996 (7 April), not that of 1995.
  EXPECT_EQ(expand("a %y0000@e b", 1015, 2, 1, 1996, 1), "a 1 b");
  // Easter is day 98 of 1996, so 96 days back is 2 January, the entry's own day, which still
  // counts. 97 days back is 1 January, already past.
  EXPECT_EQ(expand("a %e0000@e-96 b", 1015, 2, 1, 1996, 1), "a b");
  EXPECT_EQ(expand("a %e0000@e-97 b", 1015, 2, 1, 1996, 1), CANCELLED);
  // A year the argument names is not moved: the age is that of 1996.
  EXPECT_EQ(expand("Ann %b1960 x", 1015, 2, 1, 1996, 1),
            EDITION_GERMAN ? "Ann 36 x" : "Ann 36'th x");
  // Without the week period the argument means 5 January 1995, long past for this entry, despite
  // the next-year mark.
  rc_week_flag = false;
  EXPECT_EQ(expand("a %e00000105 b", 1015, 2, 1, 1996, 1), CANCELLED);
}

// An entry of 30 December 1995 in a week that began in 1995, seen from
// 1996: an argument without a year is counted in 1995.
TEST_F(Expand, PreviousYearEntryInAWeekPeriod) {
  // The processed year is now the later one, while the entry keeps 1995 and carries no next-year
  // mark.
  year = 1996;
  rc_week_flag = true;
  // Both arguments tell the years apart: counted in 1996, %s would cancel the entry and %e would
  // keep it.
  EXPECT_EQ(expand("a %s00001201 b", 1015, 30, 12, 1995, 0), "a b");
  EXPECT_EQ(expand("a %e00001229 b", 1015, 30, 12, 1995, 0), CANCELLED);
  EXPECT_EQ(expand("Ann %b1960 x", 1015, 30, 12, 1995, 0),
            EDITION_GERMAN ? "Ann 35 x" : "Ann 35'th x");
}

TEST_F(Expand, OutputIsCutAtTheLimit) {
  EXPECT_EQ(expand("abcdefghijklmnop", 10), "abcdefghij");
  // The text before the sequence fills nine characters, so only the first digit of 13:05 fits.
  EXPECT_EQ(expand("abcdefgh %t", 10), "abcdefgh 1");
  const std::string long_text(3000, 'x');
  EXPECT_EQ(expand(long_text.c_str()).size(), 1015u);
  // The output may be the buffer that holds the text.
  char text[TEXT_BUF] = "in %d days";
  date_part fields{};
  EXPECT_FALSE(expand_text_part(make_list_frame(), text, text, 100, 15, 3, 1995,
                                0, fields, "rc", 1, text));
  EXPECT_STREQ(text, "in 5 days");
}

TEST_F(Expand, MalformedArgumentEndsTheRun) {
  // The run ends in a child process, so the tests after it still run. The pattern leaves the word
  // before the line number open because it depends on the edition's language.
  EXPECT_EXIT(expand("Ann %b1960x birthday"), ::testing::ExitedWithCode(122),
              "`rc'\n.* 4: Ann %b1960x birthday\n");
}

}  // namespace
