#!/usr/bin/env bash
# Adding a program is its entry file and its line in zadaci/programi/programi.txt: in a copy of
# the tree with one more (a case program of a point of its own), the build makes it, it says what
# it is (--opis), the collected descriptions hold it, and the site lists it in its group with a
# page of its own, before it has a picture. Adding a language is its PO file and its line in
# po/LINGUAS: in the same copy a German with a few entries shows those and Serbian for the rest.
#   novi_program_test.sh SOURCE_DIR
set -euo pipefail
izvor=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
kopija="$tmp/izvor"
mkdir -p "$kopija"
tar -C "$izvor" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$kopija" -xf -

cat >"$kopija/zadaci/programi/tacka_proba.cpp" <<'CPP'
// tacka_proba: the point A(1,2) and its image, a program added by its entry file alone.

#include "okvir.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Tačka proba");
    const char* tekst = zaPrevod("Inverzija tacke A(1,2) u odnosu na krug sa centrom u O(0,0) i poluprecnikom 5 \n");
    return pokreniZadatakTacke(argc, argv, naslov, tekst, Tacka(1, 2));
}
CPP
echo tacka_proba >>"$kopija/zadaci/programi/programi.txt"

cat >"$kopija/po/de.po" <<'PO'
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: de\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "Inverzija tacke A(1,2) u odnosu na krug sa centrom u O(0,0) i poluprecnikom 5 \n"
msgstr "Inversion des Punktes A(1,2) am Kreis mit Mittelpunkt O(0,0) und Radius 5 \n"

msgid "Slučajevi"
msgstr "Fälle"

msgid "tasteri:\n"
msgstr "Tasten:\n"

msgid "argument '%s': %s; dozvoljeno: %s"
msgstr "Argument '%s': %s; erlaubt: %s"
PO
echo "de  # a language a test adds" >>"$kopija/po/LINGUAS"

cmake -S "$kopija" -B "$tmp/b" -DBUILD_TESTING=OFF >"$tmp/izlaz" 2>&1 ||
    { echo "cmake failed:"; cat "$tmp/izlaz"; exit 1; }
cmake --build "$tmp/b" -j"$(nproc)" --target tacka_proba opisi_programa >"$tmp/izlaz" 2>&1 ||
    { echo "the build failed:"; tail -n 30 "$tmp/izlaz"; exit 1; }
"$tmp/b/zadaci/tacka_proba" --opis | grep -q '"ime": "tacka_proba", "grupa": "slucaj", "naslovGrupe": "Slučajevi"' ||
    { echo "tacka_proba does not say what it is"; "$tmp/b/zadaci/tacka_proba" --opis; exit 1; }
grep -q '"ime": "tacka_proba"' "$tmp/b/programi.json" ||
    { echo "programi.json does not hold tacka_proba"; exit 1; }

# The German entries where it has them, Serbian for the rest.
de() { "$tmp/b/zadaci/$1" JEZIK=de "${@:2}" 2>&1 || true; }
de tacka_proba --opis | grep -q '"naslovGrupe": "Fälle", "redGrupe": 0, "naslov": "Tačka proba", "tekst": "Inversion des Punktes A(1,2) am Kreis' ||
    { echo "tacka_proba in German:"; de tacka_proba --opis; exit 1; }
de tacka_u_krugu --opis | grep -q '"naslovGrupe": "Fälle", "redGrupe": 0, "naslov": "Tačka u krugu", "tekst": "Inverzija tacke A(3,3) u odnosu' ||
    { echo "tacka_u_krugu in German, Serbian where it has no entry:"; de tacka_u_krugu --opis; exit 1; }
pomoc=$(de stajnerov_lanac --help)
if ! grep -qx 'Tasten:' <<<"$pomoc" || ! grep -q '^upotreba: stajnerov_lanac ' <<<"$pomoc"; then
    echo "stajnerov_lanac --help in German:"
    echo "$pomoc"
    exit 1
fi
[ "$(de istrazi_krug C=1)" = "istrazi_krug: Argument 'C=1': treba tacno dva broja, x,y; erlaubt: C=x,y T=x,y O=x,y R=x,y (brojevi do 1000000 po apsolutnoj vrednosti) i POGLED=... (pogled, kako ga veza zapisuje)" ] ||
    { echo "a refusal in German:"; de istrazi_krug C=1; exit 1; }
grep -q 'poznati su sr, en, de$' <<<"$("$tmp/b/zadaci/istrazi_krug" JEZIK=fr 2>&1 || true)" ||
    { echo "the known languages do not include German"; exit 1; }

# The site from those descriptions: its page, and its entry in its group, with no picture yet
# (the module a stand-in: the web build is not what this test is about, so no start pictures).
mkdir -p "$tmp/sajt" "$tmp/modul"
printf 'var wasm = "inverzija.wasm";\n' >"$tmp/modul/inverzija.js"
printf '\0asm\1\0\0\0' >"$tmp/modul/inverzija.wasm"
SLIKE_POCETKA=0 python3 "$kopija/web/napravi_sajt.py" "$kopija" "$tmp/b/programi.json" "$tmp/sajt" "$tmp/modul" ||
    { echo "the site was not made"; exit 1; }
[ -f "$tmp/sajt/tacka_proba.html" ] || { echo "no page for tacka_proba"; exit 1; }
python3 - "$tmp/sajt/index.html" <<'PY'
import re, sys
indeks = open(sys.argv[1], encoding="utf-8").read()
grupe = re.split(r"<h2>", indeks)[1:]
slucajevi = next(g for g in grupe if g.startswith("Slučajevi"))
assert ('<a href="tacka_proba.html"><span class="naslov">Tačka proba</span> <code>tacka_proba</code></a>'
        in slucajevi), slucajevi[-600:]
PY
echo "a program added by its entry file and its line is built, described and listed; a language by its PO file and its line shows its entries"
