// Calendar sheets: the day grid, the cell printers with their highlighting
// and width rules, the sheet layouts, and the walk over several sheets.
#include "sheets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "kron_hdy.h"
#include "kron_state.h"
#include "kron_tty.h"
#include "kron_utl.h"
#include "settings.h"
#include "test_edition.h"

namespace {

// Each slot holds a string and its length. A mark of one character takes the place of the blank
// between two days; a longer one leaves the blank where it is, even with emu_hls on, as the test
// with marks of 1000 characters shows.
const hls_slot MARK1_START{"\x11", 1}, MARK1_END{"\x10", 1};
const hls_slot MARK2_START{"\xae", 1}, MARK2_END{"\xaf", 1};
const hls_slot ANSI1_START{"\x1b[1m", 4}, ANSI2_START{"\x1b[36m", 5};
const hls_slot ANSI_END{"\x1b[0m", 4};
const hls_slot BLANK{" ", 1};

void use_marking_characters() {
  hls1_start = MARK1_START;
  hls1_end = MARK1_END;
  hls2_start = MARK2_START;
  hls2_end = MARK2_END;
  emu_hls = true;
}

void use_terminal_sequences() {
  hls1_start = ANSI1_START;
  hls1_end = ANSI_END;
  hls2_start = ANSI2_START;
  hls2_end = ANSI_END;
  emu_hls = false;
}

// A zero in yday_cells means an empty cell, so the grid is cleared before another year, start day
// or span is filled in. The holidays go as well, so a test has to enter them after this call.
void clear_grid() {
  std::memset(day_cells, 0, sizeof day_cells);
  std::memset(yday_cells, 0, sizeof yday_cells);
  std::memset(hd_marks, 0, sizeof hd_marks);
  std::memset(hd_mark_count, 0, sizeof hd_mark_count);
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t nl; (nl = text.find('\n', from)) != std::string::npos;
       from = nl + 1)
    lines.push_back(text.substr(from, nl - from));
  return lines;
}

// Output lines of `print` run under the current settings.
template <typename F>
std::vector<std::string> captured(F print) {
  testing::internal::CaptureStdout();
  print();
  std::fflush(stdout);
  return split_lines(testing::internal::GetCapturedStdout());
}

// The sheets with the actual date as the day they highlight.
void print_month() {
  print_month_sheet({act_day, act_month, act_year});
}
void print_year() {
  print_year_sheet({act_day, act_month, act_year});
}

// The cell in which `day` of grid slot `slot` stands, or -1.
int cell_of(int slot, int day) {
  // A slot has 42 cells, six weeks of seven days, so slot 1 covers cells 42 to 83. Slot 0 is the
  // first month of the span, which need not be January. Empty cells are skipped by their zero day
  // of the year.
  for (int c = 42 * slot; c < 42 * slot + 42; ++c)
    if (yday_cells[c] != 0 && day_cells[c] == day) return c;
  return -1;
}

class Sheets : public testing::Test {
 protected:
  // The reset comes first because the values below replace what it sets. A cell is format_len
  // columns wide: 3 for a blank and two digits, 4 for days of the year and 8 for both dates.
  void SetUp() override {
    reset_kron_state();
    clear_grid();
    use_marking_characters();
    format_len = 3;
    start_day = 7;
    out_rows = 4;
    out_cols = 3;
    act_day = 15;
    act_month = 12;
    act_year = 1995;
  }

  // The month sheet of December 1995 (1 December is a Friday), weekdays as
  // columns from Sunday; element r is the line of week r.
  std::vector<std::string> december_weeks() {
    weekday_columns_flag = true;
    month = 12;
    year = 1995;
    fill_month_grid(year);
    auto lines = captured(print_month);
    EXPECT_EQ(lines.size(), 9u);
    lines.erase(lines.begin(), lines.begin() + 3);
    return lines;
  }
};

// --- the grid
// -----------------------------------------------------------------

