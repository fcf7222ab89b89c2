// Name tables of both editions, the ordinal suffixes and the name matcher
// with its code-page umlaut pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "edition/edition.h"
#include "kron_state.h"
#include "kron_utl.h"
#include "settings.h"
#include "test_edition.h"

namespace {

class Names : public ::testing::Test {
 protected:
  void SetUp() override { reset_kron_state(); }
};

TEST_F(Names, OutOfRangeGivesElementZero) {
  // Held as std::string so that the comparisons below go by content; two char pointers would be
  // compared by address.
  const std::string bad_day = EDITION_GERMAN ? "ung\x81"
                                               "ltiger Tag"
                                             : "invalid day";
  const std::string bad_month = EDITION_GERMAN ? "ung\x81"
                                                 "ltiger Monat"
                                               : "invalid month";
  EXPECT_EQ(weekday_name(0), bad_day);
  EXPECT_EQ(weekday_name2(0), bad_day);
  EXPECT_EQ(weekday_name3(8), bad_day);
  EXPECT_EQ(weekday_name(-1), bad_day);
  EXPECT_EQ(month_name(13), bad_month);
  EXPECT_EQ(month_name3(13), bad_month);
  EXPECT_EQ(month_name3(0), bad_month);
}

TEST_F(Names, Tables) {
  if (EDITION_GERMAN) {
    EXPECT_STREQ(weekday_name(4), "Donnerstag");
    EXPECT_STREQ(weekday_name2(7), "So");
    EXPECT_STREQ(month_name(3), "M\x84rz");
    EXPECT_STREQ(month_name3(3), "M\x84r");
    EXPECT_STREQ(month_name3(10), "Okt");
    EXPECT_STREQ(month_name(12), "Dezember");
  } else {
    EXPECT_STREQ(weekday_name(3), "Wednesday");
    EXPECT_STREQ(weekday_name2(4), "Th");
    EXPECT_STREQ(weekday_name3(7), "Sun");
    EXPECT_STREQ(month_name(9), "September");
    EXPECT_STREQ(month_name3(9), "Sep");
  }
  // Only elements 1 to 7 count, as element 0 holds the longer error text. The longest names are
  // Donnerstag with 10 letters and Wednesday with 9.
  std::size_t longest = 0;
  for (int i = 1; i <= 7; ++i)
    longest = std::max(longest, std::strlen(weekday_name(i)));
  EXPECT_EQ(longest, EDITION_GERMAN ? 10u : 9u);
}

// The last two digits decide before the last one does: 111 and 112 take 'th like 11 and 12, while
// 101 takes 'st and 22 takes 'nd. The German edition returns an empty suffix for every number.
TEST_F(Names, DaySuffix) {
  constexpr struct {
    int n;
    const char* suffix;
  } cases[] = {
      {1, "'st"},   {2, "'nd"},   {3, "'rd"},   {4, "'th"},   {11, "'th"},
      {12, "'th"},  {13, "'th"},  {21, "'st"},  {22, "'nd"},  {23, "'rd"},
      {100, "'th"}, {101, "'st"}, {111, "'th"}, {112, "'th"}, {0, "'th"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_STREQ(day_suffix(c.n), EDITION_GERMAN ? "" : c.suffix);
  }
}

// `kind` selects weekdays or months, and `index` is the number of the name found, with 0 for no
// match.
struct match_case {
  const char* text;
  int kind;
  int index;
};

// `last` points behind the final case, so tables of different lengths can share this loop.
void expect_matches(const match_case* first, const match_case* last) {
  for (; first != last; ++first) {
    SCOPED_TRACE(first->text);
    EXPECT_EQ(match_name(first->text, first->kind), first->index);
  }
}

constexpr int W = MATCH_WEEKDAY;
constexpr int M = MATCH_MONTH;

// These inputs give the same number in either language. Case is ignored, and an ambiguous start
// takes the earlier name: "Ju" is June (6), "s1" Saturday (6). Letters past the third must still
// fit, so "Sept" matches and "Septx" doesn't, while a digit ends the name, as in "Nov11".
TEST_F(Names, MatchInBothEditions) {
  constexpr match_case cases[] = {
      {"", W, 0},       {"", M, 0},    {"x", W, 0},    {"Fr", W, 5},
      {"fr", W, 5},     {"APR", M, 4}, {"Jul", M, 7},  {"jun", M, 6},
      {"Ju", M, 6},     {"Sep", M, 9}, {"Sept", M, 9}, {"Septx", M, 0},
      {"Nov11", M, 11}, {"12", M, 0},  {"s1", W, 6},
  };
  expect_matches(std::begin(cases), std::end(cases));
}

}  // namespace
