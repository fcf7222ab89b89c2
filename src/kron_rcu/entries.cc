// kron_rcu: the entry store of the fixed date list. The entries of a list
// lie one after the other in blocks kept for the run (a new list fills them
// again from the first); outside a list each entry is allocated alone. A
// list that keeps sources puts each entry's source behind its terminator.
#include "kron_rcu/entries.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "kron_utl.h"
#include "settings.h"

char** rc_elems = nullptr;
bool rc_entries_in_blocks = false;
int rc_elems_count = 0;
int rc_elems_max = RC_ELEMS_MAX;

namespace {

using Uint = unsigned int;

// The blocks that hold the entries of a list, one entry after the other.
// They are kept for the run; a new list fills them again from the first.
constexpr std::size_t ENTRY_BLOCK = 64 * 1024;  // bytes of a block
struct entry_blocks {
  char** blocks = nullptr;  // each ENTRY_BLOCK bytes
  std::size_t count = 0;    // blocks allocated
  std::size_t current = 0;  // the block being filled
  std::size_t used = 0;     // its bytes taken
};
entry_blocks list_blocks;

// Room for `size` bytes (at most a block) in the blocks of the list.
char* block_room(std::size_t size, int count) {
  entry_blocks& b = list_blocks;
  if (b.current < b.count && b.used + size > ENTRY_BLOCK) {
    ++b.current;
    b.used = 0;
  }
  if (b.current == b.count) {
    b.blocks = static_cast<char**>(
        my_realloc(b.blocks, (b.count + 1) * sizeof(char*), ERR_NO_MEMORY,
                   "kron_rcc", __LINE__, "rc_elems", count));
    b.blocks[b.count++] = static_cast<char*>(my_malloc(
        ENTRY_BLOCK, ERR_NO_MEMORY, "kron_rcc", __LINE__, "rc_elems", count));
  }
  char* room = b.blocks[b.current] + b.used;
  b.used += size;
  return room;
}

bool keep_sources = false;

// The sources kept behind the entries: an index into the origins seen in
// this run (origin buffers are reused from file to file), the line and the
// kind.
struct stored_source {
  std::uint32_t origin;
  std::int32_t line;
  std::int32_t kind;
};
std::deque<std::string> origins;  // a deque keeps its elements in place

std::uint32_t origin_index(const char* origin) {
  if (!origins.empty() && origins.back() == origin)
    return static_cast<std::uint32_t>(origins.size() - 1);
  for (std::size_t i = 0; i < origins.size(); ++i)
    if (origins[i] == origin) return static_cast<std::uint32_t>(i);
  origins.emplace_back(origin);
  return static_cast<std::uint32_t>(origins.size() - 1);
}

}  // namespace

void read_entry_date(const char* entry, int& day, int& month, int& year) {
  year = 0;
  for (int k = 0; k < len_year_max; ++k) year = year * 10 + (entry[k] - '0');
  const char* md = entry + len_year_max;
  month = (md[0] - '0') * 10 + (md[1] - '0');
  day = (md[2] - '0') * 10 + (md[3] - '0');
}

namespace {

// Whether the eight bytes at `a` and `b` differ: with four-digit years,
// the dates two entries begin with, one load each.
bool dates_differ(const char* a, const char* b) {
  std::uint64_t x, y;
  std::memcpy(&x, a, 8);
  std::memcpy(&y, b, 8);
  return x != y;
}

// Whether `entry` (`len` bytes) equals the entry before it, which is then
// not appended again. Neighbouring entries of a list mostly differ in their
// dates: those bytes are compared before the whole texts.
bool repeats_last(const char* entry, std::size_t len, int count) {
  if (count == 0) return false;
  const char* last = rc_elems[count - 1];
  // Every entry begins with its date.
  if (len_year_max == 4 && len >= 8 && dates_differ(last, entry)) return false;
  return std::strcmp(last, entry) == 0;
}

// The table, before the first entry of the run.
void make_table() {
  if (rc_elems == nullptr) {
    if (rc_elems_max <= 0) rc_elems_max = RC_ELEMS_MAX;
    rc_elems = static_cast<char**>(my_malloc(
        static_cast<std::size_t>(rc_elems_max) * sizeof(char*), ERR_NO_MEMORY,
        "kron_rcc", __LINE__, "rc_elems", rc_elems_max));
  }
}

// rc_elems with room for one more entry after `count`.
void make_table_room(int count) {
  if (count >= rc_elems_max) {
    KRON_CHECK("kron_rcc",
               static_cast<Uint>(rc_elems_max) + RC_ELEMS_MAX <= testval);
    const int new_max = rc_elems_max + RC_ELEMS_MAX;
    rc_elems = static_cast<char**>(
        my_realloc(rc_elems, static_cast<std::size_t>(new_max) * sizeof(char*),
                   ERR_NO_MEMORY, "kron_rcc", __LINE__, "rc_elems", new_max));
    rc_elems_max = new_max;
  }
}

// The bytes an entry of `len` takes in the store.
inline std::size_t stored_size(std::size_t len) {
  return len + 1 + (keep_sources ? sizeof(stored_source) : 0);
}

// The source behind the terminator of the entry of `len` bytes at `stored`.
[[gnu::noinline]] void keep_source(char* stored, std::size_t len,
                                   const entry_source& source) {
  const stored_source s{origin_index(source.origin), source.line, source.kind};
  std::memcpy(stored + len + 1, &s, sizeof s);
}

// Puts the source behind the entry's terminator (in a list that keeps
// sources) and appends the entry to the table, which has room for it.
inline void append_stored(char* stored, std::size_t len, int& count,
                          const entry_source& source) {
  if (keep_sources) keep_source(stored, len, source);
  rc_elems[count++] = stored;
}

// The buffer of entry_room when the entry cannot be built in the blocks.
char built_aside[ENTRY_ROOM_MAX + sizeof(stored_source)];

}  // namespace

