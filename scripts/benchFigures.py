#!/usr/bin/env python3
"""Turns one benchmark run into the figures of bench.json.

Reads the medians tavr-bench wrote, times whole tavr-inchi and inchi_main
processes on the same SD file in alternation, compares tavr-inchi's --jobs N
with --jobs 1 (when the tool has --jobs), counts instructions of the write and
read passes under callgrind, and writes everything as one JSON object. Called
by scripts/bench.sh; see there for the meaning of the figures.
"""

import argparse
import collections
import json
import os
import re
import shutil
import statistics
import subprocess
import tempfile
import time

from jobsInstructions import jobs_instructions

CORPORA = ("plain2d", "stereo2d")
SHAPES = ("chain", "ring", "grid")
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def corpus_path(name):
    full = os.path.join(os.path.dirname(ROOT), "shared", "data", name + ".sdf")
    if os.path.exists(full):
        return full
    return os.path.join(ROOT, "samples", name + "-sample.sdf")


def load_medians(path):
    """run name -> the median aggregate of that benchmark, and run name -> the
    CPU time of its fastest repetition. Other work on the machine only ever
    slows a repetition down, so the fastest is the steadiest estimate of what
    the code itself costs; the medians stay the headline."""
    with open(path) as f:
        report = json.load(f)
    medians = {}
    fastest = {}
    single = {}
    for entry in report["benchmarks"]:
        if "error_occurred" in entry:
            continue
        if entry.get("run_type") == "aggregate" and entry.get("aggregate_name") == "median":
            medians[entry["run_name"]] = entry
        elif entry.get("run_type") == "iteration":
            name = entry["run_name"]
            fastest[name] = min(fastest.get(name, entry["cpu_time"]), entry["cpu_time"])
            single[name] = entry
    # A benchmark of one repetition has no aggregates: its run is its median.
    for name, entry in single.items():
        medians.setdefault(name, entry)
    return report.get("context", {}), medians, fastest


def ratio(a, b):
    return a / b if b else None


def worst(values):
    present = [v for v in values if v is not None]
    return max(present) if present else None


def write_figures(medians, fastest):
    by_corpus = {}
    for corpus in CORPORA:
        driver = medians.get("writeDriver/" + corpus)
        library = medians.get("writeLibrary/" + corpus)
        own = medians.get("writeOwn/" + corpus)
        if not (driver and library and own):
            continue
        by_corpus[corpus] = {
            "molecules": int(driver["molecules"]),
            "tavr_write_ms_per_pass": driver["cpu_time"],
            "get_inchi_ms_per_pass": library["cpu_time"],
            "own_steps_ms_per_pass": own["cpu_time"],
            "own_share": ratio(own["cpu_time"], library["cpu_time"]),
            "own_share_fastest": ratio(fastest.get("writeOwn/" + corpus), fastest.get("writeLibrary/" + corpus)),
            "difference_share": ratio(driver["cpu_time"] - library["cpu_time"], library["cpu_time"]),
        }
        own_cached = medians.get("writeOwnInCache/" + corpus)
        library_cached = medians.get("writeLibraryInCache/" + corpus)
        if own_cached and library_cached:
            # The same over the corpus's first molecules, which stay in the cache.
            by_corpus[corpus]["own_share_in_cache"] = ratio(own_cached["cpu_time"], library_cached["cpu_time"])
            by_corpus[corpus]["own_share_in_cache_fastest"] = ratio(fastest.get("writeOwnInCache/" + corpus),
                                                                    fastest.get("writeLibraryInCache/" + corpus))
    return by_corpus


def read_figures(medians, fastest):
    by_corpus = {}
    for corpus in CORPORA:
        driver = medians.get("readDriver/" + corpus)
        parse = medians.get("readParse/" + corpus)
        if not (driver and parse):
            continue
        by_corpus[corpus] = {
            "molecules": int(driver["molecules"]),
            "tavr_read_ms_per_pass": driver["cpu_time"],
            "parse_ms_per_pass": parse["cpu_time"],
            "ratio": ratio(driver["cpu_time"], parse["cpu_time"]),
            "ratio_fastest": ratio(fastest.get("readDriver/" + corpus), fastest.get("readParse/" + corpus)),
        }
    return by_corpus


