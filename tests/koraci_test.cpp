// The constructions' steps in a real window, called as GLUT would call them: Right through every
// step and Left back give the same pictures in reverse order, Home the first, a handle dragged
// at one step is where every step builds from, the arrows move a selected handle instead, and
// the step is part of what the screen keeps.

#include "koraci.h"
#include "dokazi_inverzijom.h"
#include "konstrukcije_inverzije.h"
#include "prozor_istrazivaca.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a frame draws, as GL feedback records it, in numbers to compare.
std::vector<float> slika() {
    std::vector<float> s;
    for (const Primitiv& p : snimiJednom(prikazIstrazivaca)) {
        s.push_back(static_cast<float>(p.vrsta));
        for (const Teme& t : p.temena) s.insert(s.end(), {t.x, t.y, t.r, t.g, t.b});
    }
    return s;
}

// A special key, and what it printed.
std::string specijalni(int taster) {
    ::testing::internal::CaptureStdout();
    pritisniSpecijalni(taster, false);
    return bezNaredbi(::testing::internal::GetCapturedStdout());
}

class Koraci : public ProzorIstrazivaca {};

TEST_F(Koraci, NapredINazadIsteSlike) {
    const struct {
        const char* ime;
        Istrazivac (*napravi)();
    } PROGRAMI[] = {
        {"konstrukcija_tacke", [] { return konstrukcijaTacke(Tacka(3, 1)); }},
        {"konstrukcija_prave", [] { return konstrukcijaPrave(Tacka(-5, 4), Tacka(6, 1)); }},
        {"konstrukcija_kruga", [] { return konstrukcijaKruga(Tacka(7, 2), Tacka(9, 2)); }},
        {"ptolomej", dokazPtolomeja},
        {"apolonije", problemApolonija},
    };
    for (const auto& p : PROGRAMI) {
        SCOPED_TRACE(p.ime);
        pokreni(p.napravi());
        const int n = brojKoraka();
        std::vector<std::vector<float>> napred{slika()};
        for (int k = 2; k <= n; ++k) {
            const std::string red = specijalni(GLUT_KEY_RIGHT);
            // The caption printed is the corner's, of the new step.
            EXPECT_EQ(opisIstrazivanja() + "\n", red);
            EXPECT_EQ(
                0u, red.rfind("korak " + std::to_string(k) + " od " + std::to_string(n) + ": ", 0));
            napred.push_back(slika());
            EXPECT_NE(napred[napred.size() - 2], napred.back())
                << "step " << k << " draws nothing new";
        }
        EXPECT_EQ("", specijalni(GLUT_KEY_RIGHT));  // past the last: nothing
        for (int k = n - 1; k >= 1; --k) {
            specijalni(GLUT_KEY_LEFT);
            EXPECT_EQ(napred[std::size_t(k - 1)], slika()) << "step " << k << " on the way back";
        }
        EXPECT_EQ("", specijalni(GLUT_KEY_LEFT));
        // n and p as the arrows, Home (and h) back to the first.
        pritisniTaster('n', false);
        pritisniTaster('n', false);
        EXPECT_EQ(napred[2], slika());
        specijalni(GLUT_KEY_HOME);
        EXPECT_EQ(1, korak());
        EXPECT_EQ(napred[0], slika());
    }
}

TEST_F(Koraci, RuckaPrevucenaUKorakuIStrelicePomerajuIzabranu) {
    pokreni(konstrukcijaTacke(Tacka(3, 1)));
    specijalni(GLUT_KEY_RIGHT);
    // A dragged outside the circle at step 2: the construction there and at every step is the
    // one from outside, ending where the formula says.
    const Piksel a = piksel(rucke()[0]);
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, a.x, a.y);
    ASSERT_EQ(0, uhvacenaRucka());
    const Piksel cilj = piksel(Tacka(7, 2));
    pomeranjeIstrazivaca(cilj.x, cilj.y);
    EXPECT_NE(std::string::npos, otpusti(GLUT_LEFT_BUTTON, cilj).find("A je van kruga"));
    specijalni(GLUT_KEY_RIGHT);
    const std::string kraj = specijalni(GLUT_KEY_RIGHT);
    const Tacka& t = rucke()[0];
    const double d2 = double(t.x) * t.x + double(t.y) * t.y;
    char ocekivano[64];
    std::snprintf(ocekivano, sizeof ocekivano, "A'(%.2f, %.2f)", 25 * t.x / d2, 25 * t.y / d2);
    EXPECT_NE(std::string::npos, kraj.find("Tetiva T1T2")) << kraj;
    EXPECT_NE(std::string::npos, kraj.find(ocekivano)) << kraj;
    EXPECT_NE(std::string::npos, stanjeEkrana().find("KORAK=4"));
    // With A selected the arrows move it, and the step stays.
    pritisniTaster('\t', false);
    const float x = rucke()[0].x;
    specijalni(GLUT_KEY_LEFT);
    EXPECT_EQ(4, korak());
    EXPECT_LT(rucke()[0].x, x);
    pritisniTaster(27, false);
    specijalni(GLUT_KEY_LEFT);
    EXPECT_EQ(3, korak());
}

}  // namespace
