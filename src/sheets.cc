// sheets: the day grid and the drawing of month and year sheets in the two
// layouts (weekdays as columns, one line per week; weekdays as rows, one line
// per weekday), with the actual day and the legal holidays highlighted.
//
// Every line is built in line_buf, cut at MAX_TEXT characters, and handed to
// print_text as a sheet line, so -u drops exactly these lines.
//
// Widths: a cell is W = format_len columns wide. A marked cell takes one
// column more (W + 1), so the cell after it is printed one column narrower;
// the running sum over a line therefore stays that of plain cells. Two
// adjacent cells marked with marking characters share one character: the
// end mark of the first stands between the two numbers.
//
// With --week-numbers every week shows its ISO week: weekdays as columns put
// it in a field of three columns (two digits, a blank) in front of each
// month's days, headed by the two-letter word for week; weekdays as rows add
// a line of week numbers under the seven day lines, each number right-aligned
// under the days of its week.
#include "sheets.h"

#include <cstdarg>
#include <cstring>

#include "chars.h"
#include "console.h"
#include "edition/edition.h"
#include "edition/names.h"
#include "html/html.h"
#include "kron_hdy.h"
#include "kron_tty.h"
#include "kron_utl.h"
#include "settings.h"

int day_cells[GRID_CELLS];
int yday_cells[GRID_CELLS];

