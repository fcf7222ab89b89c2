// kron_rcu: the warning period and the fixed date list.
//
// fixed_date_list makes the list's frame from the settings (make_list_frame:
// the span, the period bounds, the date the period treats as today, the week
// start and the period kind), feeds the holidays and every line of the
// resource files through the line check, completes the list with the dates
// that have no entry under the upper-case option forms, sorts the entries as
// texts (which sorts them by date) and prints them, or hands them to the
// export (--icalendar, --json) or the HTML page (--html). The settings are
// only read, so the sheets can print one list after another. The entries
// are kept by kron_rcu/entries.cc and sorted by kron_rcu/sort.cc.
//
// Period bounds are days of the processed year in the reduced counting of
// year_day, the end exclusive; equal bounds are an empty period.
#include "kron_rcu.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "console.h"
#include "edition/date_style.h"
#include "edition/edition.h"
#include "edition/rcu.h"
#include "export/export.h"
#include "html/html.h"
#include "kron.h"
#include "kron_fil.h"
#include "kron_fil/read_ahead.h"
#include "kron_hdy.h"
#include "kron_rcc.h"
#include "kron_rcu/entries.h"
#include "kron_rcu/sort.h"
#include "kron_tty.h"
#include "kron_utl.h"
#include "list_frame.h"
#include "settings.h"

namespace {

// The date of day `yday` (reduced counting) of year `y`.
list_date date_of_year_day(int yday, int y) {
  list_date d{};
  day_number_to_date(date_to_day_number(1, 1, y) + yday - 1, d.day, d.month,
                     d.year);
  return d;
}

// --- holidays
// -----------------------------------------------------------------

// Passes the holidays of the holiday list to the line check: all of them
// with e, the legal days only with E.
void feed_holidays(const list_frame& f) {
  const int date_len = len_year_max + 4;
  const int name_pos = len_year_max + 5;
  for (int i = 0; i < HD_ELEMS_MAX; ++i) {
    const char* h = hd_list[i];
    if (h == nullptr) continue;
    if (rc_enable_hdl_flag && holiday_mark(h) == '*') continue;
    int name_len = holiday_name_end(h) - name_pos;
    if (name_len <= 0) continue;
    while (name_len > 0 && h[name_pos + name_len - 1] == ' ') --name_len;
    if (name_len == 0) continue;
    char line[TEXT_BUF];
    std::snprintf(line, sizeof line, "%.*s %.*s", date_len, h, name_len,
                  h + name_pos);
    int line_number = i;
    rc_match_line(
        line, RCU_ORIGIN_HOLIDAYS, line_number, rc_elems_count, f,
        holiday_mark(h) == '*' ? SOURCE_HOLIDAY : SOURCE_LEGAL_HOLIDAY);
  }
}

// Holidays of the processed year, and of the neighbouring year that a
// tomorrow or week period reaches into.
void take_in_holidays(const list_frame& f) {
  if (!rc_enable_hda_flag && !rc_enable_hdl_flag) return;
  feed_holidays(f);
  if (!holiday_flag) free_holiday_list();

  if (!(f.tomorrow || f.week) || f.by_command || week_one_month_flag ||
      week_two_months_flag)
    return;
  const bool only_forwards = f.forwards && !f.backwards;
  const bool only_backwards = f.backwards && !f.forwards;
  const int y = f.year;
  int neighbours[2];
  int n = 0;
  if (f.period_start <= 0 && y > YEAR_FIRST && !only_forwards)
    neighbours[n++] = y - 1;
  if (f.period_end > reduced_year_length(y) + 1 && y < YEAR_LAST &&
      !only_backwards)
    neighbours[n++] = y + 1;
  bool computed = false;
  for (int i = 0; i < n; ++i) {
    if (!is_holiday_year(neighbours[i], f.fiscal_month)) continue;
    holiday_table_of(neighbours[i], f.fiscal_month, true, true);
    feed_holidays(f);
    free_holiday_list();
    computed = true;
  }
  // The marks of the processed year highlight the list, and the eternal
  // holiday list may still need its entries.
  if (computed && is_holiday_year(y, f.fiscal_month)) {
    holiday_table_of(y, f.fiscal_month, true, true);
    if (!holiday_flag) free_holiday_list();
  }
}

// --- resource files
// -------------------------------------------------------------

// The read buffers of a run: one for the resource file being read and one
// for the include file it names, each made when first needed and kept for
// every further file, so that ten thousand include files take no
// allocation each; and the include files read ahead.
struct read_pools {
  char* file = nullptr;
  char* include = nullptr;
  include_read_ahead ahead;

