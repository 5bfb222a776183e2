#!/usr/bin/env python3
"""What the README counts and names, held to what the build made: the table of programs to the
program list, each argument and key it names to that program's --help, the groups, the module's
programs and the step programs to the site and the programs, the languages and their switch to
the catalogues, and the options of run.sh and of a page's address to run.sh --help and the
page's script.

    readme_test.py SOURCE_DIR PROGRAMS_DIR SITE_DIR
"""
import json
import os
import pathlib
import re
import subprocess
import sys
import unittest

IZVOR, PROGRAMI, SAJT = (pathlib.Path(a).resolve() for a in sys.argv[1:4])
del sys.argv[1:4]

README = (IZVOR / "README.md").read_text(encoding="utf-8")
# The README's lines joined, as a sentence reads across them.
TEKST = " ".join(README.split())
SVI = (IZVOR / "zadaci" / "programi" / "programi.txt").read_text(encoding="utf-8").split()
OPISI = json.loads((SAJT / "programi.json").read_text(encoding="utf-8"))
BROJEVI = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7,
           "eight": 8, "nine": 9, "ten": 10, "eleven": 11, "twelve": 12}


def pomoc(program):
    """What PROGRAM --help says, with no display."""
    okolina = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    r = subprocess.run([str(PROGRAMI / program), "--help"], capture_output=True, text=True,
                       env=okolina, timeout=60, check=True)
    return r.stdout


def tabela():
    """The README's table of programs: each row's program, arguments and keys."""
    redovi = []
    for red in README.splitlines():
        m = re.match(r"\| `(\w+)` \|[^|]*\|([^|]*)\|([^|]*)\|$", red)
        if m:
            redovi.append((m.group(1), m.group(2).strip(), m.group(3).strip()))
    return redovi


def broj(rec):
    return BROJEVI.get(rec.lower(), int(rec) if rec.isdigit() else None)


class Readme(unittest.TestCase):
    def test_tabela_je_spisak_programa(self):
        self.assertEqual([r[0] for r in tabela()], SVI)

    def test_argumenti_i_tasteri_su_u_pomoci(self):
        for program, argumenti, tasteri in tabela():
            tekst = pomoc(program)
            upotreba = tekst.splitlines()[0]
            for deo in re.findall(r"`([^`]+)`", argumenti):
                if "=" not in deo:
                    # Handles, each given as NAME=x,y.
                    for ime in deo.split():
                        self.assertIn(f"{ime}=x,y", upotreba, f"{program}: handle {ime}")
                    continue
                ime, opseg = deo.split("=", 1)
                redovi = [r for r in tekst.splitlines() if r.startswith(f"{ime}=")]
                self.assertTrue(redovi, f"{program}: {ime}= is not in its --help")
                # A range's ends (N=3..12, KRECE=0/1) as the help says them.
                for kraj in re.split(r"\.\.|/", opseg):
                    if kraj and kraj != "n":
                        self.assertRegex(redovi[0], rf"(?<![\d.]){re.escape(kraj)}(?![\d.])",
                                         f"{program}: {deo}")
            kljucevi = tekst[tekst.index("tasteri:\n"):]
            for taster in re.findall(r"`([^`]+)`", tasteri):
                self.assertRegex(kljucevi, rf"\n  {re.escape(taster)}( ili [^:]*)?:",
                                 f"{program}: key {taster}")
            for rec, u_pomoci in (("Enter", "Enter"), ("Space", "razmaknica")):
                if re.search(rf"\b{rec}\b", tasteri):
                    self.assertIn(f"\n  {u_pomoci}:", kljucevi, f"{program}: {rec}")
            if tasteri == "steps":
                self.assertIn("Home: Prvi korak", kljucevi, program)

    def test_grupe_i_brojevi(self):
        indeks = (SAJT / "index.html").read_text(encoding="utf-8")
        grupe = re.findall(r"<h2>([^<]+)</h2>", indeks)
        m = re.search(r"in (\w+) groups: ([^;]+);", TEKST)
        self.assertIsNotNone(m, "the README names no groups")
        self.assertEqual(broj(m.group(1)), len(grupe))
        self.assertEqual(re.findall(r"\(([^)]+)\)", m.group(2)), grupe)

        koliko = {}
        for o in OPISI:
            koliko[o["grupa"]] = koliko.get(o["grupa"], 0) + 1
        for izraz, grupa in ((r"(\w+) explorers in which", "istrazivanje"),
                             (r"(\w+) demonstrations of its classic uses", "primena"),
                             (r"(\w+) constructions step by step", "konstrukcija"),
                             (r"The (\w+) case programs", "slucaj")):
            m = re.search(izraz, TEKST)
            self.assertIsNotNone(m, izraz)
            self.assertEqual(broj(m.group(1)), koliko[grupa], izraz)

        m = re.search(r"\((\d+) programs in the module\)", TEKST)
        self.assertIsNotNone(m)
        self.assertEqual(int(m.group(1)), len(OPISI))
        self.assertEqual([o["ime"] for o in OPISI], SVI)

        koraci = [p for p in SVI if "Home: Prvi korak" in pomoc(p)]
        m = re.search(r"in the (\w+) step programs Home is the first step", TEKST)
        self.assertIsNotNone(m)
        self.assertEqual(broj(m.group(1)), len(koraci), koraci)

    def test_jezici(self):
        kodovi = [k for red in (IZVOR / "po" / "LINGUAS").read_text(encoding="utf-8").splitlines()
                  for k in red.split("#")[0].split()]
        imena = ["Srpski"]
        for kod in kodovi:
            self.assertTrue(f"JEZIK={kod}" in TEKST, f"the README names no JEZIK={kod}")
            po = (IZVOR / "po" / f"{kod}.po").read_text(encoding="utf-8")
            imena.append(re.search(r'\nmsgid "Srpski"\nmsgstr "([^"]+)"', po).group(1))
        for prekidac in (" | ".join(imena), " | ".join(["sr"] + kodovi)):
            self.assertTrue(f"`{prekidac}`" in TEKST, f"the README shows no switch `{prekidac}`")

    def test_opcije_skripte_i_adrese(self):
        skripta = subprocess.run([str(IZVOR / "run.sh"), "--help"], capture_output=True,
                                 text=True, timeout=60, check=True).stdout
        for opcija in sorted(set(re.findall(r"\./run\.sh (--[a-z]+)", TEKST)) |
                             set(re.findall(r"`(--adresa)", TEKST))):
            self.assertIn(opcija, skripta)
        self.assertIn("JEZIK=en", skripta)
        stranica = next(SAJT.glob("pokretanje.*.js")).read_text(encoding="utf-8")
        upit = set(re.findall(r"[?&]([a-z]+)=", TEKST))
        self.assertTrue({"platno", "jezik", "seme", "nivo"} <= upit, upit)
        for ime in upit:
            # As the page's script reads it: "platno=", /^(seme|nivo)=/.
            self.assertRegex(stranica, rf"{ime}(\|[a-zA-Z]+)*\)?=", f"?{ime}= is not read by the page")


if __name__ == "__main__":
    unittest.main()
