// The figure in words, as a page's screen reader hears it: the explorers at telling positions
// (inside, on and outside the circle, at O, a line through O, a circle orthogonal to the circle
// of inversion), the case programs' scenes, a figure of many pieces, one without a circle of
// inversion, and the same in English.

#include "opis_crteza.h"
#include "inverzija_kruga.h"
#include "inverzija_prave.h"
#include "istrazivaci.h"
#include "jezik.h"
#include "okvir.h"
#include "scena.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Centre (0, 0) and radius 5, so a point at distance d from O has its image at distance 25/d on
// the same ray; the expected coordinates below follow from that 25. It is passed by address, since
// a null pointer tells opisCrteza that the figure has no circle of inversion.
const KrugInverzije K{0, 0, 5};

// Builds the explorer's scene and returns its description. The figure is shared state read back
// through crtez(), so the scene is reset first to keep one case's objects out of the next.
// Googletest allows one stdout capture at a time: don't call this while a test holds its own.
std::string opisIstrazivaca(const Istrazivac& i) {
    vratiScenuNaPocetak();
    ::testing::internal::CaptureStdout();
    pripremiIstrazivanje("", i);
    ::testing::internal::GetCapturedStdout();
    // The last argument is the name given to the centre; it appears in the text both alone,
    // "centar O(0.00, 0.00)", and in the names of rays, "OA".
    return opisCrteza(crtez(), &K, "O");
}

// Ends with a space because another sentence always follows it, while RUCKA_R begins with one
// because it is appended. Both are plain pointers, hence the std::string around KRUG before a +
// with a literal.
constexpr const char* KRUG = "Krug inverzije: centar O(0.00, 0.00), poluprečnik 5.00. ";
constexpr const char* RUCKA_R = " R(5.00, 0.00) je na krugu inverzije.";

// Whole texts are compared, so wording, order and rounding all count. For the line y = 6 the foot
// (0, 6) goes to 25/6 = 4.17, the diameter through O, giving radius 2.08. For the circle at (8, 8)
// with radius 3 the factor is 25 / (128 - 9) = 0.21, giving centre 1.68 and radius 0.63. C' is 8 *
// 25 / 128 = 1.56: the image of the centre is not the centre of the image.
TEST(OpisCrteza, IstrazivaciNaPolozajimaKojiSeRazlikuju) {
    const struct {
        Istrazivac program;
        std::string ocekivano;
    } slucajevi[] = {
        {istrazivacTacke(Tacka(3, 3)),
         std::string(KRUG) +
             "A(3.00, 3.00) je unutar kruga inverzije; njena slika A'(4.17, 4.17) je van kruga "
             "inverzije, na polupravoj OA." +
             RUCKA_R},
        {istrazivacTacke(Tacka(0, 5)),
         std::string(KRUG) +
             "A(0.00, 5.00) je na krugu inverzije; njena slika A'(0.00, 5.00) je na krugu "
             "inverzije, na polupravoj OA." +
             RUCKA_R},
        {istrazivacTacke(Tacka(0, 0)),
         std::string(KRUG) + "A(0.00, 0.00) je u centru inverzije: nema slike." + RUCKA_R},
        // A line through O is its own image; the foot from O is O itself.
        {istrazivacPrave(Tacka(-2, -2), Tacka(3, 3)),
         std::string(KRUG) +
             "P(-2.00, -2.00) je unutar kruga inverzije. Q(3.00, 3.00) je unutar kruga "
             "inverzije." +
             RUCKA_R +
             " Predmet: prava kroz (0.00, 0.00) sa pravcem (0.71, 0.71), prolazi kroz centar "
             "inverzije, pa je sama sebi slika. Slika: prava kroz (0.00, 0.00) sa pravcem (0.71, "
             "0.71), prolazi kroz centar inverzije, pa je sama sebi slika."},
        {istrazivacPrave(Tacka(-3, 6), Tacka(3, 6)),
         std::string(KRUG) +
             "P(-3.00, 6.00) je van kruga inverzije. Q(3.00, 6.00) je van kruga inverzije." +
             RUCKA_R +
             " Predmet: prava kroz (0.00, 6.00) sa pravcem (1.00, 0.00), ne seče krug "
             "inverzije. Slika: krug sa centrom (0.00, 2.08) i poluprečnikom 2.08, prolazi kroz "
             "centar inverzije."},
        // |OC|^2 = 50 = 5^2 + 5^2: orthogonal, its own image.
        {istrazivacKruga(Tacka(5, 5), Tacka(10, 5)),
         std::string(KRUG) +
             "C(5.00, 5.00) je van kruga inverzije; njena slika C'(2.50, 2.50) je unutar kruga "
             "inverzije, na polupravoj OC. T(10.00, 5.00) je van kruga inverzije." +
             RUCKA_R +
             " Predmet: krug sa centrom (5.00, 5.00) i poluprečnikom 5.00, seče krug inverzije "
             "pod pravim uglom, pa je sam sebi slika. Slika: krug sa centrom (5.00, 5.00) i "
             "poluprečnikom 5.00, seče krug inverzije pod pravim uglom, pa je sam sebi slika."},
        {istrazivacKruga(Tacka(8, 8), Tacka(11, 8)),
         std::string(KRUG) +
             "C(8.00, 8.00) je van kruga inverzije; njena slika C'(1.56, 1.56) je unutar kruga "
             "inverzije, na polupravoj OC. T(11.00, 8.00) je van kruga inverzije." +
             RUCKA_R +
             " Predmet: krug sa centrom (8.00, 8.00) i poluprečnikom 3.00, ceo van kruga "
             "inverzije. Slika: krug sa centrom (1.68, 1.68) i poluprečnikom 0.63, ceo unutar "
             "kruga inverzije."},
    };
    for (const auto& s : slucajevi) EXPECT_EQ(s.ocekivano, opisIstrazivaca(s.program));
}

