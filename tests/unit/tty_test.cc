// The output line writer, the pager, the -H parser, the highlighting
// initialisation and the terminal set-up.
#include "edition/tty.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termcap.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "edition/edition.h"
#include "kron_state.h"
#include "kron_tty.h"
#include "mailer.h"
#include "settings.h"
#include "test_edition.h"

namespace {

// SetUp saves and unsets the variables listed here and TearDown puts them back. A variable that a
// test sets has to be on this list, or its value stays for the tests that follow.
const char* const ENV_VARS[] = {"TERM",    "TERMCAP", "KRONANSI", "LINES",
                                "COLUMNS", "LI",      "CO",       "INIT",
                                "PATH",    "DPATH"};

// Every case starts from the default settings, no screen lines counted,
// termcap untried, and an environment of its own.
class Tty : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_kron_state();
    reset_tty_state();
    is_tty = 0;  // start-up values, which init_settings leaves alone
    is_tty1 = is_tty2 = false;
    for (const char* var : ENV_VARS) {
      const char* value = std::getenv(var);
      // The marker keeps an unset variable apart from one set to an empty text, which TearDown
      // restores as empty. The difference matters, since KRONANSI counts when it is merely
      // present.
      saved_env_[var] = value != nullptr ? std::string(value) : "\x01unset";
      unsetenv(var);
    }
    out_ = std::tmpfile();
    answers_ = std::tmpfile();
    ASSERT_NE(out_, nullptr);
    ASSERT_NE(answers_, nullptr);
  }
  void TearDown() override {
    for (const auto& [var, value] : saved_env_) {
      if (value == "\x01unset") {
        unsetenv(var.c_str());
      } else {
        setenv(var.c_str(), value.c_str(), 1);
      }
    }
    // These globals may point at streams that a test opened, pager_input at answers_ itself. They
    // are cleared before the files are closed, so none is left pointing at a closed stream.
    mail_file = nullptr;
    pager_input = nullptr;
    std::fclose(out_);
    std::fclose(answers_);
    reset_tty_state();
  }

  // Sets the three flags that together select the terminal path. The pager stays as it was; tests
  // that want it set pager_flag and the screen size themselves.
  void on_terminal() { is_tty = is_tty1 = is_tty2 = true; }

  // Makes `text` the input of the pager's prompts, one line per prompt. Without the rewind the
  // pager would read from the end of the file, and end of input ends the whole run with status 0.
  void answers(const char* text) {
    std::fputs(text, answers_);
    std::rewind(answers_);
    pager_input = answers_;
  }

  void print(const std::string& text, int mode = OUT_TEXT) {
    char buf[TEXT_BUF];
    // print_text empties the buffer it is given, so it gets a copy and the caller's text survives.
    // Text that does not fit in TEXT_BUF is cut.
    std::snprintf(buf, sizeof buf, "%s", text.c_str());
    print_text(out_, buf, mode);
    EXPECT_EQ(buf[0], '\0') << "the buffer is emptied";
  }

  // Returns the file from its beginning, not just what was added since the last call. Reading on
  // to EOF leaves the position at the end, so later prints append; expectations after a second
  // print therefore include the first one's text.
  static std::string contents(FILE* fp) {
    std::fflush(fp);
    std::rewind(fp);
    std::string s;
    for (int c; (c = std::getc(fp)) != EOF;) s += static_cast<char>(c);
    return s;
  }
  std::string output() { return contents(out_); }
  static std::string without_nuls(std::string s) {
    std::erase(s, '\0');
    return s;
  }

  // Screen rows the pager counts for `text` as the first output: with 50
  // usable rows, the prompt follows the (50 - rows)-th line of one column.
  int rows_counted(const std::string& text) {
    pager_flag = true;
    tty_rows = 50;
    answers("\n");
    // For a text of one row the 49th dot fills the screen, the prompt appears and 50 - 49 gives 1;
    // a text of four rows needs 46 dots. The row count must stand at zero and the output must hold
    // no earlier prompt, so a test that calls this twice resets the state and opens a new output
    // file in between.
    print(text);
    for (int dots = 1; dots <= 50; ++dots) {
      print(".");
      if (output().find(pager_prompt) != std::string::npos) return 50 - dots;
    }
    // No prompt after 50 dots, which would fill the screen by themselves: -1 matches no expected
    // row count.
    return -1;
  }

  FILE* out_ = nullptr;
  FILE* answers_ = nullptr;
  std::map<std::string, std::string> saved_env_;
};

