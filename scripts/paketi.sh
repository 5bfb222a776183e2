# Sourced by run.sh and test.sh: the one list of Debian packages the project needs, and the
# step that installs what is missing (as root with apt-get; otherwise it prints the one
# apt-get line to run and exits 1).

# To build and show the programs.
PAKETI_PROGRAMA=(cmake make g++ freeglut3-dev libglu1-mesa-dev libgl1-mesa-dev libgl1-mesa-dri libpng-dev libjpeg-dev gettext)
# To build the web pages and serve them; the browser draws each page's start picture.
PAKETI_WEBA=(cmake make emscripten nodejs node-terser brotli python3 gettext chromium)
# Only the tests and benchmarks: the virtual X server, the checkers, the fuzzer.
PAKETI_TESTOVA=(libgtest-dev libstb-dev libx11-dev libxtst-dev libxres-dev libbenchmark-dev xvfb xauth dpkg-dev
                clang-format clang-tidy clang-14 libclang-rt-14-dev)

# obezbedi_pakete SCRIPT PACKAGE...
obezbedi_pakete() {
    local ko=$1
    shift
    local nedostaju=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            nedostaju+=("$p")
    done
    ((${#nedostaju[@]})) || return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "$ko: installing ${nedostaju[*]}" >&2
        if ! { apt-get update >&2 && DEBIAN_FRONTEND=noninteractive apt-get install -y "${nedostaju[@]}" >&2; }; then
            echo "$ko: apt-get could not install ${nedostaju[*]} (its own message is above);" \
                 "install them, then run $ko again" >&2
            exit 1
        fi
    else
        echo "$ko: missing packages: ${nedostaju[*]}; install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${nedostaju[*]}" >&2
        exit 1
    fi
}