  explicit read_pools(const date_filter& filter) : ahead(filter) {}
  read_pools(const read_pools&) = delete;
  read_pools& operator=(const read_pools&) = delete;
  ~read_pools() {
    std::free(file);
    std::free(include);
  }
  char* get(bool is_included) {
    char*& pool = is_included ? include : file;
    if (pool == nullptr) {
      pool = static_cast<char*>(my_malloc(POOL_SIZE, ERR_NO_MEMORY, "kron_rcu",
                                          __LINE__,
                                          is_included ? "pool2" : "pool", 0));
      // The date filter reads whole words past a line's end: they are
      // never the bytes of a file, but they are defined.
      std::memset(pool, 0, POOL_SIZE);
    }
    return pool;
  }
};

void match_lines_of(const line_source& src, char* name, const list_frame& f,
                    const date_filter& filter, read_pools& pools,
                    bool is_included);
template <bool READ_AHEAD>
void match_lines_in(const line_source& src, char* name, const list_frame& f,
                    const date_filter& filter, read_pools& pools,
                    bool is_included, char* pool, char* ptr, int in_pool,
                    const pass_result* passes = nullptr, int pass_count = 0);

// An include file is read ahead, or else searched and read here; either
// way the includer's local date variables outlive it unchanged.
void read_include(const char* line, const char* includer, int line_number,
                  const list_frame& f, const date_filter& filter,
                  read_pools& pools) {
  char name[TEXT_BUF];
  ahead_file ahead;
  source_file file;
  const bool read_ahead = pools.ahead.take(line, ahead);
  if (read_ahead) {
    std::memcpy(name, ahead.path, std::strlen(ahead.path) + 1);
  } else {
    const int kind = parse_include_line(line, name);
    if (kind != FILE_INCL_USR && kind != FILE_INCL_SYS)
      my_error(ERR_MALFORMED_INCLUDE, includer, line_number, line, 0);
    file = search_file(name, kind);
    if (!file) return;
  }
  local_date_vars saved;
  save_local_variables(saved);
  if (read_ahead)
    match_lines_in<true>(ahead.src, name, f, filter, pools, true, ahead.pool,
                         ahead.pool, ahead.size, ahead.passes,
                         ahead.pass_count);
  else
    match_lines_of(file.source(), name, f, filter, pools, true);
  restore_local_variables(saved);
}

void match_lines_of(const line_source& src, char* name, const list_frame& f,
                    const date_filter& filter, read_pools& pools,
                    bool is_included) {
  char* pool = pools.get(is_included);
  int in_pool = 0;
  char* ptr = start_reading(src, pool, &in_pool, name);
  match_lines_in<false>(src, name, f, filter, pools, is_included, pool, ptr,
                        in_pool);
}

// The lines of a file whose first block is in `pool`, from `ptr` with
// `in_pool` bytes unread. The plain lines the filter turns away are passed
// over in the read buffer; every other line goes to the line check. A file
// read ahead brings the first passes over it, made already (`passes`); the
// other files' loop does not look for them.
template <bool READ_AHEAD>
void match_lines_in(const line_source& src, char* name, const list_frame& f,
                    const date_filter& filter, read_pools& pools,
                    bool is_included, char* pool, char* ptr, int in_pool,
                    const pass_result* passes, int pass_count) {
  char line[TEXT_BUF];
  int line_number = 0;
  bool is_include = false, is_dvar = false;
  for (;;) {
    if (READ_AHEAD && pass_count > 0 && ptr == pool + passes->from) {
      ptr = pool + passes->to;
      in_pool -= static_cast<int>(passes->to - passes->from);
      line_number += static_cast<int>(passes->passed);
      ++passes;
      --pass_count;
    } else if (filter.active) {  // not even the call for the other lists
      ptr = pass_lines_that_cannot_hit(filter, ptr, in_pool, line_number);
    }
    std::size_t len = 0;
    if (plain_line_at(in_pool, ptr, len) != nullptr) {
      // The line read_line would return.
      ptr = take_plain_line(line, &in_pool, ptr, len, &line_number);
      is_include = is_dvar = false;
    } else {
      ptr = read_line_by_rules(src, line, &in_pool, pool, ptr, name,
                               &line_number, FILE_RC, &is_include, &is_dvar);
      if (ptr == nullptr) break;
    }
    if (is_include) {
      if (is_included)
        my_error(ERR_INVALID_SUB_INCLUDE, name, line_number, line, 0);
      read_include(line, name, line_number, f, filter, pools);
      pools.ahead.look_ahead(src, ptr, in_pool);
    } else if (*line != '\0' && !is_dvar) {
      rc_match_line(line, name, line_number, rc_elems_count, f);
    }
  }
}

// The -f/-F list of names separated by '+', or the standard file.
void read_resource_files(const list_frame& f) {
  const date_filter filter = make_date_filter(f);
  read_pools pools(filter);
  char list[TEXT_BUF];
  std::snprintf(list, sizeof list, "%s",
                rc_filename != nullptr ? rc_filename : "kronrc");
  char* pos = list;
  for (;;) {
    char* plus = std::strchr(pos, '+');
    if (plus != nullptr) *plus = '\0';
    if (*pos != '\0') {
      char name[TEXT_BUF];
      std::snprintf(name, sizeof name, "%s", pos);
      source_file file = search_file(name, FILE_RC);
      if (file) {
        inherit_global_variables();
        match_lines_of(file.source(), name, f, filter, pools, false);
        pools.ahead.end_of_file();
        file = source_file();
        reset_local_variables();
      }
    }
    if (plus == nullptr) break;
    pos = plus + 1;
  }
}

// --- completion and sorting
// -------------------------------------------------------

// Gives every day of the period without an entry an empty one.
void complete_dates(const list_frame& f) {
  sort_ascending();
  const int date_len = len_year_max + 4;
  const int known = rc_elems_count;
  int k = 0;
  const bool may_cross = f.tomorrow || f.week;
  auto visit = [&](int d, int m, int y) {
    char key[32];
    std::snprintf(key, sizeof key, "%0*d%02d%02d", len_year_max, y, m, d);
    while (k < known && std::strncmp(rc_elems[k], key, date_len) < 0) ++k;
    if (k < known && std::strncmp(rc_elems[k], key, date_len) == 0) return;
    char line[TEXT_BUF];
    std::snprintf(line, sizeof line, "%s ", key);
    int line_number = 0;
    rc_match_line(line, RCU_ORIGIN_INTERNAL, line_number, rc_elems_count, f,
                  SOURCE_INTERNAL);
  };
  const int first_number = date_to_day_number(1, 1, f.year);
  for (int yd = f.period_start; yd < f.period_end; ++yd) {
    // A period at the ends of the calendar keeps only the days that exist.
    if (!day_number_exists(first_number + yd - 1)) continue;
    int d, m, y;
    day_number_to_date(first_number + yd - 1, d, m, y);
    if (y != f.year && !may_cross) continue;
    visit(d, m, y);
  }
  // A year that starts at a later month runs on into the next year; the line
  // check keeps only the days of the span.
  if (f.fiscal_month > 1 && f.year < YEAR_LAST) {
    const int next = f.year + 1;
    const int number = date_to_day_number(1, 1, next);
    for (int i = 0;; ++i) {
      int d, m, y;
      day_number_to_date(number + i, d, m, y);
      if (y != next) break;
      visit(d, m, y);
    }
  }
}

// --- output
// -----------------------------------------------------------------------

// Bytes an output line is put together in, its terminator included.
constexpr int LINE_ROOM = 2 * TEXT_BUF;

// One output line under construction in LINE_ROOM bytes at `buf`; pieces
// that do not fit are cut (the printed line is cut at MAX_TEXT anyway).
struct line_builder {
  char* buf;
  int len = 0;

