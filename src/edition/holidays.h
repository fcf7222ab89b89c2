// holidays.h: the holiday rules of the edition and the texts of the eternal
// holiday list. The rule table is walked in order by holiday_table(); the
// order of its rows is the order of the unsorted list.
#pragma once

// How a rule finds its day in the year being computed.
enum holiday_kind {
  HD_FIXED,        // day, month
  HD_EASTER,       // Easter Sunday + delta
  HD_WEEKDAY_FWD,  // first `weekday` on or after day/month, + delta
  HD_WEEKDAY_BWD,  // last `weekday` on or before day/month, + delta; a day of
                   // 0 or less falls into the month before
  HD_UNITY,        // day/month from UNITY_MOVE_YEAR on, 17 June from
                   // UNITY_FIRST_YEAR to the year before, absent before
  HD_REPENTANCE,   // as HD_WEEKDAY_FWD; a memorial day from
                   // REPENTANCE_MEMORIAL_YEAR on
};

struct holiday_rule {
  const char* name;
  char mark;  // ' ' legal day, '#' legal day shown with '#', '*' memorial
  int kind;   // holiday_kind
  int day;    // the date, or where the weekday search starts
  int month;
  int weekday;  // searched weekday, 1 = Monday .. 7 = Sunday
  int delta;    // days added to Easter Sunday or to the weekday found
};

extern holiday_rule holiday_rules[];
extern const int holiday_rule_count;

// Texts and forms of the eternal holiday list.
struct holiday_texts {
  const char* full_title;     // "%0*d" year, "%s" leap word
  const char* leap_yes;       // leap word of a leap year
  const char* leap_no;        // leap word of a common year
  const char* title;          // short title, printed as "%s:"
  const char* max_warning;    // "%s" hls, "%d" entries, "%s" hls
  const char* is_word;        // "is " / "ist "
  const char* after_weekday;  // ", " / ", der "
  const char* julian_word;    // shown in place of the month under -jn
  const char* day_word;       // distance unit, singular
  const char* plural;         // appended for distances other than +1 and -1
};

extern holiday_texts hd_texts;
