// The English edition's help, information, version and licence screens.
#include "edition/screens.h"

namespace {
// Supplies the wording of the help, information, version and licence screens as arrays of lines.
// LINES builds a multi-line text as a file-local array and appends a null pointer, so a reader can
// walk it without knowing a length. The tables and pointers after the anonymous namespace give
// other files access to these arrays, and the tables are looked up by position. Several lines are
// printf formats, so a caller's arguments must match them in number, type and order.
#define LINES(name, ...) const char* name[] = {__VA_ARGS__, nullptr}

// Expands to an array named help that holds the line and a closing nullptr. A comma between
// literals starts a new line of the screen, while adjacent literals without one join into a single
// line, so a lost comma merges two lines without a compiler error.
LINES(help, "          Display help text and quit program");
LINES(ext_help, "          Display extended help text and quit program",
      "          ARG = the long name of one option: show only its help text");
LINES(license, "          Display software license and quit program");
LINES(version, "          Display version number and quit program");
// The first line needs one character argument for %c, the prefix shown before FILE; the second has
// no conversion.
LINES(response, "          Create response file for the `%cFILE' option",
      "          ARG = name of the file; it receives the options and commands");
// In the example a=1127:b=0101 the colon separates two definitions: a is 27 November and b is 1
// January.
LINES(date_vars,
      "          Define global date variable(s) \"dvar->a|b|c|d|f|...|z\"",
      "          ARG = dvar=mmdd[:dvar=mmdd...], e.g. a=1127:b=0101");
// The levels build on each other: handled and unhandled both include internal, all joins the two,
// and abort adds ending the program to all.
LINES(debug, "          Display some debug informations",
      "          internal  = Warnings on internal maximums and dubious lines",
      "          handled   = As internal, and trace the files opened",
      "          unhandled = As internal, and trace the files not found",
      "          all       = As handled and unhandled together",
      "          abort     = As all, and a file not found or written ends it");
// The layout behind special and standard depends on the edition: here -i puts the weekdays in
// rows, while in the German texts it puts them in columns.
LINES(format, "          Use special format for calendar sheet",
      "          special   = Weekdays in rows (-i)",
      "          standard  = Weekdays in columns (-i-)");
LINES(suppress, "          Suppress output of calendar sheet explicitly");
LINES(pager, "          Pass output thru simple, internal pager");
LINES(no_hls,
      "          Disable highlighting of text, holiday resp., actual day");
LINES(force_hls,
      "          Forces highlighting sequences if output is redirected/piped");
LINES(hls,
      "          Set highlighting sequence pairs 1 (=actual day) and 2 "
      "(=holiday)",
      "          ARG = seq1_start:seq1_end:seq2_start:seq2_end",
      "                each sequence as ESC-sequence or one marking character");
// The counts offered are the divisors of 12, so the months divide without a remainder, as in 12 /
// 4 = 3.
LINES(blocks, "          Modify format of year calendar",
      "          ARG = 1 | 2 | 3 | 4 | 6 | 12 blocks");
// Julian here means the day number within the year, not the Julian calendar: 1 February is day 32.
LINES(julian_sheet, "          Use Julian dates in calendar sheet",
      "          julian    = Days of the year only (-j)",
      "          both      = Dates and days of the year (-jb)");
LINES(julian_holidays, "          Use Julian dates in eternal holiday list",
      "          julian    = Days of the year only (-jn)",
      "          both      = Dates and days of the year (-jnb)");
LINES(julian_fixed, "          Use Julian dates in fixed date warning list",
      "          julian    = Days of the year only (-jc)",
      "          both      = Dates and days of the year (-jcb)");
// The range line takes six arguments, three pairs of a number and a weekday name, around a literal
// "...".
LINES(starting, "          Set starting day of week",
      "   ARG    = 0 | %d|%s|%d|%s|...|%d|%s",
      "            0 = the weekday of the actual date");
// ISO 8601 assigns a week to a year by its Thursday, and the last line applies the same day to
// shifted weeks. In a row from Sunday to Saturday the Sunday still closes one ISO week and the
// other six days lie in the next, whose number the Thursday yields.
LINES(
    week_numbers,
    "          Show the ISO 8601 week numbers in the calendar sheets",
    "          Weekdays in columns: a column of week numbers before each month",
    "          Weekdays in rows: a line of week numbers under the day lines",
    "          A week not starting on Monday shows the week of its Thursday");
LINES(html, "          Write the calendar sheets as one printable HTML page",
      "          Holidays and fixed date entries stand in their day boxes",
      "          Fixed dates of days no sheet shows are listed under it");
LINES(mail, "          Send output via `mail' program to user",
      "          ARG = Email address");
LINES(holidays,
      "          Display eternal holiday list (Year in range: %d...%d)",
      "          n = All holidays and memorial days, N = legal holidays only",
      "          - = Descending order");
LINES(holiday_title, "          Exclude title of eternal holiday list");
LINES(export_lists,
      "          Write the fixed date list and the eternal holiday list as one",
      "          iCalendar object (RFC 5545) resp. one JSON document in UTF-8,",
      "          without calendar sheet and highlighting");
// c and C differ in days without entries: c skips them, C lists them too. The resource text relies
// on this by saying that F lists like C.
LINES(fixed,
      "          Use standard resource file `kronrc' for fixed dates list",
      "          Implies warning period:  Today",
      "          c = Only the dates which have fixed dates",
      "          C = All dates of the period, also those without fixed dates");
LINES(resource,
      "          Use alternative file(s) instead of standard resource file",
      "          ARG = FILE[+FILE+...]; F lists all dates like C");

LINES(mod_grouping,
      "          # g[MOD]       = Group fixed date warnings by day using text "
      "MOD",
      "                           No text: an empty line between the days");
LINES(mod_descending, "          # -            = Descending sort order");
LINES(mod_origin,
      "          # a            = Show the resource file name of each line");
LINES(mod_holidays,
      "          # e            = Include holidays and memorial days",
      "          # E            = Include legal holidays only");
LINES(mod_week_number, "          # k            = Show the ISO week number");
LINES(mod_omit_date,
      "          # o            = Omit the date part of a repeated date");
LINES(mod_no_title,
      "          # x            = Exclude title of fixed date warning list");
LINES(mod_count_lines, "          # z            = Number the lines");
LINES(mod_today,
      "          # d            = Include today in a list of periods (l)");
LINES(mod_list_mode,
      "          # l            = List of periods instead of a single period");
// High values stand for "last" and zeros for "actual". So 0299 is the last day of February, 28 or
// 29, 0000 is the actual day of the actual month, 999d is the last day of the year and 99w its
// last week.
LINES(
    mod_period, "          # t            = Tomorrow",
    "          # w[+|-]       = Week (+ = rest of it, - = part so far)",
    "          # m[+|-]       = Month (+ = rest of it, - = part so far)",
    "          # y[+|-]       = Year (+ = rest of it, - = part so far)",
    "          # Nd           = Single day N of the actual year",
    "                           N = 1...366  Day of the year",
    "                           N = 999      Last day of the year",
    "          # N+ | N-      = Single day N days after | before today",
    "                           N = 1...366  Distance in days",
    "          # Nw           = Complete week N",
    "                           N = 0        Week 1 begun in the last year",
    "                           N = 1...53   Week of the year",
    "                           N = 99       Last week",
    "          # mmdd         = Single day dd of month mm",
    "                           mm = 00      Actual month",
    "                           dd = 00      Actual day",
    "                           dd = 99      Last day of the month",
    "          # mmwwwN       = Single N'th weekday www of month mm",
    "                           N = 1...5    N'th weekday",
    "                           N = 9        Last weekday",
    "          # *dN[www]     = Single N'th day (N'th weekday www) of the year",
    "                           N = 1...53   N'th weekday www",
    "                           N = 99       Last weekday www",
    "          # *wN[www]     = Single weekday www of week N",
    "                           N = 0...53   Week of the year",
    "                           N = 99       Last week",
    "          # @e[[+|-]N[www]]    = Day relative to Easter Sunday",
    "          # @dvar[[+|-]N[www]] = Day relative to date variable dvar",
    "                           N = 0...366  Distance in days (N'th www)");

// Unlike the option texts, these lines carry no leading blanks. With 2024@e+39 the base is Easter
// Sunday, 31 March 2024, and 39 days later is 9 May.
LINES(date, "Use given `DATE' instead of todays date",
      "Date format:  yyyy[mm[dd|www[N]]] | yyyy*d|wN[www] | "
      "yyyy@e|dvar[[+|-]N[www]]",
      "Date format:  dd | www[N] | mmm[dd]  (in the actual month or year)");
LINES(file, "Preload options and commands from `FILE'");
// Continues command_months, which is kept apart because it needs the month range as arguments. A
// comma separates months and a semicolon years, while - spans a range of months and + a range of
// years.
LINES(command_more,
      "                        or:  month name | . | .. | .+ | .-",
      "                 List:       mm[/yyyy],...,mm[/yyyy]",
      "                 Range:      mm[/yyyy]-mm[/yyyy]",
      "                 Years:      [mm:]yyyy;...;[mm:]yyyy  "
      "[mm:]yyyy+[mm:]yyyy");

LINES(license_text,
      "The program is distributed in the hope that it will be useful, but",
      "WITHOUT ANY WARRANTY of completeness, correctness or usability of any",
      "kind. In no event shall the authors or copyright holders be liable for",
      "any damages arising from its use. By using the program you agree to",
      "these terms.", "",
      "This program is free software: you can redistribute it and/or modify",
      "it under the terms of the GNU General Public License as published by",
      "the Free Software Foundation, either version 3 of the License, or",
      "(at your option) any later version.", "",
      "You should have received a copy of the GNU General Public License",
      "along with this program. If not, see <https://www.gnu.org/licenses/>.",
      "The Free Software Foundation, Inc., 51 Franklin Street, Fifth Floor,",
      "Boston, MA 02110-1301, USA.");
#undef LINES
}  // namespace

