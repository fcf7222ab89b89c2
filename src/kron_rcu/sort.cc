// kron_rcu: sorting the entries of the fixed date list.
//
// Sorting compares whole entry texts byte by byte, which orders them by
// date first. The entries lie all over the heap, so they are put in order
// in two steps: by date, counting the entries of each date while the
// entries are read in the order of allocation, which is the order of
// memory; then, within a date, by a string sort on the bytes after the
// date, when the entries of the date are brought into the cache together.
// A list whose dates lie far apart is string-sorted as a whole.
//
// The string sort is a most-significant-digit radix sort: the entries are
// counted and distributed by one byte, then each group that shares it by
// the next byte, and so on, until a group is small enough to sort by
// insertion. Each entry's next sixteen bytes are kept beside it as its key
// (read big-endian, so that keys order as the bytes do; the bytes after the
// terminator count as zero, which orders a shorter text first, as its end
// does), and only when a group's keys are used up are the texts read again.
// The work grows with the count of entries and the bytes that tell them
// apart, not with the count of comparisons; the long prefixes the entries
// of a date share are passed over at once, by finding the first byte at
// which a group's keys differ. Counting and insertion both keep the order
// of equal entries, so identical entries stay in the order in which they
// come from the step by date, which keeps the order they were stored in
// where their sources tell them apart.
#include "kron_rcu/sort.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "kron_rcu/entries.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

constexpr std::size_t KEY_BYTES = sizeof(sort_item::key);  // bytes of a key

std::uint64_t as_big_endian(std::uint64_t v) {
  if constexpr (std::endian::native == std::endian::little)
    return __builtin_bswap64(v);
  return v;
}

// Sixteen bytes at `p` as the key of `item`.
void set_key(sort_item& item, const char* p) {
  std::memcpy(item.key, p, KEY_BYTES);
  item.key[0] = as_big_endian(item.key[0]);
  item.key[1] = as_big_endian(item.key[1]);
}

// Sets the key of `item` to the bytes of its entry from `depth` on, the
// first sixteen of them. The bytes are read at once from where they lie
// inside the entry: its next sixteen, or, near its end, its last sixteen,
// of which only those from `depth` on are kept.
void load_key(sort_item& item, std::size_t depth) {
  const std::size_t rest = depth < item.len ? item.len - depth : 0;
  if (rest >= KEY_BYTES) {
    set_key(item, item.entry + depth);
    return;
  }
  char bytes[KEY_BYTES] = {};
  std::memcpy(bytes, item.entry + depth, rest);
  set_key(item, bytes);
}

// Byte `k` of a key, 0 its first.
unsigned key_byte(const sort_item& item, std::size_t k) {
  return static_cast<unsigned>(item.key[k / 8] >> (56 - 8 * (k % 8))) & 0xFF;
}

// Whether `a` orders before `b`; both are alike before `depth`, and their
// keys hold the bytes from `depth` on.
bool item_less(const sort_item& a, const sort_item& b, std::size_t depth) {
  if (a.key[0] != b.key[0]) return a.key[0] < b.key[0];
  if (a.key[1] != b.key[1]) return a.key[1] < b.key[1];
  // Equal keys: the texts go on, or both end in the key.
  if ((a.key[1] & 0xFF) == 0) return false;
  return std::strcmp(a.entry + depth + KEY_BYTES, b.entry + depth + KEY_BYTES) <
         0;
}

// Groups this small are sorted by insertion.
constexpr std::size_t SMALL_GROUP = 32;

// Puts the entries of the `n` items at `a` at `out`, their lengths at
// `out_len`.
void put_entries(const sort_item* a, std::size_t n, char** out,
                 std::uint32_t* out_len) {
  for (std::size_t i = 0; i < n; ++i) {
    out[i] = a[i].entry;
    out_len[i] = static_cast<std::uint32_t>(a[i].len);
  }
}

// Sorts the `n` items at `a` by insertion and puts their entries at `out`,
// their lengths at `out_len`.
void insertion_sort(sort_item* a, std::size_t n, std::size_t depth, char** out,
                    std::uint32_t* out_len) {
  for (std::size_t i = 1; i < n; ++i) {
    const sort_item x = a[i];
    std::size_t j = i;
    for (; j > 0 && item_less(x, a[j - 1], depth); --j) a[j] = a[j - 1];
    a[j] = x;
  }
  put_entries(a, n, out, out_len);
}

