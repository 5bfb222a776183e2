#!/usr/bin/env python3
"""Writes the pages of the web build's site: one per program and the index.

    napravi_sajt.py SOURCE_DIR PROGRAMI_JSON SITE_DIR MODULE_DIR

PROGRAMI_JSON is what the programs say of themselves (PROG --opis, collected in the order of
zadaci/programi/programi.txt): each page and index entry takes its statement and group from there, and
the site keeps a copy as programi.json. The index is written in every language of po/LINGUAS too
(index.CODE.html), its words and statements from that language's catalogue, and jezik.js carries
each language's page texts. The pictures are docs/images/, where a program has one. The module
(inverzija.js and .wasm) is taken from MODULE_DIR; each language's catalogue is beside it, for the
page to fetch. The pages' scripts are minified, and they, the module
and the style sheet are named by their contents (inverzija.HASH.wasm), so that a browser keeps
them for good and asks again only for the pages. The service worker gets the list of every file
and a version made of their contents. Every text file and the module get a brotli and a gzip
copy beside them (NAME.br, NAME.gz), with their file's time, which the server sends to a browser
that takes them.

The site is published whole: written beside SITE_DIR (SITE_DIR.nova), then put in its place in
one step, so that the server answers every request from one whole build, never a file half
written. A file named by its contents is written once: a build that has it already takes the same
file. The files named by contents of the build before stay beside the new one (not kept offline),
so that a page of that build, still open, finds its own module; what is older goes.
"""
import ctypes
import errno
import gzip
import hashlib
import html
import json
import pathlib
import os
import re
import shutil
import subprocess
import sys

import jezici

# The text files the server sends compressed, and so get their compressed copies.
SAZIMA_SE = {".html", ".js", ".css", ".wasm", ".mo", ".json", ".svg", ".webmanifest", ".txt"}

# For a phone's home screen: the index, standing alone, in the pictures' colours.
MANIFEST = {
    "name": "Inverzija u odnosu na krug",
    "short_name": "Inverzija",
    "lang": "sr",
    "start_url": "index.html",
    "scope": "./",
    "display": "standalone",
    "background_color": "#e6e6cc",
    "theme_color": "#e6e6cc",
    "icons": [{"src": f"ikone/ikona-{v}.png", "sizes": f"{v}x{v}", "type": "image/png",
               "purpose": "any"} for v in (192, 512)],
}

NOVI_RED = "\n"


def zaPrevod(tekst: str) -> str:
    """A text the catalogues translate (po/izvori.sh finds it here)."""
    return tekst


# The site's name, after each page's title, and the canvas's name, as the catalogues have them.
SAJT = zaPrevod("Inverzija u odnosu na krug")
# Prevodiocu: the canvas's name on a program's page, the program's title after it.
OZNAKA_PLATNA = zaPrevod("Crtež: %s")

# What a program's page loads beside every page's scripts, after the program has been started.
DODACI = {"inverzija_slike": ["slika_strane.js"]}


def smanji(skripta: str, web: pathlib.Path) -> str:
    """The script minified by terser (web/smanji.cjs)."""
    okolina = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    return subprocess.run(["node", str(web / "smanji.cjs")], input=skripta, stdout=subprocess.PIPE,
                          check=True, encoding="utf-8", env=okolina).stdout


# A name made of its file's contents, as po_sadrzaju makes it.
PO_SADRZAJU = re.compile(r"\.[0-9a-f]{12}\.(js|wasm|css|mo)$")
# The list of a build's own files, in its site: the next build keeps those named by contents.
VLASTITE = ".datoteke_gradnje"
# The site served now, while the next is written beside it (main).
prethodni = None


def preuzmi(sajt: pathlib.Path, ime: str) -> bool:
    """The file of that name (and its compressed copies) of the site served now, as the same
    file in the new one: true where there is one."""
    if prethodni is None or not (prethodni / ime).is_file():
        return False
    for nastavak in ("", ".br", ".gz"):
        if (prethodni / (ime + nastavak)).is_file():
            try:
                os.link(prethodni / (ime + nastavak), sajt / (ime + nastavak))
            except OSError:
                shutil.copy2(prethodni / (ime + nastavak), sajt / (ime + nastavak))
    return True


