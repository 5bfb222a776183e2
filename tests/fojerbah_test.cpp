// Feuerbach's theorem: for a table of triangles (acute, right, obtuse, nearly flat, isosceles,
// far from O) the nine-point circle touches the incircle from inside and each excircle from
// outside, to 1e-9; the proof's circle about M is orthogonal to the incircle and the excircle
// opposite A, and the nine-point circle's image in it is a line that touches both.

#include "fojerbah.h"
#include "dokaz_fojerbaha.h"
#include "koraci.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double rastojanje(const TacanKrug& p, const TacanKrug& q) {
    return std::hypot(p.x - q.x, p.y - q.y);
}
double odPrave(const TacnaPrava& p, double x, double y) {
    return std::fabs((x - p.x) * p.uy - (y - p.y) * p.ux);
}

struct Trougao {
    const char* ime;
    TacnaTacka a, b, c;
};
const Trougao TROUGLOVI[] = {
    {"acute", {-1, 4}, {-4, -2}, {5, -2}},
    {"right", {0, 0}, {4, 0}, {0, 3}},
    {"obtuse", {0, 0}, {10, 0}, {1, 1}},
    {"nearly flat", {0, 0}, {10, 0}, {3, 0.01}},
    {"flat to a hair of the collinear, A between B and C", {1, 0.0003}, {-3, 0}, {3, 0}},
    {"isosceles, the apex A", {0, 6}, {-2, 0}, {2, 0}},
    {"far from O", {1000.5, -2000.25}, {1007, -1995}, {996, -1990.5}},
};

TEST(Fojerbah, KrugDevetTacakaDodirujeSvaCetiri) {
    for (const Trougao& t : TROUGLOVI) {
        SCOPED_TRACE(t.ime);
        KrugoviTrougla k;
        ASSERT_TRUE(krugoviTrougla(t.a, t.b, t.c, k));
        const TacanKrug& n = k.devetTacaka;
        const double mera = std::max(1.0, n.r);
        EXPECT_NEAR(n.r - k.upisani.r, rastojanje(n, k.upisani), 1e-9 * mera);
        for (const TacanKrug& s : k.spolja)
            EXPECT_NEAR(n.r + s.r, rastojanje(n, s), 1e-9 * std::max(mera, s.r));
        // It passes through the sides' midpoints.
        for (const auto& [p, q] : {std::pair{t.a, t.b}, {t.b, t.c}, {t.c, t.a}})
            EXPECT_NEAR(n.r, std::hypot((p.x + q.x) / 2 - n.x, (p.y + q.y) / 2 - n.y), 1e-9 * mera);
    }
    KrugoviTrougla k;
    EXPECT_FALSE(krugoviTrougla({0, 0}, {1, 1}, {2, 2}, k));
}

TEST(Fojerbah, DokazInverzijom) {
    for (const Trougao& t : TROUGLOVI) {
        SCOPED_TRACE(t.ime);
        KrugoviTrougla k;
        ASSERT_TRUE(krugoviTrougla(t.a, t.b, t.c, k));
        const DokazFojerbaha f = dokazFojerbaha(t.a, t.b, t.c);
        const double mera = std::max(1.0, k.devetTacaka.r);
        const auto ortogonalan = [&](const TacanKrug& s) {
            const double d = std::hypot(s.x - f.inverzija.x, s.y - f.inverzija.y);
            return std::fabs(d * d - s.r * s.r - f.inverzija.r * f.inverzija.r);
        };
        if (!f.imaSliku) {  // b = c: D and E are M, where the circles touch BC and each other
            EXPECT_LT(f.inverzija.r, 1e-9 * mera);
            continue;
        }
        EXPECT_LT(ortogonalan(k.upisani), 1e-9 * mera * mera);
        EXPECT_LT(ortogonalan(k.spolja[0]), 1e-9 * mera * std::max(mera, k.spolja[0].r));
        EXPECT_NEAR(k.upisani.r, odPrave(f.slika, k.upisani.x, k.upisani.y), 1e-9 * mera);
        EXPECT_NEAR(k.spolja[0].r, odPrave(f.slika, k.spolja[0].x, k.spolja[0].y),
                    1e-9 * std::max(mera, k.spolja[0].r));
        // The second tangent, not BC itself: its direction differs.
        const double bcx = t.c.x - t.b.x, bcy = t.c.y - t.b.y;
        EXPECT_GT(std::fabs(f.slika.ux * bcy - f.slika.uy * bcx) / std::hypot(bcx, bcy), 1e-6);
    }
    EXPECT_FALSE(dokazFojerbaha({0, 6}, {-2, 0}, {2, 0}).imaSliku);
}

