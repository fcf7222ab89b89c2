// Test-only fault switch: with KRON_FAIL_ALLOC=N in the environment the N'th
// allocation through the wrappers fails.
#include <cstdlib>

#include "kron_utl.h"

bool alloc_fault_hit() {
  static long remaining = [] {
    const char* text = std::getenv("KRON_FAIL_ALLOC");
    return text != nullptr ? std::atol(text) : 0L;
  }();
  if (remaining <= 0) return false;
  return --remaining == 0;
}
