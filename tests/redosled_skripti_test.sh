#!/usr/bin/env bash
# run.sh and test.sh share build/: each configures it the way that script does, in a fresh
# copy of the tree, in both orders and more than once, and each must still find what it needs:
# the programs for run.sh, the tests for test.sh.
#   redosled_skripti_test.sh SOURCE_DIR
set -euo pipefail
izvor=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The tree as a user has it, clone or not: everything but the build folders and git's own.
kopija() {
    mkdir "$tmp/$1"
    tar -C "$izvor" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$tmp/$1" -xf -
}
kao_run() { (cd "$tmp/$1" && . scripts/izgradnja.sh && izgradi_programe tacka_u_krugu); }
kao_test() { (cd "$tmp/$1" && . scripts/izgradnja.sh && podesi_testove OFF >/dev/null); }

ima_testove() {
    local n
    n=$(ctest --test-dir "$tmp/$1/build" -N 2>/dev/null | sed -n 's/^Total Tests: //p')
    [ "${n:-0}" -gt 0 ] || { echo "after $2: ctest finds no tests in build/"; exit 1; }
}
ima_program() {
    [ -x "$tmp/$1/build/zadaci/tacka_u_krugu" ] || { echo "after $2: no program built"; exit 1; }
}

kopija a
kao_run a
ima_program a "run.sh"
kao_test a
ima_testove a "run.sh, then test.sh"
kao_run a
ima_program a "run.sh, test.sh, run.sh"
kao_test a
ima_testove a "run.sh, test.sh, run.sh, test.sh"

kopija b
kao_test b
kao_run b
ima_program b "test.sh, then run.sh"
ima_testove b "test.sh, then run.sh"
echo "both orders work"
