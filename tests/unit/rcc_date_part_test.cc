// The date part parser: every field rule as a table row (input in, one-line
// description out), the faults with their messages and exit statuses, and
// the same faults with error reports off.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "edition/edition.h"
#include "kron_rcc.h"
#include "kron_state.h"
#include "settings.h"
#include "test_edition.h"

namespace {

// One line per record: "y=1995 m=11 d=27 n=0 len=8", a weekday day as
// "d=1w", an unresolved relative form as " rel=e-2w0".
std::string describe(const date_part& r) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "y=%d m=%d d=%d%s n=%d len=%d", r.year,
                r.month, r.day, r.day_is_weekday ? "w" : "", r.nth, r.part_len);
  std::string s = buf;
  if (r.rel_mode != 0) {
    std::snprintf(buf, sizeof buf, " rel=%c%+dw%d", r.rel_mode, r.rel_offset,
                  r.rel_weekday);
    s += buf;
  }
  return s;
}

std::string parse(const char* text, bool report = true) {
  date_part r;
  parse_date_part(text, r, "rc.txt", 7, text, report);
  return describe(r);
}

// `text` as a regular expression that matches it literally.
std::string escaped(const char* text) {
  std::string s;
  for (; *text != '\0'; ++text) {
    if (std::string(".+*?()[]{}|^$\\").find(*text) != std::string::npos)
      s += '\\';
    s += *text;
  }
  return s;
}

class DatePart : public ::testing::Test {
 protected:
  void SetUp() override { reset_kron_state(); }
};

// Names used here mean the same in both editions (Nov, mon = Montag,
// fr = Freitag).
TEST_F(DatePart, FieldsOfThePlainForms) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"0", "y=0 m=0 d=0 n=0 len=1"},
      {"0000", "y=0 m=0 d=0 n=0 len=4"},
      {"95", "y=95 m=0 d=0 n=0 len=2"},
      {"19951127", "y=1995 m=11 d=27 n=0 len=8"},
      {"00001127", "y=0 m=11 d=27 n=0 len=8"},
      {"00000027", "y=0 m=0 d=27 n=0 len=8"},
      {"00001299", "y=0 m=12 d=99 n=0 len=8"},
      {"00009999", "y=0 m=12 d=99 n=0 len=8"},
      {"00000099", "y=0 m=0 d=99 n=0 len=8"},
      {"000011", "y=0 m=11 d=0 n=0 len=6"},
      {"000000", "y=0 m=0 d=0 n=0 len=6"},
      {"1995 ", "y=1995 m=0 d=0 n=0 len=4"},
      {"0000Nov27", "y=0 m=11 d=27 n=0 len=9"},
      {"0000nov27", "y=0 m=11 d=27 n=0 len=9"},
      {"0000NOV27", "y=0 m=11 d=27 n=0 len=9"},
      {"0000Nov", "y=0 m=11 d=0 n=0 len=7"},
      {"0000No5", "y=0 m=11 d=5 n=0 len=7"},
      {"000000mon2", "y=0 m=0 d=1w n=2 len=10"},
      {"000000MON2", "y=0 m=0 d=1w n=2 len=10"},
      {"000011mon9", "y=0 m=11 d=1w n=9 len=10"},
      {"000011mon", "y=0 m=11 d=1w n=0 len=9"},
      {"000011mon0", "y=0 m=11 d=1w n=0 len=10"},
      {"000011mo2", "y=0 m=11 d=1w n=2 len=9"},
      {"000000m2", "y=0 m=0 d=1w n=2 len=8"},
      {"000000fr", "y=0 m=0 d=5w n=0 len=8"},
      {"00001127\ttab", "y=0 m=11 d=27 n=0 len=8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse(c.text), c.expected);
  }
}