// The first byte at which the keys of the `n` items at `a` differ, or
// KEY_BYTES when all are equal.
std::size_t first_difference(const sort_item* a, std::size_t n) {
  std::uint64_t high_bits = 0, low_bits = 0;  // where a key differs from a[0]
  for (std::size_t i = 1; i < n; ++i) {
    high_bits |= a[i].key[0] ^ a[0].key[0];
    low_bits |= a[i].key[1] ^ a[0].key[1];
  }
  if (high_bits != 0) return std::countl_zero(high_bits) / 8;
  if (low_bits != 0) return 8 + std::countl_zero(low_bits) / 8;
  return KEY_BYTES;
}

// Counts of the key bytes of a group, all zero between uses: a group
// clears the counts it took before its subgroups use them.
std::uint32_t byte_count[256];

// Orders the `n` items at `a`, whose keys hold their bytes from `depth` on,
// and puts their entries at `out`, their lengths at `out_len`. `spare` has
// room for `n` items; the items end up in either array.
void radix_sort(sort_item* a, sort_item* spare, std::size_t n,
                std::size_t depth, char** out, std::uint32_t* out_len) {
  for (;;) {
    // A small group is sorted by insertion at once, which tells keys that
    // are alike apart by their texts.
    if (n <= SMALL_GROUP) {
      insertion_sort(a, n, depth, out, out_len);
      return;
    }
    const std::size_t k = first_difference(a, n);
    if (k == KEY_BYTES) {
      // Alike in all sixteen bytes: identical when their texts end there,
      // else the next sixteen bytes tell them apart, without comparing the
      // texts again and again.
      if ((a[0].key[1] & 0xFF) == 0) {
        put_entries(a, n, out, out_len);
        return;
      }
      depth += KEY_BYTES;
      for (std::size_t i = 0; i < n; ++i) load_key(a[i], depth);
      continue;
    }
    if (k >= KEY_BYTES * 3 / 4) {
      // Alike in most of their keys: the keys move on to where they
      // differ, so that the bytes after it are in them too. Texts of a long
      // list that differ in their last bytes would else meet in the
      // insertion of a small group alike in all their keys.
      depth += k;
      for (std::size_t i = 0; i < n; ++i) load_key(a[i], depth);
      continue;
    }
    unsigned low = 255, high = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const unsigned b = key_byte(a[i], k);
      ++byte_count[b];
      low = std::min(low, b);
      high = std::max(high, b);
    }
    // Where each byte's group begins in `spare`, in the order of the bytes;
    // the largest group is found on the way.
    std::uint32_t start[256], next[256];
    std::uint32_t sum = 0, largest = low;
    for (unsigned b = low; b <= high; ++b) {
      start[b] = next[b] = sum;
      sum += byte_count[b];
      if (byte_count[b] > byte_count[largest]) largest = b;
      byte_count[b] = 0;
    }
    for (std::size_t i = 0; i < n; ++i) spare[next[key_byte(a[i], k)]++] = a[i];
    // Every group but the largest is sorted by a call, the largest by this
    // loop, so that the calls nest at most log n deep. The texts whose
    // byte is their end are identical.
    for (unsigned b = low; b <= high; ++b) {
      const std::uint32_t at = start[b], size = next[b] - start[b];
      if (b == largest || size == 0) continue;
      if (b == 0)
        put_entries(spare + at, size, out + at, out_len + at);
      else
        radix_sort(spare + at, a + at, size, depth, out + at, out_len + at);
    }
    const std::uint32_t at = start[largest];
    n = next[largest] - at;
    if (largest == 0) {
      put_entries(spare + at, n, out + at, out_len + at);
      return;
    }
    sort_item* const from = a;
    a = spare + at;
    spare = from + at;
    out += at;
    out_len += at;
  }
}

// The date "yyyymmdd" at the start of an entry as one word, its first digit
// in the highest byte. Strings of digits of one length order as their
// numbers do, so the words of dates order as the dates do.
std::uint64_t date_word(const char* e) {
  std::uint64_t v;
  std::memcpy(&v, e, sizeof v);
  return as_big_endian(v);
}

// The date of a date word as the number yyyymmdd: the digits' values are
// joined in three steps, each joining the neighbouring groups of digits in
// every lane of the word at once: pairs, then fours, then all eight.
std::uint32_t date_number(std::uint64_t w) {
  w -= 0x3030303030303030;  // the digits' values
  w = (w >> 8 & 0x00FF00FF00FF00FF) * 10 + (w & 0x00FF00FF00FF00FF);
  w = (w >> 16 & 0x0000FFFF0000FFFF) * 100 + (w & 0x0000FFFF0000FFFF);
  return static_cast<std::uint32_t>((w >> 32) * 10000 + (w & 0xFFFFFFFF));
}

