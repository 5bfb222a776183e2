#!/usr/bin/env bash
# Makes the site's icons, web/ikone/ikona-192.png and ikona-512.png, from the picture of
# krug_ortogonalan (the circle of inversion and its orthogonal circle): the square round both
# circles, the lines thickened so that they still show at a phone's icon size. Needs imagemagick.
#   scripts/ikone.sh
set -euo pipefail
cd "$(dirname "$0")/.."
command -v convert >/dev/null || {
    echo "ikone.sh: convert is missing; install with: sudo apt-get install -y imagemagick" >&2
    exit 1
}
mkdir -p web/ikone
for v in 192 512; do
    # Erosion takes each channel's least value round a pixel: a line grows by the disc's radius.
    convert docs/images/krug_ortogonalan.png -crop 640x640+192+30 +repage \
            -morphology Erode "Disk:$((v == 192 ? 3 : 2))" -resize "${v}x$v" -strip \
            PNG8:"web/ikone/ikona-$v.png"
    echo "web/ikone/ikona-$v.png: $(stat -c %s "web/ikone/ikona-$v.png") bytes"
done
