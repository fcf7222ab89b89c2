// kron_rcc: date parts, date variables, relative dates, text expansion.
#include "kron_rcc.h"

date_var date_vars[26];

const char* parse_date_part(const char* text, date_part& record, const char*,
                            int, const char*, bool) {
  record = date_part{};
  return text;
}
bool assign_date_variable(const char*, const char*, int, int) { return true; }
void inherit_global_variables() {}
void rc_warning(int, char, const char*, int, const char*) {}
bool resolve_relative(int, int, int&, int&, int, int) { return false; }
bool resolve_day_week(int, int, int&, int&, int&, int&, int) { return false; }
void resolve_nth_weekday(int&, int&, int&, int&, bool&) {}
bool expand_text_part(char*, int, int, int, int, const date_part&, const char*,
                      int) {
  return false;
}
