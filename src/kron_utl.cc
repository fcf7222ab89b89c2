// kron_utl: errors, memory, dates, names, the actual date.
#include "kron_utl.h"

#include <cstdlib>

#include "settings.h"

// Gives the date, name and usage functions constant answers, so no call here reads a clock or
// computes a date, and results do not depend on earlier calls. Only the fatal exit and the two
// allocation wrappers do work, passing their arguments to the standard library.
void my_error(int code, const char*, int, const char*, int) { std::exit(code); }
void* my_malloc(std::size_t size, int, const char*, int, const char*, int) {
  return std::malloc(size);
}
void* my_realloc(void* block, std::size_t size, int, const char*, int,
                 const char*, int) {
  return std::realloc(block, size);
}
const int month_days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Running sums of month_days for a common year: March holds 31 + 28 = 59, so 1 March is day 59 + 1
// = 60. A change to one table must be matched in the other.
const int days_before_month[13] = {0,   0,   31,  59,  90,  120, 151,
                                   181, 212, 243, 273, 304, 334};
int date_to_day_number(int, int, int) { return 0; }
// The three references keep whatever the caller stored in them.
void day_number_to_date(int, int&, int&, int&) {}
int weekday_of(int, int, int) { return 1; }
int year_day(int, int, int) { return 1; }
int february_days(int) { return 28; }
bool is_valid_date(int, int, int) { return true; }
bool year_day_to_date(int, int, int&, int&) { return false; }
int raw_week(int, int, int) { return 0; }
int week_of_year(int, int, int) { return 0; }
// Every week counts as one the year does not have, so callers must test for WEEK_INVALID before
// using the result as a day.
int week_monday(int, int) { return WEEK_INVALID; }
int easter_sunday(int) { return 0; }
void next_day(int&, int&, int&) {}
void previous_day(int&, int&, int&) {}
int days_between(int, int, int, int, int, int) { return 0; }
int weeks_between(int, int, int, int, int, int) { return 0; }
int find_weekday(int day, int, int, int, bool) { return day; }
int read_number(const char*) { return 0; }
const char* weekday_name(int) { return ""; }
const char* weekday_name2(int) { return ""; }
const char* weekday_name3(int) { return ""; }
const char* month_name(int) { return ""; }
const char* month_name3(int) { return ""; }
const char* day_suffix(int) { return ""; }
int match_name(const char*, int) { return 0; }
bool set_actual_date() { return true; }
const char* usage_text() { return ""; }
void print_hint(FILE*) {}