def scaling_figures(medians, fastest):
    """Per shape: nanoseconds per atom of the atom table and the builder by size,
    and the write steps against GetINCHI where the library takes the molecule."""
    shapes = {}
    for shape in SHAPES:
        rows = {}
        for name, entry in medians.items():
            parts = [p for p in name.split("/") if ":" not in p]
            if len(parts) != 3 or parts[1] != shape:
                continue
            kind, atoms = parts[0], int(parts[2])
            row = rows.setdefault(atoms, {"atoms": atoms})
            row[kind + "_ns_per_atom"] = entry["per_atom"] * 1e9
            row[kind + "_us"] = entry["cpu_time"]
            row[kind + "_us_fastest"] = fastest.get(name)
        for row in rows.values():
            if "scaleOwn_us" in row and "scaleLibrary_us" in row:
                row["write_share"] = ratio(row["scaleOwn_us"], row["scaleLibrary_us"])
                row["write_share_fastest"] = ratio(row["scaleOwn_us_fastest"], row["scaleLibrary_us_fastest"])
        shapes[shape] = [rows[n] for n in sorted(rows)]
    return shapes


def flat_until(rows, key, tolerance=1.5):
    """The largest size whose cost per atom stays within tolerance times the
    cost per atom of the smallest molecule, and the growth to the largest."""
    costs = [(row["atoms"], row[key]) for row in rows if key in row]
    if not costs:
        return None
    base = costs[0][1]
    flat = costs[0][0]
    for atoms, cost in costs:
        if cost > tolerance * base:
            break
        flat = atoms
    return {"flat_until_atoms": flat, "growth_smallest_to_largest": costs[-1][1] / base}


def scaling_summary(scaling):
    return {shape: {"atom_table": flat_until(rows, "scaleTable_ns_per_atom"),
                    "structure_builder": flat_until(rows, "scaleBuilder_ns_per_atom"),
                    "write_steps": flat_until(rows, "scaleOwn_ns_per_atom")}
            for shape, rows in scaling.items()}


def timed_run(command, stdout_path, cwd):
    """Wall and CPU seconds of one whole process, and its exit status. A tuple
    of commands runs them all at once: the wall seconds until the last ends,
    the CPU seconds of all, the worst exit status."""
    commands = command if isinstance(command, tuple) else (command,)
    outs = [open(stdout_path + ("" if k == 0 else ".%d" % k), "wb") for k in range(len(commands))]
    try:
        start = time.perf_counter()
        processes = [subprocess.Popen(c, stdout=out, stderr=subprocess.DEVNULL, cwd=cwd)
                     for c, out in zip(commands, outs)]
        cpu = 0.0
        worst_status = 0
        for process in processes:
            _, status, usage = os.wait4(process.pid, 0)
            cpu += usage.ru_utime + usage.ru_stime
            worst_status = max(worst_status, os.waitstatus_to_exitcode(status))
        wall = time.perf_counter() - start
    finally:
        for out in outs:
            out.close()
    return wall, cpu, worst_status


# One command's figures over the rounds: median wall and CPU seconds, the
# exit status of the last round, the fastest wall seconds.
run_figures = collections.namedtuple("run_figures", "wall cpu exit fastest")


def versus(run, other):
    """How run compares with other: the ratios of their wall seconds (median
    and fastest) and of their CPU seconds."""
    return ratio(run.wall, other.wall), ratio(run.fastest, other.fastest), ratio(run.cpu, other.cpu)


def alternate(commands, rounds, workdir):
    """Runs the named commands in turn, round after round, swapping the order
    every round; returns name -> (median wall, median CPU, last exit status,
    fastest wall)."""
    walls = {name: [] for name in commands}
    cpus = {name: [] for name in commands}
    status = {}
    names = list(commands)
    for r in range(rounds):
        for name in (names if r % 2 == 0 else list(reversed(names))):
            wall, cpu, code = timed_run(commands[name], os.path.join(workdir, name + ".out"), workdir)
            walls[name].append(wall)
            cpus[name].append(cpu)
            status[name] = code
    return {name: run_figures(statistics.median(walls[name]), statistics.median(cpus[name]), status[name],
                              min(walls[name]))
            for name in names}


