#!/usr/bin/env python3
"""Serves the site on the loopback address only, as ./run.sh --web does.

    posluzi.py SITE_DIR PORT        (PORT 0: any free port)

It prints "the pages are on http://127.0.0.1:PORT/" once it listens, and ends on Ctrl-C. Only
files of the site are served: no folder listings, and a request it cannot read is answered
400 with the usual log line and nothing more. Code and pages go out compressed to a browser
that takes gzip; every answer may be kept, but is checked against the file's time before it is
reused, so that a new build is seen at once.
"""
import email.utils
import errno
import gzip
import http.server
import io
import os
import sys
import threading

SAZIMA_SE = {".html", ".js", ".css", ".wasm", ".json", ".svg", ".webmanifest", ".txt"}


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

    def log_error(self, format, *args):  # noqa: A002
        pass  # the request's own log line says it

    def list_directory(self, path):
        self.send_error(404, "File not found")
        return None

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        try:
            putanja = self.translate_path(self.path)
            if os.path.isdir(putanja):
                index = os.path.join(putanja, "index.html")
                if not self.path.split("?", 1)[0].endswith("/") or not os.path.isfile(index):
                    return super().send_head()
                putanja = index
            if (os.path.splitext(putanja)[1] not in SAZIMA_SE
                    or "gzip" not in self.headers.get("Accept-Encoding", "")
                    or not os.path.isfile(putanja)):
                return super().send_head()
            return self.posalji_sazeto(putanja)
        except (ValueError, UnicodeError):
            # A NUL or a bad escape in the path: nothing of the site.
            self.send_error(400, "Bad request")
            return None

    def posalji_sazeto(self, putanja):
        stanje = os.stat(putanja)
        vreme = email.utils.formatdate(stanje.st_mtime, usegmt=True)
        if self.headers.get("If-Modified-Since") == vreme:
            self.send_response(304)
            self.send_header("Last-Modified", vreme)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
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
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(telo)))
        self.send_header("Last-Modified", vreme)
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return io.BytesIO(telo)


def main():
    sajt, port = sys.argv[1], int(sys.argv[2])
    rukovalac = lambda *a, **k: Rukovalac(*a, directory=sajt, **k)  # noqa: E731
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), rukovalac)
    except OSError as e:
        print(f"run.sh: the port {port} is in use; ./run.sh --web PORT takes another"
              if e.errno == errno.EADDRINUSE else f"run.sh: cannot serve on port {port}: {e.strerror}",
              file=sys.stderr)
        sys.exit(2)
    print(f"run.sh: the pages are on http://127.0.0.1:{server.server_port}/ "
          "(Ctrl-C ends the server)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