TEST_F(Sheets, FirstDayStandsInTheColumnOfItsWeekday) {
  // The expected cell is (weekday of the 1st - start day + 7) % 7, with Monday as 1 and Sunday as
  // 7. A Thursday in a week from Sunday gives (4 - 7 + 7) % 7 = 4, and in a week from Friday 6.
  constexpr struct {
    int month, year, start_day, cell;
  } cases[] = {
      {6, 1995, 4, 0},  // 1 June 1995 is a Thursday: first column
      {6, 1995, 5, 6},  // the week starts the day after: last column
      {6, 1995, 7, 4},  // Sunday start: the fifth column
      {1, 1995, 7, 0},  // 1 January 1995 is a Sunday
      {1, 1995, 1, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.month << "/" << c.year << " s" << c.start_day);
    clear_grid();
    start_day = c.start_day;
    fill_month_grid(c.year);
    EXPECT_EQ(cell_of(c.month - 1, 1), 42 * (c.month - 1) + c.cell);
  }
}

TEST_F(Sheets, MonthsUseFourToSixWeekLines) {
  start_day = 7;
  fill_month_grid(2015);  // 1 February 2015 is a Sunday
  EXPECT_EQ(cell_of(1, 1), 42 * 1 + 0);
  EXPECT_EQ(cell_of(1, 28), 42 * 1 + 27);
  // A February of 28 days that begins in the first column fills exactly four lines, so the last 14
  // cells of its slot stay empty.
  for (int c = 42 * 1 + 28; c < 42 * 2; ++c) EXPECT_EQ(day_cells[c], 0);

  clear_grid();
  start_day = 6;  // Saturday: Friday 1 December 1995 in column 7
  fill_month_grid(1995);
  EXPECT_EQ(cell_of(11, 1), 42 * 11 + 6);
  EXPECT_EQ(cell_of(11, 31), 42 * 11 + 7 * 5 + 1);  // the sixth week line
}

TEST_F(Sheets, ReformGapTakesNoCell) {
  const int slot = REFORM_MONTH - 1;
  // The last day before the gap and the first day after it. They stand in neighbouring cells and
  // have consecutive days of the year, so the weekdays run on across the gap.
  const int before = REFORM_FIRST_DAY - 1, after = REFORM_LAST_DAY + 1;
  fill_month_grid(REFORM_YEAR);
  const int c = cell_of(slot, before);
  ASSERT_GE(c, 0);
  EXPECT_EQ(day_cells[c + 1], after);
  EXPECT_EQ(yday_cells[c + 1], yday_cells[c] + 1);
  EXPECT_EQ(yday_cells[c], year_day(before, REFORM_MONTH, REFORM_YEAR));
  for (int d = REFORM_FIRST_DAY; d <= REFORM_LAST_DAY; ++d)
    EXPECT_EQ(cell_of(slot, d), -1) << d;
  // The last day of the reform year is day 355.
  EXPECT_EQ(yday_cells[cell_of(11, 31)], 355);

  clear_grid();
  cal_julian_flag = true;
  fill_month_grid(REFORM_YEAR);
  EXPECT_EQ(day_cells[c], yday_cells[c]);
  EXPECT_EQ(day_cells[c + 1], day_cells[c] + 1);
}

TEST_F(Sheets, SpanRunsIntoTheNextYear) {
  // The span makes slot 0 July, slot 5 December and slot 6 January of the next year. The days of
  // the year follow the calendar year: 1 July is 181 + 1 = 182, and slot 6 starts again at 1.
  fiscal_month = 7;
  fill_month_grid(1995);
  EXPECT_EQ(yday_cells[cell_of(0, 1)], 182);   // 1 July 1995
  EXPECT_EQ(yday_cells[cell_of(5, 31)], 365);  // 31 December 1995
  EXPECT_EQ(yday_cells[cell_of(6, 1)], 1);     // 1 January 1996
  EXPECT_EQ(cell_of(6, 1), 42 * 6 + 1);        // a Monday, Sunday start
  EXPECT_EQ(yday_cells[cell_of(7, 29)], 60);   // 29 February 1996
  EXPECT_GE(cell_of(11, 30), 0);               // 30 June 1996

  clear_grid();
  // The span from July would run into a year that does not exist, so slots 0 to 5 are filled and
  // the six behind them stay empty.
  fill_month_grid(9999);  // there is no year 10000
  EXPECT_GE(cell_of(5, 31), 0);
  for (int c = 42 * 6; c < GRID_CELLS; ++c) ASSERT_EQ(day_cells[c], 0) << c;
}

