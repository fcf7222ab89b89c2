// The file search: the order of the candidate directories, the names tried
// only as given, join_path's limits, the trace messages and error 118; and
// the include files read ahead, which must be the ones the search finds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "kron_fil.h"
#include "kron_fil/read_ahead.h"
#include "kron_state.h"
#include "kron_tty.h"
#include "settings.h"
#include "test_edition.h"

namespace {

// saved_ holds the old values in this same order, so TearDown can pair the two by index.
const char* const search_vars[] = {"HOME", "DPATH", "KRON_USR_LIBDIR",
                                   "KRON_SYS_LIBDIR"};

// A scratch tree as working directory, with every search variable pointing
// into it: home/, d1/, d2/, sys/.
class FileSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_kron_state();
    for (const char* var : search_vars) {
      const char* v = std::getenv(var);
      saved_.push_back(v != nullptr ? std::optional<std::string>(v)
                                    : std::nullopt);
    }
    char tmpl[] = "/tmp/kron-fil-XXXXXX";
    root_ = mkdtemp(tmpl);
    char cwd[4096];
    old_cwd_ = getcwd(cwd, sizeof cwd);
    ASSERT_EQ(chdir(root_.c_str()), 0);
    for (const char* d : {"home", "home/lib", "home/lib/kron-lib", "home/usr",
                          "d1", "d2", "sys"})
      mkdir(d, 0755);
    setenv("HOME", (root_ + "/home").c_str(), 1);
    setenv("DPATH", (root_ + "/d1:" + root_ + "/d2").c_str(), 1);
    setenv("KRON_USR_LIBDIR", "usr", 1);
    setenv("KRON_SYS_LIBDIR", (root_ + "/sys").c_str(), 1);
  }
  void TearDown() override {
    EXPECT_EQ(chdir(old_cwd_.c_str()), 0);
    std::filesystem::remove_all(root_);
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i])
        setenv(search_vars[i], saved_[i]->c_str(), 1);
      else
        unsetenv(search_vars[i]);
    }
  }
  void touch(const std::string& path) { std::ofstream(path) << "0101 x\n"; }
  // The path found for `name` relative to the scratch root, or "-".
  std::string find(const char* name, int kind) {
    char buf[TEXT_BUF];
    std::strcpy(buf, name);
    const source_file fp = search_file(buf, kind);
    if (!fp) {
      EXPECT_STREQ(buf, name);  // untouched when nothing was found
      return "-";
    }
    std::string path = buf;
    if (path.rfind(root_ + "/", 0) == 0) path.erase(0, root_.size() + 1);
    return path;
  }

  std::string root_;
  std::string old_cwd_;
  std::vector<std::optional<std::string>> saved_;
};

