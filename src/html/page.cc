// html: the page. Each sheet becomes a section: its months as tables of day
// boxes in the layout of the terminal sheet (weekdays as columns or as rows,
// from start_day on), the actual day and the legal holidays marked, every
// holiday named in its box, and the fixed date entries in the boxes of their
// days; the entries and (with the holiday list) the holidays of days no box
// shows are listed under the sheet.
//
// Print: each sheet takes one landscape page (A4 or Letter, whichever the
// printer has; the page area used is the smaller of both). The boxes of a
// sheet get a fixed height for print, worked out from the number of lines
// the sheet has, and text that does not fit is cut there; on screen the
// boxes grow with their text. The marks need no colour: the actual day has
// a heavy frame, a legal holiday a circled number.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "edition/date_style.h"
#include "edition/holidays.h"
#include "edition/html.h"
#include "edition/names.h"
#include "edition/rcu.h"
#include "html/html.h"
#include "kron_hdy.h"
#include "kron_utl.h"
#include "mailer.h"
#include "settings.h"
#include "sheets.h"

namespace {

constexpr int CELLS_PER_MONTH = GRID_CELLS / 12;  // 6 weeks of 7 days
// The page area shared by A4 and Letter landscape within 8 mm margins, less
// the title and the legend: what the day lines of one sheet share in print.
constexpr double PRINT_LINES_MM = 168.0;
constexpr double HEADER_MM = 5.0;   // a line of weekday names
constexpr double CAPTION_MM = 5.0;  // a month's name on a year sheet
constexpr double BLOCK_GAP_MM = 3.0;

struct box {
  bool filled = false;
  int day = 0, month = 0, year = 0;  // its date
  int mark = CELL_PLAIN;
  std::string number;                  // as the terminal cell shows it
  std::vector<std::string> raw_names;  // holiday names as the list has them
  std::string holidays;                // their HTML
  std::string entries;                 // the HTML of its entries
};

struct month_table {
  int month = 0, year = 0;
  box boxes[CELLS_PER_MONTH];
  int weeks[6] = {};  // ISO weeks with --week-numbers
};

struct outside_entry {
  int day, month, year;
  std::string html;
};

struct sheet {
  bool open = false;
  bool year_sheet = false;
  std::string title;  // HTML
  std::vector<month_table> months;
  std::vector<outside_entry> outside;
  std::vector<outside_entry> holidays;  // of days no box shows
};

sheet current;
bool page_begun = false;
std::string first_title;

FILE* target() {
  return mail_file != nullptr ? mail_file : stdout;
}

void write(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), target());
}

void append_own(std::string& out, const char* text) {
  html_escape(html_own_text(text), out);
}

std::string number_text(int value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", value);
  return buf;
}

// --- the page's frame --------------------------------------------------------

