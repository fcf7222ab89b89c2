// kron_rcu: sorting the entries of the fixed date list. Entries compare as
// whole texts byte by byte, which orders them by date first. In a list
// that keeps sources identical entries keep the order in which they were
// stored; in any other they are alike byte for byte, and their order cannot
// show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// An entry being sorted: sixteen of its bytes, from the depth its group is
// sorted at, as its key (two numbers that order as the bytes do), and its
// length.
struct sort_item {
  std::uint64_t key[2];
  char* entry;
  std::size_t len;
};

// Entries are visited in an order that is random in memory; asking for the
// next ones early hides the wait for them.
constexpr std::size_t PREFETCH_AHEAD = 16;  // entries requested in advance

inline void prefetch(const char* p) {
  __builtin_prefetch(p);
}

// Orders `n` entries, alike in their first `depth` bytes, by their bytes
// from there on; `items` has room for 2 `n`, and `lengths` receives the
// entries' lengths in their new order (it has room for `n`). Identical
// entries keep their order.
void sort_texts(char** entries, std::size_t n, std::size_t depth,
                sort_item* items, std::uint32_t* lengths);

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
  // Room for sorting the entries of one date (sort_texts), kept for the
  // lists that follow.
  std::vector<sort_item> items;
  // The lengths of the entries of the date ordered last, which begins at
  // `ordered_at` and has `ordered_count` entries: the sort measures them
  // anyway, so the printing need not measure them again.
  std::vector<std::uint32_t> lengths;
  std::size_t ordered_at = 0, ordered_count = 0;

  // Orders the entries of the date that begins at `i`, if one does; the
  // list is walked once, from its first entry on, after sort_entries.
  void order_from(std::size_t i) {
    if (i == next_start) order_next();
  }

  // The length of entry `i`, `e`, once order_from(i) has been called.
  std::size_t length_of(std::size_t i, const char* e) const {
    return measured().of(i, e);
  }
  // The lengths known of the date ordered last, apart from the list, so
  // that a loop that writes text can keep them at hand.
  struct known_lengths {
    const std::uint32_t* lengths;
    std::size_t at, count;
    std::size_t of(std::size_t i, const char* e) const {
      // Below `at` the difference wraps round to a large number.
      const std::size_t r = i - at;
      return r < count ? lengths[r] : std::strlen(e);
    }
  };
  known_lengths measured() const {
    return {lengths.data(), ordered_at, ordered_count};
  }

  std::size_t next_range = 0;  // in `starts`, the next date to order
  std::size_t next_start = 0;  // where it begins; no entry's index if none
  void order_next();
};

// Ascending, or with rc_sort_des_flag descending; the entries of each date
// are left to `pending` (its order_from as the list is printed) unless the
// list was in order already or was ordered as a whole. Descending,
// identical entries of a date that keep their sources stay in the order
// they were stored in; a list ordered as a whole is reversed as a whole.
void sort_entries(pending_dates& pending);
