"""The summary line every tavr-inchi run ends with, told apart from the
messages before it: its time is the one thing two runs may differ in."""

import re

SUMMARY = re.compile(rb"tavr-inchi: (\d+ records? read, \d+ converted, \d+ failed(?:, \d+ with warnings)?), in \d+\.\d\d s\n\Z")


def summary_apart(err):
    """The messages, and the figures of the summary line that ends them (None
    when there is none)."""
    found = SUMMARY.search(err)
    if not found or (found.start() > 0 and err[found.start() - 1:found.start()] != b"\n"):
        return err, None
    return err[:found.start()], found.group(1).decode()