// --- the two paths --------------------------------------------------------

TEST_F(Tty, PlainPathUnlessBothStreamsAreTerminalsAndTerminalModeAllowed) {
  // In each case at least one of the three flags is false, which is enough to choose the plain
  // path although highlighting and pager are on.
  struct {
    bool tty, tty1, tty2;
  } const cases[] = {{false, true, true},
                     {true, false, true},
                     {true, true, false},
                     {false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tty << c.tty1 << c.tty2);
    // A new file per case, so that the comparison sees the output of this case alone.
    std::fclose(out_);
    out_ = std::tmpfile();
    is_tty = c.tty;
    is_tty1 = c.tty1;
    is_tty2 = c.tty2;
    highlight_flag = true;
    emu_hls = false;
    pager_flag = true;
    tty_rows = 1;  // would prompt after every line on the terminal path
    tty_cols = 80;
    // The text carries an escape sequence with a $<2> delay. Sent through tputs the delay would
    // disappear, so finding it unchanged in the output shows that the plain path writes the text
    // byte for byte.
    print("a \x1b[7m$<2>24\x1b[0m day");
    EXPECT_EQ(output(), "a \x1b[7m$<2>24\x1b[0m day\n");
  }
}

TEST_F(Tty, SheetLinesVanishUnderSuppressionOtherLinesStay) {
  // The flag is looked at on each call: the same kind of line is dropped while it is set and
  // written again once it is cleared. A dropped line leaves no empty line behind, and print still
  // checks that its buffer was emptied.
  suppr_cal_flag = true;
  print("sheet", OUT_SHEET);
  print("list", OUT_TEXT);
  suppr_cal_flag = false;
  print("sheet again", OUT_SHEET);
  EXPECT_EQ(output(), "list\nsheet again\n");
}

TEST_F(Tty, EmptyTextIsOneEmptyLine) {
  print("");
  EXPECT_EQ(output(), "\n");
  on_terminal();
  print("");
  EXPECT_EQ(output(), "\n\n");
  // An empty text still takes a screen row, the one its newline ends. The empty line printed on
  // the terminal path just before adds nothing to the count.
  EXPECT_EQ(rows_counted(""), 1);
}

TEST_F(Tty, MailFileTakesStandardOutputButNotStandardError) {
  FILE* mail = std::tmpfile();
  mail_file = mail;
  char buf[TEXT_BUF] = "to the mail";
  // Calls print_text directly because print() writes to out_, while the mail file replaces
  // standard output itself. The buffer is empty afterwards and has to be filled again for the
  // second call.
  print_text(stdout, buf, OUT_TEXT);
  EXPECT_EQ(buf[0], '\0');
  std::snprintf(buf, sizeof buf, "trace");
  testing::internal::CaptureStderr();
  print_text(stderr, buf, OUT_TEXT);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "trace\n");
  EXPECT_EQ(contents(mail), "to the mail\n");
  std::fclose(mail);
}

// On a terminal the sequences go through tputs, which turns the $<..> delays
// into padding (none at all, or NULs when the terminal's speed asks for
// them); marking characters and unconverted sequences are plain text.
TEST_F(Tty, TerminalPathSendsSequencesThroughTputs) {
  on_terminal();
  bool p1, p2;
  emu_hls = false;
  // The argument has four fields split by colons: start and end of pair 1, then start and end of
  // pair 2. Both ends are the same here, so the one copy in `e` closes either pair in the lines
  // below.
  parse_hl_seq("\\e[7m$<5>:\\e[0m$<5>:\\e[1m$<5>:\\e[0m$<5>", p1, p2);
  ASSERT_TRUE(p1 && p2);
  const std::string s1 = hls1_start.seq, e = hls1_end.seq, s2 = hls2_start.seq;
  print("day " + s1 + "24" + e + " holiday " + s2 + "25" + e + ".");
  // The newline inside the text does not stop the search for sequences: the pair on the second
  // line is still found and sent.
  print("multi\n" + s2 + "line" + e);
  EXPECT_EQ(without_nuls(output()),
            "day \x1b[7m24\x1b[0m holiday \x1b[1m25\x1b[0m.\n"
            "multi\n\x1b[1mline\x1b[0m\n");

  highlight_flag = false;  // -H no: nothing is converted
  // The sequences now come out with their $<5> delays as ordinary characters, which is why the
  // expected text uses s1 and e whole.
  print(s1 + "x" + e);
  EXPECT_EQ(without_nuls(output()),
            "day \x1b[7m24\x1b[0m holiday \x1b[1m25\x1b[0m.\n"
            "multi\n\x1b[1mline\x1b[0m\n" +
                s1 + "x" + e + "\n");
}

