// Code page 850, Latin-1 and UTF-8 conversions.
#include "encoding.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Checks the conversions between code page 850, Latin-1 and UTF-8, the test for valid UTF-8 and
// the column count of a text. The two code page 850 directions are also run against each other
// over the upper half of the table, so that two bytes sharing one character would show up.
TEST(Encoding, Cp850TextsBecomeUtf8) {
  EXPECT_EQ(cp850_to_utf8("M\x84rz"), "M\xC3\xA4rz");
  EXPECT_EQ(cp850_to_utf8("K\x94nige \xE1\x8E\x99\x9A"),
            "K\xC3\xB6nige \xC3\x9F\xC3\x84\xC3\x96\xC3\x9C");
  EXPECT_EQ(cp850_to_utf8("\xAE"
                          "24\xAF"),
            "\xC2\xAB"
            "24\xC2\xBB");
  EXPECT_EQ(cp850_to_utf8("\x11"
                          "24\x10"),
            "\xE2\x97\x84"
            "24\xE2\x96\xBA");
  EXPECT_EQ(cp850_to_utf8("plain ASCII\t"), "plain ASCII\t");
}

TEST(Encoding, EveryHighByteGoesAndComesBack) {
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    const std::string utf8 = cp850_to_utf8(one);
    EXPECT_TRUE(is_valid_utf8(utf8)) << byte;
    std::string back;
    ASSERT_TRUE(utf8_to_cp850(utf8, back)) << byte;
    EXPECT_EQ(back, one);
  }
}

TEST(Encoding, Utf8WithoutCp850FormIsRefused) {
  std::string out;
  EXPECT_TRUE(utf8_to_cp850("MÄRZ mär", out));
  EXPECT_EQ(out, "M\x8ERZ m\x84r");
  EXPECT_FALSE(utf8_to_cp850("\xE2\x82\xAC", out));  // the euro sign
  EXPECT_FALSE(utf8_to_cp850("M\xE4rz", out));       // Latin-1, not UTF-8
}

TEST(Encoding, MalformedSequencesAreNotUtf8) {
  // In turn: a lone continuation byte, overlong forms, a surrogate, code points above U+10FFFF,
  // cut-off sequences and a byte that UTF-8 never uses.
  const char* bad[] = {"\x80",
                       "\xC0\x80",
                       "\xC1\xBF",
                       "\xE0\x80\x80",
                       "\xED\xA0\x80",
                       "\xF4\x90\x80\x80",
                       "\xF5\x80\x80\x80",
                       "\xC3",
                       "\xE2\x82",
                       "a\xFF"};
  for (const char* text : bad) EXPECT_FALSE(is_valid_utf8(text)) << text;
  EXPECT_TRUE(is_valid_utf8("\xF4\x8F\xBF\xBF"));
  EXPECT_TRUE(is_valid_utf8(""));
}

TEST(Encoding, UserTextKeepsEveryByte) {
  EXPECT_EQ(user_text_to_utf8("M\xC3\xA4rz"), "M\xC3\xA4rz");
  // The lone \xE4 makes the whole text invalid as UTF-8, so each byte is read as a Latin-1
  // character.
  EXPECT_EQ(user_text_to_utf8("M\xE4rz \xFF"), "M\xC3\xA4rz \xC3\xBF");
  EXPECT_EQ(latin1_to_utf8("\xA0"), "\xC2\xA0");
}

TEST(Encoding, DisplayWidthCountsCharacters) {
  // Copied, because a later setlocale() call may overwrite the string it returned.
  const std::string saved = std::setlocale(LC_CTYPE, nullptr);
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8";
  EXPECT_EQ(utf8_display_width("M\xC3\xA4rz"), 4u);
  EXPECT_EQ(utf8_display_width("\xE6\x97\xA5"), 2u);  // a wide character
  // The literal is split because \xFFb would be read as one hex escape.
  EXPECT_EQ(utf8_display_width("a\xFF"
                               "b"),
            3u);  // a stray byte is shown
  std::setlocale(LC_CTYPE, saved.c_str());
}

}  // namespace
