// Reading a resource file of 1,000,000 lines with read_line, alone and with
// the date part of every fixed date line parsed; reported as lines per
// second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kron_fil.h"
#include "kron_rcc.h"
#include "settings.h"

namespace {

constexpr int LINES = 1000000;

// A generated resource file: plain dates, weekday forms, indented lines,
// comments, blank lines and continuations, about 30 bytes a line.
const std::string& resource_file() {
  // The lambda runs once, on the first call, so both benchmarks read the same file. The process id
  // in its name keeps runs at the same time from overwriting each other's input.
  static const std::string path = [] {
    std::string name = "/tmp/kron-bench-read-" + std::to_string(getpid());
    FILE* fp = std::fopen(name.c_str(), "w");
    for (int i = 0; i < LINES; ++i) {
      int month = i % 12 + 1, day = i % 28 + 1;
      switch (i % 8) {
        case 0:
          std::fprintf(fp, "; comment line %d\n", i);
          break;
        case 1:
          std::fprintf(fp, "\n");
          break;
        case 2:
          std::fprintf(fp, "0000%02d%02d long text, continued \\\n", month,
                       day);
          // A continued entry takes two lines of the file, so the counter moves on here too and
          // the file keeps LINES lines in total.
          ++i;
          std::fprintf(fp, "on the next line %d\n", i);
          break;
        case 3:
          std::fprintf(fp, "  \t1996%02dmon2 weekday form %d\n", month, i);
          break;
        default:
          // For i = 12 this writes "00000113 fixed date number 12": 12 % 12 + 1 is month 1, 12 %
          // 28 + 1 is day 13.
          std::fprintf(fp, "0000%02d%02d fixed date number %d\n", month, day,
                       i);
          break;
      }
    }
    std::fclose(fp);
    return name;
  }();
  return path;
}

// The flag is a template argument, so the reading-only variant carries no test for parsing inside
// its timed loop.
template <bool parse>
void read_file(benchmark::State& state) {
  init_settings();
  year = 1996;
  std::vector<char> pool(POOL_SIZE);
  char line[TEXT_BUF];
  // Fetched before the loop over state starts the timer, so writing the file is not measured.
  std::string name = resource_file();
  long lines = 0;
  for (auto _ : state) {
    file_ptr fp(std::fopen(name.c_str(), "r"));
    int in_pool = 0, line_number = 0;
    bool inc = false, dvar = false;
    char* pos = pool.data();
    const line_source src = stream_source(fp.get());
    while ((pos = read_line(src, line, &in_pool, pool.data(), pos, name.c_str(),
                            &line_number, FILE_RC, &inc, &dvar)) != nullptr) {
      if (parse && line[0] != '\0') {
        date_part fields;
        benchmark::DoNotOptimize(parse_date_part(line, fields, name.c_str(),
                                                 line_number, line, false));
      }
      benchmark::DoNotOptimize(line[0]);
    }
    // line_number restarts with each pass, so the sum covers all passes, as SetItemsProcessed
    // expects a total.
    lines += line_number;
  }
  state.SetItemsProcessed(lines);
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines),
                                                 benchmark::Counter::kIsRate);
}

void BM_ReadLines(benchmark::State& state) {
  read_file<false>(state);
}
void BM_ReadAndParseLines(benchmark::State& state) {
  read_file<true>(state);
}

BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndParseLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Removed only after the last benchmark, since repeated runs reopen the file by name.
  std::remove(resource_file().c_str());
  return 0;
}
