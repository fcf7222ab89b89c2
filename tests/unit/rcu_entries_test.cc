// The entry store over lists long enough to leave the heap: blocks cut from
// chunks of huge pages after the first ones, a table that moves from the
// heap to a mapping and grows there by moving its pages. Every entry reads
// back as it was stored, in its place, also when a second list fills the
// blocks again; entries copied in and entries built in place mix, and
// neighbours share their dates now and then.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "kron_rcu/entries.h"
#include "kron_state.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

// Entry `i` of a generated list and its length.
int generated_entry(int i, char* out, std::size_t size) {
  return std::snprintf(out, size, "2026%02d%02d entry %d", 1 + (i / 2) % 12,
                       1 + (i / 24) % 28, i);
}

// Stores `n` generated entries in a new list, a third of them copied in.
void store_generated(int n, bool keep_sources) {
  begin_entry_list(keep_sources);
  int count = 0;
  for (int i = 0; i < n; ++i) {
    char text[64];
    const int len = generated_entry(i, text, sizeof text);
    const entry_source source{"generated", i, SOURCE_FILE};
    if (i % 3 == 0) {
      store_entry(text, static_cast<std::size_t>(len), count, source);
    } else {
      char* room = entry_room(static_cast<std::size_t>(len) + 1);
      std::memcpy(room, text, static_cast<std::size_t>(len) + 1);
      store_built_entry(room, static_cast<std::size_t>(len), count, source);
    }
  }
  rc_elems_count = count;
}

// The first entry that does not read back as generated, or "" when all do.
std::string first_wrong_entry(int n, bool keep_sources) {
  for (int i = 0; i < n; ++i) {
    char text[64];
    generated_entry(i, text, sizeof text);
    if (std::strcmp(rc_elems[i], text) != 0)
      return std::to_string(i) + ": " + rc_elems[i];
    if (keep_sources && stored_entry_source(rc_elems[i]).line != i)
      return std::to_string(i) + ": source line " +
             std::to_string(stored_entry_source(rc_elems[i]).line);
  }
  return "";
}

TEST(EntryStore, LongListsReadBackAsStored) {
  reset_kron_state();
  // The table's first mapping holds some two million slots: the first list
  // outgrows it.
  const struct {
    int n;
    bool keep_sources;
  } lists[] = {{2'200'000, false}, {2'201'000, false}, {300'000, true}};
  for (const auto& l : lists) {
    SCOPED_TRACE(std::to_string(l.n) + (l.keep_sources ? " with sources" : ""));
    store_generated(l.n, l.keep_sources);
    ASSERT_EQ(rc_elems_count, l.n);
    EXPECT_EQ(first_wrong_entry(l.n, l.keep_sources), "");
    EXPECT_EQ(rc_elems_max % RC_ELEMS_MAX, 0);
    EXPECT_GE(rc_elems_max, l.n);
    end_entry_list();
  }
  rc_elems_count = 0;
}

TEST(HugeBlocks, AlignedAndKeptWhenGrown) {
  auto* block = static_cast<unsigned char*>(
      huge_alloc(HUGE_PAGE, ERR_NO_MEMORY, "test", 1, "block", 0));
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % HUGE_PAGE, 0u);
  for (std::size_t i = 0; i < HUGE_PAGE; ++i)
    block[i] = static_cast<unsigned char>(i % 251);
  auto* grown = static_cast<unsigned char*>(huge_realloc(
      block, HUGE_PAGE, 3 * HUGE_PAGE, ERR_NO_MEMORY, "test", 2, "block", 0));
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(grown) % HUGE_PAGE, 0u);
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < HUGE_PAGE; ++i)
    wrong += grown[i] != static_cast<unsigned char>(i % 251);
  for (std::size_t i = HUGE_PAGE; i < 3 * HUGE_PAGE; ++i)
    wrong += grown[i] != 0;
  EXPECT_EQ(wrong, 0u);
  huge_free(grown, 3 * HUGE_PAGE);
  EXPECT_EQ(whole_huge_pages(1), HUGE_PAGE);
  EXPECT_EQ(whole_huge_pages(HUGE_PAGE), HUGE_PAGE);
  EXPECT_EQ(whole_huge_pages(HUGE_PAGE + 1), 2 * HUGE_PAGE);
}

}  // namespace
