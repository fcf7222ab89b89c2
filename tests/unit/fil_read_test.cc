// The line reader (resource and response rules, continuation, the 1023
// character cut, line counting, block boundaries, read errors) and the
// include-line parser.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "kron_fil.h"
#include "kron_state.h"
#include "settings.h"

namespace {

// One line as the reader hands it over. The flags default to false, so an expectation such as
// {"0101 a", 1} also asserts that the line is neither an include line nor a date variable line.
struct read_result {
  std::string text;
  int line_number;
  bool is_include = false;
  bool is_dvar = false;
  bool operator==(const read_result&) const = default;
};

// GoogleTest prints the two sides of a failed comparison through this operator; without it they
// would show up as raw bytes.
std::ostream& operator<<(std::ostream& os, const read_result& r) {
  return os << "{\"" << r.text << "\", " << r.line_number << ", "
            << r.is_include << ", " << r.is_dvar << "}";
}

// Resets the program state and names one scratch file for each test. read_all writes and reopens
// that file and leaves the loop to read_stream, which tests with a pipe or a memory stream call
// directly.
class LineReader : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_kron_state();
    // The process number keeps test processes running at the same time from overwriting each
    // other's file.
    std::snprintf(path_, sizeof path_, "/tmp/kron-read-%d", getpid());
  }
  void TearDown() override { unlink(path_); }

  using reader = char* (*)(const line_source&, char*, int*, char*, char*,
                           const char*, int*, int, bool*, bool*);

  // Every line `read` returns for a file with `content`.
  std::vector<read_result> read_all(const std::string& content,
                                    int kind = FILE_RC,
                                    reader read = read_line) {
    FILE* out = std::fopen(path_, "wb");
    std::fwrite(content.data(), 1, content.size(), out);
    // Closing flushes the buffered bytes; without it the reopened file could still be incomplete.
    std::fclose(out);
    file_ptr fp(std::fopen(path_, "r"));
    return read_stream(fp.get(), kind, read);
  }

  static std::vector<read_result> read_stream(FILE* fp, int kind = FILE_RC,
                                              reader read = read_line) {
    const line_source src = stream_source(fp);
    std::vector<char> pool(POOL_SIZE);
    char line[TEXT_BUF];
    // Together with pos these carry the reader's state between calls. in_pool counts the unread
    // bytes, so 0 makes the first call fetch a block. The flags are not cleared between calls, so
    // the reader has to set both for each line.
    int in_pool = 0, line_number = 0;
    bool inc = false, dvar = false;
    std::vector<read_result> lines;
    char* pos = pool.data();
    // The returned pointer is where the next call goes on; null ends the file.
    while ((pos = read(src, line, &in_pool, pool.data(), pos, "file",
                       &line_number, kind, &inc, &dvar)) != nullptr)
      lines.push_back({line, line_number, inc, dvar});
    return lines;
  }

  char path_[64];
};

using lines = std::vector<read_result>;

TEST_F(LineReader, ResourceFileRules) {
  const struct {
    const char* name;
    // A std::string, because some contents hold NUL bytes: those rows pass an explicit length, as
    // a plain literal would end at the first NUL.
    std::string content;
    lines want;
  } cases[] = {
      {"plain", "0101 a\n0102 b\n", {{"0101 a", 1}, {"0102 b", 2}}},
      {"indentation dropped",
       "  \t0101 a\n\t 0102 b\n",
       {{"0101 a", 1}, {"0102 b", 2}}},
      {"blank lines vanish", "\n   \n\t\n0101 a\n\n", {{"0101 a", 4}}},
      {"comment gives an empty line",
       "; note\n  ;x\n0101 a\n",
       {{"", 1}, {"", 2}, {"0101 a", 3}}},
      {"semicolon inside is text", "0101 a;b\n", {{"0101 a;b", 1}}},
      {"punctuation skipped", "-- ..0101 a\n", {{"0101 a", 1}}},
      {"continuation joins",
       "0101 a\\\nb\\\n  c\n0102 d\n",
       {{"0101 ab  c", 3}, {"0102 d", 4}}},
      {"backslash elsewhere kept", "0101 a\\b\\\\\nc\n", {{"0101 a\\b\\c", 2}}},
      {"comment ends at its newline",
       "; a\\\n0101 b\n",
       {{"", 1}, {"0101 b", 2}}},
      {"last line without newline",
       "0101 a\n0102 b",
       {{"0101 a", 1}, {"0102 b", 2}}},
      {"continuation into end of file", "0101 a\\\n", {{"0101 a", 2}}},
      {"include line", "#include \"x\"\n", {{"#include \"x\"", 1, true}}},
      {"date variable line", "\n a=0101\n", {{"a=0101", 2, false, true}}},
      {"NUL and binary bytes skipped",
       std::string("\0\x01\xff\x84 0101 a\n", 12),
       {{"0101 a", 1}}},
      {"NUL inside a line ends its text",
       std::string("0101 a\0b\n0102 c\n", 16),
       {{"0101 a", 1}, {"0102 c", 2}}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_all(c.content), c.want);
  }
}

