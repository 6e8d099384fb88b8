#!/usr/bin/env python3
"""DISPLAY QLOCAL(*) over 20,000 queues through the simulated queue manager.

usage: mqsim_display.py <build-dir> [queues]

A queue manager is created in a private MQSIM_HOME, 20,000 queue definitions are
added to its saved definitions, and a fresh process connects through the MQI
(ctypes over libmqm_r.so), sends DISPLAY QLOCAL(BENCH.*) wrapped in a PCF escape
command and reads every reply, checking that each of the queues came once.  The
reference is the same client getting as many messages of the same size that
already wait on a queue: the ratio shows what the command server adds to the
message transport.  The two run in turn, A B A B, for 9 pairs
(TAMLO_BENCH_PAIRS); medians and min-max.  Goal: 50,000 objects/s.
"""
import ctypes
import os
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from benchlib import PAIRS, Goals, fail, shown, spread  # noqa: E402

GOAL = 50000
MQCC_OK, MQRC_NONE = 0, 0
MQOO_INPUT_EXCLUSIVE, MQOO_OUTPUT = 4, 16
MQGMO_WAIT, MQGMO_NO_SYNCPOINT = 1, 4
MQCMD_ESCAPE, MQIACF_ESCAPE_TYPE, MQCACF_ESCAPE_TEXT = 38, 1017, 3014


def blank(text, n):
    return text.encode().ljust(n, b" ")[:n]


def mqmd(reply_to=b"", msg_type=8, fmt=b"        "):
    md = bytearray(324)
    struct.pack_into("<4siiiiiii8sii", md, 0, b"MD  ", 1, 0, msg_type, -1, 0, 546, 0, fmt, -1, 2)
    md[100:148] = reply_to.ljust(48, b" ")[:48]
    md[148:196] = b" " * 48
    return md


def mqod(name, dynamic=b""):
    od = bytearray(168)
    struct.pack_into("<4sii", od, 0, b"OD  ", 1, 1)
    od[12:60] = name.ljust(48, b" ")
    od[60:108] = b" " * 48
    od[108:156] = dynamic.ljust(48, b" ")
    od[156:168] = b" " * 12
    return od


class Mqi:
    def __init__(self, lib):
        self.lib = ctypes.CDLL(lib)
        self.cc, self.rc = ctypes.c_int32(), ctypes.c_int32()

    def check(self, what):
        if self.rc.value != MQRC_NONE:
            raise SystemExit(f"{what} failed RC({self.rc.value})")

    def conn(self, qm):
        h = ctypes.c_int32()
        self.lib.MQCONN(blank(qm, 48), ctypes.byref(h), ctypes.byref(self.cc), ctypes.byref(self.rc))
        self.check("MQCONN")
        return h.value

    def open(self, h, od, options):
        buf = (ctypes.c_char * len(od)).from_buffer(od)
        o = ctypes.c_int32()
        self.lib.MQOPEN(h, buf, options, ctypes.byref(o), ctypes.byref(self.cc), ctypes.byref(self.rc))
        self.check("MQOPEN")
        return o.value

    def put(self, h, o, md, data):
        pmo = bytearray(128)
        struct.pack_into("<4sii", pmo, 0, b"PMO ", 1, 4)
        self.lib.MQPUT(h, o, (ctypes.c_char * len(md)).from_buffer(md), (ctypes.c_char * 128).from_buffer(pmo),
                       len(data), data, ctypes.byref(self.cc), ctypes.byref(self.rc))
        self.check("MQPUT")

    def get(self, h, o, buf, correl):
        md = mqmd()
        md[72:96] = correl
        gmo = bytearray(72)
        struct.pack_into("<4siii", gmo, 0, b"GMO ", 1, MQGMO_WAIT | MQGMO_NO_SYNCPOINT, 10000)
        n = ctypes.c_int32()
        self.lib.MQGET(h, o, (ctypes.c_char * 324).from_buffer(md), (ctypes.c_char * 72).from_buffer(gmo),
                       len(buf), buf, ctypes.byref(n), ctypes.byref(self.cc), ctypes.byref(self.rc))
        self.check("MQGET")
        return buf.raw[:n.value]


def escape(text):
    t = text.encode()
    slen = (20 + len(t) + 3) & ~3
    params = struct.pack("<iiii", 3, 16, MQIACF_ESCAPE_TYPE, 1)
    params += struct.pack("<iiiii", 4, slen, MQCACF_ESCAPE_TEXT, 0, len(t)) + t + b"\0" * (slen - 20 - len(t))
    return struct.pack("<iiiiiiiii", 1, 36, 1, MQCMD_ESCAPE, 1, 1, 0, 0, 2) + params


def queue_names(data):
    """The QUEUE(...) names in the escape texts of one PCF reply."""
    names, off = [], 36
    while off + 12 <= len(data):
        _, length, parameter = struct.unpack_from("<iii", data, off)
        if parameter == MQCACF_ESCAPE_TEXT:
            n = struct.unpack_from("<i", data, off + 16)[0]
            text = data[off + 20:off + 20 + n]
            at = text.find(b"QUEUE(")
            if at >= 0:
                names.append(text[at + 6:text.find(b")", at)].decode())
        if length <= 0:
            break
        off += length
    return names


