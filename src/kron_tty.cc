// kron_tty: the output line writer with its pager, the highlighting
// sequences, and the terminal set-up (screen size, termcap entry).
//
// Every line of output passes through print_text. Redirected output, mail and
// a terminal with standard error redirected take the plain path: one write,
// sequences as they are. On a terminal the writer sends the highlighting
// sequences through tputs, so they take no column, and counts the screen rows
// each line takes for the pager. The termcap interface is the one of ncurses;
// it keeps the loaded entry itself and leaves the caller's buffer untouched.
#include "kron_tty.h"

#include <sys/ioctl.h>
#define NCURSES_NOMACROS
#include <curses.h>
#include <termcap.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console.h"
#include "edition/tty.h"
#include "encoding.h"
#include "kron_utl.h"
#include "mailer.h"
#include "settings.h"

namespace {

// Built-in sequences: byte 0x11/0x10 and the guillemets 0xAE/0xAF show as
// triangles and guillemets in the PC code pages.
constexpr const char* MARK_SEQS[4] = {"\x11", "\x10", "\xAE", "\xAF"};

// The marking characters in the console's encoding: in UTF-8 mode the
// characters those bytes show.
const char* const* marking_seqs() {
  static const std::string utf8[4] = {
      cp850_to_utf8(MARK_SEQS[0]), cp850_to_utf8(MARK_SEQS[1]),
      cp850_to_utf8(MARK_SEQS[2]), cp850_to_utf8(MARK_SEQS[3])};
  static const char* const utf8_seqs[4] = {utf8[0].c_str(), utf8[1].c_str(),
                                           utf8[2].c_str(), utf8[3].c_str()};
  return utf8_mode ? utf8_seqs : MARK_SEQS;
}
constexpr const char* ANSI_SEQS[4] = {"\x1b[1m", "\x1b[0m", "\x1b[36m",
                                      "\x1b[0m"};
constexpr const char* BLANK_SEQ = " ";  // highlighting disabled

// The termcap capabilities of the four slots, read in this order.
constexpr const char* TC_CAPS[4] = {"mr", "me", "md", "me"};

constexpr int TC_ENTRY_SIZE = 4096;  // the termcap entry buffer
constexpr int TC_PATH_MAX = 256;     // a found termcap.dat path, terminator
                                     // included

hls_slot* const slots[4] = {&hls1_start, &hls1_end, &hls2_start, &hls2_end};

char* buf_hls[4];  // the -H sequences
char* area;        // the termcap sequences

int pager_lines;   // screen lines written since the last prompt
FILE* tty_stream;  // the stream of the current print_text call

bool tc_done;       // termcap initialisation has been attempted
bool tc_ok = true;  // and its result
char tc_entry[TC_ENTRY_SIZE];

// --- highlighting -----------------------------------------------------------

void set_pair(int pair, const char* const seqs[4]) {
  slots[2 * pair]->seq = seqs[2 * pair];
  slots[2 * pair + 1]->seq = seqs[2 * pair + 1];
}

// Characters without a leading run of termcap padding digits; a marking
// character has length 1 in either encoding.
int sequence_length(const char* seq) {
  const char* p = seq;
  while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
  return static_cast<int>(text_chars(p));
}

int digit_value(char c, int base) {
  int d;
  if (c >= '0' && c <= '9') {
    d = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    d = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    d = c - 'A' + 10;
  } else {
    return -1;
  }
  return d < base ? d : -1;
}

// Replaces the escapes of one -H field. False when a number escape holds an
// invalid digit or gives the byte 0, which would end the sequence early.
bool unescape_field(const std::string& field, std::string& out) {
  out.clear();
  const std::size_t n = field.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = field[i];
    if (c != '\\' || i + 1 >= n) {
      out += c;
      ++i;
      continue;
    }
    const char e = field[i + 1];
    if (e == 'e' || e == 'E') {
      out += '\x1b';
      i += 2;
      continue;
    }
    int base;
    std::size_t first;
    std::size_t count;
    if (e == 'x' || e == 'X') {
      base = 16;
      first = i + 2;
      count = 2;
    } else if (e >= '0' && e <= '9') {
      base = 8;
      first = i + 1;  // the digit after the backslash is the first of three
      count = 3;
    } else {
      out += c;
      out += e;
      i += 2;
      continue;
    }
    const std::size_t last = first + count < n ? first + count : n;
    int value = 0;
    for (std::size_t k = first; k < last; ++k) {
      const int d = digit_value(field[k], base);
      if (d < 0) return false;
      value = value * base + d;
    }
    if ((value & 0xFF) == 0) return false;
    out += static_cast<char>(value);
    i = last;
  }
  return true;
}

