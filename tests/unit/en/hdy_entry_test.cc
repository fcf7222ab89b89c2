// The display text of holiday list entries in the English edition.
#include <gtest/gtest.h>

#include <string>

#include "kron_hdy.h"
#include "kron_tty.h"
#include "settings.h"

namespace {

// Checks the English text of holiday_entry() from the sortable date at the front to the day
// distance at the end. SetUp() puts the global settings back to their defaults and the actual date
// to 4 August 1995; tests then change single globals and compare again. line() drops the date, and
// a further substr(33) drops name and mark, so that those expectations hold only the part under
// test.
class HolidayEntryEn : public ::testing::Test {
 protected:
  void SetUp() override {
    init_settings();
    len_year_max = 4;
    set_actual(4, 8, 1995);
    reset_tty_state();  // marking characters, as in a pipe
  }
  static void set_actual(int d, int m, int y) {
    act_day = d;
    act_month = m;
    act_year = y;
  }
  // The entry from its name on, as the list prints it.
  static std::string line(const char* name, char mark, int d, int m, int y) {
    return holiday_entry(name, mark, d, m, y).substr(9);
  }
};

TEST_F(HolidayEntryEn, FixedPartSortsByDate) {
  // The 42 columns are eight date digits, a blank, 28 columns of name and five with the mark in
  // the middle; the 11 characters of Good Friday thus get 17 + 5 blanks.
  EXPECT_EQ(holiday_entry("Good Friday", ' ', 14, 4, 1995).substr(0, 42),
            "19950414 Good Friday" + std::string(17 + 5, ' '));
  // A name of 32 characters is cut to 28, which here ends in the blank after "and".
  EXPECT_EQ(holiday_entry("Feast of Corpus Christi and more", '#', 15, 6, 1995)
                .substr(0, 42),
            "19950615 Feast of Corpus Christi and   #  ");
}

TEST_F(HolidayEntryEn, LegalMemorialAndActualDays) {
  // The marks ' ' and '#' get the marking pair around the day, '*' gets plain blanks. The 1996
  // entry lies outside the actual year and has no distance.
  const struct {
    const char* name;
    char mark;
    int d, m, y;
    const char* text;
  } cases[] = {
      {"Good Friday", ' ', 14, 4, 1995,
       "is Fri, Apr \xAE"
       "14'th\xAF"
       "1995  =  -112 days"},
      {"Memorial Day", '#', 29, 5, 1995,
       "is Mon, May \xAE"
       "29'th\xAF"
       "1995  =   -67 days"},
      {"Ash Wednesday", '*', 1, 3, 1995,
       "is Wed, Mar   1'st 1995  =  -156 days"},
      {"Labour Day", '#', 4, 9, 1995,
       "is Mon, Sep \xAE 4'th\xAF"
       "1995  =   +31 days"},
      {"Christmas Day", ' ', 25, 12, 1996,
       "is Wed, Dec \xAE"
       "25'th\xAF"
       "1996"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string want = c.name;
    want.resize(HD_NAME_LEN, ' ');
    want += std::string("  ") + c.mark + "  " + c.text;
    EXPECT_EQ(line(c.name, c.mark, c.d, c.m, c.y), want);
  }
}

TEST_F(HolidayEntryEn, ActualDateTakesPairOneAndNoDistance) {
  set_actual(24, 12, 1995);
  EXPECT_EQ(line("Christmas Eve", '*', 24, 12, 1995).substr(33),
            "is Sun, Dec \x11"
            "24'th\x10"
            "1995");
  EXPECT_EQ(line("Christmas Day", ' ', 25, 12, 1995).substr(33),
            "is Mon, Dec \xAE"
            "25'th\xAF"
            "1995  =    +1 day");
  set_actual(27, 12, 1995);
  EXPECT_EQ(line("Christmas Day", ' ', 25, 12, 1995).substr(33),
            "is Mon, Dec \xAE"
            "25'th\xAF"
            "1995  =    -2 days");
  // One day back takes the singular just as one day ahead does.
  set_actual(26, 12, 1995);
  EXPECT_EQ(line("Christmas Day", ' ', 25, 12, 1995).substr(33),
            "is Mon, Dec \xAE"
            "25'th\xAF"
            "1995  =    -1 day");
}

TEST_F(HolidayEntryEn, TerminalSequencesKeepTheBlanks) {
  emu_hls = false;
  hls2_start = {"\x1b[36m", 5};
  hls2_end = {"\x1b[0m", 4};
  EXPECT_EQ(line("Good Friday", ' ', 14, 4, 1995).substr(33),
            "is Fri, Apr  \x1b[36m14'th\x1b[0m 1995  =  -112 days");
}

TEST_F(HolidayEntryEn, DayOfTheYearForms) {
  hls2_start = hls2_end = {" ", 1};  // highlighting disabled
  hd_julian_flag = true;
  EXPECT_EQ(line("Christmas Day", ' ', 25, 12, 1995).substr(33),
            "is Mon,  359'th day 1995  =  +143 days");
  hd_both_dates_flag = true;  // wins over -jn
  hls2_start = {"\xAE", 1};
  hls2_end = {"\xAF", 1};
  EXPECT_EQ(line("Christmas Day", ' ', 25, 12, 1995).substr(33),
            "is Mon, Dec \xAE"
            "25'th(359)\xAF"
            "1995  =  +143 days");
  EXPECT_EQ(line("Christmas Eve", '*', 24, 12, 1995).substr(33),
            "is Sun, Dec  24'th(358) 1995  =  +142 days");
}

TEST_F(HolidayEntryEn, NeighbourYearsOfASpanShowDistances) {
  // With a span over two years the next year's entry gets its distance: 365 - 216 = 149 days to
  // the end of 1995 and one more make +150.
  fiscal_month = 4;  // a year sheet from April 1995 to March 1996
  EXPECT_EQ(line("New Year's Day", ' ', 1, 1, 1996).substr(33),
            "is Mon, Jan \xAE 1'st\xAF"
            "1996  =  +150 days");
  // Back over the turn of the year: 1995 has six days left after day 359, and 6 + 217 gives -223,
  // so the length of 1995 counts and not that of the leap year.
  set_actual(4, 8, 1996);  // day 217 of a leap year
  EXPECT_EQ(line("Christmas Day", ' ', 25, 12, 1995).substr(33),
            "is Mon, Dec \xAE"
            "25'th\xAF"
            "1995  =  -223 days");
}

// Sheets of days of the year (-j) leave the distance as it is.
TEST_F(HolidayEntryEn, JulianSheetsKeepTheDistance) {
  const std::string plain = line("Good Friday", ' ', 14, 4, 1995);
  cal_julian_flag = true;
  EXPECT_EQ(line("Good Friday", ' ', 14, 4, 1995), plain);
  set_actual(10, 1, 1995);
  EXPECT_EQ(line("New Year's Day", ' ', 1, 1, 1995).substr(33),
            "is Sun, Jan \xAE 1'st\xAF"
            "1995  =    -9 days");
}

}  // namespace
