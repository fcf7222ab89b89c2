// The holiday rules and list texts of the English edition: Christian
// holidays and memorial days with those of the United States.
#include "edition/holidays.h"

#include <iterator>

namespace {

// Supplies the English edition's holiday rules and the texts for listing them. A rule is a fixed
// date, a distance in days from Easter Sunday, or a weekday sought forward or backward from a
// start date, with delta days added to the day found. Mother's Day is thus the first Sunday from 1
// May on plus 7 days, the second Sunday in May; the first Advent is the last Sunday up to 24
// December less 21 days. Weekdays run from Monday as 1 to Sunday as 7, and rules that need none
// hold 0. The rows are not in date order.
constexpr int MON = 1, TUE = 2, THU = 4, FRI = 5, SAT = 6, SUN = 7;

}  // namespace

// clang-format off
holiday_rule holiday_rules[] = {
    // name                    mark kind          day month wday delta
    {"New Year's Day",          ' ', HD_FIXED,       1,  1,   0,    0},
    {"Ash Wednesday",           '*', HD_EASTER,      0,  0,   0,  -46},
    {"All Fool's Day",          '*', HD_FIXED,       1,  4,   0,    0},
    {"Good Friday",             ' ', HD_EASTER,      0,  0,   0,   -2},
    {"Easter Sunday",           ' ', HD_EASTER,      0,  0,   0,    0},
    {"Easter Monday",           ' ', HD_EASTER,      0,  0,   0,    1},
    {"Mother's Day",            '*', HD_WEEKDAY_FWD, 1,  5, SUN,    7},
    {"Whitsunday",              ' ', HD_EASTER,      0,  0,   0,   49},
    {"Whit Monday",             ' ', HD_EASTER,      0,  0,   0,   50},
    {"Feast of Corpus Christi", '#', HD_EASTER,      0,  0,   0,   60},
    {"Father's Day",            '*', HD_WEEKDAY_FWD, 1,  6, SUN,   14},
    {"Reformation Day",         '*', HD_FIXED,      31, 10,   0,    0},
    {"All Saints' Day",         '#', HD_FIXED,       1, 11,   0,    0},
    {"St. Nicholas' Day",       '*', HD_FIXED,       6, 12,   0,    0},
    {"Christmas Eve",           '*', HD_FIXED,      24, 12,   0,    0},
    {"Christmas Day",           ' ', HD_FIXED,      25, 12,   0,    0},
    {"Boxing Day",              ' ', HD_FIXED,      26, 12,   0,    0},
    {"Sylvester",               '*', HD_FIXED,      31, 12,   0,    0},
    {"Three King's Day",        '*', HD_FIXED,       6,  1,   0,    0},
    {"Palm Sunday",             '*', HD_EASTER,      0,  0,   0,   -7},
    {"Green Thursday",          '*', HD_EASTER,      0,  0,   0,   -3},
    {"4'th Advent",             '*', HD_WEEKDAY_BWD,24, 12, SUN,    0},
    {"3'rd Advent",             '*', HD_WEEKDAY_BWD,24, 12, SUN,   -7},
    {"2'nd Advent",             '*', HD_WEEKDAY_BWD,24, 12, SUN,  -14},
    {"1'st Advent",             '*', HD_WEEKDAY_BWD,24, 12, SUN,  -21},
    {"Martin L. King's Day",    '*', HD_WEEKDAY_FWD, 1,  1, MON,   14},
    {"St. Valentine's Day",     '*', HD_FIXED,      14,  2,   0,    0},
    {"President's Day",         '#', HD_WEEKDAY_FWD, 1,  2, MON,   14},
    {"St. Patrick's Day",       '#', HD_FIXED,      17,  3,   0,    0},
    {"Armed Forces' Day",       '*', HD_WEEKDAY_FWD, 1,  5, SAT,   14},
    {"Memorial Day",            '#', HD_WEEKDAY_BWD,31,  5, MON,    0},
    {"Flag Day",                '*', HD_FIXED,      14,  6,   0,    0},
    {"Independence Day",        '#', HD_FIXED,       4,  7,   0,    0},
    {"Labour Day",              '#', HD_WEEKDAY_FWD, 1,  9, MON,    0},
    {"American Indian Day",     '*', HD_WEEKDAY_FWD, 1,  9, FRI,   21},
    {"Columbus Day",            '*', HD_WEEKDAY_FWD, 1, 10, MON,    7},
    {"Halloween",               '*', HD_FIXED,      31, 10,   0,    0},
    // The first Tuesday after the first Monday is the first Tuesday from
    // the 2nd on.
    {"Election Day",            '#', HD_WEEKDAY_FWD, 2, 11, TUE,    0},
    {"Veterans' Day",           '*', HD_FIXED,      11, 11,   0,    0},
    {"Thanksgiving",            '*', HD_WEEKDAY_FWD, 1, 11, THU,   21},
};

// Taken from the array itself, so an added row is counted without another edit. edition_text_slots
// in console.cc walks this many rows; a count that fell short would leave the remaining names out
// of the UTF-8 conversion.
const int holiday_rule_count = static_cast<int>(std::size(holiday_rules));

// The values are assigned by position, so two swapped strings still compile but show up in the
// wrong place. Two of them are printf formats: the first takes a width, the year and a word, the
// warning takes a string, a number and a string. A reworded text must keep its conversions in the
// same number, type and order.
holiday_texts hd_texts = {
    "Eternal holiday list:            The year %0*d is %s leap year",
    "A",
    "NO",
    "Eternal holiday list",
    "%sEternal holiday list contains %d maximum entries now!%s",
    "is ",
    ", ",
    "day",
    "day",
    "s",
};
