// Printing the eternal holiday list: title forms, month filters of month
// sheets, three-month commands and week displays, -X, -N, and the list
// emptied by the printing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "kron_hdy.h"
#include "kron_state.h"
#include "kron_tty.h"
#include "settings.h"
#include "test_edition.h"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class HolidayPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_kron_state();
    act_day = 4;
    act_month = 8;
    act_year = 1995;
    emu_hls = true;
    hls1_start = hls1_end = hls2_start = hls2_end = {" ", 1};
    holiday_flag = true;
  }
  void TearDown() override { free_holiday_list(); }

  int computed = 0;  // entries before the printing

  // Computes `y` from `start_month` and prints the list for `shown_month`.
  std::vector<std::string> print(int y, int shown_month, int start_month = 1) {
    year = y;
    is_leap_year = y % 4 == 0;
    fiscal_month = start_month;
    month = shown_month;
    holiday_table(true, true);
    computed = holiday_list_count();
    testing::internal::CaptureStdout();
    print_holiday_list();
    return lines_of(testing::internal::GetCapturedStdout());
  }

  // The month of a printed line, from its date text.
  static int month_of(const std::string& line) {
    static const char* const en[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char* const de[] = {"Jan", "Feb", "M\x84r", "Apr",
                                     "Mai", "Jun", "Jul",    "Aug",
                                     "Sep", "Okt", "Nov",    "Dez"};
    const std::size_t from = HD_NAME_LEN + 5;
    for (int m = 0; m < 12; ++m) {
      const std::string name =
          std::string(" ") + (EDITION_GERMAN ? de : en)[m] + " ";
      if (line.find(name, from) != std::string::npos) return m + 1;
    }
    return 0;
  }
};

const char* full_title(bool leap) {
  if (EDITION_GERMAN)
    return leap ? "Ewige Feiertagsliste:            Das Jahr 1996 ist EIN "
                  "Schaltjahr"
                : "Ewige Feiertagsliste:            Das Jahr 1995 ist KEIN "
                  "Schaltjahr";
  return leap
             ? "Eternal holiday list:            The year 1996 is A leap year"
             : "Eternal holiday list:            The year 1995 is NO leap year";
}
const char* short_title() {
  return EDITION_GERMAN ? "Ewige Feiertagsliste:" : "Eternal holiday list:";
}
const std::size_t holidays_1995 = EDITION_GERMAN ? 35 : 40;

TEST_F(HolidayPrint, WholeYearHasTheFullTitle) {
  auto lines = print(1995, 0);
  ASSERT_EQ(lines.size(), 3 + holidays_1995);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], full_title(false));
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3].substr(0, 7), EDITION_GERMAN ? "Neujahr" : "New Yea");
  EXPECT_EQ(holiday_list_count(), 0);
  lines = print(1996, 0);
  EXPECT_EQ(lines[1], full_title(true));
}

TEST_F(HolidayPrint, WithoutTitleOnlyAnEmptyLine) {
  hd_title_flag = false;
  const auto lines = print(1995, 0);
  ASSERT_EQ(lines.size(), 1 + holidays_1995);
  EXPECT_EQ(lines[0], "");
  EXPECT_NE(lines[1], "");
}

TEST_F(HolidayPrint, MonthSheetShowsItsMonthWithTheShortTitle) {
  const auto lines = print(1995, 12);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], short_title());
  EXPECT_EQ(lines[2], "");
  for (std::size_t i = 3; i < lines.size(); ++i)
    EXPECT_EQ(month_of(lines[i]), 12) << lines[i];
  // Advents, St. Nicholas, Christmas Eve and Day, Boxing Day, Sylvester.
  EXPECT_EQ(lines.size() - 3, 9u);
  EXPECT_EQ(holiday_list_count(), 0);  // the other months are freed too
}

TEST_F(HolidayPrint, LegalDaysOnly) {
  hd_legal_days_only = true;
  auto lines = print(1995, 0);
  for (std::size_t i = 3; i < lines.size(); ++i)
    EXPECT_NE(lines[i][HD_NAME_LEN + 2], '*') << lines[i];
  EXPECT_EQ(lines.size() - 3, EDITION_GERMAN ? 13u : 16u);
  // A month of memorial days only prints nothing, not even a title.
  lines = print(1995, EDITION_GERMAN ? 2 : 10);
  EXPECT_TRUE(lines.empty());
}

TEST_F(HolidayPrint, ThreeMonthCommandsAndWeekDisplays) {
  // "." in December: November to January, computed as a span from November.
  is_3month_mode = true;
  is_fiscal_year = true;
  auto lines = print(1995, 0, 11);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], short_title());  // the months lie in two years
  std::vector<int> months;
  for (std::size_t i = 3; i < lines.size(); ++i) {
    const int m = month_of(lines[i]);
    EXPECT_TRUE(m == 11 || m == 12 || m == 1) << lines[i];
    if (months.empty() || months.back() != m) months.push_back(m);
  }
  EXPECT_EQ(months, (std::vector<int>{11, 12, 1}));
  EXPECT_TRUE(is_fiscal_year);  // restored

  // ".+" in August: the three months lie in one year.
  lines = print(1995, 0, 8);
  EXPECT_EQ(lines[1], full_title(false));

  // "..": always the full title.
  is_3month_mode = false;
  is_3month_mode2 = true;
  lines = print(1995, 0, 10);
  EXPECT_EQ(lines[1], full_title(false));

  // A week over December and January.
  is_3month_mode2 = false;
  week_two_months_flag = true;
  lines = print(1995, 12, 12);
  EXPECT_EQ(lines[1], short_title());
  for (std::size_t i = 3; i < lines.size(); ++i) {
    const int m = month_of(lines[i]);
    EXPECT_TRUE(m == 12 || m == 1) << lines[i];
  }
}

TEST_F(HolidayPrint, SpanFromALaterMonthPrintsAllItsMonths) {
  is_fiscal_year = true;
  const auto lines = print(2023, 0, 4);
  EXPECT_EQ(lines[1], short_title());
  EXPECT_EQ(lines.size() - 3, static_cast<std::size_t>(computed));
  EXPECT_GT(computed, static_cast<int>(holidays_1995));  // Easter twice
}

}  // namespace