def po_sadrzaju(sajt: pathlib.Path, ime: str, sadrzaj: bytes) -> str:
    """The file under its name with its contents' hash before the extension: written where no
    build has it yet, else the same file taken."""
    osnova, _, nastavak = ime.rpartition(".")
    novo = f"{osnova}.{hashlib.sha256(sadrzaj).hexdigest()[:12]}.{nastavak}"
    if not preuzmi(sajt, novo):
        (sajt / novo).write_bytes(sadrzaj)
    return novo


def uputi(strana: str, imena: dict) -> str:
    """A page's links and scripts pointed at the files' hashed names."""
    return re.sub(r'(href|src)="([^"]+)"',
                  lambda m: f'{m.group(1)}="{imena.get(m.group(2), m.group(2))}"', strana)


def sazmi(sajt: pathlib.Path) -> None:
    """Beside every text file and the module, its brotli and its gzip copy, where it has none
    (a file taken from the build before has its own), each with its file's time to the
    nanosecond: the server's sign that the copy is of that very file."""
    for f in sorted(sajt.rglob("*")):
        if not f.is_file() or f.suffix not in SAZIMA_SE:
            continue
        vreme = f.stat().st_mtime_ns
        for nastavak in (".br", ".gz"):
            kopija = pathlib.Path(f"{f}{nastavak}")
            if kopija.exists():
                continue
            if nastavak == ".br":
                subprocess.run(["brotli", "--best", "--force", f"--output={kopija}", "--", str(f)],
                               check=True)
            else:
                kopija.write_bytes(gzip.compress(f.read_bytes(), 9, mtime=0))
            os.utime(kopija, ns=(vreme, vreme))


def zameni(a: pathlib.Path, b: pathlib.Path) -> None:
    """The two folders exchanged in one step (Linux's renameat2), so that the name is never
    without a whole site behind it."""
    libc = ctypes.CDLL(None, use_errno=True)
    at_fdcwd, rename_exchange = -100, 2
    if libc.renameat2(at_fdcwd, os.fsencode(a), at_fdcwd, os.fsencode(b), rename_exchange) != 0:
        greska = ctypes.get_errno()
        raise OSError(greska, os.strerror(greska), str(a))


def objavi(nova: pathlib.Path, sajt: pathlib.Path) -> None:
    """The new site in the served one's place, the old one gone."""
    if not sajt.exists():
        os.rename(nova, sajt)
        return
    try:
        zameni(nova, sajt)
    except (OSError, AttributeError) as e:
        # A file system without the exchange: two renames, a moment without a site.
        if isinstance(e, OSError) and e.errno not in (errno.EINVAL, errno.ENOSYS, errno.EPERM):
            raise
        stara = sajt.with_name(sajt.name + ".stara")
        shutil.rmtree(stara, ignore_errors=True)
        os.rename(sajt, stara)
        os.rename(nova, sajt)
        nova = stara
    shutil.rmtree(nova)


def slike_pocetka(sajt: pathlib.Path, cilj: pathlib.Path, web: pathlib.Path, kodovi: list) -> list:
    """Each page's start pictures (web/slike_pocetka.mjs), drawn by the module itself in a
    headless browser on the site being written, kept beside the site for the next build: none
    where SLIKE_POCETKA=0 or there is no browser."""
    pregledac = os.environ.get("CHROMIUM", "chromium")
    if os.environ.get("SLIKE_POCETKA") == "0":
        return []
    if shutil.which(pregledac) is None:
        print(f"napravi_sajt.py: no {pregledac}: the pages show no start picture", file=sys.stderr)
        return []
    kes = cilj.with_name(cilj.name + ".slike")
    izlaz = subprocess.run(["node", "--experimental-websocket", str(web / "slike_pocetka.mjs"), str(sajt), str(kes),
                            jezici.IZVORNI, *kodovi], stdout=subprocess.PIPE, check=True,
                           encoding="utf-8").stdout
    slike = json.loads(izlaz)
    (sajt / "pocetak").mkdir(exist_ok=True)
    for s in slike:
        shutil.copyfile(kes / "slike" / s["slika"], sajt / "pocetak" / s["slika"])
        s["slika"] = "pocetak/" + s["slika"]
    return slike


