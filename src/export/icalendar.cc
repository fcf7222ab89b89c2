// export: the iCalendar writer (RFC 5545). One VCALENDAR with an all-day
// VEVENT per entry: DTSTART and DTEND as dates, the entry's text as SUMMARY,
// holidays with CATEGORIES:HOLIDAY (legal days also LEGAL HOLIDAY). Content
// lines end in CRLF and are folded at 75 octets, never inside a UTF-8
// character. A writer of our own rather than libical: the document is
// streamed entry by entry (libical builds every component in memory first),
// and the programs stay statically linked without libical and its ICU.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "export/export.h"
#include "kron_rcu/entries.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

constexpr std::size_t LINE_OCTETS = 75;  // longest physical line, CRLF aside
constexpr const char* CRLF = "\r\n";

char dtstamp[40];  // the DTSTAMP line, CRLF included
std::size_t dtstamp_len = 0;

// The character shown in place of a control character, which a TEXT value
// must not hold: the Control Pictures U+2400.. (DEL U+2421).
void append_control_picture(unsigned char c, std::string& out) {
  const unsigned cp = c == 0x7F ? 0x2421 : 0x2400 + c;
  out += static_cast<char>(0xE0 | (cp >> 12));
  out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (cp & 0x3F));
}

bool is_continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes a TEXT value escapes or replaces (the tab stays).
struct special_bytes {
  bool is[256] = {};
  constexpr special_bytes() {
    for (int c = 0; c < 0x20; ++c) is[c] = c != '\t';
    is[0x7F] = is[static_cast<unsigned char>('\\')] = true;
    is[static_cast<unsigned char>(';')] = is[static_cast<unsigned char>(',')] =
        true;
  }
};
constexpr special_bytes SPECIAL;

}  // namespace

void ics_escape_text(std::string_view text, std::string& out) {
  for (std::size_t i = copy_plain(text, 0, SPECIAL.is, out); i < text.size();
       i = copy_plain(text, i + 1, SPECIAL.is, out)) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c == 0x7F) {
      append_control_picture(c, out);
    } else {
      out += '\\';
      out += static_cast<char>(c);
    }
  }
}

void ics_fold_line(std::string_view line, std::string& out) {
  std::size_t pos = 0;
  std::size_t room = LINE_OCTETS;
  while (line.size() - pos > room) {
    std::size_t cut = pos + room;
    while (cut > pos && is_continuation(line[cut])) --cut;
    if (cut == pos) cut = pos + room;  // no character start: not UTF-8
    out.append(line.substr(pos, cut - pos));
    out += CRLF;
    out += ' ';
    pos = cut;
    room = LINE_OCTETS - 1;  // the leading blank counts
  }
  out.append(line.substr(pos));
  out += CRLF;
}

namespace ics {

void begin(std::string& out, const char* stamp) {
  dtstamp_len = static_cast<std::size_t>(
      std::snprintf(dtstamp, sizeof dtstamp, "DTSTAMP:%s\r\n", stamp));
  out +=
      "BEGIN:VCALENDAR\r\n"
      "VERSION:2.0\r\n"
      "PRODID:-//kron project//kron calendar program//EN\r\n"
      "CALSCALE:GREGORIAN\r\n";
}

void event(std::string& out, std::string_view uid, int day, int month, int year,
           std::string_view summary, int kind) {
  // The lines before SUMMARY, put together in one piece.
  char head[256];
  char* p = head;
  auto put = [&p](const char* text, std::size_t n) {
    std::memcpy(p, text, n);
    p += n;
  };
  put("BEGIN:VEVENT\r\nUID:", 18);
  put(uid.data(), std::min(uid.size(), std::size_t{64}));
  put(CRLF, 2);
  put(dtstamp, dtstamp_len);
  put("DTSTART;VALUE=DATE:", 19);
  p = put_date(p, day, month, year);
  put(CRLF, 2);
  // The last day of the calendar has no next day; an all-day event without
  // DTEND lasts its one day.
  if (!(year == YEAR_LAST && month == 12 && day == 31)) {
    next_day(day, month, year);
    put("DTEND;VALUE=DATE:", 17);
    p = put_date(p, day, month, year);
    put(CRLF, 2);
  }
  out.append(head, static_cast<std::size_t>(p - head));

  // SUMMARY, escaped in place; folded when it is too long.
  const std::size_t at = out.size();
  out.append("SUMMARY:", 8);
  ics_escape_text(summary, out);
  if (out.size() - at > LINE_OCTETS) {
    static std::string line;
    line.assign(out, at);
    out.resize(at);
    ics_fold_line(line, out);
  } else {
    out.append(CRLF, 2);
  }
  if (kind == SOURCE_LEGAL_HOLIDAY)
    out += "CATEGORIES:HOLIDAY,LEGAL HOLIDAY\r\n";
  else if (kind == SOURCE_HOLIDAY)
    out += "CATEGORIES:HOLIDAY\r\n";
  static constexpr char tail[] = "END:VEVENT\r\n";
  out.append(tail, sizeof tail - 1);
}

void end(std::string& out) {
  out += "END:VCALENDAR\r\n";
}

}  // namespace ics
