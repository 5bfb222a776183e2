#!/usr/bin/env bash
# Installs what is missing (Debian), builds if needed, then shows program NAME, or with no name
# every program in turn, each until its window is closed. Further arguments go to the program
# (GLUT takes options such as -display).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/paketi.sh
. scripts/izgradnja.sh

if [ -z "${DISPLAY:-}" ]; then
    echo "run.sh: no display (DISPLAY is not set); the programs need an X server to show their window" >&2
    exit 1
fi

mapfile -t programi < zadaci/programi.txt
if [ $# -gt 0 ]; then
    ime=$1
    shift
    nadjen=0
    for p in "${programi[@]}"; do [ "$p" = "$ime" ] && nadjen=1; done
    if [ "$nadjen" -eq 0 ]; then
        echo "run.sh: no program named '$ime'; the programs are: ${programi[*]}" >&2
        exit 2
    fi
    programi=("$ime")
fi

obezbedi_pakete run.sh "${PAKETI_PROGRAMA[@]}"
izgradi_programe "${programi[@]}"

if [ -n "${ime:-}" ]; then
    exec "build/zadaci/$ime" "$@"
fi
for p in "${programi[@]}"; do
    "build/zadaci/$p" "$@" || exit $?
done
