// date_style.h: how the edition writes a date in the fixed date list, the
// holiday list and the %n and %b expansions. English: month first, ordinal
// suffixes ("Mar 4th", the age "35'th"), three-letter weekdays; German: day
// first, no suffixes ("4 M\x84r"), two-letter weekdays.
#pragma once

struct date_style {
  bool day_first;            // the day before the month, without suffixes
  bool two_letter_weekdays;  // weekday_name2 instead of weekday_name3
};

extern const date_style edition_date_style;  // read by style_weekday and
                                             // style_day_suffix (kron_utl)
