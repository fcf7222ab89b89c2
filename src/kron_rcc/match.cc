// kron_rcc: matching one fixed-date line against the warning period.
//
// rc_match_line parses the line's date part, resolves the forms that change
// from year to year for the processed year, decides on which day (if any)
// of the period the line applies and appends one entry "yyyymmdd text" per
// hit to rc_elems (two for a second occurrence in a later-starting year, or
// for today and tomorrow together). Nothing here loops over the days of the
// period: every decision is a few comparisons of days of the year.
//
// Days of the year are the reduced counting of year_day; the period bounds
// are days of the processed year `year`, the start 0 or less when the period
// begins in the previous year, the end beyond the year's length + 1 when it
// ends in the next one. Hits outside the processed year carry a previous- or
// next-year mark; the entry's year is the real year of the hit.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "chars.h"
#include "edition/edition.h"
#include "kron_rcc.h"
#include "kron_utl.h"
#include "list_frame.h"
#include "settings.h"

int week_pad = 0;

namespace {

// What a hit produces besides its own entry.
enum second_kind {
  SECOND_NONE,
  SECOND_EASTER,    // the Easter form once more, resolved for year + 1
  SECOND_RELATIVE,  // a date variable or day/week form for year + 1
  SECOND_NEXT_DAY,  // tomorrow as well as today (modifier d)
};

struct hit_date {
  int day, month, year;  // the real date of the hit
};

struct outcome {
  bool hit = false;
  hit_date date{0, 0, 0};
  second_kind second = SECOND_NONE;
};

// The date part as parsed, before the per-year resolution changed it; the
// second occurrence starts again from these.
struct original_form {
  char rel_mode;
  int rel_offset;
  int rel_weekday;
  int base_day, base_month;  // a date variable's date
};

// is_valid_date, which also takes day 0.
bool valid_date(int d, int m, int y) {
  return d >= 0 && m >= 1 && m <= 12 && d <= month_length(m, y);
}

// What the line check asks of the processed year for line after line: its
// length and its months, worked out once for each year asked for.
struct year_facts {
  int year = 0;    // none yet: the calendar has no year 0
  int length = 0;  // reduced_year_length
  int month_length[13] = {};
  int days_before[13] = {};  // year_day(0, m); not kept for the reform year
  bool reform = false;
};
year_facts known_year;

const year_facts& facts_of(int y) {
  year_facts& k = known_year;
  if (k.year == y) return k;
  k.year = y;
  k.length = reduced_year_length(y);
  k.reform = y == REFORM_YEAR;
  for (int m = 1; m <= 12; ++m) {
    k.month_length[m] = month_length(m, y);
    k.days_before[m] = k.reform ? 0 : year_day(0, m, y);
  }
  return k;
}

// valid_date in the year `k` describes.
bool valid_date_in(const year_facts& k, int d, int m) {
  return d >= 0 && m >= 1 && m <= 12 && d <= k.month_length[m];
}

// year_day in the year `k` describes, for a valid date.
int year_day_in(const year_facts& k, int d, int m) {
  return k.reform ? year_day(d, m, k.year) : k.days_before[m] + d;
}

// Date of the day `yday` (reduced counting, may lie outside 1..length) of
// year `y`, by day numbers, so that the reform gap is stepped over.
void date_of_year_day(int yday, int y, int& d, int& m, int& yy) {
  day_number_to_date(date_to_day_number(1, 1, y) + yday - 1, d, m, yy);
}

// --- the weekday table of week periods --------------------------------------

// Which weekdays belong to the week period and how far each lies from today.
// Built once and rebuilt only when the week it describes changes (the
// sheets may print several lists in one run).
struct weekday_table {
  bool valid = false;
  int today = 0, first = 0;
  bool forwards = false, backwards = false;
  bool in_week[8] = {};
  int distance[8] = {};
};
weekday_table week_days;

const weekday_table& week_table(int today, int first, bool fwd, bool bwd) {
  weekday_table& t = week_days;
  if (t.valid && t.today == today && t.first == first && t.forwards == fwd &&
      t.backwards == bwd)
    return t;
  t = weekday_table{};
  t.valid = true;
  t.today = today;
  t.first = first;
  t.forwards = fwd;
  t.backwards = bwd;
  if (today < 1 || today > 7 || first < 1 || first > 7) return t;
  if (fwd || !bwd) {
    int w = today, dist = 0;
    do {
      t.in_week[w] = true;
      t.distance[w] = dist++;
      w = w % 7 + 1;
    } while (w != first);
  }
  if (bwd || !fwd) {
    int w = today, dist = 1;
    for (;;) {
      t.in_week[w] = true;
      t.distance[w] = dist++;
      if (w == first) break;
      w = w == 1 ? 7 : w - 1;
    }
  }
  return t;
}

// Position of weekday `w` in a week beginning on `first`, 1..7.
int week_position(int w, int first) {
  return (w - first + 7) % 7 + 1;
}

// --- resolution of the open forms for the processed year --------------------

// Last day of the span of a year that starts in fiscal_month: the end of
// month fiscal_month - 1 of year + 1, as a day of that year. In a
// three-month mode only spans from November or December reach into the next
// year (January, or January and February).
int span_end(const list_frame& f, bool three_month) {
  const int first = f.fiscal_month;
  if (three_month)
    return first == 11 ? 31 : 31 + february_days(f.year + 1) + f.is_leap_year;
  return year_day(month_length(first - 1, f.year + 1), first - 1, f.year + 1);
}

// The date of the relative form `form` in year `y`; false when that year
// has none.
bool form_date_in(const original_form& form, int y, int& d, int& m) {
  d = form.base_day;
  m = form.base_month;
  return resolve_relative_form(form.rel_mode, form.rel_offset, form.rel_weekday,
                               d, m, y);
}

// The year in which a relative form is resolved for a period that reaches
// into the year before or after the processed one (a week or tomorrow
// across New Year): that neighbouring year when the form's date there lies
// in the period, else the processed year.
int crossing_year(const list_frame& f, const original_form& form) {
  if (f.period_start > 0 && f.period_end <= facts_of(f.year).length + 1)
    return f.year;  // the period lies within the processed year
  int d = 0, m = 0;
  if (f.period_start <= 0 && f.year > YEAR_FIRST &&
      form_date_in(form, f.year - 1, d, m) &&
      year_day(d, m, f.year - 1) >=
          f.period_start + reduced_year_length(f.year - 1))
    return f.year - 1;
  const int len = facts_of(f.year).length;
  if (f.period_end > len + 1 && f.year < YEAR_LAST &&
      form_date_in(form, f.year + 1, d, m) &&
      year_day(d, m, f.year + 1) + len < f.period_end)
    return f.year + 1;
  return f.year;
}

// resolve_relative from Easter Sunday, N days away (no weekday): a pure
// function of N and the year, and resource files name a few dozen offsets
// over and over. The last answer for each of 256 slots, chosen by N, is
// kept: the offsets within 128 days of Easter keep a slot of their own.
bool days_from_easter(int n, int year, int& day, int& month) {
  struct slot {
    int n, year;  // year 0: empty (no Easter is asked for year 0)
    bool found;
    int day, month;
  };
  constexpr int SLOTS = 256;
  static slot slots[SLOTS];
  slot& s = slots[static_cast<unsigned>(n) % SLOTS];
  if (s.year != year || s.n != n || year == 0) {
    int d = 0, m = 0;
    s = {n, year, resolve_relative(n, 0, d, m, year, REL_BASE_EASTER), d, m};
  }
  if (!s.found) return false;
  day = s.day;
  month = s.month;
  return true;
}

// resolve_nth_weekday for the line check. For a month the line names, in a
// list without a short period or a fiscal year, its answer depends on the
// weekday, the month, N and the year alone, and resource files name the
// same N'th weekdays over and over: the last answer for each weekday,
// month and N is kept.
void resolve_nth_weekday_of_line(const list_frame& f, date_part& dp) {
  const int w = dp.day, m = dp.month, n = dp.nth;
  if (w < 1 || w > 7 || m < 1 || m > 12 || !((n >= 1 && n <= 5) || n == 9) ||
      f.week || f.tomorrow || f.fiscal_month > 1) {
    resolve_nth_weekday(f, dp.day, dp.month, dp.year, dp.nth,
                        dp.day_is_weekday);
    return;
  }
  struct slot {
    bool known;
    int year;         // asked for: the line's, or the frame's
    int day, result;  // the day found, and the year (-1: none)
  };
  static slot slots[12][7][6];  // by month, weekday and N (0 for 9)
  const int year = dp.year != 0 ? dp.year : f.year;
  slot& s = slots[m - 1][w - 1][n == 9 ? 0 : n];
  if (!s.known || s.year != year) {
    int day = w, month = m, y = dp.year, nth = n;
    bool is_weekday = true;
    resolve_nth_weekday(f, day, month, y, nth, is_weekday);
    s = {true, year, day, y};
  }
  dp.day = s.day;
  dp.year = s.result;
  dp.day_is_weekday = false;
}

void resolve_easter(const list_frame& f, const original_form& form,
                    date_part& dp, second_kind& second) {
  const bool three = f.three_month_list;
  const int offset = dp.rel_offset;
  auto easter = [offset](int y) { return easter_sunday(y) + offset; };
  int use = 0;
  if (f.fiscal_month <= 1) {
    use = crossing_year(f, form);
  } else if (f.year == HOLIDAY_YEAR_FIRST - 1) {
    if (easter(HOLIDAY_YEAR_FIRST) <= span_end(f, false))
      use = HOLIDAY_YEAR_FIRST;
  } else if (easter(f.year) >= year_day(1, f.fiscal_month, f.year)) {
    use = f.year;
    if (!three && f.year < YEAR_LAST &&
        easter(f.year + 1) <= span_end(f, false))
      second = SECOND_EASTER;
  } else if (!three || f.fiscal_month >= 11) {
    if (f.year < YEAR_LAST && easter(f.year + 1) <= span_end(f, three))
      use = f.year + 1;
  }
  dp.rel_mode = 0;
  const bool found =
      use != 0 &&
      (dp.rel_weekday == 0 ? days_from_easter(offset, use, dp.day, dp.month)
                           : resolve_relative(offset, dp.rel_weekday, dp.day,
                                              dp.month, use, REL_BASE_EASTER));
  if (!found) {
    second = SECOND_NONE;
    dp.year = -1;
    return;
  }
  dp.year = use;
}

void resolve_variable(const list_frame& f, const original_form& form,
                      date_part& dp, second_kind& second) {
  const bool three = f.three_month_list;
  int use = f.year;
  if (f.fiscal_month <= 1) {
    use = crossing_year(f, form);
  } else {
    const int v = year_day(dp.day, dp.month, f.year) + dp.rel_offset;
    if (v < year_day(1, f.fiscal_month, f.year)) {
      use = (!three || f.fiscal_month >= 11) && f.year < YEAR_LAST &&
                    v <= span_end(f, three)
                ? f.year + 1
                : 0;
    } else if (!three && f.year < YEAR_LAST && v <= span_end(f, false)) {
      second = SECOND_RELATIVE;
    }
  }
  dp.rel_mode = 0;
  if (use == 0 || !resolve_relative(dp.rel_offset, dp.rel_weekday, dp.day,
                                    dp.month, use, REL_BASE_DATE)) {
    second = SECOND_NONE;
    dp.year = -1;
    return;
  }
  dp.year = use;
}

void resolve_day_or_week(const list_frame& f, const original_form& form,
                         date_part& dp, second_kind& second) {
  const bool three = f.three_month_list;
  const int kind = dp.rel_mode == 'D' ? DW_DAY : DW_WEEK;
  int offset = 0;
  dp.rel_mode = 0;
  dp.year = f.fiscal_month <= 1 ? crossing_year(f, form) : f.year;
  dp.day = dp.month = 0;
  if (!resolve_day_week(dp.rel_offset, dp.rel_weekday, offset, dp.day, dp.month,
                        dp.year, kind)) {
    dp.year = -1;
    return;
  }
  if (f.fiscal_month <= 1) return;
  const int v = year_day(dp.day, dp.month, f.year);
  if (v < year_day(1, f.fiscal_month, f.year)) {
    if ((three && f.fiscal_month < 11) || f.year >= YEAR_LAST ||
        v > span_end(f, three)) {
      dp.year = -1;
      return;
    }
    dp.year = f.year + 1;
    dp.day = dp.month = 0;
    if (!resolve_day_week(dp.rel_offset, dp.rel_weekday, offset, dp.day,
                          dp.month, dp.year, kind))
      dp.year = -1;
  } else if (!three && f.year < YEAR_LAST && v <= span_end(f, false)) {
    second = SECOND_RELATIVE;
  }
}

// --- the three ways of matching ---------------------------------------------

// A month or year list selected by a command.
outcome match_command(const list_frame& f, const date_part& dp) {
  outcome r;
  if (dp.day == 0 || dp.day_is_weekday) return r;
  int lm = dp.month;
  const int ly = dp.year;
  const int next =
      f.fiscal_month > 1 && lm < f.fiscal_month && (ly == 0 || ly == f.year + 1)
          ? 1
          : 0;
  if (f.by_command && !f.month_open && lm == 0) {
    lm = f.month;
    if (!valid_date(dp.day, lm, ly != 0 ? ly : f.year)) return r;
  }
  if ((ly != 0 && f.year != ly - next) || lm == 0) return r;
  const bool feb29 = lm == 2 && dp.day == 29;
  if (!f.month_open) {
    if (lm != f.month || (feb29 && february_days(f.year) != 29)) return r;
  } else if (f.fiscal_month > 1) {
    if (!(next && f.year <= YEAR_LAST - 1) &&
        (lm < f.fiscal_month || (ly != 0 && ly != f.year)))
      return r;
    if (feb29 && february_days(f.year + next) != 29) return r;
  } else if (feb29 && february_days(f.year) != 29) {
    return r;
  }
  r.hit = true;
  r.date = {dp.day, lm, f.year + next};
  return r;
}

// Today, or tomorrow (with modifier d also today).
outcome match_single_day(const list_frame& f, const date_part& dp) {
  outcome r;
  const int len = reduced_year_length(f.year);
  const bool next_year = f.period_end > len + 1;  // tomorrow lies in year + 1
  const int ly = dp.year, lm = dp.month, ld = dp.day;
  int cd = f.today.day, cm = f.month, cy = f.year;
  if (f.tomorrow) next_real_day(cd, cm, cy);
  const hit_date today{f.today.day, f.month, f.year};
  const hit_date tomorrow{cd, cm, cy};

  if (ly != 0 && ly != f.year &&
      !(f.tomorrow && next_year && ly == f.year + 1 && (lm == 0 || lm == cm)))
    return r;
  if (lm != 0 && lm != f.month &&
      !(f.tomorrow && lm == cm &&
        (ly == 0 || ly == (next_year ? f.year + 1 : f.year))))
    return r;

  bool on_tomorrow = false;
  if (dp.day_is_weekday) {
    const int w = ld;
    const bool today_matches =
        w == weekday_of(f.today.day, f.month, f.year) &&
        (!next_year
             ? (lm == 0 || lm == f.month)
             : (ly == f.year || (ly == 0 && (lm == 0 || lm == f.month))));
    const bool tomorrow_matches = f.tomorrow && w == weekday_of(cd, cm, cy);
    if (!today_matches) {
      if (!tomorrow_matches) return r;
      if (!(lm == 0 || lm == f.month + 1 || lm == cm)) return r;
      if (ly != 0 && ly != (next_year ? f.year + 1 : f.year)) return r;
    }
    on_tomorrow = tomorrow_matches;
  } else {
    // A day of every month names tomorrow also when tomorrow begins a new
    // year, as a line of every day does.
    const bool matches =
        ld == 0 ||
        (ld == f.today.day && (lm == 0 || lm == f.month) &&
         (ly == 0 || ly == f.year)) ||
        (ld == cd && (cm == f.month ||
                      (f.tomorrow && (lm == f.month + 1 || lm == cm ||
                                      (lm == 0 && (ly == 0 || ly == cy))))));
    if (!matches) return r;
    if (!f.tomorrow) {
      on_tomorrow = false;
    } else if (ld == 0 &&
               (lm == 0 || lm == f.month + 1 || lm == cm || cm == f.month)) {
      if (cy != f.year && (lm != 0 || ly != 0)) {
        on_tomorrow = ly == 0 || ly == cy;
      } else if (lm == 0 && ly == f.year && next_year) {
        on_tomorrow = false;
      } else if (lm != 0 && cm != f.month && (ly == 0 || ly == f.year)) {
        on_tomorrow = true;
      } else if (f.with_today) {
        r.hit = true;
        r.date = today;
        r.second = SECOND_NEXT_DAY;
        return r;
      } else {
        on_tomorrow = true;
      }
    } else if (ld == cd && (lm == 0 || lm == cm)) {
      on_tomorrow = true;
    }
  }
  // Tomorrow alone lists only the next day; after 31 December 9999 there
  // is none.
  if (f.tomorrow && !f.with_today && !on_tomorrow) return r;
  if (on_tomorrow && cy > YEAR_LAST) return r;
  r.hit = true;
  r.date = on_tomorrow ? tomorrow : today;
  return r;
}

bool in_period(const list_frame& f, int yday) {
  return f.period_start <= yday && yday < f.period_end;
}

// The day a line of every month names in a period other than a week: in
// the month the period begins in, or, when that day comes before the
// period's first day, in the month after it. The last day of every month
// is that of the first month.
void day_of_every_month(const list_frame& f, bool every_last_day, int& ld,
                        int& lm) {
  int sd, sm, sy;
  date_of_year_day(f.period_start, f.year, sd, sm, sy);
  lm = every_last_day || ld >= sd ? sm : sm + 1;
  if (every_last_day) ld = month_length(sm, f.year);
}

// The last step of match_range, for the day a line names (`ly` 0 for every
// year, `lm` 0 for every month): whether the period holds that day of the
// processed year once the open fields are filled in.
// Every line that gets this far takes this step: it is kept inside both
// callers rather than called.
[[gnu::always_inline]] inline outcome match_named_day(const list_frame& f,
                                                      int ly, int lm, int ld,
                                                      bool every_last_day) {
  outcome r;
  if (ld == 0 && (f.month_period || f.week)) return r;
  if (lm != 0 && ld == 0 && f.days) return r;
  if ((lm == 0 || ld == 0) && (f.year_period || f.listed)) return r;
  if (ly == 0) ly = f.year;
  if (lm == 0) day_of_every_month(f, every_last_day, ld, lm);
  const year_facts& k = facts_of(f.year);
  if (ly == f.year && lm >= 1 && lm <= 12 && ld >= 1 &&
      valid_date_in(k, ld, lm) && in_period(f, year_day_in(k, ld, lm)))
    r = {true, {ld, lm, ly}, SECOND_NONE};
  return r;
}

// match_range for a month, a year, a number of days, or listed up to week
// N: every day it can hit lies in the processed year.
outcome match_span(const list_frame& f, const date_part& dp,
                   bool every_last_day) {
  outcome r;
  int ly = dp.year, lm = dp.month, ld = dp.day;
  if ((ly != 0 && ly != f.year) || dp.day_is_weekday) return r;
  const year_facts& k = facts_of(f.year);
  if (lm != 0 && ld != 0 && (ly < YEAR_FIRST || ly > YEAR_LAST)) {
    if (f.week_n && lm == f.month && f.period_start <= 0 && f.year > YEAR_FIRST)
      ly = f.year - 1;
    else if (f.week_n && lm != f.month && f.period_end > k.length + 1 &&
             f.year < YEAR_LAST)
      ly = f.year + 1;
    else
      ly = f.year;
  }
  if (dp.year == 0 && dp.month == 0 && dp.day == 0) return r;
  return match_named_day(f, ly, lm, ld, every_last_day);
}

// A week, month, year, a number of days or week N. `every_last_day`: the
// line names the last day of every month (its day holds that of f.month).
outcome match_range(const list_frame& f, const date_part& dp,
                    bool every_last_day) {
  if (!f.week) return match_span(f, dp, every_last_day);
  outcome r;
  const int len = reduced_year_length(f.year);
  const bool week = f.week;
  const bool early = f.period_start <= 0;    // begins in year - 1
  const bool late = f.period_end > len + 1;  // ends in year + 1
  const bool only_forwards = f.forwards && !f.backwards;
  const bool only_backwards = f.backwards && !f.forwards;
  int ly = dp.year, lm = dp.month, ld = dp.day;

  if (ly != 0 && ly != f.year &&
      !(week &&
        ((f.year < YEAR_LAST && late) || (f.year > YEAR_FIRST && early))))
    return r;

  const bool month_and_day = lm != 0 && ld != 0 && !dp.day_is_weekday;
  if (month_and_day) {
    if (week && ly == 0 && lm != f.month) {
      if (late && !f.week_n && f.year < YEAR_LAST &&
          (f.forwards || !f.backwards))
        ly = f.year + 1;
      else if (early && !f.week_n && f.year > YEAR_FIRST &&
               (f.backwards || !f.forwards))
        ly = f.year - 1;
    }
    if (ly < YEAR_FIRST || ly > YEAR_LAST) {
      if (f.week_n && lm == f.month && early && f.year > YEAR_FIRST)
        ly = f.year - 1;
      else if (f.week_n && lm != f.month && late && f.year < YEAR_LAST)
        ly = f.year + 1;
      else
        ly = f.year;
    }
  }

  if (dp.day_is_weekday && !week) return r;
  if (dp.year == 0 && dp.month == 0 && dp.day == 0) return r;

  bool candidate = false;
  if (dp.day_is_weekday) {
    const int w = ld;
    if (w < 1 || w > 7) return r;
    const weekday_table& t =
        week_table(f.today_weekday, f.start_day, f.forwards, f.backwards);
    if (!t.in_week[w]) return r;
    int base;
    if (f.week_year)
      base = date_to_day_number(1, 1, f.year) + f.period_start - 1;
    else
      base = date_to_day_number(f.today.day, f.today.month, f.today.year);
    const int dist = t.distance[w];
    if (f.forwards)
      base += dist;
    else if (f.backwards)
      base -= dist - 1;
    else if (week_position(w, f.start_day) <=
             week_position(f.today_weekday, f.start_day))
      base -= dist - 1;
    else
      base += dist;
    if (!day_number_exists(base)) return r;  // beyond an end of the calendar
    int cd, cm, cy;
    day_number_to_date(base, cd, cm, cy);
    if ((lm != 0 && lm != cm) || (ly != 0 && ly != cy)) return r;
    ld = cd;
    lm = cm;
    ly = cy;
    candidate = true;
  }

  if ((early || late) && week && ld != 0) {
    const int prev_len =
        f.year > YEAR_FIRST ? reduced_year_length(f.year - 1) : 0;
    if (candidate || month_and_day) {
      if (ly == f.year - 1 && !only_forwards) {
        const int yd = year_day(ld, lm, ly);
        if (f.period_start + prev_len <= yd && yd <= prev_len)
          r = {true, {ld, lm, ly}, SECOND_NONE};
        return r;
      }
      if (ly == f.year + 1 && !only_backwards) {
        if (in_period(f, year_day(ld, lm, ly) + len))
          r = {true, {ld, lm, ly}, SECOND_NONE};
        return r;
      }
      if (ly == f.year) {
        if (valid_date(ld, lm, ly) && in_period(f, year_day(ld, lm, ly)))
          r = {true, {ld, lm, ly}, SECOND_NONE};
        return r;
      }
    }
    // A day of every month, or a year that fits none of the above: the days
    // of the week's other year lie at the far end of the day numbers.
    const int k = (f.today_weekday - f.start_day + 7) % 7;
    if (early) {
      if (ly != 0 && ly != f.year && ly != f.year - 1) return r;
      const int last_other =
          f.week_n ? f.period_start + 30 : 30 + f.today.day - k;
      if (ld > last_other) {
        if (ly == f.year || f.year <= YEAR_FIRST) return r;
        const int yd = year_day(ld, 12, f.year - 1);
        if (valid_date(ld, 12, f.year - 1) && f.period_start + prev_len <= yd &&
            yd <= prev_len)
          r = {true, {ld, 12, f.year - 1}, SECOND_NONE};
        return r;
      }
      if (ly != 0 && ly != f.year) return r;
      const int m = f.week_n ? 1 : f.month;
      if (valid_date(ld, m, f.year) && year_day(ld, m, f.year) < f.period_end)
        r = {true, {ld, m, f.year}, SECOND_NONE};
      return r;
    }
    if (ly != 0 && ly != f.year && ly != f.year + 1) return r;
    const int first_own = f.today.day - 1 - k;
    if (ld < first_own) {
      if (ly == f.year || f.year >= YEAR_LAST) return r;
      if (in_period(f, year_day(ld, 1, f.year + 1) + len))
        r = {true, {ld, 1, f.year + 1}, SECOND_NONE};
      return r;
    }
    if (ly != 0 && ly != f.year) return r;
    if (valid_date(ld, f.month, f.year) &&
        in_period(f, year_day(ld, f.month, f.year)))
      r = {true, {ld, f.month, f.year}, SECOND_NONE};
    return r;
  }

  return match_named_day(f, ly, lm, ld, every_last_day);
}

// --- the entries
// --------------------------------------------------------------

bool in_reform_gap(const hit_date& h) {
  return h.year == REFORM_YEAR && h.month == REFORM_MONTH &&
         h.day >= REFORM_FIRST_DAY && h.day <= REFORM_LAST_DAY;
}

bool in_three_months(const list_frame& f, int m) {
  return (m - f.fiscal_month + 12) % 12 < 3;
}

// Copies `len` bytes of `text` into the buffer of `size` bytes at `out`
// (cut to fit) and returns the position after them.
char* put(char* out, const char* end, const char* text, std::size_t len) {
  const std::size_t room = static_cast<std::size_t>(end - out);
  if (len > room) len = room;
  std::memcpy(out, text, len);
  return out + len;
}

// `value` with exactly `width` digits, zero-padded (the value is known to
// fit: years 1..9999, months and days).
char* put_digits(char* out, int value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return out + width;
}

// `value` (0..99) with two digits.
char* put_two(char* out, int value) {
  std::memcpy(out, DIGIT_PAIRS.text + 2 * value, 2);
  return out + 2;
}

// The longest entry: its date, the origin and the text are cut to this.
constexpr std::size_t ENTRY_LEN_MAX = ENTRY_ROOM_MAX - 1;

// "yyyymmdd " or "yyyymmdd (origin) " at `out`, cut at `end`; the year has
// len_year_max digits. Returns the position after it.
char* put_entry_head(char* out, const char* end, const hit_date& h,
                     const char* origin, std::size_t origin_len) {
  if (len_year_max == 4 && h.year >= 0 && h.year <= 9999 && h.month >= 0 &&
      h.month <= 99 && h.day >= 0 && h.day <= 99) {
    // The entries of a list mostly lie in one year: its digits are kept.
    static int known_year = -1;
    static char year_digits[4];
    if (h.year != known_year) {
      put_two(put_two(year_digits, h.year / 100), h.year % 100);
      known_year = h.year;
    }
    std::memcpy(out, year_digits, 4);
    out = put_two(out + 4, h.month);
    out = put_two(out, h.day);
  } else {
    out = put_digits(out, h.year, len_year_max);
    out = put_digits(out, h.month, 2);
    out = put_digits(out, h.day, 2);
  }
  *out++ = ' ';
  if (rc_show_origin_flag) {
    *out++ = '(';
    out = put(out, end, origin, origin_len);
    out = put(out, end, ") ", 2);
  }
  return out;
}

constexpr std::size_t CANCELLED = static_cast<std::size_t>(-1);

// The length of `text` up to its first '%' or its terminator; the bytes of
// that run, up to `room` of them, are copied to `out` (which has room for
// `room` bytes). `text` lies in a buffer that ends at `buffer_end`. Texts
// are short: they are looked at and copied 16 bytes at a time where both
// buffers hold them, before the C library's search and copy.
std::size_t copy_to_sequence(const char* text, const char* buffer_end,
                             char* out, std::size_t room) {
  std::size_t n = 0;
#if defined(__SSE2__)
  const std::size_t readable = static_cast<std::size_t>(buffer_end - text);
  const __m128i percent = _mm_set1_epi8('%');
  const __m128i zero = _mm_setzero_si128();
  while (n + 16 <= room && n + 16 <= readable) {
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + n));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n), bytes);
    const int stops = _mm_movemask_epi8(_mm_or_si128(
        _mm_cmpeq_epi8(bytes, percent), _mm_cmpeq_epi8(bytes, zero)));
    if (stops != 0) return n + __builtin_ctz(static_cast<unsigned>(stops));
    n += 16;
  }
