// The explorers without a window: their start figures and boxes, the figure rebuilt as a handle
// moves, the degenerate positions, the numbers, and the limits: a line and a circle brought
// towards O and onto it, with the image drawn where it truly is at every step.

#include "istrazivaci.h"
#include "argumenti.h"
#include "bitovi.h"
#include "konstrukcije.h"
#include "krive_provera.h"
#include "primene.h"
#include "scena.h"
#include "stanje_pogleda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class Istrazivanje : public ::testing::Test {
protected:
    void pripremi(const Istrazivac& i) {
        vratiScenuNaPocetak();
        ::testing::internal::CaptureStdout();
        pripremiIstrazivanje("tekst \n", i);
        EXPECT_EQ("tekst \n", ::testing::internal::GetCapturedStdout());
        min = minTacka;
        max = maxTacka;
    }

    // Moves a handle as a drag step does and checks what must always hold afterwards.
    void pomeri(int i, Tacka t) {
        pomeriRucku(i, t);
        ocekujPocetakCrteza();
        EXPECT_BITS(min.x, minTacka.x);  // the camera's box stays as it was at the start
        EXPECT_BITS(max.y, maxTacka.y);
    }

    // The circle of inversion first, its centre the handle O, and only numbers.
    static void ocekujPocetakCrteza() {
        const Crtez& c = crtez();
        ASSERT_FALSE(c.krugovi.empty());
        EXPECT_EQ(PLAVA, c.krugovi[0].boja);
        ASSERT_GE(imenaRucki().size(), 2u);
        const Tacka& o = rucke()[rucke().size() - 2];
        EXPECT_EQ(std::hypot(double(rucke().back().x) - o.x, double(rucke().back().y) - o.y),
                  c.krugovi[0].k.r);
        EXPECT_EQ("O", imenaRucki()[imenaRucki().size() - 2]);
        EXPECT_EQ("R", imenaRucki().back());
        EXPECT_EQ(c.krugovi[0].k.x, rucke()[rucke().size() - 2].x);
        EXPECT_EQ(c.krugovi[0].k.y, rucke()[rucke().size() - 2].y);
        for (const TackaCrteza& t : c.tacke) EXPECT_NE("O", t.ime) << "O twice";
        for (const TackaCrteza& t : c.tacke)
            EXPECT_TRUE(std::isfinite(t.t.x) && std::isfinite(t.t.y)) << t.ime;
        for (const KrugCrteza& k : c.krugovi) EXPECT_TRUE(std::isfinite(k.k.x + k.k.y + k.k.r));
        for (const PravaCrteza& p : c.prave)
            EXPECT_TRUE(std::isfinite(p.p.x + p.p.y + p.p.ux + p.p.uy));
    }

    static std::vector<KrugCrteza> krugovi(Boja boja) {
        std::vector<KrugCrteza> r;
        for (const KrugCrteza& k : crtez().krugovi)
            if (k.boja == boja) r.push_back(k);
        return r;
    }
    static std::vector<PravaCrteza> prave(Boja boja) {
        std::vector<PravaCrteza> r;
        for (const PravaCrteza& p : crtez().prave)
            if (p.boja == boja) r.push_back(p);
        return r;
    }
    static const TackaCrteza* tacka(const std::string& ime) {
        for (const TackaCrteza& t : crtez().tacke)
            if (t.ime == ime) return &t;
        return nullptr;
    }

    Tacka min, max;
};

