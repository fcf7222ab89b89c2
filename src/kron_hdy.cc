// kron_hdy: the holidays of a year from the edition's rule table, the
// holiday marks of the calendar sheets and the eternal holiday list.
//
// A computation walks the rule table once per year: one year, or two when a
// year sheet starts at a later month (the span from the first day of
// fiscal_month to the day before it a year later). Legal days go into
// hd_marks; every holiday of the span becomes an hd_list entry when the
// holiday list or the fixed date list wants holidays. Each computation
// starts from an empty list: the driver, the sheet printer and the fixed
// date list may all compute the same year before the list is printed, and
// the list must show each holiday once.
#include "kron_hdy.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console.h"
#include "edition/date_style.h"
#include "edition/holidays.h"
#include "export/export.h"
#include "html/html.h"
#include "kron_rcu/entries.h"
#include "kron_tty.h"
#include "kron_utl.h"

int hd_marks[12][12];
int hd_mark_count[12];
char* hd_list[HD_ELEMS_MAX];

namespace {

constexpr int MARK_SLOTS = 12;                  // slots of one month's marks
constexpr int UNITY_FIRST_YEAR = 1954;          // 17 June from 1954 ...
constexpr int UNITY_MOVE_YEAR = 1990;           // ... 3 October from 1990 on
constexpr int REPENTANCE_MEMORIAL_YEAR = 1995;  // no longer a legal day

const char* seq_of(const hls_slot& slot) {
  return slot.seq != nullptr ? slot.seq : "";
}

// Appends printf-style text to `out`.
template <typename... Args>
void append_format(std::string& out, const char* format, Args... args) {
  const int len = std::snprintf(nullptr, 0, format, args...);
  if (len <= 0) return;
  std::string piece(static_cast<std::size_t>(len) + 1, '\0');
  std::snprintf(piece.data(), piece.size(), format, args...);
  piece.resize(static_cast<std::size_t>(len));
  out += piece;
}

// The day piece of the display text: the day (and, in both mode, the day
// of the year), framed by blanks, or by a highlighting pair that takes the
// place of the blanks.
void append_day_piece(std::string& out, int day, int yday, char mark,
                      bool is_today) {
  const bool julian_only = hd_julian_flag && !hd_both_dates_flag;
  const int width = julian_only ? 3 : 2;
  const int number = julian_only ? yday : day;
  const char* suffix = style_day_suffix(hd_both_dates_flag ? day : number);
  if (is_today || mark != '*') {
    const char* start = seq_of(is_today ? hls1_start : hls2_start);
    const char* end = seq_of(is_today ? hls1_end : hls2_end);
    const int blank = emu_hls ? 0 : 1;
    if (hd_both_dates_flag)
      append_format(out, "%*s%s%2d%s(%3d)%s%*s", blank, "", start, day, suffix,
                    yday, end, blank, "");
    else
      append_format(out, "%*s%s%*d%s%s%*s", blank, "", start, width, number,
                    suffix, end, blank, "");
  } else if (hd_both_dates_flag) {
    append_format(out, " %2d%s(%3d) ", day, suffix, yday);
  } else {
    append_format(out, " %*d%s ", width, number, suffix);
  }
}

// True with the distance in days when the holiday shows one: it lies in the
// actual year, or in the neighbouring year of a span from a later month.
bool distance_of(int month, int yr, int yday, int today, int& distance) {
  if (yr == act_year) {
    distance = yday - today;
    return true;
  }
  if (fiscal_month > 1 && yr == act_year - 1 && month >= fiscal_month) {
    distance = yday - (today + reduced_year_length(yr));
    return true;
  }
  if (fiscal_month > 1 && yr == act_year + 1 && month < fiscal_month) {
    distance = yday + reduced_year_length(act_year) - today;
    return true;
  }
  return false;
}

void print_empty_line() {
  line_buf[0] = '\0';
  print_text(stdout, line_buf, OUT_TEXT);
}

void print_line(const char* text) {
  std::snprintf(line_buf, sizeof line_buf, "%s", text);
  print_text(stdout, line_buf, OUT_TEXT);
}

void warn_list_full() {
  char text[TEXT_BUF];
  const bool framed = hls1_start.len != 1;
  std::snprintf(text, sizeof text, hd_texts.max_warning,
                framed ? seq_of(hls1_start) : "", HD_ELEMS_MAX,
                framed ? seq_of(hls1_end) : "");
  print_text(stderr, text, OUT_TEXT);
}

bool entry_less(const char* a, const char* b) {
  return std::strcmp(a, b) < 0;
}
bool entry_greater(const char* a, const char* b) {
  return std::strcmp(a, b) > 0;
}

// Ascending by text, which is by date and then by name; an ascending list
// is only reversed for the descending order.
void sort_holiday_list(int count) {
  char** first = hd_list;
  char** last = hd_list + count;
  if (!std::is_sorted(first, last, entry_less)) {
    std::sort(first, last, hd_sort_des_flag ? entry_greater : entry_less);
  } else if (hd_sort_des_flag) {
    std::reverse(first, last);
  }
}

// The date and mark of one rule in `yr`; false when the rule gives no day.
bool rule_date(const holiday_rule& rule, int yr, int easter, int& day,
               int& month, char& mark) {
  mark = rule.mark;
  day = rule.day;
  month = rule.month;
  switch (rule.kind) {
    case HD_FIXED:
      return true;
    case HD_EASTER:
      return reduced_year_day_to_date(easter + rule.delta, yr, day, month);
    case HD_REPENTANCE:
      if (yr >= REPENTANCE_MEMORIAL_YEAR) mark = '*';
      [[fallthrough]];
    case HD_WEEKDAY_FWD:
      day = find_weekday(rule.day, rule.month, yr, rule.weekday, true) +
            rule.delta;
      return true;
    case HD_WEEKDAY_BWD:
      day = find_weekday(rule.day, rule.month, yr, rule.weekday, false) +
            rule.delta;
      if (day < 1 && month > 1) {
        --month;
        day += month_length(month, yr);
      }
      return true;
    case HD_UNITY:
      if (yr < UNITY_FIRST_YEAR) return false;
      if (yr < UNITY_MOVE_YEAR) {
        day = 17;
        month = 6;
      }
      return true;
  }
  return false;
}

// Adds one holiday of `yr`, the first (index 0) or second year of the
// computation, to the list and the marks.
void add_holiday(const holiday_rule& rule, int yr, int index, int span_start,
                 int first_month, int easter, bool want_entry, bool mark_days) {
  int day = 0, month = 0;
  char mark = ' ';
  if (!rule_date(rule, yr, easter, day, month, mark)) return;
  if (yr < HOLIDAY_YEAR_FIRST || yr > YEAR_LAST) return;
  if (month < 1 || month > 12 || day < 1 || day > month_length(month, yr))
    return;
  const int yday = year_day(day, month, yr);
  if (span_start != 0) {
    if (index == 0 && yday < span_start) return;
    if (index == 1 && yday >= year_day(1, first_month, yr)) return;
  }
  if (want_entry)
    append_holiday_entry(holiday_entry(rule.name, mark, day, month, yr));
  if (mark_days && mark != '*') {
    int& slot = hd_mark_count[month - 1];
    if (slot < MARK_SLOTS - 1)
      hd_marks[month - 1][slot++] = cal_julian_flag ? yday : day;
  }
}

// Hands a list entry to the export: its date, name, kind and distance.
void export_holiday_of(const char* entry) {
  export_holiday h{};
  read_entry_date(entry, h.day, h.month, h.year);
  const int name_pos = len_year_max + 5;
  std::string_view name(entry + name_pos,
                        static_cast<std::size_t>(
                            std::max(0, holiday_name_end(entry) - name_pos)));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  h.name = name;
  h.legal = holiday_mark(entry) != '*';
  const int yday = year_day(h.day, h.month, h.year);
  h.has_distance =
      distance_of(h.month, h.year, yday, year_day(act_day, act_month, act_year),
                  h.distance);
  export_holiday_entry(h);
}

}  // namespace

