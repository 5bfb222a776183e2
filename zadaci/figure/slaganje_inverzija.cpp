/*
 * Shows the letter F carried through two inversions in turn, in k1 and then k2, or through two
 * reflections when the circles are replaced by lines. Five handles feed both modes: F places the
 * letter, and each O and R pair gives a circle or a line. The drawing is built from the handles,
 * which also decide the kind of the composition; the numbers in the text come from the typed
 * positions where these lead to the same kind. Another check on the handles tells whether a
 * special position, such as touching or parallel, holds exactly or only within tolerance.
 */
#include "slaganje_inverzija.h"

#include "jezik.h"
#include "polarne_krive.h"
#include "skoro.h"
#include "slika_duzi.h"
#include "tacne_provere.h"

#include <cmath>

namespace {

// Indices into the handles, in the order istrazivacDveInverzije lists them. Each R must directly
// follow its O: the helpers read o + 1 and pomeranje reads i - 1.
enum : std::size_t { F, O1, R1, O2, R2 };

std::string tacka(const TacnaTacka& t) { return tackaZaIspis(t.x, t.y); }

// The circle about handle o through the handle after it. At the start O1 (0, 0) and R1 (4, 0) give
// radius 4, O2 (5, 1) and R2 (8, 1) radius 3. The cast makes the subtraction run in double.
KrugInverzije krug(const std::vector<Tacka>& r, std::size_t o) {
    return {r[o].x, r[o].y, std::hypot(double(r[o + 1].x) - r[o].x, double(r[o + 1].y) - r[o].y)};
}

// The same from the positions as typed, while the handles stay there: for the numbers.
KrugInverzije tacanKrug(const Istrazivac& p, std::size_t o) {
    const TacnaTacka c = tacnaRucka(p, o), t = tacnaRucka(p, o + 1);
    return {c.x, c.y, std::hypot(t.x - c.x, t.y - c.y)};
}
bool tacnaPrava(const Istrazivac& p, std::size_t o, TacnaPrava& prava) {
    const TacnaTacka c = tacnaRucka(p, o), t = tacnaRucka(p, o + 1);
    const double ux = t.x - c.x, uy = t.y - c.y, d = std::sqrt(ux * ux + uy * uy);
    // Two points this close give no usable direction, and dividing by d would blow up. Written as
    // a negation, the test also turns away a NaN; prava is then left unset, so callers must look
    // at the result first.
    if (!(d > TOLERANCIJA)) return false;
    prava = {c.x, c.y, ux / d, uy / d};
    return true;
}
// The numbers of the typed positions where they are of the same kind as the handles'.
Slaganje zaBrojeve(const Slaganje& s, const Slaganje& tacno) {
    // Rounding can tip a borderline position into another kind. The handles' result then wins, so
    // that the words agree with what is drawn.
    return tacno.vrsta == s.vrsta ? tacno : s;
}

// Whether k1 and k2 are lines (circles through infinity), each through its two handles.
struct StanjeSlaganja {
    bool prave = false;
};
bool saPravama(const Istrazivac& p) { return stanjePrograma<StanjeSlaganja>(p).prave; }

// The line through O and R, or false where they coincide.
bool prava(const std::vector<Tacka>& r, std::size_t o, TacnaPrava& p) {
    const double ux = double(r[o + 1].x) - r[o].x, uy = double(r[o + 1].y) - r[o].y;
    const double d = std::sqrt(ux * ux + uy * uy);
    if (!(d > TOLERANCIJA)) return false;
    p = {r[o].x, r[o].y, ux / d, uy / d};
    return true;
}

// Whether the circles (or the lines) through the handles are exactly as the tolerance found
// them: one, concentric, touching, parallel.
bool tacnoTako(const Slaganje& s, const std::vector<Tacka>& r, bool prave) {
    // Only kinds that hang on an equality can be nearly true. Crossing or separate circles and
    // crossing lines survive a small change, so they fall to the default and count as exact.
    switch (s.vrsta) {
        case VrstaSlaganja::ISTO:
            // Being parallel isn't enough for one and the same line, so a shared point is asked
            // for too; for circles it takes both a common centre and equal radii.
            return prave ? tacnoParalelne(r[O1], r[R1], r[O2], r[R2]) &&
                               tacnoNaPravoj(r[O1], r[R1], r[O2], r[R2])
                         : tacnoIste(r[O1], r[O2]) && tacnoJednakeDuzi(r[O1], r[R1], r[O2], r[R2]);
        case VrstaSlaganja::TRANSLACIJA:
            return tacnoParalelne(r[O1], r[R1], r[O2], r[R2]);
        case VrstaSlaganja::HOMOTETIJA:
            return tacnoIste(r[O1], r[O2]);
        case VrstaSlaganja::PARABOLICKO:
            return tacnoSeDodiruju(r[O1], r[R1], r[O2], r[R2]);
        default:
            return true;
    }
}

// The wording for the kind found, each case using just the fields of s that belong to it. Angles
// are kept in radians and turned into degrees here.
std::string opisSlaganja(const Slaganje& s, bool prave) {
    switch (s.vrsta) {
        case VrstaSlaganja::TRANSLACIJA:
            // From the start positions the lines are y = 0 and y = 1: a point at height y goes to
            // -y and then to 2 + y, a shift by (0, 2), twice the distance between them.
            return oblikuj(prevedi("p1 i p2 su paralelne: translacija za %s, dvostruko "
                                   "rastojanje pravih, za vektor %s"),
                           {brojZaIspis(std::hypot(s.pomak.x, s.pomak.y)), tacka(s.pomak)});
        case VrstaSlaganja::ROTACIJA:
            return oblikuj(prevedi("p1 i p2 se seku u %s: rotacija oko te tacke za %s stepeni, "
                                   "dvostruki ugao izmedju pravih"),
                           {tacka(s.a), brojZaIspis(s.ugao * 180 / M_PI)});
        case VrstaSlaganja::ISTO:
            return prave ? prevedi("p1 i p2 su ista prava: identitet, svaka tacka ostaje na mestu")
                         : prevedi("k1 i k2 su isti krug: identitet, svaka tacka ostaje na mestu");
        case VrstaSlaganja::HOMOTETIJA:
            // A point at distance d from the centre goes to r1^2 / d and then to d (r2/r1)^2, so
            // radii 4 and 3 give 0.5625.
            return oblikuj(prevedi("koncentricni krugovi: homotetija sa centrom %s i "
                                   "koeficijentom (r2/r1)^2 = %s"),
                           {tacka(s.a), brojZaIspis(s.k)});
        case VrstaSlaganja::ELIPTICKO:
            return oblikuj(prevedi("krugovi se seku u %s i %s: elipticko preslikavanje, obrtanje "
                                   "oko njih za %s stepeni, dvostruki ugao izmedju krugova"),
                           {tacka(s.a), tacka(s.b), brojZaIspis(s.ugao * 180 / M_PI)});
        case VrstaSlaganja::PARABOLICKO:
            return oblikuj(prevedi("krugovi se dodiruju u %s: parabolicko preslikavanje, jedina "
                                   "nepokretna tacka je tacka dodira"),
                           {tacka(s.a)});
        case VrstaSlaganja::HIPERBOLICKO:
            return oblikuj(prevedi("krugovi se ne seku: hiperbolicko preslikavanje sa granicnim "
                                   "tackama %s i %s, koeficijent %s"),
                           {tacka(s.a), tacka(s.b), brojZaIspis(s.k)});
    }
    // Reached only by a kind with no case above.
    return "";
}

// The same with the lines p1 and p2 for k1 and k2: F' and F'' are letters again, mirrored.
void gradnjaSPravama(const Istrazivac& program, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    TacnaPrava p1, p2;
    // Both lines are needed before anything is drawn; if either pair coincides, the message is the
    // whole result.
    if (!prava(r, O1, p1) || !prava(r, O2, p2)) {
        c.opis = prevedi("O1 i R1 (ili O2 i R2) se poklapaju: nema prave");
        return;
    }
    c.prave.push_back({p1, PLAVA});
    c.prave.push_back({p2, PLAVA});
    const std::vector<Tacka> slovo = slovoF(r[F]);
    c.potezi.push_back({slovo, BOJA_PREDMETA});
    for (std::size_t i = 0; i + 1 < slovo.size(); ++i) {
        const TacnaTacka a{slovo[i].x, slovo[i].y}, b{slovo[i + 1].x, slovo[i + 1].y};
        // The point at share t of this side, from a at 0 to b at 1. It copies the ends, because
        // the curves stored in c are evaluated after this pass of the loop is over.
        const auto tacka = [a, b](double t) {
            return TacnaTacka{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        };
        // A reflected side is still straight, so a single step from 0 to 1 draws it; the circles'
        // version needs the finer KORAK_DUZI because its images bend.
        c.krive.push_back({[p1, tacka](double t, TacnaTacka& x) {
                               x = odrazUPravoj(p1, tacka(t));
                               return true;
                           },
                           0, 1, 1, NARANDZASTA});
        c.krive.push_back({[p1, p2, tacka](double t, TacnaTacka& x) {
                               x = dvaOdraza(p1, p2, tacka(t));
                               return true;
                           },
                           0, 1, 1, CRVENA});
    }
    const Slaganje s = slaganjeOdraza(p1, p2);
    TacnaPrava t1, t2;
    // The second line is computed only if the first exists, and t1 and t2 are used only when both
    // do; otherwise the handles' numbers stand.
    const Slaganje brojevi = tacnaPrava(program, O1, t1) && tacnaPrava(program, O2, t2)
                                 ? zaBrojeve(s, slaganjeOdraza(t1, t2))
                                 : s;
    // Exactness is judged on s and the handles, not on brojevi, since it is the drawn figure that
    // the remark is about.
    c.opis =
        "F -> F' (p1) -> F'' (p2): " + opisSlaganja(brojevi, true) + skoro(tacnoTako(s, r, true));
}

void gradnja(const Istrazivac& program, const KrugInverzije&, Crtez& c) {
    if (saPravama(program)) {
        gradnjaSPravama(program, c);
        return;
    }
    const std::vector<Tacka>& r = program.rucke;
    const KrugInverzije k1 = krug(r, O1), k2 = krug(r, O2);
    c.krugovi.push_back({{k1.x, k1.y, k1.r}, PLAVA, "k1"});
    c.krugovi.push_back({{k2.x, k2.y, k2.r}, PLAVA, "k2"});
    const std::vector<Tacka> slovo = slovoF(r[F]);
    c.potezi.push_back({slovo, BOJA_PREDMETA});
    for (std::size_t i = 0; i + 1 < slovo.size(); ++i) {
        const Tacka &a = slovo[i], &b = slovo[i + 1];
        // Inversion turns a side into arcs, which are drawn as such; where slikaDuzi asks for it,
        // the side is also followed point by point.
        const SlikaDuzi prva = slikaDuzi(a, b, k1);
        for (const TacanLuk& l : prva.lukovi) c.lukovi.push_back({l, NARANDZASTA});
        if (prva.tackuPoTacku)
            c.krive.push_back({tackeSlikeDuzi(a, b, k1), 0, 1, KORAK_DUZI, NARANDZASTA});
        // The second image, each point the inverse in k2 of the first's.
        c.krive.push_back({slikaKrive(tackeSlikeDuzi(a, b, k1), k2), 0, 1, KORAK_DUZI, CRVENA});
    }
    // At the start the centres are about 5.1 apart, between the radii's difference 1 and sum 7, so
    // the circles cross and the composition is elliptic.
    const Slaganje s = slaganjeInverzija(k1, k2);
    const Slaganje brojevi =
        zaBrojeve(s, slaganjeInverzija(tacanKrug(program, O1), tacanKrug(program, O2)));
    c.opis =
        "F -> F' (k1) -> F'' (k2): " + opisSlaganja(brojevi, false) + skoro(tacnoTako(s, r, false));
}

// O takes its circle along; R sets the radius, never below NAJMANJI_POLUPRECNIK.
void pomeranje(Istrazivac& program, int ruka, Tacka t) {
    std::vector<Tacka>& r = program.rucke;
    const auto i = static_cast<std::size_t>(ruka);
    if (i == O1 || i == O2) {
        // R moves by the same step as O, which keeps the radius up to rounding. It has to go
        // first, while r[i] still holds the old centre: moving O1 from (0, 0) to (1, 2) takes R1
        // from (4, 0) to (5, 2).
        r[i + 1] = Tacka(jednostruko(double(r[i + 1].x) + t.x - r[i].x),
                         jednostruko(double(r[i + 1].y) + t.y - r[i].y));
        r[i] = Tacka(t.x, t.y);
    } else if (i == R1 || i == R2) {
        const Tacka& o = r[i - 1];
        // An R dropped too near its centre is placed to the right of it at twice the least radius,
        // so the circle can't shrink to a point.
        r[i] = std::hypot(double(t.x) - o.x, double(t.y) - o.y) > NAJMANJI_POLUPRECNIK
                   ? Tacka(t.x, t.y)
                   : Tacka(jednostruko(o.x + 2 * NAJMANJI_POLUPRECNIK), o.y);
    } else {
        r[i] = Tacka(t.x, t.y);
    }
}

}  // namespace

// The outline of the letter, 1.4 wide and 2 high, with f at its lower left corner. The first point
// is repeated at the end to close it, so 11 points make the 10 sides the drawing loops go through.
std::vector<Tacka> slovoF(Tacka f) {
    static const float OBLIK[][2] = {{0, 0},       {0, 2},       {1.4f, 2}, {1.4f, 1.6f},
                                     {0.4f, 1.6f}, {0.4f, 1.2f}, {1, 1.2f}, {1, 0.8f},
                                     {0.4f, 0.8f}, {0.4f, 0},    {0, 0}};
    std::vector<Tacka> v;
    for (const auto& p : OBLIK) v.emplace_back(f.x + p[0], f.y + p[1]);
    return v;
}

Istrazivac istrazivacDveInverzije() {
    // The handles stand in the order of the enum above, and gradnja and pomeranje find them by
    // that position alone.
    Istrazivac i{{Tacka(1, 1), Tacka(0, 0), Tacka(4, 0), Tacka(5, 1), Tacka(8, 1)},
                 {"F", "O1", "R1", "O2", "R2"},
                 gradnja,
                 pomeranje};
    i.saKrugomInverzije = false;
    // Must be in place before the key, the number or the drawing asks saPravama, which reads the
    // mode from here.
    i.vlastito = StanjeSlaganja{};
    i.tasteri = {{'l', 0, prevedi("Prave"),
                  [](Istrazivac& p) {
                      stanjePrograma<StanjeSlaganja>(p).prave = !saPravama(p);
                      return true;
                  },
                  saPravama}};
    i.brojevi = {{"PRAVE", [](const Istrazivac& p) { return saPravama(p) ? 1 : 0; },
                  [](int n, Istrazivac& p) {
                      // Values other than 0 and 1 are refused with the mode unchanged.
                      if (n != 0 && n != 1) return false;
                      stanjePrograma<StanjeSlaganja>(p).prave = n == 1;
                      return true;
                  },
                  prevedi("PRAVE je 0 (krugovi) ili 1 (prave kroz O1 i R1, O2 i R2)")}};
    return i;
}
