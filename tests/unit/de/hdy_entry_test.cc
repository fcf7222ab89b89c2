// The display text of holiday list entries in the German edition: day
// before the month name, no ordinal suffixes, two-letter weekdays.
#include <gtest/gtest.h>

#include <string>

#include "kron_hdy.h"
#include "kron_tty.h"
#include "settings.h"

namespace {

// Compares the part of holiday_entry()'s result after date, name and mark with fixed German texts.
// SetUp() restores the default settings and sets the actual date to 4 August 1995, from which the
// distances count until a test moves it. The inputs are global variables, so a test changes them
// after SetUp() and then calls text().
class HolidayEntryDe : public ::testing::Test {
 protected:
  void SetUp() override {
    init_settings();
    len_year_max = 4;
    act_day = 4;
    act_month = 8;
    act_year = 1995;
    reset_tty_state();  // marking characters, as in a pipe
  }
  static std::string text(const char* name, char mark, int d, int m, int y) {
    return holiday_entry(name, mark, d, m, y).substr(42);
  }
};

TEST_F(HolidayEntryDe, LegalMemorialAndActualDays) {
  // 14 April is day 104 of 1995 and 4 August day 216, so the distance is 104 - 216 = -112.
  EXPECT_EQ(text("Karfreitag", ' ', 14, 4, 1995),
            "ist Fr, der \xAE"
            "14\xAF"
            "Apr 1995  =  -112 Tage");
  EXPECT_EQ(text("Aschermittwoch", '*', 1, 3, 1995),
            "ist Mi, der   1 M\x84"
            "r 1995  =  -156 Tage");
  EXPECT_EQ(text("Heiligabend", '*', 24, 12, 1995),
            "ist So, der  24 Dez 1995  =  +142 Tage");
  // With the actual date on the entry's own day, the other marking pair is used and the distance
  // is left out.
  act_day = 24;
  act_month = 12;
  EXPECT_EQ(text("Heiligabend", '*', 24, 12, 1995),
            "ist So, der \x11"
            "24\x10"
            "Dez 1995");
  EXPECT_EQ(text("1'ter Weihnachtstag", ' ', 25, 12, 1995),
            "ist Mo, der \xAE"
            "25\xAF"
            "Dez 1995  =    +1 Tag");
  // The year differs from act_year, so no distance follows, although the day is only eight days
  // off.
  EXPECT_EQ(text("Neujahr", ' ', 1, 1, 1996),
            "ist Mo, der \xAE 1\xAF"
            "Jan 1996");
}

TEST_F(HolidayEntryDe, DayOfTheYearForms) {
  hls2_start = hls2_end = {" ", 1};  // highlighting disabled
  hd_julian_flag = true;
  EXPECT_EQ(text("1'ter Weihnachtstag", ' ', 25, 12, 1995),
            "ist Mo, der  359 Tag 1995  =  +143 Tage");
  hd_both_dates_flag = true;
  hls2_start = {"\xAE", 1};
  hls2_end = {"\xAF", 1};
  EXPECT_EQ(text("1'ter Weihnachtstag", ' ', 25, 12, 1995),
            "ist Mo, der \xAE"
            "25(359)\xAF"
            "Dez 1995  =  +143 Tage");
  EXPECT_EQ(text("Heiligabend", '*', 24, 12, 1995),
            "ist So, der  24(358) Dez 1995  =  +142 Tage");
}

TEST_F(HolidayEntryDe, TerminalSequencesKeepTheBlanks) {
  // The sequences take no column, so a blank stands on each outer side, where a marking character
  // would replace it.
  emu_hls = false;
  hls2_start = {"\x1b[36m", 5};
  hls2_end = {"\x1b[0m", 4};
  EXPECT_EQ(text("Karfreitag", ' ', 14, 4, 1995),
            "ist Fr, der  \x1b[36m14\x1b[0m Apr 1995  =  -112 Tage");
}

}  // namespace
