#!/usr/bin/env bash
# An install moved to another prefix still converts: it finds its module and
# its libraries by relative paths only.
#   movedInstall.sh BUILD_DIR SAMPLE [MAN_PAGE_EXPECTED: 1 or 0]
set -euo pipefail
build=$1 sample=$2 manPage=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
env -u LD_LIBRARY_PATH "$work/moved/bin/tavr-inchi" write "$sample" >"$work/moved.out"
"$build/bin/tavr-inchi" write "$sample" >"$work/build.out"
cmp "$work/moved.out" "$work/build.out"
"$work/moved/bin/tavr-inchi" --version | grep -q "^tavr-inchi [0-9]"
test -x "$work/moved/bin/tavr-inchi-dask"
"$work/moved/bin/tavr-inchi-dask" --version | grep -q "^tavr-inchi-dask [0-9]"
if [ "$manPage" = 1 ]; then
  gzip -dc "$work/moved/share/man/man1/tavr-inchi.1.gz" | grep -q -- "--shard"
  gzip -dc "$work/moved/share/man/man1/tavr-inchi-dask.1.gz" | grep -qF 'output\-dir'
fi
