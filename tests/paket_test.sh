#!/usr/bin/env bash
# Builds the Debian package of a build folder, checks its runtime dependencies, unpacks it into
# a temporary folder and runs one program from there on the X server.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$tmp/paket" >/dev/null
deb=$(echo "$tmp"/paket/*.deb)
zavisi=$(dpkg-deb -f "$deb" Depends)
for p in libglut3.12 libglu1-mesa libopengl0 libglx0; do
    grep -q "$p" <<<"$zavisi" || { echo "Depends lacks $p: $zavisi"; exit 1; }
done

dpkg-deb -x "$deb" "$tmp/koren"
# The licence, where Debian keeps a package's.
grep -q "^MIT License" "$tmp/koren/usr/share/doc/geometrija-inverzija/copyright" ||
    { echo "the package has no MIT copyright file"; exit 1; }
mapfile -t programi < "$(dirname "$0")/../zadaci/programi/programi.txt"
for p in "${programi[@]}"; do
    [ -x "$tmp/koren/usr/bin/$p" ] || { echo "the package lacks usr/bin/$p"; exit 1; }
done

# Still running after three seconds: the window opened and the main loop runs.
status=0
timeout 3 "$tmp/koren/usr/bin/tacka_u_krugu" >"$tmp/izlaz" 2>"$tmp/greske" || status=$?
[ "$status" -eq 124 ] || { echo "tacka_u_krugu ended with $status:"; cat "$tmp/greske"; exit 1; }
printf 'Inverzija tacke A(3,3) u odnosu na krug sa centrom u O(0,0) i poluprecnikom 5 \n' >"$tmp/tekst"
cmp "$tmp/izlaz" "$tmp/tekst" || { echo "unexpected statement:"; cat "$tmp/izlaz"; exit 1; }
[ ! -s "$tmp/greske" ] || { echo "unexpected stderr:"; cat "$tmp/greske"; exit 1; }
