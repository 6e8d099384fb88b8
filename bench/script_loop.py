#!/usr/bin/env python3
"""Script loop speed and memory: a while loop that increments a variable
1,000,000 times, run by tamlo from a command file, against the same loop in
Python 3 and in bash, measured in the same run (CPU time of each process, less
the time of the same program with no passes).  Then the peak memory of tamlo at
1,000,000 and 2,000,000 passes, for that loop and for one whose every pass
inserts a statement (an expression statement that runs a command text): the
statements that have run are freed, so the peak does not grow with the passes.
Memory is the high-water mark of the program's own heap ("=show memory") and,
where /usr/bin/time exists, the peak resident size of the process.  Last, a
monitoring script against the simulated queue manager (a foreach over a
DISPLAY and a wait every 100 passes, an fprint and a print onto one line every
pass, =set history(100)): its peak at 1,000,000 passes against 10,000 (goal:
within 10%), since a script that runs for days must not grow.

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
MONITOR = ("=set history(100)\ndef ql(MON.Q) maxdepth(100)\n@f = fopen(\"{folder}/monitor.out\", \"w\")\n"
           "@i = 0\nwhile (@i < {n})\n  if (@i % 100 = 0)\n    foreach (dis ql(MON.Q) curdepth)\n"
           "      @d = CURDEPTH\n    endfor\n    wait(0)\n  endif\n  fprint @f, @i, @d\n  print :s: \".\"\n"
           "  if (@i % 1000 = 999)\n    print \"\"\n  endif\n  @i = @i + 1\nendwhile\n"
           "print \"passes\", @i\n=show memory\n")
MONITOR_PASSES = (10_000, PASSES)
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


def monitor_run(folder, passes, wrapper):
    """Peak resident kilobytes (or -1) and heap high-water mark of one run of the
    monitoring script against the simulated queue manager; checks that every
    pass ran and wrote its line."""
    path = os.path.join(folder, "monitor.tlx")
    with open(path, "w") as f:
        f.write(MONITOR.format(n=passes, folder=folder))
    mqsim = os.path.join(build, "mqsim")
    env = dict(os.environ, TAMLOCFG=folder, MQSIM_HOME=os.path.join(folder, "qmgrs"),
               MQM_DLL_PATH=mqsim, MQIC_DLL_PATH=mqsim)
    env.pop("TAMLO_BOOTSTRAP", None)
    _, out, err = measure(list(wrapper) + [tamlo, "-m", "QM1", "-i", path], env)
    with open(os.path.join(folder, "monitor.out")) as f:
        written = sum(1 for _ in f)
    if f"passes {passes}" not in out or written != passes:
        raise SystemExit(f"the monitoring script did not run {passes} passes ({written} lines):\n"
                         + out[-2000:] + err)
    high = re.search(r"High:(\d+)", out)
    resident = re.search(r"^RSS (\d+)$", err, re.M)
    return int(resident.group(1)) if resident else -1, int(high.group(1)) if high else -1


def monitor_lines(folder):
    """The monitoring script's peaks at both pass counts and their ratio."""
    timer = shutil.which("time", path="/usr/bin")
    wrapper = (timer, "-f", "RSS %M") if timer else ()
    print("peak memory of a monitoring script (DISPLAY, wait, fprint, print :s:):")
    peaks = []
    for passes in MONITOR_PASSES:
        resident, high = monitor_run(folder, passes, wrapper)
        shown = f", resident {resident:>6} kB" if resident >= 0 else ""
        print(f"  {passes:>9,} passes: heap {high:>8} bytes{shown}")
        peaks.append((resident, high))
    (r0, h0), (r1, h1) = peaks
    print(f"  heap {MONITOR_PASSES[1]:,}/{MONITOR_PASSES[0]:,} = {h1 / h0:5.3f} (goal: at most 1.10)")
    if r0 > 0 and r1 > 0:
        print(f"  resident {MONITOR_PASSES[1]:,}/{MONITOR_PASSES[0]:,} = {r1 / r0:5.3f} (goal: at most 1.10)")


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
        monitor_lines(folder)


main()
