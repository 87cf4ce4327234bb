#!/usr/bin/env bash
# Installs, from Debian's archive, what the machine does not have yet of what
# the work at hand needs: "--for convert" only what building and running the
# converter takes (a compiler, CMake, zlib, Boost.Graph, CoordgenLibs, the InChI
# library, help2man for the man page); "--for all" (the default) also the tests, the sanitizer and
# fuzzing runs, the benchmarks, the package check (man-db) and the Dask runner
# (python3-distributed).
#
# The InChI library comes in two generations: 1.03 (Debian 12) and 1.07.3
# (Debian 13). The system's own generation is installed as a system package;
# the other one is unpacked into .deps/inchi-<generation>/ of the checkout
# (git ignores it), from the other release of the machine's own archive, so
# that both sit side by side and the system's packages stay as they are.
#
# Usage: scripts/install-deps.sh [--for convert|all] [--inchi 1.03|1.07|all]
# Environment: TAVR_INCHI (the same choice; the flag wins). The default is the
# system's own generation.
set -euo pipefail
cd "$(dirname "$0")/.."

generation=${TAVR_INCHI:-}
purpose=all
while [ $# -gt 0 ]; do
  case "$1" in
    --inchi) generation=${2:?--inchi needs 1.03, 1.07 or all}; shift 2 ;;
    --inchi=*) generation=${1#--inchi=}; shift ;;
    --for) purpose=${2:?--for needs convert or all}; shift 2 ;;
    --for=*) purpose=${1#--for=}; shift ;;
    *) echo "usage: $0 [--for convert|all] [--inchi 1.03|1.07|all]" >&2; exit 2 ;;
  esac
done

. scripts/inchiGenerations.sh
chosen=$(inchi_chosen_generations "$generation") || exit 2
read -r -a wanted <<< "$chosen"
system_generation=$inchi_system_generation

case "$purpose" in
  convert | all) ;;
  *) echo "unknown purpose '$purpose' (convert or all)" >&2; exit 2 ;;
esac

packages=(build-essential cmake pkg-config zlib1g-dev libboost-graph-dev libcoordgen-dev help2man)
if [ "$purpose" = all ]; then
  packages+=(
    clang libclang-rt-14-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    valgrind python3
    locales
    man-db python3-distributed
  )
fi
for g in "${wanted[@]}"; do
  [ "$g" = "$system_generation" ] && packages+=(libinchi-dev libinchi-bin)
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale with a decimal comma, for the test that the AuxInfo guards measure
# numbers as the parser's strtod does in the calling thread's locale.
if [ "$purpose" = all ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi

# The other generation, unpacked into the checkout: its library, header and
# reference executables under .deps/inchi-<generation>/usr.
for g in "${wanted[@]}"; do
  [ "$g" = "$system_generation" ] && continue
  dest=$(inchi_prefix "$g")
  [ -x "$dest/usr/bin/inchi_main" ] && [ -f "$dest/usr/include/inchi_api.h" ] && continue
  suite=$(inchi_suite "$g")
  read -r -a debs <<< "$(inchi_packages "$g")"
  echo "unpacking InChI $g from $suite into $dest"
  rm -rf "$dest"
  scripts/fetch-debs.sh "$suite" "$dest" "${debs[@]}"
done