// Each pair looks for its own end: here pair 1's end lies inside pair 2.
TEST_F(Tty, EndSequenceIsLookedForPerPair) {
  on_terminal();
  emu_hls = false;
  bool p1, p2;
  parse_hl_seq("<1$<1>:>1$<1>:<2$<1>:>2$<1>", p1, p2);
  ASSERT_TRUE(p1 && p2);
  // After <2 is sent, the search is for >2, so the >1$<1> between b and c stays as text, delay
  // included. Once >2 has closed the pair, <1 opens the next one and its >1 is sent.
  print("a<2$<1>b>1$<1>c>2$<1>d<1$<1>e>1$<1>");
  EXPECT_EQ(without_nuls(output()), "a<2b>1$<1>c>2d<1e>1\n");
}

// --- pager accounting -----------------------------------------------------

TEST_F(Tty, ScreenRowsOfALine) {
  // Without am a long line stays on one row. With am and no xn, a line that just fills the width
  // has already moved the cursor down before its newline: 80 characters give 80 / 80 + 1 = 2 rows
  // and 160 give 3. With xn that newline is swallowed, so 80 give 1, 160 give 2 and it takes 161
  // to reach 3.
  struct {
    int width;
    bool am, xn;
    int rows;
  } const cases[] = {
      {0, true, false, 1},  {0, true, true, 1},     {79, true, false, 1},
      {80, true, false, 2}, {81, true, false, 2},   {160, true, false, 3},
      {80, true, true, 1},  {81, true, true, 2},    {160, true, true, 2},
      {161, true, true, 3}, {160, false, false, 1}, {160, false, true, 1},
  };
  on_terminal();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.width << " am " << c.am << " xn " << c.xn);
    // Puts the row count back to zero, as rows_counted needs. The terminal flags survive it, so
    // on_terminal is called once before the loop; the width and margin flags are set again below.
    reset_tty_state();
    std::fclose(out_);
    out_ = std::tmpfile();
    tty_cols = 80;
    tty_am = c.am;
    tty_xn = c.xn;
    EXPECT_EQ(rows_counted(std::string(c.width, 'x')), c.rows);
  }
}

TEST_F(Tty, EmbeddedNewlinesEndScreenLines) {
  on_terminal();
  tty_cols = 10;
  // One row for ab, two for the ten digits, which fill the ten columns and wrap, and one for c.
  EXPECT_EQ(rows_counted("ab\n0123456789\nc"), 4);
}

// Sent sequences take no width; marking characters and sequences on the
// plain-text side do.
TEST_F(Tty, SequencesSentTakeNoWidth) {
  on_terminal();
  tty_cols = 10;
  emu_hls = false;
  bool p1, p2;
  parse_hl_seq("\\e[7m:\\e[0m:\\e[1m:\\e[0m", p1, p2);
  const std::string line =
      std::string("1234") + hls1_start.seq + "56" + hls1_end.seq + "789";
  // Nine characters are visible in ten columns, which is one row. Counting the two sequences of
  // four characters would give 17 and a second row.
  EXPECT_EQ(rows_counted(line), 1);
  reset_tty_state();  // marking characters
  std::fclose(out_);
  out_ = std::tmpfile();
  tty_cols = 10;
  // The two marking characters count here, making 11 characters and two rows. The literal is split
  // because a hexadecimal escape would otherwise take the digits after it as its own.
  EXPECT_EQ(rows_counted("1234\x11"
                         "56\x10"
                         "789"),
            2);
}

// --- the prompt -----------------------------------------------------------

// A terminal of 4 rows: 3 usable rows, the prompt on the last one.
TEST_F(Tty, PromptAfterEveryScreenful) {
  on_terminal();
  pager_flag = true;
  tty_rows = 3;
  tty_cols = 80;
  answers("\nanything\n");
  for (const char* line : {"1", "2", "3", "4", "5", "6", "7"}) print(line);
  const std::string p = pager_prompt;
  EXPECT_EQ(output(), "1\n2\n3\n" + p + "4\n5\n6\n" + p + "7\n");
}

