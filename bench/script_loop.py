#!/usr/bin/env python3
"""Script loop speed and memory: a while loop that increments a variable
1,000,000 times, run by tamlo from a command file, against the same loop in
Debian's Python 3 and Lua 5.4, the three run in turn (A B C A B C ...) for
several rounds.  Time is CPU time of each process, less that of the same
program with no passes (start-up); medians and min-max of the rounds, and the
ratios of each round.  Each run's output is checked (the final count).
Goals: tamlo at most 1.0 x python3 (stretch: 0.5 x, and within 2.5 x of Lua).
Then the peak memory of tamlo at 1,000,000 and 2,000,000 passes, for that loop
and for one whose every pass inserts a statement (an expression statement that
runs a command text): the statements that have run are freed, so the peak does
not grow with the passes.  Memory is the high-water mark of the program's own
heap ("=show memory") and, where /usr/bin/time exists, the peak resident size
of the process.  Last, a monitoring script against the simulated queue manager
(a foreach over a DISPLAY and a wait every 100 passes, an fprint and a print
onto one line every pass, =set history(100)): its peak at 1,000,000 passes
against 10,000 (goal: the same peak within 10%), since a script that runs for
days must not grow.

usage: script_loop.py <build-dir>
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from benchlib import LUA, PYTHON, Goals, cpu_run, fail, interleaved, interpreter, shown, spread  # noqa: E402

build = os.path.abspath(sys.argv[1])
tamlo = os.path.join(build, "tamlo")
PASSES = 1_000_000

LOOP = "@i = 0\nwhile (@i < {n})\n  @i = @i + 1\nendwhile\nprint @i\n=show memory\n"
INSERTING = ("@i = 0\n@t = \"@k = @i\"\nwhile (@i < {n})\n  @i = @i + 1\n  @t\nendwhile\n"
             "print @i, @k\n=show memory\n")
PYTHON_LOOP = "i = 0\nwhile i < {n}:\n    i = i + 1\nprint(i)\n"
LUA_LOOP = "local i = 0\nwhile i < {n} do\n  i = i + 1\nend\nprint(i)\n"
GOAL, STRETCH, LUA_STRETCH = 1.0, 0.5, 2.5
MONITOR = ("=set history(100)\ndef ql(MON.Q) maxdepth(100) replace\n@f = fopen(\"{folder}/monitor.out\", \"w\")\n"
           "@i = 0\nwhile (@i < {n})\n  if (@i % 100 = 0)\n    foreach (dis ql(MON.Q) curdepth)\n"
           "      @d = CURDEPTH\n    endfor\n    wait(0)\n  endif\n  fprint @f, @i, @d\n  print :s: \".\"\n"
           "  if (@i % 1000 = 999)\n    print \"\"\n  endif\n  @i = @i + 1\nendwhile\n"
           "print \"passes\", @i\n=show memory\n")
MONITOR_PASSES = (10_000, PASSES)
MONITOR_GOAL = 1.10


def tamlo_run(folder, script, passes, wrapper=()):
    """CPU seconds, peak resident kilobytes (when the wrapper reports them, else
    -1) and the heap high-water mark in bytes of one tamlo run."""
    path = os.path.join(folder, "loop.tlx")
    with open(path, "w") as f:
        f.write(script.format(n=passes))
    env = dict(os.environ, TAMLOCFG=folder)
    env.pop("TAMLO_BOOTSTRAP", None)
    # A run without MQ commands ends with 64.
    seconds, out, err = cpu_run(list(wrapper) + [tamlo, "-x", "-i", path], env, statuses=(64,))
    lines = out.split("\n")
    if passes and (len(lines) < 2 or lines[1].split()[:1] != [str(passes)]):
        fail("tamlo did not finish the loop:\n" + out + err)
    high = re.search(r"High:(\d+)", out)
    resident = re.search(r"^RSS (\d+)$", err, re.M)
    return seconds, int(resident.group(1)) if resident else -1, int(high.group(1)) if high else -1


def interpreter_run(path, program, passes):
    """CPU seconds of one run of the interpreter's loop; its output checked."""
    seconds, out, _ = cpu_run([path, "-"], stdin=program.format(n=passes).encode())
    if out.strip() != str(passes):
        fail(f"{path} printed {out.strip()!r} for {passes} passes")
    return seconds


def net(run):
    """One measure: the CPU time of the loop less that of the same program with no passes."""
    return lambda: run(PASSES) - run(0)


def loop_speed(folder, goals):
    """The while loop in tamlo, python3 and lua5.4, interleaved."""
    tamlo_s, python_s, lua_s = interleaved([
        net(lambda n: tamlo_run(folder, LOOP, n)[0]),
        net(lambda n: interpreter_run(PYTHON, PYTHON_LOOP, n)),
        net(lambda n: interpreter_run(LUA, LUA_LOOP, n)),
    ])
    print(f"while loop, {PASSES:,} passes, {len(tamlo_s)} rounds (CPU seconds, start-up excluded), "
          "median (min-max):")
    print(f"  tamlo    {shown(tamlo_s)}")
    print(f"  python3  {shown(python_s)}   {interpreter(PYTHON)}")
    print(f"  lua5.4   {shown(lua_s)}   {interpreter(LUA)}")
    to_python = [t / p for t, p in zip(tamlo_s, python_s)]
    to_lua = [t / lu for t, lu in zip(tamlo_s, lua_s)]
    print(f"  tamlo/python3 = {shown(to_python, unit='x', decimals=2)}")
    print(f"  tamlo/lua5.4  = {shown(to_lua, unit='x', decimals=2)}")
    goals.check(f"tamlo at most {GOAL} x python3", spread(to_python)[0] <= GOAL)
    goals.check(f"tamlo at most {STRETCH} x python3", spread(to_python)[0] <= STRETCH, stretch=True)
    goals.check(f"tamlo within {LUA_STRETCH} x lua5.4", spread(to_lua)[0] <= LUA_STRETCH, stretch=True)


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
    _, out, err = cpu_run(list(wrapper) + [tamlo, "-m", "QM1", "-i", path], env)
    with open(os.path.join(folder, "monitor.out")) as f:
        written = sum(1 for _ in f)
    if f"passes {passes}" not in out or written != passes:
        fail(f"the monitoring script did not run {passes} passes ({written} lines):\n" + out[-2000:] + err)
    high = re.search(r"High:(\d+)", out)
    resident = re.search(r"^RSS (\d+)$", err, re.M)
    return int(resident.group(1)) if resident else -1, int(high.group(1)) if high else -1


def monitor_lines(folder, goals):
    """The monitoring script's peaks at both pass counts, their ratio and its goal."""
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
    ratios = f"{MONITOR_PASSES[1]:,}/{MONITOR_PASSES[0]:,}"
    print(f"  heap {ratios} = {h1 / h0:5.3f}")
    met = h1 <= MONITOR_GOAL * h0
    if r0 > 0 and r1 > 0:
        print(f"  resident {ratios} = {r1 / r0:5.3f}")
        met = met and r1 <= MONITOR_GOAL * r0
    goals.check(f"the same peak within {MONITOR_GOAL - 1:.0%} at {ratios} passes", met)


def main():
    if not os.access(tamlo, os.X_OK):
        fail("no tamlo in " + build)
    goals = Goals()
    with tempfile.TemporaryDirectory(prefix="tamlo-bench-") as folder:
        loop_speed(folder, goals)
        print("peak memory of tamlo:")
        memory_lines(folder, "plain loop", LOOP)
        memory_lines(folder, "loop inserting a statement per pass", INSERTING)
        monitor_lines(folder, goals)
    goals.finish()


main()
