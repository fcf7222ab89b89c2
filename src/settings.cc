// settings.cc: the settings record and its defaults.
#include "settings.h"

#include "edition/edition.h"

// Storage for the global settings, plus the function that resets them. Static storage starts as
// zero or null, which is not the default for several settings, so init_settings() has to run
// before options are evaluated; a later call would wipe what they set. It leaves the program name,
// the argument vector with its counts, and the terminal flags untouched, so those survive a reset.
char* prgr_name;
int len_prgr_name;
char** my_argv;
int my_argc;
int my_argc_max;
int len_year_max;
bool is_tty1;
bool is_tty2;
int is_tty;
char line_buf[TEXT_BUF];
char line_buf2[TEXT_BUF];
char line_buf3[TEXT_BUF];
int act_day, act_month, act_year;
int sys_day, sys_month, sys_year;
int sys_hour, sys_min, sys_sec;
bool help_flag;
bool ext_help_flag;
int long_help_id;
bool license_flag;
bool version_flag;
int debug_level;
char* rsp_filename;
char* email_adr;
char* hl_seq;
bool highlight_flag;
bool pager_flag;
bool suppr_cal_flag;
bool weekday_columns_flag;
bool flip_format_flag;
bool cal_julian_flag;
bool cal_both_dates_flag;
bool blocks_flag;
int out_rows;
int out_cols;
int format_len;
int start_day;
bool week_numbers_flag;
bool html_flag;
bool holiday_flag;
bool hd_legal_days_only;
bool hd_sort_des_flag;
bool hd_julian_flag;
bool hd_both_dates_flag;
bool hd_title_flag;
bool hidden_flag;
int export_format;
char* pct_date;
bool cal_flag;
bool is_leap_year;
int year;
int month;
int day;
int month_list[13];
int year_list[12];
bool is_fiscal_year;
int fiscal_month;
bool is_3month_mode;
bool is_3month_mode2;
bool is_ext_year;
bool is_ext_list;
bool is_ext_range;
bool rc_have_cmd;
bool rc_use_flag;
bool rc_all_dates_flag;
bool rc_sort_des_flag;
char* rc_filename;
char* rc_grp_sep;
bool rc_show_origin_flag;
bool rc_enable_hda_flag;
bool rc_enable_hdl_flag;
bool rc_week_number_flag;
bool rc_omit_date_flag;
bool rc_title_flag;
bool rc_count_flag;
int rc_have_today_in_list;
bool rc_period_list;
bool rc_julian_flag;
bool rc_both_dates_flag;
bool rc_period_flag;
bool rc_tomorrow_flag;
bool rc_week_flag;
bool rc_month_flag;
bool rc_year_flag;
bool rc_week_year_flag;
bool rc_forwards_flag;
bool rc_backwards_flag;
int rc_period;
bool week_one_month_flag;
bool week_two_months_flag;
// The extern declaration in settings.h gives this const pointer external linkage; without it the
// name would be local to this source.
const char* const arg_opt_letters = "FHRbfmsv";

void init_settings() {
  len_year_max = 4;  // std::snprintf(nullptr, 0, "%d", YEAR_LAST)
  act_day = act_month = act_year = 0;
  sys_day = sys_month = sys_year = 0;
  sys_hour = sys_min = sys_sec = 0;
  // Sheet drawing measures line_buf with strnlen before appending, so a stale first byte would put
  // old text in front of a cell.
  line_buf[0] = line_buf2[0] = line_buf3[0] = '\0';

  help_flag = ext_help_flag = license_flag = version_flag = false;
  long_help_id = 0;
  // Off is -1, not 0: 0 is already the level DEB_INTERNAL.
  debug_level = DEB_OFF;
  // The pointers are overwritten, not freed.
  rsp_filename = email_adr = hl_seq = pct_date = nullptr;
  highlight_flag = true;
  pager_flag = false;
  suppr_cal_flag = false;
  weekday_columns_flag = DEFAULT_WEEKDAY_COLUMNS;
  flip_format_flag = false;
  cal_julian_flag = cal_both_dates_flag = false;
  blocks_flag = false;
  // Placeholders: with out_rows at 0 a year sheet draws no month blocks, and format_len must be
  // set before cells are laid out.
  out_rows = out_cols = format_len = 0;
  // Not a weekday: weekday_after(0, 0) gives 0, outside 1..7, so a real start day must be set
  // before drawing.
  start_day = 0;
  week_numbers_flag = false;
  html_flag = false;
  holiday_flag = hd_legal_days_only = hd_sort_des_flag = false;
  hd_julian_flag = hd_both_dates_flag = false;
  hd_title_flag = true;
  hidden_flag = false;
  export_format = EXPORT_TEXT;
  cal_flag = true;
  is_leap_year = false;

  year = month = day = 0;
  // Clearing every slot leaves a list filled from the front ended by 0 wherever it stops.
  for (int& m : month_list) m = 0;
  for (int& y : year_list) y = 0;
  is_fiscal_year = false;
  // Month slots count from here: with 1, slot 0 is month 1; a 0 would make it month 0.
  fiscal_month = 1;
  is_3month_mode = is_3month_mode2 = false;
  is_ext_year = is_ext_list = is_ext_range = false;
  rc_have_cmd = false;

  rc_use_flag = rc_all_dates_flag = rc_sort_des_flag = false;
  rc_filename = rc_grp_sep = nullptr;
  rc_show_origin_flag = rc_enable_hda_flag = rc_enable_hdl_flag = false;
  rc_week_number_flag = rc_omit_date_flag = false;
  rc_title_flag = true;
  rc_count_flag = false;
  rc_have_today_in_list = 0;
  rc_period_list = false;
  rc_julian_flag = rc_both_dates_flag = false;
  rc_period_flag = rc_tomorrow_flag = rc_week_flag = false;
  rc_month_flag = rc_year_flag = rc_week_year_flag = false;
  rc_forwards_flag = rc_backwards_flag = false;
  rc_period = 0;
  week_one_month_flag = week_two_months_flag = false;
}

bool is_three_month_list() {
  // is_3month_mode counts only while is_fiscal_year is still set; is_3month_mode2 is enough alone.
  return (is_3month_mode && is_fiscal_year) || is_3month_mode2;
}
