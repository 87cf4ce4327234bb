#!/usr/bin/env bash
# The round trip of InChIs without AuxInfo: for each corpus and option set,
# `tavr-inchi write --options "AUXNONE OPTIONS"`, `read` (which then draws
# each structure from its InChI), and `write` again with the same options.
# Prints per corpus and option set the records written, those that come
# back identical, and the others by the reason read gave (or "differs"),
# and with --drawing the records whose drawing fails the drawing check
# (scripts/drawing-check.py).
#
# Usage: scripts/noaux-roundtrip.sh [--drawing] BUILD_DIR [CORPUS.sdf ...]
# Default corpora: ../shared/data/*.sdf, else samples/*.sdf.
# Environment: TAVR_OPTION_SETS (";"-separated option sets; default
# ";FixedH;SUCF;RecMet", the first one empty: the default options).
set -euo pipefail
cd "$(dirname "$0")/.."
drawing=0
if [ "${1:-}" = --drawing ]; then drawing=1; shift; fi
build=${1:?usage: $0 [--drawing] BUILD_DIR [CORPUS.sdf ...]}
shift
tool=$build/bin/tavr-inchi
corpora=("$@")
if [ ${#corpora[@]} -eq 0 ]; then
  corpora=(../shared/data/*.sdf)
  [ -e "${corpora[0]}" ] || corpora=(samples/*.sdf)
fi
IFS=';' read -r -a sets <<< "${TAVR_OPTION_SETS-;FixedH;SUCF;RecMet}"
[ ${#sets[@]} -gt 0 ] || sets=("")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for corpus in "${corpora[@]}"; do
  for set in "${sets[@]}"; do
    "$tool" write --options "AUXNONE $set" "$corpus" > "$work/first" 2>/dev/null || true
    "$tool" read "$work/first" > "$work/drawn.sdf" 2> "$work/read.err" || true
    "$tool" write --options "AUXNONE $set" "$work/drawn.sdf" > "$work/again" 2>/dev/null || true
    python3 - "$work" "$(basename "$corpus")" "${set:-default}" <<'PY'
import re, sys, collections
work, corpus, options = sys.argv[1:4]
first = open(work + "/first").read().split("\n")
again = open(work + "/again").read().split("\n")

def layers(inchi):
    """Layer name (section letter, then the layer's letter) to its text."""
    found, section = {}, ""
    for part in inchi.split("/")[2:]:
        if part[:1] in ("f", "r"):
            section = part[:1]
        found.setdefault(section + (part[:1] or "-"), part)
    return found


def reason(message, original):
    """The message without the record, and for a drawing that gives another
    InChI the layers that differ."""
    text = re.sub(r'^.*?record \d+ ".*?": the InChI on line \d+: ', "", message.strip())
    m = re.search(r"gives (InChI=\S+) when written again", text)
    if m:
        a, b = layers(original), layers(m.group(1))
        names = sorted(k for k in set(a) | set(b) if a.get(k) != b.get(k))
        return "written again, the drawing differs in the layers " + " ".join("/" + n for n in names)
    return text


reasons = {}
for line in open(work + "/read.err", errors="replace"):
    m = re.search(r"record (\d+)", line)
    if m:
        reasons[int(m.group(1))] = line
written = same = 0
others = collections.Counter()
for k, inchi in enumerate(first):
    if not inchi.startswith("InChI="):
        continue
    written += 1
    if k < len(again) and again[k] == inchi:
        same += 1
    else:
        others[reason(reasons[k + 1], inchi) if k + 1 in reasons else "read succeeded, written again it differs"] += 1
share = 100.0 * same / written if written else 0
print(f"{corpus} {options}: {same} of {written} identical ({share:.2f} %)")
for reason, n in others.most_common():
    print(f"    {n}: {reason}")
PY
    if [ "$drawing" = 1 ] && [ -z "$set" ]; then
      python3 scripts/drawing-check.py "$work/drawn.sdf" | sed 's/^/    drawing: /'
    fi
  done
done
