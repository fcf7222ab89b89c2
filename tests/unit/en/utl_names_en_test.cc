// English name matching: first name in table order wins, prefixes and
// names followed by a number.
#include <gtest/gtest.h>

#include <iterator>

#include "kron_utl.h"
#include "settings.h"

namespace {

class NamesEnglish : public ::testing::Test {
 protected:
  void SetUp() override { init_settings(); }
};

constexpr int W = MATCH_WEEKDAY;
constexpr int M = MATCH_MONTH;

TEST_F(NamesEnglish, MatchEnglish) {
  constexpr struct {
    const char* text;
    int kind, index;
  } cases[] = {
      {"monday", W, 1},      {"MON", W, 1},  {"Mo", W, 1}, {"Mondays", W, 1},
      {"mon7", W, 1},        {"Monx", W, 0}, {"T", W, 2},  {"S", W, 6},
      {"Su", W, 7},          {"Th", W, 4},   {"M", W, 1},  {"M", M, 3},
      {"Ma", M, 3},          {"May", M, 5},  {"J", M, 1},  {"Dec24", M, 12},
      {"December31", M, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(match_name(c.text, c.kind), c.index);
  }
}

}  // namespace
