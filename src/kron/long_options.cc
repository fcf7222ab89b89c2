// kron: the long option table, the matcher that turns a long option into its
// short option text, the display of a long option for help texts, and the
// option error messages.
// Names may be abbreviated to any unambiguous prefix. The table is sorted by
// name, so all names sharing a prefix are adjacent and comparing a match with
// the one row after it tells an ambiguous prefix.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "edition/options.h"
#include "kron.h"
#include "kron_utl.h"
#include "settings.h"

// clang-format off
const LONG_OPTION_ROW long_option_table[] = {
  // id   name                               short texts        mode  words
  {201, "assign",                          {"v"},               2, {}},
  {1,   "blocks",                          {"b"},               2, {}},
  {2,   "calendar-dates",                  {"j", "jb"},         2, {"julian", "both"}},
  {13,  "copyleft",                        {"L"},               0, {}},
  {14,  "copyright",                       {"L"},               0, {}},
  {200, "date-variable",                   {"v"},               2, {}},
  {3,   "debug",                           {"0", "1", "2", "3", "4"}, 1,
                                           {"internal", "handled", "unhandled", "all", "abort"}},
  {202, "descending-fixed-dates",          {"c-", "C-"},        1, {"short", "long"}},
  {4,   "descending-holiday-list",         {"n-", "N-"},        1, {"long", "short"}},
  {5,   "disable-highlighting",            {"Hno"},             0, {}},
  {203, "exclude-fixed-dates-list-title",  {"cx"},              0, {}},
  {6,   "exclude-holiday-list-title",      {"X"},               0, {}},
  {204, "fixed-dates",                     {"jc", "jcb"},       2, {"julian", "both"}},
  {7,   "force-highlighting",              {"Hyes"},            0, {}},
  {205, "grouping-text",                   {"cg"},              1, {}},
  {8,   "help",                            {"h"},               0, {}},
  {206, "hidden",                          {},                  0, {}},
  {9,   "highlighting",                    {"H"},               2, {}},
  {10,  "holiday-dates",                   {"jn", "jnb"},       2, {"julian", "both"}},
  {11,  "holiday-list",                    {"n", "N"},          1, {"long", "short"}},
  {24,  "html",                            {},                  0, {}},
  {240, "icalendar",                       {},                  0, {}},
  {207, "include-consecutive-number",      {"cz"},              0, {}},
  {209, "include-holidays",                {"ce", "cE"},        1, {"long", "short"}},
  {208, "include-resource-file-name",      {"ca"},              0, {}},
  {210, "include-today",                   {"cd"},              0, {}},
  {211, "include-week-number",             {"ck"},              0, {}},
  {241, "json",                            {},                  0, {}},
  {12,  "license",                         {"L"},               0, {}},
  {212, "list-mode",                       {"l"},               0, {}},
  {213, "list-of-fixed-dates",             {"c", "C"},          1, {"short", "long"}},
  {15,  "long-help",                       {"hh"},              1, {}},
  {17,  "mail",                            {"m"},               2, {}},
  {214, "omit-multiple-date-part",         {"co"},              0, {}},
  {100, "pager",                           {"p"},               0, {}},
  {215, "period-of-fixed-dates",           {"c"},               2, {}},
  {216, "resource-file",                   {"f"},               2, {}},
  {18,  "response-file",                   {"R"},               2, {}},
  {19,  "starting-day",                    {"s"},               2, {}},
  {20,  "suppress-calendar",               {"u"},               0, {}},
  {21,  "type",                            {"i", "i-"},         2, {"special", "standard"}},
  {16,  "usage",                           {"hh"},              1, {}},
  {22,  "version",                         {"V"},               0, {}},
  {23,  "week-numbers",                    {},                  0, {}},
  {0,   nullptr,                           {},                  0, {}},
};
// clang-format on

const char* const kron_version_text = " 0.39 1995/12/20 00:03:09";

