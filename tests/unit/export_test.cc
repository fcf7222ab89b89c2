// The pieces of the iCalendar and JSON export: folding, escaping, text
// conversion and UIDs.
#include "export/export.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "console.h"
#include "kron_rcu/entries.h"

namespace {

// The physical lines of a folded content line, CRLF removed.
std::vector<std::string> physical(const std::string& folded) {
  // Cuts at each CRLF; text after the last one fails the size check, so a line without its end
  // does not pass unnoticed.
  std::vector<std::string> lines;
  std::size_t pos = 0;
  for (std::size_t end; (end = folded.find("\r\n", pos)) != std::string::npos;
       pos = end + 2)
    lines.push_back(folded.substr(pos, end - pos));
  EXPECT_EQ(pos, folded.size()) << "no CRLF at the end";
  return lines;
}

std::string unfolded(const std::vector<std::string>& lines) {
  // Undoes the folding: every line but the first loses its first character, the blank that marks a
  // continuation.
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i)
    out += i == 0 ? lines[i] : lines[i].substr(1);
  return out;
}

// The first physical line holds 75 octets; later ones begin with a blank and so carry 74. Hence 75
// + 74 = 149 characters fit in two lines and the 150th opens a third. A character of several
// octets moves down whole: 73 + 3 is 76, so the euro sign starts the second line.
TEST(ExportIcs, FoldsAt75OctetsWithoutSplittingCharacters) {
  struct Case {
    std::string line;
    std::size_t physical_lines;
  };
  const std::string two = "\xC3\xA4";           // ä
  const std::string three = "\xE2\x82\xAC";     // €
  const std::string four = "\xF0\x9F\x98\x80";  // an emoji
  const std::vector<Case> cases = {
      {std::string(75, 'x'), 1},
      {std::string(76, 'x'), 2},
      {std::string(75 + 74, 'x'), 2},
      {std::string(75 + 74 + 1, 'x'), 3},
      {std::string(74, 'x') + two, 2},  // ä would end at octet 76
      {std::string(73, 'x') + two, 1},
      {std::string(73, 'x') + three + "y", 2},
      {std::string(72, 'x') + four + four, 2},
      {"", 1},
  };
  for (const Case& c : cases) {
    std::string out;
    ics_fold_line(c.line, out);
    const std::vector<std::string> lines = physical(out);
    EXPECT_EQ(lines.size(), c.physical_lines) << c.line;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(lines[i].size(), 75u) << c.line;
      const std::string body = i > 0 ? lines[i].substr(1) : lines[i];
      if (i > 0) {
        EXPECT_EQ(lines[i][0], ' ');
      }
      // Each physical line begins on a character boundary.
      if (!body.empty()) {
        // Octets of the form 10xxxxxx continue a character, so one at the start would mean that a
        // character was split.
        EXPECT_NE(static_cast<unsigned char>(body[0]) & 0xC0, 0x80) << c.line;
      }
    }
    EXPECT_EQ(unfolded(lines), c.line);
  }
}

TEST(ExportIcs, EscapesTextValues) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // Comma, semicolon and backslash get a backslash and a newline becomes \n, while tab, colon and
  // quote stay. The other control characters tried here turn into visible symbols: 0x07 becomes
  // U+2407.
  const Case cases[] = {
      {"plain", "plain"},
      {"a,b;c\\d", "a\\,b\\;c\\\\d"},
      {"two\nlines", "two\\nlines"},
      {"tab\tkept", "tab\tkept"},
      {"bell\x07", "bell\xE2\x90\x87"},  // U+2407
      {"del\x7F", "del\xE2\x90\xA1"},    // U+2421
      {"\xC3\xA4:\"", "\xC3\xA4:\""},
  };
  for (const Case& c : cases) {
    std::string out;
    ics_escape_text(c.text, out);
    EXPECT_EQ(out, c.escaped) << c.text;
  }
}