std::string holiday_entry(const char* name, char mark, int day, int month,
                          int yr) {
  std::string out;
  append_format(out, "%0*d%02d%02d ", len_year_max, yr, month, day);
  append_left(out, name, HD_NAME_LEN);
  append_format(out, "  %c  ", mark);

  const bool julian_only = hd_julian_flag && !hd_both_dates_flag;
  const int weekday = weekday_of(day, month, yr);
  out += hd_texts.is_word;
  out += style_weekday(weekday);
  out += hd_texts.after_weekday;
  if (!edition_date_style.day_first && !julian_only) {
    out += month_name3(month);
    out += ' ';
  }

  const int yday = year_day(day, month, yr);
  const int today = year_day(act_day, act_month, act_year);
  append_day_piece(out, day, yday, mark, yday == today && yr == act_year);

  const char* word = julian_only                    ? hd_texts.julian_word
                     : edition_date_style.day_first ? month_name3(month)
                                                    : "";
  if (*word != '\0') {
    out += word;
    out += ' ';
  }
  append_format(out, "%0*d", len_year_max, yr);

  int distance = 0;
  if (distance_of(month, yr, yday, today, distance) && distance != 0) {
    append_format(out, "  =  %+4d %s%s", distance, hd_texts.day_word,
                  distance == 1 || distance == -1 ? "" : hd_texts.plural);
  }
  return out;
}

int holiday_name_end(const char* entry) {
  const int name_pos = len_year_max + 5;
  const std::size_t len = strnlen(entry, static_cast<std::size_t>(name_pos));
  if (len < static_cast<std::size_t>(name_pos)) return static_cast<int>(len);
  return name_pos +
         static_cast<int>(columns_prefix(entry + name_pos, HD_NAME_LEN));
}

