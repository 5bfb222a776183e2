# Sourced by run.sh and test.sh: how each configures the build folders. Every cache value that
# decides what a folder builds is passed explicitly, so either script works from whatever state
# the other left. A run that finds another building the same folder waits for it (a lock in the
# folder); a folder left half made (a cache but no Makefile) is configured again.

# CMake cannot build in a folder whose path holds a double quote: said in one line.
case "$PWD" in
*'"'*)
    echo "${0##*/}: the path $PWD holds a double quote (\"), in which CMake cannot build;" \
         "rename the folder or copy the project elsewhere" >&2
    exit 1
    ;;
esac

# zakljucaj FOLDER FD: holds the folder's lock on file descriptor FD until otkljucaj FD.
zakljucaj() {
    local folder=$1 fd=$2
    if ! mkdir -p "$folder" 2>/dev/null || ! { : >>"$folder/.zakljucano"; } 2>/dev/null; then
        echo "${0##*/}: cannot write $PWD/$folder/: the scripts build there, so the folder must" \
             "be writable (copy it somewhere you can write to)" >&2
        exit 1
    fi
    eval "exec $fd>>\"\$folder/.zakljucano\""
    flock "$fd"
}
otkljucaj() { eval "exec $1>&-"; }

# Whether the folder is configured: a cache and the makefile it generated.
podeseno() { [ -f "$1/CMakeCache.txt" ] && [ -f "$1/Makefile" ]; }

# What a build does, one line each, as it does it: only what it compiles and links, so that a
# first build shows its progress and a build with nothing to do says nothing.
napredak() {
    local red
    while IFS= read -r red; do
        case "$red" in
        *"Building "* | *"Linking "*) echo "${0##*/}: ${red#*] }" >&2 ;;
        esac
    done
}

# build/ with only the programs, configured once; later runs reuse whatever is there.
izgradi_programe() {
    zakljucaj build 8
    if ! podeseno build; then
        echo "${0##*/}: configuring build/ (the first build takes a few minutes)" >&2
        cmake -S . -B build -DBUILD_TESTING=OFF -DSANITAJZERI=OFF >/dev/null
    fi
    cmake --build build -j"$(nproc)" --target "$@" | napredak
    otkljucaj 8
}

# build/ and build-san/ with the tests; warnings are errors when the first argument is ON. With
# a second argument, izgradi, each is also built.
podesi_testove() {
    local greske=$1 folder san=OFF
    for folder in build build-san; do
        zakljucaj "$folder" 8
        cmake -S . -B "$folder" -DBUILD_TESTING=ON -DSANITAJZERI="$san" \
              -DUPOZORENJA_KAO_GRESKE="$greske"
        [ "${2:-}" != izgradi ] || cmake --build "$folder" -j"$(nproc)"
        otkljucaj 8
        san=ON
    done
}

# build-web/ with emscripten: the site in build-web/site/, and with "sve" also what the tests
# compare with the native build.
izgradi_web() {
    zakljucaj build-web 9
    if ! podeseno build-web; then
        echo "${0##*/}: configuring build-web/ (the first build of the pages takes a few minutes)" >&2
        emcmake cmake -S web -B build-web >/dev/null
    fi
    if [ "${1:-}" = sve ]; then
        cmake --build build-web -j"$(nproc)"
    else
        cmake --build build-web -j"$(nproc)" --target sajt | napredak
    fi
    otkljucaj 9
}
