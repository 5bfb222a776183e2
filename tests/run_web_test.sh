#!/usr/bin/env bash
# ./run.sh --web PORT, without an X display: it prints the address, serves the site there on
# the loopback address only, and ends on Ctrl-C; a bad port is refused.
#   run_web_test.sh SOURCE_DIR
set -euo pipefail
izvor=$1
tmp=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
pid=
# The HTTP status of a file of the site.
kod() {
    python3 - "http://127.0.0.1:$port/$1" <<'PY'
import sys, urllib.request, urllib.error
try:
    print(urllib.request.urlopen(sys.argv[1], timeout=5).status)
except urllib.error.HTTPError as e:
    print(e.code)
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

status=0
env -u DISPLAY "$izvor/run.sh" --web 70000 2>"$tmp/greske" && status=0 || status=$?
[ "$status" -eq 2 ] || { echo "port 70000: status $status"; exit 1; }
grep -q "port number" "$tmp/greske" || { echo "port 70000: no message"; cat "$tmp/greske"; exit 1; }

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
# With job control the server has a process group of its own and, as from a terminal, does not
# ignore Ctrl-C; it goes to that whole group.
set -m
env -u DISPLAY "$izvor/run.sh" --web "$port" >"$tmp/izlaz" 2>&1 &
pid=$!
set +m
for _ in $(seq 300); do
    grep -q "http://127.0.0.1:$port/" "$tmp/izlaz" && [ "$(kod index.html)" = 200 ] && break
    sleep 0.1
done
grep -q "http://127.0.0.1:$port/" "$tmp/izlaz" || { echo "no address printed:"; cat "$tmp/izlaz"; exit 1; }
for f in index.html tacka_u_krugu.html tacka_u_krugu.js tacka_u_krugu.wasm slike/tacka_u_krugu.png; do
    [ "$(kod "$f")" = 200 ] || { echo "$f: HTTP $(kod "$f")"; exit 1; }
done
# Only the loopback address: every listening socket on the port is bound to 127.0.0.1.
hex=$(printf '%04X' "$port")
if awk -v p=":$hex" '$4 == "0A" && $2 ~ p"$" && $2 != "0100007F"p' /proc/net/tcp /proc/net/tcp6 |
    grep -q .; then
    echo "the server listens beyond 127.0.0.1"; exit 1
fi
kill -INT -- "-$pid"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "still serving after Ctrl-C"; exit 1; fi
echo "served on 127.0.0.1:$port and ended on Ctrl-C"
