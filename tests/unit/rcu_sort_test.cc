// The sort of the fixed date list against the plain definition of its
// order: entries compared as whole texts byte by byte (as unsigned bytes),
// identical entries in the order they were stored where they keep their
// sources, descending the reverse of the texts' order. Generated lists take the
// paths of the sort: entries of one date ordered as they are printed, a list
// ordered as a whole, texts that share long prefixes or differ only beyond the
// bytes held in a key, identical texts, empty texts and bytes above 127.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "kron_rcu/entries.h"
#include "kron_rcu/sort.h"
#include "kron_state.h"
#include "settings.h"

namespace {

// A list handed to the sort in place of the store's: the entries live in
// `texts`; rc_elems is given back as it was.
class sort_test : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_kron_state();
    saved_elems = rc_elems;
    saved_count = rc_elems_count;
  }
  void TearDown() override {
    rc_elems = saved_elems;
    rc_elems_count = saved_count;
    reset_kron_state();
  }

  // Stores the entries in this order, in a list that keeps their sources
  // (as an export's does: the order of identical entries then shows) or
  // not.
  void store(const std::vector<std::string>& entries,
             bool keep_sources = true) {
    texts = entries;
    pointers.clear();
    for (std::string& t : texts) pointers.push_back(t.data());
    rc_elems = pointers.data();  // begin_entry_list makes no table then
    if (keep_sources)
      begin_entry_list(true);
    else
      end_entry_list();
    rc_elems_count = static_cast<int>(pointers.size());
  }

  // The stored entries (their places in `texts`) in the order the
  // definition asks for.
  std::vector<std::size_t> wanted(bool descending) const {
    std::vector<std::size_t> order(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(
        order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
          return std::strcmp(texts[a].c_str(), texts[b].c_str()) < 0;
        });
    if (descending) std::reverse(order.begin(), order.end());
    return order;
  }

  // The places in `texts` of the entries in rc_elems.
  std::vector<std::size_t> got() const {
    std::map<const char*, std::size_t> place;
    for (std::size_t k = 0; k < texts.size(); ++k) place[texts[k].data()] = k;
    std::vector<std::size_t> order;
    for (int i = 0; i < rc_elems_count; ++i)
      order.push_back(place.at(rc_elems[i]));
    return order;
  }

  std::vector<std::string> texts_of(
      const std::vector<std::size_t>& order) const {
    std::vector<std::string> out;
    for (std::size_t k : order) out.push_back(texts[k]);
    return out;
  }

  // sort_entries, then each date ordered as the printing walks the list;
  // the length the printing takes of each entry is its length.
  std::vector<std::size_t> sorted_as_printed(bool descending) {
    rc_sort_des_flag = descending;
    pending_dates pending;
    sort_entries(pending);
    for (int i = 0; i < rc_elems_count; ++i) {
      const std::size_t at = static_cast<std::size_t>(i);
      pending.order_from(at);
      EXPECT_EQ(pending.length_of(at, rc_elems[i]), std::strlen(rc_elems[i]))
          << "entry " << i << (descending ? " descending" : " ascending");
    }
    return got();
  }

  // The entries sorted as printed, ascending and descending, and by
  // sort_ascending, each from their stored order: with `keep_sources` in
  // the order wanted, identical entries in their stored order; without,
  // their texts in the order wanted.
  void expect_sorted_every_way(const std::vector<std::string>& entries,
                               bool keep_sources) {
    auto seen = [&](const std::vector<std::size_t>& order) {
      return keep_sources ? order : std::vector<std::size_t>();
    };
    store(entries, keep_sources);
    const std::vector<std::size_t> up = sorted_as_printed(false);
    EXPECT_EQ(texts_of(up), texts_of(wanted(false)));
    EXPECT_EQ(seen(up), seen(wanted(false)));
    store(entries, keep_sources);
    EXPECT_EQ(texts_of(sorted_as_printed(true)), texts_of(wanted(true)));
    store(entries, keep_sources);
    sort_ascending();
    EXPECT_EQ(texts_of(got()), texts_of(wanted(false)));
    EXPECT_EQ(seen(got()), seen(wanted(false)));
  }

  std::vector<std::string> texts;
  std::vector<char*> pointers;
  char** saved_elems = nullptr;
  int saved_count = 0;
};

std::string entry(int y, int m, int d, const std::string& text) {
  char date[32];
  std::snprintf(date, sizeof date, "%04d%02d%02d", y, m, d);
  std::string e(date);
  e += text;
  return e;
}

