// The command: months, years, lists, ranges and the dot forms, on the
// actual date 15 December 1995.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "kron.h"
#include "kron_state.h"
#include "settings.h"
#include "test_edition.h"

namespace {

// "month year | month_list | year_list | flags"; the lists up to their end.
std::string describe() {
  // Writes the whole result as one line, so a case is a plain string and an unexpected flag shows
  // up as well.
  std::ostringstream out;
  out << month << ' ' << year << " |";
  for (int i = 0; i < 13 && month_list[i] != 0; ++i)
    out << ' ' << month_list[i];
  out << " |";
  // Runs along month_list, because year_list has entries only beside it. A list of whole years
  // such as 1995;1996 stands in month_list itself and leaves the year column empty.
  for (int i = 0; i < 12 && month_list[i] != 0; ++i)
    if (year_list[i] != 0) out << ' ' << year_list[i];
  out << " |";
  if (is_fiscal_year) out << " F";
  if (is_ext_year) out << " Y";
  if (is_ext_list) out << " L";
  if (is_ext_range) out << " R";
  if (is_3month_mode) out << " 3";
  if (is_3month_mode2) out << " Q";
  return out.str();
}

class Command : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_kron_state();
    act_day = 15;
    act_month = 12;
    act_year = 1995;
  }
  // eval_command takes writable char pointers, so it gets copies of the words. The pointers lead
  // into these strings, which must not be moved or resized before the call returns. The first word
  // is the command's first argument, not a program name.
  std::string run(const std::vector<std::string>& words) {
    std::vector<std::string> copies = words;
    std::vector<char*> vec;
    for (auto& w : copies) vec.push_back(w.data());
    eval_command(static_cast<int>(vec.size()), vec.data());
    return describe();
  }
};

struct command_case {
  std::vector<std::string> words;
  const char* result;
};

// Malformed lists such as 1995; or 1995+1996+1997 fall back to the actual month, 12/1995. The dot
// forms count back from that month: one dot starts in November, two dots or .- in October.
TEST_F(Command, WorkedResults) {
  const command_case cases[] = {
      {{"12"}, "0 12 | | |"},
      {{"1995"}, "0 1995 | | |"},
      {{"12", "1995"}, "12 1995 | | |"},
      {{EDITION_GERMAN ? "dez" : "dec"}, "12 0 | | |"},
      {{"13", "1995"}, "0 13 | | |"},
      {{"1,5,12"}, "1 0 | 1 5 12 | |"},
      {{"1,5", "1997"}, "1 1997 | 1 5 | |"},
      {{"1/1995,5/1996"}, "1 0 | 1 5 | 1995 1996 | L"},
      {{"3-5"}, "3 0 | 3 4 5 | |"},
      {{"11-2"}, "11 0 | 11 10 9 8 7 6 5 4 3 2 | |"},
      {{"3-"}, "3 0 | 3 4 5 6 7 8 9 10 11 12 | |"},
      {{"11/1995-2/1996"}, "11 0 | 11 2 | 1995 1996 | R"},
      {{"1995;1996;1997"}, "0 1995 | 1995 1996 1997 | | Y L"},
      {{"1995+1999"}, "0 1995 | 1995 1999 | | Y R"},
      {{"1995+1996+1997"}, "12 0 | 12 | 1995 |"},
      {{"1995;"}, "12 0 | 12 | 1995 |"},
      {{"5:1995"}, "5 0 | 5 | 1995 | F"},
      {{"5:1995;6:1996"}, "5 0 | 5 6 | 1995 1996 | F Y L"},
      {{"5:1995;1996"}, "5 0 | 5 1 | 1995 1996 | F Y L"},
      {{"5:1995+7:1997"}, "5 0 | 5 7 | 1995 1997 | F Y R"},
      {{"."}, "11 1995 | | | F 3"},
      {{".."}, "10 1995 | | | F Q"},
      {{".-", "1996"}, "10 1996 | | | F 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words[0]);
    // The fixture sets up once per test, so each case resets the state itself; otherwise flags and
    // lists of the case before would remain.
    SetUp();
    EXPECT_EQ(run(c.words), c.result);
  }
}

TEST_F(Command, OddWordsAndLimits) {
  // Members out of range are dropped, as 13 in 5,13,7, and an overlong year stops at 2147483647. A
  // range end without a month takes that of the start: 5:1995+1997 ends in month 5.
  const command_case cases[] = {
      {{}, "0 0 | | |"},
      {{"x"}, "0 0 | | |"},
      {{"0"}, "0 0 | | |"},
      {{"5", "x"}, "0 5 | | |"},
      {{"5", "1995", "7"}, "5 1995 | | |"},
      {{"1995", "12"}, "0 1995 | | |"},
      {{"5,13,7"}, "5 0 | 5 7 | |"},
      {{"1,2,3,4,5,6,7,8,9,10,11,12,1,2"},
       "1 0 | 1 2 3 4 5 6 7 8 9 10 11 12 | |"},
      {{"12-1"}, "12 0 | 12 11 10 9 8 7 6 5 4 3 2 1 | |"},
      {{"5:1995+1997"}, "5 0 | 5 5 | 1995 1997 | F Y R"},
      {{"1995;0"}, "0 1995 | 1995 1995 | | Y L"},
      {{"1995+0+1999"}, "0 1995 | 1995 1999 | | Y R"},
      {{"..."}, "0 0 | | |"},
      {{".x"}, "12 1995 | | | 3"},
      {{".+"}, "12 1995 | | | F 3"},
      {{".", "1996"}, "11 1996 | | | F 3"},
      {{".", "1"}, "11 1 | | | F 3"},
      {{".-", "1"}, "10 1 | | | F 3"},
      {{"..", "99999999999"}, "10 2147483647 | | | F Q"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.empty() ? "(none)" : c.words[0]);
    SetUp();
    EXPECT_EQ(run(c.words), c.result);
  }
}

TEST_F(Command, DotFormAcrossTheYearEnd) {
  act_month = 1;
  EXPECT_EQ(run({"."}), "12 1994 | | | F 3");
  SetUp();
  act_month = 2;
  EXPECT_EQ(run({".-"}), "12 1994 | | | F 3");
  SetUp();
  act_month = 1;
  // In January of year 1 there is no earlier month to start from, so the start stays at 1/1.
  act_year = 1;
  EXPECT_EQ(run({"."}), "1 1 | | | F 3");
}

}  // namespace
