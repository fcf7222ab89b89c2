// kron: option evaluation. Walks the option part of the argument vector,
// turns every option letter into settings, shows the help, licence or version
// screen when asked, and hands the rest of the vector to the command. After
// mail set-up, post_process_settings completes what depends on several
// options: month and year, the block layout, the day field width and the
// starting day.
// A long option is first turned into its short text by the matcher and then
// evaluated letter by letter like any short option; the fixed-date letters
// have their own module.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "edition/edition.h"
#include "kron.h"
#include "kron_tty.h"
#include "kron_utl.h"
#include "screens.h"
#include "settings.h"
#include "sheets.h"

namespace {

// Lower-cases `text` up to its first '='.
void lower_name(char* text) {
  for (; *text != '\0' && *text != '='; ++text)
    *text = static_cast<char>(std::tolower(static_cast<unsigned char>(*text)));
}

// Copies at most MAX_TEXT characters of `text` into `buffer`.
void copy_cut(char* buffer, const char* text) {
  std::size_t len = std::strlen(text);
  if (len > MAX_TEXT) len = MAX_TEXT;
  std::memcpy(buffer, text, len);
  buffer[len] = '\0';
}

bool is_blocks_value(int value) {
  return value == 1 || value == 2 || value == 3 || value == 4 || value == 6 ||
         value == 12;
}

// -h, -?, -hh, -??, -h?, -?h and --long-help=NAME; takes the element.
int eval_help(const char* text, int& pos, bool is_long) {
  help_flag = true;
  char next = text[pos + 1];
  if (next == '\0') {
    pos += 1;
    return OPT_OK;
  }
  if (next != 'h' && next != '?') return OPT_INVALID;
  ext_help_flag = true;
  const char* rest = text + pos + 2;
  pos = static_cast<int>(std::strlen(text));
  if (*rest == '\0') return OPT_OK;
  if (!is_long) return OPT_INVALID;
  copy_cut(line_buf3, rest);
  lower_name(line_buf3);
  int id = 0;
  match_long_option(line_buf3, id);
  if (id == 0) return OPT_BAD_ARGUMENT;
  long_help_id = id;
  return OPT_OK;
}

int eval_highlighting(const char* rest) {
  if (*rest == '\0') return OPT_NO_ARGUMENT;
  if (std::strlen(rest) == 2 && std::tolower((unsigned char)rest[0]) == 'n' &&
      std::tolower((unsigned char)rest[1]) == 'o') {
    highlight_flag = false;
    return OPT_OK;
  }
  if (std::strlen(rest) == 3 && std::tolower((unsigned char)rest[0]) == 'y' &&
      std::tolower((unsigned char)rest[1]) == 'e' &&
      std::tolower((unsigned char)rest[2]) == 's') {
    highlight_flag = true;
    is_tty = 1;
    return OPT_OK;
  }
  set_text_setting(hl_seq, rest, "hl_seq");
  highlight_flag = true;
  return OPT_OK;
}

int eval_julian(const char* rest) {
  if (*rest == '\0') {
    cal_julian_flag = true;
    cal_both_dates_flag = false;
  } else if (std::strcmp(rest, "b") == 0) {
    cal_julian_flag = false;
    cal_both_dates_flag = true;
  } else if (std::strcmp(rest, "c") == 0) {
    rc_julian_flag = true;
  } else if (std::strcmp(rest, "cb") == 0) {
    rc_both_dates_flag = true;
  } else if (std::strcmp(rest, "n") == 0) {
    hd_julian_flag = true;
  } else if (std::strcmp(rest, "nb") == 0) {
    hd_both_dates_flag = true;
  } else {
    return OPT_BAD_ARGUMENT;
  }
  return OPT_OK;
}

int eval_blocks(const char* rest) {
  if (*rest == '\0') return OPT_NO_ARGUMENT;
  blocks_flag = true;
  while (rest[0] == '0' && rest[1] != '\0') ++rest;
  out_rows = read_number(rest);
  if (!is_blocks_value(out_rows)) return OPT_BAD_ARGUMENT;
  suppr_cal_flag = false;
  return OPT_OK;
}

int eval_starting_day(const char* rest) {
  if (*rest == '\0') return OPT_NO_ARGUMENT;
  start_day = read_number(rest);
  if (start_day == 0) start_day = match_name(rest, MATCH_WEEKDAY);
  if (start_day == 0 && std::isdigit(static_cast<unsigned char>(*rest)))
    start_day = -1;
  suppr_cal_flag = false;
  if (start_day != -1 && (start_day < 1 || start_day > 7))
    return OPT_BAD_ARGUMENT;
  return OPT_OK;
}

// One general option letter at text[pos]; advances pos past what it took.
int eval_general_letter(const char* text, int& pos, bool is_long) {
  char letter = text[pos];
  const char* rest = text + pos + 1;
  int rest_end = static_cast<int>(std::strlen(text));
  // Letters that stand alone or take the rest of the element.
  auto single = [&](bool& flag, bool value) {
    flag = value;
    pos += 1;
    return *rest == '\0' ? OPT_OK : OPT_INVALID;
  };
  switch (letter) {
    case 'h':
    case '?':
      return eval_help(text, pos, is_long);
    case 'L':
      return single(license_flag, true);
    case 'V':
      return single(version_flag, true);
    case 'u':
      return single(suppr_cal_flag, true);
    case 'p':
      return single(pager_flag, true);
    case 'X':
      return single(hd_title_flag, false);
    case 'R':
      pos = rest_end;
      if (*rest == '\0') return OPT_NO_ARGUMENT;
      set_text_setting(rsp_filename, rest, "rsp_filename");
      return OPT_OK;
    case 'v':
      // The date variables were defined before the actual date was taken.
      pos = rest_end;
      return *rest == '\0' ? OPT_NO_ARGUMENT : OPT_OK;
    case 'H':
      pos = rest_end;
      return eval_highlighting(rest);
    case 'i':
      pos = rest_end;
      suppr_cal_flag = false;
      weekday_columns_flag = !DEFAULT_WEEKDAY_COLUMNS;
      flip_format_flag = rest[0] == '-';
      if (rest[0] == '\0' || (rest[0] == '-' && rest[1] == '\0')) return OPT_OK;
      return OPT_BAD_ARGUMENT;
    case 'n':
    case 'N':
      pos = rest_end;
      holiday_flag = true;
      hd_legal_days_only = letter == 'N';
      hd_sort_des_flag = rest[0] == '-';
      if (rest[0] == '\0' || rest[0] == '-') return OPT_OK;
      return OPT_BAD_ARGUMENT;
    case 'j':
      pos = rest_end;
      return eval_julian(rest);
    case 'b':
      pos = rest_end;
      return eval_blocks(rest);
    case 's':
      pos = rest_end;
      return eval_starting_day(rest);
    case 'm':
      // Text other than '+' or '-' behind m is the mail address; the month
      // period modifier never reaches this point.
      pos = rest_end;
      set_text_setting(email_adr, rest, "email_adr");
      return OPT_OK;
    default:
      pos += 1;
      return OPT_INVALID;
  }
}

// Evaluates the letters of one option element (behind its switch).
void eval_option_element(const char* element) {
  bool is_long = false;
  std::string text = element;
  int pos = 1;
  while (static_cast<std::size_t>(pos) < text.size()) {
    int error = OPT_OK;
    if (text[pos] == '-') {
      is_long = true;
      copy_cut(line_buf3, text.c_str() + pos + 1);
      lower_name(line_buf3);
      int id = 0;
      int result = match_long_option(line_buf3, id);
      if (result > 0) report_option_error(result, element, true);
      if (id == LONGOPT_HIDDEN) {
        hidden_flag = true;
        return;
      }
      if (id == LONGOPT_WEEK_NUMBERS) {
        week_numbers_flag = true;
        return;
      }
      // Of the output forms --html, --icalendar and --json the last holds.
      if (id == LONGOPT_HTML) {
        html_flag = true;
        export_format = EXPORT_TEXT;
        return;
      }
      if (id == LONGOPT_ICALENDAR || id == LONGOPT_JSON) {
        export_format = id == LONGOPT_JSON ? EXPORT_JSON : EXPORT_ICALENDAR;
        html_flag = false;
        return;
      }
      if (id == LONGOPT_DEBUG) return;
      text = line_buf3;
      pos = 0;
      continue;
    }
    if (is_fixed_date_letter(text.c_str(), pos))
      error = eval_fixed_date_letter(text.c_str(), pos, is_long);
    else
      error = eval_general_letter(text.c_str(), pos, is_long);
    if (error != OPT_OK) report_option_error(error, element, is_long);
  }
}

// Help wins over licence, licence over version; all end the run with 0.
[[noreturn]] void show_screen_and_exit() {
  if (is_tty1 && is_tty2) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    get_tty_size(&tty_rows, &tty_cols);
  }
  init_highlighting(hl_seq);
  if (help_flag) {
    if (ext_help_flag)
      print_long_help(stdout, long_help_id);
    else
      print_short_help(stdout);
  } else {
    std::string banner = std::string(prgr_name) + kron_version_text;
    if (license_flag)
      print_license_screen(stdout, banner.c_str());
    else
      print_version_screen(stdout, banner.c_str());
  }
  my_exit(EXIT_STAT_HELP);
}

