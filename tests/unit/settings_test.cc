// The settings record starts from the same defaults for every case.
#include "settings.h"

#include <gtest/gtest.h>

#include "edition/edition.h"

TEST(Settings, DefaultsComeFromTheEdition) {
  init_settings();
  EXPECT_EQ(weekday_columns_flag, DEFAULT_WEEKDAY_COLUMNS);
  EXPECT_EQ(debug_level, DEB_OFF);
  EXPECT_TRUE(highlight_flag);
  EXPECT_TRUE(rc_title_flag);
  EXPECT_EQ(fiscal_month, 1);
}
