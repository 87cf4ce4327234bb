"""tavr-inchi-dask against a real scheduler: the test starts dask-scheduler and
two dask-worker processes on the loopback address, runs the runner against
them, and stops every process it started, by process id.

The scheduler is told never to run a task again itself, so a shard whose
worker is lost runs again only because the runner resubmits it.

Run: daskSchedulerTest.py BIN_DIR SAMPLES_DIR FLAKY_MODULE
"""

import gzip
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from summaryLine import summary_apart

BIN, SAMPLES, FLAKY_MODULE = (os.path.abspath(a) for a in sys.argv[1:4])
TOOL = os.path.join(BIN, "tavr-inchi")
RUNNER = os.path.join(BIN, "tavr-inchi-dask")
# How long the cluster may take to come up, polled every tenth of a second.
START_SECONDS = 120


def run(argv, env=None, cwd=None):
    done = subprocess.run(argv, capture_output=True, env=env, cwd=cwd, stdin=subprocess.DEVNULL, timeout=600)
    return done.returncode, done.stdout, done.stderr


def sample(name):
    return os.path.join(SAMPLES, name)


def wait_for(what, ready):
    deadline = time.monotonic() + START_SECONDS
    while not ready():
        if time.monotonic() > deadline:
            raise RuntimeError("the cluster did not come up: " + what)
        time.sleep(0.1)


class cluster:
    """A scheduler and two single-threaded workers, for one test class."""

    def __init__(self, directory):
        self.directory = directory
        self.processes = []
        scheduler_file = os.path.join(directory, "scheduler.json")
        # The flaky module, where a test loads it, kills its worker once: the
        # shards inherit the workers' environment, not the runner's.
        self.marker = os.path.join(directory, "killed-a-worker")
        env = dict(os.environ, DASK_DISTRIBUTED__SCHEDULER__ALLOWED_FAILURES="0", TAVR_FLAKY_MARKER=self.marker,
                   TAVR_FLAKY_PARENT="1")
        self.log = open(os.path.join(directory, "cluster.log"), "wb")
        quiet = self.log
        self.start(["dask-scheduler", "--host", "127.0.0.1", "--port", "0", "--no-dashboard",
                    "--scheduler-file", scheduler_file], env, quiet)
        wait_for("scheduler file", lambda: os.path.exists(scheduler_file) and os.path.getsize(scheduler_file) > 0)
        with open(scheduler_file) as f:
            self.address = json.load(f)["address"]
        for _ in range(2):
            self.start(["dask-worker", "--nworkers", "1", "--nthreads", "1", "--no-dashboard", "--host", "127.0.0.1",
                        "--local-directory", directory, self.address], env, quiet)
        wait_for("two workers", lambda: self.workers() == 2)

    def start(self, argv, env, log):
        self.processes.append(subprocess.Popen(argv, env=env, stdout=log, stderr=log, stdin=subprocess.DEVNULL,
                                               cwd=self.directory, start_new_session=True))

    def workers(self):
        from distributed import Client

        with Client(self.address, timeout=10) as client:
            return len(client.scheduler_info()["workers"])

    def stop(self):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in self.processes:
            try:
                process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        self.log.close()


class DaskSchedulerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.cluster = cluster(cls.scratch.name)

    @classmethod
    def tearDownClass(cls):
        cls.cluster.stop()
        cls.scratch.cleanup()

    def runner(self, *args):
        return run([RUNNER, "--scheduler", self.cluster.address] + list(args), cwd=self.scratch.name)

    def gzipped(self, path):
        packed = os.path.join(self.scratch.name, os.path.basename(path) + ".gz")
        with open(path, "rb") as plain, gzip.open(packed, "wb") as out:
            out.write(plain.read())
        return packed

    def test_output_messages_and_failed_records_are_one_runs(self):
        # gzip files go whole to one shard each, plain files are split.
        inputs = [sample("plain2d-sample.sdf"), self.gzipped(sample("edge-sample.sdf")), sample("stereo2d-sample.sdf"),
                  self.gzipped(sample("conf3d-sample.sdf"))]
        failed_one = os.path.join(self.scratch.name, "failed-one.sdf")
        failed_runner = os.path.join(self.scratch.name, "failed-runner.sdf")
        one = run([TOOL, "write", "--jobs", "1", "--failed", failed_one] + inputs)
        sharded = self.runner("--shards", "5", "write", "--failed", failed_runner, *inputs)
        self.assertEqual(sharded[1], one[1], "standard output")
        self.assertEqual(summary_apart(sharded[2]), summary_apart(one[2]), "messages and figures")
        self.assertEqual(sharded[0], one[0], "exit status")
        with open(failed_one, "rb") as a, open(failed_runner, "rb") as b:
            self.assertEqual(b.read(), a.read(), "failed records")

    def test_output_file_and_part_files(self):
        output = os.path.join(self.scratch.name, "out.inchi")
        one = run([TOOL, "write", sample("plain2d-sample.sdf")])
        status, out, err = self.runner("--shards", "3", "write", "-o", output, sample("plain2d-sample.sdf"))
        self.assertEqual((status, out, summary_apart(err)[0]), (0, b"", b""))
        with open(output, "rb") as f:
            self.assertEqual(f.read(), one[1])
        self.assertFalse(os.path.exists(output + ".partial"))

        parts = os.path.join(self.scratch.name, "parts")
        status, out, err = self.runner("--shards", "3", "--output-dir", parts, "write", sample("plain2d-sample.sdf"))
        self.assertEqual((status, out), (0, b""))
        with open(os.path.join(parts, "manifest.tsv")) as f:
            rows = [line.rstrip("\n").split("\t") for line in f]
        self.assertEqual([row[0] for row in rows[1:]], ["0/3", "1/3", "2/3"])
        column = rows[0].index("out")
        joined = b""
        for row in rows[1:]:
            with open(os.path.join(parts, row[column]), "rb") as part:
                joined += part.read()
        self.assertEqual(joined, one[1])

    def test_a_shard_whose_worker_is_killed_runs_again(self):
        status, out, err = self.runner("--shards", "3", "write", "--module", FLAKY_MODULE,
                                       sample("plain2d-sample.sdf"))
        self.assertTrue(os.path.exists(self.cluster.marker), "no worker was killed")
        self.assertEqual((status, summary_apart(err)[0]), (0, b""))
        self.assertEqual(out, run([TOOL, "write", sample("plain2d-sample.sdf")])[1])
        wait_for("the killed worker back", lambda: self.cluster.workers() == 2)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