// --- cells and highlighting
// ------------------------------------------------------

TEST_F(Sheets, ActualDayMarkKeepsTheLineWidth) {
  auto weeks = december_weeks();
  EXPECT_EQ(weeks[0], std::string(17, ' ') + "1  2");
  // The end mark stands where the blank before the 16th would be, so the line keeps its 7 * 3 = 21
  // columns.
  EXPECT_EQ(weeks[2],
            " 10 11 12 13 14\x11"
            "15\x10"
            "16");
  EXPECT_EQ(weeks[5], " 31" + std::string(18, ' '));

  use_terminal_sequences();
  weeks = december_weeks();
  EXPECT_EQ(weeks[2], " 10 11 12 13 14 \x1b[1m15\x1b[0m 16");
}

TEST_F(Sheets, AdjacentHolidaysShareTheMarkBetweenThem) {
  hd_marks[11][0] = 25;
  hd_marks[11][1] = 26;
  act_day = 30;  // the actual day ends its line: it keeps both marks
  auto weeks = december_weeks();
  // Only one column lies between the 25th and the 26th. The end mark of the first day takes it and
  // the start mark of the second is left out. Saturday the 30th has no cell behind it, so its end
  // mark adds a 22nd column.
  EXPECT_EQ(weeks[4],
            " 24\xae"
            "25\xaf"
            "26\xaf"
            "27 28 29\x11"
            "30\x10");

  use_terminal_sequences();
  weeks = december_weeks();
  // Sequences take no column on the screen, so each holiday gets its own pair. The blank after the
  // 30th fills the column that the end mark took above.
  EXPECT_EQ(
      weeks[4],
      " 24 \x1b[36m25\x1b[0m \x1b[36m26\x1b[0m 27 28 29 \x1b[1m30\x1b[0m ");
}

