#!/usr/bin/env python3
"""Records for which tavr-inchi writes the same InChI and AuxInfo as the
reference executable inchi_main of the same InChI library, per corpus, per
option set and per library generation, as a Markdown table.

The AuxInfo is compared as the conformance tests compare it: without SUCF the
chiral flag mark after the /rA atom count is left out of inchi_main's, since
inchi_main always hands the library the molfile's flag and the driver only
with SUCF. For aromatic corpora (--aromatic) the AuxInfo's /rA and /rB
layers are left out as well: they describe the bonds each program handed the
library, aromatic ones in inchi_main's and single and double ones in
tavr-inchi's. Called by scripts/conformance.sh.
"""

import argparse
import os
import re
import subprocess
import tempfile

OPTION_SETS = ("", "SUCF", "FixedH", "SNon")
CHIRAL_MARK = re.compile(r"/rA:([0-9]+)[nc]")
REVERSAL_LAYERS = re.compile(r"/rA:[^/]*(/rB:[^/]*)?")
# 1.07.3's inchi_main writes this line, without a "Structure:" line, for a
# structure the library refused: it belongs to no structure.
EMPTY_INCHI = ("InChI=1S//", "InChI=1//")


def cache_value(build, name):
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        for line in cache:
            match = re.match(re.escape(name) + r":[A-Z]+=(.*)", line.strip())
            if match:
                return match.group(1)
    return ""


def reference_records(build, sdf, option, workdir):
    """inchi_main's InChI and AuxInfo per structure (structure numbers from 1)."""
    program = cache_value(build, "INCHI_MAIN")
    library_dir = os.path.dirname(cache_value(build, "INCHI_LIBRARY"))
    out = os.path.join(workdir, "reference.txt")
    args = [program, sdf, out, os.path.join(workdir, "log.txt"), os.path.join(workdir, "prb.txt")]
    if option:
        args.append("-" + option)
    env = dict(os.environ, LD_LIBRARY_PATH=library_dir)
    subprocess.run(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    records = {}
    current = 0
    with open(out, errors="replace") as text:
        for line in text:
            line = line.rstrip("\n")
            if line.startswith("Structure: "):
                current = int(line[11:])
                records[current] = ["", ""]
            elif line in EMPTY_INCHI:
                continue
            elif current and line.startswith("InChI="):
                records[current][0] = line
            elif current and line.startswith("AuxInfo="):
                records[current][1] = line
    return records


def tool_records(build, sdf, option):
    args = [os.path.join(build, "bin", "tavr-inchi"), "write", "--jobs", "1"]
    if option:
        args += ["--options", option]
    result = subprocess.run(args + [sdf], capture_output=True, text=True, errors="replace")
    lines = result.stdout.split("\n")
    return [(lines[i], lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def compare(build, sdf, option, aromatic=False):
    with tempfile.TemporaryDirectory() as workdir:
        reference = reference_records(build, sdf, option, workdir)
    mine = tool_records(build, sdf, option)
    same = 0
    for number, (inchi, aux) in enumerate(mine, start=1):
        expected_inchi, expected_aux = reference.get(number, ["", ""])
        if "SUCF" not in option:
            expected_aux = CHIRAL_MARK.sub(r"/rA:\1", expected_aux)
        if aromatic:
            expected_aux, aux = REVERSAL_LAYERS.sub("", expected_aux), REVERSAL_LAYERS.sub("", aux)
        same += inchi == expected_inchi and aux == expected_aux
    return same, len(mine)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", action="append", required=True, help="GENERATION=BUILD_DIR")
    parser.add_argument("--aromatic", action="append", default=[], help="an aromatic corpus")
    parser.add_argument("corpora", nargs="*")
    args = parser.parse_args()
    builds = [entry.split("=", 1) for entry in args.build]
    header = "| corpus | options | " + " | ".join("InChI " + generation for generation, _ in builds) + " |"
    print(header)
    print("|" + "---|" * (2 + len(builds)))
    corpora = [(sdf, False) for sdf in args.corpora] + [(sdf, True) for sdf in args.aromatic]
    for sdf, aromatic in corpora:
        name = os.path.basename(sdf)
        for option in OPTION_SETS:
            cells = []
            for _, build in builds:
                same, total = compare(build, sdf, option, aromatic)
                cells.append(f"{same:,} / {total:,}")
            print(f"| {name} | {option or 'default'} | " + " | ".join(cells) + " |", flush=True)


if __name__ == "__main__":
    main()