  explicit line_builder(char* room) : buf(room) {}
  void add(const char* s, std::size_t n) {
    n = std::min(n, room());
    std::memcpy(buf + len, s, n);
    len += static_cast<int>(n);
  }
  void add(const char* s) { add(s, std::strlen(s)); }
  void add(char c) { add(&c, 1); }
  void blanks(int n) {
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(n, 0)), room());
    std::memset(buf + len, ' ', count);
    len += static_cast<int>(count);
  }
  // `value` right-aligned in `width` columns, padded with `pad` ("%*d",
  // "%0*d"); negative values do not occur here.
  void number(int value, int width, char pad) {
    char digits[16];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value > 0 && n < 15);
    for (int i = n; i < width; ++i) add(pad);
    while (n > 0) add(digits[--n]);
  }

 private:
  std::size_t room() const {
    return static_cast<std::size_t>(LINE_ROOM - 1 - len);
  }
};

// The lines of the list on their way out. Where print_text would write each
// line as it is, the lines are gathered in a block and written in large
// pieces; on a terminal each line goes through print_text, which converts
// the highlighting sequences and pages.
struct list_writer {
  static constexpr std::size_t BLOCK = 32 * 1024;  // bytes gathered at most

  FILE* out = plain_stream(stdout);  // none: line by line
  std::size_t used = 0;
  char block[BLOCK];

