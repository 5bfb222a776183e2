# Sourced by run.sh and test.sh: how each configures the build folders. Every cache value that
# decides what a folder builds is passed explicitly, so either script works from whatever state
# the other left.

# build/ with only the programs, configured once; later runs reuse whatever is there.
izgradi_programe() {
    if [ ! -f build/CMakeCache.txt ]; then
        cmake -S . -B build -DBUILD_TESTING=OFF -DSANITAJZERI=OFF >/dev/null
    fi
    cmake --build build -j"$(nproc)" --target "$@" >/dev/null
}

# build/ and build-san/ with the tests; warnings are errors when the first argument is ON.
podesi_testove() {
    local greske=$1
    cmake -S . -B build -DBUILD_TESTING=ON -DSANITAJZERI=OFF -DUPOZORENJA_KAO_GRESKE="$greske"
    cmake -S . -B build-san -DBUILD_TESTING=ON -DSANITAJZERI=ON -DUPOZORENJA_KAO_GRESKE="$greske"
}

# build-web/ with emscripten: the site in build-web/site/, and with "sve" also what the tests
# compare with the native build.
izgradi_web() {
    if [ ! -f build-web/CMakeCache.txt ]; then
        emcmake cmake -S web -B build-web >/dev/null
    fi
    if [ "${1:-}" = sve ]; then
        cmake --build build-web -j"$(nproc)"
    else
        cmake --build build-web -j"$(nproc)" --target sajt >/dev/null
    fi
}
