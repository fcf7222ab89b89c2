// The console's encoding: widths and characters in both modes, the edition
// texts switched to UTF-8 and back, UTF-8 names matched, the user's -H
// marking characters, and the holiday name field counted in columns.
#include "console.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "edition/edition.h"
#include "edition/holidays.h"
#include "edition/messages.h"
#include "edition/screens.h"
#include "encoding.h"
#include "kron_hdy.h"
#include "kron_state.h"
#include "kron_tty.h"
#include "kron_utl.h"
#include "settings.h"
#include "test_edition.h"

namespace {

// Each test runs in the mode it names; the C locale's mode is restored.
class Console : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_kron_state();
    saved_ = std::setlocale(LC_CTYPE, nullptr);
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8";
  }
  void TearDown() override {
    set_utf8_mode(false);
    reset_tty_state();
    std::setlocale(LC_CTYPE, saved_.c_str());
  }
  std::string saved_;
};

TEST_F(Console, WidthsCountBytesOrColumns) {
  struct {
    const char* text;
    std::size_t cp850_width, utf8_width, utf8_chars;
  } cases[] = {
      {"", 0, 0, 0},
      {"plain", 5, 5, 5},
      {"M\xC3\xA4rz", 5, 4, 4},
      {"\xE6\x97\xA5", 3, 2, 1},  // a wide character
      {"a\xFF"
       "b",
       3, 3, 3},                  // a stray byte shows as one
      {"\xE2\x97\x84", 3, 1, 1},  // the actual day's mark
      {"e\xCC\x81", 3, 1, 2},     // e and a combining accent
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    set_utf8_mode(false);
    EXPECT_EQ(text_width(c.text), c.cp850_width);
    EXPECT_EQ(text_chars(c.text), c.cp850_width);
    set_utf8_mode(true);
    EXPECT_EQ(text_width(c.text), c.utf8_width);
    EXPECT_EQ(text_chars(c.text), c.utf8_chars);
  }
}

TEST_F(Console, PrefixesEndAtCharacters) {
  set_utf8_mode(true);
  EXPECT_EQ(columns_prefix("M\xC3\xA4rz", 2), 3u);    // M and the whole ä
  EXPECT_EQ(columns_prefix("a\xE6\x97\xA5", 2), 1u);  // the wide one won't fit
  EXPECT_EQ(columns_prefix("abc", 9), 3u);
  EXPECT_EQ(char_length("\xC3\xA4", 0), 2u);
  EXPECT_EQ(char_length("\xC3(", 0), 1u);
  std::string out;
  append_left(out, "K\xC3\xB6nige", 8);
  EXPECT_EQ(out, "K\xC3\xB6nige  ");
  out.clear();
  append_left(out, "\xC3\xA4\xC3\xB6\xC3\xBC", 2);
  EXPECT_EQ(out, "\xC3\xA4\xC3\xB6");

  EXPECT_EQ(cut_length("a\xC3\xA4", 2), 1u);      // inside the ä
  EXPECT_EQ(cut_length("a\xE2\x97\x84", 3), 1u);  // inside the triangle
  EXPECT_EQ(cut_length("a\xC3\xA4"
                       "b",
                       3),
            3u);                           // behind it
  EXPECT_EQ(cut_length("a\xC3(", 2), 2u);  // no character to split
  EXPECT_EQ(cut_length("ab", 5), 2u);

  set_utf8_mode(false);
  EXPECT_EQ(cut_length("a\xC3\xA4", 2), 2u);
  EXPECT_EQ(columns_prefix("M\xC3\xA4rz", 2), 2u);
  out.clear();
  append_left(out, "K\x94nige", 8);
  EXPECT_EQ(out, "K\x94nige  ");
}

TEST_F(Console, EditionTextsSwitchAndComeBack) {
  const std::string march_cp850 = month_name(3);
  const std::string abort_cp850 = msg_abort;
  const std::string first_rule = holiday_rules[0].name;
  set_utf8_mode(true);
  if (EDITION_GERMAN) {
    EXPECT_STREQ(month_name(3), "M\xC3\xA4rz");
    EXPECT_STREQ(month_name3(3), "M\xC3\xA4r");
    EXPECT_STREQ(weekday_name(0), "ung\xC3\xBCltiger Tag");
  } else {
    EXPECT_EQ(month_name(3), march_cp850);
  }
  // Every text of the tables is UTF-8 now.
  for (const char** list : long_help_lines)
    for (; *list != nullptr; ++list) EXPECT_TRUE(is_valid_utf8(*list)) << *list;
  for (int i = 0; i < holiday_rule_count; ++i)
    EXPECT_TRUE(is_valid_utf8(holiday_rules[i].name));
  for (const char* text : error_texts) {
    if (text == nullptr) continue;
    EXPECT_TRUE(is_valid_utf8(text)) << text;
  }
  set_utf8_mode(false);
  EXPECT_EQ(month_name(3), march_cp850);
  EXPECT_EQ(msg_abort, abort_cp850);
  EXPECT_EQ(holiday_rules[0].name, first_rule);
}

