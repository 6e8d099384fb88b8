#!/usr/bin/env python3
"""Runs every benchmark of bench/ against a build folder and prints its report.

usage: run.py <build-dir> [name ...]
A benchmark is either a program bench_<name> built from bench/<name>.cpp, or a
script bench/<name>.sh or bench/<name>.py; each is given the build folder as its
first argument and prints its own result lines, including a ratio against a
reference measured in the same run.
"""
import os
import subprocess
import sys

build = os.path.abspath(sys.argv[1])
wanted = set(sys.argv[2:])
here = os.path.dirname(os.path.abspath(__file__))
runs = []
for name in sorted(os.listdir(here)):
    base, ext = os.path.splitext(name)
    if wanted and base not in wanted:
        continue
    if ext == ".cpp":
        runs.append((base, [os.path.join(build, "bench", "bench_" + base), build]))
    elif ext == ".sh":
        runs.append((base, ["bash", os.path.join(here, name), build]))
    elif ext == ".py" and name != "run.py":
        runs.append((base, [sys.executable, os.path.join(here, name), build]))
failed = []
for base, cmd in runs:
    print(f"== {base}", flush=True)
    if subprocess.call(cmd, cwd=here) != 0:
        failed.append(base)
if failed:
    print("benchmarks that failed: " + ", ".join(failed))
    sys.exit(1)