TEST_F(Sheets, NoMarksWithoutHighlightingOrOutsideTheActualYear) {
  struct {
    const char* name;
    bool highlight;
    hls_slot slot;
    int act_year;
    const char* week4;  // holiday on the 25th
  } cases[] = {
      {"-H no blanks", true, BLANK, 1995, " 24 25 26 27 28 29 30"},
      {"highlighting off", false, MARK1_START, 1995, " 24 25 26 27 28 29 30"},
      {"other year", true, MARK2_START, 1996,
       " 24\xae"
       "25\xae"
       "26 27 28 29 30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clear_grid();
    hd_marks[11][0] = 25;
    highlight_flag = c.highlight;
    hls1_start = hls1_end = hls2_start = hls2_end = c.slot;
    act_year = c.act_year;
    auto weeks = december_weeks();
    EXPECT_EQ(weeks[2], " 10 11 12 13 14 15 16");
    EXPECT_EQ(weeks[4], c.week4);
  }
}

// hd_marks must hold the number that the cell shows, so 25 December is entered as 334 + 25 = 359.
// act_day stays the day of the month.
TEST_F(Sheets, DayOfYearCells) {
  cal_julian_flag = true;
  format_len = 4;
  // The actual day 15 December 1995 is marked as day 349 of the year.
  hd_marks[11][0] = 359;
  auto weeks = december_weeks();
  EXPECT_EQ(weeks[2],
            " 344 345 346 347 348\x11"
            "349\x10"
            "350");
  EXPECT_EQ(weeks[4],
            " 358\xae"
            "359\xaf"
            "360 361 362 363 364");
}

TEST_F(Sheets, BothDatesCells) {
  cal_both_dates_flag = true;
  // A blank, two digits and the day of the year in brackets take 1 + 2 + 5 = 8 columns. The five
  // empty cells before Friday 1 December make the 40 blanks.
  format_len = 8;
  auto weeks = december_weeks();
  EXPECT_EQ(weeks[0], std::string(40, ' ') + "  1(335)  2(336)");
  EXPECT_EQ(weeks[2],
            " 10(344) 11(345) 12(346) 13(347) 14(348)\x11"
            "15(349)\x10"
            "16(350)");
}

TEST_F(Sheets, LongSequencesAreCutAtTheLineLimit) {
  const std::string huge(1000, 'x');
  hls1_start = {huge.c_str(), 1000};
  hls1_end = {huge.c_str(), 1000};
  auto weeks = december_weeks();
  // The marks make this line longer than MAX_TEXT, and it is cut to exactly that size. The days
  // before the mark are kept, and the next week is printed whole.
  EXPECT_EQ(weeks[2].size(), static_cast<std::size_t>(MAX_TEXT));
  EXPECT_EQ(weeks[2].substr(0, 16), " 10 11 12 13 14 ");
  EXPECT_EQ(weeks[3], " 17 18 19 20 21 22 23");
}

// --- layouts
// ----------------------------------------------------------------------

TEST_F(Sheets, MonthTitleIsCentredOverTheWeek) {
  weekday_columns_flag = true;
  // A week is 21 columns wide, and the title gets half of the columns left over, rounded up. June
  // 1995 has 9 characters, so (21 - 9) / 2 = 6; May 1995 has 8, and 6.5 becomes 7.
  constexpr struct { int month, blanks; } cases[] = {{6, 6}, {5, 7}, {9, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.month);
    month = c.month;
    year = 1995;
    auto lines = captured(print_month);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1],
              std::string(c.blanks, ' ') + month_name(c.month) + " 1995");
    std::string header;
    for (int wd : {7, 1, 2, 3, 4, 5, 6})
      header.append(" ").append(weekday_name2(wd));
    EXPECT_EQ(lines[2], header);
  }
}

TEST_F(Sheets, MonthWithWeekdaysAsRows) {
  weekday_columns_flag = false;
  start_day = 1;
  month = 6;
  year = 1995;
  fill_month_grid(year);
  auto lines = captured(print_month);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[1], std::string(month_name(6)) + " 1995");
  EXPECT_EQ(lines[2], "");
  // The name column is the longest weekday name and two blanks wide.
  std::string thursday = weekday_name(4);
  thursday.resize(EDITION_GERMAN ? 12 : 11, ' ');
  // Three heading lines and three weekdays come before Thursday. Each row has six week columns: 1
  // June 1995 is a Thursday, so Monday is blank in the first week, and the sixth is blank for both
  // as the month needs only five.
  EXPECT_EQ(lines[3 + 3], thursday + "  1  8 15 22 29   ");
  std::string monday = weekday_name(1);
  monday.resize(EDITION_GERMAN ? 12 : 11, ' ');
  EXPECT_EQ(lines[3], monday + "     5 12 19 26   ");
}

TEST_F(Sheets, YearTitleNamesTwoYearsOnlyForSpansIntoTheNext) {
  weekday_columns_flag = true;
  // Three months of 21 columns with 5 blanks between them are 73 columns wide. That leaves (73 -
  // 4) / 2 = 34 blanks before one year and (73 - 9) / 2 = 32 before two, rounded down.
  const std::string one = std::string(34, ' ') + "1995";
  const std::string two = std::string(32, ' ') + "1995/1996";
  struct {
    const char* name;
    int fiscal_month;
    bool three, quarter, week_two;
    int year;
    std::string title;
  } cases[] = {
      {"January", 1, false, false, false, 1995, one},
      {"span from July", 7, false, false, false, 1995, two},
      {"last year", 7, false, false, false, 9999,
       std::string(34, ' ') + "9999"},
      {"three months from October", 10, true, false, false, 1995, one},
      {"three months from November", 11, true, false, false, 1995, two},
      {"quarter from October", 10, false, true, false, 1995, one},
      {"week sheet Nov-Dec", 11, false, false, true, 1995, one},
      {"week sheet Dec-Jan", 12, false, false, true, 1995, two},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fiscal_month = c.fiscal_month;
    is_3month_mode = c.three;
    is_3month_mode2 = c.quarter;
    week_two_months_flag = c.week_two;
    year = c.year;
    out_rows = 4;
    out_cols = 3;
    auto lines = captured(print_year);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[2], c.title);
  }
}

