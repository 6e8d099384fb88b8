#!/usr/bin/env python3
"""Cost of the script debugger when it does not stop: the while loop of
script_loop.py (1,000,000 passes) run from a command file without "-!", with
"-!" and "run" (no breakpoints: the debugger lets go), and with "-!", a
breakpoint in a function that is never called and "run" (the debugger looks at
every statement).  CPU seconds of each, best of several runs, start-up
excluded; the goal is at most 1.5 times the run without "-!".

usage: debugger_loop.py <build-dir>
"""
import os
import resource
import subprocess
import sys
import tempfile

build = os.path.abspath(sys.argv[1])
tamlo = os.path.join(build, "tamlo")
PASSES = 1_000_000

SCRIPT = ("func never()\n  print \"never\"\nendfunc\n"
          "@i = 0\nwhile (@i < {n})\n  @i = @i + 1\nendwhile\nprint @i\n")


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def run(folder, passes, options, commands):
    """CPU seconds of one run of the loop."""
    path = os.path.join(folder, "loop.tlx")
    with open(path, "w") as f:
        f.write(SCRIPT.format(n=passes))
    env = dict(os.environ, TAMLOCFG=folder)
    env.pop("TAMLO_BOOTSTRAP", None)
    before = children_cpu()
    proc = subprocess.run([tamlo, "-x"] + options + ["-i", path], input=commands.encode(),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, check=False)
    seconds = children_cpu() - before
    if f"\n{passes}\n" not in proc.stdout.decode():
        raise SystemExit("tamlo did not finish the loop:\n" + proc.stdout.decode() + proc.stderr.decode())
    return seconds


def best(folder, options, commands, times=9):
    """Loop time less start-up time, lowest of a few runs (noise only adds)."""
    loop = min(run(folder, PASSES, options, commands) for _ in range(times))
    empty = min(run(folder, 0, options, commands) for _ in range(times))
    return loop - empty


def main():
    if not os.access(tamlo, os.X_OK):
        raise SystemExit("no tamlo in " + build)
    with tempfile.TemporaryDirectory(prefix="tamlo-bench-") as folder:
        plain = best(folder, [], "")
        free = best(folder, ["-!"], "run\n")
        watched = best(folder, ["-!"], "bp never 2\nrun\n")
    print(f"while loop, {PASSES:,} passes (CPU seconds, start-up excluded):")
    print(f"  without -!                      {plain:8.3f}")
    print(f"  -!, run, no breakpoints         {free:8.3f}   ratio {free / plain:5.2f} (goal: at most 1.5)")
    print(f"  -!, run, breakpoint not reached {watched:8.3f}   ratio {watched / plain:5.2f} (goal: at most 1.5)")


main()
