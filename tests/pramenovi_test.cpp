// Pencils of circles: every circle and line of one pencil meets every one of the other at right
// angles (to 1e-9), for each kind and a table of point pairs; inverted in the circle about A
// through B, the circles about the limit points become circles about B and those through A
// lines through B, and a touching pencil's circles parallel lines. The program draws both.

#include "pramenovi.h"
#include "pramenovi_krugova.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// |c1 c2|^2 = r1^2 + r2^2, to 1e-9 of the larger square.
::testing::AssertionResult ortogonalni(const TacanKrug& a, const TacanKrug& b) {
    const double d2 = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    const double r2 = a.r * a.r + b.r * b.r;
    if (std::fabs(d2 - r2) <= 1e-9 * std::max(1.0, std::max(d2, r2)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << d2 << " against " << r2;
}
double odPrave(const TacnaPrava& p, double x, double y) {
    return std::fabs((x - p.x) * p.uy - (y - p.y) * p.ux);
}

const TacnaTacka PAROVI[][2] = {
    {{-2, 0}, {2, 0}}, {{1, 1}, {4, 5}}, {{-3, 2}, {-3.5, 1.2}}, {{100, -50}, {130, 10}}};

TEST(Pramenovi, SvakiKrugJednogOrtogonalanNaSvakiDrugog) {
    for (const VrstaPramena v :
         {VrstaPramena::KROZ_TACKE, VrstaPramena::DODIRNI, VrstaPramena::GRANICNE_TACKE})
        for (const auto& ab : PAROVI) {
            SCOPED_TRACE(static_cast<int>(v));
            Pramen prvi, drugi;
            pramenovi(v, ab[0], ab[1], prvi, drugi);
            ASSERT_GE(prvi.krugovi.size(), 10u);
            ASSERT_GE(drugi.krugovi.size(), 10u);
            const double mera = std::hypot(ab[1].x - ab[0].x, ab[1].y - ab[0].y);
            for (const TacanKrug& a : prvi.krugovi) {
                for (const TacanKrug& b : drugi.krugovi) EXPECT_TRUE(ortogonalni(a, b));
                // A line is orthogonal to a circle through its centre.
                for (const TacnaPrava& p : drugi.prave)
                    EXPECT_NEAR(0, odPrave(p, a.x, a.y), 1e-9 * mera);
            }
            for (const TacnaPrava& p : prvi.prave) {
                for (const TacanKrug& b : drugi.krugovi)
                    EXPECT_NEAR(0, odPrave(p, b.x, b.y), 1e-9 * mera);
                for (const TacnaPrava& q : drugi.prave)
                    EXPECT_NEAR(0, p.ux * q.ux + p.uy * q.uy, 1e-12);
            }
            // Each pencil's own: through a and b, or touching at a, or about the limit points.
            for (const TacanKrug& k : (v == VrstaPramena::GRANICNE_TACKE ? drugi : prvi).krugovi) {
                const double r = std::hypot(ab[0].x - k.x, ab[0].y - k.y);
                EXPECT_NEAR(k.r, r, 1e-9 * std::max(1.0, k.r));
            }
        }
}

TEST(Pramenovi, InverzijaDajeKoncentricneKrugoveIPrave) {
    for (const auto& ab : PAROVI) {
        const TacnaTacka a = ab[0], b = ab[1];
        const KrugInverzije k = inverzijaPramena(a, b);
        const double mera = k.r;
        Pramen krozTacke, granicne;
        pramenovi(VrstaPramena::KROZ_TACKE, a, b, krozTacke, granicne);
        for (const TacanKrug& c : granicne.krugovi) {
            const SlikaKrive s = slikaKruga(c, k);
            ASSERT_EQ(VrstaSlike::KRUG, s.vrsta);
            EXPECT_NEAR(b.x, s.krug.x, 1e-9 * mera);
            EXPECT_NEAR(b.y, s.krug.y, 1e-9 * mera);
        }
        for (const TacanKrug& c : krozTacke.krugovi) {
            const SlikaKrive s = slikaKruga(c, k);
            ASSERT_EQ(VrstaSlike::PRAVA, s.vrsta);
            EXPECT_NEAR(0, odPrave(s.prava, b.x, b.y), 1e-9 * mera);
        }
        Pramen dodirni, normalni;
        pramenovi(VrstaPramena::DODIRNI, a, b, dodirni, normalni);
        for (const Pramen* p : {&dodirni, &normalni}) {
            const SlikaKrive prva = slikaKruga(p->krugovi.front(), k);
            for (const TacanKrug& c : p->krugovi) {
                const SlikaKrive s = slikaKruga(c, k);
                ASSERT_EQ(VrstaSlike::PRAVA, s.vrsta);
                EXPECT_NEAR(0, s.prava.ux * prva.prava.uy - s.prava.uy * prva.prava.ux, 1e-9);
            }
        }
    }
    // A and B together: no pencil.
    Pramen p, q;
    pramenovi(VrstaPramena::KROZ_TACKE, {1, 1}, {1, 1}, p, q);
    EXPECT_TRUE(p.krugovi.empty() && q.krugovi.empty());
}

// The program draws both pencils, and with the inversion their images and its circle.
TEST(Pramenovi, Program) {
    Istrazivac i = istrazivacPramenova();
    Crtez c;
    i.gradnja(i, KrugInverzije{}, c);
    Pramen prvi, drugi;
    pramenovi(VrstaPramena::GRANICNE_TACKE, {-2, 0}, {2, 0}, prvi, drugi);
    EXPECT_EQ(prvi.krugovi.size() + drugi.krugovi.size(), c.krugovi.size());
    EXPECT_NE(std::string::npos, c.opis.find("granicnim tackama"));
    ASSERT_TRUE(i.brojevi.at(1).postavi(1, i));
    Crtez s;
    i.gradnja(i, KrugInverzije{}, s);
    EXPECT_GT(s.krugovi.size() + s.prave.size(), 2 * (c.krugovi.size() + c.prave.size()));
    EXPECT_NE(std::string::npos, s.opis.find("koncentricni"));
}

// Each pencil's line is drawn and named beside its circles, in every kind.
TEST(Pramenovi, ReciImenujuPrave) {
    const struct {
        int pramen;
        const char* prva;
        const char* druga;
    } slucajevi[] = {{1, "kroz A(-2.00, 0.00) i B(2.00, 0.00) i prava AB (ljubicasti)",
                      "i simetrala duzi AB (narandzasti)"},
                     {2, "i ta prava (ljubicasti)", "i ta normala (narandzasti)"},
                     {3, "i simetrala duzi AB (ljubicasti)", "i prava AB (narandzasti)"}};
    for (const auto& s : slucajevi) {
        Istrazivac i = istrazivacPramenova();
        ASSERT_TRUE(i.brojevi.at(0).postavi(s.pramen, i));
        Crtez c;
        i.gradnja(i, KrugInverzije{}, c);
        EXPECT_EQ(2u, c.prave.size()) << s.pramen;
        EXPECT_NE(std::string::npos, c.opis.find(s.prva)) << c.opis;
        EXPECT_NE(std::string::npos, c.opis.find(s.druga)) << c.opis;
    }
}

}  // namespace
