// kron_rcc: fixed-date line evaluation: the date part syntax, date
// variables, matching one resource line against the warning period, relative
// dates and the %-sequences of a line's text.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "chars.h"
#include "kron_rcu/entries.h"
#include "list_frame.h"
#include "settings.h"

// The parsed form of a date part.
struct date_part {
  int year;   // 0 every year; -1 invalid or unresolved
  int month;  // 0 every month
  int day;    // 0 every day; 99 last day; weekday when day_is_weekday
  bool day_is_weekday;
  int nth;        // N'th weekday: 0 none, 1..5, 9 last
  int part_len;   // characters consumed
  char rel_mode;  // 'e', a date variable letter, 'D', 'W', or 0
  int rel_offset;
  int rel_weekday;  // 1..7, or 0
};

// Parses the date part at the start of `text` into `record` and returns the
// position after it (after one more blank in a relative form). Relative forms
// are resolved when the date part names a concrete year. With
// `report_errors` a malformed date part ends the run through my_error
// (116, 117, 121, 122, 123, naming `origin`, `line_number` and `line_text`);
// without it the record only gets year -1.
const char* parse_date_part(const char* text, date_part& record,
                            const char* origin, int line_number,
                            const char* line_text, bool report_errors);

// parse_date_part without its shortcut for the plain form below: the date
// part read field by field.
const char* parse_date_part_by_fields(const char* text, date_part& record,
                                      const char* origin, int line_number,
                                      const char* line_text,
                                      bool report_errors);

// The shortcut of parse_date_part for its most frequent form: eight digits
// yyyymmdd with a blank or the end behind them and a month 00..12 or 99.
// Fills `record` as parse_date_part does (its position after the date part
// is text + 8) and returns true; false for every other text, with `record`
// unspecified, which parse_date_part then reads field by field.
inline bool parse_plain_date_part(const char* text, date_part& record) {
  if (len_year_max != 4) return false;
  for (int i = 0; i < 8; ++i)
    if (static_cast<unsigned char>(text[i] - '0') > 9) return false;
  if (text[8] != '\0' && !is_blank_char(text[8])) return false;
  auto two = [text](int i) {
    return (text[i] - '0') * 10 + (text[i + 1] - '0');
  };
  int m = two(4);
  if (m == 99) m = 12;
  if (m > 12) return false;  // error 122 is the fields' to report
  record = date_part{};
  record.year = two(0) * 100 + two(2);
  record.month = m;
  record.day = two(6);
  record.part_len = 8;
  return true;
}

// parse_plain_date_part for the date part at the start of a line buffer,
// which holds at least TEXT_BUF bytes: its first eight bytes are read at
// once, whatever lies behind the line's terminator. Takes and fills exactly
// what parse_plain_date_part does.
inline bool parse_plain_line_date_part(const char* line, date_part& record) {
  if (len_year_max != 4) return false;
  std::uint64_t bytes;
  std::memcpy(&bytes, line, 8);
  // Each byte less '0': a digit leaves 0..9. A byte below '0' leaves its
  // high bit set, one above '9' gets it set by adding 0x76; the borrow or
  // carry that either may pass on only reaches bytes behind a byte that
  // already failed.
  constexpr std::uint64_t ONES = 0x0101010101010101u;
  const std::uint64_t x = bytes - '0' * ONES;
  if (((x + 0x76 * ONES) | x) & (0x80 * ONES)) return false;
  if (line[8] != '\0' && !is_blank_char(line[8])) return false;
  // The first text byte is the lowest: each pair, first digit * 10 + second,
  // lands in the byte of its first digit.
  std::uint64_t pairs = 0;
  if constexpr (std::endian::native == std::endian::little) {
    pairs = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFu;
  } else {
    return parse_plain_date_part(line, record);
  }
  int m = static_cast<int>(pairs >> 32 & 0xFF);
  if (m == 99) m = 12;
  if (m > 12) return false;  // error 122 is the fields' to report
  record = date_part{};
  record.year = static_cast<int>(pairs & 0xFF) * 100 +
                static_cast<int>(pairs >> 16 & 0xFF);
  record.month = m;
  record.day = static_cast<int>(pairs >> 48 & 0xFF);
  record.part_len = 8;
  return true;
}

