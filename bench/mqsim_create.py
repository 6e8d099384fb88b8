#!/usr/bin/env python3
"""Creation of a queue manager with 50,000 generated queues (MQSIM_OBJECTS).

usage: mqsim_create.py <build-dir> [queues]

A fresh process connects to a queue manager that does not exist yet, so that
its first MQCONN creates it with the generated queues, channels, namelists,
processes and topics and saves their definitions.  The reference, measured in
the same run, is a second process that connects to the same queue manager and
so loads those saved definitions again: the ratio shows what generating the
objects and their messages costs against reading their MQSC text.  Target:
under 2 seconds for 50,000 queues.
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mqsim_display import Mqi  # noqa: E402


def connect_time(lib):
    mqi = Mqi(lib)
    start = time.perf_counter()
    mqi.conn("BENCH")
    return time.perf_counter() - start


def main():
    build = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 50000
    lib = os.path.join(build, "mqsim", "libmqm_r.so")
    if len(sys.argv) > 3 and sys.argv[3] == "--child":
        print(f"{connect_time(lib):.6f}")
        return
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, MQSIM_HOME=home, MQSIM_QMGRS="BENCH", MQSIM_OBJECTS=str(count))
        times = []
        for _ in range(2):  # the first run creates, the second loads what it saved
            out = subprocess.run([sys.executable, __file__, build, str(count), "--child"], env=env,
                                 capture_output=True, text=True)
            if out.returncode != 0:
                raise SystemExit(out.stdout + out.stderr)
            times.append(float(out.stdout.split()[-1]))
        size = os.path.getsize(os.path.join(home, "BENCH", "objects.mqsc"))
    create, load = times
    print(f"mqsim creation with {count} generated queues: {create:.3f} s (target under 2 s)")
    print(f"reference (a new process loading the {size:,} bytes of definitions saved): {load:.3f} s; "
          f"ratio {create / load:.2f}")


if __name__ == "__main__":
    main()
