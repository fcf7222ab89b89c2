// Mail set-up: the private temporary file, the subject line, the guard
// against mail escape lines, and the refused address.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "kron_state.h"
#include "mailer.h"
#include "settings.h"
#include "test_edition.h"

namespace {

// Runs mail_setup() with its temporary file directed into a fresh directory for each test. SetUp()
// points TMPDIR there and keeps the old value; TearDown() closes the mail stream, deletes the
// directory and puts the variable back. files() lists what was created, so that a test can inspect
// the file or show that there is none.
class MailSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_kron_state();
    char tmpl[] = "/tmp/kron-mail-XXXXXX";
    dir_ = mkdtemp(tmpl);
    const char* old = std::getenv("TMPDIR");
    if (old != nullptr) old_tmpdir_ = old;
    setenv("TMPDIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (mail_file != nullptr) std::fclose(mail_file);
    mail_file = nullptr;
    std::filesystem::remove_all(dir_);
    if (old_tmpdir_.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", old_tmpdir_.c_str(), 1);
  }
  std::vector<std::string> files() {
    std::vector<std::string> names;
    DIR* d = opendir(dir_.c_str());
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') names.push_back(dir_ + "/" + e->d_name);
    closedir(d);
    return names;
  }
  std::string dir_;
  std::string old_tmpdir_;
};

TEST_F(MailSetup, PrivateFileWithSubjectAndNeutralisedEscapes) {
  // Static, because the globals still hold these pointers after the test body has returned.
  static char name[] = "kron";
  static char adr[] = "someone@example.org";
  prgr_name = name;
  email_adr = adr;
  is_tty = 1;
  sys_year = 1995;
  sys_month = 12;
  sys_day = 24;
  sys_hour = 9;
  sys_min = 8;
  sys_sec = 7;
  mail_setup();
  ASSERT_NE(mail_file, nullptr);
  EXPECT_EQ(is_tty, 0);
  std::fprintf(mail_file, "~!touch x\nline ~ok\n");
  // The line start is tracked across writes: this ~ gets a blank before it, the one written next
  // is no longer at the start and gets none, giving " ~~v".
  std::fprintf(mail_file, "~");
  std::fprintf(mail_file, "~v\n\n~.\n");
  // The file is read back through a second stream, so buffered output must be written out first.
  std::fflush(mail_file);
  auto names = files();
  ASSERT_EQ(names.size(), 1u);
  struct stat info;
  ASSERT_EQ(stat(names[0].c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  std::ifstream in(names[0]);
  std::stringstream body;
  body << in.rdbuf();
  EXPECT_EQ(body.str(), std::string(EDITION_GERMAN ? "Subject: Post von"
                                                   : "Subject: Mail from") +
                            " kron (1995/12/24 09:08:07)\n\n"
                            " ~!touch x\nline ~ok\n ~~v\n\n ~.\n");
}

TEST_F(MailSetup, AddressTakenForAnOptionIsRefused) {
  static char adr[] = "-Fevil";
  email_adr = adr;
  // The exit happens in a child process, but a file made there would still show up in the shared
  // directory.
  EXPECT_EXIT(mail_setup(), ::testing::ExitedWithCode(111), "-Fevil");
  EXPECT_TRUE(files().empty());
}

}  // namespace