TEST_F(Istrazivanje, TackaPocinjeKaoTackaUKruguSaCentrom) {
    pripremi(istrazivacTacke(Tacka(3, 3)));
    ocekujPocetakCrteza();
    EXPECT_EQ((std::vector<std::string>{"A", "O", "R"}), imenaRucki());
    EXPECT_BITS(5.0f, rucke()[2].x);  // R on the circle, to the right of O
    EXPECT_BITS(0.0f, rucke()[2].y);
    const TackaCrteza* slika = tacka("A'");
    ASSERT_NE(nullptr, slika);
    EXPECT_EQ(CRVENA, slika->boja);
    EXPECT_BITS(4.1666665f, slika->t.x);
    EXPECT_BITS(4.1666665f, slika->t.y);
    EXPECT_BITS(-5.0f, minTacka.x);
    EXPECT_BITS(5.0f, maxTacka.y);
    EXPECT_EQ(1u, crtez().krugovi.size());
    EXPECT_TRUE(crtez().prave.empty());
    EXPECT_EQ("A(3.00, 3.00) -> A'(4.17, 4.17)", opisIstrazivanja());
}

TEST_F(Istrazivanje, TackaPrati) {
    pripremi(istrazivacTacke(Tacka(3, 3)));
    pomeri(0, Tacka(4, 0.0001f));
    const Tacka ocekivana = inverzijaTacke(Tacka(4, 0.0001f), 5);
    ASSERT_NE(nullptr, tacka("A'"));
    EXPECT_BITS(ocekivana.x, tacka("A'")->t.x);
    EXPECT_BITS(ocekivana.y, tacka("A'")->t.y);
    // Two decimals would say 0.00 of the small coordinates: three digits instead.
    EXPECT_EQ("A(4.00, 0.000100) -> A'(6.25, 0.000156)", opisIstrazivanja());

    pomeri(0, O);  // no image at the centre, and no name for it
    EXPECT_EQ(nullptr, tacka("A'"));
    EXPECT_TRUE(crtez().tacke.empty());
    EXPECT_EQ("A(0.00, 0.00) je centar kruga, nema slike", opisIstrazivanja());

    // Within the tolerance of O that the line and the circle explorers use, A is O; beyond it
    // the image is a number the view can draw.
    for (const float x : {1e-45f, 1e-20f, 3.5286515e-07f, 5e-5f}) {
        pomeri(0, Tacka(x, 0));
        EXPECT_EQ(nullptr, tacka("A'")) << x;
        EXPECT_EQ("A(" + brojZaIspis(x) + ", 0.00) je centar kruga, nema slike",
                  opisIstrazivanja());
    }
    pomeri(0, Tacka(0, 5.0001e-5f));
    ASSERT_NE(nullptr, tacka("A'"));
    EXPECT_BITS(inverzijaTacke(Tacka(0, 5.0001e-5f), 5).y, tacka("A'")->t.y);
    EXPECT_EQ("A(0.00, 5.00e-05) -> A'(0.00, 5.00e+05)", opisIstrazivanja());
}

TEST_F(Istrazivanje, PravaPocinjeKaoPravaVanKruga) {
    pripremi(istrazivacPrave(Tacka(0, 5.5f), Tacka(-6, 5)));
    ocekujPocetakCrteza();
    ASSERT_EQ(1u, prave(BOJA_PREDMETA).size());
    const TacnaPrava p = prave(BOJA_PREDMETA)[0].p;
    EXPECT_EQ(0, p.x);
    EXPECT_EQ(5.5, p.y);
    EXPECT_NEAR(-6 / std::hypot(6, 0.5), p.ux, 1e-15);
    // prava_van_kruga's image, now in double: through O, diameter to the image of the foot.
    const auto slika = krugovi(CRVENA);
    ASSERT_EQ(1u, slika.size());
    const double d = 5.5 * 6 / std::hypot(6, 0.5);  // the line's distance from O
    EXPECT_NEAR(25 / (2 * d), slika[0].k.r, 1e-13);
    EXPECT_NEAR(slika[0].k.r, std::hypot(slika[0].k.x, slika[0].k.y), 1e-13);
    EXPECT_EQ(
        "prava kroz P(0.00, 5.50) i Q(-6.00, 5.00) -> krug sa centrom (-0.19, 2.27) i "
        "poluprecnikom 2.28",
        opisIstrazivanja());
    // The handles grow the box: (-6, -5)..(5, 5.5), the camera's of before.
    EXPECT_BITS(-6.0f, min.x);
    EXPECT_BITS(-5.0f, min.y);
    EXPECT_BITS(5.0f, max.x);
    EXPECT_BITS(5.5f, max.y);
}

