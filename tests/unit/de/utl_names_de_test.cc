// German name matching with the code-page umlaut pairs: a plain a is no
// umlaut, but the small and the capital umlaut are one letter.
#include <gtest/gtest.h>

#include <iterator>

#include "kron_utl.h"
#include "settings.h"

namespace {

class NamesGerman : public ::testing::Test {
 protected:
  void SetUp() override { init_settings(); }
};

constexpr int W = MATCH_WEEKDAY;
constexpr int M = MATCH_MONTH;

TEST_F(NamesGerman, MatchGermanUmlautPairs) {
  constexpr struct {
    const char* text;
    int kind, index;
  } cases[] = {
      {"m\x84r", M, 3},
      {"M\x8ERZ", M, 3},
      {"M\x84", M, 3},
      {"M", M, 3},
      {"Ma", M, 5},
      {"mai", M, 5},
      {"Marz", M, 0},
      {"Dez24", M, 12},
      {"M\x8E"
       "3",
       M, 3},  // a name prefix with an umlaut before a number
      {"So", W, 7},
      {"S", W, 6},
      {"Do", W, 4},
      {"D", W, 2},
      {"MITTWOCH", W, 3},
      {"Mi3", W, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(match_name(c.text, c.kind), c.index);
  }
}

}  // namespace
