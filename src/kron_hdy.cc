// kron_hdy: holidays.
#include "kron_hdy.h"

int hd_marks[12][12];
int hd_mark_count[12];
char* hd_list[HD_ELEMS_MAX];

void holiday_table(bool, bool) {}
void print_holiday_list() {}