TEST_F(Istrazivanje, PravaKrozCentarIPoklopljeneRucke) {
    pripremi(istrazivacPrave(Tacka(0, 5.5f), Tacka(-6, 5)));
    pomeri(0, O);  // through the centre: its own image, drawn over it
    ASSERT_EQ(2u, crtez().prave.size());
    EXPECT_EQ(BOJA_PREDMETA, crtez().prave[0].boja);
    EXPECT_EQ(CRVENA, crtez().prave[1].boja);
    EXPECT_EQ(crtez().prave[0].p.ux, crtez().prave[1].p.ux);
    EXPECT_TRUE(krugovi(CRVENA).empty());
    EXPECT_EQ("prava kroz P(0.00, 0.00) i Q(-6.00, 5.00) prolazi kroz centar -> ista ta prava",
              opisIstrazivanja());

    pomeri(0, Tacka(-6, 5));  // on Q: no line at all, the handles only
    EXPECT_TRUE(crtez().prave.empty());
    EXPECT_EQ(1u, crtez().krugovi.size());
    EXPECT_EQ("P(-6.00, 5.00) i Q(-6.00, 5.00) se poklapaju, nema prave", opisIstrazivanja());
    pomeri(0, Tacka(-6, 5.00001f));  // within 1e-5 R of Q: still none
    EXPECT_TRUE(crtez().prave.empty());
    pomeri(0, Tacka(-6, 5.0001f));
    EXPECT_EQ(2u, crtez().prave.size() + krugovi(CRVENA).size());
}

// Where the probe found the design's construction wrong for an explorer's line: 0.276 from O
// is no line through it, and a line parallel to y = x takes no black helper line along.
TEST_F(Istrazivanje, PraveKojeJeProbaNasla) {
    pripremi(istrazivacPrave(Tacka(6.05f, 5.66f), Tacka(6.00f, 5.61f)));
    EXPECT_TRUE(prave(CRVENA).empty());
    ASSERT_EQ(1u, krugovi(CRVENA).size());
    EXPECT_NEAR(25 / (2 * 0.2758), krugovi(CRVENA)[0].k.r, 0.05);
    EXPECT_EQ(std::string::npos, opisIstrazivanja().find("prolazi kroz centar"));

    pripremi(istrazivacPrave(Tacka(6.1f, 5.7f), Tacka(6.0f, 5.6f)));
    EXPECT_EQ(1u, crtez().prave.size());
    EXPECT_TRUE(prave(CRNA).empty());
    EXPECT_EQ(1u, krugovi(CRVENA).size());
}

TEST_F(Istrazivanje, KrugPocinjeKaoKrugVanKruga) {
    pripremi(istrazivacKruga(Tacka(8, 8), Tacka(11, 8)));
    ocekujPocetakCrteza();
    ASSERT_EQ(1u, krugovi(BOJA_PREDMETA).size());
    EXPECT_EQ(3, krugovi(BOJA_PREDMETA)[0].k.r);
    const auto slika = krugovi(CRVENA);
    ASSERT_EQ(1u, slika.size());
    EXPECT_NEAR(200.0 / 119, slika[0].k.x, 1e-14);  // krug_van_kruga's K', in double
    EXPECT_NEAR(75.0 / 119, slika[0].k.r, 1e-14);
    // C' = 25 C / |C|^2, not the image's centre.
    ASSERT_NE(nullptr, tacka("C'"));
    EXPECT_BITS(1.5625f, tacka("C'")->t.x);
    EXPECT_NE(slika[0].k.x, tacka("C'")->t.x);
    EXPECT_BITS(11.0f, max.x);
    EXPECT_BITS(11.0f, max.y);
    EXPECT_EQ(
        "krug sa centrom C(8.00, 8.00) kroz T(11.00, 8.00), poluprecnik 3.00 -> krug sa centrom "
        "(1.68, 1.68) i poluprecnikom 0.63; C'(1.56, 1.56)",
        opisIstrazivanja());
}

