// screens: the short and extended help, the information box, and the
// version and licence screens. Every line is built in line_buf and handed
// to print_text, so the pager and highlighting apply as to any other text.
#include "screens.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "edition/edition.h"
#include "edition/screens.h"
#include "kron.h"
#include "kron_tty.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

// Builds each screen line piece by piece in line_buf with add() and its relatives, then passes it
// to print_text through flush(). The extended help is driven by tables: a row names its
// description lines, the options that lead to it and the arguments its formats take, so the whole
// screen and the entry of a single option share the same printing code. Because add() appends, a
// screen starts by emptying line_buf, except for the information box, which first prints whatever
// line is still pending there.
constexpr const char* VERSION_NUMBER = "0.39";
constexpr const char* LIBDIR_SYS = "/usr/lib/kron-lib";
constexpr const char* LIBDIR_USR = "lib/kron-lib";

// Appends formatted text to line_buf, cut at MAX_TEXT characters.
void add(const char* format, ...) {
  // The end of the text is found anew on each call, so line_buf must hold a terminated string
  // before the first add().
  const std::size_t used = std::strlen(line_buf);
  if (used >= static_cast<std::size_t>(MAX_TEXT)) return;
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(line_buf + used, TEXT_BUF - used, format, args);
  va_end(args);
}

// Goes through "%s" so that a percent sign in the text is printed as it stands and not read as a
// conversion.
void add_text(const char* text) {
  add("%s", text);
}

// Headings stand out with pair 2, but only on a highlighting terminal.
void add_heading(const char* text) {
  // Decided once for both ends, so a start sequence is never written without its end sequence.
  // Both must exist, or the heading stays plain.
  const bool marked = is_tty && highlight_flag && !emu_hls &&
                      hls2_start.seq != nullptr && hls2_end.seq != nullptr;
  if (marked) add_text(hls2_start.seq);
  add_text(text);
  if (marked) add_text(hls2_end.seq);
}

// Callers go on with add() without resetting line_buf, so they rely on print_text leaving it
// empty; otherwise each line would repeat the one before.
void flush(FILE* stream) {
  print_text(stream, line_buf, OUT_TEXT);
}

// Appends to whatever is already in line_buf, so a pending piece would come out in front of `text`
// on the same line.
void out(FILE* stream, const char* text) {
  add_text(text);
  flush(stream);
}

void heading_line(FILE* stream, const char* text) {
  add_heading(text);
  flush(stream);
}

// Fills the program name up to 6 columns: a length of 4 gives 2, a length of 6 or more gives 0.
// Callers pass the width together with an empty string to pad.
int name_padding() {
  return len_prgr_name < 6 ? 6 - len_prgr_name : 0;
}

const char* program() {
  return prgr_name != nullptr ? prgr_name : "kron";
}

// --- sections of the extended help ----------------------------------------

// What the printf conversions of a section's description lines take.
enum section_args { ARGS_NONE, ARGS_FILE_CHAR, ARGS_YEARS, ARGS_WEEKDAYS };

struct first_line {
  const char* format;  // one %s for the long option
  int option;          // long option id shown
  bool with_arg;
};

// Entries a row leaves out are zero, which ends ids and first early. A row that uses all three
// first lines, as LH_LICENSE does, has no null entry; there the array bound ends the loop.
struct section_row {
  int lines;            // LH_* description lines
  int ids[4];           // long options that ask for this section, 0-ended
  first_line first[3];  // unused entries have a null format
  section_args args;
};

