#!/usr/bin/env bash
# The whole test suite, from a fresh clone of a fresh Debian 12 machine:
# installs what is missing, builds, and runs
#   1. every test of a Release build, once for each InChI library generation
#      (1.03 in build/, 1.07.3 in build-107/; TAVR_INCHI=1.03 or 1.07 picks
#      one; scripts/inchiGenerations.sh),
#   2. every test again under AddressSanitizer + UndefinedBehaviorSanitizer,
#   3. the concurrency tests under ThreadSanitizer,
#   4. valgrind memcheck over whole converter runs on the sample corpora,
#   5. each libFuzzer target for a bounded time on its seed corpus
#      (TAVR_FUZZ_SECONDS per target, default 60),
#   6. the Debian package installed with apt, run, and removed.
# Steps 2 to 6 use the system's generation. Set TAVR_QUICK=1 to run step 1 only.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

. scripts/inchiGenerations.sh
generations=$(inchi_chosen_generations "${TAVR_INCHI:-all}")
scripts/install-deps.sh --inchi "${TAVR_INCHI:-all}"
jobs=$(nproc)

step() { printf '\n==== %s\n' "$*"; }

for g in $generations; do
  dir=$(inchi_build_dir "$g")
  step "Release build and full suite, InChI library $g ($dir)"
  # shellcheck disable=SC2046
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DTAVR_BUILD_TESTS=ON -DTAVR_BUILD_BENCH=ON \
    $(inchi_cmake_args "$g") >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" -j"$jobs" --output-on-failure
done

[ "${TAVR_QUICK:-0}" = 1 ] && exit 0

step "AddressSanitizer + UndefinedBehaviorSanitizer build and full suite"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVR_SANITIZE=address \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTAVR_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j"$jobs" --output-on-failure

step "ThreadSanitizer build and concurrency tests"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVR_SANITIZE=thread \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTAVR_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$jobs"
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan -j"$jobs" --output-on-failure -L concurrency

step "valgrind memcheck over whole converter runs"
TAVR_BUILD_DIR=build scripts/valgrind-run.sh

step "Debian package: installed with apt, run on a sample, removed"
scripts/check-package.sh build

if [ -x scripts/fuzz.sh ]; then
  step "Fuzzing, each target for a bounded time"
  scripts/fuzz.sh "${TAVR_FUZZ_SECONDS:-60}"
fi
