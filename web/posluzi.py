#!/usr/bin/env python3
"""Serves the site, on the loopback address unless another is named, as ./run.sh --web does.

    posluzi.py SITE_DIR PORT [ADDRESS]     (PORT 0: any free port; ADDRESS an IP address of
                                            this machine, 0.0.0.0 or :: for all of them)

It prints "the pages are on http://ADDRESS:PORT/" once it listens (for all addresses, the
machine's address on its network where it has one), and ends on Ctrl-C. Only
files of the site are served: no folder listings, nothing a symlink reaches outside the site, and
a request it cannot read is answered 400 with the usual log line and nothing more. Code and pages
go out compressed to a browser that takes it: the build's brotli copy (NAME.br) where it takes
br, else its gzip copy (NAME.gz, or gzipped here where there is none). A file named by its
contents (NAME.HASH.js) may be kept for good; any other answer may be kept, but is checked
against the file's time before it is reused, so that a new build is seen at once.

A classroom at once: up to 128 connections wait to be taken, and up to 256 are served side by
side; a client that has not sent its whole request within POSLUZI_ROK seconds (10 unless the
environment says otherwise) is closed, so slow ones cannot hold the server.
"""
import email.utils
import errno
import gzip
import http.server
import io
import ipaddress
import os
import re
import socket
import sys
import threading
import time

SAZIMA_SE = {".html", ".js", ".css", ".wasm", ".mo", ".json", ".svg", ".webmanifest", ".txt"}
# The build names a file by its contents' hash (napravi_sajt.py): such a file never changes.
PO_SADRZAJU = re.compile(r"\.[0-9a-f]{12}\.(js|wasm|css|mo)$")
TRAJNO = "public, max-age=31536000, immutable"
NAJVISE_ISTOVREMENO = 256
CEKA_NA_PRIJEM = 128


def prima(zaglavlje, kodiranje_odgovora):
    """Whether Accept-Encoding takes the coding: named, or by *, with a q above 0."""
    q = {}
    for deo in zaglavlje.split(","):
        kodiranje, *parametri = [s.strip() for s in deo.split(";")]
        vrednost = 1.0
        for p in parametri:
            ime, _, broj = p.partition("=")
            if ime.strip().lower() == "q":
                try:
                    vrednost = float(broj)
                except ValueError:
                    vrednost = 0.0
        if kodiranje:
            q[kodiranje.lower()] = vrednost
    return q.get(kodiranje_odgovora, q.get("*", 0.0)) > 0


class CitanjeSaRokom(io.RawIOBase):
    """A socket read that gives up at a deadline, however slowly the bytes trickle in."""

    def __init__(self, veza, rok):
        super().__init__()
        self.veza = veza
        self.rok = rok

    def readable(self):
        return True

    def readinto(self, b):
        ostalo = self.rok - time.monotonic()
        if ostalo <= 0:
            raise TimeoutError("the request took too long")
        self.veza.settimeout(ostalo)
        return self.veza.recv_into(b)


class Rukovalac(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }
    sazeto = {}  # (path, mtime) -> gzip bytes
    brava = threading.Lock()
    rok = 10.0  # seconds for the whole request
    sazima_se = False  # this answer's file is one that goes out compressed where taken

    def setup(self):
        super().setup()
        self.rfile.close()  # the socket's own file; it would keep the socket open
        self.rfile = io.BufferedReader(
            CitanjeSaRokom(self.connection, time.monotonic() + self.rok))

    def handle(self):
        try:
            super().handle()
        except (TimeoutError, socket.timeout, ConnectionError):
            self.close_connection = True  # a slow or gone client: closed, nothing to log

    def log_error(self, format, *args):  # noqa: A002
        pass  # the request's own log line says it

    def parse_request(self):
        # A request line without a version (HTTP/0.9) has no headers to wait for: answered at
        # once, and closed.
        self.sazima_se = False
        self.requestline = str(self.raw_requestline, "iso-8859-1").rstrip("\r\n")
        reci = self.requestline.split()
        if len(reci) == 2:
            self.command, self.path = reci
            self.request_version = "HTTP/1.0"
            self.close_connection = True
            self.send_error(400, "HTTP/0.9 is not served")
            return False
        ok = super().parse_request()
        # Writing the answer has a time of its own: a slow reader waits, for a while.
        self.connection.settimeout(self.rok * 3)
        return ok

    def list_directory(self, path):
        self.send_error(404, "File not found")
        return None

    def end_headers(self):
        trajno = PO_SADRZAJU.search(getattr(self, "path", "").split("?", 1)[0])
        self.send_header("Cache-Control", TRAJNO if trajno else "no-cache")
        if self.sazima_se:  # compressed or not by the request's Accept-Encoding
            self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def u_sajtu(self, putanja):
        """The path as it really lies, if that is inside the site; None otherwise."""
        koren = os.path.realpath(self.directory)
        prava = os.path.realpath(putanja)
        if prava != koren and not prava.startswith(koren + os.sep):
            return None
        return prava

    def send_head(self):
        try:
            putanja = self.translate_path(self.path)
            if os.path.isdir(putanja):
                index = os.path.join(putanja, "index.html")
                if not self.path.split("?", 1)[0].endswith("/") or not os.path.isfile(index):
                    if self.u_sajtu(putanja) is None:
                        self.send_error(404, "File not found")
                        return None
                    return super().send_head()
                putanja = index
            if self.u_sajtu(putanja) is None:
                self.send_error(404, "File not found")
                return None
            if os.path.splitext(putanja)[1] not in SAZIMA_SE or not os.path.isfile(putanja):
                return super().send_head()
            self.sazima_se = True
            prihvata = self.headers.get("Accept-Encoding", "")
            for kodiranje, nastavak in (("br", ".br"), ("gzip", ".gz")):
                if prima(prihvata, kodiranje) and self.sveza_kopija(putanja + nastavak, putanja):
                    return self.posalji_sazeto(putanja, kodiranje, putanja + nastavak)
            if prima(prihvata, "gzip"):
                return self.posalji_sazeto(putanja, "gzip")
            return super().send_head()
        except (ValueError, UnicodeError):
            # A NUL or a bad escape in the path: nothing of the site.
            self.send_error(400, "Bad request")
            return None

    def sveza_kopija(self, kopija, putanja):
        """Whether the build's compressed copy is there, inside the site, and not older."""
        try:
            return (self.u_sajtu(kopija) is not None
                    and os.stat(kopija).st_mtime_ns >= os.stat(putanja).st_mtime_ns)
        except OSError:
            return False

    def posalji_sazeto(self, putanja, kodiranje, kopija=None):
        """The file compressed: its copy as the build made it, or gzipped here (and kept)."""
        stanje = os.stat(putanja)
        vreme = email.utils.formatdate(stanje.st_mtime, usegmt=True)
        if self.headers.get("If-Modified-Since") == vreme:
            self.send_response(304)
            self.send_header("Last-Modified", vreme)
            self.end_headers()
            return None
        if kopija is not None:
            with open(kopija, "rb") as f:
                telo = f.read()
        else:
            kljuc = (putanja, stanje.st_mtime_ns, stanje.st_size)
            with self.brava:
                telo = self.sazeto.get(kljuc)
            if telo is None:
                with open(putanja, "rb") as f:
                    telo = gzip.compress(f.read(), 9, mtime=0)
                with self.brava:
                    self.sazeto[kljuc] = telo
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(putanja))
        self.send_header("Content-Encoding", kodiranje)
        self.send_header("Content-Length", str(len(telo)))
        self.send_header("Last-Modified", vreme)
        self.end_headers()
        return io.BytesIO(telo)


