// Date part parsing speed: 1,000,000 generated date parts of every kind
// (plain dates, month names, N'th weekdays, Easter, date variable, day and
// week forms), parsed with errors reported as for resource lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kron_rcc.h"
#include "settings.h"

namespace {

// Measures parse_date_part on a fixed mix of generated date parts. generate_parts builds all
// strings before the timed loop, so formatting and allocation stay out of the result, and the loop
// index alone decides each string, which makes runs comparable. One iteration parses the whole
// list, hence PARTS items per iteration.
constexpr int PARTS = 1000000;

std::vector<std::string> generate_parts() {
  static const char* const names[] = {"Jan", "feb", "MAR", "Apr", "May", "jun",
                                      "Jul", "aug", "Sep", "oct", "Nov", "dec"};
  static const char* const weekdays[] = {"mon", "tue", "wed", "thu",
                                         "fri", "sat", "sun"};
  std::vector<std::string> parts;
  parts.reserve(PARTS);
  char buf[64];
  for (int i = 0; i < PARTS; ++i) {
    // Every third part has year 0, written as "0000"; the others fall in 1900 to 2099.
    const int y = (i % 3 == 0) ? 0 : 1900 + i % 200;
    const int m = 1 + i % 12;
    const int d = 1 + i % 28;
    switch (i % 8) {
      case 0:
        std::snprintf(buf, sizeof buf, "%04d%02d%02d text", y, m, d);
        break;
      case 1:
        std::snprintf(buf, sizeof buf, "%04d%s%02d text", y, names[m - 1], d);
        break;
      case 2:
        std::snprintf(buf, sizeof buf, "%04d%02d%s%d text", y, m,
                      weekdays[i % 7], 1 + i % 4);
        break;
      case 3:
        // The + flag forces a sign on positive distances too, as the form needs one after @e: i =
        // 3 gives "0000@e-47 text".
        std::snprintf(buf, sizeof buf, "%04d@e%+d text", y, i % 100 - 50);
        break;
      case 4:
        std::snprintf(buf, sizeof buf, "%04d@a+%d%s text", y, 1 + i % 5,
                      weekdays[i % 7]);
        break;
      case 5:
        std::snprintf(buf, sizeof buf, "%04d*d%d text", y, 1 + i % 365);
        break;
      case 6:
        std::snprintf(buf, sizeof buf, "%04d*w%d%s text", y, i % 53,
                      weekdays[i % 7]);
        break;
      default:
        std::snprintf(buf, sizeof buf, "%04d0000 text", y);
        break;
    }
    parts.emplace_back(buf);
  }
  return parts;
}

void BM_ParseDateParts(benchmark::State& state) {
  init_settings();
  reset_date_variables();
  // Gives the first date variable a month and day before parsing starts, for parts such as
  // "1904@a+5fri" (i = 4).
  date_vars[0].global_month = 11;
  date_vars[0].global_day = 27;
  const std::vector<std::string> parts = generate_parts();
  long long sum = 0;
  for (auto _ : state) {
    for (const std::string& part : parts) {
      date_part r;
      parse_date_part(part.c_str(), r, "bench", 1, part.c_str(), true);
      // Adding up the fields keeps each parse result in use until DoNotOptimize takes the sum
      // after the loop.
      sum += r.year + r.month + r.day;
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * PARTS);
}
BENCHMARK(BM_ParseDateParts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
