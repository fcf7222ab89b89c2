// Option evaluation: the settings each general option letter leaves, text
// settings, and the completion of the settings after evaluation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "kron.h"
#include "kron_state.h"
#include "settings.h"
#include "test_edition.h"

namespace {

// Runs option vectors and hand-set globals through the option evaluation and checks the settings
// they leave. Every result lives in global settings, so the fixture puts the defaults back and
// pins the actual date before each test. The earlier tests hand arguments to eval(), which builds
// the vector for eval_all_options; the later ones set the globals directly and call
// post_process_settings, which fills in what the options left open. Tests that walk a table of
// settings call reset() before each row, so that no row sees what the previous one left.
class Options : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_kron_state();
    act_day = 15;
    act_month = 12;
    act_year = 1995;  // a Friday
  }
  // The text settings are the run's to keep; a test gives them back.
  void TearDown() override {
    // free() accepts the null of a text that was not set. Nulling each pointer afterwards lets
    // reset() and the final TearDown both run without freeing a text twice.
    for (char** text : {&rsp_filename, &email_adr, &hl_seq}) {
      std::free(*text);
      *text = nullptr;
    }
  }
  void reset() {
    TearDown();
    SetUp();
  }
  // Evaluates `args` as the vector of a run (element 0 unused).
  void eval(const std::vector<std::string>& args) {
    storage = args;
    storage.insert(storage.begin(), "kron");
    // The pointers are taken only after "kron" is inserted: the insertion moves the strings, and a
    // short string keeps its characters inside the object.
    vec.clear();
    for (auto& a : storage) vec.push_back(a.data());
    eval_all_options(static_cast<int>(vec.size()), vec.data());
  }
  // Owns the characters that the pointers in vec refer to, so both must be replaced together.
  std::vector<std::string> storage;
  std::vector<char*> vec;
};

TEST_F(Options, GeneralLettersSetTheirSettings) {
  // The order matters: -u comes first so that the later options can clear it. The %-date does not
  // end the options, for the -s0 behind it still takes effect.
  eval({"-u", "-p", "-X", "-N-", "-jnb", "-jc", "-jcb", "-jn", "/b012",
        "%19950101", "-s0"});
  EXPECT_TRUE(suppr_cal_flag == false);  // -b and -s clear -u again
  EXPECT_TRUE(pager_flag);
  EXPECT_FALSE(hd_title_flag);
  EXPECT_TRUE(holiday_flag && hd_legal_days_only && hd_sort_des_flag);
  EXPECT_TRUE(hd_both_dates_flag && hd_julian_flag);
  // Here the two flags add up: -jc followed by -jcb leaves both set, while a plain -j followed by
  // -jb loses cal_julian_flag.
  EXPECT_TRUE(rc_julian_flag && rc_both_dates_flag);
  EXPECT_FALSE(cal_julian_flag || cal_both_dates_flag);
  EXPECT_TRUE(blocks_flag);
  EXPECT_EQ(out_rows, 12);
  // -s0 only leaves the marker -1; post_process_settings later turns it into the weekday of the
  // actual date, 5 for this fixture's Friday.
  EXPECT_EQ(start_day, -1);
}

