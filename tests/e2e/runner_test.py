#!/usr/bin/env python3
"""Self-test of the end-to-end runner: cases that must fail do fail, and say why.

Each row is a case text, the exit status run_case.py must end with (0 pass,
1 the program's behaviour differs, 2 the case itself is wrong) and a text its
report must hold.  The good cases keep the check honest: a runner that failed
everything would not pass them.
"""
import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

GOOD = """\
=== args
-x
=== stdin
dis qmgr
print "day 2024-03-01 at 12.00.00"
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] dis qmgr
Not currently connected.
day 2024-03-01 at 12.00.00
MQSC Command summary - Issued: 1 Success: 0 Fail: 1 
=== stderr
=== status
131
"""

CASES = [
    ("a case stating status, standard error and output passes", GOOD, 0, ""),
    ("a typo in a section name is an error",
     GOOD.replace("=== stdout", "=== stdot"), 2, "unknown section 'stdot'"),
    ("a wrong exit status fails",
     GOOD.replace("=== status\n131", "=== status\n0"), 1, "exit status 131, expected 0"),
    ("a case without a status section is an error",
     GOOD.replace("=== status\n131\n", ""), 2, "no 'status' section"),
    ("a case without a stderr section is an error",
     GOOD.replace("=== stderr\n", ""), 2, "no 'stderr' section"),
    ("a case without stdout or contains is an error",
     GOOD.replace("=== stdout\n", "=== absent\n"), 2, "no 'stdout' or 'contains'"),
    ("a section given twice is an error",
     GOOD + "=== status\n131\n", 2, "section 'status' given twice"),
    ("a file section without its path is an error",
     "=== file\nx\n" + GOOD, 2, "section 'file' needs a path"),
    ("an empty stderr section asserts that nothing was written",
     "=== args\n-f -z\n=== stdout\n=== stderr\n=== status\n132\n", 1, "+Unrecognised parameter '-z'"),
    ("a date a script prints is compared, not masked",
     GOOD.replace("day 2024-03-01 at 12.00.00\nMQSC", "day 2024-03-02 at 12.00.00\nMQSC"), 1,
     "+day 2024-03-01 at 12.00.00"),
    ("a time a script prints is compared, not masked",
     GOOD.replace("day 2024-03-01 at 12.00.00\nMQSC", "day 2024-03-01 at 13.00.00\nMQSC"), 1,
     "+day 2024-03-01 at 12.00.00"),
    ("a stamp after the start of a line is not an echo stamp",
     GOOD.replace("print \"day", "print \"at [10:00:00] day").replace(
         "\nday 2024", "\nat [11:00:00] day 2024"), 1, "+at [10:00:00] day"),
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tamlo", required=True)
    ap.add_argument("--mqsim", required=True)
    opts = ap.parse_args()
    failures = 0
    with tempfile.TemporaryDirectory(prefix="tamlo-runner-") as tmp:
        for number, (title, text, status, report) in enumerate(CASES):
            path = os.path.join(tmp, f"case{number}.t")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            proc = subprocess.run([sys.executable, os.path.join(HERE, "run_case.py"),
                                   "--tamlo", opts.tamlo, "--mqsim", opts.mqsim, path],
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=100)
            said = proc.stdout.decode("utf-8", "replace")
            if proc.returncode != status or report not in said:
                failures += 1
                print(f"FAILED: {title}: runner ended {proc.returncode} (expected {status}), "
                      f"report should hold {report!r}:\n{said}")
            else:
                print(f"ok: {title}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
