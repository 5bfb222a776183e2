#!/usr/bin/env bash
# Every program's first frame as it was recorded: the GL calls, the scene's values and the SVG,
# printed by the native build without a window (brojevi_PROG with BROJEVI_SVG), for each line of
# snimci.txt (a program, its arguments, and the SHA-256 of what it printed). A change to how the
# programs are built inside must leave every picture as it was; a change meant to alter one
# updates its line (--zapisi writes the file anew from the build).
#   snimci_test.sh BROJEVI_DIR SNIMCI_FILE [--zapisi]
set -euo pipefail
brojevi=$1
snimci=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
novi=()
while read -r zbir program argumenti; do
    [ -n "$zbir" ] && [ "${zbir:0:1}" != "#" ] || continue
    # shellcheck disable=SC2086  # the arguments as words
    BROJEVI_SVG=1 "$brojevi/brojevi_$program" $argumenti >"$tmp/izlaz" 2>"$tmp/greske" ||
        { echo "$program $argumenti: ended with $?"; cat "$tmp/greske"; status=1; }
    sada=$(sha256sum <"$tmp/izlaz" | cut -d' ' -f1)
    novi+=("$sada $program${argumenti:+ $argumenti}")
    if [ "$sada" != "$zbir" ]; then
        echo "$program $argumenti: the picture differs from the one recorded"
        cp "$tmp/izlaz" "$tmp/../snimak-$program.txt" 2>/dev/null || true
        status=1
    fi
done <"$snimci"
if [ "${3:-}" = --zapisi ]; then
    { grep '^#' "$snimci"; printf '%s\n' "${novi[@]}"; } >"$tmp/novo"
    cp "$tmp/novo" "$snimci"
    echo "snimci: ${#novi[@]} written"
    exit 0
fi
[ "$status" -ne 0 ] || echo "${#novi[@]} pictures as recorded"
exit "$status"
