#!/usr/bin/env bash
# ./run.sh --web PORT, without an X display: it prints the address, serves the site there on
# the loopback address only, and ends on Ctrl-C; a bad port is refused.
#   run_web_test.sh SOURCE_DIR
set -euo pipefail
izvor=$1
tmp=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
pid=
# The HTTP status of a path of the site as sent, raw; with a second argument, that header of the
# answer to a browser that takes gzip.
kod() {
    python3 - "$port" "$1" "${2:-}" <<'PY'
import http.client, sys
try:
    c = http.client.HTTPConnection("127.0.0.1", int(sys.argv[1]), timeout=60)
    c.putrequest("GET", "/" + sys.argv[2], skip_accept_encoding=True)
    c.putheader("Accept-Encoding", "gzip, deflate")
    c.endheaders()
    r = c.getresponse()
    print(r.getheader(sys.argv[3], "-") if sys.argv[3] else r.status)
except OSError:
    print(0)
PY
}

# Without a display the programs' own run.sh points to the pages.
status=0
env -u DISPLAY "$izvor/run.sh" tacka_u_krugu 2>"$tmp/greske" && status=0 || status=$?
[ "$status" -eq 1 ] || { echo "no display: status $status"; exit 1; }
grep -q -- "--web shows the same programs in a browser" "$tmp/greske" ||
    { echo "no display: the message does not name --web"; cat "$tmp/greske"; exit 1; }

# --help says what run.sh takes, how to go on and how to stop, display or not.
env -u DISPLAY "$izvor/run.sh" --help >"$tmp/pomoc" 2>&1 || { echo "--help: status $?"; exit 1; }
grep -q "^usage: ./run.sh \[PROGRAM" "$tmp/pomoc" && grep -q "Ctrl-C in this terminal stops" "$tmp/pomoc" ||
    { echo "--help:"; cat "$tmp/pomoc"; exit 1; }

# An unknown name is said first, display or not.
status=0
env -u DISPLAY "$izvor/run.sh" nepostoji 2>"$tmp/greske" && status=0 || status=$?
[ "$status" -eq 2 ] || { echo "unknown name: status $status"; exit 1; }
grep -q "no program named 'nepostoji'" "$tmp/greske" || { echo "unknown name:"; cat "$tmp/greske"; exit 1; }

# A language first is every program's, before the name is looked up.
status=0
env -u DISPLAY "$izvor/run.sh" JEZIK=en nepostoji 2>"$tmp/greske" && status=0 || status=$?
[ "$status" -eq 2 ] && grep -q "no program named 'nepostoji'" "$tmp/greske" ||
    { echo "JEZIK=en, an unknown name: status $status"; cat "$tmp/greske"; exit 1; }
status=0
env -u DISPLAY "$izvor/run.sh" JEZIK=en tacka_u_krugu 2>"$tmp/greske" && status=0 || status=$?
[ "$status" -eq 1 ] || { echo "JEZIK=en, no display: status $status"; exit 1; }

status=0
env -u DISPLAY "$izvor/run.sh" --web 70000 2>"$tmp/greske" && status=0 || status=$?
[ "$status" -eq 2 ] || { echo "port 70000: status $status"; exit 1; }
grep -q "port number" "$tmp/greske" || { echo "port 70000: no message"; cat "$tmp/greske"; exit 1; }

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
# Given with a leading zero, the port is read as the number it is.
# With job control the server has a process group of its own and, as from a terminal, does not
# ignore Ctrl-C; it goes to that whole group.
set -m
env -u DISPLAY "$izvor/run.sh" --web "0$port" >"$tmp/izlaz" 2>&1 &
pid=$!
set +m
for _ in $(seq 1800); do  # run.sh may have to build the site first
    grep -q "http://127.0.0.1:$port/" "$tmp/izlaz" && [ "$(kod index.html)" = 200 ] && break
    sleep 0.1