#else
  (void)buffer_end;
#endif
  const std::size_t len =
      n + static_cast<std::size_t>(strchrnul(text + n, '%') - (text + n));
  if (room > n) std::memcpy(out + n, text + n, std::min(len, room) - n);
  return len;
}

// Whether `c` after a '%' may begin a count of expand_counts: %d %w %m %y
// %b, either case.
bool is_count_kind(char c) {
  const char k = to_lower(c);
  return k == 'd' || k == 'w' || k == 'm' || k == 'y' || k == 'b';
}

// The expansion of `text` for the hit at `out` (at most `max_len` bytes and
// a terminator); its length, or CANCELLED when a %s or %e sequence cancels
// the entry. The text's first `copied` bytes, up to its first '%', are in
// `out` already. Kept apart: most texts hold no sequence.
[[gnu::noinline]] std::size_t expand_for(const list_frame& f, const char* text,
                                         std::size_t copied, char* out,
                                         int max_len, const hit_date& h,
                                         const date_part& dp,
                                         const entry_source& source,
                                         const char* line_text) {
  std::size_t len = 0;
  if (is_count_kind(text[copied + 1]) &&
      expand_counts(f, text, copied, out, max_len, h.day, h.month, h.year, len))
    return len;
  const int next_mark = h.year > f.year ? 1 : 0;
  if (expand_text_part(f, text, out, max_len, h.day, h.month, h.year, next_mark,
                       dp, source.origin, source.line, line_text, &len))
    return CANCELLED;
  return len;
}