// parse_date_part's shortcuts for the forms resource files hold most:
// the plain yyyymmdd above, a year alone (yyyy), a weekday of a month
// (yyyymm, a name of two or three letters and an optional N) and a day from
// Easter Sunday of every year (0000@e[+|-]N). For a text of one of these
// that the fields read without a fault, fills `record` and returns the
// position after the date part, both as parse_date_part does; nullptr for
// every other text, with `record` unspecified.
const char* parse_frequent_date_part(const char* text, date_part& record);
// parse_frequent_date_part for the date part at the start of a line buffer
// of at least TEXT_BUF bytes, its plain form by parse_plain_line_date_part.
const char* parse_frequent_line_date_part(const char* line, date_part& record);

// --- date variables
// ------------------------------------------------------------

enum { DVAR_GLOBAL = 1, DVAR_LOCAL = 2 };

struct date_var {
  int global_month, global_day;
  int local_month, local_day;
};
extern date_var date_vars[26];  // index letter - 'a'

// Performs one definition or operation (`a=1127`, `a=b`, `a++`, `a-=3`, ...)
// on the fields of `scope`. False when the text is malformed (the caller
// reports error 114); true also when it was ignored with warning 112 or 113.
// Date values are evaluated for the processed year `year` (with
// is_leap_year); the command line runs before the year is known, so there
// year is 0.
bool assign_date_variable(const char* text, const char* origin, int line_number,
                          int scope);

// The value of variable `letter` (either case): the local value when it has
// one, else the global one. False when the variable is undefined.
bool date_var_value(char letter, int& day, int& month);

// Every variable with a global and no local value takes the global one as
// its local value; called after opening each top-level resource file.
void inherit_global_variables();

// The local values of all 26 variables, for the save/restore around an
// included file: save before reading it, restore after it, so the include's
// changes do not outlive it.
struct local_date_vars {
  int month[26];
  int day[26];
};
void save_local_variables(local_date_vars& saved);
void restore_local_variables(const local_date_vars& saved);

// Forgets every local value (end of a top-level resource file). Does nothing
// under --hidden (hidden_flag), where local values carry over to the next
// file.
void reset_local_variables();

// Clears every global and local value (a fresh run; the unit tests).
void reset_date_variables();

// Warning 112 (invalid date value) or 113 (undefined variable) on standard
// error, given only when debug_level is 0 or more; at the abort level it
// prints "Abort!" and ends the run with `code` as exit status. Line number 0
// names the command line as origin.
void rc_warning(int code, char letter, const char* origin, int line_number,
                const char* text);

// --- relative dates
// ----------------------------------------------------------------

enum { REL_BASE_DATE = 1, REL_BASE_EASTER = 2 };
enum { DW_DAY = 1, DW_WEEK = 2 };

// N days, or the N'th weekday, after (N > 0) or before (N < 0) the base
// date: Easter Sunday of `year`, or day.month. of `year`. Day and month are
// written only on success; a year of 0 never resolves.
bool resolve_relative(int n, int weekday, int& day, int& month, int year,
                      int base_kind);

// The forms *dN[www] and *wN[www] in `year`. Unresolved: day and month 0,
// year -1 (with year 0: the offset into `offset_out`, year stays 0).
bool resolve_day_week(int n, int weekday, int& offset_out, int& day, int& month,
                      int& year, int kind);

// The relative form `mode` for the concrete year `year`: 'e' N days or N'th
// weekday from Easter Sunday, a date variable's letter from its date
// day.month. (given in `day` and `month`), 'D' or 'W' the forms *dN[www]
// and *wN[www]. Day and month receive the date; false when the form does
// not resolve (or `mode` is none of these), day and month then unspecified.
bool resolve_relative_form(char mode, int n, int weekday, int& day, int& month,
                           int year);

