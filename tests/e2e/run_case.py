#!/usr/bin/env python3
"""Runs one end-to-end case file against the real tamlo binary.

A case file is a series of sections, each opened by a line "=== <name> [argument]":

  === args            the command-line options, one shell-quoted line
  === env             NAME=VALUE lines added to the environment
  === file <path>     a file created (relative to the case's private folder) before the run
  === stdin           what is fed to standard input (default: nothing)
  === stdout          the expected standard output
  === stderr          the expected standard error
  === status          the expected exit status (default 0 when not given: not checked)
  === expect-file <path>  the expected content of a file after the run
  === contains        lines that must each appear somewhere in standard output
  === absent          lines that must not appear in standard output
  === stderr-contains lines that must each appear somewhere in standard error

Every run gets a fresh private folder holding TAMLOCFG and MQSIM_HOME, and the
library variables point at the built simulated queue manager.  In texts, {TMP}
stands for that folder and {MQSIM} for the folder of the simulated queue
manager's libraries.  Time stamps ([hh:mm:ss], dates and times in MQ form) are
masked in both expected and actual output before they are compared.
"""
import argparse
import difflib
import os
import re
import shlex
import subprocess
import sys
import tempfile

MASKS = [
    (re.compile(r"\[\d\d:\d\d:\d\d\]"), "[hh:mm:ss]"),
    (re.compile(r"\b\d{4}-\d\d-\d\d\b"), "yyyy-mm-dd"),
    (re.compile(r"\b\d\d\.\d\d\.\d\d\b"), "hh.mm.ss"),
]


def mask(text):
    for pattern, repl in MASKS:
        text = pattern.sub(repl, text)
    return text


def parse_case(path):
    sections = []
    current = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("=== "):
                words = line[4:].strip().split(None, 1)
                current = [words[0], words[1] if len(words) > 1 else "", []]
                sections.append(current)
            elif current is not None:
                current[2].append(line)
            elif line.strip() and not line.startswith("#"):
                raise SystemExit(f"{path}: text before the first section: {line!r}")
    return [(name, arg, "".join(body)) for name, arg, body in sections]


def compare(label, expected, actual):
    if mask(expected) == mask(actual):
        return True
    diff = difflib.unified_diff(mask(expected).splitlines(True), mask(actual).splitlines(True),
                                f"expected {label}", f"actual {label}")
    sys.stdout.write("".join(diff))
    return False


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tamlo", required=True)
    ap.add_argument("--mqsim", required=True)
    ap.add_argument("case")
    opts = ap.parse_args()
    sections = parse_case(opts.case)
    with tempfile.TemporaryDirectory(prefix="tamlo-e2e-") as tmp:
        def sub(text):
            return text.replace("{TMP}", tmp).replace("{MQSIM}", opts.mqsim)

        env = dict(os.environ)
        env.update({
            "TAMLOCFG": tmp,
            "MQSIM_HOME": os.path.join(tmp, "qmgrs"),
            "MQM_DLL_PATH": opts.mqsim,
            "MQIC_DLL_PATH": opts.mqsim,
            "TZ": env.get("TZ", "UTC"),
        })
        env.pop("TAMLO_BOOTSTRAP", None)
        args, stdin = [], ""
        for name, arg, body in sections:
            if name == "args":
                args = shlex.split(sub(body.strip()))
            elif name == "env":
                for line in body.splitlines():
                    if "=" in line:
                        k, v = line.split("=", 1)
                        env[k.strip()] = sub(v)
            elif name == "file":
                target = os.path.join(tmp, arg)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with open(target, "w", encoding="utf-8") as f:
                    f.write(sub(body))
            elif name == "stdin":
                stdin = sub(body)
        proc = subprocess.run([opts.tamlo] + args, input=stdin.encode(), cwd=tmp, env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=100)
        out = proc.stdout.decode("utf-8", "replace")
        err = proc.stderr.decode("utf-8", "replace")
        ok = True
        for name, arg, body in sections:
            body = sub(body)
            if name == "stdout":
                ok &= compare("stdout", body, out)
            elif name == "stderr":
                ok &= compare("stderr", body, err)
            elif name == "status":
                if int(body.strip()) != proc.returncode:
                    print(f"exit status {proc.returncode}, expected {body.strip()}")
                    ok = False
            elif name == "contains":
                for line in body.splitlines():
                    if mask(line) not in mask(out):
                        print(f"missing from stdout: {line!r}")
                        ok = False
            elif name == "stderr-contains":
                for line in body.splitlines():
                    if mask(line) not in mask(err):
                        print(f"missing from stderr: {line!r}")
                        ok = False
            elif name == "absent":
                for line in body.splitlines():
                    if line and mask(line) in mask(out):
                        print(f"unexpected in stdout: {line!r}")
                        ok = False
            elif name == "expect-file":
                path = os.path.join(tmp, arg)
                try:
                    with open(path, encoding="utf-8", errors="replace") as f:
                        ok &= compare(arg, body, f.read())
                except OSError as e:
                    print(f"expected file {arg}: {e}")
                    ok = False
        if not ok:
            print("---- stdout ----\n" + out + "---- stderr ----\n" + err)
        return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
