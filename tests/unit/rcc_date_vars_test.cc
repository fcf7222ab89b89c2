// Date variables: definitions, copies, the step operations, the two scopes,
// the save/restore and reset between files, and the warnings 112/113 with
// the abort level.
#include <gtest/gtest.h>

#include <string>

#include "edition/edition.h"
#include "edition/options.h"
#include "edition/rcc.h"
#include "kron_rcc.h"
#include "kron_state.h"
#include "settings.h"
#include "test_edition.h"

namespace {

class DateVars : public ::testing::Test {
 protected:
  void SetUp() override { reset_kron_state(); }
  // A resource file read for `y`.
  static void process_year(int y, bool leap) {
    year = y;
    is_leap_year = leap;
  }
  static bool local(const char* text) {
    return assign_date_variable(text, "rc", 3, DVAR_LOCAL);
  }
  static bool global(const char* text) {
    return assign_date_variable(text, txt_internal_origin, 0, DVAR_GLOBAL);
  }
  // "mm/dd" of the variable's value, or "-" when undefined.
  static std::string value(char letter) {
    int d = 0, m = 0;
    if (!date_var_value(letter, d, m)) return "-";
    return std::to_string(m) + "/" + std::to_string(d);
  }
};

// The command line runs before the year is known: every-year dates only,
// February of 28 days.
TEST_F(DateVars, CommandLineDefinitions) {
  EXPECT_TRUE(global("a=1127"));
  EXPECT_TRUE(global("b=054"));
  EXPECT_TRUE(global("C=0101"));
  EXPECT_TRUE(global("d=0299"));
  EXPECT_EQ(value('a'), "11/27");
  EXPECT_EQ(value('b'), "5/4");
  EXPECT_EQ(value('c'), "1/1");
  EXPECT_EQ(value('D'), "2/28");
  EXPECT_EQ(date_vars[0].local_month, 0);

  const char* malformed[] = {
      "e=0101", "E=0101",   "1=0101", "a",      "a=",   "a0101",
      "a=0229", "a=1131",   "a=11",   "a=0027", "a=b,", "a=@e+1",
      "a=*d10", "a=11mon2", "a+",     "a+x",    "a-+",  "a*=1",
  };
  for (const char* text : malformed) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(global(text));
  }
  EXPECT_EQ(value('a'), "11/27");
}

TEST_F(DateVars, ResourceFileValuesAreResolvedForTheProcessedYear) {
  process_year(1996, true);
  EXPECT_TRUE(local("a=0229"));
  EXPECT_EQ(value('a'), "2/29");
  process_year(1995, false);
  EXPECT_FALSE(local("b=0229"));

  const struct {
    const char* text;
    const char* value;
  } cases[] = {
      {"a=@e+49", "6/4"},   {"a=11mon4", "11/27"}, {"a=11mon9", "11/27"},
      {"a=11mon1", "11/6"}, {"a=*d60", "3/1"},     {"a=*w2mon", "1/9"},
      {"a=0199", "1/31"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(local(c.text));
    EXPECT_EQ(value('a'), c.value);
  }
  // Relative to another variable, in the same year.
  EXPECT_TRUE(local("b=1127"));
  EXPECT_TRUE(local("c=@b-1"));
  EXPECT_EQ(value('c'), "11/26");
}

// Values that cannot be used are ignored: the definition is well-formed
// (true) and the old value stays.
TEST_F(DateVars, UnusableValuesLeaveTheOldValue) {
  process_year(1995, false);
  ASSERT_TRUE(local("a=0704"));
  const char* ignored[] = {
      "a=02mon5",  // February 1995 has four Mondays
      "a=11mon",   // no N
      "a=@x+3",    // x undefined
      "a=@e+300",  // leaves the year
      "a=e",       // Easter is no variable
  };
  for (const char* text : ignored) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(local(text));
    EXPECT_EQ(value('a'), "7/4");
  }
}

TEST_F(DateVars, CopiesTakeTheOtherVariablesScope) {
  ASSERT_TRUE(global("b=0505"));
  ASSERT_TRUE(global("a=b"));
  EXPECT_EQ(value('a'), "5/5");
  ASSERT_TRUE(global("a=z"));  // z undefined: a becomes undefined
  EXPECT_EQ(value('a'), "-");
  ASSERT_TRUE(global("a=0101"));
  ASSERT_TRUE(global("c=a "));
  EXPECT_EQ(value('c'), "1/1");
  // A local copy reads local values only.
  ASSERT_TRUE(local("d=b"));
  EXPECT_EQ(date_vars['d' - 'a'].local_month, 0);
}