TEST(ExportJson, StringsAreValidForAnyText) {
  struct Case {
    std::string text;
    const char* json;
  };
  // The text with the NUL is given its length, as the constructor would otherwise stop after
  // "nul". U+007F needs no escape in JSON and stays.
  const Case cases[] = {
      {"plain text", "\"plain text\""},
      {"q\"b\\", "\"q\\\"b\\\\\""},
      {"nl\ntab\t", "\"nl\\ntab\\t\""},
      {std::string("nul\0x", 5), "\"nul\\u0000x\""},
      {"\x01\x1F\x7F", "\"\\u0001\\u001f\x7F\""},
      {"\xC3\xA4\xE2\x82\xAC", "\"\xC3\xA4\xE2\x82\xAC\""},
  };
  for (const Case& c : cases) {
    std::string out;
    json_append_string(c.text, out);
    EXPECT_EQ(out, c.json) << c.text;
  }
}

// Every character below U+0080 and a few beyond, alone and among others,
// reads back unchanged through an independent parser.
TEST(ExportJson, EveryCharacterReadsBack) {
  std::vector<std::string> texts;
  std::string all;
  for (int c = 0; c < 0x80; ++c) {
    texts.emplace_back(1, static_cast<char>(c));
    all += static_cast<char>(c);
  }
  all += "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\xC2\x85";
  texts.push_back(all);
  for (const std::string& text : texts) {
    std::string out;
    json_append_string(text, out);
    EXPECT_EQ(nlohmann::json::parse(out).get<std::string>(), text) << out;
  }
}

TEST(Export, EntryTextsBecomeUtf8) {
  struct Case {
    const char* text;
    int kind;
    const char* utf8;
  };
  // The kind decides how the bytes are read: file entries as UTF-8 if valid and else as Latin-1,
  // the legal holiday as code page 850. A ~ becomes a line break, \~ a plain ~.
  const Case cases[] = {
      {"Gr\xC3\xBC\xC3\x9F"
       "e",
       SOURCE_FILE,
       "Gr\xC3\xBC\xC3\x9F"
       "e"},  // UTF-8 stays
      {"Gr\xFC\xDF"
       "e",
       SOURCE_FILE,
       "Gr\xC3\xBC\xC3\x9F"
       "e"},  // Latin-1
      {"Bu\xE1- und Bettag", SOURCE_LEGAL_HOLIDAY,
       "Bu\xC3\x9F- und Bettag"},  // code page 850
      {"a~b\\~c", SOURCE_FILE, "a\nb~c"},
      {"", SOURCE_INTERNAL, ""},
  };
  for (const Case& c : cases) {
    std::string out;
    entry_text_utf8(c.text, c.kind, out);
    EXPECT_EQ(out, c.utf8) << c.text;
  }
}

// In UTF-8 mode the program's texts are UTF-8 already: nothing doubled.
TEST(Export, HolidayTextsInUtf8ModeStay) {
  set_utf8_mode(true);
  std::string out;
  entry_text_utf8("Bu\xC3\x9F- und Bettag", SOURCE_HOLIDAY, out);
  // The mode is global, so it is switched back here; otherwise later tests would run in UTF-8
  // mode.
  set_utf8_mode(false);
  EXPECT_EQ(out, "Bu\xC3\x9F- und Bettag");
}

TEST(Export, UidsDependOnListDateAndTextOnly) {
  char a[UID_SIZE], b[UID_SIZE];
  const std::uint64_t h = entry_hash('c', "birthday");
  EXPECT_EQ(h, entry_hash('c', "birthday"));
  EXPECT_NE(h, entry_hash('n', "birthday"));
  EXPECT_NE(h, entry_hash('c', "birthday "));
  const std::string first(export_uid(a, 5, 3, 995, h, 0));
  // Year, month and day are padded to eight digits; with the hyphen, 16 more characters and the
  // suffix that makes 9 + 16 + 5 = 30.
  EXPECT_EQ(first.substr(0, 9), "09950305-");
  EXPECT_EQ(first.size(), 9 + 16 + 5u);
  EXPECT_EQ(first.substr(first.size() - 5), "@kron");
  // A last argument of 0 adds nothing, while 2 puts -2 before the suffix; the rest equals the
  // first UID, as date and hash are the same.
  const std::string second(export_uid(b, 5, 3, 995, h, 2));
  EXPECT_EQ(second, first.substr(0, 25) + "-2@kron");
  EXPECT_NE(std::string(export_uid(b, 6, 3, 995, h, 0)), first);
}

}  // namespace
