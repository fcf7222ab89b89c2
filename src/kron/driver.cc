// kron: the program driver. One pass: the program name, the argument vector
// from KRON, response files and the command line, the pre-scans of the
// options that act before all others (--debug, -v, %DATE), the actual date,
// option evaluation, preparation of mail, highlighting and pager, then the
// sheets, the fixed date list and the holiday list, mail delivery and the
// exit status.
// No vector element ever holds more than MAX_TEXT characters: longer words
// and arguments are cut. Standard output is checked when the run ends, on
// every path that ends through exit as well.
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "chars.h"
#include "console.h"
#include "edition/edition.h"
#include "edition/options.h"
#include "export/export.h"
#include "html/html.h"
#include "kron.h"
#include "kron_fil.h"
#include "kron_hdy.h"
#include "kron_rcc.h"
#include "kron_rcu.h"
#include "kron_tty.h"
#include "kron_utl.h"
#include "mailer.h"
#include "settings.h"
#include "sheets.h"

namespace {

constexpr int PRGR_NAME_MAX = 6;  // characters of the program name kept

bool is_switch(char c) {
  return c == '-' || c == '/';
}
bool is_arg_opt_letter(char c) {
  return c != '\0' && std::strchr(arg_opt_letters, c) != nullptr;
}

// `-`, `%`, `/` alone, or two characters both taken from them.
bool is_empty_switch(const char* text) {
  auto mark = [](char c) { return c == '-' || c == '%' || c == '/'; };
  std::size_t len = std::strlen(text);
  return (len == 1 && mark(text[0])) ||
         (len == 2 && mark(text[0]) && mark(text[1]));
}

std::string cut(const std::string& text) {
  return text.size() > MAX_TEXT ? text.substr(0, MAX_TEXT) : text;
}

// --- start-up hygiene and the end of the run ---------------------------------

bool stdout_closed_at_start = false;

// Standard output into a pipe or a file is written in blocks of this buffer
// rather than in the C library's 4 KiB; it lives to the end of the run.
char stdout_block[64 * 1024];

// Descriptors 0..2 closed at start are opened on /dev/null, so that no file
// opened later takes their place and receives what is meant for them.
// Standard output is opened for reading only: what is written to it still
// fails as on a closed descriptor, and the end of the run reports it.
void open_missing_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == 1) stdout_closed_at_start = true;
    int opened = open("/dev/null", fd == 2 ? O_WRONLY : O_RDONLY);
    if (opened != -1 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

// Runs last at every exit: a write error on standard output is never
// reported as success. A broken pipe ends quietly.
void check_standard_output() {
  bool failed = std::ferror(stdout) != 0;
  int reason = 0;
  if (std::fflush(stdout) != 0) {
    failed = true;
    reason = errno;
  }
  std::fflush(nullptr);
  if (std::fclose(stdout) != 0 && reason == 0) {
    failed = true;
    reason = errno;
  }
  if (!failed) return;
  if (reason == 0 && stdout_closed_at_start) reason = EBADF;
  if (reason != EPIPE) {
    const char* name = prgr_name != nullptr ? prgr_name : "kron";
    if (reason != 0)
      std::fprintf(stderr, msg_write_error, name, std::strerror(reason));
    else
      std::fprintf(stderr, msg_write_error_plain, name);
  }
  _exit(EXIT_STAT_WRITE);
}

[[noreturn]] void usage_exit() {
  std::fprintf(stderr, "%s\n", usage_text());
  print_hint(stderr);
  std::fputc('\n', stderr);
  my_exit(EXIT_STAT_USAGE);
}

// --- the argument vector
// -------------------------------------------------------

// Appends a copy of `text` (cut to MAX_TEXT characters) to the vector.
void append_argument(const std::string& text) {
  if (my_argc > MY_ARGC_LIMIT) too_many_arguments();
  if (my_argc_max <= my_argc) {
    KRON_CHECK("kron",
               static_cast<unsigned>(my_argc_max) + MY_ARGC_MAX <= testval);
    my_argc_max += MY_ARGC_MAX;
    my_argv = static_cast<char**>(
        my_realloc(my_argv, my_argc_max * sizeof(char*), ERR_NO_MEMORY, "kron",
                   __LINE__, "my_argc", my_argc_max));
  }
  std::string element = cut(text);
  my_argv[my_argc] = static_cast<char*>(my_malloc(
      element.size() + 1, ERR_NO_MEMORY, "kron", __LINE__, "my_argc", my_argc));
  std::memcpy(my_argv[my_argc], element.c_str(), element.size() + 1);
  ++my_argc;
}

void read_response(const char* name) {
  char buffer[TEXT_BUF];
  std::string cut_name = cut(name);
  std::memcpy(buffer, cut_name.c_str(), cut_name.size() + 1);
  read_response_file(buffer, arg_opt_letters, &my_argv, &my_argc, &my_argc_max);
}

void set_program_name(const char* invoked) {
  std::string name = cut(invoked != nullptr ? invoked : "");
  std::size_t sep = name.rfind('/');
  if (sep != std::string::npos) name = name.substr(sep + 1);
  for (char& c : name)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0)
    name.resize(name.size() - 4);
  name.resize(columns_prefix(name, PRGR_NAME_MAX));
  prgr_name = static_cast<char*>(my_malloc(name.size() + 1, ERR_NO_MEMORY,
                                           "kron", __LINE__, "prgr_name", 0));
  std::memcpy(prgr_name, name.c_str(), name.size() + 1);
  len_prgr_name = static_cast<int>(text_width(name));
}