namespace {

// Copies `text` into the caller's option buffer, cut to its size.
void put_buffer(char* buffer, const std::string& text) {
  // A longer text is cut silently to MAX_TEXT characters. The terminator then lands on index
  // MAX_TEXT, so the caller's buffer needs MAX_TEXT + 1 bytes.
  std::size_t len = text.size() < MAX_TEXT ? text.size() : MAX_TEXT;
  std::memcpy(buffer, text.data(), len);
  buffer[len] = '\0';
}

// The count n bounds the comparison because the typed name need not end there: in "blocks=3" only
// the first 6 characters belong to it.
bool begins_with(const char* name, const char* prefix, std::size_t n) {
  return std::strncmp(name, prefix, n) == 0 && std::strlen(name) >= n;
}

// The row of `text`'s name (n characters) or the result 1 or 2.
int find_row(const char* text, std::size_t n, const LONG_OPTION_ROW*& found) {
  const LONG_OPTION_ROW* row = long_option_table;
  unsigned char first = static_cast<unsigned char>(text[0]);
  // This also turns away an empty name, as in "--" or "--=x": a NUL or '=' sorts before every
  // letter. Without it, n would be 0 and begins_with would accept any row.
  if (first < static_cast<unsigned char>(row->name[0])) return 2;
  while (row->name != nullptr &&
         first > static_cast<unsigned char>(row->name[0]))
    ++row;
  if (row->name == nullptr || static_cast<unsigned char>(row->name[0]) != first)
    return 2;
  // The scan starts at the first row with the right initial letter and stops at the first name
  // that fits.
  for (; row->name != nullptr; ++row) {
    if (!begins_with(row->name, text, n)) continue;
    const LONG_OPTION_ROW* next = row + 1;
    // "li" fits "license" and the next row "list-mode", so the result is 1, while "lic" fits
    // "license" alone. A full name gets no precedence here: a new row whose name merely extends
    // the one above it would make that shorter name ambiguous.
    if (next->name != nullptr && begins_with(next->name, text, n)) return 1;
    found = row;
    return 0;
  }
  return 2;
}

// Picks the argument word that `arg` (lower case) abbreviates: its index,
// or -5 (no word fits) or -6 (several fit).
int find_word(const LONG_OPTION_ROW& row, const std::string& arg) {
  // A null entry must follow the last word of a row, since it is what ends this loop and the two
  // below.
  for (int i = 0; row.words[i] != nullptr; ++i) {
    const char* word = row.words[i];
    if (word[0] != arg[0]) continue;
    if (!begins_with(word, arg.c_str(), arg.size())) continue;
    if (arg == word) return i;
    // A later word written out in full beats an earlier one that is only abbreviated, so this
    // search has to come before the ambiguity test.
    for (int j = i + 1; row.words[j] != nullptr; ++j)
      if (arg == row.words[j]) return j;
    // For "debug", "a" fits "all" and then "abort", giving -6; "al" fits "all" alone and gives
    // index 3.
    for (int j = i + 1; row.words[j] != nullptr; ++j)
      if (begins_with(row.words[j], arg.c_str(), arg.size())) return -6;
    return i;
  }
  return -5;
}

}  // namespace

