#!/usr/bin/env bash
# Adding a program is its entry file and its line in zadaci/programi/programi.txt: in a copy of
# the tree with one more (a case program of a point of its own), the build makes it, it says what
# it is (--opis), the collected descriptions hold it, and the site lists it in its group with a
# page of its own, before it has a picture.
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
    const char* tekst = "Inverzija tacke A(1,2) u odnosu na krug sa centrom u O(0,0) i poluprecnikom 5 \n";
    return pokreniZadatakTacke(argc, argv, tekst, Tacka(1, 2));
}
CPP
echo tacka_proba >>"$kopija/zadaci/programi/programi.txt"

cmake -S "$kopija" -B "$tmp/b" -DBUILD_TESTING=OFF >"$tmp/izlaz" 2>&1 ||
    { echo "cmake failed:"; cat "$tmp/izlaz"; exit 1; }
cmake --build "$tmp/b" -j"$(nproc)" --target tacka_proba opisi_programa >"$tmp/izlaz" 2>&1 ||
    { echo "the build failed:"; tail -n 30 "$tmp/izlaz"; exit 1; }
"$tmp/b/zadaci/tacka_proba" --opis | grep -q '"ime": "tacka_proba", "grupa": "slucaj", "naslovGrupe": "Slučajevi"' ||
    { echo "tacka_proba does not say what it is"; "$tmp/b/zadaci/tacka_proba" --opis; exit 1; }
grep -q '"ime": "tacka_proba"' "$tmp/b/programi.json" ||
    { echo "programi.json does not hold tacka_proba"; exit 1; }

# The site from those descriptions: its page, and its entry in its group, with no picture yet.
mkdir -p "$tmp/sajt"
python3 "$kopija/web/napravi_sajt.py" "$kopija" "$tmp/b/programi.json" "$tmp/sajt" ||
    { echo "the site was not made"; exit 1; }
[ -f "$tmp/sajt/tacka_proba.html" ] || { echo "no page for tacka_proba"; exit 1; }
python3 - "$tmp/sajt/index.html" <<'PY'
import re, sys
indeks = open(sys.argv[1], encoding="utf-8").read()
grupe = re.split(r"<h2>", indeks)[1:]
slucajevi = next(g for g in grupe if g.startswith("Slučajevi"))
assert '<a href="tacka_proba.html"><code>tacka_proba</code></a>' in slucajevi, slucajevi[-600:]
PY
echo "a program added by its entry file and its line is built, described and listed"