  // Where the next line is put together: LINE_ROOM bytes.
  char* room() {
    if (used > BLOCK - LINE_ROOM) flush();
    return block + used;
  }
  // The line put together at room(), `len` bytes of it, cut at MAX_TEXT.
  void end_line(int len) {
    char* line = block + used;
    len = std::min(len, MAX_TEXT);
    if (out == nullptr) {
      line[len] = '\0';
      print_text(stdout, line, OUT_TEXT);
      return;
    }
    line[len] = '\n';
    used += static_cast<std::size_t>(len) + 1;
  }
  // end_line for a line of at most MAX_TEXT bytes.
  void end_plain_line(std::size_t len) {
    if (out == nullptr) {
      end_line(static_cast<int>(len));
      return;
    }
    block[used + len] = '\n';
    used += len + 1;
  }
  // A line of its own, such as the group separator.
  void text_line(const std::string& text) {
    line_builder line(room());
    line.add(text.data(), cut_length(text, MAX_TEXT));
    end_line(line.len);
  }
  // Writes what is gathered; before anything else is written.
  void flush() {
    if (used > 0) write_block(out, block, used);
    used = 0;
  }
};

void print_line(const char* text, int len) {
  len = static_cast<int>(cut_length(
      std::string_view(text, static_cast<std::size_t>(len)), MAX_TEXT));
  std::memcpy(line_buf, text, static_cast<std::size_t>(len));
  line_buf[len] = '\0';
  print_text(stdout, line_buf, OUT_TEXT);
}

void print_line(const std::string& text) {
  print_line(text.data(), static_cast<int>(text.size()));
}

bool is_holiday_mark(int d, int m, int y) {
  if (m < 1 || m > 12) return false;
  const int value = cal_julian_flag ? year_day(d, m, y) : d;
  for (int i = 0; i < 12 && hd_marks[m - 1][i] != 0; ++i)
    if (hd_marks[m - 1][i] == value) return true;
  return false;
}

// The group separator: '~' starts a new line, "\~" is a '~'.
std::string group_separator() {
  std::string sep;
  for (const char* s = rc_grp_sep; *s != '\0'; ++s) {
    if (*s == '\\' && s[1] == '~') {
      sep += '~';
      ++s;
    } else if (*s == '~') {
      sep += '\n';
    } else {
      sep += *s;
    }
  }
  return sep;
}

int digits_of(int n) {
  int w = 1;
  while (n >= 10) {
    n /= 10;
    ++w;
  }
  return w;
}

// Week, weekday and date columns of an entry; `visible` receives their
// width on the screen (highlighting sequences take none).
void date_columns(int d, int m, int y, const list_date& today, line_builder& s,
                  int& visible) {
  const int start_len = s.len;
  if (rc_week_number_flag) {
    const int wk = week_of_year(d, m, y);
    s.add('|');
    if (wk >= 1) {
      s.number(wk, 2, '0');
      s.add('|');
      s.blanks(week_pad);
    } else {
      s.number(y == REFORM_YEAR + 1 ? 51 : 53, 2, '0');
      s.add("/1|");
    }
    s.add(' ');
  }
  s.add(style_weekday(weekday_of(d, m, y)));
  s.add(", ");

  const bool both = rc_both_dates_flag;
  const bool julian = rc_julian_flag && !both;
  const int j = year_day(d, m, y);
  const hls_slot* start = nullptr;
  const hls_slot* end = nullptr;
  if (d == today.day && m == today.month && y == today.year) {
    start = &hls1_start;
    end = &hls1_end;
  } else if (is_holiday_mark(d, m, y)) {
    start = &hls2_start;
    end = &hls2_end;
  }
  if (!edition_date_style.day_first && !julian) {
    s.add(month_name3(m));
    s.add(' ');
  }
  const int value = julian ? j : d;
  const int width = julian ? 3 : 2;
  int hidden = 0;
  const int pad = start == nullptr || !emu_hls ? 1 : 0;
  const char* s1 = start != nullptr && start->seq != nullptr ? start->seq : "";
  const char* s2 = end != nullptr && end->seq != nullptr ? end->seq : "";
  s.blanks(pad);
  s.add(s1);
  if (both) {
    s.number(d, 2, ' ');
    s.add(style_day_suffix(d));
    s.add('(');
    s.number(j, 3, ' ');
    s.add(')');
  } else {
    s.number(value, width, ' ');
    s.add(style_day_suffix(value));
  }
  s.add(s2);
  s.blanks(pad);
  if (start != nullptr && !emu_hls)
    hidden = static_cast<int>(text_width(s1) + text_width(s2));
  if (edition_date_style.day_first) {
    s.add(julian ? RCU_JULIAN_WORD : month_name3(m));
    s.add(' ');
  } else if (julian) {
    s.add(RCU_JULIAN_WORD);
  }
  s.number(y, len_year_max, '0');
  s.add(':');
  visible =
      static_cast<int>(text_width(std::string_view(
          s.buf + start_len, static_cast<std::size_t>(s.len - start_len)))) -
      hidden;
}