// Expands `text` for the hit and appends the entry, which is built in the
// entry store itself; `line` receives the expanded text. `text` lies in
// `line_text`, a buffer of TEXT_BUF bytes that holds the line for messages.
// The source's origin and line name the line in messages.
[[gnu::noinline]] void produce_entry(const list_frame& f, const char* text,
                                     const hit_date& h, const date_part& dp,
                                     char* line, const char* line_text,
                                     const entry_source& source, int& count) {
  const char* const origin = source.origin;
  const std::size_t origin_len = rc_show_origin_flag ? std::strlen(origin) : 0;
  const int header = rc_show_origin_flag
                         ? len_year_max + 8 + static_cast<int>(origin_len)
                         : len_year_max + 5;
  int max_len = MAX_TEXT - header;
  if (max_len < 0) max_len = 0;

  // The head takes `header` bytes unless the longest entry cuts it.
  const std::size_t longest =
      std::min(ENTRY_LEN_MAX, static_cast<std::size_t>(header) + max_len);
  char* const entry = entry_room(longest + 1);
  char* const out =
      put_entry_head(entry, entry + ENTRY_LEN_MAX, h, origin, origin_len);
  // The head and max_len make at most MAX_TEXT bytes; a head cut at the
  // longest entry leaves max_len 0: the text always has its room.
  // The text up to its first '%' or its end, in one pass.
  std::size_t text_len = copy_to_sequence(text, line_text + TEXT_BUF, out,
                                          static_cast<std::size_t>(max_len));
  if (text_len >= static_cast<std::size_t>(max_len) || text[text_len] != '%') {
    // Without a %-sequence within the limit the expansion is the text
    // itself, cut to fit.
    text_len = std::min(text_len, static_cast<std::size_t>(max_len));
  } else {
    text_len =
        expand_for(f, text, text_len, out, max_len, h, dp, source, line_text);
    if (text_len == CANCELLED) return;
  }
  out[text_len] = '\0';
  std::memcpy(line, out, text_len + 1);
  if (rc_week_number_flag && week_of_year(h.day, h.month, h.year) == 0)
    week_pad = 2;
  store_built_entry(entry, static_cast<std::size_t>(out - entry) + text_len,
                    count, source);
}

