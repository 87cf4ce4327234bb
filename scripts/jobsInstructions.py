#!/usr/bin/env python3
"""What the worker processes of tavr-inchi write --jobs N cost, in
instructions: every process of the run (the tool and each worker) under
callgrind, summed, for --jobs 1 and --jobs N on the same input, five copies
of the plain2d corpus joined into one file. Instructions do not move with the
load of the machine, as times of parallel runs do.

Usage: scripts/jobsInstructions.py [BUILD_DIR] [N] [SDF]
(default: build, 2, ../shared/data/plain2d.sdf or else the plain2d sample)
Prints the figures as JSON; scripts/benchFigures.py adds them to bench.json.
"""

import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
COPIES = 5
SUMMARY = re.compile(rb"^summary:\s+(\d+)", re.MULTILINE)


def corpus():
    full = os.path.join(os.path.dirname(ROOT), "shared", "data", "plain2d.sdf")
    return full if os.path.exists(full) else os.path.join(ROOT, "samples", "plain2d-sample.sdf")


def run_instructions(tool, jobs, sdf, workdir):
    """Instructions of every process of one run, summed, and how many processes ran."""
    outdir = tempfile.mkdtemp(dir=workdir)
    subprocess.run(["valgrind", "--tool=callgrind", "--trace-children=yes",
                    "--callgrind-out-file=" + os.path.join(outdir, "callgrind.out.%p"),
                    tool, "write", "--jobs", str(jobs), sdf],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    total = 0
    files = glob.glob(os.path.join(outdir, "callgrind.out.*"))
    for path in files:
        with open(path, "rb") as counts:
            total += sum(int(m.group(1)) for m in SUMMARY.finditer(counts.read()))
    return total, len(files)


def jobs_instructions(build, jobs=2, workdir=None, source=None):
    """None when callgrind is not there."""
    source = source or corpus()
    if not shutil.which("valgrind"):
        return None
    tool = os.path.join(os.path.abspath(build), "bin", "tavr-inchi")
    with tempfile.TemporaryDirectory(dir=workdir) as scratch:
        sdf = os.path.join(scratch, "plain2d-x%d.sdf" % COPIES)
        with open(source, "rb") as one:
            text = one.read()
        with open(sdf, "wb") as joined:
            joined.write(text * COPIES)
        one_job, one_processes = run_instructions(tool, 1, sdf, scratch)
        many_jobs, many_processes = run_instructions(tool, jobs, sdf, scratch)
    return {"file": source, "copies": COPIES, "jobs": jobs,
            "jobs1_instructions": one_job, "jobsN_instructions": many_jobs,
            "jobsN_processes": many_processes,
            "ratio": many_jobs / one_job if one_job else None}


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    source = sys.argv[3] if len(sys.argv) > 3 else None
    print(json.dumps(jobs_instructions(build, jobs, source=source), indent=2))


if __name__ == "__main__":
    main()
