// kron: the program driver.
#include "kron.h"

#include "settings.h"

int kron_main(int, char*[]) {
  init_settings();
  return 0;
}
const LONG_OPTION_ROW long_option_table[] = {{0, nullptr, {}, 0, {}}};
int match_long_option(char*, int& id) {
  id = 0;
  return 2;
}
const char* long_option_display(int, bool) { return ""; }
void eval_all_options(int, char*[]) {}
void post_process_settings() {}
void eval_command(int, char*[]) {}
void parse_month_list(const char*) {}
