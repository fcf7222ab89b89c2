// kron_utl: the fatal error reporter and the allocation wrappers. Every
// fatal error ends here with one message on standard error and the error's
// code as exit status; nothing is cleaned up before the exit.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>

#include "edition/messages.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

// Which arguments a message takes, in the order its format wants them.
enum error_args_kind {
  ARGS_CODE,                  // the unmanaged message with the code
  ARGS_TEXT,                  // the text (a mail address)
  ARGS_FILE,                  // the file name
  ARGS_FILE_LINE_TEXT,        // file, line, line text
  ARGS_VALUE_FILE_LINE_TEXT,  // field value, file, line, line text
  ARGS_MEMORY,                // module, source line, variable, value
  ARGS_EASTER,                // the range of years with Easter
};

constexpr error_args_kind error_args[] = {
    ARGS_FILE,                  // 109 ERR_READ_FILE
    ARGS_CODE,                  // 110
    ARGS_TEXT,                  // 111 ERR_WRITE_EMAIL
    ARGS_CODE,                  // 112
    ARGS_CODE,                  // 113
    ARGS_FILE_LINE_TEXT,        // 114 ERR_ILLEGAL_VAR_OP
    ARGS_FILE,                  // 115 ERR_WRITE_RSP_FILE
    ARGS_FILE_LINE_TEXT,        // 116 ERR_NO_WHITESPACE
    ARGS_VALUE_FILE_LINE_TEXT,  // 117 ERR_INVALID_NWD
    ARGS_FILE,                  // 118 ERR_FILE_NOT_FOUND
    ARGS_FILE_LINE_TEXT,        // 119 ERR_INVALID_SUB_INCLUDE
    ARGS_FILE_LINE_TEXT,        // 120 ERR_MALFORMED_INCLUDE
    ARGS_VALUE_FILE_LINE_TEXT,  // 121 ERR_INVALID_DAY
    ARGS_VALUE_FILE_LINE_TEXT,  // 122 ERR_INVALID_MONTH
    ARGS_FILE_LINE_TEXT,        // 123 ERR_INVALID_DATE_FIELD
    ARGS_MEMORY,                // 124 ERR_NO_MEMORY
    ARGS_EASTER,                // 125 ERR_INVALID_EASTER
};
static_assert(std::size(error_args) == ERR_LAST - ERR_FIRST + 1);
static_assert(std::size(error_texts) == std::size(error_args));

const char* or_empty(const char* text) {
  return text != nullptr ? text : "";
}

void print_message(int code, const char* file, int line, const char* text,
                   int value) {
  const bool known = code >= ERR_FIRST && code <= ERR_LAST;
  const char* format = known ? error_texts[code - ERR_FIRST] : nullptr;
  if (format == nullptr) {
    if (code == ERR_READ_FILE) {
      std::fprintf(stderr, msg_read_error, file);
      // The system's reason, when the caller knows it.
      if (*text != '\0') {
        std::fprintf(stderr, "(%s)", text);
        return;
      }
    }
    std::fprintf(stderr, msg_unmanaged, code);
    return;
  }
  switch (error_args[code - ERR_FIRST]) {
    case ARGS_CODE:
      std::fprintf(stderr, format, code);
      break;
    case ARGS_TEXT:
      std::fprintf(stderr, format, text);
      break;
    case ARGS_FILE:
      std::fprintf(stderr, format, file);
      break;
    case ARGS_FILE_LINE_TEXT:
      std::fprintf(stderr, format, file, line, text);
      break;
    case ARGS_VALUE_FILE_LINE_TEXT:
      std::fprintf(stderr, format, value, file, line, text);
      break;
    case ARGS_MEMORY:
      std::fprintf(stderr, format, file, line, text, value);
      break;
    case ARGS_EASTER:
      std::fprintf(stderr, format, HOLIDAY_YEAR_FIRST, YEAR_LAST);
      break;
  }
}

// A standard container that cannot get its memory ends like every other
// exhausted allocation, never with an uncaught std::bad_alloc.
void out_of_memory() {
  my_error(ERR_NO_MEMORY, "kron_utl", __LINE__, "operator new", 0);
}

const bool new_handler_installed = [] {
  std::set_new_handler(out_of_memory);
  return true;
}();

}  // namespace

void my_error(int code, const char* file, int line, const char* text,
              int value) {
  (void)new_handler_installed;
  file = or_empty(file);
  text = or_empty(text);
  std::fprintf(stderr, msg_abort, prgr_name != nullptr ? prgr_name : "kron");
  if (code == ERR_ILLEGAL_VAR_OP && *file == '\0') {
    std::fprintf(stderr, msg_var_op_bare, text);
    std::fprintf(stderr, "%s\n", usage_text());
    print_hint(stderr);
  } else {
    print_message(code, file, line, text, value);
  }
  std::fputc('\n', stderr);
  std::exit(code);
}

void my_exit(int status) {
  std::exit(status);
}

void* my_malloc(std::size_t size, int code, const char* module, int line,
                const char* var, int value) {
  void* block = alloc_fault_hit() ? nullptr : std::malloc(size > 0 ? size : 1);
  if (block == nullptr) my_error(code, module, line, var, value);
  return block;
}

void* my_realloc(void* block, std::size_t size, int code, const char* module,
                 int line, const char* var, int value) {
  if (block == nullptr) return my_malloc(size, code, module, line, var, value);
  void* moved =
      alloc_fault_hit() ? nullptr : std::realloc(block, size > 0 ? size : 1);
  if (moved == nullptr) my_error(code, module, line, var, value);
  return moved;
}