done
grep -q "http://127.0.0.1:$port/" "$tmp/izlaz" || { echo "no address printed:"; cat "$tmp/izlaz"; exit 1; }
# The module and the style sheet under the names their contents give them, as a page loads them.
mapfile -t po_sadrzaju < <(python3 - "$port" <<'PY'
import http.client, re, sys
c = http.client.HTTPConnection("127.0.0.1", int(sys.argv[1]), timeout=60)
c.request("GET", "/tacka_u_krugu.html")
for ime in re.findall(r'"((?:inverzija|stil)\.[0-9a-f]{12}\.(?:js|wasm|css))"', c.getresponse().read().decode()):
    print(ime)
PY
)
[ "${#po_sadrzaju[@]}" = 3 ] || { echo "the page loads ${po_sadrzaju[*]}"; exit 1; }
for f in "" index.html tacka_u_krugu.html "${po_sadrzaju[@]}" slike/tacka_u_krugu.png \
         posrednik.js manifest.webmanifest ikone/ikona-192.png; do
    [ "$(kod "$f")" = 200 ] || { echo "$f: HTTP $(kod "$f")"; exit 1; }
done
# The code compressed, each file with its type; the module kept for good, the rest reused only
# after a check.
for f in "${po_sadrzaju[@]}" index.html posrednik.js manifest.webmanifest; do
    case $f in
        *.js) tip=text/javascript ;; *.wasm) tip=application/wasm ;; *.css) tip=text/css ;;
        *.html) tip=text/html ;; *) tip=application/manifest+json ;;
    esac
    case $f in
        *.[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f].*)
            kes="public, max-age=31536000, immutable" ;;
        *) kes=no-cache ;;
    esac
    [ "$(kod "$f" Content-Encoding)" = gzip ] || { echo "$f is not compressed"; exit 1; }
    [[ "$(kod "$f" Content-Type)" = "$tip"* ]] || { echo "$f: $(kod "$f" Content-Type)"; exit 1; }
    [ "$(kod "$f" Cache-Control)" = "$kes" ] || { echo "$f: Cache-Control $(kod "$f" Cache-Control)"; exit 1; }
done
[ "$(kod slike/tacka_u_krugu.png Content-Type)" = image/png ] || { echo "the picture's type"; exit 1; }
# No folder listed, nothing outside the site, a path it cannot read answered 400.
[ "$(kod slike/)" = 404 ] || { echo "slike/: HTTP $(kod slike/)"; exit 1; }
[ "$(kod ../CMakeLists.txt)" = 404 ] || { echo "../CMakeLists.txt: HTTP $(kod ../CMakeLists.txt)"; exit 1; }
[ "$(kod %2e%2e/run.sh)" = 404 ] || { echo "%2e%2e/run.sh: HTTP $(kod %2e%2e/run.sh)"; exit 1; }
[ "$(kod index%00.html)" = 400 ] || { echo "a NUL: HTTP $(kod index%00.html)"; exit 1; }
[ "$(kod index%ff.html)" = 404 ] || { echo "%ff: HTTP $(kod index%ff.html)"; exit 1; }
if grep -q Traceback "$tmp/izlaz"; then echo "the server printed a traceback:"; cat "$tmp/izlaz"; exit 1; fi
# A second server on the same port: one line, status 2.
status=0
env -u DISPLAY "$izvor/run.sh" --web "$port" >"$tmp/drugi" 2>&1 && status=0 || status=$?
[ "$status" -eq 2 ] || { echo "port in use: status $status"; cat "$tmp/drugi"; exit 1; }
[ "$(tail -n 1 "$tmp/drugi")" = "run.sh: the port $port is in use; ./run.sh --web PORT takes another" ] ||
    { echo "port in use:"; cat "$tmp/drugi"; exit 1; }
grep -q Traceback "$tmp/drugi" && { echo "port in use: a traceback"; cat "$tmp/drugi"; exit 1; }
# Only the loopback address: every listening socket on the port is bound to 127.0.0.1.
hex=$(printf '%04X' "$port")
if awk -v p=":$hex" '$4 == "0A" && $2 ~ p"$" && $2 != "0100007F"p' /proc/net/tcp /proc/net/tcp6 |
    grep -q .; then
    echo "the server listens beyond 127.0.0.1"; exit 1
fi
kill -INT -- "-$pid"
for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "still serving after Ctrl-C"; exit 1; fi
echo "served on 127.0.0.1:$port and ended on Ctrl-C"