// Most lists cover a year or two; dates further apart than this many
// values of yyyymmdd (six years and more) are ordered as a whole.
constexpr std::uint32_t DATE_SPAN_MAX = 1u << 16;

void sort_whole_list() {
  const std::size_t n = static_cast<std::size_t>(rc_elems_count);
  std::vector<sort_item> items(2 * n);
  std::vector<std::uint32_t> lengths(n);
  sort_texts(rc_elems, n, 0, items.data(), lengths.data());
}

// Room for `n` numbers of the list for a step of the sort, from huge
// pages for a long list.
template <typename T>
class scratch_array {
 public:
  explicit scratch_array(std::size_t n) : bytes_(n * sizeof(T)) {
    if (bytes_ >= HUGE_PAGE) {
      bytes_ = whole_huge_pages(bytes_);
      data_ = static_cast<T*>(huge_alloc(bytes_, ERR_NO_MEMORY, "kron_rcu",
                                         __LINE__, "rc_elems", 0));
    } else {
      heap_ = std::make_unique_for_overwrite<T[]>(n);
      data_ = heap_.get();
    }
  }
  scratch_array(const scratch_array&) = delete;
  scratch_array& operator=(const scratch_array&) = delete;
  ~scratch_array() {
    if (heap_ == nullptr) huge_free(data_, bytes_);
  }
  T& operator[](std::size_t i) { return data_[i]; }

 private:
  std::size_t bytes_;
  std::unique_ptr<T[]> heap_;
  T* data_;
};

// Puts the entries of rc_elems in the order of their dates; `date[i]`
// is the date of entry i, and `start[d]` where the entries of date d begin.
// Each entry is moved straight to its place, in cycles, which needs no
// second table but does not keep the order of the entries of a date.
void place_by_date(scratch_array<std::uint16_t>& date,
                   const std::vector<std::uint32_t>& start) {
  std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
  const std::size_t span = next.size();
  for (std::size_t d = 0; d < span; ++d) {
    const std::uint32_t end = start[d + 1];
    for (std::uint32_t i = next[d]; i < end; i = ++next[d]) {
      char* e = rc_elems[i];
      std::uint16_t t = date[i];
      while (t != d) {
        const std::uint32_t j = next[t]++;
        std::swap(e, rc_elems[j]);
        std::swap(t, date[j]);
      }
      rc_elems[i] = e;
    }
  }
}

// As place_by_date, keeping the order of the entries of each date: four
// bytes an entry say which entry each place takes, and the table is
// rearranged in place, cycle by cycle, by them.
void place_by_date_in_order(std::size_t n, scratch_array<std::uint16_t>& date,
                            const std::vector<std::uint32_t>& start) {
  scratch_array<std::uint32_t> from(n);
  {
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
      from[next[date[i]]++] = static_cast<std::uint32_t>(i);
  }
  // Place k takes entry from[k]; a place done is marked as taking itself.
  for (std::size_t k = 0; k < n; ++k) {
    if (from[k] == k) continue;
    char* const first = rc_elems[k];
    std::size_t j = k;
    for (;;) {
      const std::size_t source = from[j];
      from[j] = static_cast<std::uint32_t>(j);
      if (source == k) {
        rc_elems[j] = first;
        break;
      }
      rc_elems[j] = rc_elems[source];
      j = source;
    }
  }
}

