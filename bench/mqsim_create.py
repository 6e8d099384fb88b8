#!/usr/bin/env python3
"""Creation of a queue manager with 50,000 generated queues (MQSIM_OBJECTS).

usage: mqsim_create.py <build-dir> [queues]

A fresh process connects to a queue manager that does not exist yet, so that
its first MQCONN creates it with the generated queues, channels, namelists,
processes and topics and saves their definitions.  The reference is a second
process that connects to the same queue manager and so loads those saved
definitions again: the ratio shows what generating the objects and their
messages costs against reading their MQSC text.  Each pair (a creation and its
load) runs in a fresh MQSIM_HOME; 9 pairs (TAMLO_BENCH_PAIRS), medians and
min-max.  Checked: both connects succeed and the saved definitions hold every
generated queue once.  Goal: creation under 2 seconds for 50,000 queues.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from benchlib import Goals, fail, interleaved, shown, spread  # noqa: E402
from mqsim_display import Mqi  # noqa: E402

GOAL = 2.0
GENERATED = re.compile(r"^DEFINE Q(?:LOCAL|ALIAS|REMOTE|MODEL)\('([A-Z]+\.[A-Z]+\.(\d{6}))'", re.M)


def connect_time(lib):
    mqi = Mqi(lib)
    start = time.perf_counter()
    mqi.conn("BENCH")
    return time.perf_counter() - start


def child_connect(build, count, env):
    out = subprocess.run([sys.executable, __file__, build, str(count), "--child"], env=env,
                         capture_output=True, text=True)
    if out.returncode != 0:
        fail(out.stdout + out.stderr)
    return float(out.stdout.split()[-1])


def check_definitions(path, count):
    """Every generated queue is saved once: numbers 0 to count-1."""
    with open(path) as f:
        numbers = sorted(int(m.group(2)) for m in GENERATED.finditer(f.read()))
    if numbers != list(range(count)):
        fail(f"{path}: {len(numbers)} generated queue definitions, {count} expected")
    return os.path.getsize(path)


def main():
    build = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 50000
    lib = os.path.join(build, "mqsim", "libmqm_r.so")
    if len(sys.argv) > 3 and sys.argv[3] == "--child":
        print(f"{connect_time(lib):.6f}")
        return
    pending = []  # the home created by the last creation, for its load
    sizes = []

    def create():
        home = tempfile.TemporaryDirectory()
        env = dict(os.environ, MQSIM_HOME=home.name, MQSIM_QMGRS="BENCH", MQSIM_OBJECTS=str(count))
        seconds = child_connect(build, count, env)
        sizes.append(check_definitions(os.path.join(home.name, "BENCH", "objects.mqsc"), count))
        pending.append((home, env))
        return seconds

    def load():
        home, env = pending.pop()
        with home:
            return child_connect(build, count, env)

    creates, loads = interleaved([create, load])
    print(f"mqsim creation with {count} generated queues, {len(creates)} pairs, median (min-max):")
    print(f"  creation   {shown(creates)}")
    print(f"  reference (a new process loading the {sizes[0]:,} bytes of definitions saved)  {shown(loads)}")
    print(f"  ratio      {shown([c / r for c, r in zip(creates, loads)], unit='x', decimals=2)}")
    goals = Goals()
    goals.check(f"creation under {GOAL:.0f} s", spread(creates)[0] < GOAL)
    goals.finish()


if __name__ == "__main__":
    main()
