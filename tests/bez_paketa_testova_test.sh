#!/usr/bin/env bash
# A CMake user without the tests' packages: cmake -S . -B b configures, says in one line which
# packages the tests need, and builds every program. The packages are hidden from CMake's search.
#   bez_paketa_testova_test.sh SOURCE_DIR
set -euo pipefail
izvor=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake -S "$izvor" -B "$tmp/b" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
      -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
      >"$tmp/podesavanje" 2>&1 || { echo "cmake failed:"; cat "$tmp/podesavanje"; exit 1; }
grep -qx -- "-- The programs only: the tests need the Debian packages libgtest-dev libx11-dev libxtst-dev libxres-dev libbenchmark-dev (or configure with -DBUILD_TESTING=OFF to say so)" \
    "$tmp/podesavanje" || { echo "no line naming the tests' packages:"; cat "$tmp/podesavanje"; exit 1; }
if grep -q "CMake Error\|CMake Warning" "$tmp/podesavanje"; then
    echo "cmake complained:"; cat "$tmp/podesavanje"; exit 1
fi
cmake --build "$tmp/b" -j"$(nproc)" >"$tmp/gradnja" 2>&1 || { echo "the build failed:"; tail -n 30 "$tmp/gradnja"; exit 1; }
while read -r program; do
    "$tmp/b/zadaci/$program" --help >/dev/null || { echo "$program was not built"; exit 1; }
done <"$izvor/zadaci/programi/programi.txt"
[ ! -e "$tmp/b/tests" ] || { echo "the tests were configured without their packages"; exit 1; }
echo "every program built without the tests' packages"
