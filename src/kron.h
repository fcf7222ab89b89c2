// kron: the program driver, the long option table and matcher, option
// evaluation with the fixed-date options, and the command (months, years).
#pragma once

// The whole run; its result is the exit status.
int kron_main(int argc, char* argv[]);

// --- long options
// --------------------------------------------------------------

struct LONG_OPTION_ROW {
  int id;
  const char* name;          // lower case
  const char* short_opt[7];  // null-terminated
  int mode;                  // 0 none, 1 optional, 2 required argument
  const char* words[7];      // null-terminated; empty = free-form argument
};

extern const LONG_OPTION_ROW
    long_option_table[];  // sorted, ended by a null name

// Long option ids the other modules refer to.
enum {
  LONGOPT_HELP = 8,
  LONGOPT_DEBUG = 3,
  LONGOPT_USAGE = 16,
  LONGOPT_HIDDEN = 206,
  LONGOPT_WEEK_NUMBERS = 23,
  LONGOPT_HTML = 24,
  LONGOPT_ICALENDAR = 240,
  LONGOPT_JSON = 241,
};

// Turns the long option in `text` (behind the two switch characters, lower
// case up to '=') into its short text; see the result codes of the table.
int match_long_option(char* text, int& id);

// "--name[=words]" of option `id` for help texts; "" for an unknown id.
const char* long_option_display(int id, bool with_arg);

// Results of the option evaluation steps: OPT_OK, or the option error
// number that report_option_error prints.
enum {
  OPT_OK = 0,
  OPT_INVALID = 2,       // unknown letter or trailing text
  OPT_NO_ARGUMENT = 4,   // a required argument is missing
  OPT_BAD_ARGUMENT = 5,  // the argument is not accepted
};

// Prints the message of option error `number` (1..6) for `element` as the
// vector holds it, the usage line and the hint, and ends the run with 126.
// `is_long` picks the long forms of numbers 2 and 4. Any other number ends
// the run as an unmanaged internal error.
[[noreturn]] void report_option_error(int number, const char* element,
                                      bool is_long);

// Exit status when standard output could not be written.
constexpr int EXIT_STAT_WRITE = 2;

// The arguments of one run (from KRON, response files and the command line
// together) are at most MY_ARGC_LIMIT: an endless response file such as a
// pipe of "yes" ends the run instead of filling the memory.
constexpr int MY_ARGC_LIMIT = 100000;
// Prints the message naming the limit, the usage line and the hint, and
// ends the run with 126.
[[noreturn]] void too_many_arguments();

// The version text behind the program name in the version banner.
extern const char* const kron_version_text;  // " 0.39 1995/12/20 00:03:09"

// --- option evaluation
// ------------------------------------------------------------

// Evaluates the options vec[1..] up to the first word that is neither an
// option nor %DATE, shows a help, licence or version screen and ends the run
// when one was asked for, and evaluates the rest as the command. Option and
// command errors end the run with EXIT_STAT_USAGE.
void eval_all_options(int count, char* vec[]);
// Completes the settings after the options: the processed month and year
// (the actual ones by default or when the year is out of range), the first
// entries of month_list and year_list, the sheet layout (out_rows,
// out_cols, format_len) and the week start (the edition's default, or the
// actual weekday for a digit that names no weekday, -s0).
void post_process_settings();

// Replaces a text setting (rsp_filename, email_adr, hl_seq, rc_filename,
// rc_grp_sep) by a copy of `text`; `name` is the setting's name for the
// out-of-memory message. The last occurrence of an option wins.
void set_text_setting(char*& setting, const char* text, const char* name);

// --- fixed-date options (the letters c C f F, their modifiers, digits, * @)
// ---

// True for a letter handled by eval_fixed_date_letter; 'm' counts only when
// nothing, '+' or '-' follows it (else it is the mail option).
bool is_fixed_date_letter(const char* element, int pos);

// Evaluates the fixed-date letter at element[pos] and advances pos past what
// it took (to the end of the element when it takes the rest). `is_long` is
// set while a long option's short text is evaluated. Returns 0, or the
// option error number 2, 4 or 5.
int eval_fixed_date_letter(const char* element, int& pos, bool is_long);

void reset_period();  // clears the eight period settings

// --- the command
// ---------------------------------------------------------------------

// Evaluates the `count` command words (months, years, lists, ranges and
// the dot commands) into month, year, month_list, year_list and the mode
// flags; a malformed command ends the run with EXIT_STAT_USAGE.
void eval_command(int count, char* words[]);
// Reads one command word that is a list (',' ';'), a range ('-' '+'), a
// month/year or a fiscal year (':') into month_list and year_list and sets
// is_ext_year, is_ext_list and is_ext_range for ';' and '+'; other words
// change nothing.
void parse_month_list(const char* word);
