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
against the file's time before it is reused, so that a new build is seen at once. A file is read
whole before it is sent, and sent with the length read: one that changes meanwhile is an error
(503), never a short answer to keep.

A classroom at once, and no crowd can stall it: one thread takes every connection at once and
reads each request's head as its bytes come, so a slow client costs a socket, not a thread. Up to
NA_CEKANJU connections wait so (PO_ADRESI_NA_CEKANJU of one client address), the oldest closed
first where a new one needs the room, and SPREMNIH whole requests wait for a worker; a head not whole within POSLUZI_ROK seconds (10 unless the
environment says otherwise) is closed. A whole request goes to one of NAJVISE_ISTOVREMENO
workers, at most PO_ADRESI of them for one client address; the rest wait their turn. Only
regular files are served: a FIFO or a device is not found.
"""
import email.utils
import errno
import gzip
import http.server
import io
import ipaddress
import os
import resource
import re
import selectors
import socket
import stat
import sys
import threading
import time
from collections import deque

SAZIMA_SE = {".html", ".js", ".css", ".wasm", ".mo", ".json", ".svg", ".webmanifest", ".txt"}
# The build names a file by its contents' hash (napravi_sajt.py): such a file never changes.
PO_SADRZAJU = re.compile(r"\.[0-9a-f]{12}\.(js|wasm|css|mo)$")
TRAJNO = "public, max-age=31536000, immutable"
NAJVISE_ISTOVREMENO = 64
PO_ADRESI = 16
# Connections whose head is being read, and whole requests waiting for a worker: each a
# descriptor, so fewer where the system gives fewer (main).
NA_CEKANJU = 1024
PO_ADRESI_NA_CEKANJU = 512
SPREMNIH = 1024
# A request's head, at most (a longer one is answered as too long).
NAJDUZE_ZAGLAVLJE = 65536 + 8192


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


class Citanje:
    """A request's lines (all a GET or a HEAD has): first from the bytes read with its head, then
    from the socket, until a deadline, however slowly they trickle in."""

    def __init__(self, veza, pocetak, rok):
        self.veza = veza
        self.bafer = bytearray(pocetak)
        self.rok = rok

    def _dopuni(self):
        ostalo = self.rok - time.monotonic()
        if ostalo <= 0:
            raise TimeoutError("the request took too long")
        self.veza.settimeout(ostalo)
        deo = self.veza.recv(65536)
        self.bafer += deo
        return bool(deo)

    def readline(self, najvise=-1):
        while True:
            kraj = self.bafer.find(b"\n")
            if kraj >= 0 and (najvise < 0 or kraj < najvise):
                kraj += 1
                break
            if 0 <= najvise <= len(self.bafer):
                kraj = najvise
                break
            if not self._dopuni():
                kraj = len(self.bafer)
                break
        red = bytes(self.bafer[:kraj])
        del self.bafer[:kraj]
        return red



class Pisanje:
    """The answer, straight to the socket."""

    def __init__(self, veza):
        self.veza = veza

    def write(self, b):
        self.veza.sendall(b)
        return len(b)

    def flush(self):
        pass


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
        # The request's head is read already (Server); its connection the server's to keep.
        self.connection = self.request.veza
        self.rfile = Citanje(self.connection, self.request.bafer, self.request.rok)
        self.wfile = Pisanje(self.connection)

    def handle(self):
        # One request; the next one's head is read by the server again, as it comes.
        self.close_connection = True
        try:
            self.handle_one_request()
        except (TimeoutError, socket.timeout, OSError):
            self.close_connection = True  # a slow or gone client: closed, nothing to log

    def finish(self):
        pass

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

    def send_response(self, code, message=None):
        self.status = code
        super().send_response(code, message)

    def end_headers(self):
        # Kept for good: a whole file named by its contents, never an error in its place.
        trajno = (getattr(self, "status", 0) == 200
                  and PO_SADRZAJU.search(getattr(self, "path", "").split("?", 1)[0]))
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
            # Nothing outside the site, and only a regular file: a FIFO would hold the thread.
            if self.u_sajtu(putanja) is None or not os.path.isfile(putanja):
                self.send_error(404, "File not found")
                return None
            if os.path.splitext(putanja)[1] not in SAZIMA_SE:
                return self.posalji_celu(putanja)
            self.sazima_se = True
            prihvata = self.headers.get("Accept-Encoding", "")
            for kodiranje, nastavak in (("br", ".br"), ("gzip", ".gz")):
                if prima(prihvata, kodiranje) and self.sveza_kopija(putanja + nastavak, putanja):
                    return self.posalji_sazeto(putanja, kodiranje, putanja + nastavak)
            if prima(prihvata, "gzip"):
                return self.posalji_sazeto(putanja, "gzip")
            return self.posalji_celu(putanja)
        except (ValueError, UnicodeError):
            # A NUL or a bad escape in the path: nothing of the site.
            self.send_error(400, "Bad request")
            return None

    def sveza_kopija(self, kopija, putanja):
        """Whether the build's compressed copy is there, a file inside the site, and not older."""
        try:
            stanje = os.stat(kopija)
            return (self.u_sajtu(kopija) is not None and stat.S_ISREG(stanje.st_mode)
                    and stanje.st_mtime_ns >= os.stat(putanja).st_mtime_ns)
        except OSError:
            return False

    def procitaj_celu(self, putanja):
        """The file's bytes, all that its size says; None (and the answer said) for a file that
        changed while it was read, which is no whole file to keep."""
        with open(putanja, "rb") as f:
            velicina = os.fstat(f.fileno()).st_size
            telo = f.read()
        if len(telo) != velicina:
            self.send_error(503, "The file changed while it was read")
            return None
        return telo

    def nije_menjan(self, vreme):
        """The browser's copy is this file's: answered 304, nothing sent again."""
        if self.headers.get("If-Modified-Since") != vreme:
            return False
        self.send_response(304)
        self.send_header("Last-Modified", vreme)
        self.end_headers()
        return True

    def posalji_celu(self, putanja):
        """The file as it was read, whole, its length the bytes sent."""
        vreme = email.utils.formatdate(os.stat(putanja).st_mtime, usegmt=True)
        if self.nije_menjan(vreme):
            return None
        telo = self.procitaj_celu(putanja)
        if telo is None:
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(putanja))
        self.send_header("Content-Length", str(len(telo)))
        self.send_header("Last-Modified", vreme)
        self.end_headers()
        return io.BytesIO(telo)

    def posalji_sazeto(self, putanja, kodiranje, kopija=None):
        """The file compressed: its copy as the build made it, or gzipped here (and kept)."""
        stanje = os.stat(putanja)
        vreme = email.utils.formatdate(stanje.st_mtime, usegmt=True)
        if self.nije_menjan(vreme):
            return None
        if kopija is not None:
            telo = self.procitaj_celu(kopija)
            if telo is None:
                return None
        else:
            kljuc = (putanja, stanje.st_mtime_ns, stanje.st_size)
            with self.brava:
                telo = self.sazeto.get(kljuc)
            if telo is None:
                celo = self.procitaj_celu(putanja)
                if celo is None:
                    return None
                telo = gzip.compress(celo, 9, mtime=0)
                with self.brava:
                    self.sazeto[kljuc] = telo
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(putanja))
        self.send_header("Content-Encoding", kodiranje)
        self.send_header("Content-Length", str(len(telo)))
        self.send_header("Last-Modified", vreme)
        self.end_headers()
        return io.BytesIO(telo)