TEST_F(DatePart, RelativeForms) {
  date_vars['a' - 'a'].global_month = 11;
  date_vars['a' - 'a'].global_day = 27;
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"0000@e-2", "y=0 m=0 d=0 n=0 len=8 rel=e-2w0"},
      {"0000@E+39", "y=0 m=0 d=0 n=0 len=9 rel=e+39w0"},
      {"1995@e", "y=1995 m=4 d=16 n=0 len=6"},
      {"1995@e-2", "y=1995 m=4 d=14 n=0 len=8"},
      {"1995@e+400", "y=-1 m=0 d=0 n=0 len=10"},
      {"0000@a+7", "y=0 m=11 d=27 n=0 len=8 rel=a+7w0"},
      {"0000@A-1", "y=0 m=11 d=27 n=0 len=8 rel=a-1w0"},
      {"1995@a+7", "y=1995 m=12 d=4 n=0 len=8"},
      {"1995@a+40", "y=-1 m=11 d=0 n=0 len=9"},
      {"0000@x+1", "y=-1 m=0 d=0 n=0 len=8"},
      {"0000*d100", "y=0 m=0 d=0 n=0 len=9 rel=D+100w0"},
      {"0000*D1mon", "y=0 m=0 d=0 n=0 len=10 rel=D+1w1"},
      {"1995*d60", "y=1995 m=3 d=1 n=0 len=8"},
      {"1995*d366", "y=-1 m=0 d=0 n=0 len=9 rel=D+0w0"},
      {"1997*w1", "y=1997 m=1 d=1 n=0 len=7"},
      {"1997*w1mon", "y=-1 m=0 d=0 n=0 len=10 rel=W+0w1"},
      {"0000@e", "y=0 m=0 d=0 n=0 len=6 rel=e+0w0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse(c.text), c.expected);
  }
}

TEST_F(DatePart, ReturnsThePositionAfterThePart) {
  date_part r;
  const char* plain = "00001127 text";
  EXPECT_EQ(parse_date_part(plain, r, "rc", 1, plain, true), plain + 8);
  // A relative form also swallows one blank.
  const char* rel = "0000@e-2  text";
  EXPECT_EQ(parse_date_part(rel, r, "rc", 1, rel, true), rel + 9);
  const char* at_end = "0000@e";
  EXPECT_EQ(parse_date_part(at_end, r, "rc", 1, at_end, true), at_end + 6);
}

// Every fault ends the run with its code; the message names the value, the
// origin, the line number and the line.
TEST_F(DatePart, FaultsEndTheRunWithTheirMessage) {
  const char* line_word = EDITION_GERMAN ? "Zeile" : "Line";
  const struct {
    const char* text;
    int code;
    const char* value;  // shown in parentheses, or none
  } cases[] = {
      {"00000mon2", 122, "(00)"},  // month field "0mo"
      {"00001mon", 122, "(01)"},   // month number followed by a letter
      {"00001327", 122, "(13)"},
      {"0000Xyz1", 122, "(00)"},  // no such month
      {"0000-1", 122, "(00)"},
      {"0000112x", 121, "(02)"},
      {"00001127x", 116, nullptr},  // a letter right after the day
      {"000011xy", 121, "(00)"},    // no such weekday
      {"000011mon6", 117, "(6)"},
      {"000011mon8", 117, "(8)"},
      {"00001127text", 116, nullptr},
      {"000000mon2x", 116, nullptr},
      {"000000m23", 116, nullptr},
      {"0000@e+", 116, nullptr},  // a lone sign
      {"0000@e+1000000", 116, nullptr},
      {"0000@ee", 123, nullptr},  // three-character @ field
      {"0000*x5", 123, nullptr},
      {"0000*dd5", 123, nullptr},
      {"0000@1", 123, nullptr},
      {"0000@", 123, nullptr},
      {"0000@e+2xyz", 123, nullptr},  // not a weekday name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string pattern = escaped(c.value == nullptr ? "" : c.value) +
                                ".*`rc\\.txt'\n" + line_word +
                                " 7: " + escaped(c.text) + "\n";
    EXPECT_EXIT(parse(c.text), ::testing::ExitedWithCode(c.code), pattern);
  }
}

// Without error reports a fault only marks the part invalid; a missing
// blank and an unknown relative kind pass unmarked.
TEST_F(DatePart, WithoutReportsFaultsOnlyMark) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"00000mon2", "y=-1"},
      {"00001327", "y=-1"},
      {"0000112x", "y=-1"},
      {"000011mon6", "y=-1"},
      {"0000@e+2xyz", "y=-1"},
      {"00001127text", "y=0 m=11 d=27 n=0 len=9"},
      {"0000*x5", "y=0 m=0 d=0 n=0 len=7 rel=X+0w0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string got = parse(c.text, false);
    EXPECT_EQ(got.substr(0, std::string(c.expected).size()), c.expected);
  }
}

TEST_F(DatePart, UndefinedVariableWarnsOnlyUnderDebug) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(parse("0000@x+1"), "y=-1 m=0 d=0 n=0 len=8");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  debug_level = DEB_INTERNAL;
  ::testing::internal::CaptureStderr();
  parse("0000@x+1");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("`x'"), std::string::npos) << err;
  EXPECT_NE(err.find("`rc.txt'"), std::string::npos) << err;

  // No warning when reports are off (a period modifier, %DATE).
  ::testing::internal::CaptureStderr();
  parse("0000@x+1", false);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
