#!/usr/bin/env bash
# Installs what is missing (Debian), builds, starts a virtual X server of its own and runs
# every test on it. Exits with ctest's status.
set -euo pipefail
cd "$(dirname "$0")"

paketi=(cmake make g++ libgtest-dev freeglut3-dev libglu1-mesa-dev libgl1-mesa-dev
        libgl1-mesa-dri libx11-dev libxtst-dev libbenchmark-dev xvfb xauth dpkg-dev clang-format
        clang-tidy)
nedostaju=()
for p in "${paketi[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || nedostaju+=("$p")
done
if ((${#nedostaju[@]})); then
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y "${nedostaju[@]}"
    else
        echo "test.sh: missing packages; install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${nedostaju[*]}" >&2
        exit 1
    fi
fi

izvori=(geometrija/*.h geometrija/*.cpp zadaci/*.h zadaci/*.cpp tests/*.h tests/*.cpp benchmarks/*.cpp)
if ! clang-format --dry-run -Werror "${izvori[@]}"; then
    echo "test.sh: the code is not formatted; run: clang-format -i ${izvori[*]}" >&2
    exit 1
fi

# Warnings are errors in CI; a newer compiler's new warnings should not stop a user's run.
greske=OFF
[ -n "${CI:-}" ] && greske=ON
# The second build runs the whole suite again under AddressSanitizer and UBSan.
cmake -S . -B build -DUPOZORENJA_KAO_GRESKE="$greske"
cmake -S . -B build-san -DUPOZORENJA_KAO_GRESKE="$greske" -DSANITAJZERI=ON
cmake --build build -j"$(nproc)"
cmake --build build-san -j"$(nproc)"

run-clang-tidy -p build -quiet 'geometrija/|zadaci/|tests/|benchmarks/' >build/clang-tidy.txt 2>&1 || {
    cat build/clang-tidy.txt >&2
    echo "test.sh: clang-tidy found problems" >&2
    exit 1
}

. scripts/virtuelni_ekran.sh
echo "test.sh: virtual X server on $DISPLAY"

status=0
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)" || status=$?
echo "test.sh: the same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --test-dir build-san --output-on-failure --no-tests=error -j"$(nproc)" || status=$?
exit "$status"
