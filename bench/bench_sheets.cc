// Speed of the calendar sheets: filling the day grid, drawing one year sheet
// (also with week numbers), and the walk over a range of 100 year sheets with
// their holidays. Sheet output goes to /dev/null while a benchmark runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "kron_tty.h"
#include "settings.h"
#include "sheets.h"

namespace {

// Standard output goes to /dev/null for the lifetime of this object.
class stdout_to_null {
 public:
  stdout_to_null() {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    int null_fd = open("/dev/null", O_WRONLY);
    dup2(null_fd, STDOUT_FILENO);
    close(null_fd);
  }
  ~stdout_to_null() {
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

void set_up_year(int y) {
  init_settings();
  reset_tty_state();  // marking characters, as in a pipe
  weekday_columns_flag = true;
  format_len = 3;
  start_day = 7;
  out_rows = 4;
  out_cols = 3;
  act_day = 24;
  act_month = 12;
  act_year = 1995;
  year = y;
}

void BM_FillMonthGrid(benchmark::State& state) {
  set_up_year(1995);
  fiscal_month = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::memset(day_cells, 0, sizeof day_cells);
    std::memset(yday_cells, 0, sizeof yday_cells);
    fill_month_grid(1995);
    benchmark::DoNotOptimize(day_cells);
  }
}
BENCHMARK(BM_FillMonthGrid)->Arg(1)->Arg(7);

void BM_PrintYearSheet(benchmark::State& state) {
  set_up_year(1995);
  weekday_columns_flag = state.range(0) != 0;
  if (!weekday_columns_flag) out_rows = 3, out_cols = 4;
  fill_month_grid(1995);
  stdout_to_null quiet;
  for (auto _ : state) print_year_sheet({act_day, act_month, act_year});
}
BENCHMARK(BM_PrintYearSheet)->Arg(1)->Arg(0);

// The same sheet with --week-numbers: a week number worked out for every
// week of every month (weekdays as columns in six blocks of two months).
void BM_PrintYearSheetWeekNumbers(benchmark::State& state) {
  set_up_year(1995);
  week_numbers_flag = true;
  weekday_columns_flag = state.range(0) != 0;
  if (weekday_columns_flag)
    out_rows = 6, out_cols = 2;
  else
    out_rows = 3, out_cols = 4;
  fill_month_grid(1995);
  stdout_to_null quiet;
  for (auto _ : state) print_year_sheet({act_day, act_month, act_year});
}
BENCHMARK(BM_PrintYearSheetWeekNumbers)->Arg(1)->Arg(0);

// The command 1995+2094: one hundred year sheets, each with its own grid
// and holidays.
void BM_HundredYearRange(benchmark::State& state) {
  stdout_to_null quiet;
  for (auto _ : state) {
    set_up_year(1995);
    is_ext_year = is_ext_range = true;
    month_list[0] = 1995;
    month_list[1] = 2094;
    print_calendar_sheets();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HundredYearRange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