TEST_F(DateVars, StepOperations) {
  process_year(1995, false);
  const struct {
    const char* start;
    const char* op;
    const char* value;
  } cases[] = {
      {"a=1127", "a++", "11/28"},
      {"a=1127", "a--", "11/26"},
      {"a=1127", "a+=10", "12/7"},
      {"a=1127", "a-=330", "1/1"},
      {"a=1127", "a-=331", "11/27"},  // day 0 of the year
      {"a=0301", "a--", "2/28"},
      {"a=1127", "a+=5xyz", "12/2"},  // only three digits are read
      {"a=0101", "a+=1000", "4/11"},  // reads 100
      {"a=1231", "a++", "12/31"},     // warning 112
      {"a=0101", "a--", "1/1"},
      {"a=0103", "a-=5", "1/3"},
      {"a=0601", "a+=400", "6/1"},
      {"a=1230", "a+=2", "12/30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    ASSERT_TRUE(local(c.start));
    EXPECT_TRUE(local(c.op));
    EXPECT_EQ(value('a'), c.value);
  }
  process_year(1996, true);
  ASSERT_TRUE(local("a=0228"));
  EXPECT_TRUE(local("a++"));
  EXPECT_EQ(value('a'), "2/29");
  EXPECT_TRUE(local("a+=306"));
  EXPECT_EQ(value('a'), "12/31");
  EXPECT_TRUE(local("z++"));  // undefined: warning 113, nothing changes
  EXPECT_EQ(value('z'), "-");
}

TEST_F(DateVars, ScopesAcrossFilesAndIncludes) {
  ASSERT_TRUE(global("a=0101"));
  // The first file sees the global value and changes it locally.
  inherit_global_variables();
  ASSERT_TRUE(local("a=0704"));
  ASSERT_TRUE(local("b=0303"));
  EXPECT_EQ(value('a'), "7/4");

  // An include's changes are undone afterwards.
  local_date_vars saved;
  save_local_variables(saved);
  ASSERT_TRUE(local("b=0505"));
  ASSERT_TRUE(local("c=0606"));
  EXPECT_EQ(value('b'), "5/5");
  restore_local_variables(saved);
  EXPECT_EQ(value('b'), "3/3");
  EXPECT_EQ(value('c'), "-");

  // The next file starts again from the global values.
  reset_local_variables();
  inherit_global_variables();
  EXPECT_EQ(value('a'), "1/1");
  EXPECT_EQ(value('b'), "-");

  // Under --hidden the local values carry over.
  hidden_flag = true;
  ASSERT_TRUE(local("b=0909"));
  reset_local_variables();
  EXPECT_EQ(value('b'), "9/9");
}

TEST_F(DateVars, WarningsOnlyUnderDebug) {
  process_year(1995, false);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(local("a++"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  debug_level = DEB_INTERNAL;
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(local("a++"));
  ASSERT_TRUE(local("b=1231"));
  EXPECT_TRUE(local("b++"));
  EXPECT_TRUE(global("c=e"));
  const std::string expected =
      EDITION_GERMAN
          ? "\nDatumvariable `a' undefiniert in Datei `rc'.\n"
            "Zeile 3 ignoriert: a++\n"
            "\nDatumwert ung\x81"
            "ltig (Variable `b') in Datei `rc'.\n"
            "Zeile 3 ignoriert: b++\n"
            "\nDatumwert ung\x81"
            "ltig (Variable `c') in Datei `Intern'.\n"
            "Argument `c=e' in Kommandozeile ignoriert\n"
          : "\nDate variable `a' undefined in file `rc'.\n"
            "Line 3 ignored a++\n"
            "\nInvalid date value (variable `b') in file `rc'.\n"
            "Line 3 ignored b++\n"
            "\nInvalid date value (variable `c') in file `Internal'.\n"
            "Argument `c=e' of command line ignored\n";
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected);
}

TEST_F(DateVars, AbortLevelEndsTheRunAtTheFirstWarning) {
  process_year(1995, false);
  debug_level = DEB_ABORT;
  const std::string abort_word = EDITION_GERMAN ? "Abbruch!" : "Abort!";
  EXPECT_EXIT(local("a++"), ::testing::ExitedWithCode(113),
              "a\\+\\+\n" + abort_word + "\n");
  ASSERT_TRUE(local("b=1231"));
  EXPECT_EXIT(local("b++"), ::testing::ExitedWithCode(112),
              "b\\+\\+\n" + abort_word + "\n");
}

}  // namespace
