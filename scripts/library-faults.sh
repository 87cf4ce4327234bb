#!/usr/bin/env bash
# The InChI library faults the driver guards against, reproduced straight on
# the library of a build (its CMake cache names it) with the guards out of the
# way: tests/libraryFaults/faultProbe.c, one case per process, once as it is
# and once under valgrind memcheck. Prints per case the library's answer, how
# the plain run ended and memcheck's error count; the README's table reads
# from it.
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
  answer=$("$probe" "$name" 2>/dev/null)
  status=$?
  bash -c '"$@" >/dev/null 2>&1; exit 0' - valgrind -q --log-file="$log" "$probe" "$name" 2>/dev/null
  set -e
  errors=$(grep -c "^==[0-9]*== \(Invalid\|Conditional\|Use of uninit\|Syscall param\|Source and dest\|Mismatched\|.*free\)" "$log" || true)
  if [ "$status" -gt 128 ]; then ended="killed by signal $((status - 128))"; else ended="exit $status"; fi
  printf '%-32s %-50s | %s | memcheck errors: %s\n' "$name" "$(echo "$answer" | tr '\n' ' ' | cut -c1-120)" "$ended" "$errors"
  rm -f "$log"
done
