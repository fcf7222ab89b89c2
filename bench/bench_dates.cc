// Speed of the date arithmetic that every sheet cell, holiday and resource
// line runs through.
#include <benchmark/benchmark.h>

#include "kron_utl.h"
#include "settings.h"

namespace {

// Times date conversion, weekday, week number, Easter and name lookup calls, one function group
// per benchmark. Each benchmark calls init_settings once before its timed loop, passes its results
// to DoNotOptimize so that the compiler cannot drop the calls, and counts one item per iteration.
// The date benchmarks change their input on each pass, while the name lookup repeats one string.
void BM_DayNumberRoundTrip(benchmark::State& state) {
  init_settings();
  int n = 1;
  for (auto _ : state) {
    int d, m, y;
    day_number_to_date(n, d, m, y);
    benchmark::DoNotOptimize(date_to_day_number(d, m, y));
    n = n % 3652061 + 7919;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DayNumberRoundTrip);

void BM_WeekdayOf(benchmark::State& state) {
  init_settings();
  int y = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(weekday_of(24, 12, y));
    // Steps through the years 1 to 9999 and wraps without touching 0: 9999 % 9999 + 1 is 1.
    y = y % 9999 + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WeekdayOf);

void BM_WeekOfYear(benchmark::State& state) {
  init_settings();
  int y = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(week_of_year(31, 12, y));
    y = y % 9999 + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WeekOfYear);

void BM_EasterSunday(benchmark::State& state) {
  init_settings();
  int y = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(easter_sunday(y));
    y = y % 9999 + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EasterSunday);

void BM_MatchName(benchmark::State& state) {
  init_settings();
  for (auto _ : state)
    benchmark::DoNotOptimize(match_name("Decx", MATCH_MONTH));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchName);

}  // namespace

BENCHMARK_MAIN();