namespace {

constexpr int CELLS_PER_MONTH = 42;
constexpr int GAP_COLUMNS = 5;  // between months, weekdays as columns
constexpr int GAP_ROWS = 2;     // between months, weekdays as rows
constexpr int WEEK_FIELD = 3;   // the week number in front of a week's days

// --- the line being built ---------------------------------------------------

int line_len;  // characters in line_buf

void line_put(const char* text, std::size_t n) {
  std::size_t room = static_cast<std::size_t>(MAX_TEXT - line_len);
  if (n > room) n = room;
  std::memcpy(line_buf + line_len, text, n);
  line_len += static_cast<int>(n);
  line_buf[line_len] = '\0';
}

void line_put(const char* text) {
  if (text != nullptr) line_put(text, std::strlen(text));
}

[[gnu::format(printf, 1, 2)]] void line_format(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  int n = std::vsnprintf(line_buf + line_len,
                         static_cast<std::size_t>(TEXT_BUF - line_len), format,
                         args);
  va_end(args);
  if (n > 0) line_len = (line_len + n > MAX_TEXT) ? MAX_TEXT : line_len + n;
  line_buf[line_len] = '\0';
}

void line_blanks(int n) {
  if (n > MAX_TEXT - line_len) n = MAX_TEXT - line_len;
  if (n > 0) {
    std::memset(line_buf + line_len, ' ', static_cast<std::size_t>(n));
    line_len += n;
  }
  line_buf[line_len] = '\0';
}

// A number of 0 or more right-aligned in `width` columns, as "%*d" prints
// it (all its digits when they are more).
void line_number(int value, int width) {
  auto day = static_cast<unsigned>(value);
  if (day < 100 && width >= 2 && width <= 8 && line_len + width <= MAX_TEXT) {
    // A day of a cell: blanks and two characters, written in place.
    char* p = line_buf + line_len;
    std::memset(p, ' ', static_cast<std::size_t>(width - 2));
    p += width - 2;
    p[0] = day >= 10 ? DIGIT_PAIRS.text[2 * day] : ' ';
    p[1] = DIGIT_PAIRS.text[2 * day + 1];
    line_len += width;
    line_buf[line_len] = '\0';
    return;
  }
  char digits[12];
  const char* p = put_decimal_before(digits + sizeof digits, day);
  const auto n = static_cast<std::size_t>(digits + sizeof digits - p);
  line_blanks(width - static_cast<int>(n));
  line_put(p, n);
}

// `text` right-aligned in `columns` columns ("%*s" counted on the screen);
// returns the columns taken, more than `columns` for a wider text.
int line_right(const char* text, int columns) {
  const int width = static_cast<int>(text_width(text));
  line_blanks(columns - width);
  line_put(text);
  return width > columns ? width : columns;
}

// `text` left-aligned in `columns` columns ("%-*s" counted on the screen).
void line_left(const char* text, int columns) {
  line_put(text);
  line_blanks(columns - static_cast<int>(text_width(text)));
}

void line_print() {
  print_text(stdout, line_buf, OUT_SHEET);
  line_buf[0] = '\0';
  line_len = 0;
}

// Takes up a line that others may have started or emptied in line_buf.
void line_sync() {
  line_len = static_cast<int>(strnlen(line_buf, MAX_TEXT));
  line_buf[line_len] = '\0';
}

void empty_line() {
  line_buf[0] = '\0';
  line_len = 0;
  line_print();
}

// --- dates of the grid ------------------------------------------------------

bool is_dropped_day(int day, int month, int year) {
  return year == REFORM_YEAR && month == REFORM_MONTH &&
         day >= REFORM_FIRST_DAY && day <= REFORM_LAST_DAY;
}

// The widest full weekday name plus two blanks: the name column of a month
// sheet with weekdays as rows.
int weekday_field_width() {
  int widest = 0;
  for (int wd = 1; wd <= 7; ++wd) {
    int len = static_cast<int>(text_width(weekday_name(wd)));
    if (len > widest) widest = len;
  }
  return widest + 2;
}

// --- cells ------------------------------------------------------------------

// Per-line state of the cell printers.
struct cell_run {
  bool after_mark = false;  // the previous cell was marked
  bool narrow = false;      // print the next cell one column narrower
};

const char* slot_text(const hls_slot& slot) {
  return slot.seq != nullptr ? slot.seq : "";
}

// A cell with both dates: the day of the month in `width` columns and the
// day of the year in three, in parentheses.
void put_both_dates(int cell, int width) {
  line_number(day_cells[cell], width);
  line_put("(", 1);
  line_number(yday_cells[cell], 3);
  line_put(")", 1);
}

// The cell printers on the line the sheet printer builds (line_len holds
// its length).
bool put_plain_cell(int cell, bool narrow) {
  int width = narrow ? format_len - 1 : format_len;
  if (day_cells[cell] == 0) {
    line_blanks(width);
  } else if (cal_both_dates_flag) {
    put_both_dates(cell, narrow ? 2 : 3);
  } else {
    line_number(day_cells[cell], width);
  }
  return false;
}

bool put_marked_cell(int cell, bool after_mark, const char* start,
                     int start_len, const char* end, int end_len) {
  if (start_len > 1 && !after_mark) line_blanks(1);
  line_put(start);
  if (cal_both_dates_flag)
    put_both_dates(cell, 2);
  else
    line_number(day_cells[cell], format_len - 1);
  line_put(end);
  if (end_len > 1) line_blanks(1);
  return true;
}

void print_cell(cell_run& run, int cell, int cell_month, int cell_year,
                const list_date& today) {
  const hls_slot* start = nullptr;
  const hls_slot* end = nullptr;
  switch (cell_mark(cell, cell_month, cell_year, today)) {
    case CELL_ACTUAL:
      start = &hls1_start;
      end = &hls1_end;
      break;
    case CELL_HOLIDAY:
      start = &hls2_start;
      end = &hls2_end;
      break;
  }
  if (start == nullptr) {
    run.narrow = put_plain_cell(cell, run.narrow);
    run.after_mark = false;
    return;
  }
  const char* start_seq = slot_text(*start);
  int start_len = start->len;
  if (run.after_mark && start_len == 1) {
    start_seq = "";
    start_len = 0;
  }
  run.narrow = put_marked_cell(cell, run.after_mark, start_seq, start_len,
                               slot_text(*end), end->len);
  run.after_mark = true;
}

// The seven two-letter weekday names from start_day, each in W columns,
// behind the heading of the week field when the sheet shows week numbers.
void put_weekday_header() {
  if (week_numbers_flag) line_left(week_name2, WEEK_FIELD);
  for (int c = 0; c < 7; ++c)
    line_right(weekday_name2(weekday_after(start_day, c)), format_len);
}

// The week number in front of a week's days (blank for a week without a
// day). The cells behind it start a run of their own.
void put_week_field(cell_run& run, int week) {
  if (week == 0) {
    line_blanks(WEEK_FIELD);
  } else {
    line_number(week, WEEK_FIELD - 1);
    line_blanks(1);
  }
  run = cell_run{};
}

// A week number under the days of its week: right-aligned in the cell like
// the day of the month, so with -jb it stands under the day, not under the
// day of the year.
void put_week_cell(int week) {
  const int digits = cal_both_dates_flag ? 3 : format_len;
  if (week == 0) {
    line_blanks(format_len);
    return;
  }
  line_number(week, digits);
  line_blanks(format_len - digits);
}

}  // namespace

// --- the grid
// -------------------------------------------------------------------

int weekday_after(int first, int offset) {
  return (first - 1 + offset) % 7 + 1;
}

int grid_slot_month(int slot) {
  return (fiscal_month - 1 + slot) % 12 + 1;
}

int grid_slot_year(int slot) {
  return fiscal_month - 1 + slot >= 12 ? year + 1 : year;
}

