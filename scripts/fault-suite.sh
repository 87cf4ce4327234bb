#!/usr/bin/env bash
# Runs the fault suite (tests/faults/cases/) against the tools of a build
# folder, also an older one, to see which faults it has.
# Usage: scripts/fault-suite.sh [BUILD_DIR] [CASE ...]   (default: build, every case)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(tests/faults/cases/*.sh)
passed=0 failed=0
for c in "${cases[@]}"; do
  [ -f "$c" ] || c="tests/faults/cases/$c.sh"
  if bash "$c" "$(realpath "$build/bin")" "$PWD/samples"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