// The N'th weekday `day` (1..7) of `month` in `year` (0 means the month /
// year of the frame), with the adjustments that let an every-month line hit
// in a week or tomorrow period crossing a month or year end, found from the
// frame's period start. Left alone (nth 0, or an open month in a list that
// is not one month's) nothing changes; otherwise day_is_weekday is cleared
// and on exit `day` is the day of the month, or `year` is -1.
void resolve_nth_weekday(const list_frame& frame, int& day, int& month,
                         int& year, int& nth, bool& day_is_weekday);

// --- line matching and text expansion
// ------------------------------------------

// 2 when an entry of the list lies in week 0 and week numbers are shown:
// the printer pads the other week columns to its width.
extern int week_pad;

// Expands the %-sequences of the text part `text` for an entry dated
// day.month.entry_year of the list `frame` and writes the result (at most
// `max_len` characters) into `out`, which may be the buffer that holds
// `text`. `entry_year` is the frame's year plus the next-year mark minus
// the previous-year mark;
// `next_year_mark` (0 or 1) is the next-year mark itself. `fields` are the
// line's resolved date part fields. Malformed date arguments end the run
// with the date part messages naming `origin`, `line_number` and
// `line_text`. True when a %s or %e sequence cancels the entry (then `out`
// is left unchanged); otherwise `out_len`, when given, receives the length
// of the text written.
bool expand_text_part(const list_frame& frame, const char* text, char* out,
                      int max_len, int day, int month, int entry_year,
                      int next_year_mark, const date_part& fields,
                      const char* origin, int line_number,
                      const char* line_text, std::size_t* out_len = nullptr);

// expand_text_part, without the next-year mark and the fields, for a text
// whose %-sequences are all counts: distances (%d %w %m %y) and the counts
// of a year alone (%b1933, %y1933), none of them escaped, with an
// expansion that stays below the limit. Writes it to `out`, which must not
// overlap `text`, sets `out_len` and returns true. False for every other
// text, with `out` unspecified. `text` begins with no blank; its first
// `copied` bytes, none of them a '%', are in `out` already.
bool expand_counts(const list_frame& frame, const char* text,
                   std::size_t copied, char* out, int max_len, int day,
                   int month, int entry_year, std::size_t& out_len);

// Checks one resource line against the list `frame` and appends an entry
// "yyyymmdd text" ("yyyymmdd (origin) text" with rc_show_origin_flag) to
// rc_elems for each day of the period it names: none, one, or two (a second
// occurrence in the second year of the span, or today and tomorrow under
// modifier d). `count` is rc_elems_count; an entry equal to the one before
// is not appended again. `line` is a buffer of TEXT_BUF bytes; on a hit it
// receives the expanded text of the first entry. A malformed date part, or a
// fixed date that does not exist, ends the run with 116, 117, 121, 122 or 123
// naming `origin` and `line_number`. Reads the frame and the output settings
// (origin, week numbers, len_year_max), changes no setting; sets week_pad to 2
// when an entry lies in week 0 and week numbers are shown. In a list that keeps
// sources, each entry keeps `origin`, `line_number` and `source_kind`
// (SOURCE_*: a resource file's line unless the list feeds holidays or
// completes its dates).
void rc_match_line(char* line, const char* origin, int& line_number, int& count,
                   const list_frame& frame, int source_kind = SOURCE_FILE);

// Whether the line check matches the lines against the period around the
// frame's today (the month or year of a command aside).
bool is_period_list(const list_frame& frame);

// --- the date-byte filter ----------------------------------------------------

