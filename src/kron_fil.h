// kron_fil: the file search and the line reader shared by resource, include
// and response files, the include-line parser, and the response files
// themselves (@FILE, -R).
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdio>
#include <cstring>
#include <vector>

#include "settings.h"

// Search kinds.
enum { FILE_RSP = 1, FILE_INCL_USR = 2, FILE_INCL_SYS = 3, FILE_RC = 4 };

constexpr int READ_BLOCK = 65536;  // bytes per read into a file's buffer
// Bytes behind a block's terminator that a scan of the buffer may read
// whole words from; what they hold decides nothing.
constexpr int POOL_SLACK = 64;
constexpr int POOL_SIZE = READ_BLOCK + 1 + POOL_SLACK;  // a file's read buffer

// What the line reader reads: an open descriptor, read with one system
// call a block, or, where `fd` is -1, a stream of the C library (a file in
// memory), or, with neither, a file already read whole into the pool
// (whole_file_source). `regular` tells that a short block ends the file:
// from a pipe or a terminal more may follow.
struct line_source {
  int fd = -1;
  FILE* stream = nullptr;
  bool regular = false;
};

// The source that reads `stream`: through its descriptor where it has one.
line_source stream_source(FILE* stream);

// A file search_file found, open for reading; closed with this object.
class source_file {
 public:
  source_file() = default;
  source_file(int fd, bool regular) : source_{fd, nullptr, regular} {}
  source_file(source_file&& other) noexcept : source_(other.source_) {
    other.source_.fd = -1;
  }
  source_file& operator=(source_file&& other) noexcept;
  source_file(const source_file&) = delete;
  source_file& operator=(const source_file&) = delete;
  ~source_file();

  explicit operator bool() const { return source_.fd >= 0; }
  const line_source& source() const { return source_; }

 private:
  line_source source_;
};

// Opens `name` along the search path of `kind`; `name` (TEXT_BUF bytes)
// receives the path actually opened. Empty when not found; at debug level
// "abort" a file not found ends the run with error 118 instead, or with 109
// and the system's reason when a candidate exists but cannot be opened
// (which any debug level names as it is passed over). Candidates:
// the name as given (only this one when the name holds a '/'), HOME/name,
// each DPATH element/name, HOME/KRON_USR_LIBDIR/name, HOME/lib/kron-lib/name,
// KRON_SYS_LIBDIR/name, /usr/lib/kron-lib/name; FILE_INCL_SYS starts at the
// library directories. A directory is never taken for the file. A file is
// opened with open(2) and looked at with one fstat, which also tells
// whether it is a regular file. Uses line_buf and line_buf2.
source_file search_file(char* name, int kind);

// The directories a search looks in besides the name as given, as the
// environment names them: HOME, DPATH, KRON_USR_LIBDIR, KRON_SYS_LIBDIR,
// each null where unset or empty.
struct search_dirs {
  const char* home;
  const char* dpath;
  const char* usr_libdir;
  const char* sys_libdir;
};
search_dirs environment_dirs();

// Builds the candidate paths of a search of `kind` for `name` into `path`
// (TEXT_BUF bytes), in the order search_file tries them, and hands each to
// `take` with `ctx`; stops with true as soon as `take` returns true, false
// when none did. `dirs` null reads the environment only once the name as
// given has been tried. `scratch` (TEXT_BUF bytes) holds the DPATH list
// while it is walked. Touches no other shared buffer.
using candidate_fn = bool (*)(const char* path, void* ctx);
bool each_candidate(const char* name, int kind, const search_dirs* dirs,
                    char* path, char* scratch, candidate_fn take, void* ctx);

// A file read whole: its `n` bytes (fewer than READ_BLOCK) at the start of
// `pool`, which has 1 + POOL_SLACK bytes behind them. They are marked as
// the reader marks a regular file's last block, and the source returned
// reads them from the pool, with no further read: start the reader with
// `in_pool` n and line_number 0.
line_source whole_file_source(char* pool, std::size_t n);

// Reads the next logical line into `line` (TEXT_BUF bytes, at most 1023
// characters kept); null at end of file. `pool` is the file's read buffer
// (POOL_SIZE bytes); `in_pool` (0 before the first call), `ptr_pool` (the
// value returned by the previous call) and `line_number` (0 before the first
// call; counts physical lines) carry the reader's state between calls.
// A comment line yields an empty line. For resource kinds, `is_include` is
// set for a line beginning with '#', `is_dvar` for a date variable line,
// which has already been assigned (DVAR_LOCAL) when the line is returned.
// Fatal: 109 read error, 114 rejected date variable, 123 line beginning
// with '@' or '*'. read_line_by_rules applies the rules character by
// character; read_line takes a shortcut for the plain lines first. A
// regular file that fits in the pool takes one read.
char* read_line_by_rules(const line_source& src, char* line, int* in_pool,
                         char* pool, char* ptr_pool, const char* filename,
                         int* line_number, int kind, bool* is_include,
                         bool* is_dvar);