TEST_F(Sheets, YearSheetBlocks) {
  weekday_columns_flag = true;
  year = 1995;
  fill_month_grid(year);
  auto lines = captured(print_year);
  // 2 + title + 2, four blocks of 8 lines with two empty lines between.
  ASSERT_EQ(lines.size(), 5u + 4 * 8 + 3 * 2);
  for (int i : {0, 1, 3, 4, 13, 14, 23, 24, 33, 34}) EXPECT_EQ(lines[i], "");
  auto centred = [](int m) {
    std::string name = month_name(m);
    return std::string(10 + name.size() / 2 - name.size(), ' ') + name;
  };
  std::string names = centred(1);
  names.resize(26, ' ');
  names += centred(2);
  names.resize(52, ' ');
  names += centred(3);
  EXPECT_EQ(lines[5], names);
  // December 1995 is the last month of the last block; the week of the
  // actual day 15 December is its third week line.
  EXPECT_EQ(lines[35 + 4].substr(2 * 26),
            " 10 11 12 13 14\x11"
            "15\x10"
            "16");
}

TEST_F(Sheets, YearSheetWithWeekdaysAsRows) {
  weekday_columns_flag = false;
  start_day = 1;
  out_rows = 3;
  out_cols = 4;
  year = 1995;
  fill_month_grid(year);
  auto lines = captured(print_year);
  ASSERT_EQ(lines.size(), 5u + 3 * 9 + 2 * 2);
  EXPECT_EQ(lines[2], std::string(38 - 2, ' ') + "1995");
  // Each name starts one column into its month, behind the 4 columns of
  // weekday names.
  std::string names = "     " + std::string(month_name(1));
  names.resize(18, ' ');
  names += "     " + std::string(month_name(2));
  names.resize(36, ' ');
  names += "     " + std::string(month_name(3));
  names.resize(54, ' ');
  names += "     " + std::string(month_name(4));
  EXPECT_EQ(lines[5], names);
  EXPECT_EQ(lines[6], "");
  // Sundays of January to April 1995: no blanks between the months.
  std::string sunday = weekday_name2(7);
  sunday.resize(4, ' ');
  // Each month takes six weeks of three columns. February 1995 has Sundays in its first four
  // weeks, so two blank cells follow before March begins.
  EXPECT_EQ(lines[7 + 6], sunday + "  1  8 15 22 29   " + "  5 12 19 26      " +
                              "  5 12 19 26      " + "  2  9 16 23 30   ");
}

TEST_F(Sheets, ActualDayInTheSecondYearOfASpan) {
  weekday_columns_flag = true;
  fiscal_month = 7;
  year = 1995;
  fill_month_grid(year);
  const std::string marked =
      "\x11"
      "15\x10";
  auto count_marks = [&] {
    int n = 0;
    for (const auto& line : captured(print_year))
      n += line.find(marked) != std::string::npos;
    return n;
  };
  act_month = 1;
  act_year = 1996;
  EXPECT_EQ(count_marks(), 1);
  act_year = 1995;  // January 1995 is not on this sheet
  EXPECT_EQ(count_marks(), 0);
}

// --- the walk over the sheets
// ------------------------------------------------------

// Titles of month sheets, in the order printed.
std::vector<std::string> month_titles(const std::vector<std::string>& lines) {
  std::vector<std::string> titles;
  for (const auto& line : lines)
    for (int m = 1; m <= 12; ++m) {
      // A title is a month name at the start of the line and exactly five more characters, a blank
      // and a four-digit year. This only finds titles that are not indented, hence the weekdays as
      // rows in the fixture below.
      std::string name = month_name(m);
      if (line.compare(0, name.size(), name) == 0 &&
          line.size() == name.size() + 5)
        titles.push_back(line);
    }
  return titles;
}

