# Sourced: starts a virtual X server of its own on a free display number, exports DISPLAY, and
# stops it by its pid when the shell exits. -noreset: when its last client leaves, Xvfb resets
# and drops the connections that arrive meanwhile.
ekran_broj=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$ekran_broj" >/dev/null 2>&1 &
ekran_pid=$!
zaustavi_ekran() {
    kill "$ekran_pid" 2>/dev/null || true
    wait "$ekran_pid" 2>/dev/null || true
    rm -f "$ekran_broj"
}
trap zaustavi_ekran EXIT
for _ in $(seq 100); do
    [ -s "$ekran_broj" ] && break
    kill -0 "$ekran_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[ -s "$ekran_broj" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$ekran_broj")"
export DISPLAY