// The date of the second entry; false when it cannot be resolved.
bool second_date(const list_frame& f, second_kind kind,
                 const original_form& form, const hit_date& first,
                 hit_date& out) {
  out = first;
  switch (kind) {
    case SECOND_NEXT_DAY:
      next_real_day(out.day, out.month, out.year);
      return out.year <= YEAR_LAST;
    case SECOND_EASTER:
    case SECOND_RELATIVE:
      out.year = f.year + 1;
      return form_date_in(form, out.year, out.day, out.month);
    case SECOND_NONE:
      break;
  }
  return false;
}

// The entries of a hit that has a second date. Few lines have one: the
// buffer of this part stays out of the line check's own frame.
[[gnu::noinline]] void produce_two_entries(
    const list_frame& f, char* line, std::size_t text_offset, const outcome& r,
    const date_part& dp, const original_form& form, const entry_source& source,
    int& count) {
  // The line buffer receives the expanded text; keep the line for messages
  // and the text part for the second expansion.
  char line_text[TEXT_BUF];
  const std::size_t line_len = strnlen(line, MAX_TEXT);
  std::memcpy(line_text, line, line_len);
  line_text[line_len] = '\0';
  const char* text = line_text + std::min(text_offset, line_len);
  produce_entry(f, text, r.date, dp, line, line_text, source, count);
  hit_date next;
  if (second_date(f, r.second, form, r.date, next)) {
    date_part dp2 = dp;
    dp2.year = next.year;
    dp2.month = next.month;
    dp2.day = next.day;
    produce_entry(f, text, next, dp2, line, line_text, source, count);
  }
}

}  // namespace

