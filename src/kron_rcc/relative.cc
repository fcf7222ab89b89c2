// kron_rcc: relative dates for one concrete year: days or weekdays before
// and after Easter Sunday or a date variable, the N'th day or weekday of the
// year, a weekday of week N, and the N'th weekday of a month.
// Days of the year are counted here in the reduced counting of year_day
// (continuous over real days, so a week is always 7 steps, also across the
// reform gap).
#include "edition/edition.h"
#include "kron_rcc.h"
#include "kron_utl.h"
#include "list_frame.h"
#include "settings.h"

namespace {

constexpr int EASTER_YEAR_FIRST = 464;  // the Easter arithmetic begins here

// Weekday of the reduced day of the year `yday`, counted from 1 January.
int weekday_at(int yday, int y) {
  return (weekday_of(1, 1, y) - 1 + (yday - 1) % 7 + 7) % 7 + 1;
}

// Month of the reduced day of the year `yday` of `y`, or 0 outside it.
int month_of(int yday, int y) {
  int d = 0, m = 0;
  return reduced_year_day_to_date(yday, y, d, m) ? m : 0;
}

}  // namespace

bool resolve_relative(int n, int weekday, int& day, int& month, int year,
                      int base_kind) {
  const int first =
      base_kind == REL_BASE_EASTER ? EASTER_YEAR_FIRST : YEAR_FIRST;
  if (year < first || year > YEAR_LAST) return false;
  if (base_kind != REL_BASE_EASTER &&
      (month < 1 || month > 12 || !is_valid_date(day, month, year)))
    return false;
  int yday = base_kind == REL_BASE_EASTER ? easter_sunday(year)
                                          : year_day(day, month, year);
  if (weekday != 0) {
    if (weekday < 1 || weekday > 7 || n == 0) return false;
    if (weekday_at(yday, year) != weekday) {
      const int step = n < 0 ? -1 : 1;
      while (weekday_at(yday, year) != weekday) yday += step;
      n -= step;
      if (yday < 1 || yday > reduced_year_length(year)) return false;
    }
    yday += 7 * n;
  } else {
    yday += n;
  }
  int d = 0, m = 0;
  if (!reduced_year_day_to_date(yday, year, d, m)) return false;
  day = d;
  month = m;
  return true;
}

bool resolve_day_week(int n, int weekday, int& offset_out, int& day, int& month,
                      int& year, int kind) {
  int special = 0;
  int week_number = 0;
  int offset = n;
  int base_day = 1, base_month = 1;
  if (year != 0) {
    if (kind == DW_DAY) {
      if (weekday != 0 && n == 99) {
        // The last such weekday: back from the year's last day. The reform
        // year has only 50 or 51 of each weekday.
        const int last = reduced_year_length(year);
        if (weekday < 1 || weekday > 7) {
          day = month = 0;
          year = -1;
          return false;
        }
        reduced_year_day_to_date(
            last - (weekday_at(last, year) - weekday + 7) % 7, year, day,
            month);
        return true;
      }
      if (weekday != 0) {
        if (n == 53) {
          special = n;
          offset = 52;
        }
      } else {
        if (n == 999) n = reduced_year_length(year);
        special = n;
        offset = n - 1;
      }
    } else {
      week_number = n;
      // Weeks count from 0; a negative week is none of the year's.
      special = n < 0 ? WEEK_INVALID : reduced_week_monday(n, year);
      if (special == WEEK_INVALID) {
        day = month = 0;
        year = -1;
        return false;
      }
      // A week that begins on or before 1 January: its weekdays count from
      // its Monday, so the days before 1 January stay outside the year, and
      // the week itself (no weekday) stands for 1 January.
      if (special <= 1) {
        const int d = weekday == 0 ? 1 : special + weekday - 1;
        if (weekday < 0 || weekday > 7 || d < 1) {
          day = month = 0;
          year = -1;
          return false;
        }
        day = d;
        month = 1;
        return true;
      }
      offset = special > 1 ? special - 1 : 1;
      int d = 0, m = 0;
      if (reduced_year_day_to_date(offset, year, d, m)) {
        base_day = d;
        base_month = m;
        offset = 1;
      }
    }
  }

  int d = base_day, m = base_month;
  if (!resolve_relative(offset, weekday, d, m, year, REL_BASE_DATE)) {
    day = month = 0;
    if (year != 0)
      year = -1;
    else
      offset_out = offset;
    return false;
  }

  if (weekday != 0 && kind == DW_DAY) {
    int yday = year_day(d, m, year);
    const int first_found = yday;
    const bool jan1_is_w = weekday_of(1, 1, year) == weekday;
    bool carried = false;
    if (special == 53) {
      if (yday + 7 > reduced_year_length(year))
        carried = true;  // advanced into the next year and back again
      else
        yday += 7;
    }
    if (!carried && jan1_is_w) yday -= 7;
    if (special == 53 && yday == first_found && !jan1_is_w) {
      day = month = 0;
      year = -1;
      return false;
    }
    reduced_year_day_to_date(yday, year, d, m);
    day = d;
    month = m;
    return true;
  }
  if (weekday != 0 && kind == DW_WEEK &&
      (week_number > 1 || !(d == 8 && weekday == 1))) {
    day = d;
    month = m;
    return true;
  }

  if (d >= special + 7)
    d -= 7;
  else if (weekday == 0 && (special <= 0 || (d == 2 && special == 1)))
    d -= 1;
  if (d <= 0) {
    day = month = 0;
    year = -1;
    return false;
  }
  day = d;
  month = m;
  return true;
}

