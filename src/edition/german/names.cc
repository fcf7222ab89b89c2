// The German edition's month and weekday names (CP850 bytes); it has no
// three-letter weekdays and no ordinal suffixes.
#include "edition/names.h"

// Gives months and weekdays their German names by number, with Monday as 1, Sunday as 7 and the
// months from 1 to 12. UNG holds the shared beginning of the error texts in slot 0; the compiler
// joins it to the literal after it, so UNG "er Tag" becomes one string. An umlaut is a single
// CP850 byte, which keeps byte count and column count equal.
#define UNG \
  "ung"     \
  "\x81"    \
  "ltig"

const char* weekday_names[8] = {UNG "er Tag", "Montag",  "Dienstag", "Mittwoch",
                                "Donnerstag", "Freitag", "Samstag",  "Sonntag"};
const char* weekday_names2[8] = {UNG "er Tag", "Mo", "Di", "Mi",
                                 "Do",         "Fr", "Sa", "So"};
// Repeats the two-letter forms, so code that aligns these names must not count on three
// characters.
const char* weekday_names3[8] = {UNG "er Tag", "Mo", "Di", "Mi",
                                 "Do",         "Fr", "Sa", "So"};
const char* month_names[13] = {UNG "er Monat",
                               "Januar",
                               "Februar",
                               "M"
                               "\x84"
                               "rz",
                               "April",
                               "Mai",
                               "Juni",
                               "Juli",
                               "August",
                               "September",
                               "Oktober",
                               "November",
                               "Dezember"};
// March is three bytes here like the other short names; in UTF-8 its umlaut would make it four.
const char* month_names3[13] = {UNG "er Monat",
                                "Jan",
                                "Feb",
                                "M"
                                "\x84"
                                "r",
                                "Apr",
                                "Mai",
                                "Jun",
                                "Jul",
                                "Aug",
                                "Sep",
                                "Okt",
                                "Nov",
                                "Dez"};
const char* week_name = "Woche";
const char* week_name2 = "KW";  // Kalenderwoche
const char* day_suffixes[4] = {"", "", "", ""};
