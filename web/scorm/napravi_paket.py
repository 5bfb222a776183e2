#!/usr/bin/env python3
"""The exercises as a SCORM 1.2 package: the program's page of the site, with scorm.js, and
what it loads (the languages' catalogues too), beside imsmanifest.xml that lists every file and
makes the page its one SCO. A teacher's task goes into the manifest's launch: the seed that
gives every student the same rounds, the level, the language.
  napravi_paket.py SITE OUT [--prag MASTERY] [SEME=N] [NIVO=n] [JEZIK=kod]
OUT is the package's file, or a folder (ending in /) to hold it under a name that says the task:
vezbe-scorm[-seme-N][-nivo-n][-jezik-kod].zip, said once written."""
import os
import re
import sys
import zipfile
from xml.sax.saxutils import escape, quoteattr

OVDE = os.path.dirname(os.path.abspath(__file__))
STRANA = "vezbe_inverzije.html"
NAJVECE_SEME = 999999999


def ucitava(strana):
    """What the page loads, as the site names it: its scripts' and its links' files (the index
    it links to in its text stays out: one SCO)."""
    return list(dict.fromkeys(re.findall(r'<(?:script|link)\b[^>]*\b(?:src|href)="([^":#?]+)"',
                                         strana)))


def zadatak(argumenti, jezici):
    """SEME=N NIVO=n JEZIK=kod as the page's query (?seme=N&nivo=n&jezik=kod); refused with a
    sentence where a value is none the exercise takes."""
    opsezi = {"SEME": (0, NAJVECE_SEME), "NIVO": (1, 3)}
    dato = {}
    for a in argumenti:
        ime, _, vrednost = a.partition("=")
        if ime in opsezi and re.fullmatch(r"[0-9]{1,9}", vrednost) and \
                opsezi[ime][0] <= int(vrednost) <= opsezi[ime][1]:
            dato[ime] = str(int(vrednost))
        elif ime == "JEZIK" and vrednost in jezici:
            dato[ime] = vrednost
        else:
            raise SystemExit(f"napravi_paket.py: '{a}' is none of SEME=0..{NAJVECE_SEME}, "
                             f"NIVO=1..3, JEZIK={'|'.join(jezici)}")
    return dato


def bez_veza_napolje(strana):
    """The page as a package holds it: no link out of the package (the site's index, a link to
    copy, an iframe to embed), which in an LMS would lead nowhere or out of the session, and no
    switch of language, whose reload would end the LMS's session (a package is made for one)."""
    for ime in ("sviZadaci", "veza", "ugradi", "jezici"):
        strana, n = re.subn(rf'<(a|span) id="{ime}"', rf'<\1 id="{ime}" hidden', strana)
        if n != 1:
            raise SystemExit(f"{STRANA}: no link {ime}")
    return strana


def upisi(z, ime, podaci, folderi):
    """An entry readable by every user of the server that unpacks it, as a site's file is (0644),
    after its folders (0755), each once."""
    delovi = ime.split("/")[:-1]
    for i in range(len(delovi)):
        folder = "/".join(delovi[:i + 1]) + "/"
        if folder not in folderi:
            folderi.add(folder)
            info = zipfile.ZipInfo(folder, date_time=(2026, 1, 1, 0, 0, 0))
            info.external_attr = (0o40755 << 16) | 0x10
            z.writestr(info, b"")
    info = zipfile.ZipInfo(ime, date_time=(2026, 1, 1, 0, 0, 0))
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = 0o100644 << 16
    z.writestr(info, podaci)


def main():
    argumenti = sys.argv[1:]
    if len(argumenti) < 2:
        raise SystemExit(__doc__)
    sajt, izlaz = argumenti[:2]
    ostali = argumenti[2:]
    prag = 80
    if ostali[:1] == ["--prag"] and len(ostali) >= 2:
        prag = int(ostali[1])
        ostali = ostali[2:]
    datoteke_sajta = os.listdir(sajt)
    # katalog.KOD.HASH.mo: each language's catalogue as the site names it.
    jezici = ["sr"] + sorted(d.split(".")[1] for d in datoteke_sajta
                             if d.startswith("katalog.") and d.endswith(".mo"))
    dato = zadatak(ostali, jezici)
    folder = izlaz.endswith("/")
    if folder:
        os.makedirs(izlaz, exist_ok=True)
        izlaz = os.path.join(izlaz, "vezbe-scorm" + "".join(
            f"-{ime.lower()}-{dato[ime]}" for ime in ("SEME", "NIVO", "JEZIK") if ime in dato) + ".zip")
    strana = open(os.path.join(sajt, STRANA), encoding="utf-8").read()
    # And each language's catalogue, which the page fetches in its language.
    datoteke = ucitava(strana) + sorted(d for d in datoteke_sajta
                                        if d.startswith("katalog.") and d.endswith(".mo"))
    if "</head>" not in strana:
        raise SystemExit(f"{STRANA}: no </head>")
    strana = bez_veza_napolje(strana.replace("</head>", '<script src="scorm.js"></script>\n</head>', 1))
    naslov = re.search(r"<title[^>]*>([^<]*)</title>", strana)
    sve = [STRANA, "scorm.js"] + datoteke
    upit = "&".join(f"{ime.lower()}={dato[ime]}" for ime in ("SEME", "NIVO", "JEZIK") if ime in dato)
    manifest = open(os.path.join(OVDE, "imsmanifest.xml"), encoding="utf-8").read()
    manifest = (manifest.replace("@NASLOV@", escape(naslov.group(1) if naslov else STRANA))
                .replace("@PRAG@", str(prag))
                .replace("@PARAMETRI@", f" parameters={quoteattr('?' + upit)}" if upit else "")
                .replace("@DATOTEKE@", "\n".join(f'      <file href="{escape(d)}"/>' for d in sve)))
    privremeni = izlaz + ".novi"
    folderi = set()
    with zipfile.ZipFile(privremeni, "w") as z:
        upisi(z, "imsmanifest.xml", manifest, folderi)
        upisi(z, STRANA, strana, folderi)
        upisi(z, "scorm.js", open(os.path.join(OVDE, "scorm.js"), "rb").read(), folderi)
        for d in datoteke:
            upisi(z, d, open(os.path.join(sajt, d), "rb").read(), folderi)
    os.replace(privremeni, izlaz)
    if folder:
        print(izlaz)


if __name__ == "__main__":
    main()