class Cekanje:
    """A connection between the accept and a worker: its socket, its client's address, the bytes
    of its request read so far and when its head must be whole."""

    def __init__(self, veza, adresa, rok):
        self.veza = veza
        self.adresa = adresa
        self.bafer = bytearray()
        self.rok = rok


def cela_glava(bafer):
    """Whether a request's head is all there: its blank line, a request line with no version
    (answered at once), or more than a head may be (answered as too long)."""
    if b"\r\n\r\n" in bafer or b"\n\n" in bafer or len(bafer) > NAJDUZE_ZAGLAVLJE:
        return True
    kraj = bafer.find(b"\n")
    return kraj >= 0 and len(bafer[:kraj].split()) == 2


class Server:
    """The listening socket and what waits on it (see the module's text)."""

    def __init__(self, adresa, rukovalac, porodica=socket.AF_INET):
        self.rukovalac = rukovalac
        self.slusa = socket.socket(porodica, socket.SOCK_STREAM)
        self.slusa.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            self.slusa.bind(adresa)
            self.slusa.listen(NA_CEKANJU)
        except OSError:
            self.slusa.close()
            raise
        self.slusa.setblocking(False)
        self.server_port = self.slusa.getsockname()[1]
        self.izbor = selectors.DefaultSelector()
        self.izbor.register(self.slusa, selectors.EVENT_READ)
        self.citaju = {}  # socket -> Cekanje: heads being read, oldest first
        self.spremne = deque()  # whole requests waiting for a worker
        self.radi = {}  # client address -> its requests being served
        self.brava = threading.Condition()
        for _ in range(NAJVISE_ISTOVREMENO):
            threading.Thread(target=self.radnik, daemon=True).start()

    def zatvori(self, c):
        try:
            self.izbor.unregister(c.veza)
        except (KeyError, ValueError):
            pass
        self.citaju.pop(c.veza, None)
        c.veza.close()

    def cekaj(self, c):
        """A new connection: its head read as far as it has come, and if not whole, waiting for
        the rest, room made for it where its address, or all, have their most (the oldest of
        those whose head is still coming closed)."""
        if self.dopuni(c):
            return
        svoje = [d for d in self.citaju.values() if d.adresa == c.adresa]
        if len(svoje) >= PO_ADRESI_NA_CEKANJU:
            self.zatvori(svoje[0])
        if len(self.citaju) >= NA_CEKANJU:
            self.zatvori(next(iter(self.citaju.values())))
        self.citaju[c.veza] = c
        self.izbor.register(c.veza, selectors.EVENT_READ, c)

    def dopuni(self, c):
        """What has come of the head; true when it is whole (handed on) or the client gone."""
        try:
            deo = c.veza.recv(65536)
        except (BlockingIOError, InterruptedError):
            return False
        except OSError:
            deo = b""
        if not deo:
            self.zatvori(c)
            return True
        c.bafer += deo
        if not cela_glava(c.bafer):
            return False
        if c.veza in self.citaju:
            self.izbor.unregister(c.veza)
            del self.citaju[c.veza]
        with self.brava:
            if len(self.spremne) >= SPREMNIH:
                self.spremne.popleft().veza.close()  # the oldest waiting the longest
            self.spremne.append(c)
            self.brava.notify_all()
        return True

    def primi(self):
        while True:
            try:
                veza, adresa = self.slusa.accept()
            except (BlockingIOError, InterruptedError):
                return
            except OSError as e:
                if e.errno in (errno.EMFILE, errno.ENFILE, errno.ENOBUFS, errno.ENOMEM):
                    # No descriptor left: the oldest connection still being read gives its own.
                    if self.citaju:
                        self.zatvori(next(iter(self.citaju.values())))
                        continue
                return
            veza.setblocking(False)
            self.cekaj(Cekanje(veza, adresa[0], time.monotonic() + Rukovalac.rok))

    def radnik(self):
        while True:
            with self.brava:
                while True:
                    c = next((c for c in self.spremne
                              if self.radi.get(c.adresa, 0) < PO_ADRESI), None)
                    if c is not None:
                        break
                    self.brava.wait()
                self.spremne.remove(c)
                self.radi[c.adresa] = self.radi.get(c.adresa, 0) + 1
            try:
                c.veza.setblocking(True)
                self.rukovalac(c, (c.adresa, 0), self)
            except Exception:  # noqa: BLE001  a request that went wrong ends its connection
                pass
            finally:
                with self.brava:
                    self.radi[c.adresa] -= 1
                    if not self.radi[c.adresa]:
                        del self.radi[c.adresa]
                    self.brava.notify_all()
            # One request a connection (HTTP/1.0, as the handler answers).
            try:
                c.veza.shutdown(socket.SHUT_WR)
            except OSError:
                pass
            c.veza.close()

    def serve_forever(self):
        while True:
            sada = time.monotonic()
            for c in [c for c in self.citaju.values() if c.rok <= sada]:
                self.zatvori(c)  # its head not whole in time
            rok = min((c.rok for c in self.citaju.values()), default=sada + 1)
            for kljuc, _ in self.izbor.select(max(0.01, min(1.0, rok - sada))):
                if kljuc.fileobj is self.slusa:
                    self.primi()
                elif kljuc.data is not None and kljuc.fileobj in self.citaju:
                    self.dopuni(kljuc.data)

    def server_close(self):
        self.slusa.close()


UPOTREBA = ("usage: posluzi.py SITE_DIR PORT [ADDRESS]   (serves SITE_DIR on http://127.0.0.1:PORT/"
            " or the IP ADDRESS named, 0.0.0.0 for every one; 0: any port)")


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
    # A descriptor a waiting connection, as many as the system lets this process have.
    meka, tvrda = resource.getrlimit(resource.RLIMIT_NOFILE)
    zeli = 4096 if tvrda == resource.RLIM_INFINITY else min(tvrda, 4096)
    if zeli > meka:
        try:
            resource.setrlimit(resource.RLIMIT_NOFILE, (zeli, tvrda))
            meka = zeli
        except (ValueError, OSError):
            pass
    global NA_CEKANJU, PO_ADRESI_NA_CEKANJU, SPREMNIH
    NA_CEKANJU = SPREMNIH = min(NA_CEKANJU, max(16, (meka - NAJVISE_ISTOVREMENO - 32) // 2))
    PO_ADRESI_NA_CEKANJU = max(1, NA_CEKANJU // 2)
    try:
        server = Server((str(adresa), port), rukovalac,
                        socket.AF_INET6 if adresa.version == 6 else socket.AF_INET)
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
