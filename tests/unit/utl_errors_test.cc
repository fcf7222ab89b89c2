// The fatal error reporter: every message of both editions byte for byte,
// the exit status of each code, and the allocation wrappers.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>

#include "edition/edition.h"
#include "kron_state.h"
#include "kron_utl.h"
#include "settings.h"
#include "test_edition.h"

namespace {

// A status of -1 means that no exit status was obtained: the pipe could not be made, or the child
// ended by a signal. Exit statuses lie in 0..255, so -1 can't be mistaken for an error code.
struct outcome {
  std::string err;
  int status = -1;
};

// Runs `body` in a child process and returns its standard error and status.
outcome run_child(const std::function<void()>& body) {
  // The child writes into fds[1] and the parent reads from fds[0]. Each side must close the end it
  // doesn't use.
  int fds[2];
  if (pipe(fds) != 0) return {};
  // Output still buffered here would be copied into the child by fork() and could appear a second
  // time when the child ends through exit().
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], 2);
    body();
    // Reached only when `body` returns instead of ending the process. 250 is none of the codes
    // tested here, so such a return shows up as a wrong status. _exit() skips the exit handlers
    // and stream buffers inherited from the test program.
    _exit(250);
  }
  // Without this close the parent would itself hold a write end, and the read loop below would
  // wait forever for the end of the data.
  close(fds[1]);
  outcome result;
  char buf[512];
  ssize_t got;
  while ((got = read(fds[0], buf, sizeof buf)) > 0) result.err.append(buf, got);
  close(fds[0]);
  int raw = 0;
  // The child is waited for only after its output has been read to the end. In the other order a
  // child that fills the pipe would block in its write while the parent blocks here.
  waitpid(pid, &raw, 0);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

class Errors : public ::testing::Test {
 protected:
  // The messages start with the program name, so each test sets it to a known one. The length
  // leaves out the terminating zero: 4 for "kron". Children inherit both through fork().
  void SetUp() override {
    reset_kron_state();
    prgr_name = name;
    len_prgr_name = 4;
  }
  char name[5] = "kron";
};

// One call of my_error() and its result. The first five fields are its arguments in order; the two
// texts are what must stand between the "Abort, " or "Abbruch, " prefix and the final newline.
struct error_case {
  int code;
  const char* file;
  int line;
  const char* text;
  int value;
  const char* english;
  const char* german;
};

