// Fuzz target: the date part parser, with error reports on (the first byte
// odd) and off, in UTF-8 mode with its bit 1 set, and the parsed record's
// own invariants.
#include <cstdio>
#include <cstring>

#include "fuzz_harness.h"
#include "kron_rcc.h"
#include "settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  fuzz_reset((data[0] & 2) != 0);
  const bool report = (data[0] & 1) != 0;
  const std::string text = fuzz_text(data + 1, size - 1, MAX_TEXT);
  fuzz_guarded([&] {
    date_part record{};
    const char* rest =
        parse_date_part(text.c_str(), record, "fuzz", 1, text.c_str(), report);
    if (rest < text.c_str() || rest > text.c_str() + text.size())
      fuzz_property_failed("position after the date part", text.c_str());
    if (record.part_len < 0 || record.part_len > static_cast<int>(text.size()))
      fuzz_property_failed("characters consumed", text.c_str());
  });
  return 0;
}
