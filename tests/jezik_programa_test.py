#!/usr/bin/env python3
"""Every program in English (JEZIK=en): its help, its description, every caption of its first
frame (at each value of its own number: step, curve, shape, count), what it prints, and its
refusals hold no Serbian word, and its statement and group are the catalogue's English. The
Serbian words are the suite's own, read from the template; a few are English words as well.

    jezik_programa_test.py SOURCE_DIR PROGRAMS_DIR BROJEVI_DIR [LAUNCHER]
"""
import html
import json
import os
import re
import subprocess
import sys

IZVOR, PROGRAMI, BROJEVI = sys.argv[1:4]
POKRETAC = sys.argv[4:5]  # the sanitizers' wrapper, in their build
# Words of the Serbian texts that are English words too, or names either language writes so.
ZAJEDNICKE = {r for red in open(os.path.join(IZVOR, "tests", "zajednicke_reci.txt"), encoding="utf-8")
              if not red.startswith("#") for r in red.split()}
REC = re.compile(r"[A-Za-zÀ-žČĆŽŠĐčćžšđ_]+")


def unosi(putanja):
    """The PO file's entries: (context, text) to the translation's forms."""
    tekst = open(putanja, encoding="utf-8").read()
    recnik = {}
    for blok in tekst.split("\n\n"):
        delovi = {}
        kljuc = None
        for red in blok.splitlines():
            m = re.match(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d\])?) "(.*)"$', red)
            if m:
                kljuc = m.group(1)
                delovi[kljuc] = m.group(2)
            elif red.startswith('"') and kljuc:
                delovi[kljuc] += red[1:-1]
        if delovi.get("msgid"):
            neizbegnuto = lambda s: s.encode().decode("unicode_escape").encode("latin-1").decode()
            oblici = [neizbegnuto(v) for k, v in sorted(delovi.items()) if k.startswith("msgstr")]
            recnik[neizbegnuto(delovi["msgid"])] = oblici
    return recnik


def reci(tekst):
    """The words a reader sees: not a program's or an argument's name, not a point's letter."""
    for r in REC.findall(tekst):
        if "_" in r or r.isupper() or len(r) < 2:
            continue
        yield r.lower()


def pokreni(*argumenti, okolina=None):
    p = subprocess.run(POKRETAC + list(argumenti), capture_output=True, text=True, timeout=300,
                       env=dict(os.environ, **(okolina or {})))
    return p.returncode, p.stdout, p.stderr


def natpisi_kadra(izlaz):
    """What the first frame draws: its text lines and the SVG's, and what it printed."""
    delovi = []
    for red in izlaz.splitlines():
        if red.startswith("tekst "):
            delovi.append(red.split(" ", 5)[5])
        elif not red.startswith(("gl", "<", "okvir ", "kamera ", "podloga ", "R ", "tacka ",
                                 "krug ", "prava ", "luk ")):
            delovi.append(red)
    delovi += [html.unescape(t) for t in re.findall(r"<text [^>]*>([^<]*)</text>", izlaz)]
    return delovi


def main():
    sablon = unosi(os.path.join(IZVOR, "po", "geometrija.pot"))
    en = unosi(os.path.join(IZVOR, "po", "en.po"))
    srpske = {r for tekst in sablon for r in reci(tekst)} - ZAJEDNICKE
    assert len(srpske) > 200, sorted(srpske)
    programi = open(os.path.join(IZVOR, "zadaci", "programi", "programi.txt")).read().split()
    greske = []

    def proveri(program, sta, tekst):
        for r in reci(tekst):
            if r in srpske:
                greske.append(f"{program} ({sta}): '{r}' in {tekst.strip()[:160]!r}")

    for program in programi:
        putanja = os.path.join(PROGRAMI, program)
        status, pomoc, _ = pokreni(putanja, "JEZIK=en", "--help")
        assert status == 0, (program, status)
        proveri(program, "--help", pomoc)

        _, opis_sr, _ = pokreni(putanja, "--opis")
        _, opis_en, _ = pokreni(putanja, "JEZIK=en", "--opis")
        sr, engleski = json.loads(opis_sr), json.loads(opis_en)
        if engleski["tekst"] != en.get(sr["tekst"], [None])[0] or engleski["tekst"] == sr["tekst"]:
            greske.append(f"{program}: the statement is not the catalogue's English: "
                          f"{engleski['tekst']!r}")
        if engleski["naslovGrupe"] != en.get(sr["naslovGrupe"], [None])[0]:
            greske.append(f"{program}: the group is {engleski['naslovGrupe']!r}")
        proveri(program, "--opis", engleski["tekst"] + " " + engleski["naslovGrupe"] + " " +
                " ".join(r["opseg"] for r in engleski["rucke"]))

        # The first frame, at every value of the program's own number that it takes.
        stanje = re.search(r"^([A-Z]+)=n: ", pomoc, re.M)
        varijante = [[]] + ([[f"{stanje.group(1)}={n}"] for n in range(13)] if stanje else [])
        if engleski["krece"]:
            varijante.append(["KRECE=0"])
        nacrtano = 0
        for v in varijante:
            status, izlaz, greska = pokreni(os.path.join(BROJEVI, "brojevi_" + program),
                                            "JEZIK=en", *v, okolina={"BROJEVI_SVG": "1"})
            if status != 0:
                continue
            nacrtano += 1
            for deo in natpisi_kadra(izlaz):
                proveri(program, " ".join(v) or "start", deo)
            if ' xml:lang="en"' not in izlaz:
                greske.append(f"{program} {' '.join(v)}: the SVG does not say it is English")
        if nacrtano < (2 if stanje else 1):
            greske.append(f"{program}: hardly a frame drawn ({nacrtano})")

        # Refusals: a position that is not one, GLUT's option without its value.
        for argumenti in (["X=1,2"], ["Q=abc"], ["-display"]):
            status, izlaz, greska = pokreni(putanja, "JEZIK=en", *argumenti)
            if status != 2 or not greska.startswith(program + ": "):
                greske.append(f"{program} {argumenti}: status {status}, {greska!r}")
            proveri(program, " ".join(argumenti), greska + izlaz)

    for g in greske:
        print(g)
    if greske:
        sys.exit(1)
    print(f"{len(programi)} programs in English, without a Serbian word")


if __name__ == "__main__":
    main()