char holiday_mark(const char* entry) {
  const char* p = entry + holiday_name_end(entry);
  return p[0] != '\0' && p[1] != '\0' ? p[2] : '\0';
}

int holiday_list_count() {
  int count = 0;
  while (count < HD_ELEMS_MAX && hd_list[count] != nullptr) ++count;
  return count;
}

bool append_holiday_entry(const std::string& entry) {
  int count = holiday_list_count();
  bool taken = false;
  if (count < HD_ELEMS_MAX) {
    char* text =
        static_cast<char*>(my_malloc(entry.size() + 1, ERR_NO_MEMORY,
                                     "kron_hdy", __LINE__, "hd_elems", count));
    std::memcpy(text, entry.c_str(), entry.size() + 1);
    hd_list[count++] = text;
    taken = true;
  }
  if (debug_level >= DEB_INTERNAL && count == HD_ELEMS_MAX) warn_list_full();
  return taken;
}

void free_holiday_list() {
  for (char*& entry : hd_list) {
    std::free(entry);
    entry = nullptr;
  }
}

bool is_holiday_year(int y, int first_month) {
  return (y >= HOLIDAY_YEAR_FIRST && y <= YEAR_LAST) ||
         (y == HOLIDAY_YEAR_FIRST - 1 && first_month > 1);
}

void holiday_table(bool clear, bool mark_days) {
  holiday_table_of(year, fiscal_month, clear, mark_days);
}

void holiday_table_of(int first_year, int first_month, bool clear,
                      bool mark_days) {
  free_holiday_list();
  if (clear) {
    std::memset(hd_marks, 0, sizeof hd_marks);
    std::memset(hd_mark_count, 0, sizeof hd_mark_count);
  }
  // The HTML page names every holiday in its day's box.
  const bool want_entries =
      holiday_flag || rc_enable_hda_flag || rc_enable_hdl_flag || html_flag;
  const int years = first_month > 1 ? 2 : 1;
  const int span_start = years == 2 ? year_day(1, first_month, first_year) : 0;
  for (int index = 0; index < years; ++index) {
    const int yr = first_year + index;
    if (yr < HOLIDAY_YEAR_FIRST || yr > YEAR_LAST) continue;
    const int easter = easter_sunday(yr);
    for (int i = 0; i < holiday_rule_count; ++i)
      add_holiday(holiday_rules[i], yr, index, span_start, first_month, easter,
                  want_entries, mark_days);
  }
  const int count = holiday_list_count();
  if (want_entries && holiday_flag && count >= 2) sort_holiday_list(count);
}

void print_holiday_list() {
  const bool three_months = is_three_month_list();
  const bool week_display = week_one_month_flag || week_two_months_flag;
  // Under --html the entries go to the page, which has titles of its own;
  // an export has none.
  const bool exporting = export_format != EXPORT_TEXT;
  const bool full_title =
      !html_flag && !exporting && hd_title_flag && !week_display &&
      (is_3month_mode2 ||
       (!three_months && ((is_fiscal_year && fiscal_month == 1) ||
                          (!is_fiscal_year && month == 0))) ||
       (is_3month_mode && is_fiscal_year && fiscal_month <= 10));
  if (full_title) {
    print_empty_line();
    std::snprintf(line_buf, sizeof line_buf, hd_texts.full_title, len_year_max,
                  year, is_leap_year ? hd_texts.leap_yes : hd_texts.leap_no);
    print_text(stdout, line_buf, OUT_TEXT);
    print_empty_line();
  }

  // A three-month or week display shows the months from fiscal_month on,
  // not the whole span the list was computed for.
  const bool by_months = three_months || week_display;
  const bool whole_span = is_fiscal_year && !by_months;
  const int first = by_months ? fiscal_month : month;
  const int second = fiscal_month % 12 + 1;
  const int third = (fiscal_month + 1) % 12 + 1;

  bool printed = false;
  for (char*& entry : hd_list) {
    if (entry == nullptr) break;
    const int m =
        (entry[len_year_max] - '0') * 10 + (entry[len_year_max + 1] - '0');
    const bool in_months = whole_span || first == 0 || m == first ||
                           (week_two_months_flag && m == second) ||
                           (three_months && (m == second || m == third));
    const bool memorial = holiday_mark(entry) == '*';
    const bool listed = in_months && !(hd_legal_days_only && memorial);
    if (listed && exporting) {
      export_holiday_of(entry);
    } else if (listed && html_flag) {
      html_holiday(entry);
    } else if (listed) {
      if (!printed && !full_title) {
        print_empty_line();
        if (hd_title_flag) {
          std::snprintf(line_buf, sizeof line_buf, "%s:", hd_texts.title);
          print_text(stdout, line_buf, OUT_TEXT);
          print_empty_line();
        }
      }
      printed = true;
      print_line(entry + len_year_max + 5);
    }
    std::free(entry);
    entry = nullptr;
  }
}
