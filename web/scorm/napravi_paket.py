#!/usr/bin/env python3
"""The exercises as a SCORM 1.2 package: the program's page of the site, with scorm.js, and
what it loads (the languages' catalogues too), beside imsmanifest.xml that lists every file and makes the page its one SCO.
  napravi_paket.py SITE OUT.zip [MASTERY]"""
import os
import re
import sys
import zipfile
from xml.sax.saxutils import escape

OVDE = os.path.dirname(os.path.abspath(__file__))
STRANA = "vezbe_inverzije.html"


def ucitava(strana):
    """What the page loads, as the site names it: its scripts' and its links' files (the index
    it links to in its text stays out: one SCO)."""
    return list(dict.fromkeys(re.findall(r'<(?:script|link)\b[^>]*\b(?:src|href)="([^":#?]+)"',
                                         strana)))


def main():
    sajt, izlaz = sys.argv[1], sys.argv[2]
    prag = int(sys.argv[3]) if len(sys.argv) > 3 else 80
    strana = open(os.path.join(sajt, STRANA), encoding="utf-8").read()
    # And each language's catalogue, which the page fetches in its language.
    datoteke = ucitava(strana) + sorted(d for d in os.listdir(sajt)
                                        if d.startswith("katalog.") and d.endswith(".mo"))
    if "</head>" not in strana:
        raise SystemExit(f"{STRANA}: no </head>")
    strana = strana.replace("</head>", '<script src="scorm.js"></script>\n</head>', 1)
    naslov = re.search(r"<title>([^<]*)</title>", strana)
    sve = [STRANA, "scorm.js"] + datoteke
    manifest = open(os.path.join(OVDE, "imsmanifest.xml"), encoding="utf-8").read()
    manifest = (manifest.replace("@NASLOV@", escape(naslov.group(1) if naslov else STRANA))
                .replace("@PRAG@", str(prag))
                .replace("@DATOTEKE@", "\n".join(f'      <file href="{escape(d)}"/>' for d in sve)))
    privremeni = izlaz + ".novi"
    with zipfile.ZipFile(privremeni, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("imsmanifest.xml", manifest)
        z.writestr(STRANA, strana)
        z.write(os.path.join(OVDE, "scorm.js"), "scorm.js")
        for d in datoteke:
            z.write(os.path.join(sajt, d), d)
    os.replace(privremeni, izlaz)


if __name__ == "__main__":
    main()
