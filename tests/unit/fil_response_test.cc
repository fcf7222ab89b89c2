// Response files: the arguments a file gives (joined option words, dropped
// lines, no nesting, vector growth) and the file -R writes (header, left out
// elements, failures).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "kron_fil.h"
#include "kron_state.h"
#include "kron_tty.h"
#include "kron_utl.h"
#include "settings.h"
#include "test_edition.h"

namespace {

// The fixture plays the part of main's argument vector. vec_ has max_ slots, slot 0 stays null in
// place of the program name, and count_ starts at 1, so whatever a response file adds begins at
// index 1.
class ResponseFile : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_kron_state();
    // The process id keeps test processes that run at the same time from sharing a file.
    std::snprintf(path_, sizeof path_, "/tmp/kron-rsp-%d", getpid());
    count_ = 1;
    max_ = MY_ARGC_MAX;
    vec_ = static_cast<char**>(std::calloc(max_, sizeof(char*)));
  }
  // The strings from slot 1 on belong to the vector and are freed one by one before it. unlink may
  // fail unnoticed, since some tests never create path_.
  void TearDown() override {
    for (int i = 1; i < count_; ++i) std::free(vec_[i]);
    std::free(vec_);
    unlink(path_);
  }
  // The arguments read from a response file with `content`.
  std::vector<std::string> read(const std::string& content) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(path_, std::ios::binary) << content;
    char name[TEXT_BUF];
    std::strcpy(name, path_);
    // Vector, count and capacity go in by address, because growth may replace all three. TearDown
    // must therefore use the members and not earlier copies.
    read_response_file(name, arg_opt_letters, &vec_, &count_, &max_);
    return std::vector<std::string>(vec_ + 1, vec_ + count_);
  }
  std::string written() {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  char path_[64];
  char** vec_;
  int count_;
  int max_;
};

using words = std::vector<std::string>;

TEST_F(ResponseFile, ArgumentsOfTheLines) {
  // An option that takes text absorbs the next word, so "-fa b" gives "-fab" and "-s  Monday
  // extra" gives "-sMonday". Otherwise the first word alone counts: "-u -n" gives "-u". The last
  // line has no newline and must still be read.
  EXPECT_EQ(read("-f  myfile\n"
                 "-fa b\n"
                 "-s  Monday extra\n"
                 "-u -n\n"
                 "/b\t3\n"
                 "-x y\n"
                 "--debug=all x\n"
                 "-R\n"
                 "-b   \n"
                 "; comment\n"
                 "  1996 rest\n"
                 "%19951224"),
            (words{"-fmyfile", "-fab", "-sMonday", "-u", "/b3", "-x",
                   "--debug=all", "-R", "-b", "1996", "%19951224"}));
}

TEST_F(ResponseFile, SwitchCharactersAloneAreDropped) {
  // One or two switch characters in any mix are dropped, even with a word behind them as in "--
  // x". Three dashes are kept as an argument.
  EXPECT_EQ(read("-\n%\n/\n--\n-%\n%/\n//\n-- x\n---\n-n\n"),
            (words{"---", "-n"}));
}

TEST_F(ResponseFile, AnotherResponseFileIsNotRead) {
  std::string other = std::string(path_) + "-other";
  std::ofstream(other) << "-n\n";
  EXPECT_EQ(read("@" + other + "\n"), (words{"@" + other}));
  unlink(other.c_str());
}

TEST_F(ResponseFile, VectorGrowsPast64Slots) {
  std::string content;
  // 70 elements and slot 0 need 71 slots, which one doubling of MY_ARGC_MAX must cover.
  for (int i = 1; i <= 70; ++i) content += "-b" + std::to_string(i) + "\n";
  words got = read(content);
  ASSERT_EQ(got.size(), 70u);
  EXPECT_EQ(got.front(), "-b1");
  EXPECT_EQ(got.back(), "-b70");
  EXPECT_EQ(max_, 2 * MY_ARGC_MAX);
}

TEST_F(ResponseFile, MissingFileAddsNothing) {
  char name[TEXT_BUF] = "/nonexistent/kron.rsp";
  read_response_file(name, arg_opt_letters, &vec_, &count_, &max_);
  EXPECT_EQ(count_, 1);
}

TEST_F(ResponseFile, WritesHeaderAndElements) {
  static char name[] = "kron";
  prgr_name = name;
  sys_year = 1996;
  sys_month = 2;
  sys_day = 3;
  sys_hour = 4;
  sys_min = 5;
  sys_sec = 6;
  // Count 9 includes the null slot 0, which is skipped. Both -R and /R elements are left out; the
  // rest keep their order and their switch character.
  const char* elements[] = {nullptr,     "-Rmy.rsp", "-n",    "-b3", "/Rother",
                            "%19951224", "1996",     "-fa+b", "/n"};
  write_response_file(path_, "response file", 9, const_cast<char**>(elements));
  EXPECT_EQ(written(), std::string("; `kron' response file `") + path_ +
                           "' -- 1996/02/03 04:05:06\n;\n"
                           "-n\n-b3\n%19951224\n1996\n-fa+b\n/n\n");
}

TEST_F(ResponseFile, WriteTraceAndFailure) {
  const char* elements[] = {nullptr, "-n"};
  char** vec = const_cast<char**>(elements);
  const std::string ok = EDITION_GERMAN
                             ? "Versuche Antwortdatei `" + std::string(path_) +
                                   "' zu schreiben... Erfolg\n"
                             : "Try to write response file `" +
                                   std::string(path_) + "'... success\n";
  const char* header = EDITION_GERMAN ? "Antwortdatei" : "response file";
  emu_hls = true;
  for (int level : {DEB_OFF, DEB_INTERNAL, DEB_HANDLED, DEB_UNHANDLED, DEB_ALL,
                    DEB_ABORT}) {
    SCOPED_TRACE(level);
    debug_level = level;
    testing::internal::CaptureStderr();
    write_response_file(path_, header, 2, vec);
    // Success is reported at "handled" and from "all" upwards; "unhandled" reports failures only,
    // as the loop below checks.
    bool traced = level == DEB_HANDLED || level >= DEB_ALL;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), traced ? ok : "");
  }
  // A failed write ends the run with 115 at every level; the trace comes
  // first at unhandled and above.
  for (int level : {DEB_OFF, DEB_HANDLED, DEB_UNHANDLED, DEB_ABORT}) {
    SCOPED_TRACE(level);
    debug_level = level;
    const bool traced = level == DEB_UNHANDLED || level >= DEB_ALL;
    // EXPECT_EXIT runs the call in a child process, so the exit doesn't end the test. The anchored
    // patterns also prove that an untraced failure prints just an empty line and one message line.
    EXPECT_EXIT(write_response_file("/nonexistent/dir/my.rsp", header, 2, vec),
                ::testing::ExitedWithCode(115),
                traced
                    ? "^[^\n]*(failed|Versagt)\n\n[^\n]*/nonexistent/dir/my.rsp"
                    : "^\n[^\n]*/nonexistent/dir/my.rsp[^\n]*\n$");
  }
  // Every byte lost at the close fails the write too.
  EXPECT_EXIT(write_response_file("/dev/full", header, 2, vec),
              ::testing::ExitedWithCode(115), "/dev/full");
}

}  // namespace
