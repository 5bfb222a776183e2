// The explorers without a window: their start scenes, the scene rebuilt as a handle moves, the
// degenerate positions, and the line printed at the release.

#include "istrazivaci.h"
#include "bitovi.h"
#include "inverzija_kruga.h"
#include "inverzija_prave.h"
#include "konstrukcije.h"
#include "scena.h"

#include <gtest/gtest.h>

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
        ocekujSamoBrojeve();
        EXPECT_BITS(min.x, minTacka.x);  // the camera's box stays as it was at the start
        EXPECT_BITS(max.y, maxTacka.y);
        ocekujPocetakScene();
    }

    static void ocekujSamoBrojeve() {
        auto broj = [](const Tacka& t) {
            return std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z);
        };
        for (const Tacka& t : tacke) EXPECT_TRUE(broj(t)) << t.x << "," << t.y;
        for (const Prava& p : prave) EXPECT_TRUE(broj(p.tacka) && broj(p.pravac));
        for (const Krug& k : krugovi)
            EXPECT_TRUE(broj(k.centar) && std::isfinite(k.poluprecnik)) << k.poluprecnik;
    }

    // The circle of inversion, O, then the handles in black.
    static void ocekujPocetakScene() {
        ASSERT_FALSE(krugovi.empty());
        EXPECT_EQ(2, krugovi.front().boja);
        EXPECT_EQ(5, krugovi.front().poluprecnik);
        const std::vector<Tacka> t(tacke.begin(), tacke.end());
        ASSERT_GE(t.size(), 1 + rucke().size());
        EXPECT_EQ(0, t[0].x);
        EXPECT_EQ(0, t[0].y);
        EXPECT_EQ(9, t[0].boja);
        for (std::size_t i = 0; i < rucke().size(); ++i) {
            EXPECT_BITS(rucke()[i].x, t[i + 1].x);
            EXPECT_BITS(rucke()[i].y, t[i + 1].y);
            EXPECT_EQ(9, t[i + 1].boja);
        }
    }

    static std::vector<Tacka> crveneTacke() {
        std::vector<Tacka> r;
        for (const Tacka& t : tacke)
            if (t.boja == 0) r.push_back(t);
        return r;
    }

    Tacka min, max;
};

TEST_F(Istrazivanje, TackaPocinjeKaoTackaUKruguSaCentrom) {
    pripremi(istrazivacTacke(Tacka(3, 3)));
    ocekujPocetakScene();
    ASSERT_EQ(3u, tacke.size());
    const auto slika = crveneTacke();
    ASSERT_EQ(1u, slika.size());
    EXPECT_BITS(4.1666665f, slika[0].x);
    EXPECT_BITS(4.1666665f, slika[0].y);
    EXPECT_BITS(-5.0f, minTacka.x);
    EXPECT_BITS(5.0f, maxTacka.y);
    EXPECT_EQ(1u, krugovi.size());
    EXPECT_TRUE(prave.empty());
}

TEST_F(Istrazivanje, TackaPrati) {
    pripremi(istrazivacTacke(Tacka(3, 3)));
    pomeri(0, Tacka(4, 0.0001f));
    const auto slika = crveneTacke();
    ASSERT_EQ(1u, slika.size());
    const Tacka ocekivana = inverzijaTacke(Tacka(4, 0.0001f), 5);
    EXPECT_BITS(ocekivana.x, slika[0].x);
    EXPECT_BITS(ocekivana.y, slika[0].y);
    EXPECT_EQ("A(4.00, 0.00) -> A'(6.25, 0.00)", opisIstrazivanja());

    pomeri(0, O);  // no image at the centre, and nothing that is not a number
    EXPECT_TRUE(crveneTacke().empty());
    EXPECT_EQ(2u, tacke.size());
    EXPECT_EQ("A(0.00, 0.00) je centar kruga, nema slike", opisIstrazivanja());
}

TEST_F(Istrazivanje, PravaPocinjeKaoPravaVanKrugaSaRuckama) {
    pripremi(istrazivacPrave(Tacka(0, 5.5f), Tacka(-6, 5)));
    ocekujPocetakScene();
    ASSERT_EQ(1u, prave.size());
    EXPECT_BITS(0.0f, prave.front().tacka.x);
    EXPECT_BITS(5.5f, prave.front().tacka.y);
    EXPECT_BITS(-6.0f, prave.front().pravac.x);
    EXPECT_BITS(-0.5f, prave.front().pravac.y);
    EXPECT_EQ(2, prave.front().boja);
    // The same image circle as prava_van_kruga's, bit for bit.
    const Krug slika = krugovi.back();
    vratiScenuNaPocetak();
    R = 5;
    inverzijaPrave(Prava(Tacka(0, 5.5f), Tacka(-6, -0.5f)));
    EXPECT_BITS(krugovi.back().centar.x, slika.centar.x);
    EXPECT_BITS(krugovi.back().centar.y, slika.centar.y);
    EXPECT_BITS(krugovi.back().poluprecnik, slika.poluprecnik);
    EXPECT_EQ(0, slika.boja);
    // The handles grow the box: (-6, -5)..(5, 5.5).
    EXPECT_BITS(-6.0f, min.x);
    EXPECT_BITS(-5.0f, min.y);
    EXPECT_BITS(5.0f, max.x);
    EXPECT_BITS(5.5f, max.y);
}