std::string title(int m, int y) {
  char text[32];
  std::snprintf(text, sizeof text, "%s %04d", month_name(m), y);
  return text;
}

class Sequence : public Sheets {
 protected:
  void SetUp() override {
    Sheets::SetUp();
    weekday_columns_flag = false;  // titles begin the line
    start_day = 1;
  }
};

TEST_F(Sequence, MonthRangeAcrossYears) {
  is_ext_range = true;
  // In a range the first two entries are its ends, and month and year hold the first of them. The
  // walk goes from November 1995 over the turn of the year to February 1996.
  month_list[0] = 11;
  month_list[1] = 2;
  year_list[0] = 1995;
  year_list[1] = 1996;
  month = 11;
  year = 1995;
  auto titles = month_titles(captured(print_calendar_sheets));
  EXPECT_EQ(titles, (std::vector<std::string>{title(11, 1995), title(12, 1995),
                                              title(1, 1996), title(2, 1996)}));
}

TEST_F(Sequence, DescendingMonthList) {
  for (int i = 0; i < 10; ++i) month_list[i] = 11 - i;
  month = 11;
  year = 1995;
  year_list[0] = 1995;
  auto titles = month_titles(captured(print_calendar_sheets));
  ASSERT_EQ(titles.size(), 10u);
  EXPECT_EQ(titles.front(), title(11, 1995));
  EXPECT_EQ(titles.back(), title(2, 1995));
}

TEST_F(Sequence, MonthsWithYearsKeepTheYearOfAnEntryWithout) {
  // The two lists belong together by index. year_list[1] is left at 0, which means no year, so May
  // takes 1995 from the entry before it, while July has its own 1997.
  is_ext_list = true;
  month_list[0] = 1;
  month_list[1] = 5;
  month_list[2] = 7;
  year_list[0] = 1995;
  year_list[2] = 1997;  // the 5 has no year of its own
  month = 1;
  year = 1995;
  auto titles = month_titles(captured(print_calendar_sheets));
  EXPECT_EQ(titles, (std::vector<std::string>{title(1, 1995), title(5, 1995),
                                              title(7, 1997)}));
}

