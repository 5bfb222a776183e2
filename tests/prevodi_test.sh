#!/usr/bin/env bash
# The catalogues as a translator's tools see them: the template holds every text the sources
# mark, no more and no less (po/izvuci.sh writes it anew), and each language of po/LINGUAS has
# every text translated, none fuzzy, with the format arguments of the Serbian (msgfmt --check).
#   prevodi_test.sh SOURCE_DIR
set -euo pipefail
izvor=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$izvor"
# shellcheck source=po/izvori.sh
. po/izvori.sh
status=0

# The texts alone, in one order: what a template or a PO file asks to be translated.
tekstovi() { msgcat --no-location --sort-output --no-wrap "$1" | grep -E '^(msgctxt|msgid|msgid_plural|")' | grep -v '^"[A-Z][A-Za-z-]*: '; }
napravi_sablon "$tmp/sada.pot"
tekstovi "$tmp/sada.pot" >"$tmp/sada"
tekstovi po/geometrija.pot >"$tmp/sablon"
if ! diff -u "$tmp/sablon" "$tmp/sada" >"$tmp/razlika"; then
    echo "po/geometrija.pot is not what the sources mark; run po/izvuci.sh:"
    head -n 40 "$tmp/razlika"
    status=1
fi
[ "$(grep -c '^msgid ' "$tmp/sada")" -gt 100 ] || { echo "the sources mark almost nothing"; status=1; }

while read -r red; do
    red=${red%%#*}
    for kod in $red; do
        po="po/$kod.po"
        [ -f "$po" ] || { echo "po/LINGUAS names $kod, and there is no $po"; status=1; continue; }
        msgfmt --check -o /dev/null "$po" 2>"$tmp/provera" ||
            { echo "msgfmt --check $po:"; cat "$tmp/provera"; status=1; }
        # Every text of the template, and nothing it no longer has.
        msgcmp --use-untranslated "$po" "$tmp/sada.pot" 2>"$tmp/poredjenje" ||
            { echo "$po lacks texts of the sources:"; head -n 20 "$tmp/poredjenje"; status=1; }
        for vrsta in --untranslated --only-fuzzy --only-obsolete; do
            msgattrib --no-location "$vrsta" "$po" | grep -E '^msgid ' | grep -v '^msgid ""$' \
                >"$tmp/ostalo" || true
            [ ! -s "$tmp/ostalo" ] ||
                { echo "$po has entries $vrsta:"; head -n 10 "$tmp/ostalo"; status=1; }
        done
    done
done <po/LINGUAS
[ "$status" -ne 0 ] || echo "the template holds every marked text and every language translates them all"
exit "$status"
