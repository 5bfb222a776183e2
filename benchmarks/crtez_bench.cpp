// A stroke of 10,000 vertices, a spiral of ten turns about O across the circle of inversion, a
// vertex every 2 pixels of the start view: the figure built from it (every segment's image), and
// the image sampled for the start view as a frame draws it; and the costliest classic curve
// sampled; and the figures that the view completes (the Poincaré disk's tiling, the Apollonian
// gasket), at the start view and a hundred times larger; with Google Benchmark.

#include "hiperbolicka_ravan.h"
#include "klasicne_krive.h"
#include "mreza_dodirnih_krugova.h"
#include "slobodan_crtez.h"
#include "stanje_pogleda.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int TEMENA = 10000;

// The vertices of the figure's arcs and curves as a frame samples them for the view.
std::size_t temenaZaPogled(const StanjePogleda& p) {
    const Oblast o = oblastCrtanja(p);
    const double odstupanje = odstupanjeCrtanja(p);
    std::size_t temena = 0;
    for (const LukCrteza& l : crtez().lukovi)
        for (const auto& deo :
             luciLuka(l.l.k.x, l.l.k.y, l.l.k.r, l.l.od, l.l.raspon, o, odstupanje))
            temena += deo.size();
    for (const KrivaCrteza& k : crtez().krive)
        for (const auto& deo : uzorciKrive(k.tacka, k.od, k.dokle, k.korak, o, odstupanje))
            temena += deo.size();
    return temena;
}

void uzorkuj(benchmark::State& stanje) {
    const StanjePogleda p = pocetniPogled(0, 0, 10);
    std::size_t temena = 0;
    for (auto _ : stanje) {
        temena = temenaZaPogled(p);
        benchmark::DoNotOptimize(temena);
    }
    stanje.counters["temena"] = static_cast<double>(temena);
}

void pripremiPotez() {
    Istrazivac i = istrazivacSlobodnogCrteza();
    double u = 0;
    for (int k = 0; k < TEMENA; ++k) {
        const double r = 0.5 + 8.5 * k / TEMENA;
        const Tacka t(static_cast<float>(r * std::cos(u)), static_cast<float>(r * std::sin(u)));
        if (k == 0) {
            i.crtanje.pocni(i, t);
        } else {
            i.crtanje.dodaj(i, t);
        }
        u += 0.033 / r;  // 2 pixels of the start view along the spiral
    }
    pripremiIstrazivanje("", i);
}

void GradnjaPoteza(benchmark::State& stanje) {
    pripremiPotez();
    for (auto _ : stanje) {
        pomeriRucku(0, rucke()[0]);  // the whole figure rebuilt, as at each vertex drawn
        benchmark::DoNotOptimize(crtez().lukovi.data());
    }
    stanje.counters["lukova"] = static_cast<double>(crtez().lukovi.size());
}
BENCHMARK(GradnjaPoteza)->Unit(benchmark::kMillisecond);

void UzorciSlikePoteza(benchmark::State& stanje) {
    pripremiPotez();
    uzorkuj(stanje);
}
BENCHMARK(UzorciSlikePoteza)->Unit(benchmark::kMillisecond);

// A thousand strokes of fifty vertices each, short waves over the start view, as a class's
// board fills: the figure rebuilt when the segment's A moves (the strokes stay as they are),
// and the whole picture walked for a frame, its arcs sampled for the view (the words, which
// need the window's fonts, left out).
void pripremiPoteze() {
    Istrazivac i = istrazivacSlobodnogCrteza();
    for (int p = 0; p < 1000; ++p) {
        const int stupac = p % 40, red = p / 40;  // forty to a row, twenty-five rows
        const double x0 = -9 + 18.0 * stupac / 40, y0 = -6 + 12.0 * red / 25;
        for (int k = 0; k < 50; ++k) {
            const Tacka t(static_cast<float>(x0 + 0.01 * k),
                          static_cast<float>(y0 + 0.05 * std::sin(0.4 * k)));
            if (k == 0) {
                i.crtanje.pocni(i, t);
            } else {
                i.crtanje.dodaj(i, t);
            }
        }
    }
    pripremiIstrazivanje("", i);
}

