#!/usr/bin/env python3
"""Writes the pages of the web build's site: one per program and the index.

    napravi_sajt.py SOURCE_DIR PROGRAMI_JSON SITE_DIR

PROGRAMI_JSON is what the programs say of themselves (PROG --opis, collected in the order of
zadaci/programi.txt): each page and index entry takes its statement and group from there, and
the site keeps a copy as programi.json. The pictures are the README's.
"""
import html
import json
import pathlib
import shutil
import sys

# The index's groups, in this order: the table of cases, the explorers, the classic uses.
GRUPE = [("slucaj", "Slučajevi"), ("istrazivanje", "Istraživanja"), ("primena", "Primene")]


def main() -> None:
    koren = pathlib.Path(sys.argv[1])
    opisi = json.loads(pathlib.Path(sys.argv[2]).read_text(encoding="utf-8"))
    sajt = pathlib.Path(sys.argv[3])
    web = koren / "web"
    (sajt / "slike").mkdir(parents=True, exist_ok=True)
    for ime in ("stil.css", "pokretanje.js"):
        shutil.copyfile(web / ime, sajt / ime)
    shutil.copyfile(sys.argv[2], sajt / "programi.json")

    stranica = (web / "stranica.html").read_text(encoding="utf-8")
    grupe = {g: [] for g, _ in GRUPE}
    for opis in opisi:
        ime = opis["ime"]
        if opis["grupa"] not in grupe:
            raise ValueError(f"{ime}: no group {opis['grupa']!r}")
        (sajt / f"{ime}.html").write_text(stranica.replace("@IME@", ime), encoding="utf-8")
        shutil.copyfile(koren / "docs" / "images" / f"{ime}.png", sajt / "slike" / f"{ime}.png")
        grupe[opis["grupa"]].append(
            f'<li><a href="{ime}.html"><img src="slike/{ime}.png" width="1024" height="700" '
            f'alt=""><code>{ime}</code></a>\n'
            f'<p class="tekst">{html.escape(opis["tekst"].strip())}</p></li>')
    delovi = [f"<h2>{naslov}</h2>\n<ul>\n" + "\n".join(grupe[g]) + "\n</ul>"
              for g, naslov in GRUPE if grupe[g]]
    indeks = (web / "indeks.html").read_text(encoding="utf-8").replace("@GRUPE@", "\n".join(delovi))
    (sajt / "index.html").write_text(indeks, encoding="utf-8")


if __name__ == "__main__":
    main()