TEST_F(LineReader, ResponseFileRules) {
  // Unlike in a resource file, a leading "-", ".", ":" or "@" stays part of the text, while one
  // "#" or "*" is dropped. A comment still yields an empty line.
  EXPECT_EQ(read_all("-f  x\n#y\n*z\n.a\n:b\n%c\n/d\n@e\n;f\n", FILE_RSP),
            (lines{{"-f  x", 1},
                   {"y", 2},
                   {"z", 3},
                   {".a", 4},
                   {":b", 5},
                   {"%c", 6},
                   {"/d", 7},
                   {"@e", 8},
                   {"", 9}}));
  EXPECT_EQ(read_all("abc", FILE_RSP), (lines{{"abc", 1}}));
}

TEST_F(LineReader, LongLineKeeps1023Characters) {
  std::string longest(2000, 'x');
  longest[0] = '0';
  // The third line is cut at 1023 characters, yet the backslash after its 1500 digits still
  // continues it: "more" is swallowed, the line ends as number 4, and "0102 last" is number 5.
  auto got = read_all(longest + "\n0101 next\n" + std::string(1500, '1') +
                      "\\\nmore\n0102 last\n");
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].text, longest.substr(0, 1023));
  EXPECT_EQ(got[1], (read_result{"0101 next", 2}));
  EXPECT_EQ(got[2], (read_result{std::string(1023, '1'), 4}));
  EXPECT_EQ(got[3], (read_result{"0102 last", 5}));
}

TEST_F(LineReader, LinesAcrossBlockBoundaries) {
  // A continuation whose backslash ends one block and whose newline begins
  // the next, then many lines over several blocks.
  std::string content = "0101 " + std::string(READ_BLOCK - 6, 'a') + "\\\nb\n";
  for (int i = 0; i < 5000; ++i)
    content += "0202 line " + std::to_string(i) + "\n";
  auto got = read_all(content);
  ASSERT_EQ(got.size(), 5001u);
  // Five characters of "0101 " and 1018 letters make up the 1023 that are kept; the joined "b"
  // falls beyond the cut.
  EXPECT_EQ(got[0].text, "0101 " + std::string(1018, 'a'));
  EXPECT_EQ(got[0].line_number, 2);
  EXPECT_EQ(got[4999], (read_result{"0202 line 4998", 5001}));
  EXPECT_EQ(got[5000], (read_result{"0202 line 4999", 5002}));
}

// read_line copies a plain line at once; whatever the content and wherever
// the block boundaries fall, its lines are those of the rules.
TEST_F(LineReader, ShortcutAgreesWithTheRules) {
  std::string content;
  // Lines of every length near a block end, so that newlines, backslashes
  // and line starts fall on either side of it.
  for (int len = 1; content.size() < 3 * READ_BLOCK; len = len % 1100 + 37) {
    std::string body(static_cast<std::size_t>(len), 'a' + len % 26);
    body[0] = static_cast<char>('0' + len % 10);
    content += body;
    switch (len % 7) {
      case 0:
        content += "\\\n  tail\n";
        break;  // continued
      case 1:
        content += "\r\n";
        break;
      case 2:
        // The explicit length keeps the leading NUL; without it the literal would count as empty
        // and the line would lose its newline.
        content += std::string("\0z\n", 3);
        break;
      case 3:
        content += "\n; note\n\n  \t";
        // The blanks after the last newline become the indentation of whatever is appended next.
        break;
      case 4:
        content += "\nb=0101\n#include \"x\"\n";
        break;
      default:
        content += "\n";
        break;
    }
  }
  content += "0101 over the limit " + std::string(1100, 'x') + "\n";
  content += "0102 " + std::string(1018, 'y') + "\n";  // 1023 characters
  content += "0103 " + std::string(1019, 'z') + "\n";  // 1024 characters
  content += "0104 no newline at the end";
  for (int kind : {FILE_RC, FILE_RSP}) {
    SCOPED_TRACE(kind);
    const auto quick = read_all(content, kind, read_line);
    const auto rules = read_all(content, kind, read_line_by_rules);
    // Two readers that both returned nothing would also compare equal; this makes sure that there
    // was something to compare.
    EXPECT_GT(rules.size(), 100u);
    EXPECT_EQ(quick, rules);
  }
}

