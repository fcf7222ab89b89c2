// The fuzz builds' fatal error exit, run exit and allocation wrappers
// (linked in place of the release ones), the exit() wrapper (linked with
// --wrap=exit) and the per-input reset.
#include "fuzz_harness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "console.h"
#include "kron_rcc.h"
#include "kron_tty.h"
#include "kron_utl.h"
#include "settings.h"

std::jmp_buf* fuzz_exit_target = nullptr;

extern "C" [[noreturn]] void __real_exit(int status);

extern "C" [[noreturn]] void __wrap_exit(int status) {
  if (fuzz_exit_target != nullptr) std::longjmp(*fuzz_exit_target, 1);
  __real_exit(status);
}

// Thrown, not jumped: what the frames on the way hold is freed.
void my_exit(int status) {
  if (fuzz_exit_target == nullptr) __real_exit(status);
  throw fuzz_fatal{status};
}

void my_error(int code, const char* file, int line, const char* text,
              int value) {
  // The message's arguments must be readable strings: touching them lets
  // the address sanitizer see a dangling or unterminated one.
  if (file != nullptr) (void)std::strlen(file);
  if (text != nullptr) (void)std::strlen(text);
  (void)line;
  (void)value;
  throw fuzz_fatal{code};
}

void* my_malloc(std::size_t size, int code, const char* module, int line,
                const char* var, int value) {
  void* block = std::malloc(size > 0 ? size : 1);
  if (block == nullptr) my_error(code, module, line, var, value);
  return block;
}

void* my_realloc(void* block, std::size_t size, int code, const char* module,
                 int line, const char* var, int value) {
  if (block == nullptr) return my_malloc(size, code, module, line, var, value);
  void* moved = std::realloc(block, size > 0 ? size : 1);
  if (moved == nullptr) my_error(code, module, line, var, value);
  return moved;
}

void fuzz_reset(bool utf8) {
  set_utf8_mode(utf8);
  static char name[] = "kron";
  prgr_name = name;
  len_prgr_name = 4;
  for (int i = 0; i < rc_elems_count; ++i) {
    std::free(rc_elems[i]);
    rc_elems[i] = nullptr;
  }
  rc_elems_count = 0;
  week_pad = 0;
  // The text settings are the options' own copies; the reset drops them.
  for (char** text :
       {&rsp_filename, &email_adr, &hl_seq, &rc_filename, &rc_grp_sep}) {
    std::free(*text);
    *text = nullptr;
  }
  init_settings();
  reset_date_variables();
  reset_tty_state();
  len_year_max = 4;
  act_day = 24;
  act_month = 12;
  act_year = 1995;
  day = 24;
  month = 12;
  year = 1995;
  is_leap_year = false;
  is_tty = 0;
  is_tty1 = is_tty2 = false;
}

void fuzz_set_period(std::uint8_t pick) {
  switch (pick % 6) {
    case 1:
      rc_tomorrow_flag = true;
      break;
    case 2:
      rc_week_flag = true;
      break;
    case 3:
      rc_month_flag = true;
      break;
    case 4:
      rc_year_flag = true;
      break;
    case 5:
      rc_have_today_in_list = 1;
      rc_month_flag = true;
      break;
    default:
      break;
  }
}

std::string fuzz_text(const std::uint8_t* data, std::size_t size,
                      std::size_t limit) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  if (text.size() > limit) text.resize(limit);
  return text;
}

void fuzz_property_failed(const char* what, const char* detail) {
  std::fprintf(stderr, "property failed: %s: [%s]\n", what, detail);
  std::abort();
}
