#!/usr/bin/env bash
# How the pictures of this folder were made (once, by hand: the tests only read them), with
# Debian's imagemagick and python3. Each is small; what each shows is in inverzija_slike_test.cpp.
#   tests/slike/napravi.sh
set -euo pipefail
cd "$(dirname "$0")"
im=/usr/bin/convert
# 8 x 6, red 32 a column, green 40 a row, blue 64: every pixel its own.
python3 - <<'PY'
import struct, zlib
redovi = b"".join(b"\0" + bytes(v for x in range(8) for v in (32 * x, 40 * y, 64, 255))
                  for y in range(6))
def komad(vrsta, podaci):
    return (struct.pack(">I", len(podaci)) + vrsta + podaci +
            struct.pack(">I", zlib.crc32(vrsta + podaci) & 0xffffffff))
open("ispravna.png", "wb").write(
    b"\x89PNG\r\n\x1a\n" + komad(b"IHDR", struct.pack(">IIBBBBB", 8, 6, 8, 6, 0, 0, 0)) +
    komad(b"IDAT", zlib.compress(redovi, 9)) + komad(b"IEND", b""))
PY
$im ispravna.png -type TrueColor -quality 100 -sampling-factor 1x1 ispravna.jpg
$im ispravna.png -type TrueColorAlpha -interlace PNG isprepletena.png
$im ispravna.png -type TrueColor -interlace JPEG -quality 100 -sampling-factor 1x1 progresivna.jpg
$im ispravna.png -colorspace CMYK -quality 100 cmyk.jpg
$im -size 8x6 xc:'#4080c0' -depth 16 -colorspace Gray siva16.png
$im -size 4x4 xc:red -fill blue -draw 'point 1,1' -transparent red PNG8:paleta.png
# What the suite does not take, by its signature.
$im ispravna.png -type TrueColor -depth 16 mala16.ppm
$im ispravna.png -depth 16 -colorspace Gray mala16.pgm
$im ispravna.png slika.gif
$im ispravna.png slika.tiff
$im ispravna.png slika.psd
$im ispravna.png slika.tga
$im ispravna.png slika.hdr
head -c 142 slika.hdr >skracena.hdr && rm slika.hdr
# A BMP whose height is negative (its rows from the top).
$im ispravna.png BMP3:odozgo.bmp
python3 - <<'PY'
import struct
b = bytearray(open("odozgo.bmp", "rb").read())
struct.pack_into("<i", b, 22, -struct.unpack_from("<i", b, 22)[0])
open("odozgo.bmp", "wb").write(b)
PY
# PNG and JPEG cut short or damaged.
n=$(stat -c %s ispravna.png)
head -c $((n - 20)) ispravna.png >skracena.png
n=$(stat -c %s ispravna.jpg)
head -c $((n / 2)) ispravna.jpg >skracena.jpg
python3 - <<'PY'
b = bytearray(open("ispravna.png", "rb").read())
i = b.index(b"IDAT") + 6
b[i] ^= 0xff  # its data changed, its CRC not
open("ostecena.png", "wb").write(b)
b = bytearray(open("ispravna.jpg", "rb").read())
i = b.index(b"\xff\xda")  # the scan
b[i + 20:i + 40] = b"\xff\x00" * 10
open("ostecena.jpg", "wb").write(b)
# A header of 20000 x 20000 and nothing more behind it worth decoding.
b = bytearray(open("ispravna.png", "rb").read())
b[16:24] = (20000).to_bytes(4, "big") * 2
open("ogromna.png", "wb").write(b)
PY
