// The help screens: every long option but hidden has a section or entry that
// shows its own long name, the whole screen shows them all, the banner lines
// up short names, and headings are highlighted only on a terminal.
#include "screens.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "edition/edition.h"
#include "kron.h"
#include "kron_state.h"
#include "kron_tty.h"
#include "settings.h"
#include "test_edition.h"

namespace {

// Runs print on a temporary file and returns what it wrote, or an empty string when no such file
// can be opened. The flush and the rewind are needed because a stream may not go straight from
// writing to reading.
template <typename Print>
std::string captured(Print print) {
  FILE* stream = std::tmpfile();
  if (stream == nullptr) return "";
  print(stream);
  std::fflush(stream);
  std::rewind(stream);
  std::string text;
  for (int c; (c = std::fgetc(stream)) != EOF;)
    text.push_back(static_cast<char>(c));
  std::fclose(stream);
  return text;
}

class Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_kron_state();
    prgr_name = name;
    len_prgr_name = 4;
    act_year = 1995;
  }
  // prgr_name points at this array, so the name must live as long as the test does.
  char name[5] = "kron";
};

TEST_F(Screens, EveryLongOptionHasItsOwnHelp) {
  int rows = 0;
  // The table ends at a row without a name. The hidden row counts too, because rows goes up before
  // that row is skipped.
  for (const LONG_OPTION_ROW* row = long_option_table; row->name != nullptr;
       ++row) {
    ++rows;
    SCOPED_TRACE(row->name);
    const std::string text =
        captured([&](FILE* f) { print_long_help(f, row->id); });
    if (row->id == LONGOPT_HIDDEN) {
      EXPECT_EQ(text, "");
      continue;
    }
    EXPECT_NE(text.find("--" + std::string(row->name)), std::string::npos)
        << text;
    EXPECT_NE(text.find("\n   "), std::string::npos) << "no description line";
  }
  EXPECT_EQ(rows, 44);  // the 40 rows, --week-numbers, --html, --icalendar,
                        // --json
}

TEST_F(Screens, WholeScreenShowsEveryOption) {
  const std::string text = captured([](FILE* f) { print_long_help(f, 0); });
  for (const LONG_OPTION_ROW* row = long_option_table; row->name != nullptr;
       ++row) {
    if (row->id == LONGOPT_HIDDEN) continue;
    SCOPED_TRACE(row->name);
    EXPECT_NE(text.find("--" + std::string(row->name)), std::string::npos);
  }
  EXPECT_EQ(captured([](FILE* f) { print_long_help(f, 9999); }),
            "");  // an id without a section
}

std::string first_line(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// The colon and the title line up for names of up to six characters.
TEST_F(Screens, BannerPadsShortNames) {
  // Up to six characters, the name, the colon and the blanks fill eight columns: one character is
  // followed by six blanks, four by three, six by one. A longer name keeps a single blank and
  // pushes the title to the right.
  constexpr struct {
    const char* name;
    const char* start;
  } cases[] = {
      {"k", "k:      "},
      {"kron", "kron:   "},
      {"kronxx", "kronxx: "},
      {"kronxyz1", "kronxyz1: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string program = c.name;
    prgr_name = program.data();
    len_prgr_name = static_cast<int>(program.size());
    const std::string banner =
        first_line(captured([](FILE* f) { print_help_banner(f); }));
    // One character more than the padding is compared, the first letter of the title, so that a
    // blank too many fails as well.
    EXPECT_EQ(banner.substr(0, std::strlen(c.start) + 1),
              std::string(c.start) + (EDITION_GERMAN ? "D" : "T"));
  }
}

TEST_F(Screens, HeadingsUsePairTwoOnlyOnAHighlightingTerminal) {
  // The marks and emu_hls are global and change below, so they are kept here and put back at the
  // end for the tests that follow.
  const hls_slot saved_start = hls2_start, saved_end = hls2_end;
  const bool saved_emu = emu_hls;
  hls2_start = {"<", 1};
  hls2_end = {">", 1};
  constexpr struct {
    int tty;
    bool highlight, emu;
    bool marked;
  } cases[] = {
      {1, true, false, true},
      {0, true, false, false},
      {1, false, false, false},
      {1, true, true, false},
  };
  for (const auto& c : cases) {
    // The trace reads as three digits: 110 is a terminal with highlighting and without emulation,
    // the one case that expects marks.
    SCOPED_TRACE(c.tty * 100 + c.highlight * 10 + c.emu);
    is_tty = c.tty;
    highlight_flag = c.highlight;
    emu_hls = c.emu;
    const std::string banner =
        first_line(captured([](FILE* f) { print_help_banner(f); }));
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(banner.rfind(c.marked ? "<kron>:" : "kron:", 0), 0u) << banner;
    EXPECT_EQ(banner.find("(<0.39>)") != std::string::npos, c.marked) << banner;
  }
  hls2_start = saved_start;
  hls2_end = saved_end;
  emu_hls = saved_emu;
}

}  // namespace
