// kron_rcu: the entry store of the fixed date list: the entries
// "yyyymmdd text" the line check appends, in the order it appends them,
// until the list is sorted and printed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "settings.h"

extern char** rc_elems;     // the entries; rc_elems_count of them in use
extern int rc_elems_count;  // 0 after a list: nothing matched
extern int rc_elems_max;    // capacity, grown in steps of RC_ELEMS_MAX

// While set (between begin_entry_list and end_entry_list), the entries
// store_entry appends lie one after the other in blocks kept for the run,
// and rc_release_entries gives all of them up at once; they are not freed
// one by one. Otherwise each entry is allocated alone and its user frees it.
extern bool rc_entries_in_blocks;

// Where an entry came from: a resource file, the holiday list (a memorial
// or a legal day) or the dates the list completes.
enum { SOURCE_FILE, SOURCE_HOLIDAY, SOURCE_LEGAL_HOLIDAY, SOURCE_INTERNAL };
struct entry_source {
  const char* origin;  // the origin as passed to the line check
  int line;            // its line number
  int kind;            // SOURCE_*
};

// The date of `entry` (or of a holiday list entry, which has the same
// form): the year in len_year_max digits, then month and day in two each.
void read_entry_date(const char* entry, int& day, int& month, int& year);

// Appends a copy of `entry` (`len` bytes and its terminator, its date
// first) as entry number `count` and counts it, unless it equals the entry
// before it.
// Grows rc_elems as needed; no memory ends the run with 124. In a list that
// keeps sources, the entry keeps `source` behind its terminator, where
// neither the sort nor the printing looks; otherwise `source` is not read.
void store_entry(const char* entry, std::size_t len, int& count,
                 const entry_source& source);

// Building the next entry where it is to stay, without a copy: entry_room
// gives room for `size` bytes (the longest entry the caller may write, its
// terminator included), in the blocks where they fit, else in a buffer of
// the store's own (`size` at most ENTRY_ROOM_MAX). store_built_entry then
// appends the `len` bytes written there (the terminator at entry[len]) as
// store_entry would append a copy of them; nothing else may be stored
// between the two calls.
constexpr std::size_t ENTRY_ROOM_MAX = 2 * TEXT_BUF + 32;
inline char* entry_room(std::size_t size);
inline void store_built_entry(char* entry, std::size_t len, int& count,
                              const entry_source& source);

// The free end of the block being filled: where the next entry goes, and
// the bytes left there. `plain` while the entries of a list go into the
// blocks and keep no sources, when an entry takes only its bytes.
struct entry_free_room {
  char* at = nullptr;
  std::size_t left = 0;
  bool plain = false;
};
extern entry_free_room entry_free;

// Whether the eight bytes at `a` and `b` differ: with four-digit years,
// the dates two entries begin with, one load each.
inline bool entry_dates_differ(const char* a, const char* b) {
  std::uint64_t x, y;
  std::memcpy(&x, a, 8);
  std::memcpy(&y, b, 8);
  return x != y;
}

// entry_room and store_built_entry for every case but the most frequent.
char* entry_room_apart(std::size_t size);
void store_built_in_full(char* entry, std::size_t len, int& count,
                         const entry_source& source);

inline char* entry_room(std::size_t size) {
  if (entry_free.plain && size + 1 <= entry_free.left) return entry_free.at;
  return entry_room_apart(size);
}

inline void store_built_entry(char* entry, std::size_t len, int& count,
                              const entry_source& source) {
  // Most entries of a list are built in place, the table has room and the
  // date differs from that of the entry before: then the entry only takes
  // its bytes and its slot.
  if (entry == entry_free.at && entry_free.plain && count > 0 &&
      count < rc_elems_max && len_year_max == 4 && len >= 8 &&
      entry_dates_differ(rc_elems[count - 1], entry)) {
    entry_free.at += len + 1;
    entry_free.left -= len + 1;
    rc_elems[count++] = entry;
    return;
  }
  store_built_in_full(entry, len, count, source);
}

// An empty list whose entries go into the blocks; with `keep_sources` (an
// export names where each entry came from) each entry keeps its source.
void begin_entry_list(bool keep_sources);
// Whether the entries of this list keep their sources: the order of
// identical entries then tells which source each of them names.
bool rc_entries_keep_sources();
// The source of `entry`, stored in a list that keeps sources; its origin
// text stays in place for the run.
entry_source stored_entry_source(const char* entry);
// Gives up the blocks' entries at once (rc_elems keeps dangling pointers
// until the next list).
void rc_release_entries();
// rc_release_entries, and entries allocated alone from here on, keeping no
// sources.
void end_entry_list();
