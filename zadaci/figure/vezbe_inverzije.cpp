/*
 * Steps a student through a set of rounds as a small state machine: proveri scores the answer
 * once, dalje opens the next round, and past the last one it starts another set. The handles hold
 * where the answer lies, while the Vezba kept in the program holds its kind, whether a hand has
 * moved it and which round is on. gradnja only reads this state and draws from it. After a change
 * of seed, set or level the rounds must be built again before one is opened.
 */
#include "vezbe_inverzije.h"

#include "izvestaj_vezbe.h"
#include "jezik.h"
#include "koraci_inverzne_tacke.h"
#include "reci_vezbe.h"
#include "stanje_vezbe.h"
#include "zapis_vezbe.h"

#include <chrono>
#include <cmath>
#include <random>

namespace {

// The handles: the image point; the image circle's centre and a point of it; two points of the
// image line. Those the answer does not use are out of the figure.
enum Rucka { SLIKA, CENTAR, NA_KRUGU, PRVA, DRUGA, RUCKI };
constexpr Boja BOJA_ODGOVORA = 1;  // green: the answer as it is placed

Vezba& vezba(Istrazivac& p) { return stanjePrograma<Vezba>(p); }
const Vezba& vezba(const Istrazivac& p) { return stanjePrograma<Vezba>(p); }

// The steady clock never runs backwards but counts from an arbitrary start, so only the difference
// of two readings means anything; the record therefore stores elapsed seconds.
double sekunde() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int novoSeme() {
    std::random_device izvor;
    return 1 + static_cast<int>(izvor() % NAJVECE_SEME);
}

TacnaTacka tacka(const Tacka& t) { return {t.x, t.y}; }

// The answer's handles at their start (odgovorNaPocetku), rounded as handles are.
void postaviOdgovor(Istrazivac& p) {
    Vezba& v = vezba(p);
    v.dirnut = false;
    // All of them go out first, so a finished set shows none and a change of kind leaves no handle
    // of the old kind behind.
    for (Tacka& t : p.rucke) t = Tacka(NAN, NAN);
    if (gotovo(v)) return;
    const Odgovor o = odgovorNaPocetku(v.runde[static_cast<std::size_t>(v.runda)], v.odgovor);
    const std::size_t prva = v.odgovor == Oblik::TACKA  ? SLIKA
                             : v.odgovor == Oblik::KRUG ? CENTAR
                                                        : PRVA;
    p.rucke[prva] = zaokruzena(o.prva);
    if (v.odgovor != Oblik::TACKA) p.rucke[prva + 1] = zaokruzena(o.druga);
}

// A hand has moved the answer: from now on it answers.
void pomeranje(Istrazivac& p, int i, Tacka t) {
    p.rucke[static_cast<std::size_t>(i)] = t;
    if (!vezba(p).provereno) vezba(p).dirnut = true;
}

void pocniRundu(Istrazivac& p) {
    Vezba& v = vezba(p);
    v.provereno = false;
    // A line or a circle starts with a circle answer even when its image is a line. The kind is
    // set before postaviOdgovor, which picks the handles by it.
    if (!gotovo(v))
        v.odgovor = oblikPredmeta(v.runde[static_cast<std::size_t>(v.runda)].vrsta) == Oblik::TACKA
                        ? Oblik::TACKA
                        : Oblik::KRUG;
    postaviOdgovor(p);
}

// Set n of the seed (a teacher's), or a set of a new seed of its own.
void pocniSet(Istrazivac& p, int set = 1) {
    Vezba& v = vezba(p);
    // Without a given seed each set draws a new one and is number 1; with it the seed stays and
    // the set number moves on.
    if (!v.zadato) v.seme = novoSeme();
    v.set = v.zadato ? set : 1;
    napraviRunde(v);
    v.runda = 0;
    v.provere.clear();
    v.ocene.clear();
    v.pocetak = sekunde();
    v.proteklo = v.trajanje = 0;
    pocniRundu(p);
}

// A point has one handle, so it stands in both places. The floats widen to double without change,
// and the record can write them back as floats.
Odgovor odgovor(const Istrazivac& p) {
    const Vezba& v = vezba(p);
    const std::vector<Tacka>& r = p.rucke;
    switch (v.odgovor) {
        case Oblik::TACKA:
            return {Oblik::TACKA, tacka(r[SLIKA]), tacka(r[SLIKA])};
        case Oblik::KRUG:
            return {Oblik::KRUG, tacka(r[CENTAR]), tacka(r[NA_KRUGU])};
        default:
            return {Oblik::PRAVA, tacka(r[PRVA]), tacka(r[DRUGA])};
    }
}

bool proveri(Istrazivac& p) {
    Vezba& v = vezba(p);
    if (gotovo(v) || v.provereno) return false;
    const Odgovor o = odgovor(p);
    const Runda& r = v.runde[static_cast<std::size_t>(v.runda)];
    // Full marks depend on p.piksel as it is now, so the share is worked out once and kept with
    // the answer for scoring it again from a record.
    const Provera pr{o, v.dirnut, punPogodak(r.k, p.piksel)};
    const Ocena c = oceni(r, o, pr.pun, pr.dirnut);
    v.provere.push_back(pr);
    v.ocene.push_back(c);
    v.provereno = true;
    v.proteklo = sekunde() - v.pocetak;
    javiRundu(v, o, c);
    return true;
}
bool mozeProvera(const Istrazivac& p) { return !gotovo(vezba(p)) && !vezba(p).provereno; }

bool dalje(Istrazivac& p) {
    Vezba& v = vezba(p);
    if (gotovo(v)) {
        pocniSet(p, v.set + 1);
        return true;
    }
    if (!v.provereno) return false;
    // From the last round this step makes gotovo true. pocniRundu still runs then: it clears
    // provereno and takes the handles out.
    ++v.runda;
    if (gotovo(v)) {
        v.trajanje = sekunde() - v.pocetak;
        javiKraj(v);
    }
    pocniRundu(p);
    return true;
}
bool mozeDalje(const Istrazivac& p) { return gotovo(vezba(p)) || vezba(p).provereno; }

// The answer as a circle or as a line, for an object that is not a point, before the check.
template <Oblik O>
bool biraj(Istrazivac& p) {
    Vezba& v = vezba(p);
    if (gotovo(v) || v.provereno || v.odgovor == Oblik::TACKA || v.odgovor == O) return false;
    v.odgovor = O;
    postaviOdgovor(p);
    return true;
}
template <Oblik O>
bool jeOdgovor(const Istrazivac& p) {
    return vezba(p).odgovor == O;
}
bool mozeBirati(const Istrazivac& p) {
    const Vezba& v = vezba(p);
    return !gotovo(v) && !v.provereno && v.odgovor != Oblik::TACKA;
}

// The construction's lines from O through what gives the image, and the points on them.
void konstrukcija(const Runda& r, Crtez& c) {
    const TacnaTacka o{r.k.x, r.k.y};
    const auto duz = [&](TacnaTacka a, TacnaTacka b) {
        c.duzi.push_back({a.x, a.y, b.x, b.y, POMOCNA});
    };
    const auto slika = [&](TacnaTacka t) {
        TacnaTacka s{NAN, NAN};
        slikaTacke(t.x, t.y, r.k, s.x, s.y);
        return s;
    };
    // The far one of two points, a little past it.
    const auto zrak = [&](TacnaTacka a, TacnaTacka b) {
        const TacnaTacka d =
            std::hypot(a.x - o.x, a.y - o.y) > std::hypot(b.x - o.x, b.y - o.y) ? a : b;
        // A point and its image lie on one ray from O, so reaching the farther shows both: with r
        // = 2 a point at distance 1 has its image at 4, and the line ends at 4.4.
        duz(o, {o.x + 1.1 * (d.x - o.x), o.y + 1.1 * (d.y - o.y)});
    };
    switch (oblikPredmeta(r.vrsta) == Oblik::TACKA ? VrstaRunde::TACKA_UNUTRA : r.vrsta) {
        case VrstaRunde::TACKA_UNUTRA:
            zrak(r.tacka, slika(r.tacka));
            break;
        case VrstaRunde::PRAVA_VAN_CENTRA: {
            // The image is a circle through O with OF' as diameter, so F' fixes it: with r = 2 and
            // F at distance 4, F' is at 1 and the circle's radius is 0.5.
            const TacnaTacka f = podnozjeCentra(r.prava, r.k);
            zrak(f, slika(f));
            c.tacke.push_back({zaokruzena(f), POMOCNA, "F"});
            c.tacke.push_back({zaokruzena(slika(f)), CRVENA, "F'"});
            break;
        }
        case VrstaRunde::KRUG_KROZ_CENTAR:
        case VrstaRunde::KRUG_VAN_CENTRA: {
            // The line of centres cuts K at its near and far points, whose images end a diameter
            // of the image circle: with r = 2, K's centre at distance 3 and its radius 1, points
            // at 2 and 4 go to 2 and 1. When K passes through O the near point is O, which has no
            // image, so only D is drawn. K's centre must not be O, since d divides.
            const double d = std::hypot(r.krug.x - o.x, r.krug.y - o.y);
            const double ux = (r.krug.x - o.x) / d, uy = (r.krug.y - o.y) / d;
            const TacnaTacka bliza{r.krug.x - r.krug.r * ux, r.krug.y - r.krug.r * uy};
            const TacnaTacka dalja{r.krug.x + r.krug.r * ux, r.krug.y + r.krug.r * uy};
            zrak(dalja, slika(dalja));
            c.tacke.push_back({zaokruzena(dalja), POMOCNA, "D"});
            c.tacke.push_back({zaokruzena(slika(dalja)), CRVENA, "D'"});
            if (r.vrsta == VrstaRunde::KRUG_VAN_CENTRA) {
                zrak(bliza, slika(bliza));
                c.tacke.push_back({zaokruzena(bliza), POMOCNA, "E"});
                c.tacke.push_back({zaokruzena(slika(bliza)), CRVENA, "E'"});
            }
            break;
        }
        case VrstaRunde::KRUG_ORTOGONALAN: {
            // The tangent points: on both circles, r from O.
            const double d = std::hypot(r.krug.x - o.x, r.krug.y - o.y);
            const double ux = (r.krug.x - o.x) / d, uy = (r.krug.y - o.y) / d;
            // Circles at right angles have d squared equal to the sum of the squared radii. T lies
            // a along the line of centres and h beside it: radii 3 and 4 give d = 5, a = 1.8, h =
            // 2.4, and T is 3 from O, so inversion leaves it in place.
            const double a = r.k.r * r.k.r / d, h = std::sqrt(r.k.r * r.k.r - a * a);
            int i = 1;
            for (const double z : {1.0, -1.0}) {
                const TacnaTacka t{o.x + a * ux - z * h * uy, o.y + a * uy + z * h * ux};
                duz(o, t);
                c.tacke.push_back({zaokruzena(t), POMOCNA, "T" + std::to_string(i++)});
            }
            break;
        }
        default:
            break;
    }
}

// The circle passed in is ignored, since each round brings its own in r.k.
void gradnja(const Istrazivac& p, const KrugInverzije&, Crtez& c) {
    const Vezba& v = vezba(p);
    if (gotovo(v)) {
        c.opis = c.zaCitaca = opisKraja(v);
        return;
    }
    const Runda& r = v.runde[static_cast<std::size_t>(v.runda)];
    c.krugovi.push_back({{r.k.x, r.k.y, r.k.r}, PLAVA});
    // The answer's start, marked while it waits there.
    const Odgovor o = odgovor(p);
    if (!v.dirnut && !v.provereno) {
        const TacnaTacka m = pocetakOdgovora(r);
        c.krugovi.push_back({{m.x, m.y, 0.04 * polaPogledaVezbe(r)}, POMOCNA});
    }
    c.tacke.push_back({zaokruzena({r.k.x, r.k.y}), CRNA, "O"});
    switch (oblikPredmeta(r.vrsta)) {
        case Oblik::TACKA:
            c.tacke.push_back({zaokruzena(r.tacka), BOJA_PREDMETA, "A"});
            break;
        case Oblik::PRAVA:
            c.prave.push_back({r.prava, BOJA_PREDMETA});
            break;
        case Oblik::KRUG:
            c.krugovi.push_back({r.krug, BOJA_PREDMETA, "K"});
            break;
    }
    // The answer as it stands.
    const std::vector<Tacka>& h = p.rucke;
    if (v.odgovor == Oblik::KRUG) {
        const double rr =
            std::hypot(double(h[NA_KRUGU].x) - h[CENTAR].x, double(h[NA_KRUGU].y) - h[CENTAR].y);
        // Skips a radius of zero, and NaN too, as the comparison is then false.
        if (rr > 0) c.krugovi.push_back({{h[CENTAR].x, h[CENTAR].y, rr}, BOJA_ODGOVORA});
    }
    TacnaPrava m{};
    if (v.odgovor == Oblik::PRAVA && pravaKroz(h[PRVA], h[DRUGA], r.k, m))
        c.prave.push_back({m, BOJA_ODGOVORA});
    if (v.provereno) {
        konstrukcija(r, c);
        if (oblikSlike(r.vrsta) == Oblik::TACKA) {
            c.tacke.push_back({zaokruzena(slikaTackeRunde(r)), CRVENA, "A'"});
        } else {
            const SlikaKrive s = slikaRunde(r);
            if (s.vrsta == VrstaSlike::KRUG) c.krugovi.push_back({s.krug, CRVENA});
            if (s.vrsta == VrstaSlike::PRAVA) c.prave.push_back({s.prava, CRVENA});
        }
    }
    // The view: the square about O.
    const double pola = polaPogledaVezbe(r);
    // Two opposite corners span the square: O at (1, 2) and half a side of 5 give (-4, -3) and (6,
    // 7).
    for (const double z : {-1.0, 1.0})
        c.uPogledu.push_back(zaokruzena({r.k.x + z * pola, r.k.y + z * pola}));
    c.opis = opisRunde(v, r, o);
    c.zaCitaca = reciZaCitaca(v, r, o);
}

}  // namespace

