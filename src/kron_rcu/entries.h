// kron_rcu: the entry store of the fixed date list: the entries
// "yyyymmdd text" the line check appends, in the order it appends them,
// until the list is sorted and printed.
#pragma once

#include <cstddef>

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
char* entry_room(std::size_t size);
void store_built_entry(char* entry, std::size_t len, int& count,
                       const entry_source& source);

// An empty list whose entries go into the blocks; with `keep_sources` (an
// export names where each entry came from) each entry keeps its source.
void begin_entry_list(bool keep_sources);
// The source of `entry`, stored in a list that keeps sources; its origin
// text stays in place for the run.
entry_source stored_entry_source(const char* entry);
// Gives up the blocks' entries at once (rc_elems keeps dangling pointers
// until the next list).
void rc_release_entries();
// rc_release_entries, and entries allocated alone from here on, keeping no
// sources.
void end_entry_list();
