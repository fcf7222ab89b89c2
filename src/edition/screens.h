// screens: the texts of the help, information, version and licence screens
// of the edition. Lines are printf formats where their comment names
// arguments; the screens module supplies them.
#pragma once

// Banner of the help screens: the program name, then banner_title (padding
// to six columns, "%*s"), the version number, then ")" and banner_notice.
extern const char* banner_title;  // ":%*s The ZYX calendar program  ("
extern const char* banner_notice;

// The short help, line by line (after the banner, before the info box).
enum {
  SH_HELP,  // plain
  SH_FORMAT,
  SH_BLOCKS,
  SH_JULIAN,
  SH_STARTING,  // %d|%s|%d|%s|...|%d|%s: weekdays 1, 2, 7 and short names
  SH_WEEK_NUMBERS,
  SH_HTML,
  SH_HOLIDAYS,  // %d...%d: first and last holiday year
  SH_FIXED,
  SH_FIXED_MODS,
  SH_EXPORT,
  SH_MONTHS,  // %d...%d: 1, 12
  SH_MONTHS_MORE,
  SH_YEARS,  // %d...%d%*s: 1, 9999, padding 10 - len_year_max
  SH_YEARS_MORE,
  SH_CENTURY,  // %2d: century of the actual year
  SH_COUNT
};
extern const char* short_help_lines[SH_COUNT];

// Extended help: the usage line ("%s %c %c": name, '%', '@') and headings.
extern const char* long_usage_format;
extern const char* heading_option;
extern const char* heading_fixed_dates;  // "+++ FIXED DATE WARNINGS +++"
extern const char* heading_date;         // "%cDATE" with '%'
extern const char* heading_file;         // "%cFILE" with '@'
extern const char* heading_command;

// Description lines of the sections, each list ended by a null pointer.
enum {
  LH_HELP,
  LH_EXT_HELP,
  LH_LICENSE,
  LH_VERSION,
  LH_RESPONSE,  // %c: '@'
  LH_DATE_VARS,
  LH_DEBUG,
  LH_FORMAT,
  LH_SUPPRESS,
  LH_PAGER,
  LH_NO_HLS,
  LH_FORCE_HLS,
  LH_HLS,
  LH_BLOCKS,
  LH_JULIAN_SHEET,
  LH_JULIAN_HOLIDAYS,
  LH_JULIAN_FIXED,
  LH_STARTING,  // like SH_STARTING
  LH_WEEK_NUMBERS,
  LH_HTML,
  LH_MAIL,
  LH_HOLIDAYS,  // %d...%d: first and last holiday year
  LH_HOLIDAY_TITLE,
  LH_FIXED,
  LH_RESOURCE,
  LH_EXPORT,
  LH_COUNT
};
extern const char** const long_help_lines[LH_COUNT];
// Whole screen only: the closing line of the fixed dates section.
extern const char* fixed_mods_intro;

// The fixed-date modifiers, one entry each, in three groups.
enum {
  MOD_GROUPING,
  MOD_DESCENDING,
  MOD_ORIGIN,
  MOD_HOLIDAYS,
  MOD_WEEK_NUMBER,
  MOD_OMIT_DATE,
  MOD_NO_TITLE,
  MOD_COUNT_LINES,
  MOD_TODAY,
  MOD_LIST_MODE,
  MOD_PERIOD,
  MOD_COUNT
};
extern const char** const modifier_lines[MOD_COUNT];
extern const char* modifier_groups[3];  // the group headings

// Whole screen only: the %DATE, @FILE and COMMAND parts.
extern const char** const date_lines;
extern const char** const file_lines;
extern const char* command_months;  // %d...%d: 1, 12
extern const char** const command_more_lines;
extern const char* command_years;    // %d...%d: 1, 9999
extern const char* command_century;  // %2d: century of the actual year

// The information box closing both help screens.
extern const char* info_first;    // "`%s' is `free software'  %*s"
extern const char* info_drawing;  // shown as a heading
extern const char* info_greeting;
extern const char* info_frame[4];

// Version and licence screens.
extern const char* version_notice;
extern const char* compile_options_title;  // "   Compilation options:"
extern const char* compile_options;        // each with its leading blank
extern const char** const license_lines;
