#!/usr/bin/env python3
"""Writes SD records with the alternating rings of their V2000 bond blocks
as aromatic (type 4) bonds, the way docking and vendor files draw them: a
ring of 4 to 8 atoms whose bonds alternate single and double, none of them
with a stereo code, has each of its bonds' type column set to 4. Every other
byte of a record stays as it was; V3000 records and records without such a
ring are left out with --changed-only, else copied unchanged.

Usage: scripts/aromaticRings.py [--changed-only] [SD FILE...] > OUT.sdf
(standard input when no file is given)
"""

import argparse
import sys

SMALLEST_RING = 4
LARGEST_RING = 8
AROMATIC = b"  4"


def records(stream):
    """The records of an SD file, each a list of lines (ends kept) up to and
    including its "$$$$" line."""
    record = []
    for line in stream:
        record.append(line)
        if line.startswith(b"$$$$"):
            yield record
            record = []
    if any(line.strip() for line in record):
        yield record


def bond_block(record):
    """(first line index, bonds as (atom, atom, type, stereo)) of a V2000
    record, or None for anything else."""
    if len(record) < 4 or b"V3000" in record[3]:
        return None
    counts = record[3]
    try:
        atoms, bonds = int(counts[0:3]), int(counts[3:6])
        start = 4 + atoms
        block = []
        for line in record[start:start + bonds]:
            block.append((int(line[0:3]), int(line[3:6]), int(line[6:9]), int(line[9:12] or b"0")))
    except ValueError:
        return None
    if len(block) != bonds:
        return None
    return start, block


def alternating_ring_bonds(bonds):
    """Indices of the bonds that lie on an alternating ring."""
    neighbours = {}
    for index, (first, second, _, _) in enumerate(bonds):
        neighbours.setdefault(first, []).append((second, index))
        neighbours.setdefault(second, []).append((first, index))
    found = set()

    def alternates(path):
        types = [bonds[i][2] for i in path]
        return (len(types) % 2 == 0 and all(t in (1, 2) for t in types) and
                all(bonds[i][3] == 0 for i in path) and
                all(types[k] != types[(k + 1) % len(types)] for k in range(len(types))))

    # Each ring is walked from its lowest atom, so no ring is missed and
    # the search stays within rings of the largest size.
    def walk(start, atom, visited, path):
        for neighbour, index in neighbours.get(atom, []):
            if path and index == path[-1]:
                continue
            if neighbour == start and len(path) + 1 >= SMALLEST_RING:
                if alternates(path + [index]):
                    found.update(path + [index])
            elif neighbour > start and neighbour not in visited and len(path) + 1 < LARGEST_RING:
                visited.add(neighbour)
                walk(start, neighbour, visited, path + [index])
                visited.discard(neighbour)

    for start in neighbours:
        walk(start, start, {start}, [])
    return found


def aromatic(record):
    """The record with its alternating rings as type 4, or None when it has
    none."""
    block = bond_block(record)
    if block is None:
        return None
    start, bonds = block
    ring_bonds = alternating_ring_bonds(bonds)
    if not ring_bonds:
        return None
    changed = list(record)
    for index in ring_bonds:
        line = changed[start + index]
        changed[start + index] = line[:6] + AROMATIC + line[9:]
    return changed


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--changed-only", action="store_true")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    out = sys.stdout.buffer
    streams = [open(name, "rb") for name in args.files] or [sys.stdin.buffer]
    for stream in streams:
        with stream:
            for record in records(stream):
                changed = aromatic(record)
                if changed is not None:
                    out.writelines(changed)
                elif not args.changed_only:
                    out.writelines(record)


if __name__ == "__main__":
    main()