// Texts that share prefixes of every length around the sixteen bytes of a
// key: a few words, a number, sometimes a long common run and a tail.
std::string generated_text(std::mt19937& rnd) {
  static const char* const words[] = {"backup",
                                      "backups",
                                      "call",
                                      "deadline",
                                      "\xE4nd",
                                      "\x81"
                                      "ber",
                                      "",
                                      "a",
                                      "payment review"};
  const std::string long_run(std::uniform_int_distribution<int>(10, 40)(rnd),
                             'x');
  std::string t;
  switch (rnd() % 5) {
    case 0:
      return "";  // the date alone
    case 1:
      return " ";  // the date and its blank
    case 2:
      t = " " + long_run + words[rnd() % 9];
      break;
    default:
      t = std::string(" ") + words[rnd() % 9] + " " + words[rnd() % 9];
  }
  if (rnd() % 2) {
    t += ' ';
    t += std::to_string(rnd() % 300);
  }
  if (rnd() % 4 == 0) t += "~tail";
  return t;
}

TEST_F(sort_test, GeneratedListsOrderAsTheirBytesWithIdenticalEntriesStable) {
  struct shape {
    const char* name;
    int entries;
    int dates;       // distinct dates drawn from
    int year_apart;  // dates also this many years later
  };
  const shape shapes[] = {
      {"one date, small", 10, 1, 0},
      {"one date, large groups", 3000, 1, 0},
      {"a year", 2000, 365, 0},
      {"two years side by side", 1500, 30, 1},
      {"dates far apart: the list as a whole", 1500, 20, 50},
      {"few entries over a year: the list as a whole", 8, 365, 0},
  };
  std::mt19937 rnd(24);
  for (const shape& s : shapes) {
    SCOPED_TRACE(s.name);
    std::vector<std::string> entries;
    for (int i = 0; i < s.entries; ++i) {
      const int day_of_list = static_cast<int>(rnd() % s.dates);
      const int year =
          2026 + (s.year_apart != 0 && rnd() % 2 ? s.year_apart : 0);
      entries.push_back(entry(year, 1 + day_of_list % 12,
                              1 + day_of_list / 12 % 28, generated_text(rnd)));
      // Now and then the same entry again, further on.
      if (rnd() % 8 == 0) entries.push_back(entries[rnd() % entries.size()]);
    }
    expect_sorted_every_way(entries, true);
    // Without sources identical entries may change places among
    // themselves; the texts come in the same order.
    expect_sorted_every_way(entries, false);
  }
}

TEST_F(sort_test, TextsAlikeBeyondTheKeyAndAtTheirEnds) {
  const std::string run(40, 'r');
  // Stored out of order; the order wanted is the table's.
  const std::vector<std::string> in_order = {
      entry(2026, 3, 1, ""),
      entry(2026, 3, 1, " "),
      entry(2026, 3, 1, " " + run),
      entry(2026, 3, 1, " " + run + "\x01"),
      entry(2026, 3, 1, " " + run + "a"),
      entry(2026, 3, 1, " " + run + "a"),
      entry(2026, 3, 1, " " + run + "b"),
      entry(2026, 3, 1, " " + run + "\xFF"),
      entry(2026, 3, 1, " 0123456789abcdef"),
      entry(2026, 3, 1, " 0123456789abcdefg"),
      entry(2026, 3, 2, " a"),
  };
  std::vector<std::string> stored(in_order.rbegin(), in_order.rend());
  // Enough copies that the groups are sorted by distribution, not only by
  // insertion.
  for (int copy = 0; copy < 5; ++copy)
    stored.insert(stored.end(), in_order.begin(), in_order.end());
  store(stored);
  EXPECT_EQ(sorted_as_printed(false), wanted(false));
}

TEST_F(sort_test, LargeGroupsAlikeLateInTheirKeys) {
  // Texts alike in 11 to 15 bytes after the date's blank, then a number
  // of a few digits, some of them the same: the groups split off late in
  // the keys are large.
  std::mt19937 rnd(7);
  std::vector<std::string> entries;
  for (int i = 0; i < 3000; ++i) {
    const std::string prefix =
        std::string(" payment review").substr(0, 11 + rnd() % 5);
    std::string text = prefix + std::to_string(rnd() % 5000);
    if (rnd() % 3 == 0) text += " tail";
    entries.push_back(entry(2026, 5, 1 + static_cast<int>(rnd() % 2), text));
  }
  expect_sorted_every_way(entries, true);
}

}  // namespace
