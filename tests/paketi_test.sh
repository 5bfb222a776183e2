#!/usr/bin/env bash
# The one list of packages and the step that installs them: with everything installed it does
# nothing; for a user who is not root it names what is missing in one apt-get line and stops;
# and run.sh's list holds nothing that only the tests need.
#   paketi_test.sh SOURCE_DIR
set -euo pipefail
izvor=$1
. "$izvor/scripts/paketi.sh"

izlaz=$(obezbedi_pakete proba "${PAKETI_PROGRAMA[@]}" 2>&1)
[ -z "$izlaz" ] || { echo "installed packages, yet it said: $izlaz"; exit 1; }

status=0
izlaz=$(setpriv --reuid=nobody --regid=nogroup --clear-groups bash -c \
    ". '$izvor/scripts/paketi.sh'; obezbedi_pakete proba cmake nema-takvog-paketa-geometrija" \
    2>&1) || status=$?
[ "$status" -eq 1 ] || { echo "not root, a package missing: status $status"; exit 1; }
grep -qx "  sudo apt-get update && sudo apt-get install -y nema-takvog-paketa-geometrija" <<<"$izlaz" ||
    { echo "no apt-get line naming only what is missing:"; echo "$izlaz"; exit 1; }

# As root, an apt-get that fails is followed by the script's own line saying what to install.
lazni=$(mktemp -d)
trap 'rm -rf "$lazni"' EXIT
printf '#!/bin/sh\necho "E: apt-get fails here" >&2\nexit 100\n' >"$lazni/apt-get"
printf '#!/bin/sh\necho 0\n' >"$lazni/id"
chmod +x "$lazni/apt-get" "$lazni/id"
status=0
izlaz=$(PATH="$lazni:$PATH" bash -c \
    ". '$izvor/scripts/paketi.sh'; obezbedi_pakete proba nema-takvog-paketa-geometrija" 2>&1) ||
    status=$?
[ "$status" -eq 1 ] || { echo "a failing apt-get: status $status"; exit 1; }
[ "$(tail -n 1 <<<"$izlaz")" = "proba: apt-get could not install nema-takvog-paketa-geometrija (its own message is above); install them, then run proba again" ] ||
    { echo "a failing apt-get, without the script's own line:"; echo "$izlaz"; exit 1; }

for p in "${PAKETI_TESTOVA[@]}"; do
    for q in "${PAKETI_PROGRAMA[@]}" "${PAKETI_WEBA[@]}"; do
        [ "$p" != "$q" ] || { echo "$p is both a test package and one run.sh installs"; exit 1; }
    done
done
echo "the package step installs nothing twice and names what is missing"
