// list_frame: what one fixed date list works with. make_list_frame (in
// kron_rcu) builds it once per list from the settings, which it only reads;
// the line check, the relative-date and N'th-weekday resolution, the text
// expansion and the printing take it by const reference and change nothing
// else to learn about the list.
#pragma once

struct list_date {
  int day, month, year;
};

struct list_frame {
  // The processed span: the year, the month and the first month of the
  // span, 1 = January. With month_open the list covers the whole year (or
  // the span of a year that starts in fiscal_month) and `month` is that of
  // `today`. The week N period moves the month to that of its Monday and
  // the span back to January.
  int year;
  int month;
  bool month_open;
  int fiscal_month;
  bool is_leap_year;  // of `year`
  // A three-month display: is_3month_mode or is_3month_mode2.
  bool three_month_mode;
  // The list covers the three months from fiscal_month (a dot command with
  // a second character other than +/- clears is_fiscal_year and shows the
  // actual month alone).
  bool three_month_list;

  // The period bounds as days of `year` in the reduced counting of year_day
  // (continuous over the reform gap), the end exclusive. The start is 0 or
  // less when the period begins in year - 1, the end beyond the length of
  // the year + 1 when it ends in year + 1; equal bounds are an empty period.
  int period_start;
  int period_end;

  // The date the period treats as today: the actual date, or the day N days
  // away, or the Monday of week N; its weekday (1 for week N).
  list_date today;
  int today_weekday;
  int start_day;  // first day of the week, 1 = Monday (1 for week N)

  // The actual date of the run, from which %d %w %m %y count.
  list_date actual;
  // The date the printed list highlights as today: the actual date, also
  // when the period moves `today`.
  list_date marked;

  // The period kind and its flags, as the period leaves them: a month or
  // year selected by a command clears every kind; a single day N days away
  // becomes a plain day; week N becomes a week (week_n) or, listed, a
  // period forwards or backwards to its week.
  bool by_command;  // rc_have_cmd
  bool tomorrow;
  bool week;
  bool month_period;
  bool year_period;
  bool days;       // rc_period_flag: N days, or week N
  bool week_year;  // week N of the year
  bool forwards;
  bool backwards;
  bool listed;      // modifier l: every day up to the end of the period
  bool week_n;      // the week is week N of the year
  bool with_today;  // modifier d: today belongs to the period
};

// The frame of the list the settings describe now: processed year, month
// and fiscal month, the actual date, the period settings and the week start.
// Writes nothing.
list_frame make_list_frame();
