#!/usr/bin/env python3
"""The languages of the site's pages, from the same catalogues as the programs (po/CODE.po of
po/LINGUAS): the page texts of each, the index's words translated, and, for the template
(po/izvuci.sh), the texts the HTML pages mark with data-prevod.

    jezici.py --sablon PAGE.html...   the marked texts of the pages, as a POT file on stdout
"""
import html
import pathlib
import re
import sys

IZVORNI = "sr"
# An element the page marks, with no element inside it: its text, and its title, aria-label and
# (a meta element's) content.
OZNACEN = re.compile(r"<(\w+)((?:\s+[\w-]+(?:=\"[^\"]*\")?)*?\s+data-prevod(?:\s+[\w-]+(?:=\"[^\"]*\")?)*)\s*>([^<]*)<",
                     re.S)
ATRIBUT = re.compile(r'\s(title|aria-label|content)="([^"]*)"')


def sazmi(tekst):
    """A text as the page shows it, its white space one space."""
    return " ".join(tekst.split())


def _niska(red):
    return red[red.index('"') + 1:red.rindex('"')]


def _bez_izbegavanja(s):
    zamene = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    return re.sub(r"\\(.)", lambda m: zamene.get(m.group(1), m.group(1)), s)


def procitaj_po(putanja):
    """The entries of a PO file: each its text, its forms, the files it is used in, and whether
    it is fuzzy; the header left out."""
    unosi = []
    for blok in pathlib.Path(putanja).read_text(encoding="utf-8").split("\n\n"):
        u = {"msgid": "", "msgstr": [], "mesta": [], "nejasan": False}
        deo = None
        for red in blok.splitlines():
            if red.startswith("#:"):
                u["mesta"] += red[2:].split()
            elif red.startswith("#,"):
                u["nejasan"] = u["nejasan"] or "fuzzy" in red
            elif red.startswith("#~"):
                deo = None
                u["zastareo"] = True
            elif red.startswith('"') and deo is not None:
                deo[-1] += _bez_izbegavanja(_niska(red))
            elif red.startswith(("msgid ", "msgctxt ", "msgid_plural ")):
                kljuc = red.split()[0]
                u[kljuc] = [_bez_izbegavanja(_niska(red))]
                deo = u[kljuc]
            elif red.startswith("msgstr"):
                u["msgstr"].append(_bez_izbegavanja(_niska(red)))
                deo = u["msgstr"]
        if isinstance(u["msgid"], list):
            u["msgid"] = u["msgid"][0]
        if u["msgid"] and not u.get("zastareo"):
            unosi.append(u)
    return unosi


def jezici(koren):
    """The languages of po/LINGUAS, in its order."""
    kodovi = []
    for red in (pathlib.Path(koren) / "po" / "LINGUAS").read_text(encoding="utf-8").splitlines():
        kodovi += red.split("#")[0].split()
    return kodovi


def recnik(koren, kod):
    """A language's translations: the Serbian text to its own, where it has one (not fuzzy, not
    a noun's forms)."""
    r = {}
    for u in procitaj_po(pathlib.Path(koren) / "po" / f"{kod}.po"):
        if u["nejasan"] or "msgctxt" in u or "msgid_plural" in u or not u["msgstr"][0]:
            continue
        r[u["msgid"]] = u["msgstr"][0]
    return r


def stranicni_recnik(koren, kod):
    """Only what the pages themselves say (their scripts and HTML), for the pages to carry."""
    r = {}
    for u in procitaj_po(pathlib.Path(koren) / "po" / f"{kod}.po"):
        if any(m.startswith("web/") for m in u["mesta"]) and u["msgid"] in recnik(koren, kod):
            r[u["msgid"]] = u["msgstr"][0]
    return r


def oznaceni_tekstovi(stranica):
    """The texts a page marks, in its order: each element's text, title and aria-label."""
    tekstovi = []
    for m in OZNACEN.finditer(stranica):
        if sazmi(m.group(3)):
            tekstovi.append(html.unescape(sazmi(m.group(3))))
        tekstovi += [html.unescape(sazmi(a.group(2))) for a in ATRIBUT.finditer(m.group(2))]
    return tekstovi


def prevedi_stranicu(stranica, prevodi):
    """The page with its marked texts translated where prevodi has them."""
    def prevod(t):
        kljuc = html.unescape(sazmi(t))
        return html.escape(prevodi[kljuc], quote=True) if kljuc in prevodi else t

    def element(m):
        atributi = ATRIBUT.sub(lambda a: f' {a.group(1)}="{prevod(a.group(2))}"', m.group(2))
        tekst = prevod(m.group(3)) if sazmi(m.group(3)) else m.group(3)
        return f"<{m.group(1)}{atributi}>{tekst}<"
    return OZNACEN.sub(element, stranica)


def _pot_niska(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main():
    if len(sys.argv) < 3 or sys.argv[1] != "--sablon":
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    mesta = {}
    for putanja in sys.argv[2:]:
        for t in oznaceni_tekstovi(pathlib.Path(putanja).read_text(encoding="utf-8")):
            mesta.setdefault(t, []).append(putanja)
    print('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
    for t, gde in mesta.items():
        print(f"#: {' '.join(dict.fromkeys(gde))}\nmsgid {_pot_niska(t)}\nmsgstr \"\"\n")


if __name__ == "__main__":
    main()
