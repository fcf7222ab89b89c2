// sheets: the day grid, the month and year sheets in both layouts, and the
// walk over the months and years that the command selects.
#pragma once

#include "list_frame.h"

constexpr int GRID_CELLS = 12 * 42;  // twelve months of 6 x 7 cells

extern int day_cells[GRID_CELLS];   // day of the month (day of year with -j)
extern int yday_cells[GRID_CELLS];  // day of the year

// Fills both grids with the twelve months from fiscal_month of `year`: month
// slot k owns cells 42k .. 42k + 41, cell 42k + 7w + c being week w and
// column c (column 0 is start_day). The caller clears the grids first.
void fill_month_grid(int year);

// The sheet of `month` of `year` (fiscal_month must be 1), highlighting
// `today` (a date, also when the cells count days of the year).
void print_month_sheet(const list_date& today);

// The year sheet (or span) of `year` from fiscal_month, out_rows blocks of
// out_cols months, highlighting `today` as print_month_sheet does.
void print_year_sheet(const list_date& today);

// Columns of a week line of a year sheet block of `months` months in the
// layout of weekday_columns_flag with cells of format_len, with or without
// the week column of --week-numbers (which widens only the weekdays-as-
// columns layout: weekdays as rows get a line of week numbers instead).
int sheet_line_width(int months, bool week_column);

// The ISO week (1..53) of week w (0..5) of month slot `slot`: in a week that
// starts on another day than Monday, the week of its Thursday, which holds
// most of its days. 0 when the week holds no day of the month.
int grid_week(int slot, int w);

// Weekday `first` + `offset`, wrapped into 1..7: the weekday of column (or
// row) `offset` of a sheet that starts with `first`.
int weekday_after(int first, int offset);

// Calendar month and year of month slot `slot` of the sheet of `year`
// (slots past December belong to the next year).
int grid_slot_month(int slot);
int grid_slot_year(int slot);

// The date of filled grid cell `cell` of month slot `slot`.
void grid_cell_date(int slot, int cell, int& day, int& month, int& year);

// How a filled cell of month `cell_month` of `cell_year` is marked: as the
// day `today` (CELL_ACTUAL, the day the sheet highlights), as a legal
// holiday, or not at all (always CELL_PLAIN without highlighting).
enum { CELL_PLAIN, CELL_ACTUAL, CELL_HOLIDAY };
int cell_mark(int cell, int cell_month, int cell_year, const list_date& today);

// True when the title of the year sheet now drawn names two years (its span
// runs into the next year).
bool year_sheet_two_years();

// Every sheet the command selects, with the lists that follow each sheet of
// a multi-sheet command. The sheets highlight the actual day, or the far end
// of a fixed-date period of days; the actual date itself is left alone.
void print_calendar_sheets();

// After a sheet made for a fixed-date week period: the year of the sheet's
// first month (the year before the actual one when week 1 begins in
// December), for the holiday list that follows; 0 otherwise.
extern int week_sheet_year;

// Cell printers: append grid cell `cell` to line_buf and return the narrow
// flag for the next cell (true after a marked cell, which took one column
// more). `narrow` prints the cell one column narrower.
bool print_plain_cell(int cell, bool narrow);
bool print_marked_cell(int cell, bool after_mark, const char* start,
                       int start_len, const char* end, int end_len);