// Reads the first block of a file into `pool` before its first line is
// asked for, so that plain_line_at sees the first line too; returns the
// read position, with `in_pool` set, for read_line and line_number 0.
char* start_reading(const line_source& src, char* pool, int* in_pool,
                    const char* filename);
// The first newline in the `n` bytes at `p`, or null. Most lines are
// short: their first 64 bytes are looked at 16 at a time, where the buffer
// holds them, before the C library's search, whose call costs more than
// such a line.
inline const char* find_newline(const char* p, std::size_t n) {
#if defined(__SSE2__)
  const __m128i newline = _mm_set1_epi8('\n');
  for (int step = 0; step < 4 && n >= 16; ++step) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int hits = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline));
    if (hits != 0) return p + __builtin_ctz(static_cast<unsigned>(hits));
    p += 16;
    n -= 16;
  }
#endif
  return static_cast<const char*>(std::memchr(p, '\n', n));
}
// The most frequent line: a fixed date line that begins right at the read
// position and ends in the buffer, without a continuation and within the
// length kept; read_line returns it as it stands. Its `len` bytes are left
// in the pool (the newline behind them); null when the next line is
// another one, which only the rules can read.
inline const char* plain_line_at(int in_pool, const char* ptr_pool,
                                 std::size_t& len) {
  if (in_pool <= 0 || static_cast<unsigned char>(*ptr_pool - '0') > 9)
    return nullptr;
  const char* nl = find_newline(ptr_pool, static_cast<std::size_t>(in_pool));
  if (nl == nullptr || nl[-1] == '\\' || nl - ptr_pool >= MAX_TEXT)
    return nullptr;
  len = static_cast<std::size_t>(nl - ptr_pool);
  return ptr_pool;
}
// Passes over the line plain_line_at found, counting it as read_line does;
// returns the read position after it.
inline char* pass_plain_line(int* in_pool, char* ptr_pool, std::size_t len,
                             int* line_number) {
  ++*line_number;
  *in_pool -= static_cast<int>(len + 1);
  return ptr_pool + len + 1;
}
// Copies the line plain_line_at found into `line` and passes over it: what
// read_line returns for it.
inline char* take_plain_line(char* line, int* in_pool, char* ptr_pool,
                             std::size_t len, int* line_number) {
  std::memcpy(line, ptr_pool, len);
  line[len] = '\0';
  return pass_plain_line(in_pool, ptr_pool, len, line_number);
}
inline char* read_line(const line_source& src, char* line, int* in_pool,
                       char* pool, char* ptr_pool, const char* filename,
                       int* line_number, int kind, bool* is_include,
                       bool* is_dvar) {
  std::size_t n = 0;
  if (plain_line_at(*in_pool, ptr_pool, n) != nullptr) {
    *is_include = *is_dvar = false;
    return take_plain_line(line, in_pool, ptr_pool, n, line_number);
  }
  return read_line_by_rules(src, line, in_pool, pool, ptr_pool, filename,
                            line_number, kind, is_include, is_dvar);
}

// Builds directory + name into line_buf.
void join_path(const char* dir, const char* name);

// Parses an include line (a line read with `is_include` set) such as
// `#include "name"` or `#include <name>`; the keyword in any letter case,
// blanks allowed around the name, text after the closing character ignored.
// Returns FILE_INCL_USR (double quotes) or FILE_INCL_SYS (angle brackets)
// with the name in `name_out` (TEXT_BUF bytes), to be handed to search_file
// with that kind. Returns ERR_MALFORMED_INCLUDE (name_out then empty) for
// any other form; the caller reports it with my_error(ERR_MALFORMED_INCLUDE,
// file, line_number, line, 0). Includes do not nest: an include line met
// inside an include file is the caller's error 119, whatever this returns.
int parse_include_line(const char* line, char* name_out);

// An include line to come: where it begins in the bytes looked through,
// and the characters of it that read_line keeps.
struct include_line {
  const char* text;
  int len;
};
// Looks through the `n` bytes at `p` of a resource file (a line begins at
// `p`) for the lines read_line returns with `is_include` set, and appends
// each to `found` in order. Stops at the first line it cannot tell for
// sure: one that runs past the `n` bytes, an include line continued on the
// next line, or a line the reader ends the run at. Returns where it stopped
// (p + n when it looked at all): the lines from there on are not looked
// at. Reads nothing but the bytes.
const char* scan_include_lines(const char* p, int n,
                               std::vector<include_line>& found);

// Appends the arguments of response file `filename` to the vector; more
// than MY_ARGC_LIMIT arguments in the vector end the run (126).
void read_response_file(char* filename, const char* opt_letters, char*** vec,
                        int* count, int* count_max);

// Writes elements 1 .. count-1 of `vec` into response file `filename`: a
// regular file is replaced only by a completely written new one (made
// beside it, with its permissions; symbolic links followed), a device or
// FIFO is written as it stands. Any failure ends the run with error 115,
// after the trace message that the debug level asks for.
void write_response_file(const char* filename, const char* header_word,
                         int count, char** vec);