void GradnjaHiljaduPoteza(benchmark::State& stanje) {
    pripremiPoteze();
    float x = rucke()[0].x;
    for (auto _ : stanje) {
        x = x == 2 ? 2.5f : 2;
        pomeriRucku(0, Tacka(x, rucke()[0].y));
        benchmark::DoNotOptimize(crtez().lukovi.data());
    }
    stanje.counters["lukova"] = static_cast<double>(crtez().lukovi.size());
}
BENCHMARK(GradnjaHiljaduPoteza)->Unit(benchmark::kMillisecond);

void SlikaHiljaduPoteza(benchmark::State& stanje) {
    pripremiPoteze();
    const StanjePogleda p = pocetniPogled(0, 0, 10);
    const Okolnosti o;
    std::size_t elemenata = 0;
    for (auto _ : stanje) {
        const Slika s = naslikaj(crtez(), RasporedCrteza{}, p, o);
        elemenata = s.elementi.size();
        benchmark::DoNotOptimize(s.elementi.data());
    }
    stanje.counters["elemenata"] = static_cast<double>(elemenata);
}
BENCHMARK(SlikaHiljaduPoteza)->Unit(benchmark::kMillisecond);

// The classic curve that costs most to sample: the logarithmic spiral of krive_inverzije, up to
// fifty turns each way, and its image, for the start view.
void UzorciSpirale(benchmark::State& stanje) {
    Istrazivac i = istrazivacKrivih();
    i.brojevi[0].postavi(5, i);
    pripremiIstrazivanje("", i);
    uzorkuj(stanje);
}
BENCHMARK(UzorciSpirale)->Unit(benchmark::kMillisecond);

// The figure completed for the view and walked for a frame (its curves sampled), as each frame
// draws it: the tiling at the start view and a hundred times larger by the boundary, the gasket
// at the start view and a hundred times larger where A and C touch.
void ZaPogled(benchmark::State& stanje, Istrazivac (*program)(), double x, double y,
              double uvecanje) {
    const Istrazivac i = program();
    Crtez c;
    i.gradnja(i, KrugInverzije{}, c);
    const StanjePogleda p =
        pocetniPogled(x, y, 10, pomeraj(0, 0, -10) * razmera(uvecanje) * pomeraj(0, 0, 10));
    const Okolnosti o;
    std::size_t elemenata = 0;
    for (auto _ : stanje) {
        Crtez d;
        const Slika s = naslikaj(crtezZaPogled(c, p, d), RasporedCrteza{}, p, o);
        elemenata = s.elementi.size();
        benchmark::DoNotOptimize(s.elementi.data());
    }
    stanje.counters["elemenata"] = static_cast<double>(elemenata);
}
BENCHMARK_CAPTURE(ZaPogled, poplocavanje, istrazivacPoenkareovogDiska, 0, 0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZaPogled, poplocavanje_x100, istrazivacPoenkareovogDiska, 3.9, 0, 100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZaPogled, mreza, istrazivacApolonijeveMreze, 0, 0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZaPogled, mreza_x100, istrazivacApolonijeveMreze, -0.6, 1.2, 100)
    ->Unit(benchmark::kMillisecond);

// A frame of a drag in the Poincaré disk at its start view: T moved (the figure rebuilt), the
// tiling completed for the view and the whole picture walked, as a page does at each move.
void PovlacenjeUDisku(benchmark::State& stanje) {
    pripremiIstrazivanje("", istrazivacPoenkareovogDiska());
    const StanjePogleda p = pocetniPogled(0, 0, 10);
    const Okolnosti o;
    float y = rucke()[0].y;
    for (auto _ : stanje) {
        y = y == -2 ? -1.9f : -2;
        pomeriRucku(0, Tacka(rucke()[0].x, y));
        Crtez d;
        const Slika s = naslikaj(crtezZaPogled(crtez(), p, d), RasporedCrteza{}, p, o);
        benchmark::DoNotOptimize(s.elementi.data());
    }
}
BENCHMARK(PovlacenjeUDisku)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
