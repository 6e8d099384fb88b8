#!/usr/bin/env python3
"""Runs every benchmark of bench/ against a build folder and prints its report.

usage: run.py <build-dir> [name ...]
A benchmark is either a program bench_<name> built from bench/<name>.cpp, or a
script bench/<name>.sh or bench/<name>.py; each is given the build folder as its
first argument, prints its own result lines (medians and min-max of runs
interleaved with a reference measured in the same run) and its goals with their
verdicts, and ends with status 0 (every goal met), 1 (a goal missed) or another
status (a run failed or gave the wrong output).  The machine's load is shown
before and after each benchmark.  The run ends with status 1 when a goal was
missed or a benchmark failed; the test suite never fails on speed.
"""
import os
import shutil
import subprocess
import sys

HELPERS = {"run.py", "benchlib.py"}
REFERENCES = {"/usr/bin/python3": "python3", "/usr/bin/lua5.4": "lua5.4"}


def load():
    with open("/proc/loadavg") as f:
        one, five, fifteen = f.read().split()[:3]
    return f"load average {one} {five} {fifteen} on {os.cpu_count()} processors"


def install_references():
    """Debian's python3 and lua5.4, the references of the script benchmarks."""
    missing = [package for path, package in REFERENCES.items() if not os.access(path, os.X_OK)]
    if not missing:
        return
    print("installing the reference interpreters: " + " ".join(missing), flush=True)
    sudo = [] if os.geteuid() == 0 else (["sudo"] if shutil.which("sudo") else None)
    if sudo is None:
        print("cannot install them: not root and no sudo", flush=True)
        return
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.call(sudo + ["apt-get", "update", "-q"], env=env)
    subprocess.call(sudo + ["apt-get", "install", "-y", "-q"] + missing, env=env)


def benchmarks(here, build, wanted):
    runs = []
    for name in sorted(os.listdir(here)):
        base, ext = os.path.splitext(name)
        if name in HELPERS or (wanted and base not in wanted):
            continue
        if ext == ".cpp":
            runs.append((base, [os.path.join(build, "bench", "bench_" + base), build]))
        elif ext == ".sh":
            runs.append((base, ["bash", os.path.join(here, name), build]))
        elif ext == ".py":
            runs.append((base, [sys.executable, os.path.join(here, name), build]))
    return runs


def main():
    build = os.path.abspath(sys.argv[1])
    wanted = set(sys.argv[2:])
    here = os.path.dirname(os.path.abspath(__file__))
    install_references()
    print(f"machine: {load()}", flush=True)
    missed, failed = [], []
    for base, cmd in benchmarks(here, build, wanted):
        print(f"== {base}   ({load()})", flush=True)
        status = subprocess.call(cmd, cwd=here)
        print(f"   after {base}: {load()}", flush=True)
        if status == 1:
            missed.append(base)
        elif status != 0:
            failed.append(base)
    print(f"machine: {load()}")
    if missed:
        print("goals missed in: " + ", ".join(missed))
    if failed:
        print("benchmarks that failed: " + ", ".join(failed))
    if missed or failed:
        sys.exit(1)
    print("every goal met")


main()
