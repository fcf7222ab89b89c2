// kron_utl: fatal errors and the allocation wrappers, Julian/Gregorian date
// arithmetic, month and weekday names, the actual date, the usage line and
// the hint, and the temporary files that no ending of the run leaves behind.
// Dates travel as day, month, year. Up to the edition's reform the Julian
// calendar holds; the days of the reform gap do not exist.
#pragma once

#include <cstddef>
#include <cstdio>

// --- errors and memory -------------------------------------------------------

// Prints the message of `code` to standard error and ends the run with `code`
// as exit status. For 124, `file` is the module and `text` the variable name.
[[noreturn]] void my_error(int code, const char* file, int line,
                           const char* text, int value);

// Ends the run with `status` through exit(): the usage errors, the help
// screens, the pager's quit key. The fuzz builds bring a version that
// returns to their harness, unwinding what the run holds.
[[noreturn]] void my_exit(int status);

// Allocation that never returns null: a failure ends in my_error(code, ...).
void* my_malloc(std::size_t size, int code, const char* module, int line,
                const char* var, int value);
void* my_realloc(void* block, std::size_t size, int code, const char* module,
                 int line, const char* var, int value);

// A standard container that cannot get memory ends the same way, with 124:
// kron_utl installs a new-handler when the program starts.

// Ends the run when an internal invariant does not hold: "<program>:
// <module>:<line>: assertion `<condition>' failed" on standard error, then
// abort(). For states that only a fault of kron itself can bring about.
[[noreturn]] void internal_check_failed(const char* module, int line,
                                        const char* condition);