// The rows drop the leading candidates bit by bit, which fixes the order: working directory, HOME,
// the DPATH elements from left to right, home/usr, home/lib/kron-lib, sys.
TEST_F(FileSearch, TriesTheCandidatesInOrder) {
  // Each row places the file in some candidates; the first in order wins.
  const struct {
    const char* places;  // '+'-separated directories below the root
    int kind;
    const char* found;
  } cases[] = {
      {".+home+d1+d2+home/usr+home/lib/kron-lib+sys", FILE_RC, "kronrc"},
      {"home+d1+d2+home/usr+home/lib/kron-lib+sys", FILE_RC, "home/kronrc"},
      {"d1+d2+home/usr+sys", FILE_RSP, "d1/kronrc"},
      {"d2+home/usr+sys", FILE_INCL_USR, "d2/kronrc"},
      {"home/usr+home/lib/kron-lib+sys", FILE_RC, "home/usr/kronrc"},
      {"home/lib/kron-lib+sys", FILE_RC, "home/lib/kron-lib/kronrc"},
      {"sys", FILE_RC, "sys/kronrc"},
      {"", FILE_RC, "-"},
      // Library includes look in the library directories only.
      {".+home+d1+d2+sys", FILE_INCL_SYS, "sys/kronrc"},
      {".+home+d1+home/lib/kron-lib", FILE_INCL_SYS,
       "home/lib/kron-lib/kronrc"},
      {".+home+d1+d2", FILE_INCL_SYS, "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.places);
    std::string places = c.places;
    std::vector<std::string> made;
    // Splits at the plus signs: ".+home" gives "." from 0 to 1, then "home" from 2, where no
    // further plus sets at to npos and ends the loop. An empty text creates no file.
    for (std::size_t at = 0; !places.empty() && at != std::string::npos;) {
      std::size_t plus = places.find('+', at);
      std::string dir = places.substr(
          at, plus == std::string::npos ? std::string::npos : plus - at);
      made.push_back(dir + "/kronrc");
      touch(made.back());
      at = plus == std::string::npos ? plus : plus + 1;
    }
    EXPECT_EQ(find("kronrc", c.kind), c.found);
    // Files left behind would be found by the next row.
    for (const auto& path : made) unlink(path.c_str());
  }
}

TEST_F(FileSearch, NameWithDirectoryIsTriedOnlyAsGiven) {
  mkdir("home/sub", 0755);
  touch("home/sub/kronrc");
  touch("sys/sub/kronrc");
  // Copies lie below two of the searched directories, yet neither is tried because the name itself
  // contains a directory.
  EXPECT_EQ(find("sub/kronrc", FILE_RC), "-");
  mkdir("sub", 0755);
  touch("sub/kronrc");
  EXPECT_EQ(find("sub/kronrc", FILE_RC), "sub/kronrc");
  std::string absolute = root_ + "/home/sub/kronrc";
  EXPECT_EQ(find(absolute.c_str(), FILE_RC), "home/sub/kronrc");
}

TEST_F(FileSearch, EmptyHomeLeavesOutTheHomeCandidates) {
  touch("home/kronrc");
  touch("home/lib/kron-lib/kronrc");
  // An empty HOME and an unset one must act alike. Both files exist, so a hit would mean that HOME
  // was still used.
  setenv("HOME", "", 1);
  EXPECT_EQ(find("kronrc", FILE_RC), "-");
  unsetenv("HOME");
  EXPECT_EQ(find("kronrc", FILE_RC), "-");
}

TEST_F(FileSearch, RelativeDpathElementGetsASeparator) {
  mkdir("cal", 0755);
  touch("cal/kronrc");
  touch("calkronrc");  // what gluing element and name would open
  setenv("DPATH", "nowhere:cal", 1);
  EXPECT_EQ(find("kronrc", FILE_RC), "cal/kronrc");
  // An empty element must not stop the search, and an element that ends in a slash gets no second
  // one.
  setenv("DPATH", "nowhere::cal/", 1);
  EXPECT_EQ(find("kronrc", FILE_RC), "cal/kronrc");
}

TEST_F(FileSearch, DirectoryIsNoFile) {
  // Opening a directory for reading can succeed on Linux, so a successful open alone doesn't prove
  // a file. The search has to go on to HOME.
  mkdir("kronrc", 0755);
  touch("home/kronrc");
  EXPECT_EQ(find("kronrc", FILE_RC), "home/kronrc");
}

TEST_F(FileSearch, JoinPath) {
  // The limit is 1024 characters: 1019 + 1 + 4 is still joined, while 1020 + 1 + 4 = 1025 leaves
  // the name alone. With the name of 1023 characters the directory comes back instead.
  const std::string long_dir(1020, 'd');
  const std::string long_name(1023, 'n');
  const struct {
    std::string dir, name, path;
  } cases[] = {
      {"dir", "name", "dir/name"},
      {"dir/", "name", "dir/name"},
      {"/", "name", "/name"},
      {std::string(1019, 'd'), "name", std::string(1019, 'd') + "/name"},
      {long_dir, "name", "name"},  // too long joined: the name alone
      {long_dir, long_name, long_dir},
  };
  for (const auto& c : cases) {
    // Traces the length, as the text itself may run to over a thousand characters.
    SCOPED_TRACE(c.dir.size());
    join_path(c.dir.c_str(), c.name.c_str());
    EXPECT_EQ(line_buf, c.path);
  }
}

TEST_F(FileSearch, TracesByDebugLevel) {
  // Without DPATH and the library variables, just two candidates fail before the hit in
  // home/lib/kron-lib, which keeps the expected trace short.
  setenv("DPATH", "", 1);
  unsetenv("KRON_USR_LIBDIR");
  unsetenv("KRON_SYS_LIBDIR");
  touch("home/lib/kron-lib/kronrc");
  const std::string ok = EDITION_GERMAN ? "Erfolg" : "success";
  const std::string bad = EDITION_GERMAN ? "Versagt" : "failed";
  auto line = [&](const char* path, const std::string& result) {
    // A leading ~ stands for the scratch home, so "~/kronrc" becomes root_ + "/home/kronrc".
    std::string full = path[0] == '~' ? root_ + "/home" + (path + 1) : path;
    // The German literal is split after \x94 because the following f is a hex digit and would be
    // read as part of the escape.
    return EDITION_GERMAN
               ? "Versuche Resourcen-Datei `" + full +
                     "' zu \x94"
                     "ffnen... " +
                     result + "\n"
               : "Try to open resource file `" + full + "'... " + result + "\n";
  };
  const std::string tried1 = line("kronrc", bad);
  const std::string tried2 = line("~/kronrc", bad);
  const std::string found = line("~/lib/kron-lib/kronrc", ok);
  // The file is found at every level; only the reporting differs. "Handled" shows the hit,
  // "unhandled" the misses, "all" both in search order. Any output starts with a single newline.
  const struct {
    int level;
    std::string err;
  } cases[] = {
      {DEB_OFF, ""},
      {DEB_INTERNAL, ""},
      {DEB_HANDLED, "\n" + found},
      {DEB_UNHANDLED, "\n" + tried1 + tried2},
      {DEB_ALL, "\n" + tried1 + tried2 + found},
  };
  emu_hls = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    debug_level = c.level;
    testing::internal::CaptureStderr();
    EXPECT_NE(find("kronrc", FILE_RC), "-");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err);
  }
  // Response files are never traced; include traces have no leading line.
  debug_level = DEB_ALL;
  testing::internal::CaptureStderr();
  find("kronrc", FILE_RSP);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  testing::internal::CaptureStderr();
  find("nosuch", FILE_INCL_SYS);
  std::string err = testing::internal::GetCapturedStderr();
  // rfind with position 0 is a prefix test, so it also fails if a newline comes before the
  // message.
  EXPECT_EQ(err.rfind(EDITION_GERMAN ? "Versuche Include-Datei `"
                                     : "Try to open include file `",
                      0),
            0u)
      << err;
}

