// Fuzz target: the date-byte filter against the line check. The first byte
// picks a period around 24 Dec 1995 (bit 5: UTF-8 mode; the filter serves
// all but the year), the rest up to its first newline is one resource line. A
// line the filter turns away must make no entry and no report in the line
// check.
#include <cstring>
#include <string>

#include "fuzz_harness.h"
#include "kron_rcc.h"
#include "list_frame.h"
#include "settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  fuzz_reset((data[0] & 0x20) != 0);
  fuzz_set_period(data[0]);
  rc_use_flag = true;
  std::string text = fuzz_text(data + 1, size - 1, MAX_TEXT);
  text = text.substr(0, text.find('\n'));
  const list_frame frame = make_list_frame();
  const date_filter filter = make_date_filter(frame);
  if (!line_cannot_hit(filter, text.c_str(), text.size())) return 0;
  bool finished = false;
  fuzz_guarded([&] {
    char line[TEXT_BUF];
    std::memcpy(line, text.c_str(), text.size() + 1);
    int number = 1;
    rc_match_line(line, "fuzz", number, rc_elems_count, frame);
    finished = true;
  });
  if (!finished)
    fuzz_property_failed("a line turned away makes no report", text.c_str());
  if (rc_elems_count != 0)
    fuzz_property_failed("a line turned away makes no entry", text.c_str());
  return 0;
}
