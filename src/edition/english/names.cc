// The English edition's month and weekday names and ordinal suffixes.
#include "edition/names.h"

// Gives months and weekdays their English names for direct lookup by number. Weekdays run from
// Monday at 1 to Sunday at 7 and months from 1 to 12, with slot 0 taken by an error text. Nothing
// here checks an index, so a caller must keep it within the array.
const char* weekday_names[8] = {"invalid day", "Monday",   "Tuesday",
                                "Wednesday",   "Thursday", "Friday",
                                "Saturday",    "Sunday"};
const char* weekday_names2[8] = {"invalid day", "Mo", "Tu", "We",
                                 "Th",          "Fr", "Sa", "Su"};
const char* weekday_names3[8] = {"invalid day", "Mon", "Tue", "Wed",
                                 "Thu",         "Fri", "Sat", "Sun"};
const char* month_names[13] = {
    "invalid month", "January",  "February", "March",  "April",
    "May",           "June",     "July",     "August", "September",
    "October",       "November", "December"};
const char* month_names3[13] = {"invalid month", "Jan", "Feb", "Mar", "Apr",
                                "May",           "Jun", "Jul", "Aug", "Sep",
                                "Oct",           "Nov", "Dec"};
const char* week_name = "Week";
const char* week_name2 = "Wk";
// Day 21 takes slot 1 and day 22 slot 2, but 11 to 13 and last digits of 0 or 4 to 9 need slot 0.
const char* day_suffixes[4] = {"'th", "'st", "'nd", "'rd"};