TEST_F(Console, Utf8NamesMatchWhereCp850NamesDo) {
  set_utf8_mode(true);
  struct {
    const char* text;
    int kind, german, english;
  } cases[] = {
      {"M\xC3\xA4rz", MATCH_MONTH, 3, 0},
      {"M\xC3\x84RZ", MATCH_MONTH, 3, 0},
      {"m\xC3\xA4r", MATCH_MONTH, 3, 0},
      {"M\xC3\xA4", MATCH_MONTH, 3, 0},
      {"M\xC3\xA4r24", MATCH_MONTH, 3, 0},
      {"M\x84r", MATCH_MONTH, 3, 0},  // a code page 850 file
      {"Ma", MATCH_MONTH, 5, 3},      // a plain a is no ä
      {"Marz", MATCH_MONTH, 0, 0},
      {"M", MATCH_MONTH, 3, 3},
      {"Dez24", MATCH_MONTH, 12, 0},
      {"", MATCH_MONTH, 0, 0},
      {"So", MATCH_WEEKDAY, 7, 0},
      {"S", MATCH_WEEKDAY, 6, 6},
      {"\xC3\xA4", MATCH_WEEKDAY, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(match_name(c.text, c.kind),
              EDITION_GERMAN ? c.german : c.english);
  }
  EXPECT_EQ(umlaut_length("\xC3\xA4r"), 2);
  EXPECT_EQ(umlaut_length("\xC3\x9C"), 2);
  EXPECT_EQ(umlaut_length("\xC3\x9F"), 0);  // ß is no umlaut
  EXPECT_EQ(umlaut_length("\x84r"), 1);
  set_utf8_mode(false);
  EXPECT_EQ(umlaut_length("\xC3\xA4r"), 0);
  EXPECT_EQ(match_name("M\xC3\xA4rz", MATCH_MONTH), 0);
}

TEST_F(Console, OneUtf8CharacterIsAMarkingCharacter) {
  const char* arg = "\xE2\x80\xB9:\xE2\x80\xBA:*:*";  // ‹ › * *
  bool pair1 = false, pair2 = false;
  set_utf8_mode(true);
  reset_tty_state();
  emu_hls = false;
  parse_hl_seq(arg, pair1, pair2);
  EXPECT_TRUE(pair1 && pair2);
  EXPECT_TRUE(emu_hls);
  EXPECT_STREQ(hls1_start.seq, "\xE2\x80\xB9");

  // The built-in marks are the characters code page 850 shows.
  highlight_flag = true;
  is_tty = 0;
  init_highlighting(nullptr);
  EXPECT_STREQ(hls1_start.seq, "\xE2\x97\x84");
  EXPECT_STREQ(hls2_end.seq, "\xC2\xBB");
  EXPECT_EQ(hls1_start.len, 1);

  // Under code page 850 the same argument is a pair of sequences.
  set_utf8_mode(false);
  reset_tty_state();
  parse_hl_seq(arg, pair1, pair2);
  EXPECT_FALSE(pair1);
  EXPECT_TRUE(pair2);
}

TEST_F(Console, HolidayNameFieldTakesColumns) {
  len_year_max = 4;
  act_day = 1, act_month = 1, act_year = 1995;
  const char* name = "Heilige Drei K\x94nige";
  for (const bool utf8 : {false, true}) {
    SCOPED_TRACE(utf8);
    set_utf8_mode(utf8);
    const std::string shown = utf8 ? "Heilige Drei K\xC3\xB6nige" : name;
    const std::string entry = holiday_entry(shown.c_str(), '*', 6, 1, 1995);
    const int end = holiday_name_end(entry.c_str());
    EXPECT_EQ(text_width(std::string_view(entry).substr(9, end - 9)),
              static_cast<std::size_t>(HD_NAME_LEN));
    EXPECT_EQ(entry.substr(end, 5), "  *  ");
    EXPECT_EQ(holiday_mark(entry.c_str()), '*');
  }
  EXPECT_EQ(holiday_mark("1995"), '\0');
}

}  // namespace