// A word that names an equality is exact where the numbers are so; where only the tolerance
// chose it, the description says so.
TEST(OpisCrteza, ReciTolerancijeToKazu) {
    // The cases mostly pair an exact position with one a hair off it. Exact ones: 9 + 16 = 25 puts
    // A on the circle, 8 = 5 + 3 makes the circles touch, and a radius of 5 with |OC| = 5 passes
    // through O. The literal 10.000001f is the next float above 10. Two decimals print 4.00001 as
    // 4.00, so the note alone tells such a pair apart.
    const struct {
        Istrazivac program;
        const char* rec;
        bool napomena;
    } slucajevi[] = {
        {istrazivacTacke(Tacka(3, 4)), "A(3.00, 4.00) je na krugu inverzije", false},
        {istrazivacTacke(Tacka(3, 4.00001f)), "A(3.00, 4.00) je na krugu inverzije", true},
        {istrazivacTacke(Tacka(0.00001f, 0)), "je u centru inverzije", true},
        {istrazivacPrave(Tacka(-3, 5), Tacka(3, 5)), "dodiruje krug inverzije", false},
        {istrazivacPrave(Tacka(-3, 5.00001f), Tacka(3, 5)), "dodiruje krug inverzije", true},
        {istrazivacKruga(Tacka(5, 5), Tacka(10, 5)), "pod pravim uglom", false},
        {istrazivacKruga(Tacka(5, 5), Tacka(10.000001f, 5)), "pod pravim uglom", true},
        {istrazivacKruga(Tacka(8, 0), Tacka(11, 0)), "dodiruje krug inverzije", false},
        {istrazivacKruga(Tacka(3, 4), Tacka(6, 8)), "prolazi kroz centar", false},
        {istrazivacKruga(Tacka(3, 4), Tacka(6, 8.00001f)), "prolazi kroz centar", true},
    };
    for (const auto& s : slucajevi) {
        const std::string opis = opisIstrazivaca(s.program);
        EXPECT_NE(std::string::npos, opis.find(s.rec)) << opis;
        // Compared as a truth value, so a note on an exact case fails just as a missing one does.
        EXPECT_EQ(s.napomena, opis.find("ne nužno tačno") != std::string::npos) << opis;
    }
}

