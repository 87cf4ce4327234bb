#!/usr/bin/env bash
# The InChI library faults the driver guards against, reproduced straight on
# the library of a build (its CMake cache names it) with the guards out of the
# way: tests/libraryFaults/faultProbe.c, one case per process under valgrind
# memcheck. Prints per case the library's answer, memcheck's error count and
# how the process ended; the README's table reads from it.
# Usage: scripts/library-faults.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cache=$build/CMakeCache.txt
[ -f "$cache" ] || { echo "$0: $cache not found; configure the build first" >&2; exit 2; }
value() { sed -n "s/^$1:[A-Z]*=//p" "$cache"; }
include=$(value INCHI_INCLUDE_DIR)
library=$(value INCHI_LIBRARY)
probe=$build/faultProbe
cc -std=c99 -O0 -g -I"$include" tests/libraryFaults/faultProbe.c "$library" -lm \
  -Wl,-rpath,"$(dirname "$library")" -o "$probe"

echo "library: $(readlink -f "$library")"
for name in $("$probe" list); do
  log=$(mktemp)
  set +e
  answer=$(valgrind -q --error-exitcode=99 --log-file="$log" "$probe" "$name" 2>&1)
  status=$?
  set -e
  errors=$(grep -c "^==[0-9]*== \(Invalid\|Conditional\|Use of uninit\|Syscall param\|Source and dest\|Mismatched\|.*free\)" "$log" || true)
  case $status in
    0) ended="exit 0" ;;
    99) ended="exit 0 with memcheck errors" ;;
    *) ended="ended with status $status" ;;
  esac
  printf '%-32s %s | memcheck errors: %s | %s\n' "$name" "$(echo "$answer" | tr '\n' ' ' | cut -c1-150)" "$errors" "$ended"
  rm -f "$log"
done