def reference_command(build):
    """inchi_main of the InChI library the build links (its CMake cache says
    which), run with that library's folder first in the loader's path; None
    when there is none."""
    cache = {}
    try:
        with open(os.path.join(build, "CMakeCache.txt")) as text:
            for line in text:
                match = re.match(r"(INCHI_MAIN|INCHI_LIBRARY):[A-Z]+=(.*)", line.strip())
                if match:
                    cache[match.group(1)] = match.group(2)
    except OSError:
        pass
    program = cache.get("INCHI_MAIN") or shutil.which("inchi_main")
    if not program or not os.access(program, os.X_OK):
        return None
    library = cache.get("INCHI_LIBRARY")
    if not library:
        return [program]
    return ["env", "LD_LIBRARY_PATH=" + os.path.dirname(library), program]


def has_jobs(tool):
    usage = subprocess.run([tool, "--help"], capture_output=True, text=True)
    return "--jobs" in usage.stdout


def whole_processes(build, sdf, rounds, workdir):
    """tavr-inchi write with one worker, with one per processor, and inchi_main
    on the same SD file, in alternation. The comparison with inchi_main, which
    runs in one process, takes tavr-inchi --jobs 1; the default run is given
    beside it."""
    tool = os.path.join(build, "bin", "tavr-inchi")
    inchi_main = reference_command(build)
    workers = os.cpu_count() or 1
    commands = {}
    if has_jobs(tool):
        commands["jobs1"] = [tool, "write", "--jobs", "1", sdf]
        commands["jobsN"] = [tool, "write", "--jobs", str(workers), sdf]
        # As many independent --jobs 1 runs at once as --jobs N has workers:
        # what the machine gives parallel work, whatever the tool does.
        commands["jobs1_together"] = tuple([commands["jobs1"]] * workers)
    else:
        commands["jobs1"] = [tool, "write", sdf]
    if inchi_main:
        commands["inchi_main"] = inchi_main + [sdf, "out.txt", "log.txt", "prb.txt"]
    load_before = os.getloadavg()
    runs = alternate(commands, rounds, workdir)
    # Wall times of whole processes are only as good as the processors left
    # free by the machine's other work; the load tells how many that was.
    load = {"before": load_before[0], "after": os.getloadavg()[0]}

    jobs1 = runs["jobs1"]
    e2e = None
    if "inchi_main" in runs:
        reference = runs["inchi_main"]
        wall_ratio, fastest_ratio, cpu_ratio = versus(jobs1, reference)
        e2e = {"file": sdf, "rounds": rounds,
               "tavr_inchi_jobs1_wall_s": jobs1.wall, "inchi_main_wall_s": reference.wall,
               "tavr_inchi_jobs1_cpu_s": jobs1.cpu, "inchi_main_cpu_s": reference.cpu,
               "tavr_inchi_exit": jobs1.exit,
               "wall_ratio": wall_ratio, "wall_ratio_fastest": fastest_ratio, "cpu_ratio": cpu_ratio,
               "load_avg_1min": load}
        if "jobsN" in runs:
            e2e["default_jobs_wall_ratio"] = ratio(runs["jobsN"].wall, reference.wall)
    parallel = None
    if "jobsN" in runs:
        jobsN = runs["jobsN"]
        with open(os.path.join(workdir, "jobs1.out"), "rb") as one, \
                open(os.path.join(workdir, "jobsN.out"), "rb") as many:
            identical = one.read() == many.read()
        speedup, speedup_fastest, _ = versus(jobs1, jobsN)
        # The independent runs against the same runs one after the other.
        together = runs["jobs1_together"]
        machine = ratio(workers * jobs1.wall, together.wall)
        machine_fastest = ratio(workers * jobs1.fastest, together.fastest)
        parallel = {"file": sdf, "workers": workers,
                    "jobs1_wall_s": jobs1.wall, "jobsN_wall_s": jobsN.wall,
                    "jobs1_together_wall_s": together.wall,
                    "speedup": speedup, "speedup_fastest": speedup_fastest,
                    "machine_speedup": machine, "machine_speedup_fastest": machine_fastest,
                    # The tool's speed-up as a share of the machine's: the
                    # figure that reads the same on a loaded or idle machine.
                    "speedup_of_machine": ratio(speedup, machine),
                    "speedup_of_machine_fastest": ratio(speedup_fastest, machine_fastest),
                    # CPU spent by all processes of the run: what the workers
                    # cost on top of the work itself, whatever the load of the
                    # machine.
                    "cpu_overhead": ratio(jobsN.cpu, jobs1.cpu),
                    "output_identical": identical,
                    "exit_identical": jobs1.exit == jobsN.exit,
                    "load_avg_1min": load}
    return e2e, parallel


