# Where the texts are and how xgettext finds them, for po/izvuci.sh and the tests.
# shellcheck shell=bash
# The C++ sources' marks (jezik.h): a text, a text with its context, a noun's forms.
KLJUCEVI_CPP=(--keyword=prevedi --keyword=zaPrevod --keyword=prevediU:1c,2
              --keyword=prevediBroj:2,3 --keyword=brojSaImenicom:2,3)
# napravi_sablon OUT: the template of every marked text, its places by file only (a moved line
# changes nothing).
napravi_sablon() {
    local izlaz=$1 privremeni
    privremeni=$(mktemp -d)
    find geometrija zadaci web -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$privremeni/cpp"
    find web -name '*.js' | LC_ALL=C sort >"$privremeni/js"
    xgettext --from-code=UTF-8 --language=C++ "${KLJUCEVI_CPP[@]}" --files-from="$privremeni/cpp" \
        --add-comments=Prevodiocu: --add-location=file --sort-by-file --no-wrap \
        --package-name=geometrija-inverzija --msgid-bugs-address=geometrija@example.org \
        -o "$privremeni/cpp.pot"
    xgettext --from-code=UTF-8 --language=JavaScript --keyword=prevedi --keyword=zaPrevod \
        --files-from="$privremeni/js" --add-comments=Prevodiocu: --add-location=file \
        --sort-by-file --no-wrap -o "$privremeni/js.pot" 2>/dev/null || true
    xgettext --from-code=UTF-8 --language=Python --keyword=prevedi web/napravi_sajt.py \
        --add-comments=Prevodiocu: --add-location=file --sort-by-file --no-wrap \
        -o "$privremeni/py.pot" 2>/dev/null || true
    local delovi=("$privremeni/cpp.pot")
    for d in js py; do [ -s "$privremeni/$d.pot" ] && delovi+=("$privremeni/$d.pot"); done
    msgcat --use-first --no-wrap --add-location=file --sort-by-file "${delovi[@]}" |
        sed -e 's/^"Content-Type: text\/plain; charset=CHARSET\\n"$/"Content-Type: text\/plain; charset=UTF-8\\n"/' \
            -e '/^"POT-Creation-Date: /d' >"$izlaz"
    rm -rf "$privremeni"
}
