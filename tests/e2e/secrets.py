#!/usr/bin/env python3
"""A session that uses one known password in every way a user can give it, then
a search of every output and every file the run wrote for that password.

The password is typed on standard input, written in a command file (imported
with its commands kept in the history), substituted from an environment
variable, and given to the MQSC keywords that carry secrets (LDAPPWD, PASSWORD,
KEYRPWD).  The run traces ("-T"), copies its output ("=output") and saves its
configuration ("-S").  The password may stay only in the command file the user
wrote and in the simulated queue manager's own store.
"""
import argparse
import os
import stat
import subprocess
import sys
import tempfile

SECRET = "S3cretPW"

COMMANDS = f"""=conn qm(QM1) user(app) pwd({SECRET})
DEFINE AUTHINFO(SEC.AI) AUTHTYPE(IDPWLDAP) CONNAME('ldap') LDAPPWD('{SECRET}')
DEFINE CHANNEL(SEC.S) CHLTYPE(SDR) CONNAME('h') XMITQ(X) password('{SECRET}')
ALTER QMGR KEYRPWD('{SECRET}')
=disc
=conn qm(QM1) user(app) pwd(<@SECRET_PW>)
dis qmgr qmname
=disc
"""

STDIN = f"""=output file(copy.txt)
=import file(cmds.tlx) cmdhist
=conn qm(QM1) user(app) pwd({SECRET})
dis qmgr descr
"""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tamlo", required=True)
    ap.add_argument("--mqsim", required=True)
    opts = ap.parse_args()
    failures = []
    with tempfile.TemporaryDirectory(prefix="tamlo-secrets-") as tmp:
        qmgrs = os.path.join(tmp, "qmgrs")
        os.makedirs(os.path.join(qmgrs, "QM1"))
        with open(os.path.join(qmgrs, "QM1", "users"), "w") as f:
            f.write(f"app {SECRET}\n")
        with open(os.path.join(tmp, "cmds.tlx"), "w") as f:
            f.write(COMMANDS)
        env = dict(os.environ, TAMLOCFG=tmp, MQSIM_HOME=qmgrs, MQM_DLL_PATH=opts.mqsim,
                   MQIC_DLL_PATH=opts.mqsim, SECRET_PW=SECRET)
        env.pop("TAMLO_BOOTSTRAP", None)
        proc = subprocess.run([opts.tamlo, "-x", "-S", "-T", "et!" + os.path.join(tmp, "run.trc")],
                              input=STDIN.encode(), cwd=tmp, env=env, capture_output=True,
                              timeout=120)
        out = proc.stdout.decode(errors="replace")
        for name, text in (("standard output", out), ("standard error", proc.stderr.decode(errors="replace"))):
            if SECRET in text:
                failures.append(f"the password is in {name}")
        # The session really used the password, and shows where it was given.
        for expected in ("Connected to 'QM1'", "pwd(*)", "LDAPPWD(*)", "password(*)", "KEYRPWD(*)",
                         "QMNAME(QM1)", "DESCR("):
            if expected not in out:
                failures.append(f"standard output lacks {expected!r}")
        searched = 0
        for folder, dirs, files in os.walk(tmp):
            if os.path.samefile(folder, qmgrs):
                dirs.clear()  # the queue manager's own store
                continue
            for name in files:
                path = os.path.join(folder, name)
                if name == "cmds.tlx":
                    continue  # the user's own command file
                searched += 1
                with open(path, "rb") as f:
                    if SECRET.encode() in f.read():
                        failures.append(f"the password is in {os.path.relpath(path, tmp)}")
        for name in ("tamlo.cfg", "copy.txt", "run.trc"):
            if not os.path.exists(os.path.join(tmp, name)):
                failures.append(f"{name} was not written")
        cfg = os.path.join(tmp, "tamlo.cfg")
        if os.path.exists(cfg):
            mode = stat.S_IMODE(os.stat(cfg).st_mode)
            if mode != 0o600:
                failures.append(f"tamlo.cfg has mode {mode:o}, not 600")
            with open(cfg) as f:
                if 'cmd="=conn qm(QM1) user(app) pwd(*)"' not in f.read():
                    failures.append("the history of tamlo.cfg lacks the masked connect")
    for f in failures:
        print(f)
    if failures:
        print(out)
        return 1
    print(f"no password in the outputs or in the {searched} files written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
