#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short time
# (default 30 s, at most 4 at a time) from the seed corpus, with the
# dictionary. Ends non-zero when a target crashes; the crashing input is
# left in BUILD/artifacts/TARGET/. Without clang it says so and ends 0.
#
# Usage: tests/reliability/fuzz_smoke.sh [SECONDS] [BUILD_DIR] [TARGET...]
#   FUZZ_JOBS=N  targets run at the same time (default 4)
#   FUZZ_EDITION=de  fuzz the German edition's programs
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-30}"
build="${2:-$root/build-fuzz}"
shift $(( $# > 2 ? 2 : $# ))
targets=("$@")
[ ${#targets[@]} -eq 0 ] &&
  targets=(date_part pct_date read_line include highlight match_line date_filter
           options)
jobs="${FUZZ_JOBS:-4}"
suffix=""
[ "${FUZZ_EDITION:-en}" = de ] && suffix="_de"

if ! command -v clang++ >/dev/null; then
  echo "fuzz smoke: clang++ not found, skipped"
  exit 0
fi
CXX=clang++ cmake -S "$root/tests/fuzz" -B "$build" -DKRON_FUZZ=ON >/dev/null ||
  exit 1
cmake --build "$build" -j "$jobs" >/dev/null || exit 1

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export TERM=dumb

run_target() {
  local t="$1" work="$build/corpus/$1" art="$build/artifacts/$1/"
  mkdir -p "$work" "$art"
  local max_len=4096
  [ "$t" = read_line ] && max_len=40000
  "$build/fuzz_$t$suffix" -max_total_time="$seconds" -max_len="$max_len" \
    -dict="$root/tests/fuzz/kron.dict" -close_fd_mask=3 -detect_leaks=1 \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$art" "$work" "$root/tests/fuzz/corpus/$t" \
    >"$build/$t$suffix.log" 2>&1
  local status=$?
  local last
  last="$(grep -E '^#[0-9]+' "$build/$t$suffix.log" | tail -1)"
  local execs
  execs="$(grep -E 'stat::average_exec_per_sec' "$build/$t$suffix.log" | awk '{print $2}')"
  local crashes
  crashes="$(find "$art" -type f | wc -l)"
  printf '%-11s status %d  exec/s %s  crashes %s  %s\n' "$t$suffix" "$status" \
    "${execs:-?}" "$crashes" "$last"
  return $status
}

failed=0
pids=()
for t in "${targets[@]}"; do
  run_target "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ $failed -eq 0 ] && echo "fuzz smoke: all targets ran clean" ||
  echo "fuzz smoke: a target failed; see $build/*.log and $build/artifacts/"
exit $failed