// One capture spans the whole test, with a scene reset before each case. The expected texts have
// no sentence about R, unlike the explorers'.
TEST(OpisCrteza, SlucajeviKaoNjihovaScena) {
    vratiScenuNaPocetak();
    ::testing::internal::CaptureStdout();
    const Tacka a(3, 3);
    pripremiZadatakTacke("", a);
    EXPECT_EQ(std::string(KRUG) +
                  "A(3.00, 3.00) je unutar kruga inverzije; njena slika A'(4.17, 4.17) je van "
                  "kruga inverzije, na polupravoj OA.",
              opisSlucaja(&a));
    // The centre: its image is not a number, and not said.
    vratiScenuNaPocetak();
    // At O the factor 25/d² divides by zero, so the text must say there is no image instead of
    // printing coordinates.
    const Tacka o(0, 0);
    pripremiZadatakTacke("", o);
    EXPECT_EQ(std::string(KRUG) + "A(0.00, 0.00) je u centru inverzije: nema slike.",
              opisSlucaja(&o));
    vratiScenuNaPocetak();
    pripremiZadatak("", [] { inverzijaKrugaVanKruga(); });
    EXPECT_EQ(std::string(KRUG) +
                  "Predmet: krug sa centrom (8.00, 8.00) i poluprečnikom 3.00, ceo van kruga "
                  "inverzije. Slika: krug sa centrom (1.68, 1.68) i poluprečnikom 0.63, ceo "
                  "unutar kruga inverzije.",
              opisSlucaja(nullptr));
    vratiScenuNaPocetak();
    // Here the second Tacka is a direction, not another point: the line is y = 6, the same as the
    // explorer's through (-3, 6) and (3, 6), and has the same image.
    pripremiZadatak("", [] { inverzijaPrave(Prava(Tacka(0, 6), Tacka(1, 0))); });
    EXPECT_EQ(std::string(KRUG) +
                  "Predmet: prava kroz (0.00, 6.00) sa pravcem (1.00, 0.00), ne seče krug "
                  "inverzije. Slika: krug sa centrom (0.00, 2.08) i poluprečnikom 2.08, prolazi "
                  "kroz centar inverzije.",
              opisSlucaja(nullptr));
    ::testing::internal::GetCapturedStdout();
}

TEST(OpisCrteza, MnogoDelovaSeBroji) {
    // Ten circles of the object: eight told, two counted; the construction's lines and the
    // image's arcs counted with their kind.
    Crtez c;
    // Centres run from x = 10 to 19, so the eighth circle is at 17 and the ninth at 18: the first
    // must be told and the second must not.
    for (int i = 0; i < 10; ++i) c.krugovi.push_back({{10.0 + i, 0, 1}, BOJA_PREDMETA});
    // The colour decides the group: entries with 4 are counted in the closing "Na crtežu još",
    // those with BOJA_PREDMETA under "Predmet" and those with CRVENA under "Slika".
    c.prave.push_back({{0, 7, 1, 0}, 4});
    c.prave.push_back({{0, -7, 1, 0}, 4});
    // The arc's geometry is left zeroed, as the text gives just the number of arcs.
    c.lukovi.push_back({{}, CRVENA});
    c.duzi.push_back({0, 0, 1, 1, 4});
    const std::string s = opisCrteza(c, &K, "O");
    EXPECT_NE(std::string::npos, s.find("Predmet: krug sa centrom (17.00, 0.00)"));
    EXPECT_EQ(std::string::npos, s.find("(18.00, 0.00)"));
    // Taken to the end of the text, so nothing may follow the counts. If the counting sentence is
    // missing, substr throws and the test fails.
    EXPECT_EQ(s.substr(s.find("Predmet: 2 kruga.")),
              "Predmet: 2 kruga. Slika: 1 luk. Na crtežu još: 2 prave, 1 duž.");
}

// With no circle to relate to, points get bare coordinates and the object no position clause.
// Handles and plain points share one list, handles first.
TEST(OpisCrteza, BezKrugaInverzije) {
    Crtez c;
    c.rucke.push_back({Tacka(1, 2), "S"});
    c.tacke.push_back({Tacka(3, 4), 4, "M"});
    c.krugovi.push_back({{7, 0, 2}, BOJA_PREDMETA});
    EXPECT_EQ(
        "Tačke: S(1.00, 2.00), M(3.00, 4.00). Predmet: krug sa centrom (7.00, 0.00) i "
        "poluprečnikom 2.00.",
        opisCrteza(c, nullptr, "O"));
}

TEST(OpisCrteza, NaEngleskom) {
    ASSERT_TRUE(izaberiJezik("en"));
    const std::string s = opisIstrazivaca(istrazivacTacke(Tacka(3, 3)));
    // The language is a setting for the whole process, so it is put back as soon as the English
    // text is held in s; tests that run later expect Serbian.
    ASSERT_TRUE(izaberiJezik("sr"));
    EXPECT_EQ(
        "The circle of inversion: centre O(0.00, 0.00), radius 5.00. A(3.00, 3.00) is inside "
        "the circle of inversion; its image A'(4.17, 4.17) is outside the circle of "
        "inversion, on the ray OA. R(5.00, 0.00) is on the circle of inversion.",
        s);
}

}  // namespace
