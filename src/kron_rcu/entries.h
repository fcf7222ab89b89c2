// kron_rcu: the entry store of the fixed date list: the entries
// "yyyymmdd text" the line check appends, in the order it appends them,
// until the list is sorted and printed.
#pragma once

#include <cstddef>

extern char** rc_elems;     // the entries; rc_elems_count of them in use
extern int rc_elems_count;  // 0 after a list: nothing matched
extern int rc_elems_max;    // capacity, grown in steps of RC_ELEMS_MAX

// While set (between begin_entry_list and end_entry_list), the entries
// store_entry appends lie one after the other in blocks kept for the run,
// and rc_release_entries gives all of them up at once; they are not freed
// one by one. Otherwise each entry is allocated alone and its user frees it.
extern bool rc_entries_in_blocks;

// Appends a copy of `entry` (`len` bytes and its terminator) as entry
// number `count` and counts it, unless it equals the entry before it.
// Grows rc_elems as needed; no memory ends the run with 124.
void store_entry(const char* entry, std::size_t len, int& count);

// An empty list whose entries go into the blocks.
void begin_entry_list();
// Gives up the blocks' entries at once (rc_elems keeps dangling pointers
// until the next list).
void rc_release_entries();
// rc_release_entries, and entries allocated alone from here on.
void end_entry_list();
