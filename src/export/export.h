// export: the fixed date list and the eternal holiday list written as one
// iCalendar object (RFC 5545) or one JSON document instead of their text,
// when export_format asks for it. The lists hand over their entries one by
// one, in the order they would print them, and the document is written as
// they come; the JSON holiday list is held back until the fixed dates are
// done. All texts are written as UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One entry of the fixed date list.
struct export_entry {
  int day, month, year;
  std::string_view text;  // the expanded text as printed ('~' starts a line)
  int kind;               // SOURCE_* of kron_rcu/entries.h
  std::string_view file;  // SOURCE_FILE: the resource file as found; the
                          // same text stays at the same address for the run
  int line;               // SOURCE_FILE: its line number
};

// One entry of the eternal holiday list.
struct export_holiday {
  int day, month, year;
  std::string_view name;  // the edition's text, code page 850
  bool legal;             // a legal day, not a memorial day
  bool has_distance;      // the list shows a distance for it
  int distance;           // days from the actual date
};

// Starts the document on the mail file under -m, else on standard output.
void export_begin();
void export_fixed_date(const export_entry& entry);
void export_holiday_entry(const export_holiday& holiday);
// Completes the document and writes out what is left of it.
void export_end();

// --- pieces shared by the two formats and open to the tests ---------------

// The text of a fixed date entry as UTF-8: a '~' becomes a newline, "\~" a
// '~'. Text from a resource file is taken as it is when it is well-formed
// UTF-8 and as Latin-1 otherwise; the program's own texts (holidays) are
// code page 850, except in UTF-8 mode, where they are UTF-8 already.
void entry_text_utf8(std::string_view text, int kind, std::string& out);

// The UID of an event: the date and a hash of the list's letter and the
// entry's raw text (entry_hash), so that the same entry has the same UID on
// every run, wherever it stands in its file; `occurrence` tells equal
// entries of one date apart (0 for the first, which carries no suffix).
// Written into `out`, which it returns.
constexpr std::size_t UID_SIZE = 64;
std::uint64_t entry_hash(char list, std::string_view text);
std::string_view export_uid(char (&out)[UID_SIZE], int day, int month, int year,
                            std::uint64_t hash, int occurrence);

// Writes the date as yyyymmdd at `out` (years 1..9999); returns the
// position after it.
char* put_date(char* out, int day, int month, int year);

// Appends the bytes of `text` from `from` on up to the first one that
// `special` marks, and returns that byte's position (text.size() when none
// is left): the loop of both writers' escaping.
std::size_t copy_plain(std::string_view text, std::size_t from,
                       const bool (&special)[256], std::string& out);

// iCalendar: `text` (UTF-8) escaped as a TEXT value.
void ics_escape_text(std::string_view text, std::string& out);
// iCalendar: appends the content line `line` and CRLF to `out`, folded so
// that no physical line exceeds 75 octets and no UTF-8 character is split.
void ics_fold_line(std::string_view line, std::string& out);

// JSON: appends `text` as a JSON string to `out`: quotes, backslashes and
// control characters escaped, every other byte as it is (so `text` must be
// well-formed UTF-8 for the document to be).
void json_append_string(std::string_view text, std::string& out);

// What the two writers do; export.cc picks one by export_format.
namespace ics {
void begin(std::string& out, const char* stamp);
void event(std::string& out, std::string_view uid, int day, int month, int year,
           std::string_view summary, int kind);
void end(std::string& out);
}  // namespace ics

namespace json {
void begin(std::string& out);
void fixed_date(std::string& out, const export_entry& entry,
                std::string_view text);
void holiday(std::string& out, const export_holiday& holiday,
             std::string_view name);
void end(std::string& out);
}  // namespace json