// Appends the `text_len` bytes of an entry's text after the columns: '~'
// continues on a new screen line under the text's first character, "\~" is
// a '~'. The line holds at most MAX_TEXT characters. An entry that cannot
// be printed ends the run, after what `out` holds has been written.
void add_entry_text(const char* text, std::size_t text_len, line_builder& line,
                    int indent, list_writer& out) {
  const int prefix_bytes = line.len;
  const int room = std::max(0, MAX_TEXT - prefix_bytes);
  const std::size_t t_len = std::min(text_len, static_cast<std::size_t>(room));
  if (t_len <= 1) return;
  const char* tilde = static_cast<const char*>(std::memchr(text, '~', t_len));
  if (tilde == nullptr) {
    // A text cut at the room loses the character the cut would split.
    const std::size_t room_bytes = static_cast<std::size_t>(room);
    line.add(text,
             text_len <= room_bytes
                 ? text_len
                 : cut_length(std::string_view(
                                  text, std::min(text_len, room_bytes + 3)),
                              room_bytes));
    return;
  }
  if (rc_show_origin_flag) {
    const void* close = std::memchr(text, ')', t_len);
    if (close == nullptr) {
      out.flush();
      my_error(ERR_INTERNAL, "", 0, "", 0);
    }
    indent += static_cast<int>(text_width(
        std::string_view(text, static_cast<const char*>(close) - text + 1)));
  }
  // Everything before the first '~' is taken as it is.
  std::size_t i = static_cast<std::size_t>(tilde - text);
  if (i > 0 && text[i - 1] == '\\') --i;
  line.add(text, i);
  for (; i < t_len && line.len - prefix_bytes < room; ++i) {
    if (text[i] == '\\' && i + 1 < t_len && text[i + 1] == '~') {
      line.add('~');
      ++i;
    } else if (text[i] == '~') {
      line.add('\n');
      line.blanks(std::min(indent, room - (line.len - prefix_bytes)));
    } else {
      line.add(text[i]);
    }
  }
  if (line.len - prefix_bytes > room) line.len = prefix_bytes + room;
}

// The first eight bytes of an entry, its date when years have four digits,
// as one word.
std::uint64_t date_word(const char* e) {
  std::uint64_t w;
  std::memcpy(&w, e, sizeof w);
  return w;
}

// Whether the dates of `date_len` bytes at `a` and `b` are the same; a date
// is eight bytes, which compare as one word.
bool same_date(const char* a, const char* b, std::size_t date_len) {
  if (date_len != sizeof(std::uint64_t))
    return std::memcmp(a, b, date_len) == 0;
  return date_word(a) == date_word(b);
}

// Bytes moved at once by the copies below.
constexpr std::size_t CHUNK = 16;

// Copies the `n` bytes of the columns at `from` to the line at `to`. Both
// have room for 2 CHUNK bytes (a line's LINE_ROOM), so the usual short
// columns are copied as 2 CHUNK bytes without a call; the bytes after the
// columns are written over by the text.
void copy_columns(char* to, const char* from, std::size_t n) {
  if (n > 2 * CHUNK) {
    std::memcpy(to, from, n);
    return;
  }
  std::memcpy(to, from, 2 * CHUNK);
}

// Copies the `n` bytes at `text` to `to` and tells whether none of them is
// a '~', looking at each byte once, CHUNK at a time; the last CHUNK ends
// where the text ends, so that no byte outside is read or written. A text
// shorter than CHUNK is looked at by the C library's calls.
[[gnu::always_inline]] inline bool copy_text_without_tilde(char* to,
                                                           const char* text,
                                                           std::size_t n) {
#if defined(__SSE2__)
  if (n >= CHUNK) {
    const __m128i tilde = _mm_set1_epi8('~');
    __m128i found = _mm_setzero_si128();
    auto step = [&](std::size_t at) {
      const __m128i bytes =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
      found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, tilde));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), bytes);
    };
    // Most texts take two chunks, which may overlap.
    std::size_t at = 0;
    for (; n - at > 2 * CHUNK; at += CHUNK) step(at);
    step(at);
    step(n - CHUNK);
    return _mm_movemask_epi8(found) == 0;
  }
#endif
  if (std::memchr(text, '~', n) != nullptr) return false;
  std::memcpy(to, text, n);
  return true;
}

// Whether the entries `a` and `b`, both of `len` bytes, are identical;
// entries of one date and length mostly differ in their last bytes, which
// are compared first.
bool same_entry(const char* a, const char* b, std::size_t len) {
  if (len >= sizeof(std::uint64_t)) {
    std::uint64_t x, y;
    std::memcpy(&x, a + len - sizeof x, sizeof x);
    std::memcpy(&y, b + len - sizeof y, sizeof y);
    if (x != y) return false;
  }
  return std::memcmp(a, b, len) == 0;
}

