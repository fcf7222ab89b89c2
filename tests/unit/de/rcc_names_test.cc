// German month and weekday names in date parts (CP850 umlauts).
#include <gtest/gtest.h>

#include "kron_rcc.h"
#include "settings.h"

namespace {

TEST(DatePartNamesGerman, NamesAndRelativeWeekdays) {
  init_settings();
  reset_date_variables();
  const struct {
    const char* text;
    int year, month, day, nth;
    bool is_weekday;
  } cases[] = {
      {"0000Dez24", 0, 12, 24, 0, false},
      {"0000M\x84"
       "15",
       0, 3, 15, 0, false},           // the umlaut ends the field
      {"0000Ma", 0, 5, 0, 0, false},  // a plain a is no \x84
      {"000000do", 0, 0, 4, 0, true},
      {"000000so9", 0, 0, 7, 9, true},
      {"000000d", 0, 0, 2, 0, true},  // Dienstag comes first
      {"1995@e+1so", 1995, 4, 23, 0, false},
      {"1995*w0so", 1995, 1, 1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    date_part r;
    parse_date_part(c.text, r, "rc", 1, c.text, true);
    EXPECT_EQ(r.year, c.year);
    EXPECT_EQ(r.month, c.month);
    EXPECT_EQ(r.day, c.day);
    EXPECT_EQ(r.nth, c.nth);
    EXPECT_EQ(r.day_is_weekday, c.is_weekday);
  }
}

}  // namespace