bool resolve_relative_form(char mode, int n, int weekday, int& day, int& month,
                           int year) {
  if (mode == 'e')
    return resolve_relative(n, weekday, day, month, year, REL_BASE_EASTER);
  if (mode >= 'a' && mode <= 'z')
    return resolve_relative(n, weekday, day, month, year, REL_BASE_DATE);
  if (mode == 'D' || mode == 'W') {
    int offset = 0;
    int y = year;
    return resolve_day_week(n, weekday, offset, day, month, y,
                            mode == 'D' ? DW_DAY : DW_WEEK);
  }
  return false;
}

void resolve_nth_weekday(const list_frame& f, int& day, int& month_, int& year_,
                         int& nth, bool& day_is_weekday) {
  if (nth == 0) return;
  if (month_ == 0 &&
      (f.year_period || f.listed || f.three_month_mode || f.fiscal_month > 1))
    return;
  day_is_weekday = false;
  bool year_open = false;
  if (year_ == 0) {
    year_ = f.year;
    year_open = true;
  }
  const bool short_period = f.week || f.tomorrow;
  const int ps = f.period_start;
  int alt_month = 0;
  bool year_moved = false;
  if (month_ == 0) {
    month_ = f.month;
    if (short_period && f.year >= YEAR_FIRST) {
      // The last weekdays of a month lie in the month the period begins
      // in, in this year or the one before; the first ones in the month
      // that holds the period's seventh day.
      if ((nth == 4 || nth == 5 || nth == 9) && ps <= 0 && f.year > YEAR_FIRST)
        alt_month = month_of(ps + reduced_year_length(f.year - 1), f.year - 1);
      else if ((nth == 4 || nth == 5 || nth == 9) && ps >= 1)
        alt_month = month_of(ps, f.year);
      else if (nth == 1) {
        if (ps + 6 <= reduced_year_length(f.year))
          alt_month = month_of(ps + 6, f.year);
        else if (f.year < YEAR_LAST)
          alt_month =
              month_of(ps + 6 - reduced_year_length(f.year), f.year + 1);
      }
    }
  } else if (year_open && short_period) {
    if (nth == 9 && month_ == 12 && f.year > YEAR_FIRST && ps <= 0) {
      year_ = f.year - 1;
      year_moved = true;
    } else if (nth == 1 && month_ == 1 && year_ <= YEAR_LAST - 1 &&
               ps + 7 >= reduced_year_length(f.year)) {
      year_ = f.year + 1;
      year_moved = true;
    }
  }
  if (year_open && year_ <= YEAR_LAST - 1 && f.fiscal_month > 1 &&
      month_ < f.fiscal_month && !year_moved)
    ++year_;

  const int w = day;
  if (w < 1 || w > 7 || month_ < 1 || month_ > 12 || year_ < YEAR_FIRST ||
      year_ > YEAR_LAST) {
    year_ = -1;
    return;
  }
  const int resolved_year = year_;
  const int last = month_length(month_, year_);
  if (nth == 9) {
    day = find_weekday(last, month_, year_, w, false);
  } else {
    day = nth_weekday_day(month_, year_, w, nth);
    if (day > last) year_ = -1;
  }

  if (alt_month == 0 || !short_period) return;
  if (nth == 1) {
    if (month_ != alt_month) {
      month_ = alt_month;
      if ((ps + 6 <= 0 || ps + 6 > reduced_year_length(f.year)) && year_open &&
          f.year <= YEAR_LAST - 1)
        year_ = f.year + 1;
      if (year_ < YEAR_FIRST) return;
      day = find_weekday(1, month_, year_, w, true);
    }
    return;
  }
  if (nth <= 3) return;
  if (f.week_n) {
    if (month_ != alt_month) return;
  } else {
    if (month_ == alt_month) return;
    month_ = alt_month;
  }
  if (ps >= 1)
    year_ = resolved_year;  // the month before, in the same year
  else if (year_open && f.year > YEAR_FIRST)
    year_ = f.year - 1;
  if (year_ < YEAR_FIRST) return;
  const int alt_last = month_length(month_, year_);
  if (nth == 9) {
    day = find_weekday(alt_last, month_, year_, w, false);
  } else {
    day = nth_weekday_day(month_, year_, w, nth);
    if (day > alt_last) year_ = -1;
  }
}
