// Standalone driver of a fuzz target: runs every file given, and every file
// in each directory given (sorted, names beginning with '.' skipped), through
// the target once. No fuzzing engine is needed; a crash or sanitizer report
// ends the run with its status.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_harness.h"

namespace fs = std::filesystem;

namespace {

int replay(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
    return 1;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                          std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                         bytes.size());
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  int count = 0;
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    fs::path arg = argv[i];
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(arg, ec)) {
      for (const auto& entry : fs::directory_iterator(arg))
        if (entry.is_regular_file() &&
            entry.path().filename().string()[0] != '.')
          files.push_back(entry.path());
      std::sort(files.begin(), files.end());
    } else if (fs::exists(arg, ec)) {
      files.push_back(arg);
    }
    for (const fs::path& file : files) {
      failed += replay(file);
      ++count;
    }
  }
  std::printf("replayed %d inputs\n", count);
  return failed != 0 ? 1 : 0;
}