class Server(http.server.ThreadingHTTPServer):
    """A thread a connection, at most NAJVISE_ISTOVREMENO at once; the rest wait to be taken."""

    request_queue_size = CEKA_NA_PRIJEM
    slobodnih = threading.BoundedSemaphore(NAJVISE_ISTOVREMENO)

    def process_request(self, request, client_address):
        self.slobodnih.acquire()
        try:
            super().process_request(request, client_address)
        except BaseException:
            self.slobodnih.release()
            raise

    def process_request_thread(self, request, client_address):
        try:
            super().process_request_thread(request, client_address)
        finally:
            self.slobodnih.release()


UPOTREBA = ("usage: posluzi.py SITE_DIR PORT [ADDRESS]   (serves SITE_DIR on http://127.0.0.1:PORT/"
            " or the IP ADDRESS named, 0.0.0.0 for every one; 0: any port)")


class ServerV6(Server):
    address_family = socket.AF_INET6


def adresa_na_mrezi():
    """The machine's address towards its network (where a route leads; nothing is sent)."""
    try:
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.connect(("192.0.2.1", 9))
            return s.getsockname()[0]
    except OSError:
        return None


def main():
    if (len(sys.argv) not in (3, 4) or not sys.argv[2].isdigit() or int(sys.argv[2]) > 65535):
        print(UPOTREBA, file=sys.stderr)
        sys.exit(2)
    sajt, port = sys.argv[1], int(sys.argv[2])
    try:
        adresa = ipaddress.ip_address(sys.argv[3] if len(sys.argv) == 4 else "127.0.0.1")
    except ValueError:
        print(f"posluzi.py: {sys.argv[3]!r} is no IP address; {UPOTREBA}", file=sys.stderr)
        sys.exit(2)
    if not os.path.isdir(sajt):
        print(f"posluzi.py: {sajt} is not a folder; {UPOTREBA}", file=sys.stderr)
        sys.exit(2)
    try:
        Rukovalac.rok = float(os.environ.get("POSLUZI_ROK", "10"))
    except ValueError:
        pass
    rukovalac = lambda *a, **k: Rukovalac(*a, directory=sajt, **k)  # noqa: E731
    try:
        server = (ServerV6 if adresa.version == 6 else Server)((str(adresa), port), rukovalac)
    except OSError as e:
        print(f"run.sh: the port {port} is in use; ./run.sh --web PORT takes another"
              if e.errno == errno.EADDRINUSE else f"run.sh: cannot serve on {adresa} port {port}: {e.strerror}",
              file=sys.stderr)
        sys.exit(2)
    gde = str(adresa) if adresa.version == 4 else f"[{adresa}]"
    if adresa.is_unspecified:
        gde = adresa_na_mrezi() or "127.0.0.1"
    print(f"run.sh: the pages are on http://{gde}:{server.server_port}/ "
          "(Ctrl-C ends the server)", flush=True)
    if not adresa.is_loopback:
        print("run.sh: over plain http from another device a page keeps no offline copy and Veza "
              "copies through the page's own field; the school's network sees these pages",
              flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