// The words of KRON: options only; an argument option is joined with the
// word after it.
void read_environment() {
  const char* value = std::getenv("KRON");
  if (value == nullptr || *value == '\0') return;
  std::vector<std::string> words;
  for (const char* p = value; *p != '\0';) {
    while (is_blank_char(*p)) ++p;
    if (*p == '\0') break;
    const char* start = p;
    while (*p != '\0' && !is_blank_char(*p)) ++p;
    words.push_back(cut(std::string(start, p)));
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string word = words[i];
    char first = word[0];
    if (!is_switch(first) && first != '%' && first != '@') {
      std::fprintf(stderr, msg_kron_command, prgr_name, word.c_str());
      usage_exit();
    }
    if (word.size() == 1 ||
        (word.size() == 2 &&
         (word[1] == '-' || word[1] == '%' || word[1] == '/')))
      continue;
    if (first == '@') {
      read_response(word.c_str() + 1);
      continue;
    }
    if (is_switch(first) && word[1] != '-' && is_arg_opt_letter(word[1]) &&
        i + 1 < words.size())
      word = cut(word + words[++i]);
    append_argument(word);
  }
}

void read_command_line(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg == nullptr) continue;
    if (arg[0] == '@')
      read_response(arg + 1);
    else if (!is_empty_switch(arg))
      append_argument(arg);
  }
}

// Joins an option letter of arg_opt_letters standing alone with the
// argument after it: -f x becomes -fx.
void normalise_vector() {
  int kept = 1;
  for (int i = 1; i < my_argc; ++i) {
    char* arg = my_argv[i];
    bool joinable = std::strlen(arg) == 2 && is_switch(arg[0]) &&
                    is_arg_opt_letter(arg[1]) && i + 1 < my_argc;
    if (joinable) {
      const char* next = my_argv[i + 1];
      bool stays = next[0] == '@' || next[0] == '%' ||
                   (is_switch(next[0]) && std::strlen(next) <= 2);
      if (!stays) {
        std::string joined = cut(std::string(arg) + next);
        arg = static_cast<char*>(my_realloc(arg, joined.size() + 1,
                                            ERR_NO_MEMORY, "kron", __LINE__,
                                            "my_argc", my_argc));
        std::memcpy(arg, joined.c_str(), joined.size() + 1);
        std::free(my_argv[i + 1]);
        ++i;
      }
    }
    my_argv[kept++] = arg;
  }
  my_argc = kept;
}

bool in_option_part(const char* arg) {
  return is_switch(arg[0]) || arg[0] == '%';
}

// The definitions of -v (separated by ':') as global date variables.
void define_date_variables(const char* list) {
  std::string definitions = list;
  std::size_t start = 0;
  while (start <= definitions.size()) {
    std::size_t end = definitions.find(':', start);
    if (end == std::string::npos) end = definitions.size();
    std::string definition = cut(definitions.substr(start, end - start));
    if (!definition.empty() &&
        !assign_date_variable(definition.c_str(), txt_internal_origin, 0,
                              DVAR_GLOBAL))
      my_error(ERR_ILLEGAL_VAR_OP, "", 0, definition.c_str(), 0);
    start = end + 1;
  }
}

// --debug and -v act before the actual date is taken.
void prescan_debug_and_variables() {
  for (int i = 1; i < my_argc && in_option_part(my_argv[i]); ++i) {
    const char* arg = my_argv[i];
    if (!is_switch(arg[0])) continue;
    const char* examined = arg + 1;
    if (arg[1] == '-') {
      std::string text = cut(arg + 2);
      std::memcpy(line_buf3, text.c_str(), text.size() + 1);
      for (char* p = line_buf3; *p != '\0' && *p != '='; ++p)
        *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
      int id = 0;
      int result = match_long_option(line_buf3, id);
      examined = result == 0 ? line_buf3 : "";
      if (id == LONGOPT_DEBUG) debug_level = read_number(examined);
    }
    if (examined[0] == 'v') define_date_variables(examined + 1);
  }
}

void prescan_pct_date() {
  for (int i = 1; i < my_argc && in_option_part(my_argv[i]); ++i)
    if (my_argv[i][0] == '%') pct_date = my_argv[i] + 1;
}

// --- the run
// ---------------------------------------------------------------------

// An export replaces the sheets and the text of the lists: no sheet line,
// no highlighting and no pager.
void prepare_export() {
  suppr_cal_flag = true;
  highlight_flag = false;
  pager_flag = false;
}

