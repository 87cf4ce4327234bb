#!/usr/bin/env bash
# Builds the Debian package in a build tree, installs it with apt as a user
# would, runs the installed tool on a sample against the build tree's, finds
# its man page, and removes the package again.
#   scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
sample=samples/plain2d-sample.sdf

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/tavr-inchi_*.deb | head -n 1)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
trap '"${sudo_cmd[@]}" apt-get purge -y -qq tavr-inchi >/dev/null' EXIT

/usr/bin/tavr-inchi --version
/usr/bin/tavr-inchi write "$sample" | cmp - <("$build/bin/tavr-inchi" write "$sample")
man -w tavr-inchi
echo "the package $(basename "$deb") installs, converts $sample as the build does, and has its man page"