TEST_F(Tty, PromptBetweenLinesOfOneTextAndAfterAWrappedLine) {
  on_terminal();
  pager_flag = true;
  tty_rows = 3;
  tty_cols = 4;
  answers("\n\n\n");
  // The prompt comes after c, in the middle of the text, and d is the first row of the next
  // screen. With x that makes two rows, and the nine digits add 9 / 4 + 1 = 3, passing the limit
  // of three. The prompt then follows at once, although nothing more is printed.
  print("a\nb\nc\nd");
  print("x");
  print("123456789");  // three rows: written whole before the prompt
  const std::string p = pager_prompt;
  EXPECT_EQ(output(), "a\nb\nc\n" + p + "d\nx\n123456789\n" + p);
}

TEST_F(Tty, PromptIsHighlightedInTerminalMode) {
  on_terminal();
  pager_flag = true;
  tty_rows = 1;
  tty_cols = 80;
  emu_hls = false;
  bool p1, p2;
  // Four single characters switch to marking mode even though emu_hls was false. In that mode the
  // prompt is written bare; with emu_hls cleared again it is enclosed in the sequences of pair 1,
  // not of pair 2.
  parse_hl_seq("[:]:{:}", p1, p2);  // single characters: marking mode
  ASSERT_TRUE(emu_hls);
  answers("\n\n");
  print("a");
  emu_hls = false;  // the same slots taken as terminal sequences
  print("b");
  const std::string p = pager_prompt;
  EXPECT_EQ(output(), "a\n" + p + "b\n[" + p + "]");
}

