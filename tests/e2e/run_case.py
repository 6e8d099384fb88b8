#!/usr/bin/env python3
"""Runs one end-to-end case file against the real tamlo binary.

A case file is a series of sections, each opened by a line "=== <name> [argument]";
lines before the first section are comments ("#") or blank.

  === args            the command-line options, one shell-quoted line
  === env             NAME=VALUE lines added to the environment
  === file <path>     a file created (relative to the case's private folder) before the run
  === stdin           what is fed to standard input (default: nothing)
  === stdout          the expected standard output, whole
  === contains        lines that must each appear in standard output, for output
                      whose order the program does not fix (instead of stdout)
  === absent          lines that must not appear in standard output (with contains)
  === stderr          the expected standard error, whole (empty section: nothing)
  === status          the expected exit status
  === expect-file <path>  the expected content of a file after the run

Every case states its exit status, its standard error and its standard output
(stdout or contains): a case that leaves one out, names an unknown section or
gives a section twice is an error, not a pass.

Every run gets a fresh private folder holding TAMLOCFG and MQSIM_HOME, and the
library variables point at the built simulated queue manager.  In texts, {TMP}
stands for that folder and {MQSIM} for the folder of the simulated queue
manager's libraries.  Only times the program cannot know in advance are masked,
in both expected and actual texts: the [hh:mm:ss] stamp that opens an echoed
command line, and the dates and times of reply attributes (CRDATE(...),
ALTTIME(...) and the like), and the build stamp of the usage text.  A date or
time printed anywhere else is compared as it is.
"""
import argparse
import difflib
import os
import re
import shlex
import subprocess
import sys
import tempfile

# Sections with their argument: True when the section needs one, False when it
# takes none.
SECTIONS = {
    "args": False, "env": False, "file": True, "stdin": False, "stdout": False,
    "contains": False, "absent": False, "stderr": False, "status": False,
    "expect-file": True,
}
REPEATABLE = {"file", "expect-file"}

MASKS = [
    # The stamp of an echoed command, at the start of its line.
    (re.compile(r"^\[\d\d:\d\d:\d\d\]", re.M), "[hh:mm:ss]"),
    # Dates and times of reply attributes: CRDATE(2026-12-12), ALTTIME(16.02.40),
    # LPUTTIME(16:02:40), CHSTADA(...) ...
    (re.compile(r"\b([A-Z]+(?:DATE|TIME|DA|TI))\(\s*\d{4}-\d\d-\d\d\s*\)"), r"\1(yyyy-mm-dd)"),
    (re.compile(r"\b([A-Z]+(?:DATE|TIME|DA|TI))\(\s*\d\d[.:]\d\d[.:]\d\d\s*\)"), r"\1(hh.mm.ss)"),
    # The build stamp of the usage text: the day of the build and its revision.
    (re.compile(r"\[ V(\S+) Build:\d{4}-\d\d-\d\d Rev:\w+ \]"), r"[ V\1 Build:yyyy-mm-dd Rev:rev ]"),
]


class CaseError(Exception):
    """A case file that cannot be run as written."""


def mask(text):
    for pattern, repl in MASKS:
        text = pattern.sub(repl, text)
    return text


def parse_case(path):
    sections = []
    current = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.startswith("=== "):
                words = line[4:].strip().split(None, 1)
                name = words[0] if words else ""
                arg = words[1] if len(words) > 1 else ""
                if name not in SECTIONS:
                    raise CaseError(f"{path}:{number}: unknown section {name!r}")
                if SECTIONS[name] != bool(arg):
                    need = "needs a path" if SECTIONS[name] else "takes no argument"
                    raise CaseError(f"{path}:{number}: section {name!r} {need}")
                if name not in REPEATABLE and any(s[0] == name for s in sections):
                    raise CaseError(f"{path}:{number}: section {name!r} given twice")
                current = [name, arg, []]
                sections.append(current)
            elif line.startswith("==="):
                raise CaseError(f"{path}:{number}: malformed section line {line.rstrip()!r}")
            elif current is not None:
                current[2].append(line)
            elif line.strip() and not line.startswith("#"):
                raise CaseError(f"{path}:{number}: text before the first section: {line!r}")
    names = {s[0] for s in sections}
    for needed in ("status", "stderr"):
        if needed not in names:
            raise CaseError(f"{path}: no {needed!r} section: every case states it")
    if "stdout" not in names and "contains" not in names:
        raise CaseError(f"{path}: no 'stdout' or 'contains' section: every case states its output")
    if "stdout" in names and names & {"contains", "absent"}:
        raise CaseError(f"{path}: 'contains' and 'absent' are for output not compared whole")
    return [(name, arg, "".join(body)) for name, arg, body in sections]


def compare(label, expected, actual):
    if mask(expected) == mask(actual):
        return True
    diff = difflib.unified_diff(mask(expected).splitlines(True), mask(actual).splitlines(True),
                                f"expected {label}", f"actual {label}")
    sys.stdout.write("".join(diff))
    return False


def expected_status(body):
    try:
        return int(body.strip())
    except ValueError:
        raise CaseError(f"the status section holds {body.strip()!r}, not a number") from None


def run(opts, sections, tmp):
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
            if expected_status(body) != proc.returncode:
                print(f"exit status {proc.returncode}, expected {body.strip()}")
                ok = False
        elif name == "contains":
            for line in body.splitlines():
                if mask(line) not in mask(out):
                    print(f"missing from stdout: {line!r}")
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
        print(f"---- stdout ----\n{out}---- stderr ----\n{err}---- status {proc.returncode}")
    return ok


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tamlo", required=True)
    ap.add_argument("--mqsim", required=True)
    ap.add_argument("case")
    opts = ap.parse_args()
    try:
        sections = parse_case(opts.case)
        with tempfile.TemporaryDirectory(prefix="tamlo-e2e-") as tmp:
            return 0 if run(opts, sections, tmp) else 1
    except CaseError as e:
        print(f"case error: {e}")
        return 2


if __name__ == "__main__":
    sys.exit(main())