TEST_F(Istrazivanje, PravaKrozCentarIPoklopljeneRucke) {
    pripremi(istrazivacPrave(Tacka(0, 5.5f), Tacka(-6, 5)));
    EXPECT_EQ(
        "prava kroz P(0.00, 5.50) i Q(-6.00, 5.00) -> krug sa centrom (-0.19, 2.27) i "
        "poluprecnikom 2.28",
        opisIstrazivanja());

    pomeri(0, O);  // through the centre: its own image
    ASSERT_EQ(2u, prave.size());
    EXPECT_EQ(2, prave.front().boja);
    EXPECT_EQ(0, prave.back().boja);
    EXPECT_BITS(prave.front().pravac.x, prave.back().pravac.x);
    EXPECT_EQ(1u, krugovi.size());
    EXPECT_EQ("prava kroz P(0.00, 0.00) i Q(-6.00, 5.00) prolazi kroz centar -> ista ta prava",
              opisIstrazivanja());

    pomeri(0, Tacka(-6, 5));  // on Q: no line at all, the handles only
    EXPECT_TRUE(prave.empty());
    EXPECT_EQ(1u, krugovi.size());
    EXPECT_EQ(3u, tacke.size());
    EXPECT_EQ("P(-6.00, 5.00) i Q(-6.00, 5.00) se poklapaju, nema prave", opisIstrazivanja());
}

TEST_F(Istrazivanje, KrugPocinjeKaoKrugVanKruga) {
    pripremi(istrazivacKruga(Tacka(8, 8), Tacka(11, 8)));
    ocekujPocetakScene();
    const std::vector<Krug> k(krugovi.begin(), krugovi.end());
    ASSERT_EQ(3u, k.size());
    EXPECT_EQ(3, k[1].poluprecnik);
    EXPECT_EQ(2, k[1].boja);
    EXPECT_BITS(1.6806723f, k[2].centar.x);
    EXPECT_BITS(0.6302521f, k[2].poluprecnik);
    EXPECT_BITS(11.0f, max.x);
    EXPECT_BITS(11.0f, max.y);
    EXPECT_EQ(
        "krug sa centrom C(8.00, 8.00) kroz T(11.00, 8.00), poluprecnik 3.00 -> krug sa centrom "
        "(1.68, 1.68) i poluprecnikom 0.63",
        opisIstrazivanja());
}

TEST_F(Istrazivanje, KrugKrozCentarPostajePrava) {
    pripremi(istrazivacKruga(Tacka(8, 8), Tacka(11, 8)));
    pomeri(1, O);
    ASSERT_EQ(1u, prave.size());
    const Prava& p = prave.front();
    EXPECT_EQ(0, p.boja);
    // Across OC at the image of the far point 2C, at 25 / (2 |OC|) from O.
    EXPECT_NEAR(25 / (2 * std::hypot(8, 8)), std::hypot(p.tacka.x, p.tacka.y), 1e-5);
    EXPECT_BITS(-8.0f, p.pravac.x);
    EXPECT_BITS(8.0f, p.pravac.y);
    EXPECT_EQ(
        "krug sa centrom C(8.00, 8.00) kroz T(0.00, 0.00), poluprecnik 11.31 prolazi kroz centar "
        "-> prava kroz (0.78, 0.78) sa pravcem (-8.00, 8.00)",
        opisIstrazivanja());
}

TEST_F(Istrazivanje, KrugNultogPoluprecnikaIKoncentrican) {
    pripremi(istrazivacKruga(Tacka(8, 8), Tacka(11, 8)));
    pomeri(1, Tacka(8, 8));  // T on C: a circle of radius 0, and its image too
    ASSERT_EQ(3u, krugovi.size());
    EXPECT_EQ(0, krugovi.back().poluprecnik);
    EXPECT_EQ(0, krugovi.back().boja);

    pomeri(0, O);  // C on O, T at (8, 8): the concentric circle of radius 25 / |OT|
    ASSERT_EQ(3u, krugovi.size());
    EXPECT_NEAR(25 / std::hypot(8, 8), krugovi.back().poluprecnik, 1e-5);
    EXPECT_EQ(0, std::fabs(krugovi.back().centar.x));

    pomeri(1, O);  // both on O: no circle to speak of and no image
    EXPECT_TRUE(prave.empty());
    EXPECT_EQ(2u, krugovi.size());
    EXPECT_EQ("krug sa centrom C(0.00, 0.00) kroz T(0.00, 0.00), poluprecnik 0.00 -> nema slike",
              opisIstrazivanja());
}

TEST(DveDecimale, BezNegativneNule) {
    EXPECT_EQ("6.25", dveDecimale(6.25));
    EXPECT_EQ("0.00", dveDecimale(-0.0));
    EXPECT_EQ("0.00", dveDecimale(-0.001));
    EXPECT_EQ("-1.50", dveDecimale(-1.5));
    EXPECT_EQ("2.28", dveDecimale(2.2811));
}

}  // namespace
