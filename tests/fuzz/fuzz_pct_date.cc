// Fuzz target: the %DATE forms; a date taken must be a valid one.
#include "fuzz_harness.h"
#include "kron_utl.h"
#include "settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  fuzz_reset();
  std::string text = fuzz_text(data, size, MAX_TEXT);
  pct_date = text.data();
  fuzz_guarded([&] {
    if (set_actual_date() && !is_valid_date(act_day, act_month, act_year))
      fuzz_property_failed("actual date valid", text.c_str());
  });
  pct_date = nullptr;
  return 0;
}