// The week column widens every month of a block with weekdays as columns. A
// block that fitted a screen of 80 columns without it but not with it takes
// fewer months, as a wider -j block does: a year sheet two months a block
// (six blocks, -b4 too), a three-month command one month a block. A block
// that was wider than 80 columns already keeps its months.
void fit_week_column() {
  constexpr int SCREEN_COLUMNS = 80;
  if (sheet_line_width(out_cols, false) > SCREEN_COLUMNS) return;
  const bool three_months = is_3month_mode || is_3month_mode2;
  while (out_cols > 1 && sheet_line_width(out_cols, true) > SCREEN_COLUMNS) {
    if (three_months) {
      out_cols = 1;
      out_rows = 3;
    } else {
      do --out_cols;
      while (12 % out_cols != 0);
      out_rows = 12 / out_cols;
    }
  }
}

}  // namespace

void set_text_setting(char*& setting, const char* text, const char* name) {
  std::size_t len = std::strlen(text);
  setting = static_cast<char*>(
      my_realloc(setting, len + 1, ERR_NO_MEMORY, "kron", __LINE__, name, 0));
  std::memcpy(setting, text, len + 1);
}

void eval_all_options(int count, char* vec[]) {
  int i = 1;
  for (; i < count; ++i) {
    const char* element = vec[i];
    if (element[0] == '-' || element[0] == '/')
      eval_option_element(element);
    else if (element[0] != '%')
      break;
  }
  if (help_flag || license_flag || version_flag) show_screen_and_exit();
  // The fixed-date period parsing uses month as scratch.
  month = 0;
  eval_command(count - i, vec + i);
}

