#!/usr/bin/env bash
# The conformance table: for each corpus (../shared/data when it is there,
# else samples/), each option set (default, SUCF, FixedH, SNon) and each InChI
# library generation, the records whose InChI and AuxInfo from tavr-inchi are
# those of the generation's own inchi_main. The aromatic row is every record
# of those corpora that has an alternating ring, with its alternating rings
# written as aromatic bonds (scripts/aromaticRings.py). Installs and builds
# what is missing (the Release build directories of scripts/test-all.sh).
# Usage: scripts/conformance.sh        Environment: TAVR_INCHI (1.03, 1.07 or all)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/inchiGenerations.sh
generations=$(inchi_chosen_generations "${TAVR_INCHI:-all}")
scripts/install-deps.sh --inchi "${TAVR_INCHI:-all}" >&2

builds=()
for g in $generations; do
  dir=$(inchi_build_dir "$g")
  # shellcheck disable=SC2046
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release $(inchi_cmake_args "$g") >/dev/null
  cmake --build "$dir" -j"$(nproc)" --target tavr-inchi tavrinchi >/dev/null
  builds+=(--build "$g=$dir")
done

corpora=()
for name in plain2d stereo2d edge conf3d; do
  if [ -f "../shared/data/$name.sdf" ]; then
    corpora+=("../shared/data/$name.sdf")
  else
    corpora+=("samples/$name-sample.sdf")
  fi
done
aromatic=samples/aromatic-sample.sdf
if [ -d ../shared/data ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  aromatic=$work/aromatic.sdf
  python3 scripts/aromaticRings.py --changed-only ../shared/data/{plain2d,stereo2d,edge,conf3d}.sdf > "$aromatic"
fi
python3 scripts/conformanceTable.py "${builds[@]}" "${corpora[@]}" --aromatic "$aromatic"