// Puts the line of an entry together at out.room() from the columns and
// the entry's `text_len` bytes of text at `text` as they are, when that is
// the line add_entry_text would build: the line holds at most MAX_TEXT
// bytes and the text no '~'. Tells whether it did. The text is looked at
// for a '~' as it is copied; one found leaves the copy to be built again.
[[gnu::always_inline]] inline bool put_plain_line(list_writer& out,
                                                  const line_builder& columns,
                                                  const char* text,
                                                  std::size_t text_len) {
  const std::size_t columns_len = static_cast<std::size_t>(columns.len);
  if (columns_len + text_len > static_cast<std::size_t>(MAX_TEXT)) return false;
  char* const room = out.room();
  copy_columns(room, columns.buf, columns_len);
  const std::size_t shown = text_len > 1 ? text_len : 0;
  if (!copy_text_without_tilde(room + columns_len, text, shown)) return false;
  out.end_plain_line(columns_len + shown);
  return true;
}

// Most entries follow one of their date and are printed as they are: the
// entries from `i` on, up to `end`, while they repeat the date of the
// entry before, `previous`, whose columns are `columns`, and
// put_plain_line takes them; an entry identical to the one before is
// passed over. Returns the first entry left to print. The date is a word
// of eight bytes, and what the loop reads stays in its own variables,
// which the bytes it writes cannot change.
[[gnu::noinline]] int print_plain_run(
    int i, int end, const pending_dates& pending, const line_builder& columns,
    const char*& previous, std::size_t& previous_len, list_writer& out) {
  char** const entries = rc_elems;
  const int count = rc_elems_count;
  const pending_dates::known_lengths lengths = pending.measured();
  const std::uint64_t date = date_word(previous);
  const char* last = previous;
  std::size_t last_len = previous_len;
  for (; i < end; ++i) {
    if (i + static_cast<int>(PREFETCH_AHEAD) < count)
      prefetch(entries[i + static_cast<int>(PREFETCH_AHEAD)]);
    const char* e = entries[i];
    const std::size_t len = lengths.of(static_cast<std::size_t>(i), e);
    if (len == last_len && same_entry(e, last, len)) continue;
    if (len < sizeof date || date_word(e) != date ||
        !put_plain_line(out, columns, e + sizeof date, len - sizeof date))
      break;
    last = e;
    last_len = len;
  }
  previous = last;
  previous_len = last_len;
  return i;
}

void print_entries(const list_date& today, pending_dates& pending) {
  const bool grouped = rc_grp_sep != nullptr;
  const std::string sep = grouped ? group_separator() : std::string();
  print_line("");
  if (rc_title_flag) {
    char title[TEXT_BUF];
    std::snprintf(title, sizeof title, "%s:", RCU_TITLE);
    print_line(title);
    print_line("");
  }
  const int count = rc_elems_count;
  char** const entries = rc_elems;
  const bool counted = rc_count_flag, omit_date = rc_omit_date_flag;
  const int width = digits_of(count);
  const std::size_t date_len = static_cast<std::size_t>(len_year_max) + 4;
  int number = 0;
  const char* previous = nullptr;
  std::size_t previous_len = 0;
  // Entries of one date share their columns: they are built once per date,
  // when `columns_date`, the date of the entry before, changes.
  char columns_room[LINE_ROOM];
  line_builder columns(columns_room);
  int columns_visible = 0;
  char columns_date[16] = "";
  list_writer out;
  auto ask_ahead = [&](int i) {
    if (i + static_cast<int>(PREFETCH_AHEAD) < count)
      prefetch(entries[i + static_cast<int>(PREFETCH_AHEAD)]);
  };

  // Entry `i`, whatever it is.
  auto print_entry = [&](int i) {
    ask_ahead(i);
    const char* e = entries[i];
    const std::size_t len = pending.length_of(static_cast<std::size_t>(i), e);
    // An entry identical to the one before is not printed again.
    if (previous != nullptr && len == previous_len &&
        same_entry(e, previous, len))
      return;
    const bool new_date =
        len < date_len || !same_date(e, columns_date, date_len);
    if (grouped && previous != nullptr && new_date) out.text_line(sep);
    const bool repeated = omit_date && previous != nullptr && !new_date;
    previous = e;
    previous_len = len;
    ++number;

    if (new_date) {
      int d, m, y;
      read_entry_date(e, d, m, y);
      columns.len = 0;
      date_columns(d, m, y, today, columns, columns_visible);
      std::memcpy(columns_date, e, date_len);
      columns_date[date_len] = '\0';
    }

    // The text begins with the blank after the date.
    const std::size_t text_at = std::min(len, date_len);
    const char* const text = e + text_at;
    const std::size_t text_len = len - text_at;
    if (!counted && !repeated && put_plain_line(out, columns, text, text_len))
      return;
    line_builder line(out.room());
    if (counted) {
      line.number(number, width, '0');
      line.add(")  ");
    }
    const int prefix_visible = line.len + columns_visible;
    if (repeated)
      line.blanks(columns_visible);
    else
      line.add(columns.buf, static_cast<std::size_t>(columns.len));
    add_entry_text(text, text_len, line, prefix_visible + 1, out);
    out.end_line(line.len);
  };

  const bool plain =
      !counted && !omit_date && date_len == sizeof(std::uint64_t);
  for (int i = 0; i < count;) {
    pending.order_from(static_cast<std::size_t>(i));
    if (plain && previous != nullptr && previous_len >= date_len) {
      // Up to the next date to order, which order_from must see first.
      const int end = static_cast<int>(
          std::min(static_cast<std::size_t>(count), pending.next_start));
      const int next = print_plain_run(i, end, pending, columns, previous,
                                       previous_len, out);
      if (next > i) {
        i = next;
        continue;
      }
    }
    print_entry(i);
    ++i;
  }
  out.flush();
}

