#!/usr/bin/env bash
# Unpacks Debian packages of another release into a folder, beside the
# system's own packages and without touching the system's apt configuration:
# the archive's address comes from that configuration, the package lists and
# the downloads go to a state folder of their own, and each package is
# unpacked with dpkg -x (no maintainer scripts, no dpkg database entry).
#
# Usage: scripts/fetch-debs.sh SUITE DEST PACKAGE[=VERSION]...
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: $0 SUITE DEST PACKAGE..." >&2
  exit 2
fi
suite=$1
dest=$2
shift 2

# The first main archive (not the security one) of the machine's apt sources,
# deb822 or one-line format.
archive_uri() {
  local uri=""
  shopt -s nullglob
  for f in /etc/apt/sources.list.d/*.sources; do
    uri=$(awk 'tolower($1) == "uris:" { for (i = 2; i <= NF; i++) if ($i !~ /security/) { print $i; exit } }' "$f")
    [ -n "$uri" ] && break
  done
  if [ -z "$uri" ]; then
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      uri=$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/ && $i !~ /=/) { if ($i !~ /security/) print $i; exit } }' "$f")
      [ -n "$uri" ] && break
    done
  fi
  printf '%s' "$uri"
}

uri=$(archive_uri)
if [ -z "$uri" ]; then
  echo "$0: no Debian archive in the machine's apt sources" >&2
  exit 1
fi

state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/debs"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
printf 'deb [signed-by=%s] %s %s main\n' "$keyring" "$uri" "$suite" > "$state/sources.list"

apt_opts=(
  -o "Dir::Etc::sourcelist=$state/sources.list"
  -o "Dir::Etc::sourceparts=-"
  -o "Dir::State::Lists=$state/lists"
  -o "Dir::Cache=$state/cache"
  -o "Dir::State::status=/dev/null"
  -o "APT::Get::List-Cleanup=0"
  -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=root"
)
apt-get "${apt_opts[@]}" -qq update
(cd "$state/debs" && apt-get "${apt_opts[@]}" -qq download "$@")

mkdir -p "$dest"
for deb in "$state"/debs/*.deb; do
  dpkg -x "$deb" "$dest"
  echo "unpacked $(basename "$deb")"
done
