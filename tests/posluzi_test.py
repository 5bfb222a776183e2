#!/usr/bin/env python3
"""The server of ./run.sh --web under a classroom's load and a careless folder: nothing outside
the site through a symlink, 200 clients at once all answered, slow clients that neither block a
normal one nor stay past their time (400 of them too, and a machine that reads nothing of what
it asked for), an answer to a request without a version, a FIFO not served, the build's brotli
and gzip copies and gzip only where they are taken, files named by their contents kept for good
and the rest checked, and a usage line instead of a traceback.

    posluzi_test.py [SOURCE_DIR]
"""
import gzip
import http.client
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

IZVOR = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
POSLUZI = os.path.join(IZVOR, "web", "posluzi.py")
ROK = 15  # the server's time for a request, in seconds: past what any answer here takes
# A normal request while others crowd the server is answered within this, far below ROK: a
# server whose slots the crowd holds answers only once their time is up.
ODMAH = 5


def cekaj(uslov, sekundi=60):
    """Waits for the condition, generously; its last value."""
    kraj = time.monotonic() + sekundi
    while True:
        v = uslov()
        if v or time.monotonic() > kraj:
            return v
        time.sleep(0.05)


class Server(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.sajt = os.path.join(cls.tmp, "sajt")
        os.makedirs(os.path.join(cls.sajt, "slike"))
        with open(os.path.join(cls.sajt, "index.html"), "w") as f:
            f.write("<p>strana</p>\n" * 50)
        # A script with the build's compressed copies (marked, not compressed: the server only
        # picks one), one named by its contents, and one whose copy is older than itself.
        for ime, sadrzaj in [("kod.js", b"kod();\n"), ("kod.js.br", b"BR kod"),
                             ("kod.js.gz", b"GZ kod"), ("modul.0123456789ab.wasm", b"\0asm" * 40),
                             ("modul.0123456789ab.wasm.br", b"BR modul"), ("star.js.br", b"BR star"),
                             ("star.js", b"star();\n" * 20)]:
            with open(os.path.join(cls.sajt, ime), "wb") as f:
                f.write(sadrzaj)
        os.utime(os.path.join(cls.sajt, "star.js.br"), (1, 1))
        # A FIFO, as a file and as a file's brotli copy: opened, either would never answer.
        os.mkfifo(os.path.join(cls.sajt, "fifo.bin"))
        with open(os.path.join(cls.sajt, "cev.js"), "wb") as f:
            f.write(b"cev();\n")
        os.mkfifo(os.path.join(cls.sajt, "cev.js.br"))
        # What a client asks for and then does not read.
        with open(os.path.join(cls.sajt, "velika.bin"), "wb") as f:
            f.write(os.urandom(8 << 20))
        with open(os.path.join(cls.sajt, "slike", "a.txt"), "w") as f:
            f.write("slika\n")
        spolja = os.path.join(cls.tmp, "spolja")
        os.makedirs(spolja)
        with open(os.path.join(spolja, "tajna.txt"), "w") as f:
            f.write("tajna\n")
        # Links planted in the site: to a file and to a folder outside it, and one inside.
        os.symlink(os.path.join(spolja, "tajna.txt"), os.path.join(cls.sajt, "tajna.txt"))
        os.symlink(spolja, os.path.join(cls.sajt, "spolja"))
        os.symlink("/", os.path.join(cls.sajt, "koren"))
        os.symlink(os.path.join(cls.sajt, "slike", "a.txt"), os.path.join(cls.sajt, "b.txt"))
        env = dict(os.environ, POSLUZI_ROK=str(ROK))
        cls.server = subprocess.Popen([sys.executable, "-u", POSLUZI, cls.sajt, "0"], env=env,
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        red = cls.server.stdout.readline()
        cls.port = int(red.split("http://127.0.0.1:")[1].split("/")[0])

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        _, greske = cls.server.communicate(timeout=60)
        shutil.rmtree(cls.tmp)
        assert "Traceback" not in greske, greske

    def trazi(self, putanja, kodiranje=None, zaglavlja=None):
        c = http.client.HTTPConnection("127.0.0.1", self.port, timeout=60)
        c.putrequest("GET", putanja, skip_accept_encoding=True)
        if kodiranje is not None:
            c.putheader("Accept-Encoding", kodiranje)
        c.endheaders()
        r = c.getresponse()
        telo = r.read()
        c.close()
        if zaglavlja is not None:
            zaglavlja.update((k.lower(), v) for k, v in r.getheaders())
        return r.status, r.getheader("Content-Encoding"), telo

    def test_nista_van_sajta_kroz_vezu(self):
        self.assertEqual(200, self.trazi("/slike/a.txt")[0])
        self.assertEqual(200, self.trazi("/b.txt")[0])  # a link that stays inside
        for putanja in ["/tajna.txt", "/spolja/tajna.txt", "/spolja/", "/koren/etc/passwd",
                        "/koren/etc/", "/koren"]:
            status, _, telo = self.trazi(putanja)
            self.assertEqual(404, status, putanja)
            self.assertNotIn(b"tajna", telo)

    def test_gzip_samo_gde_se_prima(self):
        for kodiranje, sazeto in [("gzip", True), ("gzip, deflate", True), ("*", True),
                                  ("gzip;q=0, identity", False), ("identity", False),
                                  ("gzip; q=0.5", True), ("*;q=0", False), ("deflate", False),
                                  ("gzip;q=0,*", False), (None, False)]:
            status, sta, _ = self.trazi("/index.html", kodiranje)
            self.assertEqual(200, status)
            self.assertEqual("gzip" if sazeto else None, sta, kodiranje)

    def test_kopije_gradnje_po_prihvatanju(self):
        gz = "gzipped here"
        for putanja, kodiranje, ocekivano, telo in [
                ("/kod.js", "br, gzip", "br", b"BR kod"),
                ("/kod.js", "gzip, deflate, br", "br", b"BR kod"),
                ("/kod.js", "*", "br", b"BR kod"),
                ("/kod.js", "gzip", "gzip", b"GZ kod"),
                ("/kod.js", "br;q=0, gzip", "gzip", b"GZ kod"),
                ("/kod.js", "gzip;q=0, br;q=0.1", "br", b"BR kod"),
                ("/kod.js", "br;q=0, gzip;q=0", None, b"kod();\n"),
                ("/kod.js", "identity", None, b"kod();\n"),
                ("/kod.js", None, None, b"kod();\n"),
                ("/kod.js?x=1", "br", "br", b"BR kod"),
                ("/modul.0123456789ab.wasm", "gzip, br", "br", b"BR modul"),
                # No gzip copy: gzipped here.
                ("/modul.0123456789ab.wasm", "gzip", "gzip", gz),
                # A copy older than its file is not this build's: not sent.
                ("/star.js", "br, gzip", "gzip", gz),
                ("/star.js", "br", None, b"star();\n" * 20)]:
            z = {}
            status, sta, dobijeno = self.trazi(putanja, kodiranje, z)
            self.assertEqual((200, ocekivano), (status, sta), (putanja, kodiranje))
            if telo == gz:
                with open(os.path.join(self.sajt, putanja[1:]), "rb") as f:
                    self.assertEqual(f.read(), gzip.decompress(dobijeno), putanja)
            else:
                self.assertEqual(telo, dobijeno, (putanja, kodiranje))
            self.assertEqual("Accept-Encoding", z.get("vary"), putanja)
            self.assertEqual(str(len(dobijeno)), z.get("content-length"), putanja)

    def test_trajno_samo_po_sadrzaju(self):
        for putanja, trajno in [("/modul.0123456789ab.wasm", True), ("/kod.js", False),
                                ("/index.html", False), ("/slike/a.txt", False),
                                ("/modul.0123456789ab.wasm?v=2", True),
                                ("/modul.0123456789.wasm", False),
                                # Not found: an error is never kept for good in a file's place.
                                ("/nema.0123456789ab.wasm", False)]:
            z = {}
            self.trazi(putanja, "br", z)
            self.assertEqual("public, max-age=31536000, immutable" if trajno else "no-cache",
                             z.get("cache-control"), putanja)

    def test_dvesta_odjednom(self):
        rezultati = []
        brava = threading.Lock()
        pocni = threading.Barrier(200)

        def klijent():
            pocni.wait()
            try:
                r = self.trazi("/index.html", "gzip")[0]
            except OSError as e:
                r = repr(e)
            with brava:
                rezultati.append(r)

        niti = [threading.Thread(target=klijent) for _ in range(200)]
        for n in niti:
            n.start()
        for n in niti:
            n.join(120)
        self.assertEqual([200] * 200, rezultati)

    def test_spori_ne_drze_server(self):
        spori = []
        for _ in range(100):
            s = socket.create_connection(("127.0.0.1", self.port), timeout=60)
            s.sendall(b"GET /index.html HTTP/1.1\r\nHost: x\r\n")  # never finished
            spori.append(s)
        self.assertEqual(200, self.trazi("/index.html")[0])
        # Answered while the slow ones still hold their connections: they block nothing.
        for s in spori:
            s.setblocking(False)
            with self.assertRaises(BlockingIOError):
                s.recv(1)
            s.setblocking(True)
        # Each is closed once its time is up, also those that trickle bytes meanwhile.
        stani = threading.Event()

        def kapaj():
            while not stani.wait(0.2):
                for s in spori[:10]:
                    try:
                        s.send(b"X")
                    except OSError:
                        pass

        kapanje = threading.Thread(target=kapaj)
        kapanje.start()
        zatvoreni = 0
        for s in spori:
            s.settimeout(ROK + 60)
            try:
                while s.recv(1024):
                    pass
                zatvoreni += 1
            except ConnectionError:
                zatvoreni += 1
            except socket.timeout:
                pass
        stani.set()
        kapanje.join()
        for s in spori:
            s.close()
        self.assertEqual(100, zatvoreni)
        self.assertEqual(200, self.trazi("/index.html")[0])

    def merenje_obicnog(self, puta=10):
        """The longest of a few normal requests, each answered whole."""
        najduze = 0.0
        for _ in range(puta):
            pocetak = time.monotonic()
            self.assertEqual(200, self.trazi("/index.html")[0])
            najduze = max(najduze, time.monotonic() - pocetak)
        return najduze

    def test_cetiristo_sporih(self):
        # Four hundred connections opened at once (none waits for the server to take it), each
        # sending its head a line now and then, never the blank line that ends it.
        spori = []
        try:
            for _ in range(400):
                s = socket.socket()
                s.setblocking(False)
                s.connect_ex(("127.0.0.1", self.port))
                spori.append(s)
            stani, pocelo = threading.Event(), threading.Event()

            def kapaj():
                poslato = set()
                while True:
                    for s in spori:
                        try:
                            s.send(b"X-Sporo: da\r\n" if s in poslato else
                                   b"GET /index.html HTTP/1.1\r\n")
                            poslato.add(s)
                        except OSError:
                            pass  # not connected yet, or closed by the server
                    if len(poslato) >= 300:
                        pocelo.set()
                    if stani.wait(0.5):
                        return

            kapanje = threading.Thread(target=kapaj)
            kapanje.start()
            try:
                self.assertTrue(pocelo.wait(60), "the slow ones did not get through")
                self.assertLess(self.merenje_obicnog(), ODMAH)
            finally:
                stani.set()
                kapanje.join()
        finally:
            for s in spori:
                s.close()

    def test_jedna_adresa_ne_uzima_sve(self):
        # Another machine (127.0.0.2) asks for a large file a hundred times and reads none of it.
        gramzive = []
        try:
            for _ in range(100):
                s = socket.socket()
                s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
                s.bind(("127.0.0.2", 0))
                s.settimeout(60)
                s.connect(("127.0.0.1", self.port))
                s.sendall(b"GET /velika.bin HTTP/1.0\r\n\r\n")
                gramzive.append(s)
            self.assertLess(self.merenje_obicnog(), ODMAH)
        finally:
            for s in gramzive:
                s.close()

    def test_fifo_se_ne_posluzuje(self):
        self.assertEqual(404, self.trazi("/fifo.bin")[0])
        self.assertEqual((200, None, b"cev();\n"), self.trazi("/cev.js", "br"))

    def test_zahtev_bez_verzije(self):
        s = socket.create_connection(("127.0.0.1", self.port), timeout=60)
        s.sendall(b"GET /index.html\r\n")
        odgovor = b""
        while True:
            deo = s.recv(4096)
            if not deo:
                break
            odgovor += deo
        s.close()
        self.assertTrue(odgovor.startswith(b"HTTP/1.0 400"), odgovor[:80])


class NaMrezi(unittest.TestCase):
    """--adresa 0.0.0.0: the site on every address of the machine, said at the one its network
    reaches, and fetched there; the loopback answers too."""

    def test_sve_adrese(self):
        sajt = tempfile.mkdtemp()
        try:
            with open(os.path.join(sajt, "index.html"), "w") as f:
                f.write("<p>strana</p>\n")
            server = subprocess.Popen([sys.executable, "-u", POSLUZI, sajt, "0", "0.0.0.0"],
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            try:
                red = server.stdout.readline()
                self.assertIn("run.sh: the pages are on http://", red)
                adresa, port = red.split("http://")[1].split("/")[0].rsplit(":", 1)
                self.assertIn("plain http", server.stdout.readline())
                for gde in {adresa, "127.0.0.1"}:
                    c = http.client.HTTPConnection(gde, int(port), timeout=60)
                    c.request("GET", "/index.html")
                    r = c.getresponse()
                    self.assertEqual((200, b"<p>strana</p>\n"), (r.status, r.read()), gde)
                    c.close()
            finally:
                server.terminate()
                _, greske = server.communicate(timeout=60)
            self.assertNotIn("Traceback", greske)
        finally:
            shutil.rmtree(sajt)


class BezArgumenata(unittest.TestCase):
    def test_upotreba(self):
        for argumenti in [[], ["sajt"], [".", "x"], [".", "99999"], ["/nema/toga", "0"],
                          [".", "0", "skola.local"], [".", "0", "1.2.3.4.5"], [".", "0", "a", "b"]]:
            r = subprocess.run([sys.executable, POSLUZI, *argumenti], capture_output=True,
                               text=True, timeout=60)
            self.assertEqual(2, r.returncode, argumenti)
            self.assertNotIn("Traceback", r.stderr)
            self.assertEqual(1, len(r.stderr.strip().splitlines()), r.stderr)
            self.assertIn("usage: posluzi.py SITE_DIR PORT", r.stderr)


if __name__ == "__main__":
    unittest.main()