// The answer is one line: a q or Q at any place in it means quit, and so does input that ends
// before a newline, even after other letters. The line is read through its newline, so the next
// prompt starts with a fresh answer.
TEST(PagerAnswer, ContinueOrQuit) {
  struct {
    const char* input;
    bool go_on;
    const char* rest;  // left unread
  } const cases[] = {
      {"\nnext", true, "next"},
      {"q\nnext", false, "next"},
      {"Q\nnext", false, "next"},
      {"q and more\nnext", false, "next"},
      {"abc\nnext", true, "next"},
      {"xyQz\nnext", false, "next"},
      {"", false, ""},
      {"abc", false, ""},
      {"q", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    FILE* in = std::tmpfile();
    std::fputs(c.input, in);
    std::rewind(in);
    EXPECT_EQ(pager_answer(in), c.go_on);
    std::string rest;
    for (int ch; (ch = std::getc(in)) != EOF;) rest += static_cast<char>(ch);
    EXPECT_EQ(rest, c.rest);
    std::fclose(in);
  }
}

using TtyDeathTest = Tty;

// GoogleTest runs suites whose names end in DeathTest ahead of the others, hence the second name
// for the fixture. The statement runs in a child process, so its flags do not reach the next
// round. With one usable row the prompt follows the first line; had the pager gone on, the child
// would end with status 3 instead of 0.
TEST_F(TtyDeathTest, QuitAndEndOfInputEndTheRunWithStatusZero) {
  for (const char* input : {"q\n", "Q", "", "xq\n"}) {
    SCOPED_TRACE(input);
    EXPECT_EXIT(
        {
          on_terminal();
          pager_flag = true;
          tty_rows = 1;
          tty_cols = 80;
          answers(input);
          print("line");
          print("never");
          std::exit(3);
        },
        testing::ExitedWithCode(0), "");
  }
}

// --- the -H parser ----------------------------------------------------------

struct HlCase {
  const char* arg;
  bool marking;  // emu_hls before parsing
  bool pair1, pair2;
  // Read just for the pairs that are reported as taken. For a refused pair the slots are compared
  // with the default marks, so its entries can stay null.
  const char* seqs[4];  // expected slots of the pairs taken
  bool marking_after;
};

TEST_F(Tty, HighlightArgumentParser) {
  // 1023 characters is the longest field accepted. In too_long the third field is one longer: pair
  // 1, parsed before it, is kept and pair 2 is refused. The cases hold pointers into these
  // strings, which therefore must outlive them.
  const std::string long1(1023, 'a');
  const std::string long2(1024, 'a');
  const std::string at_limit = long1 + ":" + long1 + ":\\e[1m:\\e[0m";
  const std::string too_long = "\\e[1m:\\e[0m:" + long2 + ":" + long2;
  // An octal escape takes three digits unless the field ends first, so \033[ works where \33[
  // fails; \400 is 256, whose low byte is 0. A pair is taken when both fields are valid, both are
  // single characters or both longer, and the kind fits the mode. Four single characters override
  // the mode and set emu_hls.
  const HlCase cases[] = {
      // escapes in hexadecimal, octal and \e form
      {"\\x1b[7m:\\033[0m:\\e[1m:\\E[0m",
       false,
       true,
       true,
       {"\x1b[7m", "\x1b[0m", "\x1b[1m", "\x1b[0m"},
       false},
      {"\\X1B[7m:\\x1b[0m:\\x1b[1m:\\x1b[0m",
       false,
       true,
       true,
       {"\x1b[7m", "\x1b[0m", "\x1b[1m", "\x1b[0m"},
       false},
      // the bracket is read as the third octal digit: the parse stops
      {"\\33[7m:\\e[0m:\\e[1m:\\e[0m", false, false, false, {}, false},
      {"\\e[7m:\\e[0m:\\33[1m:\\e[0m",
       false,
       true,
       false,
       {"\x1b[7m", "\x1b[0m"},
       false},
      {"\\e[7m:\\e[0m:\\e[1m:\\x0g",
       false,
       true,
       false,
       {"\x1b[7m", "\x1b[0m"},
       false},
      // a number of value 0 is invalid; so is a byte 0 from a large octal
      {"\\x00:\\e[0m:\\e[1m:\\e[0m", false, false, false, {}, false},
      {"\\000:\\e[0m:\\e[1m:\\e[0m", false, false, false, {}, false},
      {"\\e[7m:\\400:\\e[1m:\\e[0m", false, false, false, {}, false},
      {"\\e[7m\\x:\\e[0m:\\e[1m:\\e[0m", false, false, false, {}, false},
      // fewer digits at the end of a field; other escapes stay
      {"\\x2:\\x3:\\e[1m:\\e[0m", true, true, false, {"\x02", "\x03"}, true},
      {"\\e[7m\\x41:\\e[0m\\q\\:\\e[1m\\1:\\e[0m",
       false,
       true,
       true,
       {"\x1b[7m"
        "A",
        "\x1b[0m\\q\\", "\x1b[1m\x01", "\x1b[0m"},
       false},
      // empty fields keep the defaults; a pair needs both fields
      {"::*:*", true, false, true, {nullptr, nullptr, "*", "*"}, true},
      {"\\e[7m::\\e[1m:\\e[0m",
       false,
       false,
       true,
       {nullptr, nullptr, "\x1b[1m", "\x1b[0m"},
       false},
      {"\\e[7m", false, false, false, {}, false},
      {"", true, false, false, {}, true},
      // pairs of mixed kind are never taken
      {"<:>>:\\e[1m:\\e[0m",
       false,
       false,
       true,
       {nullptr, nullptr, "\x1b[1m", "\x1b[0m"},
       false},
      // the kind must fit the mode, unless all four are single characters
      {"\\x02:\\xAE", false, false, false, {}, false},
      {"\\x02:\\xAE", true, true, false, {"\x02", "\xAE"}, true},
      {"\\e[7m:\\e[0m:\\e[1m:\\e[0m", true, false, false, {}, true},
      {"<:>:[:]", false, true, true, {"<", ">", "[", "]"}, true},
      {"<:>:[:]:ignored:\\33[", true, true, true, {"<", ">", "[", "]"}, true},
      // a field of 1024 characters stops the parse
      {at_limit.c_str(),
       false,
       true,
       true,
       {long1.c_str(), long1.c_str(), "\x1b[1m", "\x1b[0m"},
       false},
      {too_long.c_str(), false, true, false, {"\x1b[1m", "\x1b[0m"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.arg).substr(0, 40) +
                 (c.marking ? " (marking)" : " (terminal)"));
    reset_tty_state();
    emu_hls = c.marking;
    // Both start as true, so a pair counts as refused when the parser has really written false.
    bool p1 = true, p2 = true;
    parse_hl_seq(c.arg, p1, p2);
    EXPECT_EQ(p1, c.pair1);
    EXPECT_EQ(p2, c.pair2);
    EXPECT_EQ(emu_hls, c.marking_after);
    const hls_slot* slots[4] = {&hls1_start, &hls1_end, &hls2_start, &hls2_end};
    // The defaults after reset_tty_state. A refused pair must leave both of its slots at these
    // values, also when one of its two fields was valid.
    const char* const marks[4] = {"\x11", "\x10", "\xAE", "\xAF"};
    for (int i = 0; i < 4; ++i) {
      const bool taken = i < 2 ? p1 : p2;
      EXPECT_STREQ(slots[i]->seq, taken ? c.seqs[i] : marks[i]) << "slot " << i;
    }
  }
}

// --- highlighting initialisation -----------------------------------------

// What the termcap interface itself gives for the four slots of `term`.
struct TermcapSeqs {
  std::string s[4];
};
// Asks the termcap library directly, so the expectations follow the installed terminal database
// instead of fixed texts. The strings are copied, since a later tgetent may overwrite the
// library's own. An unknown terminal gives four empty strings, and a missing capability an empty
// one.
TermcapSeqs termcap_of(const char* term) {
  static char entry[4096];
  TermcapSeqs t;
  if (tgetent(entry, term) <= 0) return t;
  // Reverse video for pair 1 and bold for pair 2; both are ended by me, which turns off all
  // attributes.
  const char* caps[4] = {"mr", "me", "md", "me"};
  for (int i = 0; i < 4; ++i) {
    const char* s = tgetstr(const_cast<char*>(caps[i]), nullptr);
    t.s[i] = s != nullptr ? s : "";
  }
  return t;
}

void expect_slots(const char* s1, const char* e1, const char* s2,
                  const char* e2) {
  EXPECT_STREQ(hls1_start.seq, s1);
  EXPECT_STREQ(hls1_end.seq, e1);
  EXPECT_STREQ(hls2_start.seq, s2);
  EXPECT_STREQ(hls2_end.seq, e2);
}

TEST_F(Tty, HighlightingDisabledIsBlanksAndMarkingMode) {
  highlight_flag = false;
  is_tty = true;
  // The argument would be valid on a terminal but is not used when highlighting is off. The blanks
  // are one character long, like the marking characters they replace.
  init_highlighting("\\e[7m:\\e[0m:\\e[1m:\\e[0m");
  expect_slots(" ", " ", " ", " ");
  EXPECT_TRUE(emu_hls);
  EXPECT_EQ(hls1_start.len, 1);
}

TEST_F(Tty, RedirectedOutputGetsMarkingCharacters) {
  setenv("TERM", "xterm", 1);
  setenv("KRONANSI", "", 1);
  // The cast gives the list a common element type, which cannot be deduced from nullptr and a
  // string literal. Neither TERM, KRONANSI nor an argument with terminal sequences has an effect
  // once the output is not a terminal.
  for (const char* arg :
       {static_cast<const char*>(nullptr), "\\e[7m:\\e[0m:\\e[1m:\\e[0m"}) {
    reset_tty_state();
    is_tty = false;
    init_highlighting(arg);
    EXPECT_TRUE(emu_hls);
    expect_slots("\x11", "\x10", "\xAE", "\xAF");
    EXPECT_EQ(hls2_end.len, 1);
  }
}

TEST_F(Tty, TerminalSequencesComeFromTermcapBeforeAnsi) {
  for (const char* term : {"xterm", "vt100"}) {
    SCOPED_TRACE(term);
    const TermcapSeqs want = termcap_of(term);
    // Stops here if the database does not know the terminal; otherwise empty strings would be
    // compared.
    ASSERT_FALSE(want.s[0].empty());
    for (bool ansi : {false, true}) {
      reset_tty_state();
      setenv("TERM", term, 1);
      if (ansi) setenv("KRONANSI", "1", 1);
      is_tty = true;
      init_highlighting(nullptr);
      EXPECT_FALSE(emu_hls);
      expect_slots(want.s[0].c_str(), want.s[1].c_str(), want.s[2].c_str(),
                   want.s[3].c_str());
      EXPECT_EQ(hls1_start.len, static_cast<int>(want.s[0].size()));
    }
  }
}

TEST_F(Tty, WithoutTermcapSequencesAnsiOrMarkingCharacters) {
  // The first name has no entry at all, while dumb has one without highlighting capabilities. Both
  // must reach the same fallback.
  for (const char* term : {"kron-no-such-terminal", "dumb"}) {
    SCOPED_TRACE(term);
    reset_tty_state();
    setenv("TERM", term, 1);
    unsetenv("KRONANSI");
    is_tty = true;
    init_highlighting(nullptr);
    EXPECT_TRUE(emu_hls);
    expect_slots("\x11", "\x10", "\xAE", "\xAF");

    reset_tty_state();
    setenv("KRONANSI", "", 1);  // present, whatever its value
    init_highlighting(nullptr);
    EXPECT_FALSE(emu_hls);
    expect_slots("\x1b[1m", "\x1b[0m", "\x1b[36m", "\x1b[0m");
    EXPECT_EQ(hls2_start.len, 5);
  }
}

TEST_F(Tty, ArgumentPairAndTermcapPairTogether) {
  setenv("TERM", "xterm", 1);
  const TermcapSeqs want = termcap_of("xterm");
  is_tty = true;
  // The argument fills pair 1 alone, so pair 2 is looked up in termcap. Both are terminal
  // sequences and can stand together under the one emu_hls.
  init_highlighting("\\e[4m:\\e[24m");
  EXPECT_FALSE(emu_hls);
  expect_slots("\x1b[4m", "\x1b[24m", want.s[2].c_str(), want.s[3].c_str());

  // A pair from the argument gives way when the fallback is marking
  // characters.
  reset_tty_state();
  setenv("TERM", "dumb", 1);
  init_highlighting("\\e[4m:\\e[24m");
  EXPECT_TRUE(emu_hls);
  expect_slots("\x11", "\x10", "\xAE", "\xAF");
}

TEST_F(Tty, SingleCharacterPairsSwitchTheTerminalToMarkingMode) {
  setenv("TERM", "xterm", 1);
  is_tty = true;
  // The argument supplies both pairs as single characters, so marking mode holds although xterm
  // has sequences of its own.
  init_highlighting("<:>:[:]");
  EXPECT_TRUE(emu_hls);
  expect_slots("<", ">", "[", "]");

  // One single-character pair alone does not fit a terminal.
  reset_tty_state();
  const TermcapSeqs want = termcap_of("xterm");
  init_highlighting("\\x02:\\xAE");
  EXPECT_FALSE(emu_hls);
  expect_slots(want.s[0].c_str(), want.s[1].c_str(), want.s[2].c_str(),
               want.s[3].c_str());
}

TEST_F(Tty, LengthLeavesOutLeadingPaddingDigits) {
  is_tty = true;
  // Digits in front of a sequence are padding in old termcap style and not part of the length: 50
  // and 3 are left out, giving 4 for both starts. The 9 after the last sequence is no leading
  // digit and counts, giving 5.
  init_highlighting("50\\e[7m:\\e[0m:3\\e[1m:\\e[0m9");
  EXPECT_EQ(hls1_start.len, 4);
  EXPECT_EQ(hls1_end.len, 4);
  EXPECT_EQ(hls2_start.len, 4);
  EXPECT_EQ(hls2_end.len, 5);
}

// --- terminal set-up --------------------------------------------------------

TEST_F(Tty, TermcapMessagesOnlyUnderDebugAndOnlyOnce) {
  setenv("TERM", "kron-no-such-terminal", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(init_termcap());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  reset_tty_state();
  debug_level = DEB_INTERNAL;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(init_termcap());
  // The second call returns the remembered failure without a message, so the captured text holds
  // the message once.
  EXPECT_FALSE(init_termcap());
  const std::string want =
      EDITION_GERMAN ? "\nUnbekannter Terminaltyp in $TERM eingetragen.\n\n"
                     : "\nUnknown terminal type defined in $TERM.\n\n";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), want);

  // Only the first call looks at TERM.
  setenv("TERM", "xterm", 1);
  EXPECT_FALSE(init_termcap());
  // The reset makes init_termcap forget the earlier failure; TERM is still xterm and is now looked
  // up.
  reset_tty_state();
  EXPECT_TRUE(init_termcap());
}

