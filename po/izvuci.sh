#!/usr/bin/env bash
# Makes the template of every text the suite shows (po/geometrija.pot) from the sources, and
# brings each language's PO file up to date with it (new texts empty, changed ones fuzzy), for
# its translator to fill in. After a text changes in the sources:
#   po/izvuci.sh
# A new language: msginit -i po/geometrija.pot -l CODE -o po/CODE.po --no-translator, its code
# in po/LINGUAS, its texts translated.
set -euo pipefail
koren=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$koren"
# shellcheck source=po/izvori.sh
. po/izvori.sh
napravi_sablon "${1:-po/geometrija.pot}"
[ -z "${1:-}" ] || exit 0
while read -r red; do
    red=${red%%#*}
    for kod in $red; do
        msgmerge --quiet --update --backup=none --no-wrap --add-location=file "po/$kod.po" po/geometrija.pot
    done
done <po/LINGUAS