// Visits the entries in the order print_entries shows them, leaving out an
// entry identical to the one before, as it does: `visit(e, text)` with the
// entry's text behind the date and its blank.
template <typename Visit>
void visit_entries(pending_dates& pending, Visit visit) {
  const std::size_t date_len = static_cast<std::size_t>(len_year_max) + 4;
  const char* previous = nullptr;
  for (int i = 0; i < rc_elems_count; ++i) {
    pending.order_from(static_cast<std::size_t>(i));
    if (i + static_cast<int>(PREFETCH_AHEAD) < rc_elems_count)
      prefetch(rc_elems[i + static_cast<int>(PREFETCH_AHEAD)]);
    const char* e = rc_elems[i];
    if (previous != nullptr && std::strcmp(e, previous) == 0) continue;
    previous = e;
    std::string_view text(e + strnlen(e, date_len));
    if (!text.empty()) text.remove_prefix(1);  // the blank after the date
    visit(e, text);
  }
}

// Hands the entries to the export. The text goes without the origin that
// modifier a puts before it: the export names the origin apart.
void export_entries(pending_dates& pending) {
  visit_entries(pending, [](const char* e, std::string_view text) {
    const entry_source source = stored_entry_source(e);
    if (rc_show_origin_flag) {
      const std::string_view origin(source.origin);
      if (text.size() >= origin.size() + 2 && text[0] == '(' &&
          text.substr(1, origin.size()) == origin &&
          text[origin.size() + 1] == ')') {
        text.remove_prefix(origin.size() + 2);
        if (!text.empty() && text[0] == ' ') text.remove_prefix(1);
      }
    }
    export_entry entry{};
    read_entry_date(e, entry.day, entry.month, entry.year);
    entry.text = text;
    entry.kind = source.kind;
    if (source.kind == SOURCE_FILE) {
      entry.file = source.origin;
      entry.line = source.line;
    }
    export_fixed_date(entry);
  });
}

// Hands the entries to the HTML page.
void html_entries(pending_dates& pending) {
  visit_entries(pending, [](const char* e, std::string_view text) {
    int d, m, y;
    read_entry_date(e, d, m, y);
    html_fixed_date(d, m, y, text);
  });
}

}  // namespace

