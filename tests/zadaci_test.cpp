/*
 * Checks the scene that pripremiZadatakTacke and pripremiZadatak leave in global state: the circle
 * of inversion, the points, the bounding box and the printed title. The fixture resets that state
 * before each test, then a test calls one of the two functions and reads the globals. Expected
 * images follow from A' = A * 25 / |A|^2, for a circle of radius 5 around the origin.
 */
#include "bitovi.h"
#include "okvir.h"
#include "scena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class Zadatak : public ::testing::Test {
protected:
    // The scene is global, so points and circles from one test would otherwise be counted in the
    // next.
    void SetUp() override { vratiScenuNaPocetak(); }

    // Runs the frame and hands back what it printed.
    static std::string ispis(const char* tekst, Tacka a) {
        ::testing::internal::CaptureStdout();
        pripremiZadatakTacke(tekst, a);
        return ::testing::internal::GetCapturedStdout();
    }

    // Holds only while the box is exactly the circle's, from -5 to 5; a test whose point widens it
    // checks the box itself. A failed ASSERT leaves this helper, not the test that called it.
    static void ocekujKrugInverzije() {
        ASSERT_EQ(1u, krugovi.size());
        const Krug& k = krugovi.front();
        EXPECT_EQ(2, k.boja);
        EXPECT_EQ(5, k.poluprecnik);
        EXPECT_EQ(0, k.centar.x);
        EXPECT_EQ(0, k.centar.y);
        EXPECT_EQ(9, k.centar.boja);
        EXPECT_TRUE(prave.empty());
        EXPECT_TRUE(duzi.empty());
        EXPECT_BITS(-5.0f, minTacka.x);
        EXPECT_BITS(-5.0f, minTacka.y);
        EXPECT_BITS(5.0f, maxTacka.x);
        EXPECT_BITS(5.0f, maxTacka.y);
        EXPECT_EQ(5, R);
    }

    // Copies the points into a vector so that tests can index them.
    static std::vector<Tacka> sveTacke() { return {tacke.begin(), tacke.end()}; }
};

TEST_F(Zadatak, TackaUKrugu) {
    const char* tekst =
        "Inverzija tacke A(3,3) u odnosu na krug sa centrom u O(0,0) i poluprecnikom 5 \n";
    EXPECT_EQ(tekst, ispis(tekst, Tacka(3, 3)));
    ocekujKrugInverzije();
    const auto t = sveTacke();
    ASSERT_EQ(2u, t.size());  // no point for O
    EXPECT_EQ(3, t[0].x);
    EXPECT_EQ(3, t[0].y);
    EXPECT_EQ(9, t[0].boja);
    // 3 * 25 / (9 + 9) = 4.1666..., rounded to the nearest float.
    EXPECT_BITS(4.1666665f, t[1].x);
    EXPECT_BITS(4.1666665f, t[1].y);
    EXPECT_EQ(0, t[1].boja);
}

TEST_F(Zadatak, TackaUCentruDajeNaNKojiNeMenjaOkvir) {
    // The distance from the centre is 0, so the image has no finite place: 0 * 25 / 0 is NaN. The
    // check after this shows that the box still spans -5 to 5.
    pripremiZadatakTacke("", Tacka(0, 0));
    ocekujKrugInverzije();
    const auto t = sveTacke();
    ASSERT_EQ(2u, t.size());
    EXPECT_EQ(0, t[0].x);
    EXPECT_EQ(0, t[0].y);
    EXPECT_EQ(9, t[0].boja);
    EXPECT_TRUE(std::isnan(t[1].x));
    EXPECT_TRUE(std::isnan(t[1].y));
    EXPECT_BITS(0.0f, t[1].z);
    EXPECT_EQ(0, t[1].boja);
}

TEST_F(Zadatak, TackaNaKruzniciJeSvojaSlika) {
    pripremiZadatakTacke("", Tacka(0, 5));
    ocekujKrugInverzije();
    const auto t = sveTacke();
    ASSERT_EQ(2u, t.size());
    EXPECT_EQ(9, t[0].boja);
    EXPECT_EQ(0, t[1].boja);
    // 5 * 25 / 25 = 5, so the image falls on the point itself, yet it is stored as a second point
    // with its own colour.
    EXPECT_BITS(0.0f, t[1].x);
    EXPECT_BITS(5.0f, t[1].y);
    EXPECT_BITS(t[0].y, t[1].y);
}

TEST_F(Zadatak, TackaVanKrugaIdeUnutra) {
    pripremiZadatakTacke("", Tacka(6, 2));
    const auto t = sveTacke();
    ASSERT_EQ(2u, t.size());
    EXPECT_EQ(9, t[0].boja);
    EXPECT_BITS(3.75f, t[1].x);  // 6 * 25 / 40 and 2 * 25 / 40, exactly
    EXPECT_BITS(1.25f, t[1].y);
    EXPECT_EQ(0, t[1].boja);
    // A raises maxX only; A' lies inside the box.
    EXPECT_BITS(-5.0f, minTacka.x);
    EXPECT_BITS(-5.0f, minTacka.y);
    EXPECT_BITS(6.0f, maxTacka.x);
    EXPECT_BITS(5.0f, maxTacka.y);
}

TEST_F(Zadatak, IspisJeTekstANeFormat) {
    // Used as a format, this text would lose its percent signs or read arguments that are not
    // there.
    EXPECT_EQ("100% %d %s\n", ispis("100% %d %s\n", Tacka(1, 0)));
}

TEST_F(Zadatak, OkvirLinijeIKruga) {
    // What the construction finds when it starts.
    static float poluprecnik;
    static float minX, maxY;
    static std::size_t brojKrugova, brojTacaka;
    ::testing::internal::CaptureStdout();
    pripremiZadatak("Inverzija prave koja ne prolazi kroz krug\n", [] {
        // Records the state in the middle of the call; the checks follow once the output has been
        // collected.
        poluprecnik = R;
        minX = minTacka.x;
        maxY = maxTacka.y;
        brojKrugova = krugovi.size();
        brojTacaka = tacke.size();
    });
    EXPECT_EQ("Inverzija prave koja ne prolazi kroz krug\n",
              ::testing::internal::GetCapturedStdout());
    EXPECT_EQ(5, poluprecnik);
    EXPECT_EQ(-5, minX);
    EXPECT_EQ(5, maxY);
    EXPECT_EQ(1u, brojKrugova);
    // The one point is the centre O, which is present before the construction adds anything.
    EXPECT_EQ(1u, brojTacaka);
    ocekujKrugInverzije();
    const auto t = sveTacke();
    ASSERT_EQ(1u, t.size());
    EXPECT_EQ(0, t[0].x);
    EXPECT_EQ(0, t[0].y);
    EXPECT_EQ(9, t[0].boja);
}

}  // namespace
