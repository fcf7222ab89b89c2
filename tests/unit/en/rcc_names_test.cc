// English month and weekday names in date parts.
#include <gtest/gtest.h>

#include "kron_rcc.h"
#include "settings.h"

namespace {

// Feeds date texts to parse_date_part() and compares year, month, day and nth, which are 0 where
// the text gives none. A weekday name in the day's place comes back as its number, Thursday as 4,
// with day_is_weekday set. Relative forms become a date: Easter 1995 was Sunday 16 April, so
// @e+1sun is the 23rd.
TEST(DatePartNamesEnglish, NamesAndRelativeWeekdays) {
  init_settings();
  reset_date_variables();
  const struct {
    const char* text;
    int year, month, day, nth;
    bool is_weekday;
  } cases[] = {
      {"0000Dec24", 0, 12, 24, 0, false},
      {"0000Ma", 0, 3, 0, 0, false},  // March comes before May
      {"0000May", 0, 5, 0, 0, false},
      {"000000thu", 0, 0, 4, 0, true},
      {"000000su9", 0, 0, 7, 9, true},
      {"000000t", 0, 0, 2, 0, true},  // Tuesday comes first
      {"1995@e+1sun", 1995, 4, 23, 0, false},
      {"1995*d1sun", 1995, 1, 1, 0, false},
      {"1995*w0sun", 1995, 1, 1, 0, false},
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
