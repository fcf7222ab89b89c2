// kron_hdy: the holiday rules of the edition, the holiday marks of the
// sheets, and the eternal holiday list.
#pragma once

#include <string>

#include "settings.h"

// Legal days of each month (index 0 = January): day of the month, or day of
// the year under -j; ended by the first 0.
extern int hd_marks[12][12];
extern int hd_mark_count[12];

// Entries "yyyymmdd name(28)  M  display text"; owned until printed.
extern char* hd_list[HD_ELEMS_MAX];

// Position of the mark in an entry: len_year_max + HD_MARK_OFFSET.
constexpr int HD_NAME_LEN = 28;
constexpr int HD_MARK_OFFSET = 35;

// Computes the holidays of `year` (and of year + 1 for a later fiscal_month).
// The list is emptied first, so it holds each holiday of this computation
// exactly once, whichever caller computed the year before.
void holiday_table(bool clear, bool mark_days);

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
