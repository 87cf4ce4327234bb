#!/usr/bin/env bash
# The main job on a fresh machine: install what converting needs and is
# missing, build the converter (with what `cmake --install build` puts in
# place, and nothing of the test suite), and convert a bundled sample SD file
# to InChI (arguments, if any, go to "tavr-inchi write" in place of the sample).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --for convert >&2
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTAVR_BUILD_TESTS=OFF -DTAVR_BUILD_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target tavr-inchi tavrinchi tavr-inchi-man >/dev/null

if [ $# -eq 0 ]; then
  set -- samples/plain2d-sample.sdf
fi
exec build/bin/tavr-inchi write "$@"
