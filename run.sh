#!/usr/bin/env bash
# Installs what is missing (Debian), builds if needed, then shows program NAME, or with no name
# every program in turn, each until its window is closed. Further arguments go to the program
# (GLUT takes options such as -display).
#   ./run.sh --web [PORT] [--adresa IP]   builds the web pages and serves them on 127.0.0.1:PORT
#                                         (8000), or on the IP address named (0.0.0.0: all)
#   ./run.sh --scorm [SEME=N] [NIVO=n] [JEZIK=kod]   the exercises as a SCORM package for an LMS,
#                                         with a teacher's task in its launch
#   ./run.sh --help         says so
set -euo pipefail
cd "$(dirname "$0")"
. scripts/paketi.sh
. scripts/izgradnja.sh

if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
    cat <<UPOTREBA
usage: ./run.sh [PROGRAM [ARGUMENT...]]   every program in turn, or the one named, in a window
       ./run.sh JEZIK=en [PROGRAM ...]    the same in English (JEZIK=sr, Serbian, is the default)
       ./run.sh --web [PORT]              the same programs as web pages on http://127.0.0.1:PORT/
       ./run.sh --web [PORT] --adresa IP  the same on an address of the school's network (0.0.0.0: all)
       ./run.sh --scorm [SEME=N] [NIVO=n] [JEZIK=en]
                                          the exercises as a SCORM 1.2 package for a school's LMS,
                                          every student given that seed, level and language
       ./run.sh --help                    this
It installs what is missing (as root, with apt-get) and builds what is not built yet.
Close a program's window to go on to the next one; Ctrl-C in this terminal stops them all.
The arguments after a program's name go to it: ./run.sh PROGRAM --help says which it takes.
The programs: $(tr '\n' ' ' < zadaci/programi/programi.txt)
UPOTREBA
    exit 0
fi

if [ "${1:-}" = --web ]; then
    shift
    port=8000 adresa=127.0.0.1
    if [ $# -gt 0 ] && [ "$1" != --adresa ]; then
        port=$1
        shift
    fi
    if [ $# -gt 0 ]; then
        if [ "$1" != --adresa ] || [ $# -ne 2 ]; then
            echo "run.sh: --web takes a port and --adresa IP, not '$*'" >&2
            exit 2
        fi
        adresa=$2
    fi
    if ! [[ "$port" =~ ^0*[0-9]{1,5}$ ]] || [ "$((10#$port))" -lt 1 ] || [ "$((10#$port))" -gt 65535 ]; then
        echo "run.sh: --web takes a port number from 1 to 65535, not '$port'" >&2
        exit 2
    fi
    port=$((10#$port))
    obezbedi_pakete run.sh "${PAKETI_WEBA[@]}"
    izgradi_web
    # It says where the pages are once it listens, or that the port is taken.
    exec /usr/bin/python3 web/posluzi.py build-web/site "$port" "$adresa"
fi

if [ "${1:-}" = --scorm ]; then
    shift
    obezbedi_pakete run.sh "${PAKETI_WEBA[@]}"
    izgradi_web
    # It checks the task's values and says where the package is.
    exec /usr/bin/python3 web/scorm/napravi_paket.py build-web/site build-web/ "$@"
fi

mapfile -t programi < zadaci/programi/programi.txt
# A language first goes to every program shown.
jezik=()
if [[ "${1:-}" == JEZIK=* ]]; then
    jezik=("$1")
    shift
fi
if [ $# -gt 0 ]; then
    ime=$1
    shift
    nadjen=0
    for p in "${programi[@]}"; do [ "$p" = "$ime" ] && nadjen=1; done
    if [ "$nadjen" -eq 0 ]; then
        echo "run.sh: no program named '$ime'; the programs are: ${programi[*]}" >&2
        exit 2
    fi
    programi=("$ime")
fi

# A program's help needs no window.
pomoc=0
for a in "$@"; do [ "$a" = --help ] && pomoc=1; done
if [ -z "${DISPLAY:-}" ] && [ "$pomoc" -eq 0 ]; then
    echo "run.sh: no display (DISPLAY is not set); the programs need an X server to show their window." \
         "Without one, ./run.sh --web shows the same programs in a browser." >&2
    exit 1
fi

obezbedi_pakete run.sh "${PAKETI_PROGRAMA[@]}"
izgradi_programe "${programi[@]}"

if [ -n "${ime:-}" ]; then
    exec "build/zadaci/$ime" "${jezik[@]}" "$@"
fi
echo "run.sh: ${#programi[@]} programs in turn: close a window for the next, Ctrl-C here to stop" >&2
# One that cannot start is named and the tour goes on; Ctrl-C (or another signal) ends it.
nisu=()
for p in "${programi[@]}"; do
    echo "run.sh: $p" >&2
    status=0
    "build/zadaci/$p" "${jezik[@]}" "$@" || status=$?
    # Ctrl-C or a stop ends the tour.
    [ "$status" -eq 130 ] || [ "$status" -eq 143 ] && exit "$status"
    if [ "$status" -ne 0 ]; then
        echo "run.sh: $p could not start (status $status); on to the next" >&2
        nisu+=("$p")
    fi
done
if [ "${#nisu[@]}" -gt 0 ]; then
    echo "run.sh: ${#nisu[@]} of ${#programi[@]} programs could not start: ${nisu[*]}" >&2
    exit 1
fi