TEST_F(FileSearch, TraceHighlightsTheResultInTerminalMode) {
  debug_level = DEB_ALL;
  emu_hls = false;
  // Each sequence is a text with its length. Pair 1 must enclose the success word and pair 2 the
  // failure word.
  hls1_start = {"<1", 2};
  hls1_end = {"1>", 2};
  hls2_start = {"<2", 2};
  hls2_end = {"2>", 2};
  touch("kronrc");
  testing::internal::CaptureStderr();
  find("kronrc", FILE_INCL_USR);
  // A name with a directory is tried once, so exactly one failure line is expected.
  find("/nosuch", FILE_INCL_USR);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, EDITION_GERMAN
                     ? "Versuche Include-Datei `kronrc' zu \x94"
                       "ffnen... <1Erfolg1>\n"
                       "Versuche Include-Datei `/nosuch' zu \x94"
                       "ffnen... <2Versagt2>\n"
                     : "Try to open include file `kronrc'... <1success1>\n"
                       "Try to open include file `/nosuch'... <2failed2>\n");
}

TEST_F(FileSearch, NotFoundAtLevelAbortIsFatal) {
  debug_level = DEB_ABORT;
  char name[TEXT_BUF] = "nosuch.rc";
  // At this level a miss ends the run instead of returning an empty result, so the call needs a
  // child process. The pattern is not anchored, as trace lines may come before the message.
  EXPECT_EXIT(search_file(name, FILE_RC), ::testing::ExitedWithCode(118),
              "`nosuch.rc'");
}

}  // namespace

namespace {

// What the search finds for an include line, and the bytes of that file;
// "-" when it finds none.
struct found_file {
  std::string path;
  std::string bytes;
};

found_file search_include(const char* line) {
  char name[TEXT_BUF];
  const int kind = parse_include_line(line, name);
  if (kind != FILE_INCL_USR && kind != FILE_INCL_SYS) return {"-", ""};
  const source_file fp = search_file(name, kind);
  if (!fp) return {"-", ""};
  std::ifstream in(name, std::ios::binary);
  return {name, std::string(std::istreambuf_iterator<char>(in), {})};
}

}  // namespace

