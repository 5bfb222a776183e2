#!/usr/bin/env python3
"""Writes the pages of the web build's site: one per program and the index.

    napravi_sajt.py SOURCE_DIR SITE_DIR

The programs are those of zadaci/programi.txt; each statement is read from the program's own
entry file, so that the index says what the program prints. The pictures are the README's.
"""
import html
import pathlib
import re
import shutil
import sys

LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def tekst_zadatka(izvor: str) -> str:
    """The statement: the string literals of `tekst = ...;`, joined, escapes undone."""
    pocetak = izvor.index("tekst =")
    kraj = izvor.index(";", pocetak)
    delovi = LITERAL.findall(izvor[pocetak:kraj])
    if not delovi:
        raise ValueError("no statement")
    return "".join(delovi).encode().decode("unicode_escape")


def main() -> None:
    koren = pathlib.Path(sys.argv[1])
    sajt = pathlib.Path(sys.argv[2])
    web = koren / "web"
    (sajt / "slike").mkdir(parents=True, exist_ok=True)
    for ime in ("stil.css", "pokretanje.js"):
        shutil.copyfile(web / ime, sajt / ime)

    programi = (koren / "zadaci" / "programi.txt").read_text().split()
    stranica = (web / "stranica.html").read_text()
    stavke = []
    for ime in programi:
        tekst = tekst_zadatka((koren / "zadaci" / f"{ime}.cpp").read_text())
        (sajt / f"{ime}.html").write_text(stranica.replace("@IME@", ime))
        shutil.copyfile(koren / "docs" / "images" / f"{ime}.png", sajt / "slike" / f"{ime}.png")
        stavke.append(
            f'<li><a href="{ime}.html"><img src="slike/{ime}.png" width="1024" height="700" '
            f'alt="{ime}"><code>{ime}</code></a>\n'
            f'<p class="tekst">{html.escape(tekst.strip())}</p></li>')
    indeks = (web / "indeks.html").read_text().replace("@ZADACI@", "\n".join(stavke))
    (sajt / "index.html").write_text(indeks)


if __name__ == "__main__":
    main()