bool is_period_list(const list_frame& f) {
  return !f.by_command && (f.year == f.today.year || f.period_start <= 0) &&
         (f.month == f.today.month || f.year != f.today.year);
}

namespace {

// Whether the lines of the list `f` go to match_span: a month, a year or a
// number of days around today, week N aside.
bool is_span_list(const list_frame& f) {
  return !f.week && !f.week_n && (f.days || f.month_period || f.year_period) &&
         is_period_list(f);
}

// The steps of rc_match_line for the plain date part yyyymmdd of a date
// that exists in its year, month 01..12 and day 01..31, in a list of
// is_span_list: no open field to fill, no form to resolve, no fault to
// report; a hit when the date lies in the processed year and its period.
// Also a day 01..31 of every month in the lists that take none. False,
// with nothing done, for a date that does not exist and a day of every
// month in the other lists, which the full steps judge.
bool match_plain_day_in_span(char* line, const date_part& dp,
                             const char* origin, int line_number, int& count,
                             const list_frame& f, int source_kind) {
  // A day of every month (month 00): a day the month may lack is no fault;
  // a year, or a list up to a day, holds none of them.
  if (dp.month == 0) return f.year_period || f.listed;
  const year_facts& k = facts_of(f.year);
  if (dp.year != 0 && dp.year != f.year)
    return valid_date(dp.day, dp.month, dp.year);  // another year's day
  if (!valid_date_in(k, dp.day, dp.month)) return false;
  if (!in_period(f, year_day_in(k, dp.day, dp.month))) return true;
  const hit_date h{dp.day, dp.month, f.year};
  if (in_reform_gap(h) || (f.three_month_list && !in_three_months(f, h.month)))
    return true;
  const char* rest = line + 8;
  while (is_blank_char(*rest)) ++rest;
  produce_entry(f, rest, h, dp, line, line, {origin, line_number, source_kind},
                count);
  return true;
}

}  // namespace

