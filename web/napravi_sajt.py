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
# `tekst =` and its literals up to the ';' that ends it (a ';' inside a literal does not).
TEKST = re.compile(r'tekst\s*=((?:\s*"(?:[^"\\]|\\.)*")+)\s*;')

# The index's groups, in the order of zadaci/programi.txt: the table of cases, the explorers,
# and the classic uses of inversion; a program's frame says which it is.
GRUPE = [("slucaj", "Slučajevi"), ("istrazivanje", "Istraživanja"), ("primena", "Primene")]


def grupa(izvor: str) -> str:
    if "pokreniPrimenu(" in izvor:
        return "primena"
    if "pokreniIstrazivanje(" in izvor:
        return "istrazivanje"
    return "slucaj"


def tekst_zadatka(izvor: str) -> str:
    """The statement: the string literals of `tekst = ...;`, joined, escapes undone."""
    m = TEKST.search(izvor)
    if not m:
        raise ValueError("no statement")
    return "".join(LITERAL.findall(m.group(1))).encode().decode("unicode_escape")


def main() -> None:
    koren = pathlib.Path(sys.argv[1])
    sajt = pathlib.Path(sys.argv[2])
    web = koren / "web"
    (sajt / "slike").mkdir(parents=True, exist_ok=True)
    for ime in ("stil.css", "pokretanje.js"):
        shutil.copyfile(web / ime, sajt / ime)

    programi = (koren / "zadaci" / "programi.txt").read_text().split()
    stranica = (web / "stranica.html").read_text()
    grupe = {g: [] for g, _ in GRUPE}
    for ime in programi:
        izvor = (koren / "zadaci" / f"{ime}.cpp").read_text()
        tekst = tekst_zadatka(izvor)
        (sajt / f"{ime}.html").write_text(stranica.replace("@IME@", ime))
        shutil.copyfile(koren / "docs" / "images" / f"{ime}.png", sajt / "slike" / f"{ime}.png")
        grupe[grupa(izvor)].append(
            f'<li><a href="{ime}.html"><img src="slike/{ime}.png" width="1024" height="700" '
            f'alt="{ime}"><code>{ime}</code></a>\n'
            f'<p class="tekst">{html.escape(tekst.strip())}</p></li>')
    delovi = [f"<h2>{naslov}</h2>\n<ul>\n" + "\n".join(grupe[g]) + "\n</ul>"
              for g, naslov in GRUPE if grupe[g]]
    indeks = (web / "indeks.html").read_text().replace("@GRUPE@", "\n".join(delovi))
    (sajt / "index.html").write_text(indeks)


if __name__ == "__main__":
    main()
