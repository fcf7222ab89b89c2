// sheets: calendar sheets.
#include "sheets.h"

int day_cells[GRID_CELLS];
int yday_cells[GRID_CELLS];

void fill_month_grid(int) {}
void print_month_sheet() {}
void print_year_sheet() {}
void print_calendar_sheets() {}