void store_hl_field(int slot, const std::string& text) {
  buf_hls[slot] = static_cast<char*>(my_realloc(buf_hls[slot], text.size() + 1,
                                                ERR_NO_MEMORY, "kron_tty",
                                                __LINE__, "buf_hls", 0));
  std::memcpy(buf_hls[slot], text.c_str(), text.size() + 1);
  slots[slot]->seq = buf_hls[slot];
}

// Fills the pairs not yet set from the terminal's capabilities; a pair is
// set only when both of its capabilities exist.
void read_termcap_seqs(bool& pair1, bool& pair2) {
  const bool was_set[2] = {pair1, pair2};
  const char* found[4] = {};
  for (int i = 0; i < 4; ++i) {
    if (was_set[i / 2]) continue;
    found[i] = tgetstr(const_cast<char*>(TC_CAPS[i]), nullptr);
    if (found[i] == nullptr) break;
  }
  std::size_t size = 0;
  bool take[2];
  for (int pair = 0; pair < 2; ++pair) {
    take[pair] = found[2 * pair] != nullptr && found[2 * pair + 1] != nullptr;
    if (take[pair]) {
      size +=
          std::strlen(found[2 * pair]) + std::strlen(found[2 * pair + 1]) + 2;
    }
  }
  if (size == 0) return;
  // ncurses keeps the entry to itself, so the area is sized by what it holds.
  area = static_cast<char*>(
      my_realloc(area, size, ERR_NO_MEMORY, "kron_tty", __LINE__, "area", 0));
  char* p = area;
  for (int pair = 0; pair < 2; ++pair) {
    if (!take[pair]) continue;
    for (int i = 2 * pair; i < 2 * pair + 2; ++i) {
      std::strcpy(p, found[i]);
      slots[i]->seq = p;
      p += std::strlen(p) + 1;
    }
  }
  if (take[0]) pair1 = true;
  if (take[1]) pair2 = true;
}

// --- terminal set-up
// -----------------------------------------------------------

// The first directory of INIT, PATH or DPATH that holds termcap.dat.
bool find_termcap_file(std::string& found) {
  for (const char* var : {"INIT", "PATH", "DPATH"}) {
    const char* list = std::getenv(var);
    if (list == nullptr) continue;
    const char* p = list;
    for (;;) {
      const char* end = std::strchr(p, ':');
      const std::string dir(p, end != nullptr ? end - p : std::strlen(p));
      // An empty element is the working directory, as in PATH.
      std::string path = dir;
      if (!path.empty() && path.back() != '/') path += '/';
      path += "termcap.dat";
      if (path.size() < TC_PATH_MAX) {
        file_ptr fp(std::fopen(path.c_str(), "r"));
        if (fp) {
          found = path;
          return true;
        }
      }
      if (end == nullptr) break;
      p = end + 1;
    }
  }
  return false;
}

bool env_size(const char* rows_var, const char* cols_var, int& rows,
              int& cols) {
  const char* r = std::getenv(rows_var);
  if (r == nullptr || *r == '\0') return false;
  const char* c = std::getenv(cols_var);
  if (c == nullptr || *c == '\0') return false;
  const int rv = read_number(r);
  const int cv = read_number(c);
  if (rv <= 0 || cv <= 0) return false;
  rows = rv;
  cols = cv;
  return true;
}

// --- output line writer
// -------------------------------------------------------

int tty_putc(int c) {
  return std::putc(c, tty_stream);
}

void send_sequence(const char* seq) {
  tputs(seq, 1, tty_putc);
}

bool starts_with(const char* p, const char* seq) {
  return *seq != '\0' && std::strncmp(p, seq, std::strlen(seq)) == 0;
}

// Counts one screen line of `width` visible characters; prompts after a
// screenful.
void count_screen_line(int width, bool highlighted) {
  if (!pager_flag) return;
  int extra = 0;
  if (tty_am && tty_cols > 0) {
    extra = width / tty_cols;
    if (extra > 0 && tty_xn && width % tty_cols == 0) --extra;
  }
  if (pager_lines + extra < tty_rows - 1) {
    pager_lines += 1 + extra;
    return;
  }
  if (highlighted) send_sequence(hls1_start.seq);
  std::fputs(pager_prompt, tty_stream);
  if (highlighted) send_sequence(hls1_end.seq);
  std::fflush(tty_stream);
  if (!pager_answer(pager_input != nullptr ? pager_input : stdin)) {
    my_exit(EXIT_STAT_HELP);
  }
  pager_lines = 0;
}

