"""Helpers of the Python benchmarks: interleaved pairs, medians with their
spread, goals with verdicts, and the reference interpreters.

A benchmark ends with status 0 when every goal it reports is met, 1 when one is
missed, and 2 (raised by fail()) when a run failed or its output was wrong.
"""
import os
import resource
import subprocess
import sys

PAIRS = max(1, int(os.environ.get("TAMLO_BENCH_PAIRS", "9")))

# Debian's interpreters, the references of the script benchmarks.
PYTHON = "/usr/bin/python3"
LUA = "/usr/bin/lua5.4"


def fail(text):
    """A run failed or gave the wrong output: the benchmark ends with status 2."""
    print("FAILED: " + text, flush=True)
    sys.exit(2)


def spread(values):
    """(median, min, max) of the values."""
    v = sorted(values)
    n = len(v)
    median = v[n // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) / 2
    return median, v[0], v[-1]


def shown(values, scale=1.0, unit="s", decimals=3):
    median, low, high = spread(values)
    return f"{median * scale:.{decimals}f} {unit} ({low * scale:.{decimals}f}-{high * scale:.{decimals}f})"


def interleaved(measures, pairs=PAIRS):
    """Runs each measure in turn, A B A B ..., pairs times; the values of each."""
    values = [[] for _ in measures]
    for _ in range(pairs):
        for i, measure in enumerate(measures):
            values[i].append(measure())
    return values


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def cpu_run(argv, env=None, stdin=None, statuses=(0,)):
    """CPU seconds, standard output and standard error of one run, whose exit
    status must be one of statuses."""
    before = children_cpu()
    proc = subprocess.run(argv, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                          check=False)
    seconds = children_cpu() - before
    if proc.returncode not in statuses:
        fail(f"{' '.join(argv)} ended with status {proc.returncode}:\n{proc.stdout.decode()}{proc.stderr.decode()}")
    return seconds, proc.stdout.decode(), proc.stderr.decode()


def interpreter(path):
    """The interpreter's path and version, e.g. '/usr/bin/python3 (Python 3.11.2)'."""
    if not os.access(path, os.X_OK):
        fail(f"{path} is missing (make bench installs it)")
    flag = "-v" if "lua" in os.path.basename(path) else "--version"
    out = subprocess.run([path, flag], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
    version = out.stdout.decode().strip().split("\n")[0]
    if "lua" in path.lower():
        version = " ".join(version.split()[:2])
    return f"{path} ({version})"


class Goals:
    """Goals with their verdicts; stretch goals are reported but do not fail."""

    def __init__(self):
        self.missed = 0

    def check(self, text, met, stretch=False):
        kind = "stretch goal" if stretch else "goal"
        print(f"  {kind} {text}: {'met' if met else 'NOT met'}", flush=True)
        if not met and not stretch:
            self.missed += 1

    def finish(self):
        sys.exit(1 if self.missed else 0)
