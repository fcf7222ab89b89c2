// Fuzz target: the line check with text expansion over a fixed warning
// period around 24 Dec 1995 (the first byte picks the period). Lines of the
// form `a=...` define date variables first; bit 5 of the first byte runs
// the lines in UTF-8 mode. Every entry must begin with a
// valid `yyyymmdd ` that parses back to the same date, and no entry text may
// exceed the line limit.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "fuzz_harness.h"
#include "kron_rcc.h"
#include "kron_rcu.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

void check_entry(const char* entry) {
  for (int i = 0; i < 8; ++i)
    if (!std::isdigit(static_cast<unsigned char>(entry[i])))
      fuzz_property_failed("entry date digits", entry);
  if (entry[8] != ' ') fuzz_property_failed("blank after the date", entry);
  int y = 0, m = 0, d = 0;
  std::sscanf(entry, "%4d%2d%2d", &y, &m, &d);
  if (!is_valid_date(d, m, y)) fuzz_property_failed("valid entry date", entry);
  if (std::strlen(entry + 9) > MAX_TEXT)
    fuzz_property_failed("entry text length", entry);
  char date[9];
  std::memcpy(date, entry, 8);
  date[8] = '\0';
  date_part back{};
  parse_date_part(date, back, "fuzz", 0, date, false);
  if (back.year != y || back.month != m || back.day != d)
    fuzz_property_failed("entry date parses back", entry);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  fuzz_reset((data[0] & 0x20) != 0);
  fuzz_set_period(data[0]);
  rc_week_number_flag = (data[0] & 0x40) != 0;
  rc_show_origin_flag = (data[0] & 0x80) != 0;
  rc_use_flag = true;
  std::istringstream lines(
      std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  std::string text;
  int number = 0;
  fuzz_guarded([&] {
    const list_frame frame = make_list_frame();
    while (std::getline(lines, text)) {
      ++number;
      char line[TEXT_BUF];
      std::string cut =
          fuzz_text(reinterpret_cast<const std::uint8_t*>(text.data()),
                    text.size(), MAX_TEXT);
      std::memcpy(line, cut.c_str(), cut.size() + 1);
      if (std::islower(static_cast<unsigned char>(line[0])) &&
          std::strchr("=+-", line[1]) != nullptr && line[1] != '\0') {
        assign_date_variable(line, "fuzz", number, DVAR_LOCAL);
        continue;
      }
      if (frame.period_start == frame.period_end) continue;
      rc_match_line(line, "fuzz", number, rc_elems_count, frame);
    }
  });
  for (int i = 0; i < rc_elems_count; ++i) check_entry(rc_elems[i]);
  return 0;
}
