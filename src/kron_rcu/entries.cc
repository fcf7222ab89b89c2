// kron_rcu: the entry store of the fixed date list. The entries of a list
// lie one after the other in blocks kept for the run (a new list fills them
// again from the first); outside a list each entry is allocated alone. A
// list that keeps sources puts each entry's source behind its terminator.
#include "kron_rcu/entries.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "kron_utl.h"
#include "settings.h"

char** rc_elems = nullptr;
entry_free_room entry_free;
bool rc_entries_in_blocks = false;
int rc_elems_count = 0;
int rc_elems_max = RC_ELEMS_MAX;

namespace {

using Uint = unsigned int;

// The blocks that hold the entries of a list, one entry after the other.
// They are kept for the run; a new list fills them again from the first.
// The first ones come from the heap, so that a short list takes little;
// the blocks of a long list are cut from chunks of huge pages, which its
// entries fill a huge page at a fault.
constexpr std::size_t ENTRY_BLOCK = 64 * 1024;      // bytes of a block
constexpr std::size_t HEAP_BLOCKS = 32;             // blocks from the heap
constexpr std::size_t ENTRY_CHUNK = 4 * HUGE_PAGE;  // bytes of a chunk
struct entry_blocks {
  char** blocks = nullptr;  // each ENTRY_BLOCK bytes
  std::size_t count = 0;    // blocks allocated
  // The block being filled; entry_free is its free end.
  std::size_t current = 0;
  char* chunk = nullptr;       // the rest of the chunk blocks are cut from
  std::size_t chunk_left = 0;  // its bytes
};
entry_blocks list_blocks;

// Puts the free end at the start of block `k` of the list.
void free_room_at_block(std::size_t k) {
  entry_free.at = list_blocks.blocks[k];
  entry_free.left = ENTRY_BLOCK;
}

// A new block for the list, which has `count` entries.
char* new_block(int count) {
  entry_blocks& b = list_blocks;
  if (b.count < HEAP_BLOCKS)
    return static_cast<char*>(my_malloc(ENTRY_BLOCK, ERR_NO_MEMORY, "kron_rcc",
                                        __LINE__, "rc_elems", count));
  if (b.chunk_left == 0) {
    b.chunk = static_cast<char*>(huge_alloc(
        ENTRY_CHUNK, ERR_NO_MEMORY, "kron_rcc", __LINE__, "rc_elems", count));
    b.chunk_left = ENTRY_CHUNK;
  }
  char* block = b.chunk;
  b.chunk += ENTRY_BLOCK;
  b.chunk_left -= ENTRY_BLOCK;
  return block;
}

// Room for `size` bytes (at most a block) in the blocks of the list.
char* block_room(std::size_t size, int count) {
  entry_blocks& b = list_blocks;
  if (b.current < b.count && size > entry_free.left) {
    ++b.current;
    if (b.current < b.count) free_room_at_block(b.current);
  }
  if (b.current == b.count) {
    b.blocks = static_cast<char**>(
        my_realloc(b.blocks, (b.count + 1) * sizeof(char*), ERR_NO_MEMORY,
                   "kron_rcc", __LINE__, "rc_elems", count));
    char* block = new_block(count);
    b.blocks[b.count++] = block;
    free_room_at_block(b.current);
  }
  char* room = entry_free.at;
  entry_free.at += size;
  entry_free.left -= size;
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

// Whether `entry` (`len` bytes) equals the entry before it, which is then
// not appended again. Neighbouring entries of a list mostly differ in their
// dates: those bytes are compared before the whole texts.
bool repeats_last(const char* entry, std::size_t len, int count) {
  if (count == 0) return false;
  const char* last = rc_elems[count - 1];
  // Every entry begins with its date.
  if (len_year_max == 4 && len >= 8 && entry_dates_differ(last, entry))
    return false;
  return std::strcmp(last, entry) == 0;
}

// The table's room, in slots: rc_elems_max grows in steps of RC_ELEMS_MAX,
// its room in larger ones. A small table lies in the heap; from a huge
// page's size on it is mapped in huge pages, and it grows by moving its
// pages, not by copying them.
std::size_t table_room = 0;
bool table_mapped = false;
constexpr std::size_t SLOTS_MAPPED_FIRST = 8 * HUGE_PAGE / sizeof(char*);

// A new table of rc_elems_max slots, before the first entry of the run.
void new_table(const char* module, int line) {
  rc_elems = static_cast<char**>(
      my_malloc(static_cast<std::size_t>(rc_elems_max) * sizeof(char*),
                ERR_NO_MEMORY, module, line, "rc_elems", rc_elems_max));
  table_room = static_cast<std::size_t>(rc_elems_max);
  table_mapped = false;
}

// The table, before the first entry of the run.
void make_table() {
  if (rc_elems == nullptr) {
    if (rc_elems_max <= 0) rc_elems_max = RC_ELEMS_MAX;
    new_table("kron_rcc", __LINE__);
  }
}

// Room for `slots` slots in the table, whose first `count` are in use;
// `value` is what a failure reports.
void grow_table(std::size_t slots, int count, int value) {
  const std::size_t bytes = slots * sizeof(char*);
  if (!table_mapped && bytes < HUGE_PAGE) {
    rc_elems = static_cast<char**>(my_realloc(rc_elems, bytes, ERR_NO_MEMORY,
                                              "kron_rcc", __LINE__, "rc_elems",
                                              value));
    table_room = slots;
    return;
  }
  if (!table_mapped) {
    const std::size_t room =
        whole_huge_pages(std::max(slots, SLOTS_MAPPED_FIRST) * sizeof(char*));
    auto* mapped = static_cast<char**>(huge_alloc(
        room, ERR_NO_MEMORY, "kron_rcc", __LINE__, "rc_elems", value));
    std::memcpy(mapped, rc_elems,
                static_cast<std::size_t>(count) * sizeof(char*));
    std::free(rc_elems);
    rc_elems = mapped;
    table_room = room / sizeof(char*);
    table_mapped = true;
    return;
  }
  const std::size_t old_bytes = table_room * sizeof(char*);
  const std::size_t room = whole_huge_pages(std::max(bytes, 2 * old_bytes));
  rc_elems = static_cast<char**>(huge_realloc(rc_elems, old_bytes, room,
                                              ERR_NO_MEMORY, "kron_rcc",
                                              __LINE__, "rc_elems", value));
  table_room = room / sizeof(char*);
}

// rc_elems with room for one more entry after `count`.
void make_table_room(int count) {
  if (count >= rc_elems_max) {
    KRON_CHECK("kron_rcc",
               static_cast<Uint>(rc_elems_max) + RC_ELEMS_MAX <= testval);
    const int new_max = rc_elems_max + RC_ELEMS_MAX;
    if (static_cast<std::size_t>(new_max) > table_room)
      grow_table(static_cast<std::size_t>(new_max), count, new_max);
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

char* entry_room_apart(std::size_t size) {
  if (rc_entries_in_blocks && list_blocks.current < list_blocks.count &&
      stored_size(size) <= entry_free.left)
    return entry_free.at;
  return built_aside;
}

void store_built_in_full(char* entry, std::size_t len, int& count,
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
  const std::size_t size = stored_size(len);
  entry_free.at += size;
  entry_free.left -= size;
  append_stored(entry, len, count, source);
}

bool rc_entries_keep_sources() {
  return keep_sources;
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
    new_table("kron_rcu", __LINE__);
  }
  rc_elems_count = 0;
  rc_entries_in_blocks = true;
  keep_sources = keep;
  entry_free.plain = !keep;
}

void rc_release_entries() {
  list_blocks.current = 0;
  if (list_blocks.count > 0) free_room_at_block(0);
}

void end_entry_list() {
  rc_release_entries();
  rc_entries_in_blocks = false;
  keep_sources = false;
  entry_free.plain = false;
}