// Expects the name already in lower case, as the comparison is case-sensitive. Result 0 means text
// now holds the short option text; -1 and -2 mean the row has none, and text holds the full name,
// with "=argument" added for -2. Positive results are error numbers for report_option_error and
// leave text unchanged: 1 ambiguous name, 2 unknown name, 3 argument not allowed, 4 argument
// missing, 5 and 6 unknown or ambiguous argument word.
int match_long_option(char* text, int& id) {
  id = 0;
  // The first '=' ends the name, so an argument may itself contain further ones.
  const char* equals = std::strchr(text, '=');
  std::size_t n = equals != nullptr ? static_cast<std::size_t>(equals - text)
                                    : std::strlen(text);
  const LONG_OPTION_ROW* row = nullptr;
  int result = find_row(text, n, row);
  if (result != 0) return result;
  // The id is set before the argument is checked because eval_help ignores the result and looks
  // only at the id: "--long-help=blocks" finds id 1 although "blocks" without an argument yields
  // 4.
  id = row->id;

  bool has_arg = equals != nullptr;
  // Mode 0 forbids an argument, 1 makes it optional and 2 requires it.
  if (has_arg && row->mode == 0) return 3;
  if (!has_arg && row->mode == 2) return 4;
  const char* first_short = row->short_opt[0];
  if (row->mode == 0 || !has_arg) {
    if (first_short == nullptr) {
      put_buffer(text, row->name);
      return -1;
    }
    put_buffer(text, first_short);
    return 0;
  }
  // An '=' with nothing behind it is an error even in mode 1, where leaving out both is fine.
  if (equals[1] == '\0') return 4;

  std::size_t arg_len = std::strlen(equals + 1);
  char* larg_longopt = static_cast<char*>(my_malloc(
      arg_len + 1, ERR_NO_MEMORY, "kron", __LINE__, "larg_longopt", 0));
  // The argument is detached from text, so lower-casing it below does not touch the caller's
  // buffer when the word is then refused.
  std::memcpy(larg_longopt, equals + 1, arg_len + 1);
  std::string arg(larg_longopt);
  std::free(larg_longopt);

  // Without a word list the argument is free text and keeps its case, which matters for file
  // names; "blocks=3" becomes "b3".
  if (row->words[0] == nullptr) {
    if (first_short == nullptr) {
      put_buffer(text, std::string(row->name) + "=" + arg);
      return -2;
    }
    put_buffer(text, first_short + arg);
    return 0;
  }
  for (char& c : arg)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  int word = find_word(*row, arg);
  // find_word's -5 and -6 become the error numbers 5 and 6.
  if (word < 0) return -word;
  if (first_short == nullptr) {
    put_buffer(text, std::string(row->name) + "=" + row->words[word]);
    return -2;
  }
  // The word's index also selects the short text, so both lists of a row must run in parallel:
  // "holiday-list=short" has index 1 and gives "N".
  put_buffer(text, row->short_opt[word]);
  return 0;
}

// The result points into a static string that the next call overwrites, so use or copy it before
// asking for another option. An unknown id gives an empty text. With arguments, id 11 gives
// "--holiday-list[=long|short]" and id 1 gives "--blocks=ARG".
const char* long_option_display(int id, bool with_arg) {
  static std::string display;
  display.clear();
  const LONG_OPTION_ROW* row = long_option_table;
  while (row->name != nullptr && row->id != id) ++row;
  if (row->name == nullptr) return display.c_str();
  display = "--";
  display += row->name;
  if (with_arg && row->mode != 0) {
    if (row->mode == 1) display += '[';
    display += '=';
    if (row->words[0] == nullptr) display += "ARG";
    for (int i = 0; row->words[i] != nullptr; ++i) {
      if (i > 0) display += '|';
      display += row->words[i];
    }
    if (row->mode == 1) display += ']';
  }
  return display.c_str();
}

void report_option_error(int number, const char* element, bool is_long) {
  // The number indexes option_error_texts below, so the range is checked first.
  if (number < 1 || number > 6) my_error(number, "kron", __LINE__, "", 0);
  const option_error_text& texts = option_error_texts[number];
  const char* format = is_long ? texts.long_form : texts.short_form;
  // The short forms of 2 and 4 name the element without its switch.
  const char* shown = element;
  // The test for an empty element keeps the pointer from moving past the terminator.
  if (!is_long && (number == 2 || number == 4) && element[0] != '\0')
    shown = element + 1;
  // The format comes from the table, so each text there may use at most two string conversions:
  // program name first, then element.
  std::fprintf(stderr, format, prgr_name, shown);
  std::fprintf(stderr, "\n%s\n", usage_text());
  print_hint(stderr);
  std::fputc('\n', stderr);
  // eval_option_element has no error path of its own after this call and relies on the run ending
  // here.
  my_exit(EXIT_STAT_USAGE);
}
