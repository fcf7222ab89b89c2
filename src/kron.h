// kron: the program driver, the long option table and matcher, option
// evaluation with the fixed-date options, and the command (months, years).
#pragma once

// The whole run; its result is the exit status.
int kron_main(int argc, char* argv[]);

// --- long options --------------------------------------------------------------

struct LONG_OPTION_ROW {
  int id;
  const char* name;           // lower case
  const char* short_opt[7];   // null-terminated
  int mode;                   // 0 none, 1 optional, 2 required argument
  const char* words[7];       // null-terminated; empty = free-form argument
};

extern const LONG_OPTION_ROW long_option_table[];  // sorted, ended by a null name

// Long option ids the other modules refer to.
enum {
  LONGOPT_HELP = 8,
  LONGOPT_DEBUG = 3,
  LONGOPT_USAGE = 16,
  LONGOPT_HIDDEN = 206,
};

// Turns the long option in `text` (behind the two switch characters, lower
// case up to '=') into its short text; see the result codes of the table.
int match_long_option(char* text, int& id);

// "--name[=words]" of option `id` for help texts; "" for an unknown id.
const char* long_option_display(int id, bool with_arg);

// --- option evaluation ------------------------------------------------------------

void eval_all_options(int count, char* vec[]);
void post_process_settings();

// --- fixed-date options (the letters c C f F, their modifiers, digits, * @) ---

// True for a letter handled by eval_fixed_date_letter; 'm' counts only when
// nothing, '+' or '-' follows it (else it is the mail option).
bool is_fixed_date_letter(const char* element, int pos);

// Evaluates the fixed-date letter at element[pos] and advances pos past what
// it took (to the end of the element when it takes the rest). `is_long` is
// set while a long option's short text is evaluated. Returns 0, or the
// option error number 2, 4 or 5.
int eval_fixed_date_letter(const char* element, int& pos, bool is_long);

void reset_period();  // clears the eight period settings

// --- the command ---------------------------------------------------------------------

void eval_command(int count, char* words[]);
void parse_month_list(const char* word);
