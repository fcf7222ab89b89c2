// The long option table, the matcher and the display of long options.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "kron.h"
#include "kron_state.h"
#include "settings.h"

namespace {

class LongOptions : public ::testing::Test {
 protected:
  void SetUp() override { reset_kron_state(); }
};

// The order by name and the unique ids are rules for new rows: a row in the wrong place or with a
// reused id fails here.
TEST_F(LongOptions, TableIsSortedWithUniqueIdsAndShortTextsPerWord) {
  std::set<int> ids;
  int rows = 0;
  const LONG_OPTION_ROW* row = long_option_table;
  for (; row->name != nullptr; ++row, ++rows) {
    SCOPED_TRACE(row->name);
    EXPECT_TRUE(ids.insert(row->id).second);
    // The row behind the last one is the end mark with a null name, so row[1] can be read for each
    // row the loop visits.
    if (row[1].name != nullptr) {
      EXPECT_LT(std::strcmp(row->name, row[1].name), 0);
    }
    int shorts = 0, words = 0;
    while (row->short_opt[shorts] != nullptr) ++shorts;
    while (row->words[words] != nullptr) ++words;
    // Word and short text belong together by position, so a row with argument words needs exactly
    // as many short texts. A row without words is free in this.
    if (words > 0) {
      EXPECT_EQ(shorts, words);
    }
    EXPECT_TRUE(row->mode >= 0 && row->mode <= 2);
  }
  EXPECT_EQ(rows, 44);  // the 40 rows, --week-numbers, --html, --icalendar,
                        // --json
}

struct match_case {
  const char* text;  // behind "--", lower case up to '='
  // 0: found, with a short text; -1: found, without one; 1: ambiguous name; 2: unknown name; 3:
  // argument not allowed; 4: argument missing; 5: unknown argument word; 6: ambiguous argument
  // word.
  int result;
  // The text after the call: the short option with its argument for 0, the full name for -1, and
  // the input unchanged for the other results.
  const char* buffer;
  // 0 when no single row was found, that is for results 1 and 2; argument errors still name their
  // row.
  int id;
};

constexpr match_case match_cases[] = {
    // prefixes
    {"c", 1, "c", 0},
    {"co", 1, "co", 0},
    {"copyl", 0, "L", 13},
    {"d", 1, "d", 0},
    {"de", 1, "de", 0},
    {"deb", 0, "0", 3},
    {"des", 1, "des", 0},
    {"descending-h", 0, "n-", 4},
    {"help", 0, "h", 8},
    {"zzz", 2, "zzz", 0},
    {"aaa", 2, "aaa", 0},
    {"0", 2, "0", 0},
    {"", 2, "", 0},
    {"=x", 2, "=x", 0},
    {"jj", 2, "jj", 0},
    {"vers", 0, "V", 22},
    // arguments
    {"help=x", 3, "help=x", 8},
    {"blocks", 4, "blocks", 1},
    {"blocks=", 4, "blocks=", 1},
    {"blocks=6", 0, "b6", 1},
    {"a", 4, "a", 201},
    {"type=st", 0, "i-", 21},
    {"type=SP", 0, "i", 21},
    {"type=S", 6, "type=S", 21},
    {"type=x", 5, "type=x", 21},
    {"debug=a", 6, "debug=a", 3},
    {"debug=al", 0, "3", 3},
    {"debug=abort", 0, "4", 3},
    {"debug=unh", 0, "2", 3},
    {"debug", 0, "0", 3},
    {"holiday-list", 0, "n", 11},
    {"holiday-list=s", 0, "N", 11},
    {"list-of-fixed-dates=l", 0, "C", 213},
    {"mail=Some.Body", 0, "mSome.Body", 17},
    {"long-help=Blocks", 0, "hhBlocks", 15},
    {"grouping-text", 0, "cg", 205},
    {"grouping-text=--", 0, "cg--", 205},
    {"force", 0, "Hyes", 7},
    {"disable-highlighting=no", 3, "disable-highlighting=no", 5},
    // the row without a short text
    {"hidden", -1, "hidden", 206},
    {"hidd=x", 3, "hidd=x", 206},
    // the one row behind v, without a short text: every prefix selects it
    {"w", -1, "week-numbers", 23},
    {"week-numbers", -1, "week-numbers", 23},
    {"week-numbers=1", 3, "week-numbers=1", 23},
    {"weeks", 2, "weeks", 0},
    // the export rows leave every prefix that worked before as it was
    {"i", 1, "i", 0},
    {"ic", -1, "icalendar", 240},
    {"in", 1, "in", 0},
    {"include-h", 0, "ce", 209},
    {"j", -1, "json", 241},
    {"json=x", 3, "json=x", 241},
    // html among the h rows: h and ho stay ambiguous, ht selects it
    {"h", 1, "h", 0},
    {"ho", 1, "ho", 0},
    {"holiday-l", 0, "n", 11},
    {"ht", -1, "html", 24},
    {"html=yes", 3, "html=yes", 24},
};

TEST_F(LongOptions, MatchesNamesAndArguments) {
  for (const auto& c : match_cases) {
    SCOPED_TRACE(c.text);
    // The matcher writes its answer over the input, so each case needs its own writable buffer of
    // full size.
    char buffer[TEXT_BUF];
    std::strcpy(buffer, c.text);
    // No case expects -7, so an id the matcher forgot to set is noticed.
    int id = -7;
    EXPECT_EQ(match_long_option(buffer, id), c.result);
    EXPECT_STREQ(buffer, c.buffer);
    EXPECT_EQ(id, c.id);
  }
}

TEST_F(LongOptions, LongFreeArgumentIsCutToTheBuffer) {
  char buffer[TEXT_BUF];
  // The name with its '=' takes 14 characters, which makes the input exactly MAX_TEXT long. The
  // result is the letter f and the whole argument, 1 + MAX_TEXT - 14 characters.
  std::string text = "resource-file=" + std::string(MAX_TEXT - 14, 'x');
  std::strcpy(buffer, text.c_str());
  int id = 0;
  EXPECT_EQ(match_long_option(buffer, id), 0);
  EXPECT_EQ(std::strlen(buffer), 1u + MAX_TEXT - 14);
  EXPECT_EQ(buffer[0], 'f');
}

TEST_F(LongOptions, DisplaysOptionsForHelpTexts) {
  // Brackets mean the argument may be left out, ARG stands for free text, and fixed words are
  // joined by '|'. Without with_arg the name stands alone, and an id without a row gives an empty
  // text.
  struct {
    int id;
    bool with_arg;
    const char* display;
  } cases[] = {
      {3, true, "--debug[=internal|handled|unhandled|all|abort]"},
      {1, true, "--blocks=ARG"},
      {21, true, "--type=special|standard"},
      {16, true, "--usage[=ARG]"},
      {8, true, "--help"},
      {9, true, "--highlighting=ARG"},
      {9, false, "--highlighting"},
      {206, true, "--hidden"},
      {999, true, ""},
      {0, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_STREQ(long_option_display(c.id, c.with_arg), c.display);
  }
}

}  // namespace