const char* const style_sheet = R"(
*{box-sizing:border-box}
body{font-family:"DejaVu Sans","Liberation Sans",Arial,Helvetica,sans-serif;color:#000;background:#fff;margin:1em}
h1{text-align:center;font-size:1.5em;margin:.2em 0 .4em}
h2{font-size:1.1em;margin:.8em 0 .3em}
.sheet{margin-bottom:2.5em}
.months{display:grid;gap:.8em 1.4em}
table{border-collapse:collapse;width:100%;table-layout:fixed}
caption{font-weight:bold;padding:.1em}
th{font-weight:normal;font-size:.8em;padding:.1em .2em;overflow:hidden;white-space:nowrap}
th.day-name{text-align:left;width:2.6em}
.month-sheet th.day-name{width:7em}
.wk{width:2.4em;text-align:center;font-size:.75em}
td{border:1px solid #000;vertical-align:top;padding:0}
td.none{border:none}
.box{padding:.1em .25em;overflow:hidden;overflow-wrap:break-word;hyphens:auto}
.month-sheet .box{min-height:6em}
.year-sheet .box{min-height:2.8em;font-size:.62em}
.num{font-weight:bold;display:inline-block;min-width:1.7em;padding:0 .15em;margin:.1em 0;text-align:center;line-height:1.25;border:1.5px solid transparent}
.holiday .num{border-color:#000;border-radius:1em}
td.actual{outline:3px solid #000;outline-offset:-3px}
td.actual .num{text-decoration:underline}
.hd{display:block;font-size:.72em;line-height:1.15}
.hd-legal{font-weight:bold}
.hd-memorial{font-style:italic}
ul{margin:0;padding:0;list-style:none}
.entries{font-size:.78em;line-height:1.15}
.entries li{border-top:1px dotted #000}
.legend{font-size:.8em;margin-top:.5em}
.legend span{margin-right:1.5em;white-space:nowrap}
.sample{display:inline-block;margin-right:.4em;vertical-align:middle}
.sample.actual{border:3px solid #000;padding:0 .2em}
.outside li{margin:.2em 0}
.date{font-weight:bold;margin-right:.6em}
@page{size:landscape;margin:8mm}
@media print{
body{margin:0;font-size:10pt}
.sheet{margin:0;break-after:page;break-inside:avoid}
.sheet.list-only{break-inside:auto}
h1{font-size:14pt;margin:0 0 2mm;height:8mm}
.legend{height:5mm;margin-top:1mm}
.months{gap:3mm 4mm}
.box{height:var(--box);min-height:0}
.month-sheet .box{min-height:0}
.year-sheet .box{min-height:0;font-size:5.5pt}
.outside{break-before:page;font-size:9pt}
}
)";

void begin_page() {
  if (page_begun) return;
  page_begun = true;
  std::string out = "<!DOCTYPE html>\n<html lang=\"";
  out += html_page_texts.lang;
  out += "\">\n<head>\n<meta charset=\"utf-8\">\n<title>kron";
  if (!first_title.empty()) out += ": " + first_title;
  out += "</title>\n<style>";
  out += style_sheet;
  out += "</style>\n</head>\n<body>\n";
  write(out);
}

// --- a sheet, taken from the grid ------------------------------------------

std::string sheet_title(bool year_sheet) {
  char buf[64];
  std::string title;
  if (!year_sheet) {
    append_own(title, month_name(month));
    std::snprintf(buf, sizeof buf, " %0*d", len_year_max, year);
  } else if (year_sheet_two_years()) {
    std::snprintf(buf, sizeof buf, "%0*d/%0*d", len_year_max, year,
                  len_year_max, year + 1);
  } else {
    std::snprintf(buf, sizeof buf, "%0*d", len_year_max, year);
  }
  return title + buf;
}

month_table take_month(int slot, const list_date& today) {
  month_table t;
  t.month = grid_slot_month(slot);
  t.year = grid_slot_year(slot);
  const int base = CELLS_PER_MONTH * slot;
  for (int i = 0; i < CELLS_PER_MONTH; ++i) {
    const int cell = base + i;
    if (day_cells[cell] == 0) continue;
    box& b = t.boxes[i];
    b.filled = true;
    grid_cell_date(slot, cell, b.day, b.month, b.year);
    b.mark = cell_mark(cell, t.month, t.year, today);
    char number[32];
    if (cal_both_dates_flag)
      std::snprintf(number, sizeof number, "%d(%d)", day_cells[cell],
                    yday_cells[cell]);
    else
      std::snprintf(number, sizeof number, "%d", day_cells[cell]);
    b.number = number;
  }
  if (week_numbers_flag)
    for (int w = 0; w < 6; ++w) t.weeks[w] = grid_week(slot, w);
  return t;
}

box* find_box(int d, int m, int y) {
  for (month_table& t : current.months) {
    if (t.month != m || t.year != y) continue;
    for (box& b : t.boxes)
      if (b.filled && b.day == d) return &b;
  }
  return nullptr;
}

// A holiday list entry: its date, its name (code page 850 or UTF-8, as the
// edition's texts), and its kind. False for a text too short for one.
struct holiday {
  int day, month, year;
  std::string name;
  bool legal;
};
bool read_holiday(const char* e, holiday& h) {
  const char mark = holiday_mark(e);
  if (mark == '\0') return false;
  h.year = read_number(std::string(e, len_year_max).c_str());
  h.month = (e[len_year_max] - '0') * 10 + (e[len_year_max + 1] - '0');
  h.day = (e[len_year_max + 2] - '0') * 10 + (e[len_year_max + 3] - '0');
  h.name.assign(e + len_year_max + 5, e + holiday_name_end(e));
  while (!h.name.empty() && h.name.back() == ' ') h.name.pop_back();
  h.legal = mark != '*';
  return true;
}

void append_holiday_name(std::string& out, const holiday& h) {
  out += h.legal ? "<span class=\"hd hd-legal\">"
                 : "<span class=\"hd hd-memorial\">";
  html_escape(html_own_text(h.name), out);
  out += "</span>";
}

// The holidays of the list, each in the box of its day.
void take_holidays() {
  holiday h;
  for (int i = 0; i < HD_ELEMS_MAX && hd_list[i] != nullptr; ++i) {
    if (!read_holiday(hd_list[i], h)) continue;
    box* b = find_box(h.day, h.month, h.year);
    if (b == nullptr) continue;
    append_holiday_name(b->holidays, h);
    b->raw_names.push_back(h.name);
  }
}

// --- writing a sheet -------------------------------------------------------

bool week_is_empty(const month_table& t, int w) {
  for (int c = 0; c < 7; ++c)
    if (t.boxes[7 * w + c].filled) return false;
  return true;
}

void write_box(std::string& out, const box& b) {
  if (!b.filled) {
    out += "<td class=\"none\"><div class=\"box\"></div></td>";
    return;
  }
  out += "<td";
  if (b.mark == CELL_ACTUAL)
    out += " class=\"actual\"";
  else if (b.mark == CELL_HOLIDAY)
    out += " class=\"holiday\"";
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", b.year, b.month, b.day);
  out += " data-date=\"";
  out += date;
  out += "\"><div class=\"box\"><span class=\"num\">" + b.number + "</span>";
  out += b.holidays;
  if (!b.entries.empty()) out += "<ul class=\"entries\">" + b.entries + "</ul>";
  out += "</div></td>";
}

void write_week_cell(std::string& out, const char* tag, int week) {
  out += "<";
  out += tag;
  out += " class=\"wk\">";
  if (week != 0) out += number_text(week);
  out += "</";
  out += tag;
  out += ">";
}

// Weekdays as columns: a line per week. A month sheet leaves out the week
// lines that hold no day; a year sheet keeps all six, so that the months of
// a block line up.
int write_month_by_columns(std::string& out, const month_table& t, bool whole) {
  out += "<thead><tr>";
  if (week_numbers_flag) {
    out += "<th class=\"wk\">";
    append_own(out, week_name2);
    out += "</th>";
  }
  for (int c = 0; c < 7; ++c) {
    out += "<th scope=\"col\">";
    const int wd = weekday_after(start_day, c);
    append_own(out, whole ? weekday_name2(wd) : weekday_name(wd));
    out += "</th>";
  }
  out += "</tr></thead>\n<tbody>\n";
  int lines = 0;
  for (int w = 0; w < 6; ++w) {
    if (!whole && week_is_empty(t, w)) continue;
    ++lines;
    out += "<tr>";
    if (week_numbers_flag) write_week_cell(out, "th", t.weeks[w]);
    for (int c = 0; c < 7; ++c) write_box(out, t.boxes[7 * w + c]);
    out += "</tr>\n";
  }
  out += "</tbody>";
  return lines;
}

// Weekdays as rows: a line per weekday, a column per week, and the week
// numbers in a line under them.
int write_month_by_rows(std::string& out, const month_table& t, bool whole) {
  bool shown[6];
  for (int w = 0; w < 6; ++w) shown[w] = whole || !week_is_empty(t, w);
  out += "<tbody>\n";
  for (int r = 0; r < 7; ++r) {
    const int wd = weekday_after(start_day, r);
    out += "<tr><th scope=\"row\" class=\"day-name\">";
    append_own(out, whole ? weekday_name2(wd) : weekday_name(wd));
    out += "</th>";
    for (int w = 0; w < 6; ++w)
      if (shown[w]) write_box(out, t.boxes[7 * w + r]);
    out += "</tr>\n";
  }
  if (week_numbers_flag) {
    out += "<tr><th scope=\"row\" class=\"day-name\">";
    append_own(out, week_name2);
    out += "</th>";
    for (int w = 0; w < 6; ++w)
      if (shown[w]) write_week_cell(out, "td", t.weeks[w]);
    out += "</tr>\n";
  }
  out += "</tbody>";
  return 7;
}

int write_month(std::string& out, const month_table& t, bool caption) {
  out += "<table class=\"month\">";
  if (caption) {
    out += "<caption>";
    append_own(out, month_name(t.month));
    out += "</caption>";
  }
  out += "\n";
  const bool whole = current.year_sheet;
  const int lines = weekday_columns_flag ? write_month_by_columns(out, t, whole)
                                         : write_month_by_rows(out, t, whole);
  out += "</table>\n";
  return lines;
}

void write_legend(std::string& out) {
  if (!highlight_flag) return;
  out +=
      "<p class=\"legend\"><span><span class=\"sample actual\">"
      "<span class=\"num\">1</span></span>";
  append_own(out, html_page_texts.legend_actual);
  out +=
      "</span><span class=\"holiday\"><span class=\"sample\"><span "
      "class=\"num\">1</span></span>";
  append_own(out, html_page_texts.legend_legal);
  out += "</span><span><span class=\"hd-memorial\">";
  append_own(out, html_page_texts.legend_memorial);
  out += "</span></span></p>\n";
}

void write_date(std::string& out, int d, int m, int y) {
  append_own(out, weekday_name(weekday_of(d, m, y)));
  char buf[32];
  if (edition_date_style.day_first) {
    std::snprintf(buf, sizeof buf, ", %d. ", d);
    out += buf;
    append_own(out, month_name(m));
    std::snprintf(buf, sizeof buf, " %0*d", len_year_max, y);
  } else {
    out += ", ";
    append_own(out, month_name(m));
    std::snprintf(buf, sizeof buf, " %d, %0*d", d, len_year_max, y);
  }
  out += buf;
}

// A list under the sheet: the fixed dates or the holidays of days that no
// box shows.
void write_list(std::string& out, const char* kind, const char* title,
                const std::vector<outside_entry>& list) {
  if (list.empty()) return;
  out += "<div class=\"";
  out += kind;
  out += "\"><h2>";
  append_own(out, title);
  out += "</h2>\n<ul>\n";
  for (const outside_entry& e : list) {
    out += "<li><span class=\"date\">";
    write_date(out, e.day, e.month, e.year);
    out += "</span>" + e.html + "</li>\n";
  }
  out += "</ul></div>\n";
}

void write_outside(std::string& out) {
  write_list(out, "outside", RCU_TITLE, current.outside);
  write_list(out, "outside holiday-list", hd_texts.title, current.holidays);
}

// The height of a box in print: the day lines of the sheet share the page.
double print_box_height(int lines) {
  if (!current.year_sheet) return (PRINT_LINES_MM - HEADER_MM) / lines;
  const int blocks = (static_cast<int>(current.months.size()) + out_cols - 1) /
                     (out_cols > 0 ? out_cols : 1);
  const double block = (PRINT_LINES_MM - (blocks - 1) * BLOCK_GAP_MM) /
                       (blocks > 0 ? blocks : 1);
  const int header_lines = weekday_columns_flag ? 1 : 0;
  const int week_line = !weekday_columns_flag && week_numbers_flag ? 1 : 0;
  return (block - CAPTION_MM - header_lines * HEADER_MM) / (lines + week_line);
}

void write_sheet() {
  if (!current.open) return;
  begin_page();
  std::string out;
  if (current.months.empty()) {
    out = "<section class=\"sheet list-only\">\n";
    write_outside(out);
    out += "</section>\n";
    write(out);
    current = sheet{};
    return;
  }
  std::string body;
  int lines = 0;
  for (const month_table& t : current.months) {
    const int n = write_month(body, t, current.year_sheet);
    if (n > lines) lines = n;
  }
  const int cols = current.year_sheet ? (out_cols > 0 ? out_cols : 1) : 1;
  char style[128];
  std::snprintf(style, sizeof style, " style=\"--box:%.1fmm\"><h1>",
                print_box_height(lines));
  out = current.year_sheet ? "<section class=\"sheet year-sheet\""
                           : "<section class=\"sheet month-sheet\"";
  out += style + current.title + "</h1>\n";
  out += "<div class=\"months\" style=\"grid-template-columns:repeat(" +
         number_text(cols) + ",1fr)\">\n" + body + "</div>\n";
  write_legend(out);
  write_outside(out);
  out += "</section>\n";
  write(out);
  current = sheet{};
}

}  // namespace

void html_sheet(bool year_sheet, const list_date& today) {
  write_sheet();
  if (suppr_cal_flag) return;  // -u: no sheet, the lists stay
  current.open = true;
  current.year_sheet = year_sheet;
  current.title = sheet_title(year_sheet);
  if (first_title.empty()) first_title = current.title;
  if (!year_sheet) {
    current.months.push_back(take_month(month - 1, today));
  } else {
    const int count = out_rows * out_cols < 12 ? out_rows * out_cols : 12;
    for (int slot = 0; slot < count; ++slot) {
      if (grid_slot_year(slot) > YEAR_LAST) break;
      current.months.push_back(take_month(slot, today));
    }
  }
  take_holidays();
}

void html_fixed_date(int day, int month, int year, std::string_view text) {
  current.open = true;
  box* b = find_box(day, month, year);
  if (b != nullptr) {
    // The box names its holidays already.
    for (const std::string& name : b->raw_names)
      if (text == name) return;
    b->entries += "<li>";
    html_entry_text(text, b->entries);
    b->entries += "</li>";
    return;
  }
  outside_entry e{day, month, year, {}};
  html_entry_text(text, e.html);
  current.outside.push_back(std::move(e));
}

void html_holiday(const char* entry) {
  holiday h;
  if (!read_holiday(entry, h)) return;
  current.open = true;
  if (find_box(h.day, h.month, h.year) != nullptr) return;
  outside_entry e{h.day, h.month, h.year, {}};
  append_holiday_name(e.html, h);
  current.holidays.push_back(std::move(e));
}

void html_end() {
  write_sheet();
  begin_page();
  write("</body>\n</html>\n");
}
