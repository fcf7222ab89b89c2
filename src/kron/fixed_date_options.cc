// kron: the fixed-date options -c, -C, -f, -F, their modifier letters and the
// warning period modifiers. Every numeric or date-like period ends up as a
// week number (rc_week_year_flag) or as a distance in days from the actual
// date with its direction (rc_forwards_flag, or rc_backwards_flag; a
// distance of 0 counts as forwards).
#include <cctype>
#include <cstdio>
#include <cstring>

#include "edition/edition.h"
#include "kron.h"
#include "kron_rcc.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

constexpr int LAST_DAY_CODE = 999;  // Nd: the last day of the year
constexpr int LAST_WEEK_CODE = 99;  // Nw: the last week
constexpr int PERIOD_CAP = 100000;  // beyond every valid number of days

// The three qualifier settings of a period letter or number.
void set_qualifier(char qualifier) {
  rc_week_year_flag = qualifier == 'w' || qualifier == 'W';
  rc_forwards_flag = qualifier == '+';
  rc_backwards_flag = qualifier == '-';
}

// True when the last `lower` of `text` (or, without one, its last `upper`)
// is its last character.
bool marker_ends(const char* text, char lower, char upper) {
  const std::size_t len = std::strlen(text);
  const char* at = std::strrchr(text, lower);
  if (at == nullptr) at = std::strrchr(text, upper);
  return at != nullptr && at == text + len - 1;
}

// Turns a target day of the actual year into a distance from the actual
// date.
void set_distance(int target) {
  const int today = year_day(act_day, act_month, act_year);
  if (today <= target) {
    rc_forwards_flag = true;
    rc_period = target - today;
  } else {
    rc_backwards_flag = true;
    rc_period = today - target;
  }
}

// The day of the actual year named by a date-like period form (mmdd,
// mmwwwN, *dN[www], *wNwww, @e..., @v...); -1 when it names none.
int date_like_target(const char* text, bool relative, int leap) {
  char buf[TEXT_BUF];
  std::snprintf(buf, sizeof buf, "%0*d%s", len_year_max, act_year, text);
  date_part part{};
  parse_date_part(buf, part, buf, 0, buf, false);
  if (part.year == -1) return -1;
  if (relative) {
    if (part.month < 1 || part.month > 12 || part.day < 1) return -1;
    return year_day(part.day, part.month, act_year);
  }
  const int mon = part.month == 0 ? act_month : part.month;
  if (mon < 1 || mon > 12) return -1;
  const int length = month_days[mon] + (mon == 2 ? leap : 0);
  int day = part.day;
  if (part.day_is_weekday) {
    if (part.nth == 9) {
      day = find_weekday(length, mon, act_year, part.day, false);
    } else {
      // Without N this lies before the month and is refused below.
      day = nth_weekday_day(mon, act_year, part.day, part.nth);
      if (day == 0 || day > length || !is_valid_date(day, mon, act_year))
        return -1;
    }
  } else {
    if (day == 99) day = length;
    if (day == 0) day = act_day;
    if (day < 1 || day > length) return -1;
  }
  return year_day(day, mon, act_year);
}

// The numeric and date-like period forms: the text from element[pos] to
// the end of the element.
int eval_period(const char* text) {
  const int leap = february_days(act_year) == 29 ? 1 : 0;
  const int last_week = act_year == REFORM_YEAR ? 51 : 52;
  reset_period();
  rc_period = 0;
  rc_period_flag = true;

  const bool relative = *text == '*' || *text == '@';
  if (relative) {
    const int target = date_like_target(text, true, leap);
    if (target < 0) return OPT_BAD_ARGUMENT;
    set_distance(target);
    return OPT_OK;
  }

  const char* after_digits = text;
  int value = 0;
  while (std::isdigit(static_cast<unsigned char>(*after_digits))) {
    if (value < PERIOD_CAP) value = value * 10 + (*after_digits - '0');
    ++after_digits;
  }
  rc_period = value;
  const bool forwards = std::strchr(text, '+') != nullptr;
  const bool backwards = std::strchr(text, '-') != nullptr;
  const bool week_marker = marker_ends(text, 'w', 'W');
  const bool day_marker = marker_ends(text, 'd', 'D');
  rc_forwards_flag = forwards;
  rc_backwards_flag = backwards;
  rc_week_year_flag = week_marker;
  // The last day of the year is the last one that exists.
  if (rc_period == LAST_DAY_CODE) rc_period = reduced_year_length(act_year);

  if (forwards + backwards + week_marker + day_marker > 1)
    return OPT_BAD_ARGUMENT;
  if (rc_period > 365 + leap && (forwards || backwards || day_marker))
    return OPT_BAD_ARGUMENT;
  if (week_marker && rc_period > last_week + 1 && rc_period != LAST_WEEK_CODE)
    return OPT_BAD_ARGUMENT;

  if (week_marker || forwards || backwards) {
    if (rc_period == 0 && !week_marker) return OPT_BAD_ARGUMENT;
    if (after_digits[0] == '\0' || after_digits[1] != '\0') return OPT_INVALID;
    set_qualifier(after_digits[0]);
    return OPT_OK;
  }
  if (day_marker) {
    if (rc_period == 0) return OPT_BAD_ARGUMENT;
    set_distance(rc_period);
    return OPT_OK;
  }
  const int target = date_like_target(text, false, leap);
  if (target < 0) return OPT_BAD_ARGUMENT;
  set_distance(target);
  return OPT_OK;
}

