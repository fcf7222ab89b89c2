// kron_fil: finding resource, include and response files along the search
// path, the block-buffered line reader with the resource and response file
// rules, the include-line parser, and reading and writing response files.
// Each candidate path is built in line_buf; a file's bytes are read in
// blocks of READ_BLOCK into the caller's pool and lines are assembled from
// it without any allocation. A response file is written into a temporary
// file beside it that replaces it only once it is complete.
#include "kron_fil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chars.h"
#include "edition/files.h"
#include "kron.h"
#include "kron_rcc.h"
#include "kron_tty.h"
#include "kron_utl.h"

namespace {

constexpr char DIR_SEP = '/';
constexpr char LIST_SEP = ':';
constexpr const char* USR_LIBDIR = "lib/kron-lib";  // below HOME
constexpr const char* SYS_LIBDIR = "/usr/lib/kron-lib";
constexpr int LONGOPT_RESPONSE_FILE = 18;  // id of --response-file
constexpr int MAX_LINE = MAX_TEXT - 1;     // characters of a logical line
constexpr int MAX_LINK_HOPS = 40;          // symbolic links followed, as open()

// The characters that can begin a line; all others are skipped before it.
bool starts_line(int c, bool response) {
  if (is_letter(c) || is_digit(c) || c == '@') return true;
  if (response) return std::strchr(".:%-/", c) != nullptr;
  return c == '#' || c == '*';
}

// The value of an environment variable, or null when unset or empty.
const char* env_value(const char* var) {
  const char* value = std::getenv(var);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// Copies at most MAX_TEXT characters of `src` into the TEXT_BUF bytes at
// `dst`.
void copy_text(char* dst, const char* src) {
  std::size_t n = strnlen(src, MAX_TEXT);
  std::memcpy(dst, src, n);
  dst[n] = '\0';
}

std::string format_text(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(n > 0 ? n : 0, '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

// Whether the debug level asks for a trace of a success or a failure.
bool wants_trace(bool ok) {
  switch (debug_level) {
    case DEB_HANDLED:
      return ok;
    case DEB_UNHANDLED:
      return !ok;
    case DEB_ALL:
    case DEB_ABORT:
      return true;
    default:
      return false;
  }
}

// Writes a trace message whose last three fields are the highlighted result
// word: pair 1 around a success, pair 2 around a failure, in terminal mode
// only.
void trace(const char* format, const char* word, const char* path, bool ok) {
  const char* start = "";
  const char* end = "";
  if (!emu_hls) {
    const hls_slot& s = ok ? hls1_start : hls2_start;
    const hls_slot& e = ok ? hls1_end : hls2_end;
    if (s.seq != nullptr && e.seq != nullptr) {
      start = s.seq;
      end = e.seq;
    }
  }
  std::string text =
      format_text(format, word, path, start,
                  ok ? FILE_TEXTS.word_success : FILE_TEXTS.word_failed, end);
  print_text(stderr, text.data(), OUT_TEXT);
}

// The state of one search: its kind, whether the empty line that leads the
// traces of a resource file search has been written, and the first
// candidate that exists but could not be opened, with the reason.
struct search_state {
  int kind;
  bool lead_written;
  std::string unreadable;
  int reason;
};

// A candidate that failed to open although it exists (no permission, for
// one) is remembered, and named under --debug: the search goes on, but it
// is not a file that was never there.
void note_unreadable(search_state& st, int reason) {
  if (reason == ENOENT || reason == ENOTDIR) return;
  struct stat info;
  if (stat(line_buf, &info) != 0 || S_ISDIR(info.st_mode)) return;
  if (st.unreadable.empty()) {
    st.unreadable = line_buf;
    st.reason = reason;
  }
  if (st.kind != FILE_RSP && debug_level >= DEB_INTERNAL) {
    std::string text = format_text(FILE_TEXTS.warn_unreadable, line_buf,
                                   std::strerror(reason));
    char buf[TEXT_BUF];
    std::snprintf(buf, sizeof buf, "%s", text.c_str());
    print_text(stderr, buf, OUT_TEXT);
  }
}

// Opens the candidate in line_buf and traces the attempt. A directory opens
// on this platform but is no file to read: it counts as a failed attempt.
source_file try_candidate(search_state& st) {
  const int fd = ::open(line_buf, O_RDONLY | O_CLOEXEC);
  const int reason = errno;
  source_file file;
  if (fd >= 0) {
    struct stat info;
    const bool known = fstat(fd, &info) == 0;
    if (known && S_ISDIR(info.st_mode))
      ::close(fd);
    else
      file = source_file(fd, known && S_ISREG(info.st_mode));
  }
  bool ok = static_cast<bool>(file);
  if (st.kind != FILE_RSP && wants_trace(ok)) {
    if (st.kind == FILE_RC && !st.lead_written) {
      char empty[1] = "";
      print_text(stderr, empty, OUT_TEXT);
      st.lead_written = true;
    }
    trace(
        FILE_TEXTS.trace_open,
        st.kind == FILE_RC ? FILE_TEXTS.word_resource : FILE_TEXTS.word_include,
        line_buf, ok);
  }
  if (!ok) note_unreadable(st, reason);
  return file;
}

// Builds dir/name into `path` (TEXT_BUF bytes), telling whether the name
// made it there (it does not when neither the joined path nor the name
// alone fits).
bool join_into(char* path, const char* dir, const char* name) {
  copy_text(path, dir);
  std::size_t d = std::strlen(path);
  std::size_t n = std::strlen(name);
  if (d + 1 + n <= static_cast<std::size_t>(MAX_TEXT)) {
    if (d == 0 || path[d - 1] != DIR_SEP) path[d++] = DIR_SEP;
    std::memcpy(path + d, name, n + 1);
    return true;
  }
  if (n <= static_cast<std::size_t>(MAX_TEXT - 2)) {
    copy_text(path, name);
    return true;
  }
  return false;
}

// One walk over the candidates: where each is built, and who looks at it.
struct candidate_walk {
  char* path;
  candidate_fn take;
  void* ctx;

  // Tries dir/name.
  bool in(const char* dir, const char* name) const {
    return join_into(path, dir, name) && take(path, ctx);
  }
  // Tries HOME/subdir/name.
  bool below_home(const char* home, const char* subdir,
                  const char* name) const {
    if (!join_into(path, home, subdir)) return false;
    char dir[TEXT_BUF];  // not a string: the walk allocates nothing
    std::memcpy(dir, path, std::strlen(path) + 1);
    return in(dir, name);
  }
  bool as_given(const char* name) const {
    copy_text(path, name);
    return take(path, ctx);
  }
};

// A search of line_buf's candidates that opens each one it is handed.
struct open_attempt {
  search_state* st;
  source_file fp;
};

bool open_candidate(const char*, void* ctx) {
  auto* a = static_cast<open_attempt*>(ctx);
  a->fp = try_candidate(*a->st);
  return static_cast<bool>(a->fp);
}

// The first candidate of the search's kind that opens, in search order.
source_file find_candidate(const char* name, search_state& st) {
  open_attempt a{&st, source_file()};
  each_candidate(name, st.kind, nullptr, line_buf, line_buf2, open_candidate,
                 &a);
  return std::move(a.fp);
}

// Marks, in the byte after the terminator of a short block, that the block
// ended the file.
constexpr char END_OF_FILE = 1;

// One block of the file into the pool: its length, 0 at the end. A file
// with a descriptor is read with one system call a block; a stream without
// one (a file in memory) through the C library.
std::size_t read_block(const line_source& src, char* pool,
                       const char* filename) {
  if (src.fd < 0) {
    if (src.stream == nullptr) return 0;  // a file already read whole
    const std::size_t n = std::fread(pool, 1, READ_BLOCK, src.stream);
    if (n == 0 && std::ferror(src.stream))
      my_error(ERR_READ_FILE, filename, 0, "", 0);
    return n;
  }
  for (;;) {
    const ssize_t n = ::read(src.fd, pool, READ_BLOCK);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) my_error(ERR_READ_FILE, filename, 0, "", 0);
  }
}

// The reader's view of a file's pool: the next unread byte and the count of
// bytes left, refilled by blocks. Once a block has been read, `pos` lies in
// the pool, and when the block is used up it stands on the terminator of
// the block, which tells the block's length.
struct pool_reader {
  const line_source& src;
  char* pool;
  char* pos;
  int left;
  const char* filename;
  bool started;  // a block of this file has been read

  bool refill() {
    // The end of a regular file is known from its last, short block: a
    // small file takes one read.
    if (started && pos - pool < READ_BLOCK && pos[1] == END_OF_FILE)
      return false;
    const std::size_t n = read_block(src, pool, filename);
    if (n == 0) return false;
    pool[n] = '\0';
    if (n < static_cast<std::size_t>(READ_BLOCK))
      pool[n + 1] = src.regular ? END_OF_FILE : '\0';
    pos = pool;
    left = static_cast<int>(n);
    started = true;
    return true;
  }
  // The next byte, or -1 at the end of the file.
  int get() {
    if (left == 0 && !refill()) return -1;
    --left;
    return static_cast<unsigned char>(*pos++);
  }
};

// Copies the rest of a logical line, from the reader's position up to its
// newline (consumed, not stored), into `line` at `len`, keeping at most
// MAX_LINE characters. The pool is searched for the newline and copied in
// pieces; a backslash right before a newline joins the next physical line,
// also when the newline begins the next block. A last line without its
// newline ends at the end of the file.
void copy_logical_line(pool_reader& r, char* line, int& len, int& line_number) {
  bool held_backslash = false;  // a backslash ended the previous block
  for (;;) {
    if (r.left == 0 && !r.refill()) {
      if (held_backslash && len < MAX_LINE) line[len++] = '\\';
      return;
    }
    if (held_backslash) {
      held_backslash = false;
      if (*r.pos == '\n') {
        ++r.pos;
        --r.left;
        ++line_number;
        continue;
      }
      if (len < MAX_LINE) line[len++] = '\\';
    }
    const char* nl = static_cast<const char*>(std::memchr(r.pos, '\n', r.left));
    const int piece = nl != nullptr ? static_cast<int>(nl - r.pos) : r.left;
    int keep = piece;
    const bool joins = piece > 0 && r.pos[piece - 1] == '\\';
    if (joins) --keep;
    const int room = MAX_LINE - len;
    const int n = keep < room ? keep : room;
    std::memcpy(line + len, r.pos, static_cast<std::size_t>(n));
    len += n;
    if (nl == nullptr) {
      held_backslash = joins;
      r.pos += piece;
      r.left = 0;
      continue;
    }
    r.pos += piece + 1;
    r.left -= piece + 1;
    if (!joins) return;
    ++line_number;
  }
}

// Two characters of the switch set "-%/" (or one) make no argument.
bool is_switch_noise(const char* arg) {
  auto noise = [](char c) { return c == '-' || c == '%' || c == '/'; };
  if (arg[0] == '\0' || !noise(arg[0])) return false;
  return arg[1] == '\0' || (noise(arg[1]) && arg[2] == '\0');
}

// The argument a response file line gives: its first word, joined with the
// second one when the first is a short option taking an argument.
void response_argument(const char* line, const char* opt_letters, char* arg) {
  const char* p = line;
  while (*p != '\0' && !is_blank_char(*p)) ++p;
  std::size_t n = p - line;
  std::memcpy(arg, line, n);
  if ((line[0] == '-' || line[0] == '/') && line[1] != '\0' && line[1] != '-' &&
      std::strchr(opt_letters, line[1]) != nullptr) {
    while (*p != '\0' && is_blank_char(*p)) ++p;
    while (*p != '\0' && !is_blank_char(*p) &&
           n < static_cast<std::size_t>(MAX_TEXT))
      arg[n++] = *p++;
  }
  arg[n] = '\0';
}

// Whether a vector element is -R or --response-file (in any abbreviation;
// the long name is matched as it stands, so upper case does not match).
bool is_response_option(const char* element) {
  if (element[0] != '-' && element[0] != '/') return false;
  if (element[1] == 'R') return true;
  if (element[1] != '-') return false;
  char text[TEXT_BUF];
  copy_text(text, element + 2);
  int id = 0;
  match_long_option(text, id);
  return id == LONGOPT_RESPONSE_FILE;
}

struct free_deleter {
  void operator()(char* p) const { std::free(p); }
};

// The file to make for a name that does not exist: the name itself, or the
// target of the symbolic links it names (as opening it would create);
// empty for anything else.
std::string dangling_link_target(const char* name) {
  std::string path = name;
  for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
    std::string link(static_cast<std::size_t>(info.st_size) + 1, '\0');
    const ssize_t n = readlink(path.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) break;
    link.resize(static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind(DIR_SEP);
    if (link[0] == DIR_SEP || slash == std::string::npos)
      path = link;
    else
      path = path.substr(0, slash + 1) + link;
  }
  struct stat info;
  return lstat(path.c_str(), &info) != 0 && errno == ENOENT ? path
                                                            : std::string();
}

std::string directory_of(const std::string& path) {
  const std::size_t slash = path.rfind(DIR_SEP);
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string(1, DIR_SEP) : path.substr(0, slash);
}

// The header lines and elements 1 .. count-1 of the vector, but -R itself.
bool write_lines(FILE* fp, const char* filename, const char* header_word,
                 int count, char** vec) {
  bool ok = std::fprintf(fp,
                         "%c `%s' %s `%s' -- %04d/%02d/%02d %02d:%02d:%02d\n"
                         "%c\n",
                         ';', prgr_name != nullptr ? prgr_name : "",
                         header_word, filename, sys_year, sys_month, sys_day,
                         sys_hour, sys_min, sys_sec, ';') >= 0;
  for (int i = 1; ok && i < count; ++i) {
    if (is_response_option(vec[i])) continue;
    ok = std::fprintf(fp, "%s\n", vec[i]) >= 0;
  }
  return ok && std::fflush(fp) == 0;
}

// Whether a file is the one standard output or standard error writes to
// (-R /dev/stdout redirected into a file): replacing it would send the rest
// of the run to a file that is gone.
bool is_standard_stream(const struct stat& file) {
  for (int fd = 1; fd <= 2; ++fd) {
    struct stat info;
    if (fstat(fd, &info) == 0 && info.st_dev == file.st_dev &&
        info.st_ino == file.st_ino)
      return true;
  }
  return false;
}

// A device, a FIFO or a standard stream is written as it stands: there is
// no file to replace.
bool write_in_place(const char* path, const char* filename,
                    const char* header_word, int count, char** vec) {
  FILE* fp = std::fopen(path, "we");
  if (fp == nullptr) return false;
  bool ok = write_lines(fp, filename, header_word, count, vec);
  return std::fclose(fp) == 0 && ok;
}

// A regular file, or none yet: the lines go into a temporary file in the
// same directory, which takes the place of the file only when it is
// completely written and on the disk; a file size limit, a full disk or an
// unwritable directory leave the old file as it was. An existing file keeps
// its permissions (and its owner and group, where that may be set), and
// one that may not be written is not replaced.
bool write_by_rename(const std::string& path, const char* filename,
                     const char* header_word, int count, char** vec) {
  struct stat old;
  const bool exists = stat(path.c_str(), &old) == 0;
  if (exists && access(path.c_str(), W_OK) != 0) return false;
  const int fd =
      temp_file_create(TEMP_RSP, directory_of(path).c_str(), ".kron");
  if (fd < 0) return false;
  mode_t mode;
  if (exists) {
    mode = old.st_mode & 07777;
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Not ours to give away: the new file stays the writer's.
    }
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  FILE* fp = fchmod(fd, mode) == 0 ? fdopen(fd, "w") : nullptr;
  if (fp == nullptr) {
    close(fd);
    temp_file_remove(TEMP_RSP);
    return false;
  }
  bool ok = write_lines(fp, filename, header_word, count, vec) &&
            fsync(fileno(fp)) == 0;
  if (std::fclose(fp) != 0) ok = false;
  if (ok) ok = std::rename(temp_file_path(TEMP_RSP), path.c_str()) == 0;
  if (ok)
    temp_file_keep(TEMP_RSP);
  else
    temp_file_remove(TEMP_RSP);
  return ok;
}

}  // namespace

line_source stream_source(FILE* stream) {
  line_source src{fileno(stream), stream, false};
  struct stat info;
  src.regular =
      src.fd >= 0 && fstat(src.fd, &info) == 0 && S_ISREG(info.st_mode);
  return src;
}

source_file& source_file::operator=(source_file&& other) noexcept {
  if (this != &other) {
    if (source_.fd >= 0) ::close(source_.fd);
    source_ = other.source_;
    other.source_.fd = -1;
  }
  return *this;
}

source_file::~source_file() {
  if (source_.fd >= 0) ::close(source_.fd);
}

void join_path(const char* dir, const char* name) {
  join_into(line_buf, dir, name);
}

search_dirs environment_dirs() {
  return {env_value("HOME"), env_value("DPATH"), env_value("KRON_USR_LIBDIR"),
          env_value("KRON_SYS_LIBDIR")};
}

bool each_candidate(const char* name, int kind, const search_dirs* dirs,
                    char* path, char* scratch, candidate_fn take, void* ctx) {
  const candidate_walk walk{path, take, ctx};
  if (kind != FILE_INCL_SYS) {
    if (walk.as_given(name)) return true;
    if (std::strchr(name, DIR_SEP) != nullptr) return false;
  }
  // Looked up only now: a name that opens as it is given, such as an
  // include file named with its path, needs no environment.
  search_dirs env;
  if (dirs == nullptr) {
    env = environment_dirs();
    dirs = &env;
  }
  const char* home = dirs->home;
  if (kind != FILE_INCL_SYS) {
    if (home != nullptr && walk.in(home, name)) return true;
    if (dirs->dpath != nullptr) {
      copy_text(scratch, dirs->dpath);
      char* element = scratch;
      for (bool more = true; more;) {
        char* sep = std::strchr(element, LIST_SEP);
        more = sep != nullptr;
        if (more) *sep = '\0';
        if (*element == '\0' ? walk.as_given(name) : walk.in(element, name))
          return true;
        if (more) element = sep + 1;
      }
    }
  }
  if (home != nullptr) {
    if (dirs->usr_libdir != nullptr &&
        walk.below_home(home, dirs->usr_libdir, name))
      return true;
    if (walk.below_home(home, USR_LIBDIR, name)) return true;
  }
  if (dirs->sys_libdir != nullptr && walk.in(dirs->sys_libdir, name))
    return true;
  return walk.in(SYS_LIBDIR, name);
}

line_source whole_file_source(char* pool, std::size_t n) {
  std::memset(pool + n, 0, 1 + POOL_SLACK);
  pool[n + 1] = END_OF_FILE;
  return line_source{-1, nullptr, true};
}

const char* scan_include_lines(const char* p, int n,
                               std::vector<include_line>& found) {
  const char* const end = p + n;
  const char* q = p;
  for (;;) {
    // Where a line that cannot be told for sure leaves the scan: the
    // characters the reader passes over before a line are part of it.
    const char* const stop = q;
    while (q < end && *q != '\n' && *q != ';' &&
           !starts_line(static_cast<unsigned char>(*q), false))
      ++q;
    if (q == end) return end;
    const char c = *q;
    if (c == '\n') {
      ++q;
      continue;
    }
    const char* nl = static_cast<const char*>(
        std::memchr(q, '\n', static_cast<std::size_t>(end - q)));
    if (nl == nullptr) return stop;  // runs on into the next block
    if (c == ';') {
      q = nl + 1;
      continue;
    }
    if (c == '@' || c == '*') return stop;  // the reader ends the run there
    bool joins = nl[-1] == '\\';
    if (c == '#') {
      if (joins) return stop;
      found.push_back(
          {q, static_cast<int>(std::min<std::ptrdiff_t>(nl - q, MAX_LINE))});
      q = nl + 1;
      continue;
    }
    // Any other line, with the lines it is continued on.
    while (joins) {
      const char* piece = nl + 1;
      nl = static_cast<const char*>(
          std::memchr(piece, '\n', static_cast<std::size_t>(end - piece)));
      if (nl == nullptr) return stop;
      joins = nl > piece && nl[-1] == '\\';
    }
    q = nl + 1;
  }
}

source_file search_file(char* name, int kind) {
  std::string given(name, strnlen(name, MAX_TEXT));
  search_state st{kind, false, {}, 0};
  source_file fp = find_candidate(given.c_str(), st);
  if (!fp) {
    if (debug_level == DEB_ABORT) {
      if (!st.unreadable.empty())
        my_error(ERR_READ_FILE, st.unreadable.c_str(), 0,
                 std::strerror(st.reason), 0);
      my_error(ERR_FILE_NOT_FOUND, given.c_str(), 0, "", 0);
    }
    return fp;
  }
  copy_text(name, line_buf);
  return fp;
}

char* start_reading(const line_source& src, char* pool, int* in_pool,
                    const char* filename) {
  pool_reader r{src, pool, pool, 0, filename, false};
  *in_pool = r.refill() ? r.left : 0;
  return pool;
}

char* read_line_by_rules(const line_source& src, char* line, int* in_pool,
                         char* pool, char* ptr_pool, const char* filename,
                         int* line_number, int kind, bool* is_include,
                         bool* is_dvar) {
  *is_include = *is_dvar = false;
  pool_reader r{src, pool, ptr_pool, *in_pool, filename, *line_number != 0};
  const bool response = kind == FILE_RSP;
  int c;
  for (;;) {
    c = r.get();
    if (c < 0) {
      *in_pool = 0;
      return nullptr;
    }
    if (c == '\n') {
      ++*line_number;
    } else if (c == ';') {
      ++*line_number;
      while ((c = r.get()) >= 0 && c != '\n') {
      }
      line[0] = '\0';
      *in_pool = r.left;
      return r.pos;
    } else if (starts_line(c, response)) {
      break;
    }
  }
  ++*line_number;
  const int first = c;
  int len = 0;
  --r.pos;  // the first character is copied with the rest of its line
  ++r.left;
  copy_logical_line(r, line, len, *line_number);
  line[len] = '\0';
  *in_pool = r.left;
  if (!response) {
    if (first == '#') {
      *is_include = true;
    } else if (is_letter(first)) {
      *is_dvar = true;
      if (!assign_date_variable(line, filename, *line_number, DVAR_LOCAL))
        my_error(ERR_ILLEGAL_VAR_OP, filename, *line_number, line, 0);
    } else if (first == '@' || first == '*') {
      my_error(ERR_INVALID_DATE_FIELD, filename, *line_number, line, 0);
    }
  }
  return r.pos;
}

int parse_include_line(const char* line, char* name_out) {
  name_out[0] = '\0';
  static const char keyword[] = "#include";
  for (int i = 0; keyword[i] != '\0'; ++i) {
    char c = line[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != keyword[i]) return ERR_MALFORMED_INCLUDE;
  }
  const char* p = line + std::strlen(keyword);
  while (is_blank_char(*p)) ++p;
  char close;
  int kind;
  if (*p == '"') {
    close = '"';
    kind = FILE_INCL_USR;
  } else if (*p == '<') {
    close = '>';
    kind = FILE_INCL_SYS;
  } else {
    return ERR_MALFORMED_INCLUDE;
  }
  ++p;
  while (is_blank_char(*p)) ++p;
  const char* name = p;
  while (*p != '\0' && !is_blank_char(*p) && *p != '"' && *p != '>') ++p;
  std::size_t n = p - name;
  while (is_blank_char(*p)) ++p;
  if (n == 0 || *p != close) return ERR_MALFORMED_INCLUDE;
  if (n > static_cast<std::size_t>(MAX_TEXT)) n = MAX_TEXT;
  std::memcpy(name_out, name, n);
  name_out[n] = '\0';
  return kind;
}

void read_response_file(char* filename, const char* opt_letters, char*** vec,
                        int* count, int* count_max) {
  const source_file fp = search_file(filename, FILE_RSP);
  if (!fp) return;
  std::unique_ptr<char, free_deleter> pool(static_cast<char*>(
      my_malloc(POOL_SIZE, ERR_NO_MEMORY, "kron_fil", __LINE__, "pool", 0)));
  char line[TEXT_BUF];
  char arg[TEXT_BUF];
  int in_pool = 0;
  int line_number = 0;
  bool is_include = false;
  bool is_dvar = false;
  char* pos = pool.get();
  while ((pos = read_line(fp.source(), line, &in_pool, pool.get(), pos,
                          filename, &line_number, FILE_RSP, &is_include,
                          &is_dvar)) != nullptr) {
    if (line[0] == '\0') continue;
    response_argument(line, opt_letters, arg);
    if (is_switch_noise(arg)) continue;
    if (*count > MY_ARGC_LIMIT) too_many_arguments();
    if (*count_max <= *count) {
      KRON_CHECK("kron_fil",
                 static_cast<unsigned>(*count_max) + MY_ARGC_MAX <= testval);
      int grown = *count_max + MY_ARGC_MAX;
      *vec = static_cast<char**>(my_realloc(*vec, grown * sizeof(char*),
                                            ERR_NO_MEMORY, "kron_fil", __LINE__,
                                            "my_argc", grown));
      *count_max = grown;
    }
    std::size_t n = std::strlen(arg);
    char* copy = static_cast<char*>(my_malloc(n + 1, ERR_NO_MEMORY, "kron_fil",
                                              __LINE__, "my_argc", *count));
    std::memcpy(copy, arg, n + 1);
    (*vec)[(*count)++] = copy;
  }
}

void write_response_file(const char* filename, const char* header_word,
                         int count, char** vec) {
  struct stat info;
  bool ok = false;
  if (stat(filename, &info) == 0) {
    char real[PATH_MAX];
    if (!S_ISREG(info.st_mode) || is_standard_stream(info))
      ok = !S_ISDIR(info.st_mode) &&
           write_in_place(filename, filename, header_word, count, vec);
    else if (realpath(filename, real) != nullptr)
      ok = write_by_rename(real, filename, header_word, count, vec);
  } else if (errno == ENOENT) {
    const std::string path = dangling_link_target(filename);
    if (!path.empty())
      ok = write_by_rename(path, filename, header_word, count, vec);
  }
  if (wants_trace(ok)) trace(FILE_TEXTS.trace_write, header_word, filename, ok);
  if (!ok) my_error(ERR_WRITE_RSP_FILE, filename, 0, "", 0);
}