// clang-format off
//  lines               ids               first lines (format, option, argument)                  args
const section_row sections[] = {
  {LH_HELP,            {8},            {{"-?        %s", 8, true}, {"-h        %s", 8, true}},       ARGS_NONE},
  {LH_EXT_HELP,        {15, 16},       {{"-??       %s", 15, true}, {"-hh       %s", 15, true},
                                        {"          %s", 16, true}},                                ARGS_NONE},
  {LH_LICENSE,         {12, 13, 14},   {{"-L        %s", 12, true}, {"          %s", 13, true},
                                        {"          %s", 14, true}},                                ARGS_NONE},
  {LH_VERSION,         {22},           {{"-V        %s", 22, true}},                              ARGS_NONE},
  {LH_RESPONSE,        {18},           {{"-R ARG    %s", 18, true}},                              ARGS_FILE_CHAR},
  {LH_DATE_VARS,       {200, 201},     {{"-v ARG    %s", 200, true}, {"          %s", 201, true}},  ARGS_NONE},
  {LH_DEBUG,           {3},            {{"          %s", 3, true}},                               ARGS_NONE},
  {LH_FORMAT,          {21},           {{"-i[MOD]   %s", 21, true}},                              ARGS_NONE},
  {LH_SUPPRESS,        {20},           {{"-u        %s", 20, true}},                              ARGS_NONE},
  {LH_PAGER,           {100},          {{"-p        %s", 100, true}},                             ARGS_NONE},
  {LH_NO_HLS,          {5},            {{"-H no     %s", 5, true}, {"          %s=no", 9, false}},  ARGS_NONE},
  {LH_FORCE_HLS,       {7},            {{"-H yes    %s", 7, true}, {"          %s=yes", 9, false}}, ARGS_NONE},
  {LH_HLS,             {9},            {{"-H ARG    %s", 9, true}},                               ARGS_NONE},
  {LH_BLOCKS,          {1},            {{"-b ARG    %s", 1, true}},                               ARGS_NONE},
  {LH_JULIAN_SHEET,    {2},            {{"-j[MOD]   %s", 2, true}},                               ARGS_NONE},
  {LH_JULIAN_HOLIDAYS, {10},           {{"-jn[MOD]  %s", 10, true}},                              ARGS_NONE},
  {LH_JULIAN_FIXED,    {204},          {{"-jc[MOD]  %s", 204, true}},                             ARGS_NONE},
  {LH_STARTING,        {19},           {{"-s ARG    %s", 19, true}},                              ARGS_WEEKDAYS},
  {LH_WEEK_NUMBERS,    {23},           {{"          %s", 23, true}},                              ARGS_NONE},
  {LH_HTML,            {24},           {{"          %s", 24, true}},                              ARGS_NONE},
  {LH_MAIL,            {17},           {{"-m ARG    %s", 17, true}},                              ARGS_NONE},
  {LH_HOLIDAYS,        {4, 11},        {{"-n|N[MOD] %s", 4, true}, {"          %s", 11, true}},    ARGS_YEARS},
  {LH_HOLIDAY_TITLE,   {6},            {{"-X        %s", 6, true}},                               ARGS_NONE},
  {LH_EXPORT,          {240, 241},     {{"          %s", 240, true}, {"          %s", 241, true}},  ARGS_NONE},
};
// clang-format on

// The sections behind the fixed-date heading.
const section_row fixed_section = {
    LH_FIXED, {213}, {{"-c|C[MOD] %s", 213, true}}, ARGS_NONE};
// Kept out of sections[], like fixed_section, because the whole help prints the two after the
// table, with the modifiers between them. print_one_option therefore has to test them separately.
const section_row resource_section = {
    LH_RESOURCE, {216}, {{"-f|F ARG  %s", 216, true}}, ARGS_NONE};

struct modifier_row {
  int lines;   // MOD_* description lines
  int option;  // its long option
  int group;   // 0 sorting, 1 representation, 2 period
};

// Within a group the rows are printed in table order. A group outside 0 to 2 would be left out of
// the whole help, though its option could still be asked for alone.
const modifier_row modifiers[] = {
    {MOD_GROUPING, 205, 0},  {MOD_DESCENDING, 202, 0},  {MOD_ORIGIN, 208, 1},
    {MOD_HOLIDAYS, 209, 1},  {MOD_WEEK_NUMBER, 211, 1}, {MOD_OMIT_DATE, 214, 1},
    {MOD_NO_TITLE, 203, 1},  {MOD_COUNT_LINES, 207, 1}, {MOD_TODAY, 210, 2},
    {MOD_LIST_MODE, 212, 2}, {MOD_PERIOD, 215, 2},
};
// Checks the number of rows only; a modifier entered twice in place of another would still
// compile.
static_assert(std::size(modifiers) == MOD_COUNT);

