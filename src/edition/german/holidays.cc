// The holiday rules and list texts of the German edition: Christian
// holidays and German holidays and memorial days. Texts in code page 850.
#include "edition/holidays.h"

#include <iterator>

namespace {

// Describes the German holidays as data: some rows are plain dates, some count from Easter Sunday,
// and others search for a weekday from a start date and add an offset. WED and SUN number the
// weekdays with Monday as 1. The Sundays before Christmas share one search back from 24 December:
// if it finds the 22nd, -7 gives 15 December, -28 gives 24 November and -35 gives 17 November. The
// rows are not in calendar order, so sorting cannot rely on them. The count follows the table
// through std::size.
constexpr int WED = 3, SUN = 7;

}  // namespace

// clang-format off
holiday_rule holiday_rules[] = {
    // name                          mark kind         day month wday delta
    {"Neujahr",                       ' ', HD_FIXED,      1,  1,   0,   0},
    {"St. Valentinstag",              '*', HD_FIXED,     14,  2,   0,   0},
    {"Rosenmontag",                   '*', HD_EASTER,     0,  0,   0, -48},
    {"Fasching/Fastnacht",            '*', HD_EASTER,     0,  0,   0, -47},
    {"Aschermittwoch",                '*', HD_EASTER,     0,  0,   0, -46},
    {"1'ter April",                   '*', HD_FIXED,      1,  4,   0,   0},
    {"Karfreitag",                    ' ', HD_EASTER,     0,  0,   0,  -2},
    {"Ostersonntag",                  ' ', HD_EASTER,     0,  0,   0,   0},
    {"Ostermontag",                   ' ', HD_EASTER,     0,  0,   0,   1},
    {"Maifeiertag (Tag der Arbeit)",  '#', HD_FIXED,      1,  5,   0,   0},
    {"Muttertag",                     '*', HD_WEEKDAY_FWD, 1, 5, SUN,   7},
    {"Christi Himmelfahrt/Vatertag",  '#', HD_EASTER,     0,  0,   0,  39},
    {"Pfingstsonntag",                ' ', HD_EASTER,     0,  0,   0,  49},
    {"Pfingstmontag",                 ' ', HD_EASTER,     0,  0,   0,  50},
    {"Fronleichnam",                  '#', HD_EASTER,     0,  0,   0,  60},
    {"Tag der Deutschen Einheit",     '#', HD_UNITY,      3, 10,   0,   0},
    {"Erntedankfest",                 '*', HD_WEEKDAY_FWD, 1, 10, SUN,  0},
    {"Reformationstag",               '*', HD_FIXED,     31, 10,   0,   0},
    {"Allerheiligen",                 '#', HD_FIXED,      1, 11,   0,   0},
    // The Wednesday of 16..22 November.
    {"Bu\xE1" "- und Bettag",         '#', HD_REPENTANCE, 16, 11, WED,  0},
    {"St. Nikolaustag",               '*', HD_FIXED,      6, 12,   0,   0},
    {"Heiligabend",                   '*', HD_FIXED,     24, 12,   0,   0},
    {"1'ter Weihnachtstag",           ' ', HD_FIXED,     25, 12,   0,   0},
    {"2'ter Weihnachtstag",           ' ', HD_FIXED,     26, 12,   0,   0},
    {"Silvester",                     '*', HD_FIXED,     31, 12,   0,   0},
    {"Mari\x84" " Himmelfahrt",       '*', HD_FIXED,     15,  8,   0,   0},
    {"Heilige Drei K\x94" "nige",     '*', HD_FIXED,      6,  1,   0,   0},
    {"Palmsonntag",                   '*', HD_EASTER,     0,  0,   0,  -7},
    {"Gr\x81" "ndonnerstag",          '*', HD_EASTER,     0,  0,   0,  -3},
    {"4'ter Advent",                  '*', HD_WEEKDAY_BWD, 24, 12, SUN,  0},
    {"3'ter Advent",                  '*', HD_WEEKDAY_BWD, 24, 12, SUN, -7},
    {"2'ter Advent",                  '*', HD_WEEKDAY_BWD, 24, 12, SUN, -14},
    {"1'ter Advent",                  '*', HD_WEEKDAY_BWD, 24, 12, SUN, -21},
    // The Sundays before the first Advent: A4 + 2 and A4 - 5 in November.
    {"Totensonntag",                  '*', HD_WEEKDAY_BWD, 24, 12, SUN, -28},
    {"Volkstrauertag",                '*', HD_WEEKDAY_BWD, 24, 12, SUN, -35},
};
// clang-format on
const int holiday_rule_count = static_cast<int>(std::size(holiday_rules));

// The strings fill the fields by position, so their order is fixed. In the first one %0*d takes a
// width and the year, and %s takes what stands directly before EIN: with K the line for 2023 ends
// in "KEIN Schaltjahr". The message on the maximum takes a string, the number and another string.
// The blanks in "ist " and ", der " are part of the text and must survive an edit.
holiday_texts hd_texts = {
    "Ewige Feiertagsliste:            Das Jahr %0*d ist %sEIN Schaltjahr",
    "",
    "K",
    "Ewige Feiertagsliste",
    "%sEwige Feiertagsliste hat nun %d Maximaleintr\x84"
    "ge!%s",
    "ist ",
    ", der ",
    "Tag",
    "Tag",
    "e",
};
