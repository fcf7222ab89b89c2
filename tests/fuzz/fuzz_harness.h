// Shared pieces of the fuzz targets. In fuzz and replay builds a fatal error
// (my_error) and every exit() return control to the harness instead of
// ending the process, and each input starts from a clean state.
#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <string>

// Thrown by the fuzz build's my_error; carries the exit status.
struct fuzz_fatal {
  int code;
};

// Where exit() jumps back to while an input runs; null outside of one.
extern std::jmp_buf* fuzz_exit_target;

// Settings, date variables, the entry table and the terminal state as at
// the start of a run, with the actual date pinned to 24 Dec 1995, in code
// page 850 mode; `utf8` switches to UTF-8 mode instead.
void fuzz_reset(bool utf8 = false);

// The warning period of the line check that `pick` chooses (pick % 6):
// today, tomorrow, the week, the month, the year, or the month with today.
void fuzz_set_period(std::uint8_t pick);

// The input as text: NUL bytes end it, cut to at most `limit` characters.
std::string fuzz_text(const std::uint8_t* data, std::size_t size,
                      std::size_t limit);

// A reached abort: the property named by `what` does not hold.
[[noreturn]] void fuzz_property_failed(const char* what, const char* detail);

// Runs `body`; a fatal error or an exit inside it ends only the body.
template <class Body>
void fuzz_guarded(Body&& body) {
  std::jmp_buf target;
  fuzz_exit_target = &target;
  if (setjmp(target) == 0) {
    try {
      body();
    } catch (const fuzz_fatal&) {
    }
  }
  fuzz_exit_target = nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);