INCLUSIVE_LINE = re.compile(r"^\s*([\d,]+) \([^)]*\)\s+\S*?:(\w+) \[")


def inclusive_counts(callgrind_out):
    listing = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", callgrind_out],
                             capture_output=True, text=True, check=True).stdout
    counts = {}
    for line in listing.splitlines():
        match = INCLUSIVE_LINE.match(line)
        if match:
            counts[match.group(2)] = counts.get(match.group(2), 0) + int(match.group(1).replace(",", ""))
    return counts


EXCLUSIVE_LINE = re.compile(r"^\s*([\d,]+) \([^)]*\)\s+(\S.*)$")
ALLOCATOR = ("malloc", "free", "calloc", "realloc", "operator new", "operator delete", "_int_", "unlink_chunk")


def exclusive_split(callgrind_out):
    """Instructions spent in the driver's own code, in the reference host (and
    the stand-in core library), in the heap allocator and elsewhere, each
    function counted by itself (code inlined into a function counts as that
    function's)."""
    listing = subprocess.run(["callgrind_annotate", "--auto=no", "--threshold=100", callgrind_out],
                             capture_output=True, text=True, check=True).stdout
    split = {"driver": 0, "host": 0, "allocator": 0, "other": 0}
    for line in listing.splitlines():
        match = EXCLUSIVE_LINE.match(line)
        if not match or "PROGRAM TOTALS" in line:
            continue
        count = int(match.group(1).replace(",", ""))
        function = match.group(2).split(":", 1)[-1]
        if function.startswith("refhost::") or "TavrStandIn" in function or "standInMutex" in function \
                or "TavrNewMemory" in function or "TavrDeleteMemory" in function:
            split["host"] += count
        elif any(word in function for word in ALLOCATOR):
            split["allocator"] += count
        elif any(word in function for word in ("InChI_n::", "bitSet_c", "string_c", "TavrWrite", "TavrRead")):
            split["driver"] += count
        else:
            split["other"] += count
    return split