TEST_F(Istrazivanje, KrugKrozCentarPostajePrava) {
    pripremi(istrazivacKruga(Tacka(8, 8), Tacka(11, 8)));
    pomeri(1, O);
    ASSERT_EQ(1u, prave(CRVENA).size());
    const TacnaPrava p = prave(CRVENA)[0].p;
    // Across OC through the image of the far point 2C, 25 / (2 |OC|) from O.
    EXPECT_NEAR(25 / (2 * std::hypot(8, 8)), std::hypot(p.x, p.y), 1e-14);
    EXPECT_NEAR(-1 / std::sqrt(2.0), p.ux, 1e-15);
    EXPECT_NEAR(1 / std::sqrt(2.0), p.uy, 1e-15);
    EXPECT_TRUE(krugovi(CRVENA).empty());
    EXPECT_EQ(nullptr, tacka("C'"));  // the image is a line: C' belongs to a circle's case
    EXPECT_EQ(
        "krug sa centrom C(8.00, 8.00) kroz T(0.00, 0.00), poluprecnik 11.31 prolazi kroz centar "
        "-> prava kroz (0.78, 0.78) sa pravcem (-8.00, 8.00)",
        opisIstrazivanja());
}

TEST_F(Istrazivanje, KrugBezPoluprecnikaIKoncentrican) {
    pripremi(istrazivacKruga(Tacka(8, 8), Tacka(11, 8)));
    pomeri(1, Tacka(8, 8));  // T on C: no circle, no image
    EXPECT_EQ(1u, crtez().krugovi.size());
    EXPECT_TRUE(crtez().prave.empty());
    EXPECT_EQ("T(8.00, 8.00) je na C(8.00, 8.00), nema kruga", opisIstrazivanja());

    pomeri(0, O);  // C on O, T at (8, 8): the concentric circle of radius 25 / |OT|
    ASSERT_EQ(1u, krugovi(CRVENA).size());
    EXPECT_NEAR(25 / std::hypot(8, 8), krugovi(CRVENA)[0].k.r, 1e-14);
    EXPECT_EQ(0, std::fabs(krugovi(CRVENA)[0].k.x));
    EXPECT_EQ(nullptr, tacka("C'"));  // the image of O is none

    pomeri(1, O);  // both on O
    EXPECT_EQ(1u, crtez().krugovi.size());
    EXPECT_EQ("T(0.00, 0.00) je na C(0.00, 0.00), nema kruga", opisIstrazivanja());
}

const double RASTOJANJA[] = {1, 0.1, 0.01, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 0};

