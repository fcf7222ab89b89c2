// kron_rcu: sorting the entries of the fixed date list.
//
// Sorting compares whole entry texts byte by byte, which orders them by
// date first. The entries lie all over the heap, so they are put in order
// in three steps: by date, counting the entries of each date while the
// entries are read once in the order of allocation; within a date, by a
// key of the first sixteen bytes of the text; and a run of equal keys, a
// few entries that are in the cache by then, by the texts themselves. The
// keys are read big-endian, so that they order as numbers as the bytes do,
// and a short text is padded with zero bytes, which order first as its end
// does. A list whose dates lie far apart is ordered by keys of the date and
// the text's first twelve bytes at once.
#include "kron_rcu/sort.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "kron_rcu/entries.h"
#include "settings.h"

namespace {

// The bytes of `v` as a number in the order they lie in memory.
std::uint32_t as_big_endian(std::uint32_t v) {
  if constexpr (std::endian::native == std::endian::little)
    return __builtin_bswap32(v);
  return v;
}
std::uint64_t as_big_endian(std::uint64_t v) {
  if constexpr (std::endian::native == std::endian::little)
    return __builtin_bswap64(v);
  return v;
}

constexpr int TEXT_AT = 9;  // the text follows the date and its blank

// The date of an entry, yyyymmdd as a number.
std::uint32_t entry_date(const char* e) {
  std::uint32_t date = 0;
  for (int i = 0; i < 8; ++i)
    date = date * 10 + static_cast<unsigned>(e[i] - '0');
  return date;
}

// The key of an entry among the entries of its date.
sort_item key_in_date(char* e) {
  unsigned char text[16] = {};
  std::memcpy(text, e + TEXT_AT, strnlen(e + TEXT_AT, sizeof text));
  std::uint64_t high, low;
  std::memcpy(&high, text, sizeof high);
  std::memcpy(&low, text + 8, sizeof low);
  return {as_big_endian(high), as_big_endian(low), e};
}

// The key of an entry in the whole list.
sort_item key_in_list(char* e) {
  unsigned char text[12] = {};
  std::memcpy(text, e + TEXT_AT, strnlen(e + TEXT_AT, sizeof text));
  std::uint32_t first;
  std::uint64_t rest;
  std::memcpy(&first, text, sizeof first);
  std::memcpy(&rest, text + 4, sizeof rest);
  return {std::uint64_t{entry_date(e)} << 32 | as_big_endian(first),
          as_big_endian(rest), e};
}

constexpr std::size_t RUN_PREFETCH = 256;  // PREFETCH_AHEAD beyond a run's end

bool entry_less(const char* a, const char* b) {
  return std::strcmp(a, b) < 0;
}

// Orders `items` by their keys and stores their entries at `out` in that
// order, each run of equal keys ordered by its texts.
void sort_by_keys(sort_item* items, std::size_t n, char** out) {
  std::sort(items, items + n, [](const sort_item& a, const sort_item& b) {
    return a.high != b.high ? a.high < b.high : a.low < b.low;
  });
  for (std::size_t i = 0; i < n; ++i) out[i] = items[i].entry;
  std::size_t ahead = 0;
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i + 1;
    while (j < n && items[j].high == items[i].high &&
           items[j].low == items[i].low)
      ++j;
    if (j - i > 1) {
      for (const std::size_t until = std::min(n, j + RUN_PREFETCH);
           ahead < until; ++ahead)
        prefetch(items[ahead].entry);
      std::sort(out + i, out + j, entry_less);
    }
    i = j;
  }
}

// Most lists cover a year or two; dates further apart than this many
// values of yyyymmdd are ordered as a whole.
constexpr std::uint32_t DATE_SPAN_MAX = 1u << 20;

