#!/usr/bin/env python3
"""Runs every built fuzz target for a while, each with its own corpus folder.

usage: run.py <build-dir> [seconds-per-target] [target ...]
With target names, only those targets run.
Corpora live in <build-dir>/fuzz/corpus/<target>; seeds from fuzz/seeds/<target>
are added when that folder exists.  A crash leaves its input in the build folder
and makes the run fail.
"""
import os
import subprocess
import sys

build = os.path.abspath(sys.argv[1])
seconds = int(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2] else 60
chosen = set(sys.argv[3:])
here = os.path.dirname(os.path.abspath(__file__))
fuzz_dir = os.path.join(build, "fuzz")
failed = []
for name in sorted(os.listdir(fuzz_dir)):
    exe = os.path.join(fuzz_dir, name)
    if not (name.startswith("fuzz_") and os.access(exe, os.X_OK) and os.path.isfile(exe)):
        continue
    target = name[len("fuzz_"):]
    if chosen and target not in chosen:
        continue
    corpus = os.path.join(fuzz_dir, "corpus", target)
    os.makedirs(corpus, exist_ok=True)
    dirs = [corpus]
    seeds = os.path.join(here, "seeds", target)
    if os.path.isdir(seeds):
        dirs.append(seeds)
    print(f"== {target}: {seconds} s", flush=True)
    rc = subprocess.call([exe, f"-max_total_time={seconds}", "-print_final_stats=1",
                          f"-artifact_prefix={fuzz_dir}/{target}-"] + dirs)
    if rc != 0:
        failed.append(target)
if failed:
    print("fuzz targets that failed: " + ", ".join(failed))
    sys.exit(1)
print("all fuzz targets ran clean")
