#!/usr/bin/env bash
# The picture decoder under libFuzzer, AddressSanitizer and UBSan, for a bounded time, from the
# pictures the build writes for the tests (napravi_slike.cpp): no input may crash it, read past
# its bytes, take more than a few seconds or more than the memory a picture may have. Built here with Debian's clang (the suite's own build
# is gcc's); the decoders are the system's libpng and libjpeg-turbo, as the programs link them.
#   fuzz_slike.sh SOURCE_DIR BUILD_DIR [SECONDS]
set -euo pipefail
izvor=$1
gradnja=$2/fuzz
sekundi=${3:-30}
mkdir -p "$gradnja"
cilj="$gradnja/fuzz_slike"
if [ ! -x "$cilj" ] || [ -n "$(find "$izvor/geometrija/dekodiranje_slike.cpp" "$izvor/geometrija/dekodiranje_slike.h" \
        "$izvor/geometrija/inverzija_slike.h" "$izvor/tests/fuzz_slike.cpp" -newer "$cilj")" ]; then
    clang++-14 -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -I "$izvor/geometrija" "$izvor/tests/fuzz_slike.cpp" "$izvor/geometrija/dekodiranje_slike.cpp" \
        -lpng16 -ljpeg -o "$cilj.novi"
    mv "$cilj.novi" "$cilj"
fi
korpus=$(mktemp -d)
trap 'rm -rf "$korpus"' EXIT
# New inputs go to a corpus of this run's own; the build's pictures are only read.
"$cilj" -max_total_time="$sekundi" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -artifact_prefix="$korpus/" -print_final_stats=1 "$korpus" "$2/tests/slike" 2>"$korpus/izvestaj" || {
    tail -n 60 "$korpus/izvestaj"
    for f in "$korpus"/crash-* "$korpus"/timeout-* "$korpus"/oom-* "$korpus"/leak-*; do
        [ -e "$f" ] && { echo "input that failed ($f):"; od -A d -t x1 "$f" | head -n 20; }
    done
    exit 1
}
grep -E "^stat::number_of_executed_units|^Done" "$korpus/izvestaj" || true
