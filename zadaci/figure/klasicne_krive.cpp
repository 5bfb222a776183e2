/*
 * Shows one of five curves given in polar form about O, with its inverse, steered by the handles
 * that belong to that curve. The four handles exist all the time; postaviKrivu gives those of the
 * chosen curve a starting place and sets the others to NAN, which pomeranje uses to ignore them.
 * pomeranje also keeps the handles where the formulas are defined, and gradnjaIz relies on that
 * when it divides by distances and takes logarithms. The chosen number lives in Kriva, which the
 * keys, KRIVA= and the builder share.
 */
#include "klasicne_krive.h"

#include "jezik.h"
#include "polarne_krive.h"

#include <algorithm>
#include <cmath>

namespace {

// Indices into rucke; the names and the ranges in istrazivacKrivih are listed in this same order.
enum { V, D, H, K };
// The upper bound for KRIVA=; a further curve also needs a case in gradnjaIz, its handles in
// postaviKrivu and a key.
constexpr int KRIVIH = 5;
constexpr double NAJMANJE_OV = 0.05;  // the vertex never on O
constexpr double KORAK = M_PI / 64;   // the longest step of the polar angle before halving

// What the program keeps beside its handles: which curve it shows.
struct Kriva {
    int broj = 1;
};
// The circle of inversion is the suite's, about O: its radius, before the frame sets R.
constexpr double POLUPRECNIK = KrugInverzije{}.r;

std::string tacka(const TacnaTacka& t) { return tackaZaIspis(t.x, t.y); }
std::string broj(double v) { return brojZaIspis(v); }

// The object from t od to dokle, and its image, the inverse of each of its points.
void dodajKrivu(Crtez& c, const KrugInverzije& k, const TackaKrive& predmet, double od,
                double dokle) {
    // Object and image share one range of t, because inversion in a circle about O keeps the polar
    // angle of each point.
    c.krive.push_back({predmet, od, dokle, KORAK, BOJA_PREDMETA});
    c.krive.push_back({slikaKrive(predmet, k), od, dokle, KORAK, CRVENA});
}

// The spirals' parameters from their handles.
double parametarA(const TacnaTacka& h) { return h.x / (2 * M_PI); }
// Solves y = R e^(b pi / 2) for b, so K on the circle of inversion gives b = 0. It needs y > 0,
// which pomeranje keeps.
double parametarB(const TacnaTacka& kk) { return 2 / M_PI * std::log(kk.y / POLUPRECNIK); }

// The curve of the handles at rucka(i), and its words.
template <typename Rucka>
void gradnjaIz(const Istrazivac& program, const KrugInverzije& k, Crtez& c, Rucka rucka) {
    // A point at distance r from O has its image at distance q / r, hence the q / l, q / a and q *
    // q / (a * a) in the words below.
    const double q = k.r * k.r;
    const TacnaTacka v = rucka(V);
    const double ov = std::hypot(v.x, v.y), fi = std::atan2(v.y, v.x);
    // The sign is written out by hand so that a negative angle reads as t plus its size, not as
    // minus a minus.
    const std::string osa = fi == 0  ? std::string("(t)")
                            : fi > 0 ? "(t - " + broj(fi) + ")"
                                     : "(t + " + broj(-fi) + ")";
    switch (stanjePrograma<Kriva>(program).broj) {
        case 1: {
            // At the vertex the cosine is 1 and r = l / 2, so l has to be twice |OV|. V(3, 0)
            // gives l = 6 and, with R = 5, the cardioid r = 25 / 6 (1 + cos t).
            const double l = 2 * ov;
            dodajKrivu(c, k, konikaOkoZize(l, 1, fi), fi - M_PI, fi + M_PI);
            // The cardioid's farthest point from O, at distance 2q / l on the axis, is added to
            // what the view must hold: 8.33 for V(3, 0) and R = 5.
            c.uPogledu.emplace_back(jednostruko(2 * q / l * std::cos(fi)),
                                    jednostruko(2 * q / l * std::sin(fi)));
            c.opis =
                oblikuj(prevedi("parabola sa zizom u O i temenom V%1$s: r = %2$s / (1 + "
                                "cos%3$s) -> kardioida sa siljkom u O: r = %4$s (1 + cos%3$s)"),
                        {tacka(v), broj(l), osa, broj(q / l)});
            return;
        }
        case 2: {
            const double a = ov;
            const TackaKrive grana = jednakostranaHiperbola(a, fi);
            // cos(2(t - fi)) is positive only within pi / 4 of the axis on either side of O, so
            // each branch gets its own quarter turn, this one through V.
            dodajKrivu(c, k, grana, fi - M_PI / 4, fi + M_PI / 4);
            dodajKrivu(c, k, grana, fi + 3 * M_PI / 4, fi + 5 * M_PI / 4);
            c.uPogledu.emplace_back(jednostruko(q / a * std::cos(fi)),
                                    jednostruko(q / a * std::sin(fi)));
            c.opis = oblikuj(prevedi("jednakostrana hiperbola sa centrom u O i temenom V%1$s: r^2 "
                                     "= %2$s / cos(2%3$s) -> Bernulijeva lemniskata: r^2 = %4$s "
                                     "cos(2%3$s)"),
                             {tacka(v), broj(a * a), osa, broj(q * q / (a * a))});
            return;
        }
        case 3: {
            const TacnaTacka d = rucka(D);
            const double vd = std::hypot(d.x - v.x, d.y - v.y);
            // This choice of l puts the vertex back on V, since l / (1 + e) = |OV|. V(2, 0) and
            // D(6, 0) give vd = 4, e = 0.5 and l = 3, and then r = 3 / 1.5 = 2 on the axis.
            const double e = ov / vd, l = e * (ov + vd);
            dodajKrivu(c, k, konikaOkoZize(l, e, fi), fi - M_PI, fi + M_PI);
            c.uPogledu.emplace_back(jednostruko(q / ov * std::cos(fi)),
                                    jednostruko(q / ov * std::sin(fi)));
            const char* ime = e < 1   ? prevedi("elipsa")
                              : e > 1 ? prevedi("hiperbola")
                                      : prevedi("parabola");
            c.opis = oblikuj(prevedi("%1$s sa zizom u O, ekscentricitet e = %2$s, teme V%3$s, "
                                     "direktrisa kroz D%4$s: r = %5$s / (1 + %2$s cos%6$s) -> "
                                     "Paskalov puz: r = %7$s (1 + %2$s cos%6$s)"),
                             {ime, broj(e), tacka(v), tacka(d), broj(l), osa, broj(q / l)});
            return;
        }
        case 4: {
            const TacnaTacka h = rucka(H);
            const double a = parametarA(h);
            // Three turns from O outwards; at t = 0 the spiral is in O itself, so its image starts
            // at infinity.
            dodajKrivu(c, k, arhimedovaSpirala(a), 0, 6 * M_PI);
            c.opis = oblikuj(prevedi("Arhimedova spirala r = %s t, tacka H%s za t = 2 pi -> "
                                     "hiperbolicka spirala r = %s / t"),
                             {broj(a), tacka(h), broj(q / a)});
            return;
        }
        default: {
            const TacnaTacka kk = rucka(K);
            const double b = parametarB(kk);
            double od = 0, dokle = 2 * M_PI;
            // With b = 0 the spiral is the circle of inversion: one turn draws it, and the
            // division by b below is avoided.
            if (b != 0) {
                // From where it is far below a pixel to far beyond the view, at most 100 turns.
                const double t1 = std::log(NAJMANJI_POLUPRECNIK_SPIRALE / POLUPRECNIK) / b;
                const double t2 = std::log(NAJVECI_POLUPRECNIK_SPIRALE / POLUPRECNIK) / b;
                // A negative b swaps t1 and t2, hence the min and max. For b = 0.1 and R = 5 they
                // are about -154 and 122 and stay as they are; for b = 0.01 both ends are cut to
                // 100 pi, about 314.
                od = std::max(std::min(t1, t2), -100 * M_PI);
                dokle = std::min(std::max(t1, t2), 100 * M_PI);
            }
            dodajKrivu(c, k, logaritamskaSpirala(k.r, b), od, dokle);
            c.opis = oblikuj(prevedi("logaritamska spirala r = %s e^(%s t), tacka K%s za t = pi/2 "
                                     "-> logaritamska spirala r = %s e^(%s t), njen odraz u osi x"),
                             {broj(k.r), broj(b), tacka(kk), broj(q / k.r), broj(-b)});
            return;
        }
    }
}

// The curve from the handles; its numbers from the positions as typed, while the handles stay
// there.
void gradnja(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    gradnjaIz(program, k, c, [&](int i) {
        const Tacka& t = program.rucke[static_cast<std::size_t>(i)];
        return TacnaTacka{t.x, t.y};
    });
    // The second run draws into a figure of its own, of which only the words are kept, so the
    // curves stay with the handles.
    Crtez reci;
    gradnjaIz(program, k, reci,
              [&](int i) { return tacnaRucka(program, static_cast<std::size_t>(i)); });
    c.opis = reci.opis;
}

// Starts the curve afresh, so choosing the one already shown also puts its handles back. The
// handles must already be four, because they are written by index.
void postaviKrivu(int n, Istrazivac& program) {
    stanjePrograma<Kriva>(program).broj = n;
    std::vector<Tacka>& r = program.rucke;
    const Tacka nema(NAN, NAN);
    r[V] = n == 1 ? Tacka(3, 0) : n == 2 ? Tacka(3, 0) : n == 3 ? Tacka(2, 0) : nema;
    // With V(2, 0) this gives e = 2 / 4 = 0.5, an ellipse.
    r[D] = n == 3 ? Tacka(6, 0) : nema;
    r[H] = n == 4 ? Tacka(jednostruko(2 * M_PI * 0.5), 0) : nema;
    // Starts at b = 0.1, which with R = 5 puts K at y of about 5.85.
    r[K] = n == 5 ? Tacka(0, jednostruko(POLUPRECNIK * std::exp(0.1 * M_PI / 2))) : nema;
}

void pomeranje(Istrazivac& program, int i, Tacka t) {
    std::vector<Tacka>& r = program.rucke;
    Tacka& h = r[static_cast<std::size_t>(i)];
    if (!ruckaUCrtezu(h)) return;  // a handle of another curve
    if (i == V) {
        const double d = std::hypot(double(t.x), double(t.y));
        if (d < NAJMANJE_OV) {
            // A position too near O is pushed out along its own direction, (0, 0.01) to (0, 0.05);
            // O itself has no direction and goes to the positive x axis.
            const double u = d > 0 ? std::atan2(double(t.y), t.x) : 0;
            t = Tacka(jednostruko(NAJMANJE_OV * std::cos(u)),
                      jednostruko(NAJMANJE_OV * std::sin(u)));
        }
        // The directrix goes along, the eccentricity kept.
        if (ruckaUCrtezu(r[D])) {
            // h is still the old vertex here, so e must be read before h = t below. Moving V from
            // (2, 0) to (4, 0) with D at (6, 0) keeps e = 0.5 and takes D to (12, 0).
            const double ov = std::hypot(double(h.x), double(h.y));
            const double e = ov / std::hypot(double(r[D].x) - h.x, double(r[D].y) - h.y);
            r[D] = direktrisa(t, e);
        }
        h = t;
    } else if (i == D) {
        // Onto the axis beyond V, e from its least to its greatest.
        const Tacka& v = r[V];
        const double ov = std::hypot(double(v.x), double(v.y));
        const double ux = v.x / ov, uy = v.y / ov;
        // The signed distance from V along the axis, so a drag to the side slides D and one behind
        // V stops at the nearest allowed place. For |OV| = 2 it is held between 0.2 (e = 10) and
        // 40 (e = 0.05).
        const double vd = std::clamp((t.x - double(v.x)) * ux + (t.y - double(v.y)) * uy,
                                     ov / NAJVECI_EKSCENTRICITET, ov / NAJMANJI_EKSCENTRICITET);
        h = direktrisa(v, ov / vd);
    } else if (i == H) {
        // Only x counts, held to at least 2 pi * 0.01, about 0.063, so that a stays positive and q
        // / a finite.
        h = Tacka(std::max(t.x, jednostruko(2 * M_PI * NAJMANJE_A)), 0);
    } else {
        // The limits are b = -1 and b = 1 turned into heights, about 1.04 and 24.05 for R = 5, so
        // the logarithm in parametarB gets a positive number.
        h = Tacka(0, std::clamp(t.y, jednostruko(POLUPRECNIK * std::exp(-NAJVECE_B * M_PI / 2)),
                                jednostruko(POLUPRECNIK * std::exp(NAJVECE_B * M_PI / 2))));
    }
}

template <int N>
bool krivaTasterom(Istrazivac& program) {
    postaviKrivu(N, program);
    return true;
}
template <int N>
bool jeKriva(const Istrazivac& program) {
    return stanjePrograma<Kriva>(program).broj == N;
}

}  // namespace

