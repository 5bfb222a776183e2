#!/usr/bin/env bash
# Builds if needed, then shows program NAME, or with no name every program in turn, each until
# its window is closed. Further arguments go to the program (GLUT takes options such as -display).
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ]; then
    echo "run.sh: no display (DISPLAY is not set); the programs need an X server to show their window" >&2
    exit 1
fi

if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
fi
mapfile -t programi < zadaci/programi.txt
cmake --build build -j"$(nproc)" --target "${programi[@]}" >/dev/null

if [ $# -gt 0 ]; then
    ime=$1
    shift
    for p in "${programi[@]}"; do
        [ "$p" = "$ime" ] && exec "build/zadaci/$p" "$@"
    done
    echo "run.sh: no program named '$ime'; the programs are: ${programi[*]}" >&2
    exit 2
fi
for p in "${programi[@]}"; do
    "build/zadaci/$p" "$@" || exit $?
done
