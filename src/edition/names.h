// names: the month and weekday names and the ordinal suffixes of the
// edition. Element 0 of every table is the text for an index out of range.
#pragma once

extern const char* weekday_names[8];   // "Monday" .. "Sunday"
extern const char* weekday_names2[8];  // "Mo" .. "Su"
// Three-letter weekdays; the German edition has none and repeats the
// two-letter names, so texts that show short weekday names can use this one.
extern const char* weekday_names3[8];
extern const char* month_names[13];   // "January" .. "December"
extern const char* month_names3[13];  // "Jan" .. "Dec"
// The word for week, heading the line of week numbers of a month sheet with
// weekdays as rows, and its two-letter form, heading the week column (weekdays
// as columns) and the line of week numbers of a year sheet.
extern const char* week_name;   // "Week"
extern const char* week_name2;  // "Wk"
// Ordinal suffixes "'th", "'st", "'nd", "'rd"; all empty in the German edition.
extern const char* day_suffixes[4];