Istrazivac istrazivacKrivih() {
    Istrazivac i{std::vector<Tacka>(4), {"V", "D", "H", "K"}, gradnja, pomeranje};
    // vlastito must hold a Kriva before postaviKrivu stores the number in it.
    i.vlastito = Kriva{};
    postaviKrivu(1, i);
    i.tasteri = {{'1', 0, prevedi("Parabola"), krivaTasterom<1>, jeKriva<1>},
                 {'2', 0, prevedi("Hiperbola"), krivaTasterom<2>, jeKriva<2>},
                 {'3', 0, prevedi("Elipsa"), krivaTasterom<3>, jeKriva<3>},
                 {'4', 0, prevedi("Arhimedova spirala"), krivaTasterom<4>, jeKriva<4>},
                 {'5', 0, prevedi("Logaritamska spirala"), krivaTasterom<5>, jeKriva<5>}};
    i.brojevi = {{"KRIVA", [](const Istrazivac& p) { return stanjePrograma<Kriva>(p).broj; },
                  [](int n, Istrazivac& p) {
                      // Refused before anything changes, so a number out of range leaves the curve
                      // and its handles as they were.
                      if (n < 1 || n > KRIVIH) return false;
                      postaviKrivu(n, p);
                      return true;
                  },
                  prevedi("KRIVA je 1 (parabola), 2 (jednakostrana hiperbola), 3 (elipsa ili "
                          "hiperbola), 4 (Arhimedova spirala) ili 5 (logaritamska spirala)")}};
    i.opsezi = {prevedi("teme krive (KRIVA=1, 2 ili 3), dalje od O nego 0.05"),
                prevedi("na osi iza temena V, e od 0.05 do 10 (KRIVA=3)"),
                prevedi("na pozitivnom delu ose x, a = x / (2 pi) od 0.01 (KRIVA=4)"),
                prevedi("na pozitivnom delu ose y, b od -1 do 1 (KRIVA=5)")};
    // The circle gets no handle here: the curves are measured from (0, 0), and parametarB uses
    // POLUPRECNIK where the spiral is drawn with k.r, which fit only while the circle keeps its
    // default place and radius.
    return i;
}