void grid_cell_date(int slot, int cell, int& day, int& month, int& year) {
  // The days of the year count real days, over the reform gap too.
  day_number_to_date(
      date_to_day_number(1, 1, grid_slot_year(slot)) + yday_cells[cell] - 1,
      day, month, year);
}

bool year_sheet_two_years() {
  // Three-month commands and the two-month week sheet decide by their own
  // start month whether they run into the next year.
  const bool three_months = is_3month_mode || is_3month_mode2;
  const bool two_years =
      (fiscal_month > 1 && !three_months && !week_two_months_flag) ||
      (week_two_months_flag && fiscal_month == 12) ||
      (is_3month_mode && fiscal_month >= 11);
  // There is no year after the last one to name.
  return two_years && year < YEAR_LAST;
}

int cell_mark(int cell, int cell_month, int cell_year, const list_date& today) {
  const int value = day_cells[cell];
  if (!highlight_flag || value == 0) return CELL_PLAIN;
  // Under -j the cells hold days of the year, so today's day is taken as one.
  if (cell_month == today.month && cell_year == today.year &&
      value == (cal_julian_flag ? year_day(today.day, today.month, today.year)
                                : today.day))
    return CELL_ACTUAL;
  const int* marks = hd_marks[cell_month - 1];
  for (int i = 0; i < 12 && marks[i] != 0; ++i)
    if (marks[i] == value) return CELL_HOLIDAY;
  return CELL_PLAIN;
}

void fill_month_grid(int year) {
  int column = weekday_of(1, fiscal_month, year) - start_day + 1;
  if (column <= 0) column += 7;
  int yday = fiscal_month > 1 ? year_day(1, fiscal_month, year) - 1 : 0;
  int m = fiscal_month;
  int y = year;
  for (int slot = 0; slot < 12; ++slot) {
    int cell = CELLS_PER_MONTH * slot + column - 1;
    int length = month_length(m, y);
    for (int d = 1; d <= length; ++d) {
      if (is_dropped_day(d, m, y)) continue;  // the reform gap takes no cell
      ++yday;
      day_cells[cell] = cal_julian_flag ? yday : d;
      yday_cells[cell] = yday;
      ++cell;
      column = column == 7 ? 1 : column + 1;
    }
    if (m < 12) {
      ++m;
    } else {
      if (fiscal_month == 1 || y >= YEAR_LAST) break;
      m = 1;
      ++y;
      yday = 0;
    }
  }
}

int sheet_line_width(int months, bool week_column) {
  const int w = format_len;
  if (!weekday_columns_flag) return months * 6 * w + GAP_ROWS + 2;
  const int month_width = 7 * w + (week_column ? WEEK_FIELD : 0);
  return months * month_width + (months - 1) * GAP_COLUMNS;
}

int grid_week(int slot, int w) {
  const int base = CELLS_PER_MONTH * slot + 7 * w;
  int c = 0;
  while (c < 7 && yday_cells[base + c] == 0) ++c;
  if (c == 7) return 0;
  // The cells of a week are consecutive days, over the reform gap too, and
  // so are the day numbers.
  const int thursday_column = (11 - start_day) % 7;
  const int thursday = date_to_day_number(1, 1, grid_slot_year(slot)) +
                       yday_cells[base + c] - 1 + thursday_column - c;
  // A Thursday behind 31 December 9999 lies in the first days of the year
  // after: week 1. The one before 1 January of year 1 (30 December of year
  // 0) has that 1 January in its week.
  if (thursday > date_to_day_number(31, 12, YEAR_LAST)) return 1;
  int d = 0;
  int m = 0;
  int y = 0;
  day_number_to_date(thursday < 1 ? 1 : thursday, d, m, y);
  return iso_week(d, m, y);
}

// --- cell printers
// ----------------------------------------------------------------

bool print_plain_cell(int cell, bool narrow) {
  line_sync();
  return put_plain_cell(cell, narrow);
}

bool print_marked_cell(int cell, bool after_mark, const char* start,
                       int start_len, const char* end, int end_len) {
  line_sync();
  return put_marked_cell(cell, after_mark, start, start_len, end, end_len);
}

// --- sheets
// ---------------------------------------------------------------------

