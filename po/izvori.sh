# Where the texts are and how xgettext finds them, for po/izvuci.sh and the tests.
# shellcheck shell=bash
# The C++ sources' marks (jezik.h): a text, a text with its context, a noun's forms.
# shellcheck disable=SC2054  # a keyword's argument numbers, not array elements
KLJUCEVI_CPP=(--keyword=prevedi --keyword=zaPrevod --keyword=prevediU:1c,2
              --keyword=prevediBroj:2,3 --keyword=brojSaImenicom:2,3)
# napravi_sablon OUT: the template of every marked text, its places by file only (a moved line
# changes nothing).
napravi_sablon() {
    local izlaz=$1 privremeni
    privremeni=$(mktemp -d)
    find geometrija zadaci web -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$privremeni/cpp"
    find web -name '*.js' | LC_ALL=C sort >"$privremeni/js"
    # The pages' own HTML: the texts it marks data-prevod.
    python3 web/jezici.py --sablon web/stranica.html web/indeks.html >"$privremeni/html.pot"
    # One template from the three (a text used in more than one keeps every place).
    local zajedno=(--from-code=UTF-8 --add-comments=Prevodiocu: --add-location=file --no-wrap
                   --sort-by-file -o "$privremeni/sve.pot")
    xgettext "${zajedno[@]}" --language=C++ "${KLJUCEVI_CPP[@]}" --files-from="$privremeni/cpp" \
        --package-name=geometrija-inverzija --msgid-bugs-address=maintainers@users.noreply.c-seed-a8a911a2.example
    xgettext "${zajedno[@]}" --join-existing --language=JavaScript --keyword=prevedi \
        --keyword=zaPrevod --files-from="$privremeni/js"
    xgettext "${zajedno[@]}" --join-existing --language=PO "$privremeni/html.pot"
    # What the site's build writes into the pages itself.
    xgettext "${zajedno[@]}" --join-existing --language=Python --keyword=zaPrevod web/napravi_sajt.py
    sed -e 's/^"Content-Type: text\/plain; charset=CHARSET\\n"$/"Content-Type: text\/plain; charset=UTF-8\\n"/' \
        -e '/^"POT-Creation-Date: /d' \
        "$privremeni/sve.pot" >"$izlaz"
    rm -rf "$privremeni"
}
