// html: the calendar as one printable HTML page (--html). The sheets the
// command selects, with their holidays and the fixed date entries inside the
// day boxes, written as one self-contained HTML5 document in UTF-8: inline
// CSS, no script, nothing loaded from elsewhere. A sheet is taken from the
// day grid when the sheet printer would draw it; the fixed date list that
// follows it hands over its entries; the sheet is written when the next one
// begins or the run ends, so no more than one sheet stands in memory.
#pragma once

#include <string>
#include <string_view>

#include "list_frame.h"

// Takes the sheet that print_month_sheet (`year_sheet` false) or
// print_year_sheet would draw now: its months from the grid, its marks from
// the holiday marks and `today` (the day the sheet highlights), its holiday
// names from the holiday list. Writes the sheet before it.
void html_sheet(bool year_sheet, const list_date& today);

// One entry of the fixed date list: its date and its expanded text (as the
// list holds it: '~' starts a line, "\~" is a '~'). It goes into the box of
// its day on the current sheet, or into the list under the sheet when no box
// of the sheet shows its day.
void html_fixed_date(int day, int month, int year, std::string_view text);

// One entry of the eternal holiday list (an hd_list entry). The boxes of the
// sheet name their holidays already; a holiday of a day no box shows is
// listed under the sheet.
void html_holiday(const char* entry);

// Writes what is left of the page and completes it (an empty page when no
// sheet and no entry came). On the mail file under -m, else on standard
// output.
void html_end();

// --- pieces open to the tests ------------------------------------------------

// Appends `text` (UTF-8) escaped for HTML text and attribute values: & < > "
// and ' as character references, control characters other than tab and
// newline as the visible control pictures (U+2400 ..), so nothing the user
// wrote can add markup or make the document invalid.
void html_escape(std::string_view text, std::string& out);

// An entry's text as escaped HTML: converted to UTF-8 (user text stays as it
// is when it is well-formed UTF-8 and is read as Latin-1 otherwise, so no
// byte is dropped; a holiday name of the edition is the program's own
// text), each '~' a line break and "\~" a '~'.
void html_entry_text(std::string_view text, std::string& out);

// A text of the program's own (code page 850, or UTF-8 in UTF-8 mode) as
// UTF-8.
std::string html_own_text(std::string_view text);
