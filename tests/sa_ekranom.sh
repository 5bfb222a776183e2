#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, started on a free display number and stopped
# when the command ends: the tests that open windows run side by side, each on its own screen.
# -noreset: when its last client leaves, Xvfb would reset and drop the connections that arrive
# meanwhile.
#   sa_ekranom.sh COMMAND [ARG...]
set -u
broj=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$broj" >/dev/null 2>&1 &
xvfb=$!
zaustavi() {
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -f "$broj"
}
trap zaustavi EXIT
trap 'exit 143' TERM INT
for _ in $(seq 300); do
    [ -s "$broj" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "sa_ekranom.sh: Xvfb did not start" >&2; exit 1; }
    sleep 0.02
done
[ -s "$broj" ] || { echo "sa_ekranom.sh: Xvfb gave no display number" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$broj")" "$@"