TEST_F(Options, LetterArguments) {
  // Rows with two options show that the later one wins: -n after -N lifts the limit to legal days,
  // and -u after -b3 survives. -HYes stores no sequence, but -Hy is not taken as a yes and is kept
  // as the sequence "y".
  struct {
    std::vector<std::string> args;
    bool (*check)();
  } cases[] = {
      {{"-b3x"}, [] { return out_rows == 3 && blocks_flag; }},
      {{"-b0003"}, [] { return out_rows == 3; }},
      {{"-s7"}, [] { return start_day == 7; }},
      {{EDITION_GERMAN ? "-sSo" : "-sSun"}, [] { return start_day == 7; }},
      {{"-n-xyz"}, [] { return holiday_flag && hd_sort_des_flag; }},
      {{"-N", "-n"}, [] { return holiday_flag && !hd_legal_days_only; }},
      {{"-j"}, [] { return cal_julian_flag && !cal_both_dates_flag; }},
      {{"-j", "-jb"}, [] { return !cal_julian_flag && cal_both_dates_flag; }},
      {{"-i"},
       [] {
         return weekday_columns_flag != DEFAULT_WEEKDAY_COLUMNS &&
                !flip_format_flag;
       }},
      {{"-u", "-i-"},
       [] {
         // -i- swaps the layout just as -i does, but also sets flip_format_flag; the -u before it
         // is cleared.
         return weekday_columns_flag != DEFAULT_WEEKDAY_COLUMNS &&
                flip_format_flag && !suppr_cal_flag;
       }},
      {{"-b3", "-u"}, [] { return suppr_cal_flag; }},
      {{"-HYes"}, [] { return highlight_flag && is_tty == 1 && !hl_seq; }},
      {{"-Hno"}, [] { return !highlight_flag && !hl_seq; }},
      {{"-Hno", "-Hy"},
       [] { return highlight_flag && std::string(hl_seq) == "y"; }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    reset();
    eval(c.args);
    EXPECT_TRUE(c.check());
  }
}

TEST_F(Options, TextSettingsKeepTheLastOccurrence) {
  eval({"-Rfirst", "-Rsecond", "-ma@b", "-mc@d", "-H1:2"});
  EXPECT_STREQ(rsp_filename, "second");
  EXPECT_STREQ(email_adr, "c@d");
  EXPECT_STREQ(hl_seq, "1:2");
}

TEST_F(Options, LongOptionsActAsTheirShortTexts) {
  // Letter case matters neither in the option names nor in the value Short, and a value may be cut
  // short, as spe is.
  eval({"--HOLIDAY-LIST=Short", "--blocks=4", "--type=spe", "--hidden",
        "--debug=all", "--Starting-Day=1", "--force"});
  EXPECT_TRUE(holiday_flag && hd_legal_days_only);
  EXPECT_EQ(out_rows, 4);
  EXPECT_EQ(weekday_columns_flag, !DEFAULT_WEEKDAY_COLUMNS);
  EXPECT_TRUE(hidden_flag);
  EXPECT_EQ(debug_level, DEB_OFF);  // the driver's pre-scan sets it
  EXPECT_EQ(start_day, 1);
  EXPECT_EQ(is_tty, 1);
}

// --week-numbers decorates the sheets and asks for nothing else: it keeps
// -u and leaves the layout to the other options.
TEST_F(Options, WeekNumbersOnlySetTheirFlag) {
  // The abbreviation --w is accepted, whereas --c in the error table below ends the run.
  eval({"-u", "--week-numbers", "--w"});
  EXPECT_TRUE(week_numbers_flag);
  EXPECT_TRUE(suppr_cal_flag);
  EXPECT_FALSE(blocks_flag);
  EXPECT_EQ(weekday_columns_flag, DEFAULT_WEEKDAY_COLUMNS);
}

TEST_F(Options, OptionPartEndsAtTheFirstCommandWord) {
  // The word 5 ends the option part, so the -n behind it is not evaluated as an option and
  // holiday_flag stays clear.
  eval({"-u", "%19960101", "5", "-n", "1996"});
  EXPECT_FALSE(holiday_flag);
  // "-n" is the second command word, no year: the lone 5 is a year.
  EXPECT_EQ(month, 0);
  EXPECT_EQ(year, 5);
}

TEST_F(Options, OptionErrorsEndWithStatus126) {
  prgr_name = const_cast<char*>("kron");
  // Values out of range, missing arguments, trailing characters and unknown letters all end alike.
  // -b5 is refused; the row counts used in the layout table below all divide 12.
  const char* bad[] = {"-Lx",  "-b5", "-b",  "-s8", "-s",   "-ix",
                       "-i-x", "-nX", "-jx", "-hx", "-hhx", "--",
                       "--c",  "-R",  "-H",  "-v",  "-q",   "--help=x"};
  for (const char* arg : bad) {
    SCOPED_TRACE(arg);
    // The evaluation exits in a child process, so the settings of this process stay untouched and
    // the loop needs no reset(). The empty pattern accepts any message.
    EXPECT_EXIT(eval({arg}), ::testing::ExitedWithCode(126), "");
  }
}

// --- completion of the settings ----------------------------------------------

// With --week-numbers (week) every month with weekdays as columns is three
// columns wider: three plain months (82 columns) no longer fit 80 and take
// the arrangement of -j; blocks that fit, or were too wide already, keep
// their months, and weekdays as rows never change.
struct layout_case {
  bool columns, julian, both;
  int blocks;  // 0: no -b
  // Expected results: rows times cols gives 12 months, or 3 in the three-month test, and width is
  // the day field.
  int rows, cols, width;
  bool week = false;  // --week-numbers
};

TEST_F(Options, BlockLayoutAndDayFieldWidth) {
  // The day field is 3 wide for plain days, 4 with julian and 8 with both, whatever the
  // arrangement. Without week numbers, -b fixes the columns as 12 / rows, so 4 rows give 3
  // columns.
  const layout_case cases[] = {
      {true, false, false, 0, 4, 3, 3},
      {true, true, false, 0, 6, 2, 4},
      {true, false, true, 0, 12, 1, 8},
      {false, false, false, 0, 3, 4, 3},
      {false, true, false, 0, 4, 3, 4},
      {false, false, true, 0, 12, 1, 8},
      {true, false, false, 1, 1, 12, 3},
      {false, false, false, 2, 2, 6, 3},
      {false, true, false, 3, 3, 4, 4},
      {true, false, true, 4, 4, 3, 8},
      {true, false, false, 6, 6, 2, 3},
      {false, false, false, 12, 12, 1, 3},
      {true, false, false, 0, 6, 2, 3, true},
      {true, false, false, 4, 6, 2, 3, true},
      {true, false, false, 3, 3, 4, 3, true},
      {true, false, false, 1, 1, 12, 3, true},
      {true, false, false, 6, 6, 2, 3, true},
      {true, true, false, 0, 6, 2, 4, true},
      {true, true, false, 4, 4, 3, 4, true},
      {false, false, false, 0, 3, 4, 3, true},
      {false, true, false, 3, 3, 4, 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.columns << c.julian << c.both << " b"
                                    << c.blocks << " week " << c.week);
    reset();
    week_numbers_flag = c.week;
    weekday_columns_flag = c.columns;
    cal_julian_flag = c.julian;
    cal_both_dates_flag = c.both;
    // Both are set together, as -b would do; with blocks_flag clear, the 0 in out_rows is replaced
    // by a row count chosen from the other flags.
    blocks_flag = c.blocks != 0;
    out_rows = c.blocks;
    post_process_settings();
    EXPECT_EQ(out_rows, c.rows);
    EXPECT_EQ(out_cols, c.cols);
    EXPECT_EQ(format_len, c.width);
  }
}

TEST_F(Options, ThreeMonthLayout) {
  // Three months stand side by side unless they get too wide: both dates always stack them, julian
  // days or week numbers only with weekdays as columns.
  const layout_case cases[] = {
      {true, false, false, 0, 1, 3, 3},
      {true, true, false, 0, 3, 1, 4},
      {false, true, false, 0, 1, 3, 4},
      {false, false, true, 0, 3, 1, 8},
      {true, false, true, 0, 3, 1, 8},
      {true, false, false, 0, 3, 1, 3, true},
      {false, false, false, 0, 1, 3, 3, true},
  };
  for (const auto& c : cases) {
    reset();
    week_numbers_flag = c.week;
    is_3month_mode2 = true;
    weekday_columns_flag = c.columns;
    cal_julian_flag = c.julian;
    cal_both_dates_flag = c.both;
    post_process_settings();
    EXPECT_EQ(out_rows, c.rows);
    EXPECT_EQ(out_cols, c.cols);
  }
}

TEST_F(Options, MonthYearAndStartingDayCompletion) {
  post_process_settings();
  EXPECT_EQ(month, 12);
  EXPECT_EQ(year, 1995);
  EXPECT_EQ(month_list[0], 12);
  EXPECT_EQ(year_list[0], 1995);
  EXPECT_EQ(start_day, DEFAULT_START_DAY);

  reset();
  // A year out of range is replaced by the actual one, and the month given with it goes too:
  // 5/10000 becomes 12/1995.
  month = 5;
  year = 10000;
  post_process_settings();
  EXPECT_EQ(month, 12);
  EXPECT_EQ(year, 1995);

  reset();
  // With no month given, the request is for a whole year, so only the year is replaced and month
  // stays 0.
  year = 10000;
  post_process_settings();
  EXPECT_EQ(month, 0);
  EXPECT_EQ(year, 1995);

  reset();
  // Blocks lay out a whole year, so the month is dropped and the missing year is filled in from
  // the actual date.
  month = 3;
  blocks_flag = true;
  out_rows = 2;
  post_process_settings();
  EXPECT_EQ(month, 0);
  EXPECT_EQ(year, 1995);
  EXPECT_EQ(month_list[0], 0);

  reset();
  start_day = -1;
  post_process_settings();
  EXPECT_EQ(start_day, 5);  // 15 December 1995 is a Friday
}

}  // namespace
