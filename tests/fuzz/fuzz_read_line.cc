// Fuzz target: the line reader over a memory stream, as a resource file
// (the first byte even) or a response file. Inputs may span several read
// blocks; no line returned may exceed the line limit.
#include <cstdio>
#include <cstring>
#include <vector>

#include "fuzz_harness.h"
#include "kron_fil.h"
#include "settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 2) return 0;
  fuzz_reset();
  const int kind = (data[0] & 1) != 0 ? FILE_RSP : FILE_RC;
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  file_ptr fp(fmemopen(bytes.data(), bytes.size(), "r"));
  if (!fp) return 0;
  fuzz_guarded([&] {
    std::vector<char> line(TEXT_BUF);
    std::vector<char> pool(POOL_SIZE);
    int in_pool = 0;
    int line_number = 0;
    char* ptr_pool = nullptr;
    bool is_include = false;
    bool is_dvar = false;
    int previous = 0;
    const line_source src = stream_source(fp.get());
    while ((ptr_pool = read_line(src, line.data(), &in_pool, pool.data(),
                                 ptr_pool, "fuzz", &line_number, kind,
                                 &is_include, &is_dvar)) != nullptr) {
      if (strnlen(line.data(), TEXT_BUF) > MAX_TEXT)
        fuzz_property_failed("line length", "");
      if (line_number < previous)
        fuzz_property_failed("line numbers ascend", line.data());
      previous = line_number;
    }
  });
  return 0;
}
