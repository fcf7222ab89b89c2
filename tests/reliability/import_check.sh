#!/usr/bin/env bash
# Fails when a kron program uses a C library function that has no safe use
# in it: system, popen (a shell between kron and mail), tmpnam, tempnam,
# mktemp (a race on the temporary name), gets (no bound). A dynamically
# linked program is checked by what it imports, a statically linked one by
# the functions linked into it.
# Usage: tests/reliability/import_check.sh PROGRAM...
set -uo pipefail
banned='^(system|popen|tmpnam|tempnam|mktemp|gets)(@.*)?$'
status=0
[ $# -gt 0 ] || { echo "usage: $0 PROGRAM..." >&2; exit 2; }
for program in "$@"; do
  [ -r "$program" ] || { echo "import check: cannot read $program" >&2; exit 2; }
  if readelf -d "$program" 2>/dev/null | grep -q '(NEEDED)'; then
    kind="imports"
    names="$(nm -D --undefined-only "$program" | awk '{print $NF}')"
  else
    kind="links in"
    names="$(nm --defined-only "$program" | awk '$2 ~ /^[TtWw]$/ {print $3}')"
  fi
  found="$(printf '%s\n' "$names" | grep -E "$banned" || true)"
  if [ -n "$found" ]; then
    echo "import check: $program $kind:" $found
    status=1
  else
    echo "import check: $program $kind none of system popen tmpnam tempnam mktemp gets"
  fi
done
exit $status
