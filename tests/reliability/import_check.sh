#!/usr/bin/env bash
# Fails when a kron program imports a C library function that has no safe
# use in it: system, popen (a shell between kron and mail), tmpnam, tempnam,
# mktemp (a race on the temporary name), gets (no bound).
# Usage: tests/reliability/import_check.sh PROGRAM...
set -uo pipefail
banned='^(system|popen|tmpnam|tempnam|mktemp|gets)(@.*)?$'
status=0
[ $# -gt 0 ] || { echo "usage: $0 PROGRAM..." >&2; exit 2; }
for program in "$@"; do
  if ! imports="$(nm -D --undefined-only "$program" 2>/dev/null | awk '{print $NF}')"; then
    imports="$(objdump -T "$program" | awk '/\*UND\*/ {print $NF}')" || {
      echo "import check: cannot read $program" >&2
      exit 2
    }
  fi
  found="$(printf '%s\n' "$imports" | grep -E "$banned" || true)"
  if [ -n "$found" ]; then
    echo "import check: $program imports:" $found
    status=1
  else
    echo "import check: $program imports none of system popen tmpnam tempnam mktemp gets"
  fi
done
exit $status