// Puts rc_elems in the order of their dates and sets `start` to where the
// entries of each date begin, the end last; the entries of one date are left
// for sort_date to order. A list that is not ordered by dates this way (its
// dates lie far apart, or years have another width) is ordered as a whole,
// and `start` is left empty.
void order_by_date(std::vector<std::uint32_t>& start) {
  start.clear();
  const std::size_t n = static_cast<std::size_t>(rc_elems_count);
  if (len_year_max != 4) {
    std::sort(rc_elems, rc_elems + n, entry_less);
    return;
  }
  std::vector<std::uint32_t> dates(n);
  std::uint32_t first = UINT32_MAX, last = 0;
  for (std::size_t i = 0; i < n; ++i) {
    dates[i] = entry_date(rc_elems[i]);
    first = std::min(first, dates[i]);
    last = std::max(last, dates[i]);
  }
  const std::uint32_t span = last - first + 1;
  if (span > DATE_SPAN_MAX || span > 64 * n) {
    std::vector<sort_item> items(n);
    for (std::size_t i = 0; i < n; ++i) items[i] = key_in_list(rc_elems[i]);
    sort_by_keys(items.data(), n, rc_elems);
    return;
  }
  // Where each date's entries begin, then the entries put there.
  start.assign(span + 1, 0);
  for (std::size_t i = 0; i < n; ++i) ++start[dates[i] - first + 1];
  for (std::uint32_t d = 0; d < span; ++d) start[d + 1] += start[d];
  {
    std::vector<char*> by_date(n);
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
      by_date[next[dates[i] - first]++] = rc_elems[i];
    std::copy(by_date.begin(), by_date.end(), rc_elems);
  }
  start.erase(std::unique(start.begin(), start.end()), start.end());
}

// The count of entries of the date that has the most.
std::size_t largest_date(const std::vector<std::uint32_t>& starts) {
  std::size_t largest = 0;
  for (std::size_t r = 0; r + 1 < starts.size(); ++r)
    largest = std::max<std::size_t>(largest, starts[r + 1] - starts[r]);
  return largest;
}

}  // namespace

namespace {

// Orders the entries rc_elems[b .. e) of one date; `items` has room for
// them.
void sort_date(std::size_t b, std::size_t e, std::vector<sort_item>& items) {
  if (e - b < 2) return;
  std::size_t ahead = b;
  for (std::size_t k = b; k < e; ++k) {
    for (const std::size_t until = std::min(e, k + PREFETCH_AHEAD);
         ahead < until; ++ahead)
      prefetch(rc_elems[ahead]);
    items[k - b] = key_in_date(rc_elems[k]);
  }
  sort_by_keys(items.data(), e - b, rc_elems + b);
}

}  // namespace

void pending_dates::order_range(std::size_t r) {
  const std::size_t b = starts[r], e = starts[r + 1];
  sort_date(b, e, items);
  // Descending: the ascending order of the date, reversed as the whole list
  // is.
  if (descending) std::reverse(rc_elems + b, rc_elems + e);
}

void sort_ascending() {
  if (rc_elems_count < 2) return;
  if (std::is_sorted(rc_elems, rc_elems + rc_elems_count, entry_less)) return;
  std::vector<std::uint32_t> starts;
  order_by_date(starts);
  std::vector<sort_item> items(largest_date(starts));
  for (std::size_t r = 0; r + 1 < starts.size(); ++r)
    sort_date(starts[r], starts[r + 1], items);
}

void sort_entries(pending_dates& pending) {
  pending.starts.clear();
  pending.descending = false;
  const std::size_t n = static_cast<std::size_t>(rc_elems_count);
  if (n >= 2 && !std::is_sorted(rc_elems, rc_elems + n, entry_less)) {
    order_by_date(pending.starts);
    pending.items.resize(largest_date(pending.starts));
  }
  if (!rc_sort_des_flag) return;
  std::reverse(rc_elems, rc_elems + n);
  pending.descending = true;
  // The dates in reversed order, each range now counted from the end.
  std::vector<std::uint32_t>& s = pending.starts;
  for (std::uint32_t& x : s) x = static_cast<std::uint32_t>(n) - x;
  std::reverse(s.begin(), s.end());
}