// w, m, y in either case: the period letter with its optional qualifier.
int eval_period_letter(const char* element, int& pos, bool& flag) {
  const char letter = element[pos++];
  reset_period();
  flag = true;
  if (std::isupper(static_cast<unsigned char>(letter)))
    rc_all_dates_flag = true;
  const char next = element[pos];
  if (next == '\0') return OPT_OK;
  if (std::strchr("+-wW", next) == nullptr || element[pos + 1] != '\0')
    return OPT_INVALID;
  ++pos;
  set_qualifier(next);
  return OPT_OK;
}

}  // namespace

void reset_period() {
  rc_period_flag = false;
  rc_tomorrow_flag = false;
  rc_week_flag = false;
  rc_month_flag = false;
  rc_year_flag = false;
  rc_week_year_flag = false;
  rc_forwards_flag = false;
  rc_backwards_flag = false;
}

bool is_fixed_date_letter(const char* element, int pos) {
  const char letter = element[pos];
  if (letter == '\0') return false;
  if (letter == 'm') {
    const char next = element[pos + 1];
    return next == '\0' || next == '+' || next == '-';
  }
  if (std::isdigit(static_cast<unsigned char>(letter))) return true;
  return std::strchr("cCfFgadeEkloxztTwWMyY*@", letter) != nullptr;
}

int eval_fixed_date_letter(const char* element, int& pos, bool is_long) {
  const char letter = element[pos];
  const char* rest = element + pos + 1;
  const int end = pos + static_cast<int>(std::strlen(element + pos));

  switch (letter) {
    case 'c':
    case 'C':
      rc_use_flag = true;
      if (letter == 'C') rc_all_dates_flag = true;
      ++pos;
      if (element[pos] == '-') {
        rc_sort_des_flag = true;
        while (element[pos] == '-') ++pos;
      }
      return OPT_OK;
    case 'f':
    case 'F':
      pos = end;
      if (*rest == '\0') return OPT_NO_ARGUMENT;
      set_text_setting(rc_filename, rest, "rc_filename");
      rc_use_flag = true;
      if (letter == 'F') rc_all_dates_flag = true;
      return OPT_OK;
    default:
      break;
  }

  // The modifiers need an active -c, -C, -f or -F, or a long option.
  if (!rc_use_flag && !is_long) {
    pos = end;
    return letter == 'm' || letter == 'M' ? OPT_NO_ARGUMENT : OPT_INVALID;
  }

  switch (letter) {
    case 'g':
      pos = end;
      if (*rest != '\0' || rc_grp_sep == nullptr)
        set_text_setting(rc_grp_sep, rest, "rc_grp_sep");
      return OPT_OK;
    case 'a':
      rc_show_origin_flag = true;
      break;
    case 'd':
      rc_have_today_in_list = 1;
      break;
    case 'e':
      rc_enable_hda_flag = true;
      rc_enable_hdl_flag = false;
      break;
    case 'E':
      rc_enable_hdl_flag = true;
      rc_enable_hda_flag = false;
      break;
    case 'k':
      rc_week_number_flag = true;
      break;
    case 'l':
      rc_period_list = true;
      break;
    case 'o':
      rc_omit_date_flag = true;
      break;
    case 'x':
      rc_title_flag = false;
      break;
    case 'z':
      rc_count_flag = true;
      break;
    case 't':
    case 'T':
      ++pos;
      reset_period();
      rc_tomorrow_flag = true;
      if (letter == 'T') rc_all_dates_flag = true;
      return *rest == '\0' ? OPT_OK : OPT_INVALID;
    case 'w':
    case 'W':
      return eval_period_letter(element, pos, rc_week_flag);
    case 'm':
    case 'M':
      return eval_period_letter(element, pos, rc_month_flag);
    case 'y':
    case 'Y':
      return eval_period_letter(element, pos, rc_year_flag);
    default:
      if (std::isdigit(static_cast<unsigned char>(letter)) || letter == '*' ||
          letter == '@') {
        const char* text = element + pos;
        pos = end;
        return eval_period(text);
      }
      ++pos;
      return OPT_INVALID;
  }
  ++pos;
  return OPT_OK;
}
