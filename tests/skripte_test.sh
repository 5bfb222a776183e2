#!/usr/bin/env bash
# The scripts under a user's conditions, in a fresh copy of the tree in a folder whose path has a
# space and a letter like "č": two ./run.sh --web started together both serve (the second waits
# for the first's build; it serves every address of the machine, as for a classroom); a build folder left with its cache but no Makefile is configured
# again; a copy that cannot be written, or a path CMake cannot build in, says so in one line.
#   skripte_test.sh SOURCE_DIR
set -euo pipefail
izvor=$1
tmp=$(mktemp -d)
chmod 755 "$tmp"  # the read-only copy below is read by another user
pidovi=()
trap 'for p in "${pidovi[@]}"; do kill -INT -- "-$p" 2>/dev/null || true; done; chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
kopija="$tmp/Moji dokumenti/čas 1"

# The tree as a user has it: everything but the build folders and git's own.
mkdir -p "$kopija"
tar -C "$izvor" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$kopija" -xf -

slobodan_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Two at once, each in a process group of its own, as from two terminals.
set -m
portovi=()
for i in 1 2; do
    portovi+=("$(slobodan_port)")
    adresa=()
    [ "$i" = 1 ] || adresa=(--adresa 0.0.0.0)
    (cd "$kopija" && exec env -u DISPLAY ./run.sh --web "${portovi[-1]}" "${adresa[@]}") >"$tmp/web$i" 2>&1 &
    pidovi+=($!)
done
set +m
for i in 1 2; do
    for _ in $(seq 3000); do
        grep -q "pages are on" "$tmp/web$i" && break
        kill -0 "${pidovi[$((i - 1))]}" 2>/dev/null || break
        sleep 0.1
    done
    grep -q "the pages are on http://[0-9.]*:${portovi[$((i - 1))]}/" "$tmp/web$i" ||
        { echo "run.sh --web number $i does not serve:"; cat "$tmp/web$i"; exit 1; }
done
python3 - "${portovi[@]}" <<'PY'
import sys, urllib.request
for port in sys.argv[1:]:
    assert urllib.request.urlopen(f"http://127.0.0.1:{port}/istrazi_krug.html", timeout=60).status == 200
PY
for p in "${pidovi[@]}"; do kill -INT -- "-$p"; done
pidovi=()
if (cd "$kopija" && ./run.sh --web 8000 --adresa) >"$tmp/losa" 2>&1 ||
    ! grep -q "run.sh: --web takes a port and --adresa IP" "$tmp/losa"; then
    echo "run.sh --web with --adresa and no address:"
    cat "$tmp/losa"
    exit 1
fi

# The programs' build, interrupted after configuring: the cache is there, the Makefile is not.
kao_run() { (cd "$kopija" && . scripts/izgradnja.sh && izgradi_programe tacka_u_krugu); }
kao_run
rm "$kopija/build/Makefile"
kao_run || { echo "a build folder without its Makefile did not recover"; exit 1; }
[ -x "$kopija/build/zadaci/tacka_u_krugu" ] || { echo "no program built"; exit 1; }
rm "$kopija/build-web/Makefile"
(cd "$kopija" && . scripts/izgradnja.sh && izgradi_web) ||
    { echo "the web build without its Makefile did not recover"; exit 1; }

# A copy nobody may write to (root writes anywhere, so then it runs as nobody).
rm -rf "$kopija/build" "$kopija/build-web"
chmod -R a-w "$kopija"
kao_korisnik=()
[ "$(id -u)" -ne 0 ] || kao_korisnik=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
status=0
(cd "$kopija" && DISPLAY=:0 "${kao_korisnik[@]}" ./run.sh tacka_u_krugu) >"$tmp/izlaz" 2>&1 ||
    status=$?
[ "$status" -eq 1 ] || { echo "read-only: status $status"; cat "$tmp/izlaz"; exit 1; }
[ "$(wc -l <"$tmp/izlaz")" -eq 1 ] && grep -q "run.sh: cannot write $kopija/build/" "$tmp/izlaz" ||
    { echo "read-only: not one line naming build/:"; cat "$tmp/izlaz"; exit 1; }

# A folder with a double quote in its name, where CMake cannot build: one line, from both scripts.
chmod -R u+w "$kopija"
navodnik="$tmp/ime sa \"navodnikom\""
mv "$kopija" "$navodnik"
for skripta in run.sh test.sh; do
    status=0
    (cd "$navodnik" && DISPLAY=:0 "./$skripta") >"$tmp/izlaz" 2>&1 || status=$?
    [ "$status" -eq 1 ] || { echo "$skripta in a folder with a quote: status $status"; cat "$tmp/izlaz"; exit 1; }
    [ "$(wc -l <"$tmp/izlaz")" -eq 1 ] && grep -q "^$skripta: the path .* holds a double quote" "$tmp/izlaz" ||
        { echo "$skripta in a folder with a quote: not one line:"; cat "$tmp/izlaz"; exit 1; }
done
echo "two servers at once, a half-made build folder, a read-only copy and a quote: all as they should be"