// The include files read ahead are the ones the search finds, in every
// candidate place, with their bytes; what is not read ahead (the first
// include, a file of more than a block, a malformed line) the reader finds
// itself. A file of two blocks has its second block looked through too.
TEST_F(FileSearch, ReadAheadFindsWhatTheSearchFinds) {
  const char* const places[] = {
      ".", "home", "d1", "d2", "home/usr", "home/lib/kron-lib", "sys"};
  std::string main_file;
  for (int i = 0; i < 60; ++i) {
    const std::string name = "inc" + std::to_string(i) + ".rc";
    const std::string place = places[i % 7];
    std::ofstream(place + "/" + name)
        << "0101 from " << place << " " << i << "\n";
    // An earlier candidate that is a directory is passed over.
    if (i % 7 == 3) mkdir(("d1/" + name).c_str(), 0755);
    main_file += (place == "sys" ? "#include <" + name + ">\n"
                                 : "  #include \"" + name + "\"\n");
    if (i == 20) main_file += std::string(70000, ';') + "\n";
    if (i == 30) main_file += "#include \"missing.rc\"\n#include bad\n";
  }
  std::ofstream("big.rc") << std::string(READ_BLOCK, ';') << "\n0101 big\n";
  std::ofstream("empty.rc").flush();
  main_file += "#include \"big.rc\"\n#include \"empty.rc\"\n";
  std::ofstream("main.rc") << main_file;

  std::vector<found_file> want;
  {
    std::ifstream in("main.rc");
    for (std::string line; std::getline(in, line);) {
      const std::size_t hash = line.find('#');
      if (hash != std::string::npos && line[0] != ';')
        want.push_back(search_include(line.c_str() + hash));
    }
  }
  ASSERT_EQ(want.size(), 64u);

  const date_filter filter;
  include_read_ahead ahead(filter);
  const source_file main(::open("main.rc", O_RDONLY), true);
  std::vector<char> pool(POOL_SIZE);
  char line[TEXT_BUF];
  int in_pool = 0, line_number = 0;
  bool is_include = false, is_dvar = false;
  char* ptr = start_reading(main.source(), pool.data(), &in_pool, "main.rc");
  std::size_t k = 0;
  int read_ahead = 0;
  while ((ptr = read_line(main.source(), line, &in_pool, pool.data(), ptr,
                          "main.rc", &line_number, FILE_RC, &is_include,
                          &is_dvar)) != nullptr) {
    if (!is_include) continue;
    ASSERT_LT(k, want.size());
    SCOPED_TRACE(line);
    ahead_file got;
    if (ahead.take(line, got)) {
      ++read_ahead;
      EXPECT_EQ(got.path, want[k].path);
      EXPECT_EQ(std::string(got.pool, static_cast<std::size_t>(got.size)),
                want[k].bytes);
    }
    ahead.look_ahead(main.source(), ptr, in_pool);
    ++k;
  }
  ahead.end_of_file();
  EXPECT_EQ(k, want.size());
  // All but the first include of each block, the missing file, the
  // malformed line and the big file; nothing with one processor.
  cpu_set_t cpus;
  ASSERT_EQ(sched_getaffinity(0, sizeof cpus, &cpus), 0);
  EXPECT_EQ(read_ahead, CPU_COUNT(&cpus) > 1 ? 59 : 0);
}

// An include line other than the one looked for forgets what was read
// ahead: nothing is taken for a wrong line, and the reader goes on alone.
TEST_F(FileSearch, ReadAheadForgetsOnAnotherLine) {
  std::string main_file;
  for (int i = 0; i < 20; ++i) {
    std::ofstream("inc" + std::to_string(i) + ".rc") << "0101 x\n";
    main_file += "#include \"inc" + std::to_string(i) + ".rc\"\n";
  }
  std::ofstream("main.rc") << main_file;
  const date_filter filter;
  include_read_ahead ahead(filter);
  const source_file main(::open("main.rc", O_RDONLY), true);
  std::vector<char> pool(POOL_SIZE);
  int in_pool = 0;
  char* ptr = start_reading(main.source(), pool.data(), &in_pool, "main.rc");
  // After the first line: the other nineteen are to come.
  const char* first_end = std::strchr(ptr, '\n') + 1;
  in_pool -= static_cast<int>(first_end - ptr);
  ahead.look_ahead(main.source(), first_end, in_pool);
  ahead_file got;
  EXPECT_FALSE(ahead.take("#include \"other.rc\"", got));
  EXPECT_FALSE(ahead.take("#include \"inc1.rc\"", got));
  ahead.end_of_file();
}
