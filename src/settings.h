// settings.h: the settings record of kron and the types and constants that
// every module shares. All settings are global and live for the run; option
// evaluation writes them, every other module reads them. init_settings() sets
// every default in one place (the edition decides a few of them), so a test
// can start each case from a clean record.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>

// --- limits and constants -------------------------------------------------

constexpr int MAX_TEXT = 1024;          // longest line, word or vector element
constexpr int TEXT_BUF = MAX_TEXT + 1;  // a text buffer with its terminator
constexpr int MY_ARGC_MAX = 64;         // growth step of the argument vector
constexpr int RC_ELEMS_MAX = 1024;      // growth step of the fixed date list
constexpr int HD_ELEMS_MAX = 100;       // slots of the holiday list
constexpr unsigned testval = 2147483647u;  // greatest capacity of any table

constexpr int YEAR_FIRST = 1;
constexpr int YEAR_LAST = 9999;
constexpr int HOLIDAY_YEAR_FIRST = 464;  // holidays need Easter from here on
constexpr int WEEK_INVALID = -52;        // week_monday() of a missing week

constexpr int EXIT_STAT_HELP = 0;     // help, licence, version, pager quit
constexpr int EXIT_STAT_USAGE = 126;  // bad option, command or %DATE

// Fatal error codes; each is also the exit status it ends the run with.
enum error_code {
  ERR_INTERNAL = 99,  // a state the program never expects: its own fault
  ERR_READ_FILE = 109,
  ERR_WRITE_EMAIL = 111,
  ERR_ILLEGAL_VAR_OP = 114,
  ERR_WRITE_RSP_FILE = 115,
  ERR_NO_WHITESPACE = 116,
  ERR_INVALID_NWD = 117,
  ERR_FILE_NOT_FOUND = 118,
  ERR_INVALID_SUB_INCLUDE = 119,
  ERR_MALFORMED_INCLUDE = 120,
  ERR_INVALID_DAY = 121,
  ERR_INVALID_MONTH = 122,
  ERR_INVALID_DATE_FIELD = 123,
  ERR_NO_MEMORY = 124,
  ERR_INVALID_EASTER = 125,
};

// Output modes of print_text: only sheet lines are dropped by -u.
enum { OUT_SHEET = 1, OUT_TEXT = 2 };

// Kinds of name for match_name.
enum { MATCH_WEEKDAY = 1, MATCH_MONTH = 2 };

// Debug levels of --debug.
enum {
  DEB_OFF = -1,
  DEB_INTERNAL = 0,
  DEB_HANDLED = 1,
  DEB_UNHANDLED = 2,
  DEB_ALL = 3,
  DEB_ABORT = 4,
};

// A FILE that closes itself.
struct file_closer {
  void operator()(FILE* fp) const {
    if (fp != nullptr) std::fclose(fp);
  }
};
using file_ptr = std::unique_ptr<FILE, file_closer>;

// --- start-up values and shared buffers ------------------------------------

extern char* prgr_name;  // program name used in every message
extern int len_prgr_name;
extern char** my_argv;    // argument vector; element 0 unused
extern int my_argc;       // slots in use, including slot 0
extern int my_argc_max;   // capacity
extern int len_year_max;  // digits of the greatest year: 4
extern bool is_tty1;      // standard output is a terminal
extern bool is_tty2;      // standard error is a terminal
extern int is_tty;        // terminal highlighting and pager allowed

extern char line_buf[TEXT_BUF];   // the shared line buffer
extern char line_buf2[TEXT_BUF];  // scratch
extern char line_buf3[TEXT_BUF];  // scratch

// The option letters whose argument may also be the next word.
extern const char* const arg_opt_letters;  // "FHRbfmsv"

// --- actual date and system date/time --------------------------------------

extern int act_day, act_month, act_year;
extern int sys_day, sys_month, sys_year;
extern int sys_hour, sys_min, sys_sec;

// --- general settings ------------------------------------------------------

extern bool help_flag;
extern bool ext_help_flag;
extern int long_help_id;  // option whose extended help is wanted, 0 = all
extern bool license_flag;
extern bool version_flag;
extern int debug_level;
extern char* rsp_filename;  // -R
extern char* email_adr;     // -m
extern char* hl_seq;        // -H
extern bool highlight_flag;
extern bool pager_flag;
extern bool suppr_cal_flag;
extern bool weekday_columns_flag;
extern bool flip_format_flag;
extern bool cal_julian_flag;
extern bool cal_both_dates_flag;
extern bool blocks_flag;
extern int out_rows;
extern int out_cols;
extern int format_len;
extern int start_day;
extern bool week_numbers_flag;  // --week-numbers: ISO weeks on the sheets
extern bool html_flag;          // --html: the sheets and lists as one HTML page
extern bool holiday_flag;
extern bool hd_legal_days_only;
extern bool hd_sort_des_flag;
extern bool hd_julian_flag;
extern bool hd_both_dates_flag;
extern bool hd_title_flag;
extern bool hidden_flag;
// The form of the lists: text, or one iCalendar object or JSON document
// (--icalendar, --json) that replaces the sheet and the lists' text.
enum { EXPORT_TEXT, EXPORT_ICALENDAR, EXPORT_JSON };
extern int export_format;
extern char* pct_date;  // the %DATE text, or none
extern bool cal_flag;
extern bool is_leap_year;  // leap flag of the year being shown

// --- command settings ------------------------------------------------------

extern int year;
extern int month;
extern int day;             // processed day (start of a warning period)
extern int month_list[13];  // ended by 0
extern int year_list[12];
extern bool is_fiscal_year;
extern int fiscal_month;  // first month of a year sheet, 1 = January
extern bool is_3month_mode;
extern bool is_3month_mode2;
extern bool is_ext_year;
extern bool is_ext_list;
extern bool is_ext_range;
extern bool rc_have_cmd;

// --- fixed-date settings ---------------------------------------------------

extern bool rc_use_flag;
extern bool rc_all_dates_flag;
extern bool rc_sort_des_flag;
extern char* rc_filename;
extern char* rc_grp_sep;
extern bool rc_show_origin_flag;
extern bool rc_enable_hda_flag;
extern bool rc_enable_hdl_flag;
extern bool rc_week_number_flag;
extern bool rc_omit_date_flag;
extern bool rc_title_flag;
extern bool rc_count_flag;
extern int rc_have_today_in_list;
extern bool rc_period_list;
extern bool rc_julian_flag;
extern bool rc_both_dates_flag;
extern bool rc_period_flag;
extern bool rc_tomorrow_flag;
extern bool rc_week_flag;
extern bool rc_month_flag;
extern bool rc_year_flag;
extern bool rc_week_year_flag;
extern bool rc_forwards_flag;
extern bool rc_backwards_flag;
extern int rc_period;

// Set by the sheet sequencing for a fixed-date week period.
extern bool week_one_month_flag;
extern bool week_two_months_flag;

// A dot command shows three months from fiscal_month; one with a second
// character other than +/- clears is_fiscal_year and shows the actual month
// alone.
bool is_three_month_list();

// Sets every setting above to its default (the edition's where it decides).
void init_settings();