#define KRON_CHECK(module, condition) \
  ((condition) ? static_cast<void>(0) \
               : internal_check_failed(module, __LINE__, #condition))

// True when the test-only fault switch wants this allocation to fail; the
// release programs link a version that always says false.
bool alloc_fault_hit();

// The large arrays of a long list (its entries, its table) are mapped apart
// from the heap in whole huge pages, aligned to them: the kernel may then
// bring 2 MiB at one page fault instead of 4 KiB, and a fault costs far
// more than the work on the page it brings. HUGE_PAGE is a hint's size, not
// a promise: without huge pages the blocks work as well, page by page.
constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
// `size` bytes (a multiple of HUGE_PAGE), zero-filled, that a page fault
// fills a huge page at a time; no memory ends in my_error(code, ...) as for
// my_malloc.
void* huge_alloc(std::size_t size, int code, const char* module, int line,
                 const char* var, int value);
// The block of huge_alloc at `block` grown to `size` bytes (a multiple of
// HUGE_PAGE, above its `old_size`), moved without a copy of its bytes; its
// old place is given up. No memory ends as for huge_alloc.
void* huge_realloc(void* block, std::size_t old_size, std::size_t size,
                   int code, const char* module, int line, const char* var,
                   int value);
// Gives back the block of huge_alloc of `size` bytes at `block`.
void huge_free(void* block, std::size_t size);
// `size` rounded up to a multiple of HUGE_PAGE.
constexpr std::size_t whole_huge_pages(std::size_t size) {
  return (size + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
}

// --- date arithmetic ---------------------------------------------------------

extern const int month_days[13];         // index 1..12, February 28
extern const int days_before_month[13];  // index 1..12, common year

// Day numbers count the real days from 1 January of year 1 (number 1); the
// dropped days of the reform have none, so consecutive numbers are
// consecutive days of the calendar.
int date_to_day_number(int day, int month, int year);
// The date of day number `number` (1 or more).
void day_number_to_date(int number, int& day, int& month, int& year);
// True for the day numbers of the calendar's days, 1 January 1 to
// 31 December 9999; day_number_to_date knows no others.
bool day_number_exists(int number);
int weekday_of(int day, int month, int year);  // 1 = Monday .. 7 = Sunday
// The day of the year in the reduced counting: the dropped days of the
// reform are not counted, so the day after the gap follows the day before
// it.
int year_day(int day, int month, int year);
// 28 or 29: every fourth year up to the reform, the Gregorian rule after it.
int february_days(int year);
// Days of `month` (1..12): February as february_days; the month of the
// reform counted in full, its dropped days included.
int month_length(int month, int year);
// 365 + leap day: the full-length counting of year_day_to_date, the dropped
// days of the reform included.
int full_year_length(int year);
// The days the year really has: year_day of 31 December, the reduced
// counting, so the reform year is shorter.
int reduced_year_length(int year);
// 0 <= day <= month_length (day 0 passes); the reform gap is not checked.
bool is_valid_date(int day, int month, int year);
// Day `yday` of a year in the full-length counting (`leap` 1 in a leap
// year) as day and month; false (day, month untouched) outside 1..365+leap.
bool year_day_to_date(int yday, int leap, int& day, int& month);
// Day `yday` of `year` in the reduced counting as day and month; false
// (day, month untouched) outside 1..reduced_year_length(year).
bool reduced_year_day_to_date(int yday, int year, int& day, int& month);
// The week of the date counted from the week that holds the year's first
// Thursday (a date before it lies in the last week of the year before;
// year 0 asks for week 53).
int raw_week(int day, int month, int year);
// The ISO 8601 week of a date: weeks run Monday to Sunday, also over the
// reform gap, and week 1 holds the year's first Thursday. week_of_year gives
// 0 to every day of a week 1 that begins in December; iso_week gives 1.
int week_of_year(int day, int month, int year);  // 0..53
int iso_week(int day, int month, int year);      // 1..53
// Full-length day of the year of the Monday of week `week` (0..53, 99 the
// last week), 0 or less when it lies in the year before; WEEK_INVALID for a
// week the year does not have.
int week_monday(int week, int year);
// The same Monday in the reduced counting, as period bounds count; also
// WEEK_INVALID for a week the year does not have.
int reduced_week_monday(int week, int year);
// Easter Sunday of `year` as a reduced day of the year (Julian computus up
// to 1582, Gregorian after it).
int easter_sunday(int year);
// The day after and the day before, across month and year ends; the reform
// gap is not stepped over.
void next_day(int& day, int& month, int& year);
void previous_day(int& day, int& month, int& year);
// The day after, stepping over the dropped days of the reform.
void next_real_day(int& day, int& month, int& year);
// Days from the first date to the second (negative when it lies before).
int days_between(int day1, int month1, int year1, int day2, int month2,
                 int year2);
// Weeks from the week of the first date to that of the second, weeks
// beginning on weekday `week_start` (1 = Monday); negative before it.
int weeks_between(int day1, int month1, int year1, int day2, int month2,
                  int year2, int week_start);
// weeks_between by day numbers: from day number `from`, which lies
// `into_week` days (0..6) after the first day of its week, to day number
// `to`.
int weeks_between_numbers(int from, int into_week, int to);
// The days (0..6) by which the day of day number `day_number` lies after
// the first day of its week, weeks beginning on weekday `week_start`.
int days_into_week(int day_number, int week_start);
// The first day on or after (`forwards`) or on or before `day` of
// month.year that is weekday `weekday` (1..7), as a day of that month: it
// may lie beyond the month's end or before its first day. An invalid
// weekday returns `day`. In the reform month the dropped days are skipped.
int find_weekday(int day, int month, int year, int weekday, bool forwards);
// The day of month.year of its `nth` (1..5) weekday `weekday`, counted in
// the days that exist: in the reform month a weekday after the gap follows
// the one before it. It may lie beyond the month's end (no such weekday),
// or before the month's first day for an `nth` below 1.
int nth_weekday_day(int month, int year, int weekday, int nth);
// The decimal number of `text` after leading zeros; 0 for a negative one or
// one with more than len_year_max characters.
int read_number(const char* text);

// --- names -------------------------------------------------------------------

// The edition's names; an index out of range gives the name of the invalid
// weekday or month. weekday_name2 is two letters long, weekday_name3 and
// month_name3 three (two in German, which has no three-letter weekdays).
const char* weekday_name(int weekday);
const char* weekday_name2(int weekday);
const char* weekday_name3(int weekday);
const char* month_name(int month);
const char* month_name3(int month);
// The ordinal suffix of `number` ("'st", "'nd", "'rd", "'th" in English;
// "" in German).
const char* day_suffix(int number);
// The short weekday of the list's date columns in the edition's date style:
// two or three letters.
const char* style_weekday(int weekday);
// day_suffix, or "" in an edition that writes the day first.
const char* style_day_suffix(int number);
// The first weekday (MATCH_WEEKDAY) or month (MATCH_MONTH) whose full name
// and `text` agree up to the end of either, or up to a digit in `text`
// after at least one character; case-blind for A-Z and the umlaut pairs. In
// UTF-8 mode the text and the names are UTF-8 (a stray byte of the text is
// read as code page 850). 0 when none does.
int match_name(const char* text, int kind);
// Bytes of the umlaut (ä ö ü Ä Ö Ü) that `text` begins with, in the
// console's encoding (or code page 850); 0 when it begins with none.
int umlaut_length(const char* text);

// --- actual date -------------------------------------------------------------

// Records the system date and time (once) and sets the actual date from it or
// from pct_date; false when pct_date is not a valid date.
bool set_actual_date();

// The actual date as the last set_actual_date made it, whatever has been
// stored in act_day.. since.
void recorded_actual_date(int& day, int& month, int& year);

// --- usage line and hint -----------------------------------------------------

const char* usage_text();       // the usage line, built on the first call
void print_hint(FILE* stream);  // the hint, without a final newline

// --- temporary files ---------------------------------------------------------

// The temporary files of a run, one per slot. A file made here is removed
// by every ending of the run that is not its owner's own: exit() (fatal
// errors included) and SIGINT, SIGTERM, SIGHUP or SIGQUIT, whose handler
// removes it and lets the signal end the run as before. Handlers are set
// with the first file; signals ignored at start stay ignored.
enum { TEMP_MAIL = 0, TEMP_RSP = 1, TEMP_SLOTS = 2 };
constexpr std::size_t TEMP_PATH_MAX = 4095;  // characters of a file's path

// Makes dir/prefixXXXXXX (mode 0600, close-on-exec) for `slot`; its
// descriptor, or -1 with errno set (ENAMETOOLONG for too long a path).
int temp_file_create(int slot, const char* dir, const char* prefix);
const char* temp_file_path(int slot);  // the slot's file, or null
void temp_file_keep(int slot);    // the file is no longer temporary (renamed)
void temp_file_remove(int slot);  // removes the slot's file, if any