void print_month_sheet(const list_date& today) {
  if (month < 1 || month > 12) return;
  if (html_flag) {
    html_sheet(false, today);
    return;
  }
  const int w = format_len;
  const int base = CELLS_PER_MONTH * (month - 1);
  const char* name = month_name(month);
  empty_line();
  if (weekday_columns_flag) {
    int name_len = static_cast<int>(text_width(name));
    int width = (7 * w) / 2 + (name_len + 1 + len_year_max) / 2 - len_year_max;
    if (week_numbers_flag) width += WEEK_FIELD;  // centred over the days
    line_right(name, width);
    line_format(" %0*d", len_year_max, year);
    line_print();
    put_weekday_header();
    line_print();
    for (int r = 0; r < 6; ++r) {
      cell_run run;
      if (week_numbers_flag) put_week_field(run, grid_week(month - 1, r));
      for (int c = 0; c < 7; ++c)
        print_cell(run, base + 7 * r + c, month, year, today);
      line_print();
    }
  } else {
    line_format("%s %0*d", name, len_year_max, year);
    line_print();
    empty_line();
    const int field = weekday_field_width();
    for (int r = 0; r < 7; ++r) {
      line_left(weekday_name(weekday_after(start_day, r)), field);
      cell_run run;
      for (int wk = 0; wk < 6; ++wk)
        print_cell(run, base + 7 * wk + r, month, year, today);
      line_print();
    }
    if (week_numbers_flag) {
      line_left(week_name, field);
      for (int wk = 0; wk < 6; ++wk) put_week_cell(grid_week(month - 1, wk));
      line_print();
    }
  }
}

void print_year_sheet(const list_date& today) {
  if (html_flag) {
    html_sheet(true, today);
    return;
  }
  const int w = format_len;
  const bool columns = weekday_columns_flag;
  const int gap = columns ? GAP_COLUMNS : GAP_ROWS;
  empty_line();
  empty_line();

  const int half = sheet_line_width(out_cols, week_numbers_flag) / 2;
  const int week_field = columns && week_numbers_flag ? WEEK_FIELD : 0;
  if (year_sheet_two_years())
    line_format("%*s%0*d/%0*d", half - len_year_max, "", len_year_max, year,
                len_year_max, year + 1);
  else
    line_format("%*s%0*d", half - len_year_max / 2, "", len_year_max, year);
  line_print();
  empty_line();
  empty_line();

  for (int b = 0; b < out_rows; ++b) {
    const int first = b * out_cols;  // slot of the block's first month
    int count = out_cols;
    if (first + count > 12) count = 12 - first;
    if (count <= 0) break;
    if (columns) {
      for (int j = 0; j < count; ++j) {
        const char* name = month_name(grid_slot_month(first + j));
        int name_len = static_cast<int>(text_width(name));
        line_blanks(week_field);
        int taken = line_right(name, (7 * w) / 2 + name_len / 2);
        if (j < count - 1) line_blanks(7 * w + gap - taken);
      }
      line_print();
      for (int j = 0; j < count; ++j) {
        if (j > 0) line_blanks(gap);
        put_weekday_header();
      }
      line_print();
      for (int r = 0; r < 6; ++r) {
        cell_run run;
        for (int j = 0; j < count; ++j) {
          int slot = first + j;
          if (week_numbers_flag) {
            // Behind a marked cell, which took a column more, the gap gives
            // that column back, so the week field keeps its column.
            if (j > 0) line_blanks(run.narrow ? gap - 1 : gap);
            put_week_field(run, grid_week(slot, r));
          } else if (j > 0) {
            line_blanks(gap);
          }
          const int slot_month = grid_slot_month(slot);
          const int slot_year = grid_slot_year(slot);
          for (int c = 0; c < 7; ++c)
            print_cell(run, CELLS_PER_MONTH * slot + 7 * r + c, slot_month,
                       slot_year, today);
        }
        line_print();
      }
    } else {
      for (int j = 0; j < count; ++j) {
        const char* name = month_name(grid_slot_month(first + j));
        line_blanks(gap + 3);
        line_put(name);
        if (j < count - 1)
          line_blanks(6 * w - gap - 3 - static_cast<int>(text_width(name)));
      }
      line_print();
      empty_line();
      for (int r = 0; r < 7; ++r) {
        line_left(weekday_name2(weekday_after(start_day, r)), gap + 2);
        cell_run run;
        for (int j = 0; j < count; ++j) {
          int slot = first + j;
          const int slot_month = grid_slot_month(slot);
          const int slot_year = grid_slot_year(slot);
          for (int wk = 0; wk < 6; ++wk)
            print_cell(run, CELLS_PER_MONTH * slot + 7 * wk + r, slot_month,
                       slot_year, today);
        }
        line_print();
      }
      if (week_numbers_flag) {
        line_left(week_name2, gap + 2);
        for (int j = 0; j < count; ++j)
          for (int wk = 0; wk < 6; ++wk)
            put_week_cell(grid_week(first + j, wk));
        line_print();
      }
    }
    if (b < out_rows - 1) {
      empty_line();
      empty_line();
    }
  }
}