// Takes a width and a string for %*s, which sets the indent. The bracket stays open, so the caller
// has to print the rest and close it.
const char* banner_title = ":%*s The ZYX calendar program  (";
const char* banner_notice = "  Copyright (C) the kron project";

// SH_COUNT fixes the size: too many entries do not compile, too few leave null pointers at the
// end. The -s line takes six arguments, the -n line and the mm line two integers, the yyyy line
// two integers plus a width and a string, and the last line one integer. The carets stand under
// the [] of the -c line above them and have to move with it.
const char* short_help_lines[SH_COUNT] = {
    "-h|hh   = Help screen; -L = License; -V = Version; -u = Suppress calendar "
    "sheet",
    "-i[-]   = Special calendar format; -p = Simple pager; -H yes = Use "
    "highlighting",
    "-b ARG  = Year calendar with 1|2|3|4|6|12 blocks; -H no = Disable "
    "highlighting",
    "-j[]    = Output of Julian dates (Modifiers: [b n nb c cb])",
    "-s ARG  = Starting day of week (Range: 0 | %d|%s|%d|%s|...|%d|%s)",
    "--week-numbers = Show the ISO week numbers in the calendar sheet",
    "--html  = Calendar sheets, holidays and fixed dates as one HTML page",
    "-n|N[-] = Display eternal holiday list (Year in range: %d...%d)",
    "-c|C[]  = Fixed dates list of file `kronrc'; -f|F ARG[+ARG+...]=Use file "
    "ARG",
    "    ^^--> [g[] | [-adeEkloxz][N[d|w|+|-]|`mmdd'|`mmwww'N|t|[w|m|y[+|-]]]]",
    "--icalendar|--json = The lists as iCalendar or JSON (UTF-8), no sheet",
    "mm    = Month in range: %d...%d                 List:  "
    "mm[/yyyy],...,mm[/yyyy]",
    "                    or: month name|.[.|+|-]    Range: mm[/yyyy]-mm[/yyyy]",
    "yyyy  = Year  in range: %d...%d%*s         List:  [mm:]yyyy;...;[mm:]yyyy",
    "                                               Range: [mm:]yyyy+[mm:]yyyy",
    "    +++ If you specify two digits for the year I DON'T assume %2dyy +++",
};

