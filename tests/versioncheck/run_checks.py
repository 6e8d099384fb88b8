#!/usr/bin/env python3
"""Runs "=checkver" in the real tamlo binary against pages of a local server.

The server (Python's http.server on 127.0.0.1, a free port) serves one page per
path: later version, later build, same, older version, older build, a page
without the marker, a chunked body, a download table, a 404, a redirect, a
10 MB body, a header without its end and a truncated chunked body.  A second
socket that listens but never answers gives the time-out, and a port nobody
listens on the refused connection.  Each case checks standard output, standard
error and the exit status; the remembered values are checked in tamlo.cfg.
"""
import argparse
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

WHAT = "Error retrieving version information"
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]


def identity(tamlo):
    """The program's version and build date, as its usage text shows them."""
    proc = subprocess.run([tamlo, "-?"], capture_output=True, text=True, timeout=30)
    iso = re.search(r"\[ V(\S+) Build:(\d{4})-(\d\d)-(\d\d) ", proc.stderr)
    if iso:
        version, year, month, day = iso.groups()
        return version, int(year), int(month), int(day)
    named = re.search(r"\[ V(\S+) Build:([A-Z][a-z]{2}) +(\d+) (\d{4}) ", proc.stderr)
    if not named:
        raise SystemExit("no version in the usage text:\n" + proc.stderr)
    version, month, day, year = named.groups()
    return version, int(year), [m[:3] for m in MONTHS].index(month) + 1, int(day)


def page(version, date):
    return ("<html><head><title>TAMLO downloads</title></head><body>\n"
            f"<h1>TAMLO Program version {version}</h1>\n<p>Release date: {date}</p>\n"
            "</body></html>\n").encode()


def table_page(version, date):
    return ("<html><body><h1>TAMLO Program version 0.0.1</h1>\n"
            "<table><tr><th>Platform</th><th>Version</th><th>Date</th></tr>\n"
            "<tr><td>Windows 64bit</td><td>0.0.2</td><td>Jan 1 2001</td></tr>\n"
            f"<tr><td>Linux LE 64bit</td><td>{version}</td><td>{date}</td></tr>\n"
            "</table></body></html>\n").encode()


