#!/usr/bin/env bash
# The figures of docs/performance.md, printed as Markdown: start-up and frame rate of the
# programs against the floor, frame cost as the scene grows, and the small operations.
# Runs on a virtual X server of its own; build first (./test.sh builds everything).
#   benchmarks/pokreni.sh [RUNS]       RUNS start-ups of each (default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
b=build/benchmarks
mapfile -t programi < zadaci/programi/programi.txt
putanje=()
for p in "${programi[@]}"; do putanje+=("build/zadaci/$p"); done

. scripts/virtuelni_ekran.sh

echo "### Start-up to the first completed swap ($runs runs each, in turn)"
echo
"$b/merenje" pokretanje "$runs" "$b/pod" "$b/pod,crtez" "${putanje[@]}"
echo
echo "### Continuous redraw (3 s, median of 3 runs each, in turn)"
echo
"$b/merenje" slike 3 3 "$b/pod" "$b/pod,crtez" "${putanje[@]}"
echo
echo "### Frame cost as the scene grows (3 s, median of 3 runs)"
echo
"$b/merenje" slike 3 3 "$b/pod" \
    "$b/scena_bench,tacke,10" "$b/scena_bench,tacke,1000" "$b/scena_bench,tacke,100000" \
    "$b/scena_bench,krugovi,10" "$b/scena_bench,krugovi,1000" "$b/scena_bench,krugovi,10000"
echo
echo "### The demonstrations, rebuilt every frame, against the same picture in plain GL (3 s, median of 3)"
echo
# The demonstrations, as the programs say of themselves.
primene=()
mapfile -t imena < <(python3 -c 'import json, sys
print("\n".join(p["ime"] for p in json.load(open(sys.argv[1])) if p["grupa"] == "primena"))' \
    build/programi.json)
for p in "${imena[@]}"; do
    primene+=("$b/primena_bench,$p,kretanje" "$b/primena_bench,$p,ista")
done
"$b/merenje" slike 3 3 "$b/pod" "${primene[@]}"
echo
echo "### The linkage after a minute and after an hour of its motion (3 s, median of 3)"
echo
"$b/merenje" slike 3 3 "$b/pod" "$b/primena_bench,poselje_lipkin,kretanje,60" \
    "$b/primena_bench,poselje_lipkin,kretanje,3600"
echo
echo "### inverzija_slike in its 1024 x 700 window: the circle dragged, every pixel inverted anew, against the plain picture (3 s, median of 3)"
echo
"$b/merenje" slike 3 3 "$b/pod" "$b/slika_bench,kretanje" "$b/slika_bench,slika"
echo
echo "### The small operations (Google Benchmark)"
echo
echo '```'
"$b/racun_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>&1
echo '```'
echo
echo "### A stroke of 10,000 vertices: its figure built, its image sampled for a frame (Google Benchmark)"
echo
echo '```'
"$b/crtez_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>&1
echo '```'