def display_once(mqi, h, cmdq, replyq, replyq_name, buf, count):
    """The time from the put of the command to its last reply; the objects checked."""
    md = mqmd(replyq_name, 1, b"MQADMIN ")
    t0 = time.perf_counter()
    mqi.put(h, cmdq, md, escape("DISPLAY QLOCAL(BENCH.*)"))
    correl = bytes(md[48:72])
    names = []
    while True:
        data = mqi.get(h, replyq, buf, correl)
        if b"AMQ8409" in data:
            names.extend(queue_names(data))
        if struct.unpack_from("<i", data, 20)[0] == 1:  # MQCFC_LAST
            break
    elapsed = time.perf_counter() - t0
    if sorted(names) != [f"BENCH.Q.{i:06d}" for i in range(count)]:
        fail(f"expected the {count} queues BENCH.Q.000000 ... once each, got {len(names)} objects")
    return elapsed, data


def transport_once(mqi, h, q, buf, data, count):
    """The same client getting as many messages of the reply's size that already wait on a queue."""
    spent = 0.0
    for _ in range(0, count, 1000):  # in batches: the queue holds 5,000 at most
        for _ in range(1000):
            mqi.put(h, q, mqmd(), data)
        r0 = time.perf_counter()
        for _ in range(1000):
            got = mqi.get(h, q, buf, bytes(24))
            if len(got) != len(data):
                fail("the reference got a message of the wrong size")
        spent += time.perf_counter() - r0
    return spent


def display(lib, qm, count, pairs):
    mqi = Mqi(lib)
    start = time.perf_counter()
    h = mqi.conn(qm)
    print(f"load of {count} definitions at connect: {time.perf_counter() - start:.3f} s")
    cmdq = mqi.open(h, mqod(b"SYSTEM.ADMIN.COMMAND.QUEUE"), MQOO_OUTPUT)
    od = mqod(b"SYSTEM.DEFAULT.MODEL.QUEUE", b"REPLY.BENCH.*")
    replyq = mqi.open(h, od, MQOO_INPUT_EXCLUSIVE)
    q = mqi.open(h, mqod(b"BENCH.Q.000000"), MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT)
    buf = ctypes.create_string_buffer(65536)
    times = []
    for _ in range(pairs):
        elapsed, data = display_once(mqi, h, cmdq, replyq, bytes(od[12:60]), buf, count)
        times.append((elapsed, transport_once(mqi, h, q, buf, data, count)))
    return times


def main():
    build = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    lib = os.path.join(build, "mqsim", "libmqm_r.so")
    if len(sys.argv) > 3 and sys.argv[3] == "--child":
        for elapsed, ref in display(lib, "BENCH", count, PAIRS):
            print(f"{elapsed:.6f} {ref:.6f}")
        return
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, MQSIM_HOME=home, MQSIM_QMGRS="BENCH")
        subprocess.run([sys.executable, "-c", f"import ctypes;l=ctypes.CDLL({lib!r});"
                        "h=ctypes.c_int32();c=ctypes.c_int32();r=ctypes.c_int32();"
                        "l.MQCONN(b'BENCH'.ljust(48),ctypes.byref(h),ctypes.byref(c),ctypes.byref(r));"
                        "l.MQDISC(ctypes.byref(h),ctypes.byref(c),ctypes.byref(r))"], env=env, check=True)
        with open(os.path.join(home, "BENCH", "objects.mqsc"), "a") as f:
            for i in range(count):
                f.write(f"DEFINE QLOCAL('BENCH.Q.{i:06d}') REPLACE\n")
        out = subprocess.run([sys.executable, __file__, build, str(count), "--child"], env=env,
                             capture_output=True, text=True)
        if out.returncode != 0:
            fail(out.stdout + out.stderr)
    lines = out.stdout.splitlines()
    pairs = [tuple(float(x) for x in line.split()) for line in lines if line[:1].isdigit()]
    print("\n".join(line for line in lines if not line[:1].isdigit()))
    rates = [count / elapsed for elapsed, _ in pairs]
    ref_rates = [count / ref for _, ref in pairs]
    print(f"mqsim DISPLAY QLOCAL(*), {count} objects, {len(pairs)} pairs, median (min-max):")
    print(f"  command server  {shown(rates, unit='objects/s', decimals=0)}")
    print(f"  reference (same client getting {count} waiting messages)  "
          f"{shown(ref_rates, unit='messages/s', decimals=0)}")
    print(f"  ratio  {shown([a / b for a, b in zip(rates, ref_rates)], unit='x', decimals=2)}")
    goals = Goals()
    goals.check(f"at least {GOAL:,} objects/s", spread(rates)[0] >= GOAL)
    goals.finish()


if __name__ == "__main__":
    main()