Istrazivac vezbeInverzije() {
    Istrazivac i{
        std::vector<Tacka>(RUCKI, Tacka(NAN, NAN)), {"A'", "S", "T", "P", "Q"}, gradnja, pomeranje};
    i.saKrugomInverzije = false;
    i.stalno = "SEME=1";
    // The Vezba must be in place before pocniSet, which reads and fills it.
    i.vlastito = Vezba{};
    pocniSet(i);
    i.tasteri = {
        {'\r', 0, prevedi("Proveri"), proveri, nullptr, mozeProvera},
        {' ', 0, prevedi("Dalje"), dalje, nullptr, mozeDalje, true},
        {'k', 0, prevedi("Krug"), biraj<Oblik::KRUG>, jeOdgovor<Oblik::KRUG>, mozeBirati},
        {'l', 0, prevedi("Prava"), biraj<Oblik::PRAVA>, jeOdgovor<Oblik::PRAVA>, mozeBirati}};
    i.brojevi = {{"SEME", [](const Istrazivac& p) { return vezba(p).seme; },
                  [](int n, Istrazivac& p) {
                      if (n < 0 || n > NAJVECE_SEME) return false;
                      vezba(p).seme = n;
                      // Without this flag pocniSet would draw a new seed over n.
                      vezba(p).zadato = true;
                      pocniSet(p);
                      return true;
                  },
                  oblikuj(prevedi("SEME je seme vezbi, ceo broj od 0 do %s: isto seme, iste runde"),
                          {std::to_string(NAJVECE_SEME)})},
                 {"NIVO", [](const Istrazivac& p) { return vezba(p).nivo; },
                  [](int n, Istrazivac& p) {
                      if (n < 1 || n > NAJVISI_NIVO) return false;
                      vezba(p).nivo = n;
                      pocniSet(p);
                      return true;
                  },
                  prevedi("NIVO je 1 (tacke), 2 (prave i krugovi) ili 3 (sve, krug inverzije "
                          "pomeren)")}};
    // The progress, after the seed and the level that its rounds come from.
    i.zapisi = {{"VEZBA", [](const Istrazivac& p) { return zapisVezbe(vezba(p)); },
                 [](const std::string& z, Istrazivac& p) {
                     if (!procitajZapisVezbe(z, vezba(p))) return false;
                     // The start is dated back so that the clock goes on: with 90 seconds recorded
                     // it lies 90 seconds ago.
                     vezba(p).pocetak = sekunde() - vezba(p).proteklo;
                     // postaviOdgovor clears the flag, so the recorded one is held over the call.
                     const bool dirnut = vezba(p).dirnut;
                     postaviOdgovor(p);
                     vezba(p).dirnut = dirnut;
                     return true;
                 },
                 prevedi("VEZBA je tok seta: set_runda_sekunde_odgovor i proverene runde, kako "
                         "ih program ispisuje")}};
    return i;
}