// Puts rc_elems in the order of their dates and sets `start` to where the
// entries of each date begin, the end last; the entries of one date are
// left for sort_texts to order, in the order they were stored in where they
// keep their sources. A list that is not ordered by dates this way (its
// dates lie far apart, or years have another width) is ordered as a whole,
// and `start` is left empty. The list's peak of memory is here: beside the
// entries and their table, two bytes an entry (six where the entries keep
// their sources).
void order_by_date(std::vector<std::uint32_t>& start) {
  start.clear();
  const std::size_t n = static_cast<std::size_t>(rc_elems_count);
  if (len_year_max != 4) {
    sort_whole_list();
    return;
  }
  // The entries are read once, in the order of memory: each date is kept
  // as its distance from the date of the first entry, in sixteen bits, as
  // the lowest and highest dates are found. When the dates lie less than
  // 2^16 apart, these distances, less that of the lowest date, are the
  // distances from the lowest date.
  {
    scratch_array<std::uint16_t> offset(n);
    const std::uint32_t base = date_number(date_word(rc_elems[0]));
    std::uint64_t low = UINT64_MAX, high = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t w = date_word(rc_elems[i]);
      low = std::min(low, w);
      high = std::max(high, w);
      offset[i] = static_cast<std::uint16_t>(date_number(w) - base);
    }
    const std::uint32_t first = date_number(low);
    const std::uint32_t span = date_number(high) - first + 1;
    if (span <= DATE_SPAN_MAX && span <= 64 * n) {
      // Each entry's date as its distance from the first; how many
      // entries each date has, then where they begin; then the entries put
      // there.
      const std::uint16_t below = static_cast<std::uint16_t>(first - base);
      start.assign(span + 1, 0);
      for (std::size_t i = 0; i < n; ++i) {
        offset[i] = static_cast<std::uint16_t>(offset[i] - below);
        ++start[offset[i] + 1];
      }
      for (std::uint32_t d = 0; d < span; ++d) start[d + 1] += start[d];
      // Identical entries that keep no source are alike byte for byte:
      // their order cannot tell.
      if (rc_entries_keep_sources())
        place_by_date_in_order(n, offset, start);
      else
        place_by_date(offset, start);
    }
  }
  if (start.empty()) {
    sort_whole_list();
    return;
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

bool entry_less(const char* a, const char* b) {
  return std::strcmp(a, b) < 0;
}

// The entries of one date are alike in the date.
std::size_t date_bytes() {
  return static_cast<std::size_t>(len_year_max) + 4;
}

}  // namespace

void sort_texts(char** entries, std::size_t n, std::size_t depth,
                sort_item* items, std::uint32_t* lengths) {
  if (n == 0) return;
  for (std::size_t k = 0; k < std::min(n, PREFETCH_AHEAD); ++k)
    prefetch(entries[k]);
  for (std::size_t k = 0; k < n; ++k) {
    if (k + PREFETCH_AHEAD < n) prefetch(entries[k + PREFETCH_AHEAD]);
    sort_item& item = items[k];
    item.entry = entries[k];
    item.len = std::strlen(item.entry);
    load_key(item, depth);
  }
  if (n == 1) {
    lengths[0] = static_cast<std::uint32_t>(items[0].len);
    return;
  }
  radix_sort(items, items + n, n, depth, entries, lengths);
}

void pending_dates::order_next() {
  const std::size_t b = starts[next_range], e = starts[next_range + 1];
  ++next_range;
  next_start = next_range + 1 < starts.size() ? starts[next_range] : SIZE_MAX;
  ordered_at = b;
  ordered_count = e - b;
  sort_texts(rc_elems + b, e - b, date_bytes(), items.data(), lengths.data());
  // Descending: the ascending order of the date, reversed as the whole list
  // is.
  if (descending) {
    std::reverse(rc_elems + b, rc_elems + e);
    std::reverse(lengths.data(), lengths.data() + (e - b));
  }
}

void sort_ascending() {
  if (rc_elems_count < 2) return;
  if (std::is_sorted(rc_elems, rc_elems + rc_elems_count, entry_less)) return;
  std::vector<std::uint32_t> starts;
  order_by_date(starts);
  const std::size_t largest = largest_date(starts);
  std::vector<sort_item> items(2 * largest);
  std::vector<std::uint32_t> lengths(largest);
  for (std::size_t r = 0; r + 1 < starts.size(); ++r)
    sort_texts(rc_elems + starts[r], starts[r + 1] - starts[r], date_bytes(),
               items.data(), lengths.data());
}

void sort_entries(pending_dates& pending) {
  pending.starts.clear();
  pending.descending = false;
  pending.ordered_count = 0;
  const std::size_t n = static_cast<std::size_t>(rc_elems_count);
  if (n >= 2 && !std::is_sorted(rc_elems, rc_elems + n, entry_less)) {
    order_by_date(pending.starts);
    const std::size_t largest = largest_date(pending.starts);
    pending.items.resize(2 * largest);
    pending.lengths.resize(largest);
  }
  pending.next_range = 0;
  pending.next_start = pending.starts.size() > 1 ? 0 : SIZE_MAX;
  if (!rc_sort_des_flag) return;
  std::reverse(rc_elems, rc_elems + n);
  pending.descending = true;
  // The dates in reversed order, each range now counted from the end.
  std::vector<std::uint32_t>& s = pending.starts;
  for (std::uint32_t& x : s) x = static_cast<std::uint32_t>(n) - x;
  std::reverse(s.begin(), s.end());
  pending.next_start = s.size() > 1 ? s[0] : SIZE_MAX;
}