const char* long_usage_format =
    "Usage:  %s [[OPTION...] [%cDATE] [%cFILE...]] [COMMAND]";
const char* heading_option = "OPTION";
const char* heading_fixed_dates = "+++ FIXED DATE WARNINGS +++";
const char* heading_date = "%cDATE";
const char* heading_file = "%cFILE";
const char* heading_command = "COMMAND";

// The position selects the text, so an entry in the wrong place compiles and shows the wrong help.
// The order is not quite that of the definitions above: export_lists is defined before fixed but
// comes last here.
const char** const long_help_lines[LH_COUNT] = {
    help,         ext_help,     license,       version,
    response,     date_vars,    debug,         format,
    suppress,     pager,        no_hls,        force_hls,
    hls,          blocks,       julian_sheet,  julian_holidays,
    julian_fixed, starting,     week_numbers,  html,
    mail,         holidays,     holiday_title, fixed,
    resource,     export_lists,
};
const char* fixed_mods_intro =
    "    [MOD] = One or more of the following modifiers which are marked by #";

const char** const modifier_lines[MOD_COUNT] = {
    mod_grouping,    mod_descending, mod_origin,   mod_holidays,
    mod_week_number, mod_omit_date,  mod_no_title, mod_count_lines,
    mod_today,       mod_list_mode,  mod_period,
};
const char* modifier_groups[3] = {
    "          1. Sorting oder of text",
    "          2. Representation of text",
    "          3. Respected warning period",
};

const char** const date_lines = date;
const char** const file_lines = file;
const char* command_months = "mm        = Month in range:  %d...%d";
const char** const command_more_lines = command_more;
const char* command_years = "yyyy      = Year  in range:  %d...%d";
const char* command_century =
    "    +++ If you specify two digits for the year I DON'T ASSUME %2dyy +++";

const char* info_first = "`%s' is `free software'       %*s";
const char* info_drawing = "(o o)";
const char* info_greeting = "  Have a good time with it!";
// The text rows are 70 columns wide including both borders, so a changed text needs its blanks
// adjusted to keep the right edge straight.
const char* info_frame[4] = {
    "+--------------------------------------------------------------------+",
    "| kron is made by the kron project and licensed under GPL-3.0+.      |",
    "| Please report problems on the kron project's issue tracker.        |",
    "+--------------------------------------------------------------------+",
};

const char* version_notice =
    "Copyright (C) the kron project; licensed under GPL-3.0-or-later";
const char* compile_options_title = "   Compilation options:";
// A fixed string that is not derived from the build, so it has to be edited by hand when the
// options change.
const char* compile_options =
    " USE_CATH USE_EASC USE_HLS USE_PAGER USE_RC USE_USHDY";
const char** const license_lines = license_text;
