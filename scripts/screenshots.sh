#!/usr/bin/env bash
# Makes docs/images/NAME.png, a picture of each program's start view, on a virtual X server of
# its own. Needs: xvfb xdotool imagemagick (Debian packages), and what ./run.sh needs to build.
set -euo pipefail
cd "$(dirname "$0")/.."

for k in Xvfb xdotool import convert; do
    command -v "$k" >/dev/null || {
        echo "screenshots.sh: $k is missing; install with: sudo apt-get install -y xvfb xdotool imagemagick" >&2
        exit 1
    }
done

. scripts/izgradnja.sh
mapfile -t programi < zadaci/programi.txt
izgradi_programe "${programi[@]}"

. scripts/virtuelni_ekran.sh

mkdir -p docs/images
for p in "${programi[@]}"; do
    "build/zadaci/$p" >/dev/null &
    pid=$!
    prozor=$(xdotool search --sync --name 'Geometrija - prikaz zadatka' | head -n 1)
    sleep 1  # past the first frames
    import -window "$prozor" "docs/images/$p.full.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # A handful of flat colours: an 8-bit palette keeps the file small and the lines sharp.
    convert "docs/images/$p.full.png" -strip PNG8:"docs/images/$p.png"
    rm "docs/images/$p.full.png"
    echo "docs/images/$p.png: $(stat -c %s "docs/images/$p.png") bytes"
done