// The terminal path: sequences sent through tputs, screen lines counted.
void write_to_terminal(FILE* stream, const char* text) {
  tty_stream = stream;
  const bool convert = highlight_flag && !emu_hls;
  if (std::strchr(text, '\n') == nullptr &&
      (!convert || (std::strstr(text, hls1_start.seq) == nullptr &&
                    std::strstr(text, hls2_start.seq) == nullptr))) {
    std::fprintf(stream, "%s\n", text);
    count_screen_line(static_cast<int>(text_width(text)), convert);
    return;
  }
  const char* pending_end = nullptr;  // inside a pair: its end sequence
  int width = 0;
  // The ordinary characters written since the last sequence or newline
  // begin here; their columns are added up when the run ends.
  const char* run = text;
  auto end_run = [&width, &run](const char* at) {
    width += static_cast<int>(text_width(std::string_view(run, at - run)));
  };
  const char* p = text;
  while (*p != '\0') {
    if (convert) {
      if (pending_end == nullptr) {
        const hls_slot* start = nullptr;
        const char* end = nullptr;
        if (starts_with(p, hls1_start.seq)) {
          start = &hls1_start;
          end = hls1_end.seq;
        } else if (starts_with(p, hls2_start.seq)) {
          start = &hls2_start;
          end = hls2_end.seq;
        }
        if (start != nullptr) {
          end_run(p);
          send_sequence(start->seq);
          p += std::strlen(start->seq);
          run = p;
          pending_end = end;
          continue;
        }
      } else if (starts_with(p, pending_end)) {
        end_run(p);
        send_sequence(pending_end);
        p += std::strlen(pending_end);
        run = p;
        pending_end = nullptr;
        continue;
      }
    }
    std::putc(*p, stream);
    if (*p == '\n') {
      end_run(p);
      count_screen_line(width, convert);
      width = 0;
      run = p + 1;
    }
    ++p;
  }
  std::putc('\n', stream);
  end_run(p);
  count_screen_line(width, convert);
}

}  // namespace

hls_slot hls1_start = {"\x11", 1}, hls1_end = {"\x10", 1};
hls_slot hls2_start = {"\xAE", 1}, hls2_end = {"\xAF", 1};
bool emu_hls = true;
int tty_rows = -1;
int tty_cols = -1;
bool tty_am = true;
bool tty_xn = false;
FILE* pager_input = nullptr;

void write_block(FILE* stream, const char* data, std::size_t len) {
  if (stream == stdout && std::fflush(stream) == 0) {
    const int fd = fileno(stream);
    while (len > 0) {
      const ssize_t n = write(fd, data, len);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      data += n;
      len -= static_cast<std::size_t>(n);
    }
  }
  if (len > 0) std::fwrite(data, 1, len, stream);
}

FILE* plain_stream(FILE* stream) {
  if (is_tty && is_tty1 && is_tty2) return nullptr;
  return mail_file != nullptr && stream != stderr ? mail_file : stream;
}

void print_text(FILE* stream, char* text, int mode) {
  if (suppr_cal_flag && mode == OUT_SHEET) {
    *text = '\0';
    return;
  }
  if (FILE* out = plain_stream(stream)) {
    // The text and its newline in one write: the newline stands in for the
    // terminator while it is written.
    const std::size_t len = std::strlen(text);
    text[len] = '\n';
    std::fwrite(text, 1, len + 1, out);
    text[len] = '\0';
  } else {
    write_to_terminal(stream, text);
  }
  *text = '\0';
}

bool pager_answer(FILE* in) {
  int c = std::getc(in);
  for (;;) {
    if (c == EOF) return false;
    c = std::tolower(c);
    if (c == 'q') {
      do c = std::getc(in);
      while (c != '\n' && c != EOF);
      return false;
    }
    if (c == '\n') return true;
    c = std::getc(in);
  }
}

