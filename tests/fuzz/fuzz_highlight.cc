// Fuzz target: the -H argument, with and without a terminal, in UTF-8 mode
// with bit 2 of the first byte; every slot it leaves must hold a terminated
// sequence of at most its stated length in bytes.
#include <cstring>

#include "fuzz_harness.h"
#include "kron_tty.h"
#include "settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  fuzz_reset((data[0] & 4) != 0);
  highlight_flag = (data[0] & 2) == 0;
  is_tty = (data[0] & 1) != 0 ? 1 : 0;
  is_tty1 = is_tty2 = is_tty != 0;
  const std::string text = fuzz_text(data + 1, size - 1, MAX_TEXT);
  fuzz_guarded([&] {
    init_highlighting(text.c_str());
    for (const hls_slot* slot :
         {&hls1_start, &hls1_end, &hls2_start, &hls2_end}) {
      if (slot->seq == nullptr) fuzz_property_failed("slot set", text.c_str());
      std::size_t len = std::strlen(slot->seq);
      if (slot->len < 0 || static_cast<std::size_t>(slot->len) > len)
        fuzz_property_failed("slot length", text.c_str());
    }
  });
  return 0;
}
