#!/usr/bin/env python3
"""Script loop speed and memory: a while loop that increments a variable
1,000,000 times, run by tamlo from a command file, against the same loop in
Python 3 and in bash, measured in the same run (CPU time of each process, less
the time of the same program with no passes).  Then the peak memory of tamlo at
1,000,000 and 2,000,000 passes, for that loop and for one whose every pass
inserts a statement (an expression statement that runs a command text): the
statements that have run are freed, so the peak does not grow with the passes.
Memory is the high-water mark of the program's own heap ("=show memory") and,
where /usr/bin/time exists, the peak resident size of the process.

usage: script_loop.py <build-dir>
"""
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile

build = os.path.abspath(sys.argv[1])
tamlo = os.path.join(build, "tamlo")
PASSES = 1_000_000

LOOP = "@i = 0\nwhile (@i < {n})\n  @i = @i + 1\nendwhile\nprint @i\n=show memory\n"
INSERTING = ("@i = 0\n@t = \"@k = @i\"\nwhile (@i < {n})\n  @i = @i + 1\n  @t\nendwhile\n"
             "print @i, @k\n=show memory\n")
PYTHON = "i = 0\nwhile i < {n}:\n    i = i + 1\nprint(i)\n"
BASH = "i=0; while (( i < {n} )); do i=$((i+1)); done; echo $i"


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def measure(argv, env=None):
    """CPU seconds, standard output and standard error of one run."""
    before = children_cpu()
    proc = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, check=False)
    return children_cpu() - before, proc.stdout.decode(), proc.stderr.decode()


def tamlo_run(folder, script, passes, wrapper=()):
    """CPU seconds, peak resident kilobytes (when the wrapper reports them, else
    -1) and the heap high-water mark in bytes of one tamlo run."""
    path = os.path.join(folder, "loop.tlx")
    with open(path, "w") as f:
        f.write(script.format(n=passes))
    env = dict(os.environ, TAMLOCFG=folder)
    env.pop("TAMLO_BOOTSTRAP", None)
    seconds, out, err = measure(list(wrapper) + [tamlo, "-x", "-i", path], env)
    if passes and f"{passes}" not in out.split("\n")[1]:
        raise SystemExit("tamlo did not finish the loop:\n" + out + err)
    high = re.search(r"High:(\d+)", out)
    resident = re.search(r"^RSS (\d+)$", err, re.M)
    return seconds, int(resident.group(1)) if resident else -1, int(high.group(1)) if high else -1


def best(fn, times=3):
    """The lowest CPU time of a few runs (noise only ever adds time)."""
    return min(fn()[0] for _ in range(times))


def memory_lines(folder, name, script):
    """The heap high-water mark and the resident peak at both pass counts."""
    timer = shutil.which("time", path="/usr/bin")
    wrapper = (timer, "-f", "RSS %M") if timer else ()
    print(f"  {name}:")
    for passes in (PASSES, 2 * PASSES):
        _, resident, high = tamlo_run(folder, script, passes, wrapper)
        shown = f", resident {resident:>6} kB" if resident >= 0 else ""
        print(f"    {passes:>9,} passes: heap {high:>8} bytes{shown}")


def main():
    if not os.access(tamlo, os.X_OK):
        raise SystemExit("no tamlo in " + build)
    with tempfile.TemporaryDirectory(prefix="tamlo-bench-") as folder:
        loop = best(lambda: tamlo_run(folder, LOOP, PASSES)) - best(lambda: tamlo_run(folder, LOOP, 0))
        py = (best(lambda: measure([sys.executable, "-c", PYTHON.format(n=PASSES)]))
              - best(lambda: measure([sys.executable, "-c", PYTHON.format(n=0)])))
        sh = (best(lambda: measure(["bash", "-c", BASH.format(n=PASSES)]), 1)
              - best(lambda: measure(["bash", "-c", BASH.format(n=0)]), 1))
        print(f"while loop, {PASSES:,} passes (CPU seconds, start-up excluded):")
        print(f"  tamlo    {loop:8.3f}")
        print(f"  python3  {py:8.3f}   tamlo/python3 = {loop / py:5.2f} (goal: at most 3)")
        print(f"  bash     {sh:8.3f}   tamlo/bash    = {loop / sh:5.2f}")
        print("peak memory of tamlo:")
        memory_lines(folder, "plain loop", LOOP)
        memory_lines(folder, "loop inserting a statement per pass", INSERTING)


main()
