# Sourced by the scripts: where each InChI library generation lives.
#   1.03  Debian 12 ("bookworm"): libinchi1, libinchi-dev, libinchi-bin
#   1.07  Debian 13 ("trixie"):   libinchi1.07, libinchi-dev, libinchi-bin
# The system's own generation is a system package; the other one is unpacked
# by scripts/install-deps.sh into .deps/inchi-<generation>/ of the checkout.
# Its Release build directory is build/ for the system's generation and
# build-103/ or build-107/ for the other one.

inchi_generations=(1.03 1.07)

case "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" in
  trixie) inchi_system_generation=1.07 ;;
  *) inchi_system_generation=1.03 ;;
esac

# The generations a choice names: 1.03, 1.07 or all (empty: the system's).
inchi_chosen_generations() {
  local choice=${1:-$inchi_system_generation}
  case "$choice" in
    all) echo "${inchi_generations[@]}" ;;
    1.03 | 1.07) echo "$choice" ;;
    *) echo "unknown InChI generation '$choice' (1.03, 1.07 or all)" >&2; return 2 ;;
  esac
}

inchi_prefix() { echo ".deps/inchi-$1"; }

# The Debian suite and packages of a generation unpacked beside the system's.
inchi_suite() { case "$1" in 1.03) echo bookworm ;; 1.07) echo trixie ;; esac; }
inchi_packages() { case "$1" in 1.03) echo libinchi1 libinchi-dev libinchi-bin ;; 1.07) echo libinchi1.07 libinchi-dev libinchi-bin ;; esac; }

inchi_build_dir() {
  if [ "$1" = "$inchi_system_generation" ]; then echo build; else echo "build-${1/./}"; fi
}

# CMake arguments that select the generation.
inchi_cmake_args() {
  if [ "$1" != "$inchi_system_generation" ]; then echo "-DTAVR_INCHI_PREFIX=$(inchi_prefix "$1")"; fi
}
