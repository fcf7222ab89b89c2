// kron_utl: the usage line and the hint that follow every usage error.
#include <cstdio>

#include "edition/messages.h"
#include "kron.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

// Builds the usage line on the first request and hands out the same buffer afterwards, while the
// hint is formatted anew on each call. Both use "kron" while prgr_name is null.
char* usg_txt = nullptr;  // built once, kept for the run

const char* name_of_program() {
  return prgr_name != nullptr ? prgr_name : "kron";
}

}  // namespace

const char* usage_text() {
  if (usg_txt == nullptr) {
    // This first snprintf only measures the text; one byte more holds the terminating null. A
    // failed my_malloc exits through my_error.
    const int size = std::snprintf(nullptr, 0, usage_format, name_of_program());
    usg_txt = static_cast<char*>(my_malloc(static_cast<std::size_t>(size) + 1,
                                           ERR_NO_MEMORY, "kron_utl", __LINE__,
                                           "usg_txt", 0));
    std::snprintf(usg_txt, static_cast<std::size_t>(size) + 1, usage_format,
                  name_of_program());
  }
  return usg_txt;
}

void print_hint(FILE* stream) {
  std::fprintf(stream, hint_help, name_of_program(),
               long_option_display(LONGOPT_HELP, false));
  std::fprintf(stream, hint_usage, name_of_program(),
               long_option_display(LONGOPT_USAGE, true));
}