void parse_hl_seq(const char* arg, bool& pair1, bool& pair2) {
  pair1 = pair2 = false;
  std::string seqs[4];
  bool given[4] = {};
  const char* p = arg;
  for (int f = 0; f < 4; ++f) {
    const char* end = std::strchr(p, ':');
    const std::size_t len = end != nullptr ? end - p : std::strlen(p);
    if (len >= MAX_TEXT) break;
    if (!unescape_field(std::string(p, len), seqs[f])) break;
    given[f] = !seqs[f].empty();
    if (end == nullptr) break;
    p = end + 1;
  }
  bool give[2];
  bool single[2];
  for (int pair = 0; pair < 2; ++pair) {
    const std::string& start = seqs[2 * pair];
    const std::string& end = seqs[2 * pair + 1];
    single[pair] = text_chars(start) == 1;
    give[pair] = given[2 * pair] && given[2 * pair + 1] &&
                 single[pair] == (text_chars(end) == 1);
  }
  bool take[2];
  if (give[0] && give[1] && single[0] && single[1]) {
    emu_hls = true;
    take[0] = take[1] = true;
  } else {
    for (int pair = 0; pair < 2; ++pair) {
      take[pair] = give[pair] && single[pair] == emu_hls;
    }
  }
  for (int pair = 0; pair < 2; ++pair) {
    if (!take[pair]) continue;
    store_hl_field(2 * pair, seqs[2 * pair]);
    store_hl_field(2 * pair + 1, seqs[2 * pair + 1]);
  }
  pair1 = take[0];
  pair2 = take[1];
}

void init_highlighting(const char* hl_seq) {
  if (!highlight_flag) {
    emu_hls = true;
    for (hls_slot* slot : slots) slot->seq = BLANK_SEQ;
  } else {
    emu_hls = !is_tty;
    bool pair1 = false;
    bool pair2 = false;
    if (hl_seq != nullptr) parse_hl_seq(hl_seq, pair1, pair2);
    if (!(pair1 && pair2)) {
      if (!emu_hls) {
        if (init_termcap()) read_termcap_seqs(pair1, pair2);
        if (std::getenv("KRONANSI") != nullptr) {
          if (!pair1) set_pair(0, ANSI_SEQS);
          if (!pair2) set_pair(1, ANSI_SEQS);
          pair1 = pair2 = true;
        } else if (!pair1 || !pair2) {
          emu_hls = true;
          pair1 = pair2 = false;
        }
      }
      if (emu_hls) {
        if (!pair1) set_pair(0, marking_seqs());
        if (!pair2) set_pair(1, marking_seqs());
      }
    }
  }
  for (hls_slot* slot : slots) slot->len = sequence_length(slot->seq);
}

void get_tty_size(int* rows, int* cols) {
  int r = 0;
  int c = 0;
  winsize ws{};
  if (env_size("LINES", "COLUMNS", r, c) || env_size("LI", "CO", r, c)) {
    // the environment decides
  } else if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 &&
             ws.ws_col > 0) {
    r = ws.ws_row;
    c = ws.ws_col;
  } else {
    r = 25;
    c = 80;
    if (init_termcap()) {
      const int li = tgetnum(const_cast<char*>("li"));
      const int co = tgetnum(const_cast<char*>("co"));
      if (li != -1 && co != -1) {
        r = li;
        c = co;
        tty_am = tgetflag(const_cast<char*>("am")) != 0;
        tty_xn = tgetflag(const_cast<char*>("xn")) != 0;
      }
    }
  }
  if (r > 1) --r;
  *rows = r;
  *cols = c;
}

bool init_termcap() {
  if (tc_done) return tc_ok;
  const char* termcap = std::getenv("TERMCAP");
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') term = "ansi";
  if (termcap == nullptr || *termcap == '\0') {
    std::string path;
    if (find_termcap_file(path)) setenv("TERMCAP", path.c_str(), 1);
  }
  // The entry's own "li" and "co", not LINES and COLUMNS applied by ncurses:
  // the environment has been asked already.
  use_env(false);
  const int result = tgetent(tc_entry, term);
  if (result < 0 && debug_level >= DEB_INTERNAL) {
    std::fprintf(stderr, "%s.\n\n", tc_msg_no_file);
  } else if (result == 0 && debug_level >= DEB_INTERNAL) {
    std::fprintf(stderr, "%s.\n\n", tc_msg_unknown);
  }
  tc_done = true;
  tc_ok = result > 0;
  return tc_ok;
}

void reset_tty_state() {
  pager_lines = 0;
  pager_input = nullptr;
  tc_done = false;
  tc_ok = true;
  tty_rows = tty_cols = -1;
  tty_am = true;
  tty_xn = false;
  emu_hls = true;
  set_pair(0, marking_seqs());
  set_pair(1, marking_seqs());
  for (hls_slot* slot : slots) slot->len = 1;
}