TEST_F(Istrazivanje, PravaKaCentruIKrozNjega) {
    int promena = 0;
    bool bilaPrava = false;
    for (const double d : RASTOJANJA) {
        // The line x = d, its handles above and below the axis.
        const float x = jednostruko(d);
        pripremi(istrazivacPrave(Tacka(x, 5), Tacka(x, -5)));
        const bool prava = !prave(CRVENA).empty();
        EXPECT_EQ(x <= 5e-5, prava) << d;
        EXPECT_EQ(prava, opisIstrazivanja().find("prolazi kroz centar") != std::string::npos);
        if (prava != bilaPrava) ++promena;
        bilaPrava = prava;
        for (const PogledGranice& v : POGLEDI_GRANICE) {
            const Oblast o = oblastCrtanja(v.stanje);
            // The object line spans the whole neighbourhood, whatever its handles' distance.
            Tacka a, b;
            const TacnaPrava p = prave(BOJA_PREDMETA)[0].p;
            ASSERT_TRUE(odsecakPrave(p.x, p.y, p.ux, p.uy, o, a, b));
            EXPECT_EQ(-50, std::min(a.y, b.y));
            EXPECT_EQ(50, std::max(a.y, b.y));
            if (prava) {
                const TacnaPrava s = prave(CRVENA)[0].p;
                ASSERT_TRUE(odsecakPrave(s.x, s.y, s.ux, s.uy, o, a, b));
                EXPECT_LE(rastojanjeDoDuzi(0, 0, a, b), 5e-5) << "the red line misses O, at " << d;
                continue;
            }
            // The true image: through O, centre (25 / 2x, 0).
            const double r = 25 / (2.0 * x);
            ASSERT_EQ(1u, krugovi(CRVENA).size());
            const TacanKrug k = krugovi(CRVENA)[0].k;
            EXPECT_NEAR(r, k.x, r * 1e-15);
            EXPECT_NEAR(r, k.r, r * 1e-15);
            const Luci luci = luciKruga(k.x, k.y, k.r, o, odstupanjeCrtanja(v.stanje));
            EXPECT_TRUE(crtaKrug(luci, r, 0, r, o, v.polaPiksela)) << "at " << d;
            EXPECT_LE(rastojanjeDoLukova(0, 0, luci), v.polaPiksela) << "misses O, at " << d;
        }
    }
    EXPECT_EQ(1, promena) << "the case changed more than once";
}

TEST_F(Istrazivanje, KrugKaCentruIKrozNjega) {
    int promena = 0;
    bool bilaPrava = false;
    for (const double d : RASTOJANJA) {
        // Centre (5, 0), through T = (d, 0): d from O, crossing the circle of inversion.
        const float t = jednostruko(d);
        pripremi(istrazivacKruga(Tacka(5, 0), Tacka(t, 0)));
        const double rho = 5 - double(t);
        // Where the circle crosses the circle of inversion: its own images.
        const double px = (50 - rho * rho) / 10, py = std::sqrt(25 - px * px);
        const bool prava = !prave(CRVENA).empty();
        EXPECT_EQ(t <= 5e-5, prava) << d;
        if (prava != bilaPrava) ++promena;
        bilaPrava = prava;
        for (const PogledGranice& v : POGLEDI_GRANICE) {
            const Oblast o = oblastCrtanja(v.stanje);
            if (prava) {
                Tacka a, b;
                const TacnaPrava p = prave(CRVENA)[0].p;
                ASSERT_TRUE(odsecakPrave(p.x, p.y, p.ux, p.uy, o, a, b));
                EXPECT_LE(rastojanjeDoDuzi(px, py, a, b), v.polaPiksela) << d;
                EXPECT_LE(rastojanjeDoDuzi(px, -py, a, b), v.polaPiksela) << d;
                continue;
            }
            const double kk = 25 / ((5 - rho) * (5 + rho));
            ASSERT_EQ(1u, krugovi(CRVENA).size());
            const TacanKrug k = krugovi(CRVENA)[0].k;
            const Luci luci = luciKruga(k.x, k.y, k.r, o, odstupanjeCrtanja(v.stanje));
            EXPECT_TRUE(crtaKrug(luci, 5 * kk, 0, rho * kk, o, v.polaPiksela)) << "at " << d;
            EXPECT_LE(rastojanjeDoLukova(px, py, luci), v.polaPiksela) << d;
            EXPECT_LE(rastojanjeDoLukova(px, -py, luci), v.polaPiksela) << d;
        }
    }
    EXPECT_EQ(1, promena);
}

