// kron_rcc: matching one fixed-date line against the warning period.
#include "kron_rcc.h"

char** rc_elems = nullptr;
int rc_elems_count = 0;
int rc_elems_max = 0;
int week_pad = 0;

void rc_match_line(char*, const char*, int&, int&, int, int, int) {}