// Code 109 appears twice because its ending depends on the text: an empty one gives the general
// internal error with the code, any other is put in parentheses. Codes 112, 113 and 99 have no
// wording of their own and ignore the other arguments, as 112 shows. The value is printed with two
// digits for 121 and 122, so 1 becomes (01), but plainly for 117, so 6 becomes (6). German umlauts
// are single bytes, not UTF-8.
const error_case error_cases[] = {
    {109, "kronrc", 0, "", 0,
     "read error in file `kronrc' unmanaged internal error (109)",
     "Lesefehler in Datei `kronrc' unbehandelter interner Fehler (109)"},
    {109, "kronrc", 0, "Permission denied", 0,
     "read error in file `kronrc' (Permission denied)",
     "Lesefehler in Datei `kronrc' (Permission denied)"},
    {110, "", 0, "", 0, "unmanaged internal error (110)",
     "unbehandelter interner Fehler (110)"},
    {111, "", 0, "a@b", 0, "sending Email to `a@b' fails",
     "versenden der Email an `a@b' hat versagt"},
    {112, "x", 3, "y", 4, "unmanaged internal error (112)",
     "unbehandelter interner Fehler (112)"},
    {113, "", 0, "", 0, "unmanaged internal error (113)",
     "unbehandelter interner Fehler (113)"},
    {114, "rc", 7, "a=b", 0,
     "illegal date variable operation in resource file `rc'\nLine 7: a=b",
     "illegale Datumvariablen-Operation in Resourcen-Datei `rc'\nZeile 7: a=b"},
    {115, "out.rsp", 0, "", 0, "response file `out.rsp' can't be written",
     "kann Antwortdatei `out.rsp' nicht schreiben"},
    {116, "rc", 2, "00001127text", 0,
     "missing whitespace after date part in resource file `rc'\nLine 2: "
     "00001127text",
     "fehlendes Leerzeichen nach Datumteil in Resourcen-Datei `rc'\nZeile 2: "
     "00001127text"},
    {117, "rc", 3, "000011mon6", 6,
     "invalid n'th weekday field(6) in resource file `rc'\nLine 3: 000011mon6",
     "ung\x81"
     "ltiges n'ter Wochentagfeld(6) in Resourcen-Datei `rc'\nZeile 3: "
     "000011mon6"},
    {118, "kronrc", 0, "", 0, "file `kronrc' not found",
     "Datei `kronrc' nicht gefunden"},
    {119, "rc", 4, "#include <a>", 0,
     "invalid sub-#include in resource file `rc'\nLine 4: #include <a>",
     "unzul\x84ssiges Sub-#include in Resourcen-Datei `rc'\nZeile 4: #include "
     "<a>"},
    {120, "rc", 5, "#include", 0,
     "malformed #include in resource file `rc'\nLine 5: #include",
     "mi\xE1gebildetes #include in Resourcen-Datei `rc'\nZeile 5: #include"},
    {121, "rc", 6, "000000x", 0,
     "invalid day field(00) in resource file `rc'\nLine 6: 000000x",
     "ung\x81"
     "ltiger Tag(00) in Resourcen-Datei `rc'\nZeile 6: 000000x"},
    {122, "rc", 8, "00001mon", 1,
     "invalid month field(01) in resource file `rc'\nLine 8: 00001mon",
     "ung\x81"
     "ltiger Monat(01) in Resourcen-Datei `rc'\nZeile 8: 00001mon"},
    {123, "rc", 9, "0000@ee", 0,
     "invalid date part in resource file `rc'\nLine 9: 0000@ee",
     "unzul\x84ssiger Datumeintrag in Resourcen-Datei `rc'\nZeile 9: 0000@ee"},
    {124, "kron", 211, "my_argc", 128,
     "`kron' line 211: virtual memory exhausted (my_argc=128)",
     "`kron' Zeile 211: Virtueller Speicher ersch\x94pft (my_argc=128)"},
    {125, "", 0, "", 0,
     "invalid year for computing Easter Sunday\nYear must be in range "
     "(464...9999)",
     "unzul\x84ssiges Jahr f\x81r Ostertagsberechnung\nJahr mu\xE1 im Bereich "
     "(464...9999) sein"},
    {99, "", 0, "", 0, "unmanaged internal error (99)",
     "unbehandelter interner Fehler (99)"},
};

TEST_F(Errors, EveryCodeHasItsMessageAndStatus) {
  const std::string prefix =
      EDITION_GERMAN ? "\nkron: Abbruch, " : "\nkron: Abort, ";
  for (const auto& c : error_cases) {
    SCOPED_TRACE(c.code);
    // my_error() ends the process, so every case needs a child of its own. The codes must stay
    // below 256 to survive as an exit status.
    const outcome out =
        run_child([&] { my_error(c.code, c.file, c.line, c.text, c.value); });
    EXPECT_EQ(out.err, prefix + (EDITION_GERMAN ? c.german : c.english) + "\n");
    EXPECT_EQ(out.status, c.code);
  }
}

// Null pointers for the file and the text must act like empty strings: the quotes stay, with
// nothing between them.
TEST_F(Errors, MissingArgumentsPrintAsEmpty) {
  const outcome out = run_child([] { my_error(118, nullptr, 0, nullptr, 0); });
  EXPECT_EQ(out.err, EDITION_GERMAN
                         ? "\nkron: Abbruch, Datei `' nicht gefunden\n"
                         : "\nkron: Abort, file `' not found\n");
  EXPECT_EQ(out.status, 118);
}

