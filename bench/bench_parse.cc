// Date part parsing speed: 1,000,000 generated date parts of every kind
// (plain dates, month names, N'th weekdays, Easter, date variable, day and
// week forms), parsed with errors reported as for resource lines; and the
// frequent forms alone; and the date-byte filter of today's list over the
// same parts, and over the forms it decides by itself one by one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kron_rcc.h"
#include "list_frame.h"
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

// The forms resource files hold most, which the parser reads by its
// shortcuts: plain dates, a month's N'th weekday, days from Easter, a year
// alone (the argument of %b).
std::vector<std::string> frequent_parts() {
  std::vector<std::string> parts;
  for (const std::string& p : generate_parts())
    if (p[4] == '@' ? p[5] == 'e' : p[4] >= '0' && p[4] <= '9')
      parts.push_back(p);
  for (int i = 0; i < PARTS / 8; ++i)
    parts.push_back(std::to_string(1900 + i % 120));
  return parts;
}

void parse_all(benchmark::State& state, const std::vector<std::string>& parts) {
  long long sum = 0;
  for (auto _ : state) {
    for (const std::string& part : parts) {
      date_part r;
      parse_date_part(part.c_str(), r, "bench", 1, part.c_str(), true);
      sum += r.year + r.month + r.day;
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() *
                          static_cast<long long>(parts.size()));
}

void prepare_settings() {
  init_settings();
  reset_date_variables();
  date_vars[0].global_month = 11;
  date_vars[0].global_day = 27;
}

void BM_ParseDateParts(benchmark::State& state) {
  prepare_settings();
  parse_all(state, generate_parts());
}
BENCHMARK(BM_ParseDateParts)->Unit(benchmark::kMillisecond);

void BM_ParseFrequentForms(benchmark::State& state) {
  prepare_settings();
  parse_all(state, frequent_parts());
}
BENCHMARK(BM_ParseFrequentForms)->Unit(benchmark::kMillisecond);

// The filter of today's list on 15 March 1995. Argument: 8 for every kind
// of part, else the one kind of generate_parts (0 plain dates, 2 N'th
// weekdays, 3 Easter offsets) that is kept.
void BM_DateFilter(benchmark::State& state) {
  init_settings();
  len_year_max = 4;
  act_day = 15;
  act_month = 3;
  act_year = year = 1995;
  month = 3;
  start_day = 7;
  rc_use_flag = true;
  const date_filter filter = make_date_filter(make_list_frame());
  std::vector<std::string> parts;
  const int kind = static_cast<int>(state.range(0));
  std::vector<std::string> all = generate_parts();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (kind == 8 || static_cast<int>(i % 8) == kind)
      parts.push_back(std::move(all[i]));
  long long turned_away = 0;
  for (auto _ : state)
    for (const std::string& part : parts)
      turned_away += line_cannot_hit(filter, part.c_str(), part.size());
  benchmark::DoNotOptimize(turned_away);
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(parts.size()));
  state.counters["turned_away"] = static_cast<double>(turned_away) /
                                  static_cast<double>(state.iterations());
}
BENCHMARK(BM_DateFilter)
    ->Arg(8)
    ->Arg(0)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