// A short read ends a regular file, but not a pipe, which may deliver a
// file in pieces.
TEST_F(LineReader, ShortReadsEndOnlyRegularFiles) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // Writing needs its own thread: a write larger than the pipe's capacity blocks until somebody
  // reads.
  std::thread writer([fd = fds[1]] {
    const std::string pieces[] = {"0101 first\n0102 sec", "ond\n",
                                  "0103 " + std::string(READ_BLOCK, 'x') + "\n",
                                  "0104 last\n"};
    for (const auto& piece : pieces) {
      if (write(fd, piece.data(), piece.size()) < 0) break;
      // The pause lets the reader meet the pieces one by one, so that "sec" and "ond" normally
      // arrive in separate short reads.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The reader sees the end of the pipe only once the write end is closed; otherwise it would
    // wait forever.
    close(fd);
  });
  file_ptr fp(fdopen(fds[0], "r"));
  const auto got = read_stream(fp.get());
  // Join before the assertions: a failing ASSERT_EQ returns at once, and destroying a thread that
  // is still joinable ends the program.
  writer.join();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[1], (read_result{"0102 second", 2}));
  EXPECT_EQ(got[2].text, "0103 " + std::string(1018, 'x'));
  EXPECT_EQ(got[3], (read_result{"0104 last", 4}));

  // A file in memory has no descriptor: it is read through the C library.
  char text[] = "0101 a\n0102 b\n";
  // The size leaves out the terminating NUL, which would otherwise be read as content.
  file_ptr memory(fmemopen(text, sizeof text - 1, "r"));
  EXPECT_EQ(read_stream(memory.get()), (lines{{"0101 a", 1}, {"0102 b", 2}}));
}

TEST_F(LineReader, InvalidLinesAreFatal) {
  // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test run. The
  // blank line counts, hence 3, and the message shows the line without its indentation.
  EXPECT_EXIT(read_all("0101 a\n\n  @x\n"), ::testing::ExitedWithCode(123),
              "e 3: @x");
  EXPECT_EXIT(read_all("*x\n"), ::testing::ExitedWithCode(123), "e 1: \\*x");
}

TEST_F(LineReader, ReadErrorIsFatal) {
  // A directory opens but cannot be read.
  file_ptr fp(std::fopen("/tmp", "r"));
  ASSERT_TRUE(fp);
  std::vector<char> pool(POOL_SIZE);
  char line[TEXT_BUF];
  int in_pool = 0, line_number = 0;
  bool inc, dvar;
  // Calls read_line itself because read_stream passes the name "file", while the message checked
  // here has to quote "/tmp".
  EXPECT_EXIT(
      read_line(stream_source(fp.get()), line, &in_pool, pool.data(),
                pool.data(), "/tmp", &line_number, FILE_RC, &inc, &dvar),
      ::testing::ExitedWithCode(109), "`/tmp' ");
}

// The include lines the scan finds ahead are those the reader returns,
// in order and with the same text; where the scan cannot tell a line for
// sure it stops, and what it found up to there still agrees.
TEST_F(LineReader, IncludeScanAgreesWithTheReader) {
  // Include lines after a backslash belong to the line before and must not be found, except where
  // that backslash was itself skipped as leading punctuation.
  const std::vector<std::string> pieces = {
      "0101 plain\n",
      "#include \"a.rc\"\n",
      "  \t-#INCLUDE < lib.rc >\n",
      "#include \"crlf.rc\"\r\n",
      "#include malformed\n",
      "; #include \"commented.rc\"\n",
      "\n\n",
      "b=0101\n",
      "0102 continued\\\n#include \"joined.rc\"\n",
      "0103 twice\\\n\\\n#include \"joined2.rc\"\n",
      std::string("#include \"n\0ul.rc\"\n", 19),
      "#include \"" + std::string(1100, 'l') + "\"\n",
      "0104 " + std::string(1100, 'x') + "\n",
      "\\\n#include \"after-skipped-backslash.rc\"\n",
  };
  unsigned seed = 12345;
  // The fixed seed repeats the same contents in each run. Unsigned arithmetic wraps by definition,
  // and the shift drops the low bits, which vary least in such a generator.
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    // Every piece ends a line; a stopper comes halfway (an include line
    // continued) or at the end (a last line without its newline).
    const int stopper = round % 3;
    const bool stops = stopper != 0;
    std::string content;
    while (content.size() < 6000) {
      content += pieces[next() % pieces.size()];
      // "per.rc" occurs only in the stopper, so the search for it keeps the stopper from being
      // added twice.
      if (stopper == 1 && content.size() >= 3000 &&
          content.find("per.rc") == std::string::npos)
        content += "#include \"stop\\\nper.rc\"\n";
    }
    if (stopper == 2) content += "0105 no newline at the end";
    std::vector<std::string> want;
    for (const read_result& r : read_all(content))
      if (r.is_include) want.push_back(r.text);
    std::vector<include_line> found;
    const char* end = content.data() + content.size();
    const char* stop = scan_include_lines(
        content.data(), static_cast<int>(content.size()), found);
    EXPECT_EQ(stop == end, !stops);
    // After an early stop the found lines are only the first part of the reader's; without a
    // stopper the counts must match.
    ASSERT_LE(found.size(), want.size());
    if (!stops) {
      EXPECT_EQ(found.size(), want.size());
    }
    EXPECT_GT(want.size(), 3u);
    // c_str() ends the found text at an embedded NUL, as the reader does: the piece with
    // "n\0ul.rc" compares as #include "n.
    for (std::size_t i = 0; i < found.size(); ++i)
      EXPECT_EQ(std::string(found[i].text, found[i].len).c_str(), want[i]);
  }
}

