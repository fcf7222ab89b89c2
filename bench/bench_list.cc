// The fixed date list over generated resource files of 10,000 to 1,000,000
// lines: the year period (every dated line becomes an entry) and today (few
// entries); the year period of the same lines with the distance sequences
// %d %w %m %y in every text (TZ unset), and today's list of the same lines
// read from include files of 100 lines. Reports lines per second and the
// peak resident memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "kron_rcc.h"
#include "kron_rcu.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

// How the generated lines reach the reader.
enum file_form {
  PLAIN,      // one file
  DISTANCES,  // one file, " %d %w %m %y" at the end of every line
  INCLUDED,   // include files of LINES_PER_INCLUDE lines, read from one file
};
constexpr int LINES_PER_INCLUDE = 100;
const char* const FORM_NAMES[] = {"", "dist_", "incl_"};

bool exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// A resource file of `lines` lines mixing the common date part forms.
std::string resource_file(int lines, file_form form = PLAIN) {
  const std::string stem = std::string("/tmp/kron_bench_list_") +
                           FORM_NAMES[form] + std::to_string(lines);
  const std::string path = stem + ".rc";
  if (exists(path)) return path;
  std::FILE* fp = std::fopen(path.c_str(), "w");
  if (fp == nullptr) return path;
  std::FILE* main_file = nullptr;
  if (form == INCLUDED) {
    mkdir(stem.c_str(), 0755);
    main_file = fp;
    fp = nullptr;
  }
  static const char* const forms[] = {
      "0000%02d%02d fixed day %d",  "00000015 mid-month %d",
      "000000mon every Monday %d",  "0000@e-%d Easter relative",
      "1995%02d%02d dated day %d",  "0000*d%d day of the year",
      "000011thu4 Thanksgiving %d", "0 every day %d",
  };
  for (int i = 0; i < lines; ++i) {
    if (form == INCLUDED && i % LINES_PER_INCLUDE == 0) {
      if (fp != nullptr) std::fclose(fp);
      const std::string piece =
          stem + "/" + std::to_string(i / LINES_PER_INCLUDE) + ".rc";
      std::fprintf(main_file, "#include \"%s\"\n", piece.c_str());
      fp = std::fopen(piece.c_str(), "w");
      if (fp == nullptr) break;
    }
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
    std::fputs(form == DISTANCES ? " %d %w %m %y\n" : "\n", fp);
  }
  if (fp != nullptr) std::fclose(fp);
  if (main_file != nullptr) std::fclose(main_file);
  return path;
}

long peak_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void list_over(benchmark::State& state, bool year_period,
               file_form form = PLAIN) {
  const int lines = static_cast<int>(state.range(0));
  const std::string path = resource_file(lines, form);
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

// The distances are measured from the actual date of the run; with TZ unset
// the C library may look at the time zone file whenever it converts the
// clock.
void BM_YearPeriodDistances(benchmark::State& state) {
  const char* tz = std::getenv("TZ");
  const std::string saved = tz != nullptr ? tz : "";
  unsetenv("TZ");
  tzset();
  list_over(state, true, DISTANCES);
  if (tz != nullptr) setenv("TZ", saved.c_str(), 1);
  tzset();
}

void BM_TodayIncluded(benchmark::State& state) {
  list_over(state, false, INCLUDED);
}

}  // namespace

// peak_KiB is the peak of the whole process so far, so today's list, which
// keeps few entries, runs first.
BENCHMARK(BM_Today)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(
    benchmark::kMillisecond);
// Against BM_Today at the same size: the cost of 10,000 files a million
// lines.
BENCHMARK(BM_TodayIncluded)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearPeriod)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
// Against BM_YearPeriod at the same size.
BENCHMARK(BM_YearPeriodDistances)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
