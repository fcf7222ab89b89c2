// The texts of the HTML page: escaping, and the entries' conversion to UTF-8
// with their line breaks.
#include "html/html.h"

#include <gtest/gtest.h>

#include <string>

#include "test_edition.h"

namespace {

std::string escaped(std::string_view text) {
  std::string out;
  html_escape(text, out);
  return out;
}

std::string entry(std::string_view text) {
  std::string out;
  html_entry_text(text, out);
  return out;
}

TEST(HtmlText, MarkupCharactersBecomeReferences) {
  const struct {
    const char* text;
    const char* html;
  } cases[] = {
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"Tom & Jerry", "Tom &amp; Jerry"},
      {"&amp; stays text", "&amp;amp; stays text"},
      {"\" onclick=\"x", "&quot; onclick=&quot;x"},
      {"it's", "it&#39;s"},
      {"plain text, tab\tand newline\n", "plain text, tab\tand newline\n"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(escaped(c.text), c.html) << c.text;
}

// Characters HTML does not allow in a document are shown as symbols, and
// a byte that starts no UTF-8 character as the replacement character, so
// nothing disappears and the page stays valid.
TEST(HtmlText, ControlsAndStrayBytesAreShown) {
  EXPECT_EQ(escaped("a\x01z"), "a\xE2\x90\x81z");      // U+2401
  EXPECT_EQ(escaped("bell\x07"), "bell\xE2\x90\x87");  // U+2407
  EXPECT_EQ(escaped("del\x7F"), "del\xE2\x90\xA1");    // U+2421
  EXPECT_EQ(escaped("c1 \xC2\x85"), "c1 \xEF\xBF\xBD");
  EXPECT_EQ(escaped("stray \xFF"), "stray \xEF\xBF\xBD");
  EXPECT_EQ(escaped("gr\xC3\xBC\xC3\x9F"), "gr\xC3\xBC\xC3\x9F");
  EXPECT_EQ(escaped("\xF0\x9F\x93\x85"), "\xF0\x9F\x93\x85");
}

TEST(HtmlText, EntriesKeepEveryByteAndBreakAtTilde) {
  const struct {
    const char* text;
    const char* html;
  } cases[] = {
      {"Gr\xC3\xBC\xC3\x9F"
       "e",
       "Gr\xC3\xBC\xC3\x9F"
       "e"},                         // UTF-8 as it is
      {"\xC4rger", "\xC3\x84rger"},  // Latin-1 read as such
      {"one~two~three", "one<br>two<br>three"},
      {"a \\~ tilde", "a ~ tilde"},
      {"~", "<br>"},
      {"end\\~", "end~"},
      {"<i>~</i>", "&lt;i&gt;<br>&lt;/i&gt;"},
  };
  for (const auto& c : cases) EXPECT_EQ(entry(c.text), c.html) << c.text;
}

// A holiday the fixed date list took in is the edition's own text, code
// page 850 in the German edition; the same bytes in another text are read
// as Latin-1.
TEST(HtmlText, HolidayNamesOfTheEditionAreItsOwnText) {
  if (EDITION_GERMAN) {
    EXPECT_EQ(entry("Bu\xE1- und Bettag"), "Bu\xC3\x9F- und Bettag");
    EXPECT_EQ(entry("Mari\x84 Himmelfahrt"), "Mari\xC3\xA4 Himmelfahrt");
    // Not a holiday name: Latin-1, whose 0x84 is a control character.
    EXPECT_EQ(entry("Mari\x84 sonst"), "Mari\xEF\xBF\xBD sonst");
  } else {
    EXPECT_EQ(entry("Christmas Day"), "Christmas Day");
  }
  EXPECT_EQ(html_own_text("M\x84rz"), "M\xC3\xA4rz");
}

}  // namespace