TEST_F(Sequence, YearRangesAndLists) {
  struct {
    const char* name;
    bool fiscal, range;
    // For plain years month_list holds the years and year_list stays 0. For fiscal years
    // month_list holds the starting months and year_list the years.
    int months[3], years[3];
    std::vector<std::string> titles;
  } cases[] = {
      {"1995+1997",
       false,
       true,
       {1995, 1997, 0},
       {0, 0, 0},
       {"1995", "1996", "1997"}},
      {"1997+1996", false, true, {1997, 1996, 0}, {0, 0, 0}, {"1997", "1996"}},
      {"7:1995;7:1996",
       true,
       false,
       {7, 7, 0},
       {1995, 1996, 0},
       {"1995/1996", "1996/1997"}},
      {"1995;1995", false, false, {1995, 1995, 0}, {0, 0, 0}, {"1995", "1995"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reset_kron_state();
    clear_grid();
    use_marking_characters();
    format_len = 3;
    start_day = 1;
    out_rows = 3;
    out_cols = 4;
    act_day = 15, act_month = 12, act_year = 1995;
    weekday_columns_flag = false;
    is_ext_year = true;
    is_ext_range = c.range;
    is_ext_list = !c.range;
    is_fiscal_year = c.fiscal;
    for (int i = 0; i < 3; ++i) {
      month_list[i] = c.months[i];
      year_list[i] = c.years[i];
    }
    year = c.fiscal ? c.years[0] : c.months[0];
    std::vector<std::string> titles;
    for (const auto& line : captured(print_calendar_sheets)) {
      // A title is the only word on its line and starts far to the right, at column 36 for 1995
      // and 34 for 1995/1996. Lines with names or days have more words or start further left.
      auto first = line.find_first_not_of(' ');
      if (first != std::string::npos && first > 20 &&
          line.find_first_of(' ', first) == std::string::npos)
        titles.push_back(line.substr(first));
    }
    EXPECT_EQ(titles, c.titles);
  }
}

TEST_F(Sequence, DayOfYearModeRestoresTheActualDay) {
  cal_julian_flag = true;
  format_len = 4;
  month = 12;
  year = 1995;
  month_list[0] = 12;
  year_list[0] = 1995;
  auto lines = captured(print_calendar_sheets);
  // act_day must be the day of the month again after the walk, although the sheet marks 15
  // December as 334 + 15 = 349.
  EXPECT_EQ(act_day, 15);
  bool marked = false;
  for (const auto& line : lines)
    marked = marked || line.find(
                           "\x11"
                           "349\x10") != std::string::npos;
  EXPECT_TRUE(marked);
}

TEST_F(Sequence, DaysForwardsMoveTheSheetToTheFarEnd) {
  rc_period_flag = rc_forwards_flag = true;
  rc_period = 10;
  month = 12;
  year = 1995;
  month_list[0] = 12;
  year_list[0] = 1995;
  act_day = 25;  // the far end lies in 1996: nothing moves
  auto lines = captured(print_calendar_sheets);
  EXPECT_EQ(month_titles(lines), std::vector<std::string>{title(12, 1995)});
  std::string joined;
  for (const auto& line : lines) joined += line + "\n";
  EXPECT_NE(joined.find("\x11"
                        "25\x10"),
            std::string::npos);

  act_day = 25;  // 5 December: the sheet moves on from November
  act_month = 11;
  act_year = 1995;
  month = 11;
  month_list[0] = 11;
  joined.clear();
  lines = captured(print_calendar_sheets);
  for (const auto& line : lines) joined += line + "\n";
  EXPECT_EQ(month_titles(lines), std::vector<std::string>{title(12, 1995)});
  EXPECT_NE(joined.find("\x11 5\x10"), std::string::npos);
}

TEST_F(Sequence, WeekPeriodShowsTheWeeksMonths) {
  rc_week_year_flag = true;
  act_day = 15, act_month = 6, act_year = 2004;
  year = 2004;
  month = 6;
  month_list[0] = 6;
  year_list[0] = 2004;
  is_leap_year = true;

  // The week touches December 2003 and January 2004, so the walk prints one sheet of two months
  // that starts with month 12. year is 2004 afterwards, though the title begins with 2003.
  rc_period = 1;  // week 1 of 2004 begins on Monday 29 December 2003
  auto lines = captured(print_calendar_sheets);
  EXPECT_TRUE(week_two_months_flag);
  EXPECT_FALSE(week_one_month_flag);
  EXPECT_EQ(out_rows * out_cols, 2);
  bool titled = false;
  for (const auto& line : lines)
    titled = titled || line.find("2003/2004") != std::string::npos;
  EXPECT_TRUE(titled);
  EXPECT_TRUE(is_fiscal_year);
  EXPECT_EQ(fiscal_month, 12);
  EXPECT_EQ(year, 2004);

  // The first run left these set, and the state is not reset between the two runs.
  week_two_months_flag = is_fiscal_year = false;
  fiscal_month = 1;
  year_list[0] = 2004;
  month = 6;
  month_list[0] = 6;
  // Week 1 begins on day -2, so week 25 begins on day -2 + 24 * 7 = 166, which is 14 June in a
  // leap year. The week stays within June, so a single month sheet is enough.
  rc_period = 25;  // Monday 14 to Sunday 20 June 2004
  lines = captured(print_calendar_sheets);
  EXPECT_TRUE(week_one_month_flag);
  EXPECT_EQ(month_titles(lines), std::vector<std::string>{title(6, 2004)});
  EXPECT_EQ(fiscal_month, 6);
}

}  // namespace
