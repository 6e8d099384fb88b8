#!/usr/bin/env python3
"""A binary client channel table of 1,000 and of 10,000 channels.

usage: ccdt_channels.py <build-dir> [small] [large]

Each size is a fresh table filled by one file-mode run of tamlo -n with one
DEFINE CHANNEL per channel (names in ascending order, as a generated script
writes them), then read by a second run with DISPLAY CHANNEL(*).  Reported:
the time per channel of each phase and its growth from the small to the large
table, and the large table defined in random name order (1.0 is linear), after the time of a run without commands (start-up and
exit) is taken off.  The reference, measured in the same run, is the same
number of client-table commands refused before they reach the table (a DELETE
of a generic name): the console's own cost per command.  Every run's
output is checked: each DEFINE answered "defined", each channel displayed, and
the command summary.

The table is kept in /dev/shm when the machine has it, so the figures are the
program's work and not the disk's (each change still ends with fdatasync).
"""
import os
import random
import subprocess
import sys
import tempfile
import time

RUNS = 3  # best of, for each measurement


def run(build, table, stdin, cfg):
    env = dict(os.environ, TAMLOCFG=cfg, TZ="UTC")
    start = time.perf_counter()
    out = subprocess.run([os.path.join(build, "tamlo"), "-n", "-w", "0", "-t", table], input=stdin,
                         capture_output=True, text=True, env=env)
    elapsed = time.perf_counter() - start
    if out.returncode not in (0, 64, 131) or out.stderr:
        raise SystemExit(f"tamlo failed ({out.returncode}): {out.stderr}")
    return elapsed, out.stdout


def expect(text, line, count):
    found = sum(1 for l in text.splitlines() if l.startswith(line))
    if found != count:
        raise SystemExit(f"expected {count} lines starting {line!r}, found {found}")


def names(count):
    return [f"APP.CHL.{i:06d}" for i in range(count)]


def define_script(count, shuffled=False):
    lines = [f"DEFINE CHANNEL({n}) CONNAME('host{i % 50}(1414)') QMNAME(QM{i % 7})\n"
             for i, n in enumerate(names(count))]
    if shuffled:
        random.Random(1).shuffle(lines)
    return "".join(lines)


def define_phase(build, count, cfg, shm, shuffled=False):
    script = define_script(count, shuffled)
    best = None
    for _ in range(RUNS):
        with tempfile.TemporaryDirectory(dir=shm) as d:
            table = os.path.join(d, "AMQCLCHL.TAB")
            elapsed, out = run(build, table, script, cfg)
            expect(out, "AMQ8016: IBM MQ channel 'APP.CHL.", count)
            expect(out, f"MQSC Command summary - Issued: {count} Success: {count} Fail: 0", 1)
            if best is None or elapsed < best[0]:
                best = (elapsed, table)
            display = display_phase(build, table, count, cfg)
    return best[0], display


def display_phase(build, table, count, cfg):
    best = None
    for _ in range(RUNS):
        elapsed, out = run(build, table, "DISPLAY CHANNEL(*)\n", cfg)
        expect(out, "CHANNEL(APP.CHL.", count)
        expect(out, "MQSC Command summary - Issued: 1 Success: 1 Fail: 0", 1)
        best = elapsed if best is None else min(best, elapsed)
    return best


def reference(build, count, cfg, shm):
    script = "DELETE CHANNEL(APP.*)\n" * count
    best = None
    for _ in range(RUNS):
        with tempfile.TemporaryDirectory(dir=shm) as d:
            elapsed, out = run(build, os.path.join(d, "AMQCLCHL.TAB"), script, cfg)
            expect(out, "AMQ8147: Channel name can not contain wildcards on DELETE operation", count)
            best = elapsed if best is None else min(best, elapsed)
    return best


def empty_run(build, cfg, shm):
    best = None
    for _ in range(RUNS):
        with tempfile.TemporaryDirectory(dir=shm) as d:
            elapsed, out = run(build, os.path.join(d, "AMQCLCHL.TAB"), "", cfg)
            expect(out, "TAMLO - Version", 1)
            best = elapsed if best is None else min(best, elapsed)
    return best


def main():
    build = os.path.abspath(sys.argv[1])
    small = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    large = int(sys.argv[3]) if len(sys.argv) > 3 else 10000
    shm = "/dev/shm" if os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK) else None
    results = {}
    with tempfile.TemporaryDirectory() as cfg:
        base = empty_run(build, cfg, shm)
        for count in (small, large):
            define, display = (t - base for t in define_phase(build, count, cfg, shm))
            ref = reference(build, count, cfg, shm) - base
            results[count] = (define / count, display / count, ref / count)
            print(f"{count:>6} channels: DEFINE {1e6 * define / count:8.1f} us/channel "
                  f"(refused command {1e6 * ref / count:6.1f} us, ratio {define / ref:5.2f}); "
                  f"DISPLAY CHANNEL(*) {1e6 * display / count:6.1f} us/channel")
        shuffled, _ = define_phase(build, large, cfg, shm, shuffled=True)
        print(f"{large:>6} channels defined in random order: DEFINE {1e6 * (shuffled - base) / large:8.1f} us/channel")
    d_small, s_small, _ = results[small]
    d_large, s_large, _ = results[large]
    print(f"start-up and exit without commands: {1e3 * base:.1f} ms (taken off the times above)")
    print(f"growth per channel from {small} to {large}: DEFINE {d_large / d_small:.2f}, "
          f"DISPLAY {s_large / s_small:.2f} (1.0 is linear; table in {shm or 'the temporary folder'})")


if __name__ == "__main__":
    main()