// With ARGS_NONE the line is copied literally. With the other kinds it is a printf format, so a
// literal percent sign must be doubled there and the conversions must match the arguments in type
// and order.
void add_described(const char* format, section_args args) {
  switch (args) {
    case ARGS_NONE:
      add_text(format);
      break;
    case ARGS_FILE_CHAR:
      add(format, '@');
      break;
    case ARGS_YEARS:
      add(format, HOLIDAY_YEAR_FIRST, YEAR_LAST);
      break;
    case ARGS_WEEKDAYS:
      // Three number and name pairs, for weekdays 1, 2 and 7; the names come from the edition's
      // table.
      add(format, 1, weekday_name3(1), 2, weekday_name3(2), 7,
          weekday_name3(7));
      break;
  }
}

// The array must end with a null pointer. The same arguments go to each line; a line without
// conversions ignores them, as printf does with surplus arguments.
void print_lines(FILE* stream, const char* const* lines, section_args args) {
  for (; *lines != nullptr; ++lines) {
    add_described(*lines, args);
    flush(stream);
  }
}

void print_section(FILE* stream, const section_row& row) {
  for (const first_line& first : row.first) {
    if (first.format == nullptr) break;
    // The format's %s takes the long option's display text; with_arg is false for rows such as
    // "%s=no", which spell out the value themselves.
    add(first.format, long_option_display(first.option, first.with_arg));
    flush(stream);
  }
  print_lines(stream, long_help_lines[row.lines], row.args);
}

void print_modifier(FILE* stream, const modifier_row& row) {
  add("          %s", long_option_display(row.option, true));
  flush(stream);
  print_lines(stream, modifier_lines[row.lines], ARGS_NONE);
}

// An id of 0 never matches, since 0 ends the list. For id 13 the LH_LICENSE row passes over 12 and
// matches at its second entry.
bool asks_for(const section_row& row, int id) {
  for (int wanted : row.ids) {
    if (wanted == 0) break;
    if (wanted == id) return true;
  }
  return false;
}

// The section or modifier entry of one option; nothing for an option
// without one (hidden, for instance).
void print_one_option(FILE* stream, int id) {
  // The first match ends the search and prints its whole section: id 16 finds the LH_EXT_HELP row,
  // so the lines of option 15 appear as well.
  for (const section_row& row : sections)
    if (asks_for(row, id)) return print_section(stream, row);
  if (asks_for(fixed_section, id)) return print_section(stream, fixed_section);
  if (asks_for(resource_section, id))
    return print_section(stream, resource_section);
  for (const modifier_row& row : modifiers)
    if (row.option == id) return print_modifier(stream, row);
}

void print_whole_long_help(FILE* stream) {
  print_help_banner(stream);
  add(long_usage_format, program(), '%', '@');
  flush(stream);
  out(stream, "");
  out(stream, "");
  heading_line(stream, heading_option);
  for (const section_row& row : sections) {
    out(stream, "");
    print_section(stream, row);
  }
  out(stream, "");
  heading_line(stream, heading_fixed_dates);
  out(stream, "");
  print_section(stream, fixed_section);
  out(stream, fixed_mods_intro);
  // Each pass goes through the whole table and picks the rows of one group, so the rows need not
  // be sorted by group.
  for (int group = 0; group < 3; ++group) {
    out(stream, "");
    out(stream, modifier_groups[group]);
    for (const modifier_row& row : modifiers)
      if (row.group == group) print_modifier(stream, row);
  }
  out(stream, "");
  print_section(stream, resource_section);

  // The heading is formatted here first because add_heading takes finished text, not a format.
  // snprintf cuts it at 15 characters.
  char heading[16];
  out(stream, "");
  std::snprintf(heading, sizeof heading, heading_date, '%');
  heading_line(stream, heading);
  print_lines(stream, date_lines, ARGS_NONE);
  out(stream, "");
  std::snprintf(heading, sizeof heading, heading_file, '@');
  heading_line(stream, heading);
  print_lines(stream, file_lines, ARGS_NONE);
  out(stream, "");
  heading_line(stream, heading_command);
  add(command_months, 1, 12);
  flush(stream);
  print_lines(stream, command_more_lines, ARGS_NONE);
  add(command_years, YEAR_FIRST, YEAR_LAST);
  flush(stream);
  add(command_century, act_year / 100);  // left pending for the info box
  print_info_box(stream);
}

}  // namespace

