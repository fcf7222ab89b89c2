// kron: the fixed-date options -c, -C, -f, -F, their modifiers and periods.
#include "kron.h"

bool is_fixed_date_letter(const char*, int) { return false; }
int eval_fixed_date_letter(const char*, int& pos, bool) {
  ++pos;
  return 2;
}
void reset_period() {}
