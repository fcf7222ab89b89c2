// Fuzz target: option and command evaluation over an argument vector; the
// input's lines are the vector's elements (cut at the line limit), element
// 0 being the program.
#include <cstring>
#include <sstream>
#include <vector>

#include "fuzz_harness.h"
#include "kron.h"
#include "settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  fuzz_reset();
  std::istringstream lines(
      std::string(reinterpret_cast<const char*>(data), size));
  std::vector<std::string> words{"kron"};
  std::string word;
  while (std::getline(lines, word) && words.size() < 256)
    words.push_back(
        fuzz_text(reinterpret_cast<const std::uint8_t*>(word.data()),
                  word.size(), MAX_TEXT));
  std::vector<char*> vec;
  for (std::string& w : words) vec.push_back(w.data());
  vec.push_back(nullptr);
  fuzz_guarded([&] {
    eval_all_options(static_cast<int>(words.size()), vec.data());
    post_process_settings();
  });
  return 0;
}