// The keys' steps land on the decimal grid of the step, from anywhere, in both directions.
TEST(KorakNaMrezi, DesetKorakaOdJedanDoNule) {
    float x = 1;
    for (int i = 0; i < 10; ++i) x = korakNaMrezi(x, KORAK_TASTERA, -1);
    EXPECT_BITS(0.0f, x);
    for (int i = 1; i <= 30; ++i) {
        x = korakNaMrezi(x, KORAK_TASTERA, 1);
        EXPECT_BITS(jednostruko(i / 10.0), x) << i;
    }
    for (int i = 29; i >= -30; --i) {
        x = korakNaMrezi(x, KORAK_TASTERA, -1);
        EXPECT_BITS(jednostruko(i / 10.0), x) << i;
    }
    const struct {
        float od;
        double korak;
        int smer;
        float ocekivano;
    } slucajevi[] = {
        {6.12e-07f, 0.1, -1, 0},
        {6.12e-07f, 0.1, 1, 0.1f},
        {0.25f, 0.1, 1, 0.3f},
        {0.25f, 0.1, -1, 0.2f},
        {-0.25f, 0.1, -1, -0.3f},
        {2.5f, 1, -1, 2},
        {2.5f, 1, 1, 3},
        {-2, 1, 1, -1},
        {3.0000002f, 1, -1, 3},
        {1e6f, 0.1, 1, 1000000.125f},  // single precision's next value beyond the step
        {2e7f, 0.1, -1, 19999998.0f},
    };
    for (const auto& s : slucajevi)
        EXPECT_BITS(s.ocekivano, korakNaMrezi(s.od, s.korak, s.smer)) << s.od << " " << s.smer;
}

// The constructions in any circle of inversion, against the formula A' = c + r^2 (A - c) /
// |A - c|^2 applied to points of the object: every image point lies on the image, within 1e-9
// of the larger of the image's size and the circle's, for circles moved, larger, smaller and
// tiny, and lines and circles far from the centre, near it and through it.
TEST(KrugInverzije, KonstrukcijeProtivFormule) {
    const KrugInverzije krugovi[] = {{0, 0, 5},     {1, 0, 3},      {-40, 25, 80},
                                     {3, -2, 0.01}, {1e5, -1e5, 2}, {0.5, 0.5, 1e-4}};
    const auto formula = [](const KrugInverzije& k, double x, double y, double& sx, double& sy) {
        const double dx = x - k.x, dy = y - k.y, d = dx * dx + dy * dy;
        sx = k.x + k.r * k.r * dx / d;
        sy = k.y + k.r * k.r * dy / d;
    };
    for (const KrugInverzije& k : krugovi) {
        // Lines and circles at distances from the centre, in units of r.
        for (const double d : {7.0, 1.0, 0.3, 1e-3, 2e-5, 0.0}) {
            for (const double ugao : {0.0, 0.7, 2.0}) {
                const double nx = std::cos(ugao), ny = std::sin(ugao);
                const TacnaPrava prava{k.x + d * k.r * nx, k.y + d * k.r * ny, -ny, nx};
                const TacanKrug krug{k.x + (d + 2) * k.r * nx, k.y + (d + 2) * k.r * ny, 2 * k.r};
                const SlikaKrive sp = slikaPrave(prava, k), sk = slikaKruga(krug, k);
                EXPECT_EQ(d * k.r <= TOLERANCIJA * k.r, sp.vrsta == VrstaSlike::PRAVA) << d;
                EXPECT_EQ(d * k.r <= TOLERANCIJA * k.r, sk.vrsta == VrstaSlike::PRAVA) << d;
                for (const double t : {-3.0, -0.5, 0.25, 1.0, 4.0}) {
                    struct Objekat {
                        double x, y;
                        const SlikaKrive* slika;
                    };
                    const Objekat tacke[] = {
                        {prava.x + t * k.r * prava.ux, prava.y + t * k.r * prava.uy, &sp},
                        {krug.x + krug.r * std::cos(t), krug.y + krug.r * std::sin(t), &sk}};
                    for (const Objekat& o : tacke) {
                        double sx, sy;
                        formula(k, o.x, o.y, sx, sy);
                        const SlikaKrive& s = *o.slika;
                        if (s.vrsta == VrstaSlike::KRUG) {
                            const double greska =
                                std::fabs(std::hypot(sx - s.krug.x, sy - s.krug.y) - s.krug.r);
                            EXPECT_LE(greska, 1e-9 * std::max(s.krug.r, k.r))
                                << k.x << " " << k.r << " d " << d << " t " << t;
                        } else {
                            ASSERT_EQ(VrstaSlike::PRAVA, s.vrsta);
                            const double greska = std::fabs((sx - s.prava.x) * s.prava.uy -
                                                            (sy - s.prava.y) * s.prava.ux);
                            // Through the centre, within the tolerance: its own image.
                            EXPECT_LE(greska,
                                      std::max(1e-9, 2 * TOLERANCIJA) *
                                          std::max({std::hypot(sx - k.x, sy - k.y), k.r, 1.0}))
                                << k.x << " " << k.r << " d " << d << " t " << t;
                        }
                    }
                }
            }
        }
        // A point: the formula itself, and none within the tolerance of the centre.
        double sx, sy, fx, fy;
        ASSERT_TRUE(slikaTacke(k.x + 0.3 * k.r, k.y - 0.2 * k.r, k, sx, sy));
        formula(k, k.x + 0.3 * k.r, k.y - 0.2 * k.r, fx, fy);
        EXPECT_NEAR(fx, sx, 1e-12 * std::max(std::fabs(fx), k.r));
        EXPECT_NEAR(fy, sy, 1e-12 * std::max(std::fabs(fy), k.r));
        EXPECT_FALSE(slikaTacke(k.x + 0.5 * TOLERANCIJA * k.r, k.y, k, sx, sy));
    }
}