void post_process_settings() {
  if (month == 0 && year == 0) {
    month = act_month;
    year = act_year;
  } else if (year < YEAR_FIRST || year > YEAR_LAST) {
    if (month != 0 && year != 0) month = act_month;
    year = act_year;
  }
  if (blocks_flag && month != 0) month = 0;
  if (month != 0 && month_list[0] == 0) month_list[0] = month;
  if (year != 0 && year_list[0] == 0) year_list[0] = year;

  if (is_3month_mode || is_3month_mode2) {
    bool narrow =
        cal_both_dates_flag || (cal_julian_flag && weekday_columns_flag);
    out_rows = narrow ? 3 : 1;
    out_cols = narrow ? 1 : 3;
  } else {
    // Months per block and blocks per year: plain, -j, -jb.
    static constexpr int cols_by_columns[3] = {3, 2, 1};
    static constexpr int cols_by_rows[3] = {4, 3, 1};
    static constexpr int rows_by_columns[3] = {4, 6, 12};
    static constexpr int rows_by_rows[3] = {3, 4, 12};
    int kind = cal_both_dates_flag ? 2 : (cal_julian_flag ? 1 : 0);
    if (blocks_flag) {
      out_cols = 12 / out_rows;
    } else {
      out_cols =
          weekday_columns_flag ? cols_by_columns[kind] : cols_by_rows[kind];
      out_rows =
          weekday_columns_flag ? rows_by_columns[kind] : rows_by_rows[kind];
    }
  }
  format_len = cal_both_dates_flag ? 8 : (cal_julian_flag ? 4 : 3);
  if (week_numbers_flag) fit_week_column();

  if (start_day == 0) start_day = DEFAULT_START_DAY;
  if (start_day == -1) start_day = weekday_of(act_day, act_month, act_year);
}
