// The fixed date list over generated resource files of 10,000 to 1,000,000
// lines: the year period (every dated line becomes an entry) and today (few
// entries). Reports lines per second and the peak resident memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kron_rcc.h"
#include "kron_rcu.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

// A resource file of `lines` lines mixing the common date part forms.
std::string resource_file(int lines) {
  const std::string path =
      "/tmp/kron_bench_list_" + std::to_string(lines) + ".rc";
  if (std::FILE* probe = std::fopen(path.c_str(), "r")) {
    std::fclose(probe);
    return path;
  }
  std::FILE* fp = std::fopen(path.c_str(), "w");
  if (fp == nullptr) return path;
  static const char* const forms[] = {
      "0000%02d%02d fixed day %d",  "00000015 mid-month %d",
      "000000mon every Monday %d",  "0000@e-%d Easter relative",
      "1995%02d%02d dated day %d",  "0000*d%d day of the year",
      "000011thu4 Thanksgiving %d", "0 every day %d",
  };
  for (int i = 0; i < lines; ++i) {
    const int m = i % 12 + 1, d = i % 28 + 1;
    switch (i % 8) {
      case 0:
      case 4:
        std::fprintf(fp, forms[i % 8], m, d, i);
        break;
      case 3:
        std::fprintf(fp, forms[3], i % 40);
        break;
      case 5:
        std::fprintf(fp, forms[5], i % 365 + 1);
        break;
      default:
        std::fprintf(fp, forms[i % 8], i);
        break;
    }
    std::fputc('\n', fp);
  }
  std::fclose(fp);
  return path;
}

long peak_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void list_over(benchmark::State& state, bool year_period) {
  const int lines = static_cast<int>(state.range(0));
  const std::string path = resource_file(lines);
  static char name[] = "kron";
  std::string file_setting = path;
  for (auto _ : state) {
    init_settings();
    prgr_name = name;
    len_year_max = 4;
    act_day = 15;
    act_month = 3;
    act_year = 1995;
    year = 1995;
    month = 3;
    is_leap_year = false;
    start_day = 7;
    rc_use_flag = true;
    rc_year_flag = year_period;
    rc_filename = file_setting.data();
    // The list itself goes to /dev/null, the report stays on stdout.
    std::fflush(stdout);
    const int saved = dup(1);
    const int null_fd = open("/dev/null", O_WRONLY);
    dup2(null_fd, 1);
    fixed_date_list();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(null_fd);
    benchmark::DoNotOptimize(rc_elems_count);
    rc_filename = nullptr;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * lines);
  state.counters["entries"] = rc_elems_count;
  state.counters["peak_KiB"] = static_cast<double>(peak_kib());
}

void BM_YearPeriod(benchmark::State& state) {
  list_over(state, true);
}
void BM_Today(benchmark::State& state) {
  list_over(state, false);
}

}  // namespace

// peak_KiB is the peak of the whole process so far, so today's list, which
// keeps few entries, runs first.
BENCHMARK(BM_Today)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_YearPeriod)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