TEST_F(Tty, UnsetTermMeansAnsi) {
  EXPECT_TRUE(init_termcap());
  // tgetflag answers for the entry loaded last, here the one init_termcap chose, so a missing xn
  // tells ansi from xterm.
  EXPECT_EQ(tgetflag(const_cast<char*>("xn")), 0);  // xterm would have it
  reset_tty_state();
  setenv("TERM", "", 1);
  EXPECT_TRUE(init_termcap());
}

TEST_F(Tty, TermcapFileFoundAlongTheSearchPath) {
  namespace fs = std::filesystem;
  // The process number keeps test runs that share the temporary directory apart.
  const fs::path root =
      fs::temp_directory_path() / ("kron-tty-" + std::to_string(getpid()));
  fs::create_directories(root / "init");
  fs::create_directories(root / "bin");
  fs::create_directories(root / "dpath");
  // The same file lies in two places and none in init, so the path found later tells which was
  // taken: the one on PATH comes before DPATH, after an INIT directory without the file and a PATH
  // entry that does not exist.
  for (const char* dir : {"bin", "dpath"}) {
    FILE* f = std::fopen((root / dir / "termcap.dat").c_str(), "w");
    std::fputs("kront|kron test:md=\\E[1m:me=\\E[0m:\n", f);
    std::fclose(f);
  }
  const std::string path_list = "/nonexistent:" + (root / "bin").string();
  setenv("TERM", "xterm", 1);
  setenv("INIT", (root / "init").c_str(), 1);
  setenv("PATH", path_list.c_str(), 1);
  setenv("DPATH", (root / "dpath").c_str(), 1);
  init_termcap();
  ASSERT_NE(std::getenv("TERMCAP"), nullptr);
  EXPECT_EQ(std::string(std::getenv("TERMCAP")),
            (root / "bin" / "termcap.dat").string());

  // A TERMCAP of the user's own is left alone.
  reset_tty_state();
  // The reset above is needed for this part, since init_termcap would otherwise not look at the
  // environment again.
  setenv("TERMCAP", "/users/own/termcap", 1);
  init_termcap();
  EXPECT_STREQ(std::getenv("TERMCAP"), "/users/own/termcap");
  fs::remove_all(root);
}

