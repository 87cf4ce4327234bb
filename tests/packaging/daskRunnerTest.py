"""tavr-inchi-dask on a local cluster of two workers (loopback only): what it
prints and its exit status are those of one tavr-inchi run with the same
arguments, and a shard that fails is run again, once.

Run: daskRunnerTest.py BIN_DIR SAMPLES_DIR STOPPING_MODULE FLAKY_MODULE
"""

import os
import subprocess
import sys
import tempfile
import unittest

from summaryLine import summary_apart

BIN, SAMPLES, STOPPING_MODULE, FLAKY_MODULE = sys.argv[1:5]
TOOL = os.path.join(BIN, "tavr-inchi")
RUNNER = os.path.join(BIN, "tavr-inchi-dask")
CLUSTER = ["--workers", "2"]


def run(argv, env=None):
    done = subprocess.run(argv, capture_output=True, env=env, stdin=subprocess.DEVNULL, timeout=300)
    return done.returncode, done.stdout, done.stderr


def sample(name):
    return os.path.join(SAMPLES, name)


class DaskRunnerTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.dir = self.scratch.name

    def tearDown(self):
        self.scratch.cleanup()

    def file(self, name, data):
        path = os.path.join(self.dir, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def expect_one_run(self, runner_options, tool_args, env=None):
        one = run([TOOL, tool_args[0], "--jobs", "1"] + tool_args[1:], env)
        sharded = run([RUNNER] + CLUSTER + runner_options + tool_args, env)
        self.assertEqual(sharded[1], one[1], "standard output")
        messages, figures = summary_apart(sharded[2])
        one_messages, one_figures = summary_apart(one[2])
        self.assertEqual(messages.decode(), one_messages.decode(), "messages")
        self.assertEqual(figures, one_figures, "the summary")
        self.assertIsNotNone(figures, "a summary")
        self.assertEqual(sharded[0], one[0], "exit status")
        return one

    def test_write_and_read_give_one_runs_output_messages_and_status(self):
        # Records the tool and the driver refuse, among the samples' records.
        failing = self.file("failing.sdf", b"no atoms\n\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\nM  END\n$$$$\n"
                            + open(sample("edge-sample.sdf"), "rb").read()
                            + b"bad counts\n\n\n  x  0  0  0  0  0  0  0  0  0999 V2000\nM  END\n$$$$\n")
        one = self.expect_one_run(["--shards", "7"], ["write", "--tabbed", sample("plain2d-sample.sdf"), failing,
                                                       sample("stereo2d-sample.sdf")])
        self.assertEqual(one[0], 1)
        self.assertEqual(summary_apart(one[2])[0].count(b"\n"), 2)
        written = self.file("written.txt", run([TOOL, "write", sample("conf3d-sample.sdf")])[1])
        self.expect_one_run([], ["read", written])

    def test_the_log_is_joined_in_record_order(self):
        # Records the library warns of in every shard, and one it refuses.
        failing = self.file("failing.sdf", open(sample("edge-sample.sdf"), "rb").read()
                            + b"no atoms\n\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\nM  END\n$$$$\n")
        inputs = [sample("stereo2d-sample.sdf"), failing]
        one_log, sharded_log = os.path.join(self.dir, "one.log"), os.path.join(self.dir, "sharded.log")
        one = run([TOOL, "write", "--jobs", "1", "--log", one_log] + inputs)
        sharded = run([RUNNER] + CLUSTER + ["--shards", "5", "write", "--log=" + sharded_log] + inputs)
        self.assertEqual(sharded[0], one[0])
        self.assertEqual(summary_apart(sharded[2]), summary_apart(one[2]))
        self.assertIn("with warnings", summary_apart(one[2])[1])
        log = open(one_log, "rb").read()
        self.assertGreater(log.count(b"\n"), 20)
        self.assertEqual(open(sharded_log, "rb").read(), log)
        refused = run([RUNNER] + CLUSTER + ["write", "--log", failing, sample("stereo2d-sample.sdf"), failing])
        self.assertEqual(refused[0], 2)
        self.assertIn(b"--log " + failing.encode() + b" is the input " + failing.encode(), refused[2])

    def test_a_shard_that_fails_once_or_loses_its_worker_is_run_again(self):
        for how, extra in (("fails", {}), ("loses its worker", {"TAVR_FLAKY_PARENT": "1"})):
            marker = os.path.join(self.dir, how)
            env = dict(os.environ, TAVR_FLAKY_MARKER=marker, **extra)
            status, out, err = run([RUNNER] + CLUSTER + ["--shards", "3", "write", "--module", FLAKY_MODULE,
                                                         sample("plain2d-sample.sdf")], env)
            self.assertTrue(os.path.exists(marker), "no shard " + how)
            self.assertEqual((status, summary_apart(err)[0]), (0, b""), how)
            self.assertEqual(out, run([TOOL, "write", sample("plain2d-sample.sdf")])[1], how)

    def test_a_shard_that_fails_twice_ends_the_run_with_two_naming_it(self):
        # The module ends every process at its fifth write; the shards of the
        # first file hold more records than that.
        status, out, err = run([RUNNER] + CLUSTER + ["--shards", "2", "write", "--module", STOPPING_MODULE,
                                                     sample("plain2d-sample.sdf")])
        self.assertEqual(status, 2)
        self.assertRegex(err.decode(), r"^tavr-inchi-dask: shard 0/2 failed twice: tavr-inchi ended with status 9")

    def test_an_input_that_changes_while_shards_read_it_fails_the_run(self):
        # Every shard's tool first adds a record to the input, as a writer
        # still filling the file would.
        records = open(sample("plain2d-sample.sdf"), "rb").read()
        growing = self.file("growing.sdf", records)
        tool = self.file("tool.sh", b"#!/bin/sh\nhead -c %d %s >> %s\nexec %s \"$@\"\n"
                         % (records.index(b"$$$$\n") + 5, growing.encode(), growing.encode(), TOOL.encode()))
        os.chmod(tool, 0o755)
        output = os.path.join(self.dir, "out.txt")
        status, out, err = run([RUNNER] + CLUSTER + ["--shards", "3", "--tool", tool, "write", "-o", output, growing])
        self.assertEqual(status, 2)
        self.assertIn(growing.encode() + b" changed while the shards read it", err)
        self.assertFalse(os.path.exists(output))
        self.assertTrue(os.path.exists(output + ".partial"))

    def test_a_command_line_the_tool_refuses_is_told_once(self):
        status, out, err = run([RUNNER] + CLUSTER + ["--shards", "3", "write", "--bogus", sample("edge-sample.sdf")])
        self.assertEqual((status, out), (2, b""))
        self.assertEqual(err.decode().count("unknown option --bogus"), 1, err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