def counted_run(build, workdir, benchmarks, corpus):
    """Runs one pass of the named benchmarks on the corpus under callgrind and
    returns the file of counts."""
    out = os.path.join(workdir, "callgrind." + re.sub(r"\W", "", benchmarks) + "." + corpus)
    subprocess.run(["valgrind", "--tool=callgrind", "--instr-atstart=no", "--callgrind-out-file=" + out,
                    os.path.join(build, "bin", "tavr-bench"),
                    "--benchmark_filter=^" + benchmarks + "/" + corpus + "$", "--benchmark_min_time=0"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return out


def instruction_figures(build, workdir):
    """Instructions of one write pass and one read pass per corpus: the
    driver's entries against the InChI library calls they make."""
    if not shutil.which("valgrind"):
        return None
    figures = {}
    for corpus in CORPORA:
        c = inclusive_counts(counted_run(build, workdir, "(writeDriver|readDriver)", corpus))
        # The driver's own write steps with GetINCHI's answer handed in: no
        # library code runs, so every instruction is the driver's, the host's
        # or the allocator's.
        own_split = exclusive_split(counted_run(build, workdir, "writeOwn", corpus))
        read_split = exclusive_split(counted_run(build, workdir, "readDriver", corpus))
        write_library = c.get("GetINCHI", 0) + c.get("FreeINCHI", 0)
        read_library = c.get("Get_inchi_Input_FromAuxInfo", 0) + c.get("Free_inchi_Input", 0)
        figures[corpus] = {
            "tavr_write": c.get("TavrWrite"),
            "get_inchi_and_free": write_library,
            "write_overhead": ratio(c.get("TavrWrite", 0) - write_library, write_library),
            # The own steps by who runs them, as fractions of GetINCHI.
            "write_own_steps_split": {k: ratio(v, write_library) for k, v in own_split.items()},
            "tavr_read": c.get("TavrRead"),
            "parse_and_free": read_library,
            "read_ratio": ratio(c.get("TavrRead", 0), read_library),
            # What a read adds to the parse, by who runs it, as fractions of
            # the parse (the allocator is left out: the parser allocates too).
            "read_added_split": {k: ratio(read_split[k], read_library) for k in ("driver", "host")},
        }
    return figures


def git_commit():
    try:
        return subprocess.run(["git", "-C", ROOT, "rev-parse", "--short", "HEAD"], capture_output=True,
                              text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--timings", required=True)
    parser.add_argument("--rounds", type=int, default=11)
    parser.add_argument("--callgrind", type=int, default=1)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    context, medians, fastest = load_medians(args.timings)
    writes = write_figures(medians, fastest)
    reads = read_figures(medians, fastest)
    scaling = scaling_figures(medians, fastest)
    plain = corpus_path("plain2d")
    with tempfile.TemporaryDirectory() as workdir:
        e2e, parallel = whole_processes(build, plain, args.rounds, workdir)
        counts = instruction_figures(build, workdir) if args.callgrind else None
        jobs_counts = jobs_instructions(build, 2, workdir) if args.callgrind and parallel else None

    at_1000 = [row.get("write_share") for rows in scaling.values() for row in rows if row["atoms"] == 1000]
    at_1000_fastest = [row.get("write_share_fastest") for rows in scaling.values() for row in rows
                       if row["atoms"] == 1000]
    figures = {
        "write_overhead": worst(w["own_share"] for w in writes.values()),
        # The own steps on molecules still in the cache, as a host's freshly
        # read or edited molecule is: the pass above finds every molecule cold.
        "write_overhead_in_cache": worst(w.get("own_share_in_cache") for w in writes.values()),
        "read_ratio": worst(r["ratio"] for r in reads.values()),
        "write_share_at_1000_atoms": worst(at_1000),
        # The same three from each benchmark's fastest repetition.
        "write_overhead_fastest": worst(w.get("own_share_fastest") for w in writes.values()),
        "read_ratio_fastest": worst(r.get("ratio_fastest") for r in reads.values()),
        "write_share_at_1000_atoms_fastest": worst(at_1000_fastest),
        "e2e_ratio_vs_inchi_main_fastest": e2e["wall_ratio_fastest"] if e2e else None,
        "jobs_speedup_fastest": parallel["speedup_fastest"] if parallel else None,
        "e2e_ratio_vs_inchi_main": e2e["wall_ratio"] if e2e else None,
        "jobs_speedup": parallel["speedup"] if parallel else None,
        "jobs_machine_speedup": parallel["machine_speedup"] if parallel else None,
        "jobs_speedup_of_machine": parallel["speedup_of_machine"] if parallel else None,
        "jobs_instructions_ratio": jobs_counts["ratio"] if jobs_counts else None,
        "write_overhead_instructions": worst(c["write_overhead"] for c in counts.values()) if counts else None,
        "read_ratio_instructions": worst(c["read_ratio"] for c in counts.values()) if counts else None,
        # The write's own steps split: the driver's code (with the heap it
        # asks for) and the reference host answering its calls.
        "write_driver_code_instructions": worst(c["write_own_steps_split"]["driver"] +
                                                c["write_own_steps_split"]["allocator"]
                                                for c in counts.values()) if counts else None,
        "write_host_instructions": worst(c["write_own_steps_split"]["host"]
                                         for c in counts.values()) if counts else None,
        "write": writes,
        "read": reads,
        "scaling": scaling,
        "scaling_summary": scaling_summary(scaling),
        "end_to_end": e2e,
        "jobs": parallel,
        "instructions": counts,
        "jobs_instructions": jobs_counts,
        "run": {
            "commit": git_commit(),
            "date": context.get("date"),
            "cpus": context.get("num_cpus"),
            "load_avg": context.get("load_avg"),
            "corpora": {c: corpus_path(c) for c in CORPORA},
        },
    }
    with open(args.out, "w") as f:
        json.dump(figures, f, indent=2)
        f.write("\n")
    headline = {k: figures[k] for k in ("write_overhead", "write_overhead_in_cache", "read_ratio", "write_share_at_1000_atoms",
                                        "write_overhead_fastest", "read_ratio_fastest",
                                        "write_share_at_1000_atoms_fastest",
                                        "e2e_ratio_vs_inchi_main_fastest", "jobs_speedup_fastest",
                                        "e2e_ratio_vs_inchi_main", "jobs_speedup",
                                        "jobs_machine_speedup", "jobs_speedup_of_machine",
                                        "jobs_instructions_ratio",
                                        "write_overhead_instructions", "read_ratio_instructions",
                                        "write_driver_code_instructions", "write_host_instructions")}
    print(json.dumps(headline, indent=2))
    print("written to " + args.out)


if __name__ == "__main__":
    main()
