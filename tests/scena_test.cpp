/*
 * Checks the scene's primitives (point, line, circle) and the shared lists and bounding box that
 * collect them. The Primitivi tests use local values only. The Scena tests work on global state,
 * so their fixture resets it before each test. They then add objects through dodajTacku and
 * dodajKrug and compare the box, or what the lists now hold.
 */
#include "scena.h"
#include "bitovi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class Scena : public ::testing::Test {
protected:
    // The lists and the box are globals, so without this reset a test would start from the objects
    // and bounds an earlier one left.
    void SetUp() override { vratiScenuNaPocetak(); }

    static void ocekujOkvir(float minX, float minY, float maxX, float maxY) {
        EXPECT_BITS(minX, minTacka.x);
        EXPECT_BITS(minY, minTacka.y);
        EXPECT_BITS(maxX, maxTacka.x);
        EXPECT_BITS(maxY, maxTacka.y);
    }
};

TEST(Primitivi, KonstrukcijaDajeCrnuBoju) {
    const Tacka prazna;
    EXPECT_EQ(0, prazna.x);
    EXPECT_EQ(0, prazna.y);
    EXPECT_EQ(0, prazna.z);
    EXPECT_EQ(9, prazna.boja);

    const Tacka t(3, 3);
    EXPECT_EQ(3, t.x);
    EXPECT_EQ(3, t.y);
    EXPECT_EQ(0, t.z);
    EXPECT_EQ(9, t.boja);

    Tacka centar(1, 2, 3);
    centar.boja = 4;
    // The circle starts with its own code 9 and does not take the centre's 4, which stays on the
    // copied centre.
    const Krug k(centar, 5);
    EXPECT_EQ(9, k.boja);
    EXPECT_EQ(5, k.poluprecnik);
    EXPECT_EQ(4, k.centar.boja);
    EXPECT_EQ(3, k.centar.z);
}

TEST(Primitivi, KopijaPraveNosiSveBoje) {
    Tacka a(1, 2), v(3, 4);
    a.boja = 5;
    v.boja = 6;
    Prava p(a, v);
    EXPECT_EQ(9, p.boja);
    p.boja = 0;
    const Prava kopija = p;
    EXPECT_EQ(0, kopija.boja);
    EXPECT_EQ(5, kopija.tacka.boja);
    EXPECT_EQ(6, kopija.pravac.boja);
    EXPECT_EQ(4, kopija.pravac.y);
}

TEST(Primitivi, TackaSaNaNSeKopira) {
    Tacka t(NaN, NaN);
    Tacka kopija = t;
    const Tacka& ista = kopija;
    kopija = ista;  // assignment to itself
    // NaN is unequal even to itself, so an equality check would fail here on a correct copy.
    EXPECT_TRUE(std::isnan(kopija.x));
    EXPECT_TRUE(std::isnan(kopija.y));
    EXPECT_EQ(0, kopija.z);
}

TEST_F(Scena, PocetnoStanje) {
    EXPECT_TRUE(tacke.empty());
    EXPECT_TRUE(prave.empty());
    EXPECT_TRUE(duzi.empty());
    EXPECT_TRUE(krugovi.empty());
    // The empty box is inside out, minimum above maximum, so a first point between them moves
    // both: x = 2 is below 1024 and above 0.
    ocekujOkvir(1024, 700, 0, 0);
    EXPECT_EQ(9, minTacka.boja);
    EXPECT_EQ(0, O.x);
    EXPECT_EQ(0, O.y);
    EXPECT_EQ(0, O.z);
    EXPECT_EQ(9, O.boja);
    EXPECT_EQ(0, R);
}

TEST_F(Scena, TackaNaNetaknutomOkviruPomeraObeGranice) {
    dodajTacku(3, Tacka(2, 3));
    ocekujOkvir(2, 3, 2, 3);
}

TEST_F(Scena, NegativnaTackaNeSpustaMaksimum) {
    dodajTacku(3, Tacka(-2, -3));
    // The maximum starts at 0, not at minus infinity, so -2 and -3 lower the minimum but leave the
    // maximum alone.
    ocekujOkvir(-2, -3, 0, 0);
}

TEST_F(Scena, KrugInverzijeDajeOkvirOdMinusPetDoPet) {
    dodajKrug(2, Krug(O, 5));
    ocekujOkvir(-5, -5, 5, 5);
}

TEST_F(Scena, NegativanPoluprecnikSeUzimaSaZnakom) {
    dodajKrug(2, Krug(Tacka(0, 0), -5));
    // cx - r = 5 and cx + r = -5: neither passes a strict test against the start box but these.
    ocekujOkvir(5, 5, 0, 0);
}

TEST_F(Scena, JednakaVrednostIPrimerNaNNeMenjajuOkvir) {
    dodajKrug(2, Krug(O, 5));
    dodajTacku(9, Tacka(5, -5));
    dodajTacku(9, Tacka(-5, 5));
    // Comparisons with NaN are false, so such a coordinate or radius moves no edge, yet the object
    // is still stored.
    dodajTacku(0, Tacka(NaN, NaN));
    dodajKrug(0, Krug(Tacka(NaN, 1), 1));
    dodajKrug(0, Krug(Tacka(1, 1), NaN));
    ocekujOkvir(-5, -5, 5, 5);
    ASSERT_EQ(3u, tacke.size());
    EXPECT_TRUE(std::isnan(tacke.back().x));
    EXPECT_EQ(0, tacke.back().boja);
    EXPECT_EQ(3u, krugovi.size());
}

TEST_F(Scena, BojaArgumentaZamenjujeBojuObjekta) {
    Tacka t(1, 1);
    t.boja = 4;
    // The code passed as argument goes to the stored copy alone: the list holds 0 while t keeps 4.
    dodajTacku(0, t);
    EXPECT_EQ(4, t.boja);
    EXPECT_EQ(0, tacke.front().boja);

    Tacka c(0, 0);
    c.boja = 6;
    Krug k(c, 1);
    k.boja = 5;
    dodajKrug(2, k);
    EXPECT_EQ(5, k.boja);
    EXPECT_EQ(2, krugovi.front().boja);
    EXPECT_EQ(6, krugovi.front().centar.boja);  // the centre keeps its own code
}

TEST_F(Scena, IstaVrednostDvaputDajeDvaObjektaURedu) {
    dodajTacku(9, Tacka(1, 1));
    dodajTacku(0, Tacka(1, 1));
    dodajTacku(2, Tacka(7, 7));
    ASSERT_EQ(3u, tacke.size());
    auto it = tacke.begin();
    EXPECT_EQ(9, (it++)->boja);
    EXPECT_EQ(0, (it++)->boja);
    EXPECT_EQ(7, it->x);
}

TEST_F(Scena, PravaNeDiraOkvir) {
    // Pushed straight into the list; had its point counted, the minimum would have dropped to
    // -100.
    prave.push_back(Prava(Tacka(-100, -100), Tacka(1, 0)));
    ocekujOkvir(1024, 700, 0, 0);
}

TEST_F(Scena, GranicaKrugaJeZbirUJednostrukojPreciznosti) {
    dodajKrug(0, Krug(Tacka(0.1f, 0.2f), 0.3f));
    // All four edges move here, to about -0.2 and 0.4 in x, -0.1 and 0.5 in y.
    ocekujOkvir(0.1f - 0.3f, 0.2f - 0.3f, 0.1f + 0.3f, 0.2f + 0.3f);
}

}  // namespace
