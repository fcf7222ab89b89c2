// Temporary files: made private beside the given directory, and gone after
// every ending of the run that is not the owner's own: exit() and each of
// the cleanup signals, which still end the run. Each run happens in a
// child, so that the test program keeps no handlers of its own.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kron_utl.h"

namespace {

class TempFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kron-temp-XXXXXX";
    dir_ = mkdtemp(tmpl);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::vector<std::string> files() {
    std::vector<std::string> names;
    DIR* d = opendir(dir_.c_str());
    while (dirent* e = readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
        names.push_back(e->d_name);
    closedir(d);
    return names;
  }
  // Makes the file in the child and names it on standard error.
  void make(int slot) {
    const int fd = temp_file_create(slot, dir_.c_str(), ".kron");
    if (fd < 0) std::_Exit(90);
    struct stat info;
    if (fstat(fd, &info) != 0 || (info.st_mode & 0777) != 0600) std::_Exit(91);
    std::fprintf(stderr, "%s\n", temp_file_path(slot));
  }
  std::string dir_;
};

TEST_F(TempFiles, ExitRemovesEveryLiveFile) {
  EXPECT_EXIT(
      {
        make(TEMP_MAIL);
        make(TEMP_RSP);
        std::exit(7);
      },
      ::testing::ExitedWithCode(7), "/\\.kron......\n.*/\\.kron......\n");
  EXPECT_TRUE(files().empty());
}

TEST_F(TempFiles, EachCleanupSignalRemovesTheFileAndStillEndsTheRun) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(sig);
    EXPECT_EXIT(
        {
          // Undo a SIGQUIT ignored by whoever started the tests, but keep
          // the handler an earlier test of this process may have installed.
          struct sigaction now;
          sigaction(SIGQUIT, nullptr, &now);
          if (now.sa_handler == SIG_IGN) std::signal(SIGQUIT, SIG_DFL);
          make(TEMP_MAIL);
          std::raise(sig);
          std::_Exit(92);
        },
        ::testing::KilledBySignal(sig), "\\.kron");
    EXPECT_TRUE(files().empty());
  }
}

TEST_F(TempFiles, IgnoredSignalStaysIgnored) {
  EXPECT_EXIT(
      {
        std::signal(SIGHUP, SIG_IGN);
        make(TEMP_MAIL);
        std::raise(SIGHUP);
        std::exit(5);
      },
      ::testing::ExitedWithCode(5), "\\.kron");
  EXPECT_TRUE(files().empty());
}

TEST_F(TempFiles, KeptAndRemovedFilesAreForgotten) {
  EXPECT_EXIT(
      {
        make(TEMP_RSP);
        temp_file_keep(TEMP_RSP);
        if (temp_file_path(TEMP_RSP) != nullptr) std::_Exit(93);
        make(TEMP_MAIL);
        temp_file_remove(TEMP_MAIL);
        if (temp_file_path(TEMP_MAIL) != nullptr) std::_Exit(94);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(files().size(), 1u);  // the kept one
}

TEST_F(TempFiles, TooLongAPathMakesNoFile) {
  const std::string deep(TEMP_PATH_MAX, 'd');
  EXPECT_EQ(temp_file_create(TEMP_RSP, deep.c_str(), "x"), -1);
  EXPECT_EQ(errno, ENAMETOOLONG);
  EXPECT_EQ(temp_file_path(TEMP_RSP), nullptr);
}

}  // namespace