// The circle of inversion in the explorers' hands: O takes the circle along, R sets the radius
// and never reaches O, A' is the inverse in the present circle bit for bit as the construction
// gives it, and the numbers name the circle once it is not the suite's.
TEST_F(Istrazivanje, KrugInverzijeURuci) {
    pripremi(istrazivacTacke(Tacka(3, 3)));
    const int o = 1, r = 2;
    pomeri(o, Tacka(1, 0));
    EXPECT_BITS(6.0f, rucke()[r].x);  // R went along
    pomeri(r, Tacka(1, 3));
    const KrugInverzije k{1, 0, 3};
    EXPECT_EQ(3, crtez().krugovi[0].k.r);
    EXPECT_EQ(1, crtez().krugovi[0].k.x);
    double sx, sy;
    ASSERT_TRUE(slikaTacke(3, 3, k, sx, sy));
    ASSERT_NE(nullptr, tacka("A'"));
    EXPECT_BITS(jednostruko(sx), tacka("A'")->t.x);
    EXPECT_BITS(jednostruko(sy), tacka("A'")->t.y);
    EXPECT_EQ("A(3.00, 3.00) -> A'(" + brojZaIspis(jednostruko(sx)) + ", " +
                  brojZaIspis(jednostruko(sy)) + "); krug inverzije O(1.00, 0.00), r = 3.00",
              opisIstrazivanja());
    // A on the moved centre has no image.
    pomeri(0, Tacka(1, 0));
    EXPECT_EQ(nullptr, tacka("A'"));
    EXPECT_EQ(0u, opisIstrazivanja().find("A(1.00, 0.00) je centar kruga, nema slike"));
    // R dragged onto O stays off it: the circle is never a point.
    pomeri(r, Tacka(1, 0));
    EXPECT_GE(crtez().krugovi[0].k.r, NAJMANJI_POLUPRECNIK);
    // The line and the circle explorers, in the moved circle: a line through the new centre is
    // its own image.
    pripremi(istrazivacPrave(Tacka(0, 5.5f), Tacka(-6, 5)));
    pomeri(2, Tacka(-6, 5));  // O onto Q
    EXPECT_NE(std::string::npos, opisIstrazivanja().find("prolazi kroz centar -> ista ta prava"));
    pripremi(istrazivacKruga(Tacka(8, 8), Tacka(11, 8)));
    pomeri(2, Tacka(11, 8));  // O onto T: the circle passes through the centre
    EXPECT_EQ(1u, prave(CRVENA).size());
}

