// kron_rcc: fixed-date line evaluation: the date part syntax, date
// variables, matching one resource line against the warning period, relative
// dates and the %-sequences of a line's text.
#pragma once

// The parsed form of a date part.
struct date_part {
  int year;             // 0 every year; -1 invalid or unresolved
  int month;            // 0 every month
  int day;              // 0 every day; 99 last day; weekday when day_is_weekday
  bool day_is_weekday;
  int nth;              // N'th weekday: 0 none, 1..5, 9 last
  int part_len;         // characters consumed
  char rel_mode;        // 'e', a date variable letter, 'D', 'W', or 0
  int rel_offset;
  int rel_weekday;      // 1..7, or 0
};

// Returns the position after the date part of `text`.
const char* parse_date_part(const char* text, date_part& record,
                            const char* origin, int line_number,
                            const char* line_text, bool report_errors);

// --- date variables ------------------------------------------------------------

enum { DVAR_GLOBAL = 1, DVAR_LOCAL = 2 };

struct date_var {
  int global_month, global_day;
  int local_month, local_day;
};
extern date_var date_vars[26];  // index letter - 'a'

bool assign_date_variable(const char* text, const char* origin,
                          int line_number, int scope);
void inherit_global_variables();
void rc_warning(int code, char letter, const char* origin, int line_number,
                const char* text);

// --- relative dates ----------------------------------------------------------------

enum { REL_BASE_DATE = 1, REL_BASE_EASTER = 2 };
enum { DW_DAY = 1, DW_WEEK = 2 };

bool resolve_relative(int n, int weekday, int& day, int& month, int year,
                      int base_kind);
bool resolve_day_week(int n, int weekday, int& offset_out, int& day,
                      int& month, int& year, int kind);
void resolve_nth_weekday(int& day, int& month, int& year, int& nth,
                         bool& day_is_weekday);

// --- line matching and text expansion ------------------------------------------

extern char** rc_elems;
extern int rc_elems_count;
extern int rc_elems_max;
extern int week_pad;

// Expands the %-sequences of the text part `text` (in place, at most
// `max_len` characters) for the entry date; true when the entry is cancelled.
bool expand_text_part(char* text, int max_len, int day, int month, int year,
                      const date_part& fields, const char* origin,
                      int line_number);

void rc_match_line(char* line, const char* origin, int& line_number,
                   int& count, int period_start, int period_end,
                   int today_weekday);