def make_handler(pages):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def do_GET(self):
            try:
                self.answer()
            except (BrokenPipeError, ConnectionResetError):
                pass  # the client gave up (the oversized page)

        def answer(self):
            kind, body = pages.get(self.path, ("status", 404))
            if kind == "status":
                self.send_error(body)
            elif kind == "redirect":
                self.send_response(302)
                self.send_header("Location", body)
                self.send_header("Content-Length", "0")
                self.end_headers()
            elif kind == "raw":
                self.wfile.write(body)
                self.close_connection = True
            elif kind == "chunked":
                self.send_response(200)
                self.send_header("Transfer-Encoding", "chunked")
                self.end_headers()
                for at in range(0, len(body), 50):
                    piece = body[at:at + 50]
                    self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
                self.wfile.write(b"0\r\n\r\n")
            else:
                self.send_response(200)
                self.send_header("Content-Type", "text/html")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)
    return Handler


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def run(tamlo, cfgdir, url, extra_args=(), commands=None):
    env = dict(os.environ)
    for name in ("http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                 "ALL_PROXY", "TAMLO_BOOTSTRAP"):
        env.pop(name, None)
    env["TAMLOCFG"] = cfgdir
    stdin = commands if commands is not None else f"=set verurl({url})\n=checkver\n"
    proc = subprocess.run([tamlo, "-x", "-w", "200", *extra_args], input=stdin, capture_output=True,
                          text=True, env=env, cwd=cfgdir, timeout=60)
    out = re.sub(r"\[\d\d:\d\d:\d\d\]", "[hh:mm:ss]", proc.stdout)
    return out, proc.stderr, proc.returncode


def expected(version, url, line):
    return (f"TAMLO - Version {version}\n"
            f"[hh:mm:ss] =set verurl({url})\n"
            "verurl setting changed\n"
            "[hh:mm:ss] =checkver\n"
            f"{line}\n"
            "MQSC Command summary - Issued: 0 Success: 0 Fail: 0 \n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tamlo", required=True)
    opts = ap.parse_args()
    version, year, month, day = identity(opts.tamlo)
    v, r, m = (int(x) for x in version.split("."))
    ours = f"{MONTHS[month - 1][:3]} {day} {year}"
    later_build = f"{MONTHS[month - 1]} {day}, {year + 1}"
    older_build = f"{year - 1}-{month:02d}-{day:02d}"
    pages = {
        "/later": ("page", page(f"{v}.{r}.{m + 1}", ours)),
        "/laterbuild": ("page", page(version, later_build)),
        "/same": ("page", page(version, ours)),
        "/older": ("page", page(f"{v}.{r}.{m - 1}" if m else f"{v - 1}.9.9", ours)),
        "/olderbuild": ("page", page(version, older_build)),
        "/nomarker": ("page", b"<html><body>Downloads moved</body></html>\n"),
        "/chunked": ("chunked", page(f"{v + 1}.0.0", ours) * 20),
        "/table": ("page", table_page(f"{v}.{r + 1}.0", ours)),
        "/moved": ("redirect", "/same"),
        "/big": ("page", b"x" * (10 * 1024 * 1024)),
        "/noend": ("raw", b"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n"),
        "/cutchunk": ("raw", b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                             b"40\r\nTAMLO Program version 99.0.0"),
    }
    server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(pages))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{server.server_address[1]}"
    silent = socket.socket()
    silent.bind(("127.0.0.1", 0))
    silent.listen(4)  # never accepted: the request is never answered
    silent_url = f"http://127.0.0.1:{silent.getsockname()[1]}/page"
    refused_url = f"http://127.0.0.1:{free_port()}/page"

    cases = [
        (base + "/later", "A later version of TAMLO is available."),
        (base + "/laterbuild", "A later build of this TAMLO version is available."),
        (base + "/same", "Your version of TAMLO is up to date."),
        (base + "/older", "You are using a more recent version than is available for download."),
        (base + "/olderbuild", "You are using a more recent build than is available for download."),
        (base + "/nomarker", f"{WHAT} : Web page format does not appear to be correct"),
        (base + "/chunked", "A later version of TAMLO is available."),
        (base + "/table", "A later version of TAMLO is available."),
        (base + "/moved", "Your version of TAMLO is up to date."),
        (base + "/missing", "Error retrieving Web Page : HTTP Error 404 Not Found"),
        (base + "/big", f"{WHAT} : Web page larger than 4194304 bytes"),
        (base + "/noend", f"{WHAT} : Invalid HTTP response received"),
        (base + "/cutchunk", f"{WHAT} : Invalid HTTP response received"),
        (silent_url, f"{WHAT} : recv() returned RC(110)"),
        (refused_url, f"{WHAT} : Can not connect to server RC(111)"),
        ("127.0.0.1:80", f"{WHAT} : Urecognised URL format '127.0.0.1:80'"),
    ]
    failures = []
    with tempfile.TemporaryDirectory(prefix="tamlo-vercheck-") as tmp:
        for url, line in cases:
            out, err, status = run(opts.tamlo, tmp, url)
            want = expected(version, url, line)
            # A check that failed is a failed command (131); a check that ran
            # leaves the run with nothing issued (64).
            want_status = 131 if line.startswith("Error") else 64
            if (out, err, status) != (want, "", want_status):
                failures.append(f"{url}\n  expected: {want!r}, '', {want_status}\n  actual:   {out!r}, {err!r}, {status}")

        # The remembered values: stored by a successful check (saved with -S),
        # left as they were by a failed one.
        cfg = os.path.join(tmp, "tamlo.cfg")
        run(opts.tamlo, tmp, base + "/table", ["-S"])
        text = open(cfg).read()
        for item in (f'latver="{v}.{r + 1}.0"', "latbld=", "vercheckti="):
            if item not in text:
                failures.append(f"after a good check tamlo.cfg lacks {item}:\n{text}")
        kept = re.search(r"vercheckti=.*\nlatver=.*\nlatbld=.*\n", text)
        before = kept.group(0) if kept else None
        for url in (base + "/nomarker", refused_url):
            run(opts.tamlo, tmp, url, ["-S"])
            after = re.search(r"vercheckti=.*\nlatver=.*\nlatbld=.*\n", open(cfg).read())
            if not before or not after or after.group(0) != before:
                failures.append(f"a failed check ({url}) changed the remembered values")
        # The page address is a setting of its own, kept in tamlo.cfg.
        if f'verurl="{refused_url}"' not in open(cfg).read():
            failures.append("verurl is not saved in tamlo.cfg")
    server.shutdown()
    silent.close()
    for f in failures:
        print(f)
    print(f"{len(cases)} pages checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
