/*
 * Builds two proofs as step-by-step drawings. The two functions at the end pair a set of named
 * start handles with a drawing function and a number of steps. The drawing function reads the
 * handles and the current step, then fills the Crtez with shapes and a caption. Degenerate input
 * ends the drawing early, with a caption that says why and whatever shapes were added before that
 * point. In Ptolemy's proof the picture comes from the handles and the numbers from tacnaRucka, so
 * the two can differ by the handles' rounding.
 */
#include "dokazi_inverzijom.h"

#include "apolonijevi_krugovi.h"
#include "jezik.h"
#include "koraci.h"
#include "koraci_inverzne_tacke.h"
#include "skoro.h"
#include "tacne_provere.h"

#include <algorithm>
#include <cmath>

namespace {

// How many steps each proof has: the captions' switches below end with the last.
constexpr int KORAKA_PTOLOMEJA = 4;
constexpr int KORAKA_APOLONIJA = 6;

// Widens to double before subtracting, so the difference is not rounded to the handles' precision
// first.
double duzina(const Tacka& a, const Tacka& b) {
    return std::hypot(double(b.x) - a.x, double(b.y) - a.y);
}
std::string broj(double v) { return brojZaIspis(v); }

// Whether the points lie exactly as the tolerance found them: on one circle, on one line, two
// neighbours one point.
bool tacnoTako(const Tacka& a, const Tacka& b, const Tacka& c, const Tacka& d,
               PolozajPtolomeja polozaj) {
    switch (polozaj) {
        case PolozajPtolomeja::NA_KRUGU:
            return tacnoNaKrugu(a, b, c, d);
        case PolozajPtolomeja::NA_PRAVOJ:
            return tacnoNaPravoj(a, b, c, d);
        case PolozajPtolomeja::SUSEDNE_U_TACKI:
            // Only neighbours count, D and A among them. Opposite points that meet give no
            // equality: with A = C the left side is 0 and the right is 2 |AB| |AD|.
            return tacnoIste(a, b) || tacnoIste(b, c) || tacnoIste(c, d) || tacnoIste(d, a);
        default:
            // The general position rests on no tolerance, so there is nothing to qualify with
            // "nearly".
            return true;
    }
}

// What the numbers say of the two sides: equal, where the points lie so (nearly, where only
// the tolerance says so), or less, written with the digits it takes to show it.
std::string straneZaIspis(double leva, double desna, PolozajPtolomeja polozaj, bool tacno) {
    // Only the general position may read as less. Where the points were found on a circle, on a
    // line or coinciding, a small difference between the sides must not contradict the equality in
    // the words.
    const bool manje = polozaj == PolozajPtolomeja::OPSTI && leva < desna;
    const int k = manje ? dodatnihZaRazliku(leva, desna) : 0;
    std::string s = " |AC| |BD| = " + brojZaIspis(leva, k) +
                    ", |AB| |CD| + |AD| |BC| = " + brojZaIspis(desna, k) + ": ";
    switch (manje ? PolozajPtolomeja::OPSTI : polozaj) {
        case PolozajPtolomeja::NA_KRUGU:
            return s + prevedi("jednakost, A, B, C i D leze tim redom na krugu") + skoro(tacno);
        case PolozajPtolomeja::NA_PRAVOJ:
            return s + prevedi("jednakost, A, B, C i D leze tim redom na pravoj") + skoro(tacno);
        case PolozajPtolomeja::SUSEDNE_U_TACKI:
            return s + prevedi("jednakost, dve susedne tacke se poklapaju") + skoro(tacno);
        default:
            // In the general position, sides that compute as equal, or the left as larger, are
            // written as an equality; gradnjaPtolomeja uses the same condition for its picture.
            return s + (manje ? prevedi("manje") : prevedi("jednakost"));
    }
}

// The lengths of the triangle B'C'D'; where the inequality is strict, with the digits it takes
// for the sum of the first two, as written, to exceed the third.
std::string duzineSlikeZaIspis(double bc, double cd, double bd, bool stroga) {
    // Compares the lengths as written, not as computed, since rounding can hide a strict
    // inequality. At the start position they are about 2.84576, 2.37123 and 5.21686: two decimals
    // give 2.85 + 2.37 = 5.22, a tie, three give 2.846 + 2.371 = 5.217, a tie again, and four give
    // 2.8458 + 2.3712 = 5.2170 > 5.2169. The bound of 17 ends the search if no number of digits
    // shows it.
    int k = 0;
    while (stroga && k < 17 &&
           uporediZbir(brojZaIspis(bc, k), brojZaIspis(cd, k), brojZaIspis(bd, k)) <= 0)
        ++k;
    return "; |B'C'| = " + brojZaIspis(bc, k) + ", |C'D'| = " + brojZaIspis(cd, k) +
           ", |B'D'| = " + brojZaIspis(bd, k);
}

// Shapes accumulate: a step keeps what the earlier ones drew, hence the n >= tests. The
// quadrilateral, its diagonals and the two sides of the inequality belong to every step.
void gradnjaPtolomeja(const Istrazivac& program, const KrugInverzije&, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const int n = korak(program);
    const Tacka &a = r[0], &b = r[1], &cc = r[2], &d = r[3];
    c.potezi.push_back({{a, b, cc, d, a}, BOJA_PREDMETA});
    c.duzi.push_back({a.x, a.y, cc.x, cc.y, POMOCNA});
    c.duzi.push_back({b.x, b.y, d.x, d.y, POMOCNA});
    // The numbers from the positions as given, where the command line gave them.
    const TacnaTacka ta = tacnaRucka(program, 0), tb = tacnaRucka(program, 1),
                     tc = tacnaRucka(program, 2), td = tacnaRucka(program, 3);
    double leva, desna;
    straneNejednakosti(ta, tb, tc, td, leva, desna);
    // The position is judged on the handles, which are what the picture shows, while leva and
    // desna come from the given positions.
    const PolozajPtolomeja polozaj = polozajPtolomeja(a, b, cc, d);
    // One rule for the words and the picture.
    const bool jednakost = polozaj != PolozajPtolomeja::OPSTI || !(leva < desna);
    // Made before the images are, because the early return below needs these numbers too.
    const std::string brojevi =
        straneZaIspis(leva, desna, polozaj, tacnoTako(a, b, cc, d, polozaj));
    // About A: the images of B, C and D.
    const KrugInverzije okoA{a.x, a.y, POLUPRECNIK_PTOLOMEJA};
    // tacke, imena and slike run in parallel: index 0 is B, 1 is C and 2 is D.
    const Tacka* tacke[3] = {&b, &cc, &d};
    const char* const imena[3] = {"B", "C", "D"};
    TacnaTacka slike[3];
    for (int i = 0; i < 3; ++i)
        if (!slikaTacke(tacke[i]->x, tacke[i]->y, okoA, slike[i].x, slike[i].y)) {
            // With B at A both sides are |AC| |AD|, and with C at A the left side is 0. Returning
            // here also keeps the divisions by distances from A further down from being reached.
            c.opis = natpisKoraka(program, oblikuj(prevedi("%s je u A, centru inverzije: nema "
                                                           "slike, a nejednakost je tu ocigledna."),
                                                   {imena[i]})) +
                     brojevi;
            return;
        }
    if (n >= 2) {
        c.krugovi.push_back({{a.x, a.y, POLUPRECNIK_PTOLOMEJA}, PLAVA});
        for (int i = 0; i < 3; ++i) {
            c.duzi.push_back({a.x, a.y, slike[i].x, slike[i].y, POMOCNA});
            c.tacke.push_back({zaokruzena(slike[i]), CRVENA, std::string(imena[i]) + "'"});
        }
    }
    if (n >= 3)
        c.potezi.push_back({{zaokruzena(slike[0]), zaokruzena(slike[1]), zaokruzena(slike[2]),
                             zaokruzena(slike[0])},
                            CRVENA});
    const double k2 = POLUPRECNIK_PTOLOMEJA * POLUPRECNIK_PTOLOMEJA;
    const auto tacnaDuzina = [](const TacnaTacka& p, const TacnaTacka& q) {
        return std::hypot(q.x - p.x, q.y - p.y);
    };
    // The image lengths follow from the original distances by |B'C'| = k^2 |BC| / (|AB| |AC|), not
    // from slike, which carry the handles' rounding. At the start position this is 25 * 5.831 /
    // (5.657 * 9.055), about 2.846.
    const double bc = k2 * tacnaDuzina(tb, tc) / (tacnaDuzina(ta, tb) * tacnaDuzina(ta, tc));
    const double cd = k2 * tacnaDuzina(tc, td) / (tacnaDuzina(ta, tc) * tacnaDuzina(ta, td));
    const double bd = k2 * tacnaDuzina(tb, td) / (tacnaDuzina(ta, tb) * tacnaDuzina(ta, td));
    if (n >= 4 && jednakost) {
        // The circle (or the line) through A, B, C, D, and its image, the line B'D'.
        TacnaPrava p;
        // In the equality case C' lies between B' and D', so these two fix the line even where C'
        // falls on one of them.
        if (pravaKroz(zaokruzena(slike[0]), zaokruzena(slike[2]), okoA, p))
            c.prave.push_back({p, CRVENA});
    }
    std::string natpis;
    switch (n) {
        case 1:
            natpis = prevedi(
                "Cetiri tacke A, B, C, D; Ptolomejeva nejednakost: |AC| |BD| <= |AB| |CD| + "
                "|AD| |BC|.");
            break;
        case 2:
            natpis = prevedi(
                "Inverzija oko A poluprecnikom k = 5: B', C' i D' leze na polupravama iz A, "
                "i |AB| |AB'| = k^2.");
            break;
        case 3:
            natpis = prevedi(
                "Duzine slike iz rastojanja: |B'C'| = k^2 |BC| / (|AB| |AC|), i tako |C'D'| i "
                "|B'D'|.");
            break;
        default:
            natpis = prevedi(
                "Nejednakost trougla |B'C'| + |C'D'| >= |B'D'|, pomnozena sa |AB| |AC| |AD| "
                "/ k^2, je Ptolomejeva; jednakost je tacno kada C' lezi na duzi B'D', tj. "
                "kada A, B, C, D leze tim redom na krugu ili na pravoj, cija je slika prava "
                "B'D'.");
    }
    // The two sides close the caption at every step; the image lengths join them from the third,
    // where the triangle B'C'D' appears.
    c.opis = natpisKoraka(program, natpis) + brojevi;
    if (n >= 3) c.opis += duzineSlikeZaIspis(bc, cd, bd, !jednakost);
}

// The eight shades of the solutions: apart from the object's purple, the handles' magenta and
// the background, and from one another.
constexpr float NIJANSE[8][3] = {{0.8f, 0, 0},     {0.9f, 0.45f, 0},  {0, 0.55f, 0},
                                 {0, 0.55f, 0.6f}, {0, 0.2f, 0.9f},   {0.45f, 0.25f, 0},
                                 {0.6f, 0.6f, 0},  {0.2f, 0.2f, 0.2f}};

// Unlike Ptolemy's steps, these replace one another: the reduction is shown on steps 2 to 5 and
// gone on step 6, where all the solutions are drawn. The three given circles stay throughout.
void gradnjaApolonija(const Istrazivac& program, const KrugInverzije&, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const int n = korak(program);
    TacanKrug k[3];
    for (int i = 0; i < 3; ++i) {
        // Handles come in pairs, centre and then a point of the circle: circle i takes r[2i] and
        // r[2i + 1]. At the start the radii are 1.5, 2 and 1.
        const Tacka &m = r[2 * std::size_t(i)], &t = r[2 * std::size_t(i) + 1];
        k[i] = {m.x, m.y, duzina(m, t)};
        c.krugovi.push_back({k[i], BOJA_PREDMETA, "K" + std::to_string(i + 1)});
    }
    // Written as a negated "greater than", so that a radius that is not a number is refused as
    // well. The check comes after the loop above, so all three circles are already in the picture.
    for (const TacanKrug& kk : k)
        if (!(kk.r > TOLERANCIJA * 5)) {
            c.opis =
                natpisKoraka(program, prevedi("Poluprecnik kruga je 0: tacka T je na centru."));
            return;
        }
    // Filled by the call below with the reduction for one solution, which steps 2 to 5 draw.
    RedukcijaApolonija red{};
    const std::vector<TacanKrug> resenja = resenjaApolonija(k, &red);
    const std::string koliko = oblikuj(prevedi(" Resenja: %s."), {std::to_string(resenja.size())});
    // Step 1 only states the problem, so it keeps its own caption and shows a count of 0. Later
    // steps must stop here, before red is read without a solution behind it.
    if (resenja.empty() && n > 1) {
        c.opis =
            natpisKoraka(program, prevedi("Nijedan krug ne dodiruje sva tri: kod ovih krugova nema "
                                          "resenja (na primer, jedan je unutar drugog, a treci van "
                                          "njega).")) +
            koliko;
        return;
    }
    // The amount by which the radii change. With the start radii 1.5, 2 and 1 it is 1: the third
    // circle shrinks to the point P, and the others become 0.5 or 2.5 and 1 or 3, depending on the
    // signs.
    const double r3 = std::min({k[0].r, k[1].r, k[2].r});
    if (n >= 2 && n <= 5) {
        // A circle reduced to radius 0 has no outline to draw; P is marked separately below.
        for (const TacanKrug& s : red.smanjeni)
            if (s.r > 0) c.krugovi.push_back({s, POMOCNA});
        c.tacke.push_back({zaokruzena({red.okoP.x, red.okoP.y}), CRNA, "P"});
    }
    if (n >= 3 && n <= 4) {
        c.krugovi.push_back({{red.okoP.x, red.okoP.y, red.okoP.r}, PLAVA});
        // A circle through the centre of inversion becomes a line, any other a circle, and an
        // image of radius 0 is drawn as a point.
        for (const SlikaKrive& s : red.slike) {
            if (s.vrsta == VrstaSlike::PRAVA) c.prave.push_back({s.prava, POMOCNA});
            if (s.vrsta == VrstaSlike::KRUG && s.krug.r > 0) c.krugovi.push_back({s.krug, POMOCNA});
            if (s.vrsta == VrstaSlike::KRUG && s.krug.r == 0)
                c.tacke.push_back({zaokruzena({s.krug.x, s.krug.y}), POMOCNA, ""});
        }
    }
    if (n == 4) c.prave.push_back({red.tangenta, CRVENA});
    // The circle through P, and the solution it becomes once its radius is changed back by r.
    if (n == 5) {
        c.krugovi.push_back({red.krozP, POMOCNA});
        c.krugovi.push_back({red.resenje, CRVENA});
    }
    if (n >= 6)
        for (std::size_t i = 0; i < resenja.size(); ++i) {
            // Labelled from 1 in the order of resenja. The colour is BEZ_BOJE because the shade
            // copied into nijansa sets the solutions apart; the remainder by 8 keeps the index
            // inside the table.
            KrugCrteza s{resenja[i], BEZ_BOJE, std::to_string(i + 1)};
            std::copy(NIJANSE[i % 8], NIJANSE[i % 8] + 3, s.nijansa);
            c.krugovi.push_back(s);
        }
    std::string natpis;
    switch (n) {
        case 1:
            natpis = prevedi("Tri kruga K1, K2 i K3; trazimo svaki krug koji dodiruje sva tri.");
            break;
        case 2:
            natpis = oblikuj(prevedi("Poluprecnicima dodamo ili oduzmemo najmanji, r = %s: "
                                     "najmanji krug postaje tacka P, a trazeni krug, promenjen za "
                                     "r, prolazi kroz P i dodiruje druga dva."),
                             {broj(r3)});
            break;
        case 3:
            natpis = prevedi(
                "Inverzija oko P: druga dva kruga postaju krugovi (ili prave), a krug kroz P "
                "postaje prava.");
            break;
        case 4:
            natpis = prevedi(
                "Zajednicka tangenta te dve slike je slika trazenog kruga: prava koja dodiruje "
                "obe.");
            break;
        case 5:
            natpis = prevedi(
                "Inverzija nazad daje krug kroz P; promenjen nazad za r, to je krug koji "
                "dodiruje sva tri: jedno resenje.");
            break;
        default:
            natpis = prevedi(
                "Isto sa ostalim znacima i ostalim tangentama: sva resenja, svako svojom "
                "bojom.");
    }
    c.opis = natpisKoraka(program, natpis) + koliko;
}

}  // namespace

// The handles' order is fixed by gradnjaPtolomeja, which reads them by index as A, B, C and D.
Istrazivac dokazPtolomeja() {
    Istrazivac i = saKoracima({{Tacka(-4, 1), Tacka(0, 5), Tacka(5, 2), Tacka(2, -4)},
                               {"A", "B", "C", "D"},
                               gradnjaPtolomeja},
                              KORAKA_PTOLOMEJA);
    // The drawing function ignores the KrugInverzije it is passed and makes its own circle about
    // A.
    i.saKrugomInverzije = false;
    return i;
}

// The order centre, point, centre, point must stay, as gradnjaApolonija finds a circle's two
// handles by index.
Istrazivac problemApolonija() {
    Istrazivac i = saKoracima(
        {{Tacka(-6, -3), Tacka(-4.5f, -3), Tacka(5, -2), Tacka(7, -2), Tacka(0, 5), Tacka(1, 5)},
         {"C1", "T1", "C2", "T2", "C3", "T3"},
         gradnjaApolonija},
        KORAKA_APOLONIJA);
    i.saKrugomInverzije = false;
    return i;
}
