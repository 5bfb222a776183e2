#!/usr/bin/env bash
# A copy of the tree that is not a git clone (a downloaded archive, a release tarball): the
# tests that copy the tree still pass when run from it.
#   bez_gita_test.sh SOURCE_DIR
set -euo pipefail
izvor=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/kopija"
tar -C "$izvor" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$tmp/kopija" -xf -
[ ! -e "$tmp/kopija/.git" ] || { echo "the copy is still a clone"; exit 1; }
# Any git command run from inside the copy now fails, as it would in an unpacked archive.
export GIT_CEILING_DIRECTORIES=$tmp
bash "$tmp/kopija/tests/redosled_skripti_test.sh" "$tmp/kopija"
echo "the copying tests pass in a copy without .git"
