#!/usr/bin/env bash
# The native and the web build compute the same numbers: for each program, every scene value,
# the camera and every GL call of the first frame, printed by the native build and by the web
# build run under node, must be the same bytes. In English too, where the catalogue compiled into
# each build gives the words.
#   isti_brojevi_test.sh NATIVE_DIR WEB_DIR PROGRAM...
set -euo pipefail
nativno=$1
web=$2
shift 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
probe=()
for p in "$@"; do
    case $p in
        # Without a seed each set of exercises is new: the builds are held to the same seed.
        vezbe_inverzije) probe+=("$p SEME=3 NIVO=3" "$p SEME=3 NIVO=3 JEZIK=en") ;;
        konstrukcija_prave | istrazi_crtez | stajnerov_lanac) probe+=("$p" "$p JEZIK=en") ;;
        *) probe+=("$p") ;;
    esac
done
for proba in "${probe[@]}"; do
    read -r p argumenti <<<"$proba"
    # shellcheck disable=SC2086  # the arguments as words
    "$nativno/brojevi_$p" $argumenti >"$tmp/n" || { echo "$proba: the native build ended with $?"; status=1; }
    # Node's own fetch would make the loader ask for the .wasm by its path as a URL.
    # shellcheck disable=SC2086
    node --no-experimental-fetch "$web/brojevi_$p.js" $argumenti >"$tmp/w" 2>"$tmp/greske" ||
        { echo "$proba: the web build ended with $?"; cat "$tmp/greske"; status=1; }
    [ -s "$tmp/n" ] || { echo "$proba: printed nothing"; status=1; }
    if cmp -s "$tmp/n" "$tmp/w"; then
        echo "$proba: the same $(wc -l <"$tmp/n") lines"
    else
        echo "$proba: the builds differ:"
        diff "$tmp/n" "$tmp/w" | head -20
        status=1
    fi
done
# And what the programs say of themselves, which the site is built from.
if cmp -s "$nativno/../../programi.json" "$web/../programi.json"; then
    echo "programi.json: the same"
else
    echo "programi.json: the builds differ:"
    diff "$nativno/../../programi.json" "$web/../programi.json" | head -20
    status=1
fi
exit "$status"
