// kron_rcu: sorting the entries of the fixed date list. Entries compare as
// whole texts byte by byte, which orders them by date first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The key of an entry: its first bytes read as numbers.
struct sort_item {
  std::uint64_t high;
  std::uint64_t low;
  char* entry;
};

// Entries are visited in an order that is random in memory; asking for the
// next ones early hides the wait for them.
constexpr std::size_t PREFETCH_AHEAD = 16;  // entries requested in advance

inline void prefetch(const char* p) {
  __builtin_prefetch(p);
}

// Puts rc_elems in ascending order.
void sort_ascending();

// The dates of a list whose entries are still to be ordered within each
// date: where the entries of each date begin, in the order of the list, the
// end last. The list is printed in this order, and each date's entries are
// ordered just before they are printed, when reading them brings them into
// the cache anyway.
struct pending_dates {
  std::vector<std::uint32_t> starts;
  bool descending = false;
  // Room for the keys of one date, kept for the lists that follow.
  std::vector<sort_item> items;

  // Orders the entries of the date that begins at `i`, if one does;
  // `next_range` is the index in `starts` of the next date to order, 0 for
  // the first.
  void order_from(std::size_t i, std::size_t& next_range) {
    if (next_range + 1 >= starts.size() || starts[next_range] != i) return;
    order_range(next_range++);
  }
  void order_range(std::size_t r);
};

// Ascending, or with rc_sort_des_flag descending; the entries of each date
// are left to `pending` (its order_from as the list is printed) unless the
// list was in order already or was ordered as a whole.
void sort_entries(pending_dates& pending);
