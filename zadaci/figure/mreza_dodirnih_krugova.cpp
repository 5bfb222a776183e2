#include "mreza_dodirnih_krugova.h"

#include "apolonijeva_mreza.h"
#include "jezik.h"

#include <cmath>

namespace {

// Circles are drawn down to this radius in pixels, and named from this one; at most so many.
constexpr double NAJMANJI_PIKSELA = 0.5;
constexpr double IMENOVAN_PIKSELA = 14;
constexpr std::size_t NAJVISE_KRUGOVA = 40000;
// Where the view gives no pixel, down to this part of the largest radius.
constexpr double BEZ_PIKSELA = 1e-3;

// The integer start: curvatures 2, 2 and 3 with the circle about them of radius 3.
const Tacka CELI_POCETAK[] = {Tacka(-1.5f, 0), Tacka(1.5f, 0), Tacka(0, 2)};

// The curvature as written: in units of the circle about the rest, where there is one, so that
// an integer start writes integers.
std::string krivina(double k, double jedinica) {
    const double v = k * jedinica;
    const double ceo = std::round(v);
    return std::fabs(v - ceo) <= 1e-9 * std::max(1.0, std::fabs(v)) ? std::to_string(long(ceo))
                                                                    : brojZaIspis(v);
}

void gradnja(const Istrazivac& program, const KrugInverzije&, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    TacanKrug k[3];
    if (!dodirniKrugovi({r[0].x, r[0].y}, {r[1].x, r[1].y}, {r[2].x, r[2].y}, k)) {
        c.opis = prevedi("A, B i C su na jednoj pravoj: nema tri kruga koji se dodiruju");
        return;
    }
    ApolonijevaMreza pocetak;
    apolonijevaMreza(k, 1e300, {0, 0, 0, 0}, SPOLJNI + 1, pocetak);
    const std::vector<KrugMreze>& p = pocetak.krugovi;
    const bool obuhvata = p.size() > SPOLJNI && p[SPOLJNI].krivina < 0;
    const double jedinica = obuhvata ? p[SPOLJNI].krug.r : 1;
    const double najveci = obuhvata ? p[SPOLJNI].krug.r : std::max({k[0].r, k[1].r, k[2].r});
    for (std::size_t i = 0; i < p.size(); ++i)
        c.krugovi.push_back(
            {p[i].krug, i < 3 ? BOJA_PREDMETA : ZELENA, krivina(p[i].krivina, jedinica)});
    c.zaPogled = [k0 = k[0], k1 = k[1], k2 = k[2], jedinica, najveci](const Oblast& vidljivo,
                                                                      double piksel, Crtez& crtez) {
        const TacanKrug tri[3] = {k0, k1, k2};
        const double najmanji = piksel > 0 ? NAJMANJI_PIKSELA * piksel : BEZ_PIKSELA * najveci;
        ApolonijevaMreza m;
        apolonijevaMreza(tri, najmanji, vidljivo, NAJVISE_KRUGOVA, m);
        // Under the five of the figure, the three in hand on top.
        std::vector<KrugCrteza> krugovi;
        for (std::size_t i = SPOLJNI + 1; i < m.krugovi.size(); ++i) {
            const KrugMreze& km = m.krugovi[i];
            const bool ime = piksel > 0 && km.krug.r >= IMENOVAN_PIKSELA * piksel;
            krugovi.push_back(
                {km.krug, ZELENA, ime ? krivina(km.krivina, jedinica) : std::string()});
        }
        crtez.krugovi.insert(crtez.krugovi.begin(), krugovi.begin(), krugovi.end());
    };
    std::string opis = prevedi(
        "Dekart: (k1 + k2 + k3 + k4)^2 = 2 (k1^2 + k2^2 + k3^2 + k4^2), u svakoj praznini k' = "
        "2 (k1 + k2 + k3) - k4; ");
    const std::string ka = krivina(p[0].krivina, jedinica), kb = krivina(p[1].krivina, jedinica),
                      kc = krivina(p[2].krivina, jedinica),
                      ku = krivina(p[UNUTRASNJI].krivina, jedinica);
    if (obuhvata)
        opis += oblikuj(prevedi("krivine u jedinicama spoljnog kruga: A %s, B %s, C %s, u njihovoj "
                                "praznini %s, spoljni %s"),
                        {ka, kb, kc, ku, krivina(p[SPOLJNI].krivina, jedinica)});
    else
        opis += oblikuj(prevedi("krivine 1/r: A %s, B %s, C %s, u njihovoj praznini %s"),
                        {ka, kb, kc, ku});
    if (!obuhvata && p.size() > SPOLJNI)
        opis += oblikuj(prevedi(", cetvrti koji dodiruje sva tri spolja %s"),
                        {krivina(p[SPOLJNI].krivina, jedinica)});
    c.opis = opis;
}

bool celiPocetak(Istrazivac& program) {
    for (std::size_t i = 0; i < 3; ++i) program.rucke[i] = CELI_POCETAK[i];
    return true;
}

}  // namespace

Istrazivac istrazivacApolonijeveMreze() {
    Istrazivac i{{CELI_POCETAK[0], CELI_POCETAK[1], CELI_POCETAK[2]}, {"A", "B", "C"}, gradnja};
    i.saKrugomInverzije = false;
    i.tasteri = {{'c', 0, prevedi("Celi pocetak"), celiPocetak, nullptr, nullptr, true}};
    return i;
}
