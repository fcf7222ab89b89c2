// kron_hdy: the holiday rules of the edition, the holiday marks of the
// sheets, and the eternal holiday list.
#pragma once

#include <string>

#include "settings.h"

// Legal days of each month (index 0 = January): day of the month, or day of
// the year under -j; ended by the first 0.
extern int hd_marks[12][12];
extern int hd_mark_count[12];

// Entries "yyyymmdd name(28)  M  display text"; owned until printed. The
// name is cut and padded to 28 columns, which in UTF-8 mode may be more
// bytes.
extern char* hd_list[HD_ELEMS_MAX];

constexpr int HD_NAME_LEN = 28;  // columns of the name in an entry
// Position of the mark behind the year in code page 850 mode, where the
// name takes 28 bytes; holiday_mark() finds it in either mode.
constexpr int HD_MARK_OFFSET = 35;

// Where the padded name of `entry` ends (its mark stands two bytes behind).
int holiday_name_end(const char* entry);
// The mark of `entry`: ' ', '#' or '*' (0 for a text too short for one).
char holiday_mark(const char* entry);

// True when holidays can be computed for the span of `year` that starts in
// `first_month`: years 464..9999, or 463 when the span runs on into 464.
bool is_holiday_year(int year, int first_month);

// Computes the holidays of `year` (and of year + 1 for a later fiscal_month).
// The list is emptied first, so it holds each holiday of this computation
// exactly once, whichever caller computed the year before.
void holiday_table(bool clear, bool mark_days);

// holiday_table for the span of `first_year` that starts in `first_month`
// (1 = January; a later month runs on into first_year + 1) instead of the
// processed year and fiscal_month.
void holiday_table_of(int first_year, int first_month, bool clear,
                      bool mark_days);

// Prints the eternal holiday list built by holiday_table and frees its
// entries.
void print_holiday_list();

// The list entry of one holiday of year `yr`: the fixed part (date, name,
// mark) and the display text (weekday, date, distance to the actual date).
std::string holiday_entry(const char* name, char mark, int day, int month,
                          int yr);

// Appends a copy of `entry` unless the list is full; under --debug warns
// when the list holds its maximum. True when the entry was taken.
bool append_holiday_entry(const std::string& entry);

int holiday_list_count();  // entries before the first empty slot
void free_holiday_list();  // frees every entry and empties every slot