def upisi_slike_pocetka(sajt: pathlib.Path, opisi: list, slike: list, web: pathlib.Path) -> None:
    """Each page's list of its start pictures and the script that picks one, in its head."""
    skripta = smanji((web / "slika_pocetka.js").read_text(encoding="utf-8"), web)
    for opis in opisi:
        strana = sajt / f"{opis['ime']}.html"
        svoje = [{k: s[k] for k in ("jezik", "prozor", "css", "bafer", "slika")}
                 for s in slike if s["strana"] == opis["ime"]]
        umetak = (f"<script>window.slikePocetka={json.dumps(svoje, separators=(',', ':'))};"
                  f"{skripta.strip()}</script>\n") if svoje else ""
        strana.write_text(strana.read_text(encoding="utf-8").replace("<!--@SLIKE_POCETKA@-->\n",
                                                                      umetak), encoding="utf-8")


def naslovi_strane(strana: str, opis: dict, kodovi: list, recnici: dict) -> str:
    """The page's title ("Title - Inverzija u odnosu na krug") and its canvas's name ("Crtež:
    Title"), in each language the page may show (data-naslov-CODE, data-oznaka-CODE)."""
    def u_jeziku(prevodi):
        naslov = prevodi.get(opis["naslov"], opis["naslov"])
        return (f"{naslov} - {prevodi.get(SAJT, SAJT)}",
                prevodi.get(OZNAKA_PLATNA, OZNAKA_PLATNA).replace("%s", naslov))
    naslov, oznaka = u_jeziku({})
    strana = strana.replace("@NASLOV@", html.escape(naslov, quote=False))
    strana = strana.replace("@OZNAKA@", html.escape(oznaka))
    strana = strana.replace("@NASLOVI@", "".join(
        f' data-naslov-{kod}="{html.escape(u_jeziku(recnici[kod])[0])}"' for kod in kodovi))
    return strana.replace("@OZNAKE@", "".join(
        f' data-oznaka-{kod}="{html.escape(u_jeziku(recnici[kod])[1])}"' for kod in kodovi))


def dugmad_strane(opis: dict, kodovi: list, recnici: dict) -> str:
    """The program's buttons and the help's kind as the page has them before the program runs:
    whether its figure moves and its buttons ("krece;key:label|..."), in each language, how they
    stand at the start, and whether it has handles."""
    def mogucnosti(prevodi):
        dugmad = "|".join(d[:2] + prevodi.get(d[2:], d[2:])
                          for d in opis.get("dugmad", "").split("|") if d)
        return ("krece;" if opis["krece"] else ";") + dugmad
    def atribut(t):
        # A key's control character (Enter's) as a reference: an attribute's own line ends would
        # come back as another one.
        return re.sub(r"[\x00-\x1f]", lambda m: f"&#{ord(m.group())};", html.escape(t))
    atributi = f' data-mogucnosti="{atribut(mogucnosti({}))}"'
    atributi += "".join(f' data-mogucnosti-{kod}="{atribut(mogucnosti(recnici[kod]))}"'
                        for kod in kodovi)
    if opis.get("stanjeDugmadi"):
        atributi += f' data-stanja="{atribut(opis["stanjeDugmadi"])}"'
    if opis["rucke"]:
        atributi += " data-rucke"
    return atributi


