#!/usr/bin/env python3
"""The drawing check of SD records drawn by `tavr-inchi read`: in a readable
drawing every bond is within 10 % of the median bond length of its record and
no two atoms are closer than half that length. Prints the records checked,
those that pass, and each failing record with its first fault.

Usage: scripts/drawing-check.py FILE.sdf [...]
Records without atoms (failed reads) are not counted; a record without bonds
is held to the pair distance alone, against the tool's bond length 1.5."""
import math
import sys

NOMINAL_BOND = 1.5
BOND_TOLERANCE = 0.10
CLOSEST_SHARE = 0.5


def records(text):
    for chunk in text.split("$$$$\n"):
        if chunk.strip():
            yield chunk.split("\n")


def structure(lines):
    counts = lines[3] if len(lines) > 3 else ""
    atoms, bonds = [], []
    if "V3000" in counts:
        section = None
        for line in lines[4:]:
            if not line.startswith("M  V30 "):
                continue
            body = line[7:].split()
            if body[:2] == ["BEGIN", "ATOM"] or body[:2] == ["BEGIN", "BOND"]:
                section = body[1]
            elif body[:1] == ["END"]:
                section = None
            elif section == "ATOM":
                atoms.append((float(body[2]), float(body[3])))
            elif section == "BOND":
                bonds.append((int(body[2]) - 1, int(body[3]) - 1))
        return atoms, bonds
    n_atoms, n_bonds = int(counts[0:3]), int(counts[3:6])
    for line in lines[4:4 + n_atoms]:
        atoms.append((float(line[0:10]), float(line[10:20])))
    for line in lines[4 + n_atoms:4 + n_atoms + n_bonds]:
        bonds.append((int(line[0:3]) - 1, int(line[3:6]) - 1))
    return atoms, bonds


def fault(atoms, bonds):
    lengths = [math.dist(atoms[a], atoms[b]) for a, b in bonds]
    median = sorted(lengths)[len(lengths) // 2] if lengths else NOMINAL_BOND
    for (a, b), length in zip(bonds, lengths):
        if abs(length - median) > BOND_TOLERANCE * median:
            return f"bond {a + 1}-{b + 1} is {length:.3f} long, the median {median:.3f}"
    cell = CLOSEST_SHARE * median
    grid = {}
    for i, (x, y) in enumerate(atoms):
        grid.setdefault((int(x // cell), int(y // cell)), []).append(i)
    for i, (x, y) in enumerate(atoms):
        cx, cy = int(x // cell), int(y // cell)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for j in grid.get((cx + dx, cy + dy), []):
                    if j > i and math.dist(atoms[i], atoms[j]) < cell:
                        return f"atoms {i + 1} and {j + 1} are {math.dist(atoms[i], atoms[j]):.3f} apart"
    return None


def main():
    checked = passed = 0
    failures = []
    for path in sys.argv[1:]:
        for number, lines in enumerate(records(open(path).read()), 1):
            atoms, bonds = structure(lines)
            if not atoms:
                continue
            checked += 1
            reason = fault(atoms, bonds)
            if reason:
                failures.append(f"{path} record {number}: {reason}")
            else:
                passed += 1
    share = 100.0 * passed / checked if checked else 0
    print(f"{passed} of {checked} drawings pass ({share:.2f} %)")
    for line in failures:
        print("  " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