// O=x,y and R=r (or R=x,y) from the arguments, as a drag would put them; a radius not above the
// least one is refused.
TEST(KrugInverzije, IzArgumenata) {
    const Istrazivac i = istrazivacTacke(Tacka(3, 3));
    const auto procitaj = [&](const std::vector<std::string>& a, std::vector<Tacka>& r,
                              std::string& greska) {
        r = i.rucke;
        std::vector<int> iz;
        const std::vector<bool> jedanBroj = {false, false, true};
        return procitajPolozaje(a, i.imena, r, greska, &iz, &jedanBroj) &&
               poluprecnikUOpsegu(i, a, r, iz, greska) && polozajiUOpsegu(i, a, r, iz, greska);
    };
    std::vector<Tacka> r;
    std::string greska;
    ASSERT_TRUE(procitaj({"O=1,0", "R=3"}, r, greska)) << greska;
    EXPECT_BITS(1.0f, r[1].x);
    EXPECT_BITS(4.0f, r[2].x);
    EXPECT_BITS(0.0f, r[2].y);
    ASSERT_TRUE(procitaj({"R=1,3", "O=1,0"}, r, greska)) << greska;
    EXPECT_BITS(1.0f, r[2].x);
    EXPECT_BITS(3.0f, r[2].y);
    ASSERT_TRUE(procitaj({"O=-2,7"}, r, greska)) << greska;
    EXPECT_BITS(3.0f, r[2].x);  // R went along: radius 5
    EXPECT_BITS(7.0f, r[2].y);
    for (const char* los : {"R=0", "R=0.00004", "R=nan", "R=-0.00001"}) {
        EXPECT_FALSE(procitaj({"O=1,0", los}, r, greska)) << los;
        EXPECT_EQ(0u, greska.find(std::string("argument '") + los + "'")) << greska;
    }
    EXPECT_FALSE(procitaj({"R=1,0.00001", "O=1,0"}, r, greska));
    EXPECT_NE(std::string::npos, greska.find("poluprecnik kruga inverzije mora biti veci"));
}

}  // namespace

namespace {

// M starts on O: one press after another takes them in turn, so that a finger can have either;
// D, alone where it is drawn, is taken by every press on it.
TEST(HvatanjeRucki, NaIstomMestuSeSmenjuju) {
    vratiScenuNaPocetak();
    ::testing::internal::CaptureStdout();
    pripremiIstrazivanje("", primenaMreze());
    ::testing::internal::GetCapturedStdout();
    StanjeIstrazivaca& s = tekuceStanje();
    const StanjePogleda p = pocetniPogled(0, 0, 10);
    const auto uzeta = [&](Tacka t) {
        Komanda k{Komanda::Vrsta::UHVATI};
        EXPECT_TRUE(gdeSeCrta(p, t, k.polozaj));
        k.granica = HVATANJE_PIKSELA;
        primeni(s, p, k);
        const int i = uhvacenaRucka();
        primeni(s, p, Komanda{Komanda::Vrsta::PUSTI});
        return i < 0 ? std::string("-") : imenaRucki()[static_cast<std::size_t>(i)];
    };
    EXPECT_EQ("M", uzeta(Tacka(0, 0)));
    EXPECT_EQ("O", uzeta(Tacka(0, 0)));
    EXPECT_EQ("M", uzeta(Tacka(0, 0)));
    EXPECT_EQ("D", uzeta(Tacka(1, 0)));
    EXPECT_EQ("D", uzeta(Tacka(1, 0)));
    // After D, the first of the two again: the turn is among the handles under the press.
    EXPECT_EQ("M", uzeta(Tacka(0, 0)));
}

}  // namespace