// For a period of one day, a week or a month most lines cannot hit, and
// most of them begin with a plain date part yyyymmdd: the years, months and
// days of month the period touches tell from those eight bytes that such a
// line makes no entry, before the line is parsed or even copied out of the
// read buffer.
struct date_filter {
  bool active = false;  // only for the periods above, the span from January
  int year_first = 0, year_last = 0;  // the years of the period's days
  unsigned months = 0;      // bit m: a day of the period lies in month m
  unsigned days = 0;        // bit d: a day of the period is day d of its month
  int month = 0, year = 0;  // the frame's: those a 00 month or year stands for
  int lengths[13] = {};     // of the months of `year`
  // The offsets from Easter Sunday (0000@e+N) that reach a day of the
  // period, in each of its years: first to last, none when first is
  // greater.
  struct easter_window {
    int first = 1, last = 0;
  } easter[2];
  // The verdicts on the plain date parts yyyymmdd, by year class (year
  // 0000, year_first, year_first + 1, any other year), month row (00..12,
  // 99, and a last row for the months the parser rejects) and day column
  // (00..31, 99, and a last column for the days the parser rejects):
  // PLAIN_PASS, PLAIN_CANNOT_HIT, or PLAIN_ASK where the answer depends on
  // the year itself (February 29 of another year).
  enum : unsigned char { PLAIN_PASS, PLAIN_CANNOT_HIT, PLAIN_ASK };
  static constexpr int YEAR_CLASSES = 4, MONTH_ROWS = 15, DAY_COLUMNS = 34;
  unsigned char plain[YEAR_CLASSES][MONTH_ROWS][DAY_COLUMNS] = {};
  // The weekday names as the name matcher reads two or three ASCII
  // letters: `weekday_keys2[w]` and `weekday_keys3[w]` hold the letters,
  // lowered and packed, that name weekday w (1..7) first; zero where the
  // names do not allow the shortcut.
  unsigned weekday_keys2[8] = {}, weekday_keys3[8] = {};
  // The weekday whose key above may be that of a line's letters, found
  // from the low five bits of the first two of them (a letter's place in
  // the alphabet) without a search: 0 for none; the key itself still has
  // to be compared.
  static constexpr int LETTER_PAIRS = 32 * 32;
  unsigned char weekday_of_pair2[LETTER_PAIRS] = {},
                weekday_of_pair3[LETTER_PAIRS] = {};
  // The N'th weekdays (N 1..5, or 9 for the last) of the period's months
  // that the line check resolves to no day of the period: bit N of
  // `nth_misses[c][m][w]` for weekday w of month m (12 for 99) in year
  // class c (year 0000, year_first, year_first + 1).
  std::uint16_t nth_misses[3][13][8] = {};
};

// The filter of `frame`; inactive for the other periods and lists.
date_filter make_date_filter(const list_frame& frame);

// Whether the line of `len` bytes at `text` (and a byte behind them that
// may be read: its newline, or the terminator of the text) surely gives no
// entry and no message in rc_match_line with the frame `filter` was made
// from: its date part is a plain one the parser takes without a fault, a
// valid date, and names a year, month or day the period does not touch; or it
// is Easter Sunday of every year with a plain offset, 0000@e[+|-]N, that
// reaches no day of the period; or a weekday written yyyymmww[N] or
// yyyymmwww[N] with the first two or three letters of its name, which the
// parser reads without a fault, of a month or year the period does not
// touch or whose N'th the line check resolves to no day of the period.
// False for every other line, which the line check then decides.
bool line_cannot_hit(const date_filter& filter, const char* text,
                     std::size_t len);

// Passes over the plain lines (plain_line_at) at `ptr` in a file's read
// buffer that line_cannot_hit turns away, counting them into
// `line_number` and taking them from `in_pool` as read_line does; returns
// the read position after them, at the first line that is not plain, the
// first one the line check must see, or the end of the buffer. The buffer
// is one of POOL_SIZE bytes (kron_fil.h) whose slack is readable: the
// lines are looked at 16 bytes at a time.
char* pass_lines_that_cannot_hit(const date_filter& filter, char* ptr,
                                 int& in_pool, int& line_number);
