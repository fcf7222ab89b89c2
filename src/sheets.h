// sheets: the day grid, the month and year sheets in both layouts, and the
// walk over the months and years that the command selects.
#pragma once

constexpr int GRID_CELLS = 12 * 42;   // twelve months of 6 x 7 cells

extern int day_cells[GRID_CELLS];     // day of the month (day of year with -j)
extern int yday_cells[GRID_CELLS];    // day of the year

void fill_month_grid(int year);
void print_month_sheet();
void print_year_sheet();
void print_calendar_sheets();
