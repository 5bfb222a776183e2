#include "hiperbolicka_ravan.h"

#include "jezik.h"
#include "poenkareov_disk.h"

#include <cmath>

namespace {

enum : std::size_t { T, A, B, C };
const Disk DISK{0, 0, POLUPRECNIK_DISKA};
// The handles stay inside, this far from the boundary at least.
constexpr double DO_GRANICE = 0.004;
// Tiles are drawn while their vertices lie this many pixels from their centre; at most so many.
constexpr double NAJMANJA_PLOCA_PIKSELA = 2;
constexpr std::size_t NAJVISE_PLOCA = 30000;
constexpr double KORAK_IVICE = 0.25;

struct StanjeDiska {
    int p = 5, q = 4;
};
StanjeDiska& stanje(Istrazivac& p) { return stanjePrograma<StanjeDiska>(p); }
const StanjeDiska& stanje(const Istrazivac& p) { return stanjePrograma<StanjeDiska>(p); }

TacnaTacka tacna(const Tacka& t) { return {t.x, t.y}; }
std::string tacka(const TacnaTacka& t) { return tackaZaIspis(t.x, t.y); }

// A side from a to b on its line: the segment, or the arc of its circle shorter than a half
// circle, each point the chord's pushed out from the centre onto the circle. No angle is taken,
// so that both builds draw the same numbers (their libraries' sines may differ in the last bit,
// which shows where an arc ends on an axis of the tiling).
void dodajIvicu(TacnaTacka a, TacnaTacka b, const HiperbolickaPrava& p, Boja boja, Crtez& c) {
    if (p.precnik) {
        c.duzi.push_back({a.x, a.y, b.x, b.y, boja});
        return;
    }
    const TacanKrug k = p.krug;
    const TackaKrive tacka = [a, b, k](double t, TacnaTacka& x) {
        if (t <= 0 || t >= 1) {
            x = t <= 0 ? a : b;
            return true;
        }
        const double qx = (1 - t) * (a.x - k.x) + t * (b.x - k.x);
        const double qy = (1 - t) * (a.y - k.y) + t * (b.y - k.y);
        const double d = std::sqrt(qx * qx + qy * qy);
        x = {k.x + k.r * qx / d, k.y + k.r * qy / d};
        return true;
    };
    c.krive.push_back({tacka, 0, 1, KORAK_IVICE, boja});
}

// The polygon through the vertices, each side on its line.
void dodajPlocu(const std::vector<TacnaTacka>& temena, Boja boja, Crtez& c) {
    for (std::size_t i = 0; i < temena.size(); ++i) {
        const TacnaTacka a = temena[i], b = temena[(i + 1) % temena.size()];
        HiperbolickaPrava p;
        if (hiperbolickaPrava(DISK, a, b, p)) dodajIvicu(a, b, p, boja, c);
    }
}

// The tiles the view shows, under the figure's own arcs (the tile about C and its image stay on
// top): the last view's kept, as a drag of A, B or T leaves them as they were.
std::shared_ptr<const SlojPogleda> poplocavanjeZaPogled(int p, int q, TacnaTacka centar,
                                                        const Oblast& vidljivo, double piksel) {
    struct Poslednje {
        int p = 0, q = 0;
        TacnaTacka centar{};
        Oblast vidljivo{};
        double piksel = 0;
        std::shared_ptr<const SlojPogleda> sloj;
    };
    thread_local Poslednje z;
    if (z.sloj != nullptr && z.p == p && z.q == q && z.centar.x == centar.x &&
        z.centar.y == centar.y && isteOblasti(z.vidljivo, vidljivo) && z.piksel == piksel)
        return z.sloj;
    const double najmanja = piksel > 0 ? NAJMANJA_PLOCA_PIKSELA * piksel : POLUPRECNIK_DISKA * 1e-3;
    Poplocavanje t;
    poplocavanje(DISK, p, q, centar, najmanja, vidljivo, NAJVISE_PLOCA, t);
    Crtez ivice;
    for (const IvicaPloce& i : t.ivice) dodajIvicu(i.a, i.b, i.prava, ZELENA, ivice);
    auto sloj = std::make_shared<SlojPogleda>();
    sloj->krive = std::move(ivice.krive);
    sloj->duzi = std::move(ivice.duzi);
    z = {p, q, centar, vidljivo, piksel, sloj};
    return sloj;
}

void gradnja(const Istrazivac& program, const KrugInverzije&, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const StanjeDiska s = stanje(program);
    const TacnaTacka centar = tacna(r[C]);
    c.krugovi.push_back({DISK, CRNA});
    std::string opis;
    std::vector<TacnaTacka> ploca;
    if (hiperbolickoPoplocavanje(s.p, s.q)) {
        // The tile about C, and the rest as far as the view's pixels allow.
        Poplocavanje prva;
        poplocavanje(DISK, s.p, s.q, centar, 1e9, {0, 0, 0, 0}, 1, prva);
        ploca = prva.ploce.at(0).temena;
        c.zaPogled = [s, centar](const Oblast& vidljivo, double piksel, Crtez& crtez) {
            crtez.slojPogleda = poplocavanjeZaPogled(s.p, s.q, centar, vidljivo, piksel);
        };
        dodajPlocu(ploca, BOJA_PREDMETA, c);
        opis =
            oblikuj(prevedi("poplocavanje {%s, %s}: stranica %s, oko C%s"),
                    {std::to_string(s.p), std::to_string(s.q),
                     brojZaIspis(stranicaPoplocavanja(s.p, s.q)), tacka(tacnaRucka(program, C))});
    } else {
        opis = oblikuj(
            prevedi("{%s, %s} ne poplocava hiperbolicku ravan: (p - 2)(q - 2) nije vece od 4"),
            {std::to_string(s.p), std::to_string(s.q)});
    }
    HiperbolickaPrava ab;
    if (!hiperbolickaPrava(DISK, tacna(r[A]), tacna(r[B]), ab)) {
        c.opis = opis + prevedi("; A i B se poklapaju, nema prave");
        return;
    }
    // The line's whole circle, as an arc: the start view is fitted to the disk, not to it.
    if (ab.precnik)
        c.prave.push_back({ab.prava, PLAVA});
    else
        c.lukovi.push_back({{ab.krug, 0, 2 * M_PI}, PLAVA});
    std::vector<TacnaTacka> odraz;
    odraz.reserve(ploca.size());
    for (const TacnaTacka& t : ploca) odraz.push_back(odrazUPravoj(ab, t));
    dodajPlocu(odraz, CRVENA, c);
    const TacnaTacka t = tacna(r[T]), t2 = odrazUPravoj(ab, t);
    c.tacke.push_back({zaokruzena(t2), CRVENA, "T'"});
    // The numbers from the positions as typed, while the handles stay there.
    const TacnaTacka at = tacnaRucka(program, A), bt = tacnaRucka(program, B);
    HiperbolickaPrava abt;
    if (!hiperbolickaPrava(DISK, at, bt, abt) || abt.precnik != ab.precnik) abt = ab;
    const TacnaTacka tt = tacnaRucka(program, T), tt2 = odrazUPravoj(abt, tt);
    opis += prevedi("; odraz u pravoj AB je inverzija u njenom krugu");
    opis += abt.precnik ? std::string(prevedi(" (precnik)"))
                        : oblikuj(prevedi(" (centar %s, poluprecnik %s)"),
                                  {tackaZaIspis(abt.krug.x, abt.krug.y), brojZaIspis(abt.krug.r)});
    opis += oblikuj(prevedi(": T%s -> T'%s, d(T, T') = 2 d(T, AB) = %s, d(A, B) = %s"),
                    {tacka(tt), tacka(tt2), brojZaIspis(hiperbolickoRastojanje(DISK, tt, tt2)),
                     brojZaIspis(hiperbolickoRastojanje(DISK, at, bt))});
    c.opis = opis;
}

// Every handle stays inside the disk.
void pomeranje(Istrazivac& program, int ruka, Tacka t) {
    const double najvise = POLUPRECNIK_DISKA - DO_GRANICE;
    const double d = std::sqrt(double(t.x) * t.x + double(t.y) * t.y);
    Tacka& r = program.rucke[static_cast<std::size_t>(ruka)];
    r = d <= najvise ? t : Tacka(jednostruko(t.x * najvise / d), jednostruko(t.y * najvise / d));
}

// The next p (or q) after n, from 3 to NAJVECE_PQ and round, that tiles with the other.
int sledece(int n, int drugo, bool zaP) {
    for (int k = 1; k <= NAJVECE_PQ; ++k) {
        const int m = 3 + (n - 3 + k) % (NAJVECE_PQ - 2);
        if (zaP ? hiperbolickoPoplocavanje(m, drugo) : hiperbolickoPoplocavanje(drugo, m)) return m;
    }
    return n;
}

template <bool ZA_P>
bool sledeceTasterom(Istrazivac& program) {
    StanjeDiska& s = stanje(program);
    if (ZA_P)
        s.p = sledece(s.p, s.q, true);
    else
        s.q = sledece(s.q, s.p, false);
    return true;
}

template <bool ZA_P>
BrojPrograma brojPQ() {
    return {ZA_P ? "P" : "Q", [](const Istrazivac& p) { return ZA_P ? stanje(p).p : stanje(p).q; },
            [](int n, Istrazivac& p) {
                // Each alone: the pair is checked where it is drawn.
                if (n < 3 || n > NAJVECE_PQ) return false;
                (ZA_P ? stanje(p).p : stanje(p).q) = n;
                return true;
            },
            prevedi("P i Q su od 3 do 12, a (P - 2)(Q - 2) je vece od 4")};
}

}  // namespace

Istrazivac istrazivacPoenkareovogDiska() {
    Istrazivac i{{Tacka(1.2f, -2), Tacka(-2, 1.5f), Tacka(2, 2), Tacka(0, 0)},
                 {"T", "A", "B", "C"},
                 gradnja,
                 pomeranje};
    i.vlastito = StanjeDiska{};
    i.saKrugomInverzije = false;
    i.tasteri = {{'p', 0, prevedi("Sledece p"), sledeceTasterom<true>},
                 {'q', 0, prevedi("Sledece q"), sledeceTasterom<false>}};
    i.brojevi = {brojPQ<true>(), brojPQ<false>()};
    const std::string u = prevedi("unutar diska, dalje od granice od 0.004");
    i.opsezi = {u, u, u, u};
    return i;
}
