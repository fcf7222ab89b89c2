// The fixed-date letters: which forms are accepted, the settings they leave,
// and the error numbers of the rejected forms.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "kron.h"
#include "kron_state.h"
#include "settings.h"

namespace {

// The period and list settings as one line, for comparing whole states.
std::string describe() {
  std::string s;
  auto add = [&s](const char* name, int value) {
    if (!s.empty()) s += ' ';
    s += name;
    s += '=';
    s += std::to_string(value);
  };
  add("use", rc_use_flag);
  add("all", rc_all_dates_flag);
  add("des", rc_sort_des_flag);
  add("p", rc_period_flag);
  add("t", rc_tomorrow_flag);
  add("w", rc_week_flag);
  add("m", rc_month_flag);
  add("y", rc_year_flag);
  add("wy", rc_week_year_flag);
  add("f", rc_forwards_flag);
  add("b", rc_backwards_flag);
  add("n", rc_period);
  return s;
}

// Feeds the letters of each option element to the fixed-date evaluation as
// the letter loop does; the first error number ends the run. A letter that
// is not a fixed-date letter gives -1.
int run_elements(const std::vector<std::string>& elements,
                 bool is_long = false) {
  for (const std::string& element : elements) {
    int pos = is_long ? 0 : 1;
    while (element[pos] != '\0') {
      if (!is_fixed_date_letter(element.c_str(), pos)) return -1;
      const int before = pos;
      const int error = eval_fixed_date_letter(element.c_str(), pos, is_long);
      if (error != 0) return error;
      if (pos <= before) return -2;  // no progress
    }
  }
  return 0;
}

class FixedOptions : public ::testing::Test {
 protected:
  // init_settings() forgets the text settings; free those a case set.
  void TearDown() override {
    std::free(rc_filename);
    std::free(rc_grp_sep);
    rc_filename = rc_grp_sep = nullptr;
  }
  void SetUp() override {
    TearDown();
    reset_kron_state();
    act_day = 15;
    act_month = 3;
    act_year = 1995;
  }
};

// State strings for the expectations below.
std::string period(int f, int b, int n) {
  return "use=1 all=0 des=0 p=1 t=0 w=0 m=0 y=0 wy=0 f=" + std::to_string(f) +
         " b=" + std::to_string(b) + " n=" + std::to_string(n);
}
std::string week_number(int n) {
  return "use=1 all=0 des=0 p=1 t=0 w=0 m=0 y=0 wy=1 f=0 b=0 n=" +
         std::to_string(n);
}

struct option_case {
  std::vector<std::string> elements;
  int error;             // 0 accepted
  std::string expected;  // describe() when accepted, "" = not checked
};

// Actual date 15 March 1995 (day 74 of a common year).
const option_case option_cases[] = {
    {{"-d"}, 2, ""},
    {{"-c", "-d"}, 0, ""},
    {{"-cd"}, 0, ""},
    {{"-c--"}, 0, "use=1 all=0 des=1 p=0 t=0 w=0 m=0 y=0 wy=0 f=0 b=0 n=0"},
    {{"-C-x"}, 0, "use=1 all=1 des=1 p=0 t=0 w=0 m=0 y=0 wy=0 f=0 b=0 n=0"},
    {{"-ct"}, 0, "use=1 all=0 des=0 p=0 t=1 w=0 m=0 y=0 wy=0 f=0 b=0 n=0"},
    {{"-cT"}, 0, "use=1 all=1 des=0 p=0 t=1 w=0 m=0 y=0 wy=0 f=0 b=0 n=0"},
    {{"-ct5"}, 2, ""},
    {{"-cw+"}, 0, "use=1 all=0 des=0 p=0 t=0 w=1 m=0 y=0 wy=0 f=1 b=0 n=0"},
    {{"-cw+x"}, 2, ""},
    {{"-cwx"}, 2, ""},
    {{"-cMw"}, 0, "use=1 all=1 des=0 p=0 t=0 w=0 m=1 y=0 wy=1 f=0 b=0 n=0"},
    {{"-cm-"}, 0, "use=1 all=0 des=0 p=0 t=0 w=0 m=1 y=0 wy=0 f=0 b=1 n=0"},
    {{"-cY"}, 0, "use=1 all=1 des=0 p=0 t=0 w=0 m=0 y=1 wy=0 f=0 b=0 n=0"},
    {{"-M"}, 4, ""},
    {{"-m"}, 4, ""},
    {{"-c10+"}, 0, period(1, 0, 10)},
    {{"-c10-"}, 0, period(0, 1, 10)},
    {{"-c0+"}, 5, ""},
    {{"-c5+-"}, 5, ""},
    {{"-c1+2"}, 2, ""},
    {{"-c366+"}, 5, ""},
    {{"-c999+"}, 0, period(1, 0, 365)},
    {{"-c0w"}, 0, week_number(0)},
    {{"-c53w"}, 0, week_number(53)},
    {{"-c54w"}, 5, ""},
    {{"-c99w"}, 0, week_number(99)},
    {{"-c999d"}, 0, period(1, 0, 365 - 74)},
    {{"-c366d"}, 5, ""},
    {{"-c0d"}, 5, ""},
    {{"-c10d"}, 0, period(0, 1, 64)},
    {{"-c0310"}, 0, period(0, 1, 5)},
    {{"-c0320"}, 0, period(1, 0, 5)},
    {{"-c0315"}, 0, period(1, 0, 0)},
    {{"-c0299"}, 0, period(0, 1, 74 - 59)},
    {{"-c0010"}, 0, period(0, 1, 5)},   // month 00: the actual month
    {{"-c0400"}, 0, period(1, 0, 31)},  // day 00: the actual day
    {{"-c1399"}, 5, ""},
    {{"-c0230"}, 5, ""},
    {{"-c12mon9"}, 0, period(1, 0, 359 - 74)},  // Monday 25 December
    {{"-c03mon2"}, 0, period(0, 1, 74 - 72)},   // Monday 13 March
    {{"-c02mon5"}, 5, ""},                      // February has 4 Mondays
    {{"-c12mon"}, 5, ""},                       // a weekday needs its N
    {{"-c@e"}, 0, period(1, 0, 106 - 74)},      // Easter Sunday, 16 April
    {{"-c@e-2"}, 0, period(1, 0, 104 - 74)},    // Good Friday
    {{"-c@e+400"}, 5, ""},
    {{"-c*d10"}, 0, period(0, 1, 74 - 10)},
    {{"-c@x"}, 5, ""},  // undefined date variable
    {{"-c5+", "-cy"},
     0,
     "use=1 all=0 des=0 p=0 t=0 w=0 m=0 y=1 wy=0 f=0 b=0 n=5"},
    {{"-cy", "-c5+"}, 0, period(1, 0, 5)},
    {{"-cazkoxl"}, 0, ""},
    {{"-f"}, 4, ""},
    {{"-F"}, 4, ""},
};

TEST_F(FixedOptions, AcceptedFormsAndErrors) {
  for (const option_case& c : option_cases) {
    SetUp();
    std::string trace;
    for (const std::string& e : c.elements) trace += e + " ";
    SCOPED_TRACE(trace);
    EXPECT_EQ(run_elements(c.elements), c.error);
    if (c.error == 0 && !c.expected.empty()) {
      EXPECT_EQ(describe(), c.expected);
    }
  }
}

TEST_F(FixedOptions, ModifierLettersSetTheirFlags) {
  ASSERT_EQ(run_elements({"-cazkoxld", "-cE"}), 0);
  EXPECT_TRUE(rc_show_origin_flag);
  EXPECT_TRUE(rc_week_number_flag);
  EXPECT_TRUE(rc_omit_date_flag);
  EXPECT_FALSE(rc_title_flag);
  EXPECT_TRUE(rc_count_flag);
  EXPECT_TRUE(rc_period_list);
  EXPECT_EQ(rc_have_today_in_list, 1);
  EXPECT_TRUE(rc_enable_hdl_flag);
  EXPECT_FALSE(rc_enable_hda_flag);
  ASSERT_EQ(run_elements({"-ce"}), 0);
  EXPECT_TRUE(rc_enable_hda_flag);
  EXPECT_FALSE(rc_enable_hdl_flag);
}

TEST_F(FixedOptions, LongOptionTextsNeedNoEarlierC) {
  // --list-mode stands for "l" and requests nothing else.
  ASSERT_EQ(run_elements({"l"}, true), 0);
  EXPECT_TRUE(rc_period_list);
  EXPECT_FALSE(rc_use_flag);
  // --include-today stands for "cd" and requests the list.
  ASSERT_EQ(run_elements({"cd"}, true), 0);
  EXPECT_TRUE(rc_use_flag);
  EXPECT_EQ(rc_have_today_in_list, 1);
}

TEST_F(FixedOptions, GroupSeparatorKeepsAnEarlierText) {
  ASSERT_EQ(run_elements({"-cg"}), 0);
  ASSERT_NE(rc_grp_sep, nullptr);
  EXPECT_STREQ(rc_grp_sep, "");
  ASSERT_EQ(run_elements({"-cgXYZ", "-cg"}), 0);
  EXPECT_STREQ(rc_grp_sep, "XYZ");
  ASSERT_EQ(run_elements({"-cg~a"}), 0);
  EXPECT_STREQ(rc_grp_sep, "~a");
}

TEST_F(FixedOptions, FileNamesAndTheLastOneWins) {
  ASSERT_EQ(run_elements({"-fone+two", "-Fthree"}), 0);
  EXPECT_STREQ(rc_filename, "three");
  EXPECT_TRUE(rc_use_flag);
  EXPECT_TRUE(rc_all_dates_flag);
}

TEST_F(FixedOptions, MailTextIsNotAFixedDateLetter) {
  EXPECT_FALSE(is_fixed_date_letter("-cmw", 2));
  EXPECT_FALSE(is_fixed_date_letter("-mx@y", 1));
  EXPECT_TRUE(is_fixed_date_letter("-cm+", 2));
  EXPECT_FALSE(is_fixed_date_letter("-q", 1));
  EXPECT_FALSE(is_fixed_date_letter("-n", 1));
}

TEST_F(FixedOptions, ReformYearHasOneWeekLess) {
  act_day = 1;
  act_month = 1;
  act_year = REFORM_YEAR;
  EXPECT_EQ(run_elements({"-c53w"}), 5);
  SetUp();
  act_year = REFORM_YEAR;
  EXPECT_EQ(run_elements({"-c52w"}), 0);
  EXPECT_EQ(describe(), week_number(52));
  SetUp();
  act_year = REFORM_YEAR;
  EXPECT_EQ(run_elements({"-c99w"}), 0);
}

TEST_F(FixedOptions, LeapYearAcceptsDay366) {
  act_year = 1996;  // 15 March is day 75
  EXPECT_EQ(run_elements({"-c366d"}), 0);
  EXPECT_EQ(describe(), period(1, 0, 366 - 75));
  SetUp();
  act_year = 1996;
  EXPECT_EQ(run_elements({"-c0229"}), 0);
  EXPECT_EQ(describe(), period(0, 1, 75 - 60));
}

TEST_F(FixedOptions, HugeNumbersAreRejectedNotWrapped) {
  EXPECT_EQ(run_elements({"-c99999999999999999999+"}), 5);
  SetUp();
  EXPECT_EQ(run_elements({"-c4294967297w"}), 5);
}

}  // namespace