int run(int argc, char* argv[]) {
  // The locale decides the console's encoding before any text is made;
  // then the width of a year, the empty argument vector and the terminals.
  init_console_encoding();
  len_year_max = std::snprintf(nullptr, 0, "%d", YEAR_LAST);
  my_argc_max = MY_ARGC_MAX;
  my_argc = 1;
  KRON_CHECK("kron", my_argc_max > 0);
  KRON_CHECK("kron", static_cast<unsigned>(my_argc_max) <= testval);
  my_argv =
      static_cast<char**>(my_malloc(my_argc_max * sizeof(char*), ERR_NO_MEMORY,
                                    "kron", __LINE__, "my_argc", my_argc_max));
  my_argv[0] = nullptr;
  is_tty1 = isatty(1) != 0;
  is_tty2 = isatty(2) != 0;
  is_tty = is_tty1 && is_tty2 ? 1 : 0;
  // Before anything is written: a terminal keeps its line buffering, and
  // the pager makes it unbuffered below.
  if (!is_tty1) std::setvbuf(stdout, stdout_block, _IOFBF, sizeof stdout_block);

  // The program name, then the arguments: the words of KRON first, the
  // command line after them, @response files read in their place.
  set_program_name(argc > 0 ? argv[0] : nullptr);
  read_environment();
  read_command_line(argc, argv);

  // An option letter standing alone is joined with its argument; --debug,
  // the date variables of -v and %DATE act before the options are evaluated.
  if (my_argc > 1) {
    normalise_vector();
    prescan_debug_and_variables();
    prescan_pct_date();
  }

  // The actual date, from the clock or %DATE; an invalid %DATE ends the run.
  if (!set_actual_date()) {
    std::fprintf(stderr, msg_invalid_date, prgr_name, '%',
                 pct_date != nullptr ? pct_date : "");
    usage_exit();
  }
  is_leap_year = february_days(act_year) == 29;

  // Options and the command; help screens and usage errors end here.
  eval_all_options(my_argc, my_argv);

  // An export's own settings, mail, the flipped layout, whether sheets are
  // printed at all, and whether a command selects the span of the lists.
  // The HTML page is written at the end, past the pager.
  if (export_format != EXPORT_TEXT) prepare_export();
  if (html_flag) pager_flag = false;
  if (email_adr != nullptr) mail_setup();
  if (flip_format_flag) weekday_columns_flag = !weekday_columns_flag;
  if (month == 0 && year == 0 && (holiday_flag || rc_use_flag) &&
      weekday_columns_flag == DEFAULT_WEEKDAY_COLUMNS &&
      (start_day == 0 || (start_day < 0 && rc_use_flag)) && !flip_format_flag &&
      !blocks_flag)
    cal_flag = false;
  rc_have_cmd = month != 0 || year != 0 || is_fiscal_year;

  // The settings completed; highlighting, the pager's terminal size, the
  // response file -R writes and the start of an export's document.
  post_process_settings();
  init_highlighting(hl_seq);
  if (is_tty1 && is_tty2 && pager_flag) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    get_tty_size(&tty_rows, &tty_cols);
  }
  if (rsp_filename != nullptr)
    write_response_file(rsp_filename, txt_response_file, my_argc, my_argv);
  if (export_format != EXPORT_TEXT) export_begin();

  // The sheets, or the holiday marks computed silently.
  if (cal_flag) {
    print_calendar_sheets();
  } else {
    is_leap_year = february_days(year) == 29;
    if (is_fiscal_year) fiscal_month = month_list[0];
    if (is_holiday_year(year, fiscal_month)) holiday_table(false, true);
  }

  // The lists, unless the sheet printer made them per month.
  if (month_list[1] == 0) {
    if (is_fiscal_year || (holiday_flag && !cal_flag)) month = 0;
    if (rc_use_flag) fixed_date_list();
    if (holiday_flag) {
      // The holidays of a week sheet are those of the span the sheet shows.
      const int list_year = year;
      if (cal_flag && week_sheet_year != 0) year = week_sheet_year;
      if (!is_holiday_year(year, fiscal_month))
        my_error(ERR_INVALID_EASTER, "", 0, "", 0);
      holiday_table(false, false);
      print_holiday_list();
      year = list_year;
    }
  }

  // The export's document or the HTML page is completed, the mail goes
  // out; the exit status says whether a fixed date list found nothing.
  if (export_format != EXPORT_TEXT) export_end();
  if (html_flag) html_end();
  if (email_adr != nullptr) mail_deliver();
  return rc_use_flag && rc_elems_count == 0 ? 1 : 0;
}

}  // namespace

void too_many_arguments() {
  std::fprintf(stderr, msg_too_many_arguments, prgr_name, MY_ARGC_LIMIT);
  usage_exit();
}

int kron_main(int argc, char* argv[]) {
  open_missing_standard_descriptors();
  // A file size limit makes a write fail, which is reported like any other
  // failed write, instead of ending the run half way through a file.
  std::signal(SIGXFSZ, SIG_IGN);
  std::atexit(check_standard_output);
  init_settings();
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    my_error(ERR_NO_MEMORY, "kron", __LINE__, "my_argc", my_argc);
  } catch (...) {
    my_error(ERR_INTERNAL, "kron", __LINE__, "", 0);
  }
}
