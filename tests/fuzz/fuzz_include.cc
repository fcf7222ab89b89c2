// Fuzz target: the lines a resource file may hold besides fixed dates: an
// include line ('#' first) is parsed, any other line is taken as a date
// variable definition or operation. Variable values must stay dates.
#include <cstring>
#include <sstream>

#include "fuzz_harness.h"
#include "kron_fil.h"
#include "kron_rcc.h"
#include "kron_utl.h"
#include "settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  fuzz_reset();
  std::istringstream lines(
      std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    line = fuzz_text(reinterpret_cast<const std::uint8_t*>(line.data()),
                     line.size(), MAX_TEXT);
    fuzz_guarded([&] {
      if (line[0] == '#') {
        char name[TEXT_BUF];
        int kind = parse_include_line(line.c_str(), name);
        if (kind == ERR_MALFORMED_INCLUDE) {
          if (name[0] != '\0')
            fuzz_property_failed("name of a bad include", line.c_str());
        } else if (kind != FILE_INCL_USR && kind != FILE_INCL_SYS) {
          fuzz_property_failed("include kind", line.c_str());
        } else if (strnlen(name, TEXT_BUF) > MAX_TEXT) {
          fuzz_property_failed("include name length", line.c_str());
        }
      } else {
        assign_date_variable(line.c_str(), "fuzz", number,
                             (number & 1) != 0 ? DVAR_LOCAL : DVAR_GLOBAL);
      }
    });
  }
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    int d = 0, m = 0;
    if (date_var_value(letter, d, m) && (m < 1 || m > 12 || d < 1 || d > 31)) {
      char detail[64];
      std::snprintf(detail, sizeof detail, "%c=%02d%02d", letter, m, d);
      fuzz_property_failed("date variable value", detail);
    }
  }
  return 0;
}
