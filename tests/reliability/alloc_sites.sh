#!/usr/bin/env bash
# Lists the allocation sites (module:line:variable) that the allocation
# torture table reaches, for both editions of a build directory.
# Usage: tests/reliability/alloc_sites.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
sites="$(mktemp)"
trap 'rm -f "$sites"' EXIT
KRON_ALLOC_SITES="$sites" python3 "$root/tests/e2e/run.py" --kron "$build/kron" \
  --faulty "$build/tests/kron" --edition en "$root/tests/e2e/cases_alloc_torture.py" >&2
KRON_ALLOC_SITES="$sites" python3 "$root/tests/e2e/run.py" --kron "$build/de/kron" \
  --faulty "$build/tests/de/kron" --edition de "$root/tests/e2e/cases_alloc_torture.py" >&2
sort -u "$sites"
