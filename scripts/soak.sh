#!/usr/bin/env bash
# The long soak: every program receives a storm of EVENTS mouse and window events (default
# 2500), first in the sanitizer build (no report allowed), then in the plain build, where the
# resident memory before and after is the figure. Build first: ./test.sh builds both trees.
#   scripts/soak.sh [EVENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
dogadjaja=${1:-2500}
mapfile -t programi < zadaci/programi/programi.txt

. scripts/virtuelni_ekran.sh

status=0
for p in "${programi[@]}"; do
    echo "== $p, sanitizer build"
    build-san/tests/sanitajzeri.sh build-san/tests/oluja "$p" "$dogadjaja" \
        --gtest_brief=1 | grep -E '^oluja|FAILED|Failure' || true
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
    echo "== $p, plain build"
    build/tests/oluja "$p" "$dogadjaja" --gtest_brief=1 | grep -E '^oluja|FAILED|Failure' || true
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
done
exit "$status"