list_frame make_list_frame() {
  list_frame f{};
  f.year = year;
  f.month = month;
  f.fiscal_month = fiscal_month;
  f.is_leap_year = year >= YEAR_FIRST && year <= YEAR_LAST
                       ? february_days(year) == 29
                       : is_leap_year;
  f.three_month_mode = is_3month_mode || is_3month_mode2;
  f.three_month_list = is_three_month_list();
  f.today = {act_day, act_month, act_year};
  f.marked = f.today;
  recorded_actual_date(f.actual.day, f.actual.month, f.actual.year);
  f.start_day = start_day;
  f.by_command = rc_have_cmd;
  f.tomorrow = rc_tomorrow_flag;
  f.week = rc_week_flag;
  f.month_period = rc_month_flag;
  f.year_period = rc_year_flag;
  f.days = rc_period_flag;
  f.week_year = rc_week_year_flag;
  f.forwards = rc_forwards_flag;
  f.backwards = rc_backwards_flag;
  f.listed = rc_period_list;
  f.week_n = false;
  f.with_today = rc_have_today_in_list != 0;

  // The bounds count the days that exist: the reform year ends with 355.
  const int last_day = f.year >= YEAR_FIRST && f.year <= YEAR_LAST
                           ? reduced_year_length(f.year)
                           : 365 + (f.is_leap_year ? 1 : 0);
  const int after_year = last_day + 1;  // first day after the processed year
  const int t = year_day(act_day, act_month, act_year);
  const int d = f.with_today ? 1 : 0;
  const int n = rc_period;
  const int wd = weekday_of(act_day, act_month, act_year);
  f.period_start = t;
  f.period_end = t + 1;
  f.today_weekday = wd;
  auto empty = [&f, t]() { f.period_start = f.period_end = t; };
  auto set = [&f](int start, int end) {
    f.period_start = start;
    f.period_end = end;
  };
  auto month_start = [](int m, int y) { return year_day(1, m, y); };
  auto next_month_start = [after_year](int m, int y) {
    return m == 12 ? after_year : year_day(1, m + 1, y);
  };
  // The day N days away becomes today.
  auto move_today = [&f](int yday) {
    f.today = date_of_year_day(yday, f.today.year);
    f.month = f.today.month;
  };

  if (f.by_command) {
    f.tomorrow = f.week = f.month_period = f.year_period = false;
    f.days = f.week_year = f.forwards = f.backwards = false;
    if (f.month != 0)
      set(month_start(f.month, f.year), next_month_start(f.month, f.year));
    else
      set(1, after_year);
  } else if (f.tomorrow) {
    f.listed = false;
    f.period_end = t + 2;
  } else if (f.week) {
    f.listed = false;
    const int first = t - (wd - f.start_day + 7) % 7;
    if (f.forwards)
      set(t + 1 - d, first + 7);
    else if (f.backwards)
      set(first, t + d);
    else
      set(first, first + 7);
  } else if (f.month_period) {
    f.listed = false;
    const int first = month_start(act_month, act_year);
    const int next = next_month_start(act_month, act_year);
    if (f.forwards)
      set(t + 1 - d, next);
    else if (f.backwards)
      set(first, t + d);
    else
      set(first, next);
  } else if (f.year_period) {
    f.listed = false;
    if (f.forwards)
      set(t + 1 - d, after_year);
    else if (f.backwards)
      set(1, t + d);
    else
      set(1, after_year);
  } else if (f.days && f.week_year) {
    f.start_day = 1;
    f.today_weekday = 1;
    const int monday = reduced_week_monday(n, act_year);
    if (monday == WEEK_INVALID) {
      empty();
    } else if (!f.listed) {
      int m_year = act_year;
      int m_day = monday;
      if (m_day <= 0) {
        --m_year;
        if (m_year >= YEAR_FIRST) m_day += reduced_year_length(m_year);
      }
      int dd = 1, mm = 1;
      // Week 0 of year 1 begins before the calendar: its days from
      // 1 January on remain, and that day stands in for its Monday.
      const bool before_calendar = m_year < YEAR_FIRST;
      if (before_calendar) m_year = YEAR_FIRST;
      if (!before_calendar &&
          !reduced_year_day_to_date(m_day, m_year, dd, mm)) {
        empty();
      } else {
        set(monday, monday + 7);
        f.week = true;
        f.week_n = true;
        f.today = {dd, mm, m_year};
        f.month = mm;
        f.fiscal_month = 1;
      }
    } else if (monday > t) {
      if (monday >= last_day) {
        empty();
      } else {
        f.forwards = true;
        set(t + 1 - d, std::min(monday + 7, after_year));
      }
    } else if (t == 1) {
      empty();
    } else {
      f.backwards = true;
      set(std::max(monday, 1), t + d);
    }
  } else if (f.days && f.forwards) {
    if (t == last_day) {
      empty();
    } else if (f.listed) {
      set(t + 1 - d, std::min(t + n + 1, after_year));
    } else if (t + n > last_day) {
      empty();
    } else {
      f.forwards = false;
      f.days = false;
      move_today(t + n);
      set(t + n, t + n + 1);
    }
  } else if (f.backwards) {
    if (t == 1) {
      empty();
    } else if (f.listed) {
      set(std::max(t - n, 1), t + d);
    } else if (t - n <= 0) {
      empty();
    } else {
      f.backwards = false;
      f.days = false;
      move_today(t - n);
      set(t - n, t - n + 1);
    }
  } else {
    f.listed = false;
  }
  f.month_open = f.month == 0;
  if (f.month_open) f.month = f.today.month;
  return f;
}

void fixed_date_list() {
  // The entries of this list lie in the blocks of the store; they are
  // given up together when the list is printed. An export names where each
  // entry came from.
  const bool exporting = export_format != EXPORT_TEXT;
  begin_entry_list(exporting);
  week_pad = 0;

  const list_frame f = make_list_frame();
  if (f.period_start != f.period_end) {
    take_in_holidays(f);
    read_resource_files(f);
    if (rc_elems_count > 0 || rc_all_dates_flag) {
      if (rc_all_dates_flag) complete_dates(f);
      static pending_dates pending;
      sort_entries(pending);
      if (rc_elems_count > 0 && exporting)
        export_entries(pending);
      else if (rc_elems_count > 0 && html_flag)
        html_entries(pending);
      else if (rc_elems_count > 0)
        print_entries(f.marked, pending);
    }
  }
  end_entry_list();
}
