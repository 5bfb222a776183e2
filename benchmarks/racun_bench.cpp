// The three hot small operations, with Google Benchmark.

#include "konstrukcije.h"
#include "scena.h"

#include <benchmark/benchmark.h>

namespace {

void InverzijaTacke(benchmark::State& stanje) {
    Tacka t(3, 3);
    for (auto _ : stanje) {
        // The compiler must assume t may have changed here, so it can neither fold the inversion
        // of a constant point nor move it out of the loop.
        benchmark::DoNotOptimize(t);
        Tacka s = inverzijaTacke(t, 5);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(InverzijaTacke);

void PresekPravih(benchmark::State& stanje) {
    Prava p(Tacka(0, 5.5f), Tacka(-6, -0.5f));
    Prava q(Tacka(0, 0), Tacka(0.5f, -6));
    Tacka presek;
    for (auto _ : stanje) {
        benchmark::DoNotOptimize(p);
        // Making p opaque is enough to force a fresh intersection each pass, though q stays a
        // known constant.
        benchmark::DoNotOptimize(presekPravih(p, q, presek));
        benchmark::DoNotOptimize(presek);
    }
}
BENCHMARK(PresekPravih);

// Appends to the one scene; cleared every 10,000 points outside the timing.
void DodajTacku(benchmark::State& stanje) {
    // Google Benchmark may call this function several times with growing iteration counts, so each
    // call starts from a reset scene.
    vratiScenuNaPocetak();
    long n = 0;
    for (auto _ : stanje) {
        dodajTacku(0, Tacka(static_cast<float>(n % 100), 1));
        if (++n % 10000 == 0) {
            stanje.PauseTiming();
            vratiScenuNaPocetak();
            stanje.ResumeTiming();
        }
    }
    vratiScenuNaPocetak();
}
BENCHMARK(DodajTacku);

}  // namespace

BENCHMARK_MAIN();