// The program at each step: the five circles always, M, D and E from the second, the circle of
// inversion from the third, the red line from the fourth, the four points of contact at the last.
TEST(Fojerbah, ProgramKorakPoKorak) {
    for (int n = 1; n <= KORAKA_FOJERBAHA; ++n) {
        SCOPED_TRACE(n);
        Istrazivac i = istrazivacFojerbaha();
        ASSERT_TRUE(i.brojevi.at(0).postavi(n, i));
        Crtez c;
        i.gradnja(i, KrugInverzije{}, c);
        EXPECT_EQ(n >= 3 ? 6u : 5u, c.krugovi.size());
        EXPECT_EQ(n >= 4 ? 1u : 0u, c.prave.size());
        EXPECT_EQ((n >= 2 ? 3u : 0u) + (n >= 5 ? 4u : 0u), c.tacke.size());
        EXPECT_EQ(0u, c.opis.find("korak " + std::to_string(n) + " od 5")) << c.opis;
    }
    Istrazivac i = istrazivacFojerbaha();
    i.rucke = {Tacka(0, 0), Tacka(1, 1), Tacka(2, 2)};
    Crtez c;
    i.gradnja(i, KrugInverzije{}, c);
    EXPECT_TRUE(c.krugovi.empty());
    EXPECT_NE(std::string::npos, c.opis.find("nema trougla"));
}

// The degenerate triangles say what holds there: isosceles (b = c), no circle to invert in
// from the third step, and no inversion's words; equilateral, the nine-point circle is the
// incircle, said so, no point of contact marked for it and its distance of centres 0.00, not a
// rounding's digits; nearly flat, said so where the view shows ABC as all but a point.
TEST(Fojerbah, IzrodjeniTrouglovi) {
    const struct {
        const char* ime;
        std::vector<Tacka> rucke;
        int korak;
        const char* ima;
        const char* nema;
        std::size_t tacaka;
    } slucajevi[] = {
        {"isosceles 2",
         {Tacka(0, 5), Tacka(-3, 0), Tacka(3, 0)},
         2,
         "Ovde je b = c: D i E su u M",
         "nema u cemu",
         3},
        {"isosceles 3",
         {Tacka(0, 5), Tacka(-3, 0), Tacka(3, 0)},
         3,
         "nema u cemu invertovati",
         "ortogonalan",
         3},
        {"isosceles 4",
         {Tacka(0, 5), Tacka(-3, 0), Tacka(3, 0)},
         4,
         "u M dodiruje BC",
         "slika prava",
         3},
        {"isosceles 5",
         {Tacka(0, 5), Tacka(-3, 0), Tacka(3, 0)},
         5,
         "dodiruje oba kruga u M, bez inverzije",
         "Ta prava",
         7},
        {"equilateral 1",
         {Tacka(0, 5.196152423f), Tacka(-3, 0), Tacka(3, 0)},
         1,
         "k9 je sam upisani krug",
         "e-1",
         0},
        {"equilateral 5",
         {Tacka(0, 5.196152423f), Tacka(-3, 0), Tacka(3, 0)},
         5,
         "svaki spolja upisani krug dodiruje u sredini njegove stranice",
         "dodiruje oba kruga u M",
         6},
        {"equilateral 5: |NI|",
         {Tacka(0, 5.196152423f), Tacka(-3, 0), Tacka(3, 0)},
         5,
         "|NI| = 0.00 = R/2 - r",
         "e-1",
         6},
        {"nearly flat 1: its circles thousands of times ABC",
         {Tacka(1, 0.001f), Tacka(-3, 0), Tacka(3, 0)},
         1,
         "Trougao je skoro pljosnat",
         "jednakostranican",
         0},
        {"scalene 1",
         {Tacka(-2, 4), Tacka(-4, -2), Tacka(6, -2)},
         1,
         "k9 dodiruje sva cetiri.",
         "pljosnat",
         0},
        {"scalene 5",
         {Tacka(-2, 4), Tacka(-4, -2), Tacka(6, -2)},
         5,
         "Ta prava dodiruje",
         "jednakostranican",
         7},
    };
    for (const auto& t : slucajevi) {
        SCOPED_TRACE(t.ime);
        Istrazivac i = istrazivacFojerbaha();
        ASSERT_TRUE(i.brojevi.at(0).postavi(t.korak, i));
        i.rucke = t.rucke;
        Crtez c;
        i.gradnja(i, KrugInverzije{}, c);
        EXPECT_NE(std::string::npos, c.opis.find(t.ima)) << c.opis;
        EXPECT_EQ(std::string::npos, c.opis.find(t.nema)) << c.opis;
        EXPECT_EQ(t.tacaka, c.tacke.size());
        EXPECT_EQ(t.korak >= 3 && t.ime[0] == 's' ? 6u : 5u, c.krugovi.size());
    }
}

}  // namespace