def main() -> None:
    global prethodni
    koren = pathlib.Path(sys.argv[1])
    opisi = json.loads(pathlib.Path(sys.argv[2]).read_text(encoding="utf-8"))
    cilj = pathlib.Path(sys.argv[3])
    modul = pathlib.Path(sys.argv[4])
    web = koren / "web"
    # The new site beside the one served, and published whole at the end.
    sajt = cilj.with_name(cilj.name + ".nova")
    shutil.rmtree(sajt, ignore_errors=True)
    prethodni = cilj if (cilj / "index.html").is_file() else None
    (sajt / "slike").mkdir(parents=True)
    (sajt / "ikone").mkdir()
    # Each file the pages load under the name its contents give it: the module first, as the
    # script names its wasm and the page's script the module.
    imena = {"inverzija.wasm": po_sadrzaju(sajt, "inverzija.wasm",
                                           (modul / "inverzija.wasm").read_bytes())}
    skripta = (modul / "inverzija.js").read_text(encoding="utf-8")
    if '"inverzija.wasm"' not in skripta:
        raise ValueError("inverzija.js does not name inverzija.wasm")
    skripta = skripta.replace('"inverzija.wasm"', json.dumps(imena["inverzija.wasm"]))
    imena["inverzija.js"] = po_sadrzaju(sajt, "inverzija.js", smanji(skripta, web).encode())
    velicina = str(len((modul / "inverzija.wasm").read_bytes()))
    for ime in ("raspored_strane.js", "mreza.js", "cuvanje_strane.js", "dolazak_modula.js",
                "pokretanje.js", *sorted({d for dodaci in DODACI.values() for d in dodaci})):
        skripta = (web / ime).read_text(encoding="utf-8").replace("@MODUL@", imena["inverzija.js"])
        skripta = skripta.replace("@VELICINA_MODULA@", velicina)
        imena[ime] = po_sadrzaju(sajt, ime, smanji(skripta, web).encode())
    imena["stil.css"] = po_sadrzaju(sajt, "stil.css", (web / "stil.css").read_bytes())
    for ikona in sorted((web / "ikone").glob("*.png")):
        shutil.copyfile(ikona, sajt / "ikone" / ikona.name)
    shutil.copyfile(sys.argv[2], sajt / "programi.json")
    shutil.copyfile(koren / "LICENSE", sajt / "LICENSE.txt")

    # Each language's name in itself and its page texts, into the pages' script.
    kodovi = jezici.jezici(koren)
    recnici = {kod: jezici.recnik(koren, kod) for kod in kodovi}
    skripta = (web / "jezik.js").read_text(encoding="utf-8")
    skripta = skripta.replace("/*@JEZICI@*/", "".join(
        f", {json.dumps(kod)}: {json.dumps(recnici[kod].get('Srpski', kod), ensure_ascii=False)}"
        for kod in kodovi))
    skripta = skripta.replace("{/*@PREVODI@*/}", json.dumps(
        {kod: jezici.stranicni_recnik(koren, kod) for kod in kodovi}, ensure_ascii=False,
        sort_keys=True))
    # Each language's catalogue for the programs, as the native build compiles it in: a page
    # fetches its own language's (katalog.CODE.HASH.mo), the module holds none.
    katalozi = {}
    for kod in kodovi:
        mo = subprocess.run(["msgfmt", "--check", "-o", "-", str(koren / "po" / f"{kod}.po")],
                            stdout=subprocess.PIPE, check=True).stdout
        katalozi[kod] = imena[f"katalog.{kod}.mo"] = po_sadrzaju(sajt, f"katalog.{kod}.mo", mo)
    skripta = skripta.replace("{/*@KATALOZI@*/}", json.dumps(katalozi, sort_keys=True))
    imena["jezik.js"] = po_sadrzaju(sajt, "jezik.js", smanji(skripta, web).encode())

    stranica = (web / "stranica.html").read_text(encoding="utf-8")
    for opis in opisi:
        ime = opis["ime"]
        if not opis.get("naslovGrupe"):
            raise ValueError(f"{ime}: no group {opis['grupa']!r}")
        dodaci = "".join(f'<script src="{d}"></script>\n' for d in DODACI.get(ime, ()))
        # The statement in the heading from the start, in each language the page may show.
        tekstovi = "".join(
            f' data-tekst-{kod}="{html.escape(recnici[kod].get(opis["tekst"], opis["tekst"]).rstrip(NOVI_RED))}"'
            for kod in kodovi)
        strana = stranica.replace("@IME@", ime).replace("<!--@DODACI@-->\n", dodaci)
        strana = strana.replace("@DUGMAD@", dugmad_strane(opis, kodovi, recnici))
        strana = naslovi_strane(strana, opis, kodovi, recnici)
        strana = strana.replace("@TEKSTOVI@", tekstovi).replace(
            "@TEKST@", html.escape(opis["tekst"].rstrip(NOVI_RED), quote=False))
        (sajt / f"{ime}.html").write_text(uputi(strana, imena), encoding="utf-8")
        # A program without its picture yet is listed without one.
        slika = koren / "docs" / "images" / f"{ime}.png"
        if slika.exists():
            shutil.copyfile(slika, sajt / "slike" / f"{ime}.png")

    # The index in each language: the groups as the programs name them, in their own order, and
    # each statement, in that language where its catalogue has it.
    indeksi = {}
    for kod in [jezici.IZVORNI] + kodovi:
        prevodi = recnici.get(kod, {})
        grupe = {}
        for opis in opisi:
            ime = opis["ime"]
            # Each picture as it comes into view, not all 26 with the page.
            img = (f'<img src="slike/{ime}.png" width="1024" height="700" alt="" loading="lazy">'
                   if (sajt / "slike" / f"{ime}.png").exists() else "")
            # The language goes along, where the browser keeps no choice.
            adresa = f"{ime}.html" if kod == jezici.IZVORNI else f"{ime}.html?jezik={kod}"
            naslov = html.escape(prevodi.get(opis["naslovGrupe"], opis["naslovGrupe"]))
            tekst = prevodi.get(opis["tekst"], opis["tekst"])
            ime_karte = html.escape(prevodi.get(opis["naslov"], opis["naslov"]))
            grupe.setdefault((opis["redGrupe"], naslov), []).append(
                f'<li><a href="{adresa}">{img}<span class="naslov">{ime_karte}</span> <code>{ime}</code></a>\n'
                f'<p class="tekst">{html.escape(tekst.strip())}</p></li>')
        delovi = [f"<h2>{naslov}</h2>\n<ul>\n" + "\n".join(grupe[(red, naslov)]) + "\n</ul>"
                  for red, naslov in sorted(grupe)]
        indeks = jezici.prevedi_stranicu((web / "indeks.html").read_text(encoding="utf-8"), prevodi)
        indeks = indeks.replace("@JEZIK@", kod).replace("@GRUPE@", "\n".join(delovi))
        indeks = indeks.replace("@LANG@", "sr-Latn" if kod == jezici.IZVORNI else kod)
        ime_indeksa = "index.html" if kod == jezici.IZVORNI else f"index.{kod}.html"
        indeksi[ime_indeksa] = uputi(indeks, imena)
    for ime_indeksa, indeks in indeksi.items():
        (sajt / ime_indeksa).write_text(indeks, encoding="utf-8")
    (sajt / "manifest.webmanifest").write_text(json.dumps(MANIFEST, ensure_ascii=False, indent=1),
                                               encoding="utf-8")
    upisi_slike_pocetka(sajt, opisi, slike_pocetka(sajt, cilj, web, kodovi), web)

    datoteke = sorted(str(f.relative_to(sajt)) for f in sajt.rglob("*")
                      if f.is_file() and f.name != "posrednik.js" and f.suffix not in (".br", ".gz")
                      and f.parent.name != "pocetak")
    verzija = hashlib.sha256()
    for d in datoteke:
        verzija.update(d.encode() + b"\0" + (sajt / d).read_bytes())
    posrednik = (web / "posrednik.js").read_text(encoding="utf-8")
    posrednik = posrednik.replace("@VERZIJA@", verzija.hexdigest()[:16])
    posrednik = posrednik.replace("@DATOTEKE@", json.dumps(["./"] + datoteke))
    (sajt / "posrednik.js").write_text(posrednik, encoding="utf-8")
    (sajt / VLASTITE).write_text("".join(d + "\n" for d in datoteke), encoding="utf-8")
    # The files named by contents of the build served now, for its pages still open: not this
    # build's own, so not kept offline, and gone with the next build.
    if prethodni is not None and (prethodni / VLASTITE).is_file():
        for d in (prethodni / VLASTITE).read_text(encoding="utf-8").split():
            if PO_SADRZAJU.search(d) and "/" not in d and not (sajt / d).exists():
                preuzmi(sajt, d)
    sazmi(sajt)
    objavi(sajt, cilj)


if __name__ == "__main__":
    main()