TEST(IncludeScan, StopsAtLinesItCannotTell) {
  const struct {
    const char* name;
    std::string content;
    std::size_t found;
    // The stop is the start of the undecided line, not the place where the trouble shows: #include
    // "a" and its newline take 13 bytes, so the second line gives 13 even if it is indented.
    std::size_t stop;  // offset; npos: looked at all
  } cases[] = {
      {"all told", "#include \"a\"\n; x\n#include <b>\n", 2, std::string::npos},
      {"a line runs past the bytes", "#include \"a\"\n  #include \"b\"", 1, 13},
      {"an include line continued", "#include \"a\"\n#include \"b\\\n\"\n", 1,
       13},
      {"the reader ends the run", "#include \"a\"\n \t@e+1 x\n#include <b>\n",
       1, 13},
      {"a star line", "*d10 x\n#include <b>\n", 0, 0},
      {"a comment runs past the bytes", "; no newline", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<include_line> found;
    const char* stop = scan_include_lines(
        c.content.data(), static_cast<int>(c.content.size()), found);
    EXPECT_EQ(found.size(), c.found);
    EXPECT_EQ(stop - c.content.data(),
              static_cast<std::ptrdiff_t>(
                  c.stop == std::string::npos ? c.content.size() : c.stop));
  }
}

// The name ends at the first closing sign that matches the opening one, so "a<b" is valid and < x
// >> gives x. Blanks around the name are trimmed, but a blank inside it is an error.
TEST(IncludeLine, Parse) {
  const struct {
    const char* line;
    int kind;
    const char* name;
  } cases[] = {
      {"#include \"a.rc\"", FILE_INCL_USR, "a.rc"},
      {"#include <lib.rc>", FILE_INCL_SYS, "lib.rc"},
      {"#INCLUDE <lib.rc>", FILE_INCL_SYS, "lib.rc"},
      {"#InClUdE\"a\"", FILE_INCL_USR, "a"},
      {"#include \t\"  dir/a.rc \t\" trailing text", FILE_INCL_USR, "dir/a.rc"},
      {"#include < x >>", FILE_INCL_SYS, "x"},
      {"#include \"a<b\"", FILE_INCL_USR, "a<b"},
      {"#include a.rc", ERR_MALFORMED_INCLUDE, ""},
      {"#include \"a.rc>", ERR_MALFORMED_INCLUDE, ""},
      {"#include <a.rc\"", ERR_MALFORMED_INCLUDE, ""},
      {"#include \"a.rc", ERR_MALFORMED_INCLUDE, ""},
      {"#include \"\"", ERR_MALFORMED_INCLUDE, ""},
      {"#include <  >", ERR_MALFORMED_INCLUDE, ""},
      {"#include \"a b\"", ERR_MALFORMED_INCLUDE, ""},
      {"#include", ERR_MALFORMED_INCLUDE, ""},
      {"#includ \"a\"", ERR_MALFORMED_INCLUDE, ""},
      {"#define x", ERR_MALFORMED_INCLUDE, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The old content shows that the parser empties the name on a malformed line instead of
    // leaving it as it was.
    char name[TEXT_BUF] = "junk";
    EXPECT_EQ(parse_include_line(c.line, name), c.kind);
    EXPECT_STREQ(name, c.name);
  }
}

}  // namespace
