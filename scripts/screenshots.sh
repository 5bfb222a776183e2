#!/usr/bin/env bash
# Makes docs/images/NAME.png, a picture of each program's start view (or of those named), on a
# virtual X server of its own. Needs: xvfb xdotool imagemagick (Debian packages), and what
# ./run.sh needs to build.
#   scripts/screenshots.sh [NAME...]
set -euo pipefail
cd "$(dirname "$0")/.."

for k in Xvfb xdotool import convert; do
    command -v "$k" >/dev/null || {
        echo "screenshots.sh: $k is missing; install with: sudo apt-get install -y xvfb xdotool imagemagick" >&2
        exit 1
    }
done

. scripts/izgradnja.sh
mapfile -t programi < zadaci/programi/programi.txt
[ $# -eq 0 ] || programi=("$@")
izgradi_programe "${programi[@]}"

. scripts/virtuelni_ekran.sh

mkdir -p docs/images
tmp=$(mktemp -d)
trap 'zaustavi_ekran; rm -rf "$tmp"' EXIT
for p in "${programi[@]}"; do
    # What makes the start the same at every run (an exercise's seed), for a figure that stands.
    stalno=$("build/zadaci/$p" --opis | python3 -c 'import json, sys; o = json.load(sys.stdin); print("" if o["krece"] else o["mirno"])')
    # shellcheck disable=SC2086  # the arguments as words
    "build/zadaci/$p" $stalno >/dev/null &
    pid=$!
    prozor=$(xdotool search --sync --name 'Geometrija - prikaz zadatka' | head -n 1)
    sleep 1.5  # past the first frames; a figure that moves by itself has moved a little
    import -window "$prozor" "$tmp/$p.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # A handful of flat colours: an 8-bit palette keeps the file small and the lines sharp.
    convert "$tmp/$p.png" -strip PNG8:"docs/images/$p.png"
    echo "docs/images/$p.png: $(stat -c %s "docs/images/$p.png") bytes"
done