// Drops any text still pending in line_buf. The first line is put together from four pieces so
// that only the program name and the version number are highlighted.
void print_help_banner(FILE* stream) {
  line_buf[0] = '\0';
  add_heading(program());
  add(banner_title, name_padding(), "");
  add_heading(VERSION_NUMBER);
  add(")%s", banner_notice);
  flush(stream);
  out(stream, "");
  out(stream, usage_text());
  out(stream, "");
}

void print_short_help(FILE* stream) {
  print_help_banner(stream);
  // Depends on the order of the SH_ constants: SH_CENTURY must be the last, because its case
  // leaves the function.
  for (int i = SH_HELP; i <= SH_CENTURY; ++i) {
    const char* format = short_help_lines[i];
    switch (i) {
      case SH_STARTING:
        add_described(format, ARGS_WEEKDAYS);
        break;
      case SH_HOLIDAYS:
        add_described(format, ARGS_YEARS);
        break;
      case SH_MONTHS:
        add(format, 1, 12);
        break;
      case SH_YEARS:
        // The padding shrinks as the longest year grows: with len_year_max 4 the width is 6.
        add(format, YEAR_FIRST, YEAR_LAST, 10 - len_year_max, "");
        break;
      case SH_CENTURY:
        // Whole-number division gives the leading digits of the year: 1999 gives 19, 2000 gives
        // 20.
        add(format, act_year / 100);
        print_info_box(stream);  // prints this pending line first
        return;
      default:
        add_text(format);
        break;
    }
    flush(stream);
  }
}

void print_long_help(FILE* stream, int option_id) {
  // Needed for a single option, whose printing starts with add(); the whole help empties the
  // buffer again in its banner. An option without an entry prints nothing.
  line_buf[0] = '\0';
  if (option_id == 0)
    print_whole_long_help(stream);
  else
    print_one_option(stream, option_id);
}

// The leading flush prints the line that the short or extended help left pending. Called with
// line_buf empty, it passes an empty text to print_text instead, so the buffer must be terminated
// in either case.
void print_info_box(FILE* stream) {
  flush(stream);
  out(stream, "");
  add(info_first, program(), name_padding(), "");
  add_heading(info_drawing);
  add_text(info_greeting);
  flush(stream);
  for (const char* line : info_frame) out(stream, line);
}

// Here `banner` is printed as plain text, without highlighting and without being read as a format.
void print_version_header(FILE* stream, const char* banner) {
  line_buf[0] = '\0';
  out(stream, banner);
  out(stream, "");
  out(stream, version_notice);
  out(stream, "");
}

void print_version_screen(FILE* stream, const char* banner) {
  print_version_header(stream, banner);
  out(stream, compile_options_title);
  // The options are passed as an argument, so percent signs in them do no harm.
  add("     %s", compile_options);
  flush(stream);
  add("      EXIT_STAT_HELP=%d", EXIT_STAT_HELP);
  flush(stream);
  add("      GREG_%d (%d-%d %s)", REFORM_YEAR, REFORM_FIRST_DAY,
      REFORM_LAST_DAY, month_name3(REFORM_MONTH));
  flush(stream);
  add("      KRON_SYS_LIBDIR=%s", LIBDIR_SYS);
  flush(stream);
  add("      KRON_USR_LIBDIR=%s", LIBDIR_USR);
  flush(stream);
}

void print_license_screen(FILE* stream, const char* banner) {
  print_version_header(stream, banner);
  // ARGS_NONE keeps the licence text literal, line by line up to the null pointer.
  print_lines(stream, license_lines, ARGS_NONE);
}