void store_entry(const char* entry, std::size_t len, int& count,
                 const entry_source& source) {
  make_table();
  if (repeats_last(entry, len, count)) return;
  make_table_room(count);
  const std::size_t size = stored_size(len);
  char* copy =
      rc_entries_in_blocks
          ? block_room(size, count)
          : static_cast<char*>(my_malloc(size, ERR_NO_MEMORY, "kron_rcc",
                                         __LINE__, "rc_elems", count));
  std::memcpy(copy, entry, len + 1);
  append_stored(copy, len, count, source);
}

char* entry_room(std::size_t size) {
  const entry_blocks& b = list_blocks;
  if (rc_entries_in_blocks && b.current < b.count &&
      b.used + stored_size(size) <= ENTRY_BLOCK)
    return b.blocks[b.current] + b.used;
  return built_aside;
}

namespace {

// store_built_entry for every case: built aside, or in place with the
// table to grow, a source to keep or the entry before to compare.
[[gnu::noinline]] void store_built_in_full(char* entry, std::size_t len,
                                           int& count,
                                           const entry_source& source) {
  if (entry == built_aside) {
    store_entry(entry, len, count, source);
    return;
  }
  // Built at the free end of the current block: taking its bytes is all
  // that is left to do.
  make_table();
  if (repeats_last(entry, len, count)) return;
  make_table_room(count);
  list_blocks.used += stored_size(len);
  append_stored(entry, len, count, source);
}

}  // namespace

void store_built_entry(char* entry, std::size_t len, int& count,
                       const entry_source& source) {
  // Most entries of a list are built in place, the table has room, no
  // source is kept and the date differs from that of the entry before:
  // then the entry only takes its bytes and its slot.
  if (entry != built_aside && count > 0 && count < rc_elems_max &&
      !keep_sources && len_year_max == 4 && len >= 8 &&
      dates_differ(rc_elems[count - 1], entry)) {
    list_blocks.used += len + 1;
    rc_elems[count++] = entry;
    return;
  }
  store_built_in_full(entry, len, count, source);
}

entry_source stored_entry_source(const char* entry) {
  stored_source s;
  std::memcpy(&s, entry + std::strlen(entry) + 1, sizeof s);
  return {origins[s.origin].c_str(), s.line, s.kind};
}

void begin_entry_list(bool keep) {
  if (rc_elems == nullptr) {
    KRON_CHECK("kron_rcu", rc_elems_max > 0);
    KRON_CHECK("kron_rcu", static_cast<Uint>(rc_elems_max) <= testval);
    rc_elems = static_cast<char**>(my_malloc(
        static_cast<std::size_t>(rc_elems_max) * sizeof(char*), ERR_NO_MEMORY,
        "kron_rcu", __LINE__, "rc_elems", rc_elems_max));
  }
  rc_elems_count = 0;
  rc_entries_in_blocks = true;
  keep_sources = keep;
}

void rc_release_entries() {
  list_blocks.current = 0;
  list_blocks.used = 0;
}

void end_entry_list() {
  rc_release_entries();
  rc_entries_in_blocks = false;
  keep_sources = false;
}
