// The sort of the year's list alone: 67 entries in 100 lines, as the
// generated files give them (a year's dates, texts of two of twelve words
// and a number), sorted by date and each date's entries ordered as the
// printing walks the list. Reports entries per second; the time per entry
// should stay nearly flat from one size to the next.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "kron_rcu/entries.h"
#include "kron_rcu/sort.h"
#include "settings.h"

namespace {

std::vector<std::string> year_entries(int count) {
  static const char* const words[] = {
      "dentist", "review", "call",  "payment", "backup",   "renewal",
      "dinner",  "report", "visit", "class",   "deadline", "service"};
  constexpr int days_in[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::mt19937 rnd(1);
  std::vector<std::string> entries;
  for (int i = 0; i < count; ++i) {
    const int month = 1 + static_cast<int>(rnd() % 12);
    const int day = 1 + static_cast<int>(rnd() % days_in[month - 1]);
    char entry[96];
    std::snprintf(entry, sizeof entry, "2026%02d%02d %s %s %d", month, day,
                  words[rnd() % 12], words[rnd() % 12], i);
    entries.push_back(entry);
  }
  return entries;
}

void BM_SortYearList(benchmark::State& state) {
  std::vector<std::string> texts =
      year_entries(static_cast<int>(state.range(0)));
  std::vector<char*> stored;
  for (std::string& t : texts) stored.push_back(t.data());
  std::vector<char*> list(stored.size());
  char** const saved = rc_elems;
  pending_dates pending;
  for (auto _ : state) {
    state.PauseTiming();
    list = stored;
    rc_elems = list.data();
    rc_elems_count = static_cast<int>(list.size());
    state.ResumeTiming();
    sort_entries(pending);
    for (int i = 0; i < rc_elems_count; ++i)
      pending.order_from(static_cast<std::size_t>(i));
    benchmark::DoNotOptimize(rc_elems[0]);
  }
  rc_elems = saved;
  rc_elems_count = 0;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          state.range(0));
}

}  // namespace

// The entries of 100,000, 1,000,000 and 10,000,000 lines.
BENCHMARK(BM_SortYearList)
    ->Arg(67000)
    ->Arg(670000)
    ->Arg(6700000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
