#!/usr/bin/env bash
# Installs what is missing (Debian), builds, and runs every test, side by side on every core;
# each test that opens windows starts a virtual X server of its own (tests/sa_ekranom.sh).
# Exits with ctest's status.
set -euo pipefail
cd "$(dirname "$0")"

. scripts/paketi.sh
. scripts/izgradnja.sh
obezbedi_pakete test.sh "${PAKETI_PROGRAMA[@]}" "${PAKETI_WEBA[@]}" "${PAKETI_TESTOVA[@]}"
# The page tests' one package from npm, a real SCORM 1.2 run-time (no LMS is in Debian): the
# version its lock file names, checked against the hash there, no script of it run.
if [ ! -f tests/web/node_modules/scorm-again/dist/scorm12.js ]; then
    npm ci --prefix tests/web --no-audit --no-fund --ignore-scripts >&2
fi

izvori=(geometrija/*.h geometrija/*.cpp zadaci/*.h zadaci/*.cpp zadaci/*/*.h zadaci/*/*.cpp tests/*.h tests/*.cpp benchmarks/*.cpp
        web/*.h web/*.cpp web/include/GL/*.h)
if ! clang-format --dry-run -Werror "${izvori[@]}"; then
    echo "test.sh: the code is not formatted; run: clang-format -i ${izvori[*]}" >&2
    exit 1
fi

# Warnings are errors in CI; a newer compiler's new warnings should not stop a user's run.
greske=OFF
[ -n "${CI:-}" ] && greske=ON
# The second build runs the whole suite again under AddressSanitizer and UBSan.
podesi_testove "$greske" izgradi
# The same programs for the web, tested in a browser against the native ones.
izgradi_web sve

run-clang-tidy -p build -quiet 'geometrija/|zadaci/|tests/|benchmarks/' >build/clang-tidy.txt 2>&1 || {
    cat build/clang-tidy.txt >&2
    echo "test.sh: clang-tidy found problems" >&2
    exit 1
}

status=0
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)" || status=$?
echo "test.sh: the same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --test-dir build-san --output-on-failure --no-tests=error -j"$(nproc)" || status=$?
exit "$status"