void rc_match_line(char* line, const char* origin, int& line_number, int& count,
                   const list_frame& f, int source_kind) {
  date_part dp;  // the parser sets every field
  const char* rest = nullptr;
  if (parse_plain_line_date_part(line, dp)) {
    if (dp.day != 0 && dp.day <= 31 && is_span_list(f) &&
        match_plain_day_in_span(line, dp, origin, line_number, count, f,
                                source_kind))
      return;
    rest = line + 8;
  } else {
    rest = parse_frequent_line_date_part(line, dp);
  }
  if (rest == nullptr)
    rest = parse_date_part_by_fields(line, dp, origin, line_number, line, true);
  if (dp.part_len <= 0)
    my_error(ERR_INVALID_DATE_FIELD, origin, line_number, line, 0);
  while (is_blank_char(*rest)) ++rest;
  const std::size_t text_offset = static_cast<std::size_t>(rest - line);

  // The last day of every month: a period across a month end needs the
  // month that day lies in, which the day alone no longer tells.
  const bool every_last_day =
      dp.day == 99 && dp.month == 0 && !dp.day_is_weekday;
  // An invalid fixed date is an error; open forms may name days that some
  // months or years lack.
  if (dp.day == 99 && !dp.day_is_weekday) {
    const int m = dp.month != 0 ? dp.month : f.month;
    dp.day = month_length(m, dp.year > 0 ? dp.year : f.year);
  }
  if (dp.day != 0 && !dp.day_is_weekday) {
    const int m = dp.month != 0 ? dp.month : f.month;
    const int y = dp.year > 0 ? dp.year : f.year;
    const bool valid = y == f.year ? valid_date_in(facts_of(y), dp.day, m)
                                   : valid_date(dp.day, m, y);
    if (!valid) {
      const bool accepted = dp.year == -1 ||
                            (dp.year == 0 && m == 2 && dp.day == 29) ||
                            (dp.month == 0 && dp.day <= 31);
      if (!accepted)
        my_error(ERR_INVALID_DAY, origin, line_number, line, dp.day);
    }
  }

  // Only the relative forms have a second date that starts from them.
  original_form form{};
  if (dp.rel_mode != 0)
    form = {dp.rel_mode, dp.rel_offset, dp.rel_weekday, dp.day, dp.month};
  second_kind second = SECOND_NONE;
  if (dp.year != -1 && dp.nth != 0) resolve_nth_weekday_of_line(f, dp);
  if (dp.year == 0 && dp.rel_mode != 0) {
    if (dp.rel_mode == 'e')
      resolve_easter(f, form, dp, second);
    else if (dp.rel_mode >= 'a' && dp.rel_mode <= 'z')
      resolve_variable(f, form, dp, second);
    else if (dp.rel_mode == 'D' || dp.rel_mode == 'W')
      resolve_day_or_week(f, form, dp, second);
    else
      dp.year = -1;
  }

  outcome r;
  if (dp.year != -1) {
    if (!is_period_list(f))
      r = match_command(f, dp);
    else if (!f.days && !f.week && !f.month_period && !f.year_period)
      r = match_single_day(f, dp);
    else
      r = match_range(f, dp, every_last_day);
  }
  if (r.hit && in_reform_gap(r.date)) r.hit = false;
  if (r.hit && f.three_month_list && !in_three_months(f, r.date.month))
    r.hit = false;

  if (r.hit) {
    if (r.second == SECOND_NONE) r.second = second;
    const entry_source source{origin, line_number, source_kind};
    if (r.second == SECOND_NONE)
      // One entry: the line itself serves the expansion and its messages;
      // it receives the expanded text only when that is done.
      produce_entry(f, line + text_offset, r.date, dp, line, line, source,
                    count);
    else
      produce_two_entries(f, line, text_offset, r, dp, form, source, count);
  }
}