// The console is asked about standard output; here it is /dev/null, which
// reports no size.
void size_without_console(int& rows, int& cols) {
  // Text still buffered has to go out before the descriptor is redirected, or it would end up in
  // /dev/null. The saved copy is put back before anything else is printed.
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  get_tty_size(&rows, &cols);
  dup2(saved, STDOUT_FILENO);
  close(null);
  close(saved);
}

TEST_F(Tty, ScreenSizeSources) {
  // LINES with COLUMNS comes first, then LI with CO, then termcap. A pair counts as a whole: one
  // missing, empty, zero or non-numeric value drops both, so 40 without COLUMNS gives way to
  // 30x90. One row is kept for the prompt, 40 becoming 39, but the result does not go below 1. The
  // last resort is 24x80 as it stands. xn is taken over only with a size from termcap.
  struct {
    const char* lines;
    const char* columns;
    const char* li;
    const char* co;
    const char* term;
    int rows, cols;
    bool am, xn;
  } const cases[] = {
      {"40", "100", nullptr, nullptr, "vt100", 39, 100, true, false},
      {"40", "100", "30", "90", "vt100", 39, 100, true, false},
      {nullptr, nullptr, "30", "90", "vt100", 29, 90, true, false},
      {"", "100", "30", "90", "vt100", 29, 90, true, false},
      {"40", nullptr, "30", "90", "vt100", 29, 90, true, false},
      {"0", "100", "30", "90", "vt100", 29, 90, true, false},
      {"abc", "100", nullptr, "90", "vt100", 23, 80, true, true},
      {"1", "100", nullptr, nullptr, "vt100", 1, 100, true, false},
      {"2", "100", nullptr, nullptr, "vt100", 1, 100, true, false},
      // no environment, no console: termcap with its margin flags
      {nullptr, nullptr, nullptr, nullptr, "vt100", 23, 80, true, true},
      {nullptr, nullptr, nullptr, nullptr, "ansi", 23, 80, true, false},
      {nullptr, nullptr, nullptr, nullptr, "kron-no-such-terminal", 24, 80,
       true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.lines ? c.lines : "-") << "x"
                 << (c.columns ? c.columns : "-") << " " << (c.li ? c.li : "-")
                 << "x" << (c.co ? c.co : "-") << " " << c.term);
    reset_tty_state();
    const char* vars[4] = {"LINES", "COLUMNS", "LI", "CO"};
    const char* values[4] = {c.lines, c.columns, c.li, c.co};
    // Variables last from one case to the next, so those a case does not give must be unset.
    for (int i = 0; i < 4; ++i) {
      if (values[i] != nullptr) {
        setenv(vars[i], values[i], 1);
      } else {
        unsetenv(vars[i]);
      }
    }
    setenv("TERM", c.term, 1);
    int rows = 0, cols = 0;
    size_without_console(rows, cols);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(cols, c.cols);
    EXPECT_EQ(tty_am, c.am);
    EXPECT_EQ(tty_xn, c.xn);
  }
}

}  // namespace
