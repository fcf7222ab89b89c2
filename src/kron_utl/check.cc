// kron_utl: the end of a run whose internal check failed (KRON_CHECK).
#include <cstdio>
#include <cstdlib>

#include "kron_utl.h"
#include "settings.h"

void internal_check_failed(const char* module, int line,
                           const char* condition) {
  std::fprintf(stderr, "%s: %s:%d: assertion `%s' failed\n",
               prgr_name != nullptr ? prgr_name : "kron", module, line,
               condition);
  std::abort();
}