// Code 114 with an empty file name takes another form than in the table: the operation goes in
// parentheses, and the usage line and a hint follow.
TEST_F(Errors, VariableOperationWithoutFileAddsUsageAndHint) {
  const outcome out = run_child([] { my_error(114, "", 0, "x=y", 0); });
  const std::string usage = std::string(usage_text()) + "\n";
  const std::string first =
      EDITION_GERMAN
          ? "\nkron: Abbruch, illegale Datumvariablen-Operation (x=y)\n"
          : "\nkron: Abort, illegal date variable operation (x=y)\n";
  // This has to be an ASSERT: the substr() below throws if the output is shorter than its start
  // position, and equality here rules that out.
  ASSERT_EQ(out.err.substr(0, first.size() + usage.size()), first + usage);
  const std::string hint_start =
      EDITION_GERMAN ? "Versuche `kron " : "Try `kron ";
  EXPECT_EQ(out.err.substr(first.size() + usage.size(), hint_start.size()),
            hint_start);
  EXPECT_EQ(out.err.back(), '\n');
  EXPECT_EQ(out.status, 114);
}

TEST_F(Errors, UsageLineIsTheFilledFormat) {
  const std::string expected =
      EDITION_GERMAN
          ? "Aufruf: kron [-|/{[h|hh|L|V]|{H R X b c f i j m n p s u v}}]  "
            "[[mm] [jjjj]]"
          : "Usage:  kron [-|/{[h|hh|L|V]|{H R X b c f i j m n p s u v}}]  "
            "[[mm] [yyyy]]";
  EXPECT_EQ(usage_text(), expected);
  // The text has 75 characters in both editions, and 76 with its terminating zero, which is the 4
  // of the name plus 72. A change to the usage wording must keep this sum in step.
  EXPECT_EQ(expected.size() + 1, static_cast<std::size_t>(len_prgr_name + 72));
  EXPECT_EQ(usage_text(), usage_text());  // built once
}

TEST_F(Errors, WrappersAllocateAndKeepContents) {
  char* block = static_cast<char*>(
      my_realloc(nullptr, 4, ERR_NO_MEMORY, "kron_utl", 1, "test", 0));
  // Four bytes include the terminating zero, so the block can still be compared as a string after
  // it has grown.
  std::memcpy(block, "abc", 4);
  block = static_cast<char*>(
      my_realloc(block, 100000, ERR_NO_MEMORY, "kron_utl", 1, "test", 0));
  EXPECT_STREQ(block, "abc");
  std::free(block);
  // A request for zero bytes must come back instead of ending the run as exhausted memory. free()
  // accepts the result whether it is null or not.
  std::free(my_malloc(0, ERR_NO_MEMORY, "kron_utl", 1, "test", 0));
}

#if defined(__SANITIZE_ADDRESS__)
#define KRON_HUGE_ALLOCATIONS_ABORT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The check for __has_feature is nested, since a compiler without it could not parse the call in a
// joint condition.
#define KRON_HUGE_ALLOCATIONS_ABORT 1
#endif
#endif

TEST_F(Errors, ExhaustedMemoryEndsWithTheMemoryMessage) {
#ifdef KRON_HUGE_ALLOCATIONS_ABORT
  GTEST_SKIP() << "the sanitizer's allocator stops huge requests itself";
#else
  // Too large for any allocator to grant, yet below the maximum size of common std::string
  // implementations, so that reserve() gets as far as asking for memory instead of throwing
  // length_error.
  const std::size_t huge = SIZE_MAX / 4;
  const outcome by_wrapper = run_child([&] {
    my_malloc(huge, ERR_NO_MEMORY, "kron_rcu", 77, "rc_elems", 1024);
  });
  EXPECT_EQ(by_wrapper.status, 124);
  EXPECT_EQ(by_wrapper.err,
            EDITION_GERMAN
                ? "\nkron: Abbruch, `kron_rcu' Zeile 77: Virtueller Speicher "
                  "ersch\x94pft (rc_elems=1024)\n"
                : "\nkron: Abort, `kron_rcu' line 77: virtual memory exhausted "
                  "(rc_elems=1024)\n");
  // A standard container that cannot grow ends the same way, not in abort().
  const outcome by_new = run_child([&] {
    std::string text;
    text.reserve(huge);
  });
  EXPECT_EQ(by_new.status, 124);
  // Only the key words are compared, as this test passes no file, line or variable name for the
  // message to show.
  EXPECT_NE(by_new.err.find(EDITION_GERMAN ? "Virtueller Speicher"
                                           : "virtual memory exhausted"),
            std::string::npos);
#endif
}

}  // namespace
