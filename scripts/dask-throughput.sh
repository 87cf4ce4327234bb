#!/usr/bin/env bash
# Throughput of tavr-inchi-dask with 2 local workers against tavr-inchi
# --jobs 2 on the same input, after start-up: the runner's time on a
# one-record input (a local cluster started and stopped) is taken off its
# time on the whole input. The input is COPIES copies of the bundled plain2d
# sample (150 records each). Both outputs are compared byte for byte.
# Usage: scripts/dask-throughput.sh [BUILD_DIR] [COPIES]   (default: build 200)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
copies=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for _ in $(seq "$copies"); do cat samples/plain2d-sample.sdf; done > "$work/in.sdf"
head -n "$(grep -n -m1 '^\$\$\$\$$' samples/plain2d-sample.sdf | cut -d: -f1)" samples/plain2d-sample.sdf > "$work/one.sdf"
records=$((copies * 150))

seconds() { local s e; s=$(date +%s.%N); "$@" > /dev/null 2>&1; e=$(date +%s.%N); echo "$e - $s" | bc; }

jobs2=$(seconds "$build/bin/tavr-inchi" write --jobs 2 -o "$work/jobs2.out" "$work/in.sdf")
startup=$(seconds "$build/bin/tavr-inchi-dask" --workers 2 write "$work/one.sdf")
dask=$(seconds "$build/bin/tavr-inchi-dask" --workers 2 write -o "$work/dask.out" "$work/in.sdf")
cmp -s "$work/jobs2.out" "$work/dask.out" || { echo "outputs differ" >&2; exit 1; }
awk -v n="$records" -v j="$jobs2" -v s="$startup" -v d="$dask" 'BEGIN {
  printf "records %d\n", n
  printf "tavr-inchi --jobs 2: %.2f s, %.0f records/s\n", j, n / j
  printf "tavr-inchi-dask --workers 2: %.2f s, of which start-up %.2f s; %.0f records/s after start-up\n", d, s, n / (d - s)
  printf "runner after start-up / --jobs 2: %.2f\n", (n / (d - s)) / (n / j)
}'
