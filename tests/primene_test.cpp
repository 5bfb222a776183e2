// The four demonstrations held to the theorems they show, without a window. The constructions
// compute in double, so each holds to 1e-9 there; the frame's figure keeps the points it names
// in single precision, so those hold to 1e-5 relative (a float's 6e-8, with room for the few
// roundings between).

#include "primene.h"
#include "argumenti.h"
#include "inverzija_prave.h"
#include "scena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double R_ = 5;
constexpr double U_DOUBLE = 1e-9;
constexpr double U_FLOAT = 1e-5;

double rastojanje(double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by);
}

// Two circles touch: from outside (|c1 c2| = r1 + r2) or one inside the other (= |r1 - r2|).
::testing::AssertionResult dodiruju(const TacanKrug& a, const TacanKrug& b, double dozvola) {
    const double d = rastojanje(a.x, a.y, b.x, b.y);
    const double spolja = std::fabs(d - (a.r + b.r)), iznutra = std::fabs(d - std::fabs(a.r - b.r));
    if (std::min(spolja, iznutra) <= dozvola * std::max({1.0, a.r, b.r}))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.r << ") and (" << b.x << ", " << b.y << ", "
           << b.r << ") miss by " << std::min(spolja, iznutra);
}

class Primene : public ::testing::Test {
protected:
    void SetUp() override {
        vratiScenuNaPocetak();
        R = 5;
    }
    static void pripremi(const Istrazivac& i) {
        ::testing::internal::CaptureStdout();
        pripremiIstrazivanje("", i);
        ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(Primene, MrezaSeSlikaUKrugoveKojiSeSekuPodPravimUglom) {
    for (const auto& [pomak, razmak] :
         {std::pair{Tacka(0, 0), 1.0}, std::pair{Tacka(0.3f, -0.7f), 0.5},
          std::pair{Tacka(-2, 1.5f), 2.5}, std::pair{Tacka(0.05f, 0), 0.2}}) {
        const std::vector<LinijaMreze> linije = mreza(pomak, razmak, krugOkoO(R_));
        ASSERT_EQ(4u * POLA_MREZE + 2, linije.size());
        for (const LinijaMreze& l : linije) {
            const double kroz = l.uspravna ? l.prava.x : l.prava.y;  // where it crosses its axis
            if (std::fabs(kroz) <= TOLERANCIJA * R_) {
                // Through O: its own image.
                EXPECT_EQ(VrstaSlike::PRAVA, l.slika.vrsta);
                continue;
            }
            ASSERT_EQ(VrstaSlike::KRUG, l.slika.vrsta);
            const TacanKrug& k = l.slika.krug;
            EXPECT_NEAR(k.r, std::hypot(k.x, k.y), U_DOUBLE * k.r) << "does not pass through O";
            // The design's construction of the same line gives the same circle, in single
            // precision.
            vratiScenuNaPocetak();
            R = 5;
            inverzijaPrave(Prava(Tacka(jednostruko(l.prava.x), jednostruko(l.prava.y)),
                                 Tacka(jednostruko(l.prava.ux), jednostruko(l.prava.uy))));
            ASSERT_EQ(1u, krugovi.size());
            EXPECT_NEAR(k.x, krugovi.back().centar.x, U_FLOAT * k.r);
            EXPECT_NEAR(k.y, krugovi.back().centar.y, U_FLOAT * k.r);
            EXPECT_NEAR(k.r, krugovi.back().poluprecnik, U_FLOAT * k.r);
        }
        // Each crossing of a vertical and a horizontal line off O: the two images meet at its
        // image, at right angles.
        for (const LinijaMreze& a : linije) {
            for (const LinijaMreze& b : linije) {
                if (!a.uspravna || b.uspravna) continue;
                const double x = a.prava.x, y = b.prava.y;
                if (a.slika.vrsta != VrstaSlike::KRUG || b.slika.vrsta != VrstaSlike::KRUG)
                    continue;
                const double d2 = x * x + y * y;
                const double sx = R_ * R_ * x / d2, sy = R_ * R_ * y / d2;
                const TacanKrug& ka = a.slika.krug;
                const TacanKrug& kb = b.slika.krug;
                EXPECT_NEAR(ka.r, rastojanje(sx, sy, ka.x, ka.y), U_DOUBLE * std::max(1.0, ka.r));
                EXPECT_NEAR(kb.r, rastojanje(sx, sy, kb.x, kb.y), U_DOUBLE * std::max(1.0, kb.r));
                // The tangents are at right angles when the radii to the meeting point are.
                const double ugao =
                    std::atan2(std::fabs((ka.x - sx) * (kb.y - sy) - (ka.y - sy) * (kb.x - sx)),
                               (ka.x - sx) * (kb.x - sx) + (ka.y - sy) * (kb.y - sy));
                EXPECT_NEAR(M_PI / 2, ugao, 1e-4) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(Primene, MrezaURamuISaRuckama) {
    pripremi(primenaMreze());
    // 26 lines, 24 images that are circles; the two through O are their own images.
    EXPECT_EQ(26u + 2, crtez().prave.size());
    EXPECT_EQ(1u + 24, crtez().krugovi.size());
    // D stays on M's horizontal, its spacing within bounds, and moves with M.
    pomeriRucku(1, Tacka(9, 4));
    EXPECT_EQ(0, rucke()[1].y);
    EXPECT_FLOAT_EQ(NAJVECI_RAZMAK, rucke()[1].x);
    pomeriRucku(0, Tacka(0.5f, -1));
    EXPECT_FLOAT_EQ(0.5f + NAJVECI_RAZMAK, rucke()[1].x);
    EXPECT_EQ(-1, rucke()[1].y);
    EXPECT_EQ(26u, crtez().prave.size());  // none through O now
}

TEST_F(Primene, MehanizamDrziDuzineIPravu) {
    const double granica = DUZINA_KRAKA * 1e-5;
    for (int i = 0; i < 360; ++i) {
        const double ugao = -NAJVECI_UGAO + 2 * NAJVECI_UGAO * i / 359.0;
        const Mehanizam m = mehanizam(ugao);
        const double op = std::hypot(m.p.x, m.p.y), oq = std::hypot(m.q.x, m.q.y);
        EXPECT_NEAR(25, op * oq, U_DOUBLE) << ugao;
        EXPECT_NEAR(DUZINA_KRAKA, std::hypot(m.a.x, m.a.y), U_DOUBLE);
        EXPECT_NEAR(DUZINA_KRAKA, std::hypot(m.b.x, m.b.y), U_DOUBLE);
        for (const auto& [u, v] :
             {std::pair{m.a, m.p}, std::pair{m.p, m.b}, std::pair{m.b, m.q}, std::pair{m.q, m.a}})
            EXPECT_NEAR(STRANICA_ROMBA, rastojanje(u.x, u.y, v.x, v.y), U_DOUBLE);
        EXPECT_NEAR(DUZINA_RUCICE, rastojanje(m.p.x, m.p.y, m.z.x, m.z.y), U_DOUBLE);
        // Q on the line y = -R^2 / (2 |OZ|), the image of P's circle.
        EXPECT_NEAR(-25 / (2 * DUZINA_RUCICE), m.q.y, granica) << ugao;
        // O, P and Q on one ray.
        EXPECT_NEAR(0, m.p.x * m.q.y - m.p.y * m.q.x, U_DOUBLE);
    }
    // Beyond the reach of the bars the crank stops at the range's end.
    EXPECT_DOUBLE_EQ(mehanizam(NAJVECI_UGAO).p.x, mehanizam(179).p.x);
    EXPECT_DOUBLE_EQ(-NAJVECI_UGAO, ugaoRucice(Tacka(-3, 1)));
}

TEST_F(Primene, MehanizamSeOkreceUDosegu) {
    pripremi(primenaMehanizma());
    double najlevlje = HUGE_VAL, najdesnije = -HUGE_VAL;
    // The scene keeps P and Q in single precision: OP * OQ = 25 within that.
    for (int korak = 0; korak < 400; ++korak) {
        // The frame's own step, as the timer takes it, with the animation on.
        if (korak == 0) {
            ASSERT_FALSE(animira());
            pritisniTaster(' ', false);
            ASSERT_TRUE(animira());
        }
        ASSERT_TRUE(korakAnimacije(0.04));
        const Tacka& p = rucke()[0];
        const double u = ugaoRucice(p);
        ASSERT_LE(std::fabs(u), NAJVECI_UGAO + 1e-3);
        const TackaCrteza* q = nullptr;
        for (const TackaCrteza& t : crtez().tacke)
            if (t.ime == "Q") q = &t;
        ASSERT_NE(nullptr, q);
        EXPECT_NEAR(25, std::hypot(p.x, p.y) * std::hypot(q->t.x, q->t.y), 25 * U_FLOAT);
        EXPECT_NEAR(-6.25, q->t.y, 6.25 * U_FLOAT);
        najlevlje = std::min(najlevlje, double(q->t.x));
        najdesnije = std::max(najdesnije, double(q->t.x));
    }
    // Q's trace, the way it really went: along y = -6.25, reaching both farthest points (past
    // the crank's bounds both ways by now), with a vertex only where Q turned back, and ending
    // where Q is.
    ASSERT_EQ(1u, crtez().tragovi.size());
    const auto proveriTrag = [&](const std::vector<Tacka>& trag) {
        ASSERT_GE(trag.size(), 3u);
        for (const Tacka& t : trag) EXPECT_NEAR(-6.25, t.y, 6.25 * U_FLOAT);
        for (std::size_t i = 1; i + 1 < trag.size(); ++i)
            EXPECT_LT((trag[i].x - trag[i - 1].x) * (trag[i + 1].x - trag[i].x), 0)
                << "vertex " << i << " is no turn";
        const Tacka& q = crtez().tacke.back().t;
        EXPECT_EQ(q.x, trag.back().x);
        EXPECT_EQ(q.y, trag.back().y);
    };
    {
        const std::vector<Tacka>& trag = crtez().tragovi[0].temena;
        proveriTrag(trag);
        double levo = HUGE_VAL, desno = -HUGE_VAL;
        for (const Tacka& t : trag) {
            levo = std::min(levo, double(t.x));
            desno = std::max(desno, double(t.x));
        }
        EXPECT_EQ(najlevlje, levo);
        EXPECT_EQ(najdesnije, desno);
        EXPECT_NEAR(mehanizam(-NAJVECI_UGAO).q.x, najlevlje, 1e-5);
        EXPECT_NEAR(mehanizam(NAJVECI_UGAO).q.x, najdesnije, 1e-5);
    }
    // An hour of steps, as a lesson on a projector: the trace stays within its bound.
    for (int korak = 0; korak < 3600 * 1000 / KORAK_ANIMACIJE_MS; ++korak)
        korakAnimacije(KORAK_ANIMACIJE_MS / 1000.0);
    proveriTrag(crtez().tragovi[0].temena);
    EXPECT_LE(crtez().tragovi[0].temena.size(), 64u);
    pritisniTaster(' ', false);
    EXPECT_FALSE(korakAnimacije(0.04));  // stopped
    // Written as a link writes it and read back, it is the same trace where a run picks up.
    const Istrazivac sada = tekuceStanje().program;
    ASSERT_EQ(1u, sada.zapisi.size());
    const std::string zapis = sada.zapisi[0].vrednost(sada);
    Istrazivac nov = primenaMehanizma();
    nov.rucke = sada.rucke;
    ASSERT_TRUE(nov.zapisi[0].postavi(zapis, nov)) << zapis;
    pripremi(nov);
    EXPECT_EQ(zapis, tekuceStanje().program.zapisi[0].vrednost(tekuceStanje().program));
    // A link's P and trace as a page wrote them: the trace is the link's, not lengthened by Q a
    // rounding away from its end.
    {
        Istrazivac iz = primenaMehanizma();
        std::vector<Tacka> r = iz.rucke;
        std::vector<int> izArgumenta;
        std::string greska;
        const std::vector<std::string> a = {"P=1.4092685,-3.4191415"};
        ASSERT_TRUE(procitajPolozaje(a, iz.imena, r, greska, &izArgumenta));
        ASSERT_TRUE(polozajiUOpsegu(iz, a, r, izArgumenta, greska)) << greska;
        iz.rucke = r;
        ASSERT_TRUE(iz.zapisi[0].postavi("0,-6.25,2.576064,-6.25", iz));
        pripremi(iz);
        EXPECT_EQ("0,-6.25,2.576064,-6.25",
                  tekuceStanje().program.zapisi[0].vrednost(tekuceStanje().program));
    }
    for (const char* los : {"", "1", "1,2,3", "1,x", "1,2,,3,4", "1e7,0", "nan,0"})
        EXPECT_FALSE(nov.zapisi[0].postavi(los, nov)) << los;
    std::string predugo;
    for (int i = 0; i <= 64; ++i)
        predugo += std::string(i > 0 ? "," : "") + std::to_string(i) + ",0";
    EXPECT_FALSE(nov.zapisi[0].postavi(predugo, nov));
}

TEST_F(Primene, PapusovLanac) {
    for (const double c : {1.5, 4.0, 6.0, 8.5}) {
        const Arbelos a = papusovLanac(c, R_);
        ASSERT_EQ(static_cast<std::size_t>(KRUGOVA_LANCA), a.lanac.size());
        for (int n = 1; n <= KRUGOVA_LANCA; ++n) {
            const TacanKrug& k = a.lanac[static_cast<std::size_t>(n - 1)];
            const TacanKrug& pre = n == 1 ? a.w : a.lanac[static_cast<std::size_t>(n - 2)];
            EXPECT_TRUE(dodiruju(k, pre, U_DOUBLE)) << "c " << c << ", circle " << n;
            EXPECT_TRUE(dodiruju(k, a.u, U_DOUBLE)) << "c " << c << ", circle " << n;
            EXPECT_TRUE(dodiruju(k, a.v, U_DOUBLE)) << "c " << c << ", circle " << n;
            // Pappus: the n-th centre stands n of its own diameters above AB.
            EXPECT_NEAR(n * 2 * k.r, k.y, U_DOUBLE * k.y) << "c " << c << ", circle " << n;
        }
        // The images between the two lines, equal and touching, the first W's.
        for (const TacanKrug& s : a.slike) {
            EXPECT_NEAR(a.slikaU, s.x - s.r, U_DOUBLE);
            EXPECT_NEAR(a.slikaV, s.x + s.r, U_DOUBLE);
        }
        const TacanKrug w = slikaKruga(a.slike[0], krugOkoO(R_)).krug;
        EXPECT_NEAR(a.w.x, w.x, U_DOUBLE);
        EXPECT_NEAR(a.w.r, w.r, U_DOUBLE);
    }
}

TEST_F(Primene, SteinerovLanacSeZatvaraOdasvud) {
    for (int n = NAJMANJE_KRUGOVA; n <= NAJVISE_KRUGOVA; ++n) {
        for (int okret = 0; okret < 36; ++okret) {
            const SteinerovLanac l = stajnerovLanac(n, 10.0 * okret, R_);
            ASSERT_EQ(static_cast<std::size_t>(n), l.slike.size());
            // Not concentric, one inside the other.
            EXPECT_GT(rastojanje(l.slikaSpoljnog.x, l.slikaSpoljnog.y, l.slikaUnutrasnjeg.x,
                                 l.slikaUnutrasnjeg.y),
                      0.01);
            for (int i = 0; i < n; ++i) {
                const TacanKrug& k = l.slike[static_cast<std::size_t>(i)];
                const TacanKrug& sledeci = l.slike[static_cast<std::size_t>((i + 1) % n)];
                EXPECT_TRUE(dodiruju(k, l.slikaSpoljnog, U_DOUBLE))
                    << n << " circles, turn " << okret;
                EXPECT_TRUE(dodiruju(k, l.slikaUnutrasnjeg, U_DOUBLE)) << n << ", " << okret;
                // With the last and the first: the chain closes.
                EXPECT_TRUE(dodiruju(k, sledeci, U_DOUBLE))
                    << n << ", " << okret << ", circle " << i;
            }
        }
    }
}

TEST_F(Primene, PapusCNaDuzi) {
    pripremi(primenaPapusa());
    pomeriRucku(0, Tacka(20, 3));
    EXPECT_FLOAT_EQ(DUZINA_ARBELOSA - NAJBLIZE_KRAJU, rucke()[0].x);
    EXPECT_EQ(0, rucke()[0].y);
    EXPECT_EQ(
        "C(9.50, 0.00): visina centra n-tog kruga lanca kroz njegov precnik = 1.00, 2.00, "
        "3.00, 4.00, 5.00, 6.00, 7.00, 8.00",
        opisIstrazivanja());
}

// Start positions off a demonstration's constraint are refused, naming the range; those on it
// (to the printed numbers' two decimals) are put exactly onto it.
TEST_F(Primene, ZadatiPolozajiUOpsegu) {
    const struct {
        Istrazivac (*primena)();
        std::vector<std::string> argumenti;
        const char* opseg;  // nullptr: accepted
    } slucajevi[] = {
        {primenaSteinera, {"S=0,0"}, "S lezi na krugu centara lanca oko M(7, 0) poluprecnika 2.00"},
        {primenaSteinera, {"S=100,100"}, "S lezi na krugu centara lanca"},
        {primenaSteinera, {"S=7,2"}, nullptr},
        {primenaSteinera, {"S=5,0.004"}, nullptr},
        {primenaMehanizma, {"P=5,5"}, "P lezi na krugu rucice oko Z(0, -2) poluprecnika 2"},
        {primenaMehanizma, {"P=0,0"}, "najvise 120 stepeni"},  // on the circle, beyond the reach
        {primenaMehanizma, {"P=0,-4"}, nullptr},
        {primenaMehanizma, {"P=1.73,-1"}, nullptr},  // the printed numbers of the crank's bound
        {primenaPapusa, {"C=20,0"}, "C lezi na duzi AB, y = 0, x od 0.5 do 9.5"},
        {primenaPapusa, {"C=5,3"}, "C lezi na duzi AB"},
        {primenaPapusa, {"C=0.4,0"}, "C lezi na duzi AB"},
        {primenaPapusa, {"C=9.5,0"}, nullptr},
        {primenaMreze, {"D=0,0"}, "D lezi na pravoj kroz M paralelnoj osi x, od 0.2 do 3"},
        {primenaMreze, {"D=10,0"}, "od 0.2 do 3 desno od M"},
        {primenaMreze, {"M=1,1"}, nullptr},  // D follows M, as in a drag
        {primenaMreze, {"M=1,1", "D=3,1"}, nullptr},
        {primenaMreze, {"D=3,1", "M=1,1"}, nullptr},  // the handles' order, not the arguments'
        {primenaMreze, {"M=1,1", "D=1.1,1"}, "D lezi na pravoj"},
        {primenaMreze, {"M=-1000000,5", "D=-999997,5"}, nullptr},
    };
    for (const auto& s : slucajevi) {
        const Istrazivac i = s.primena();
        std::vector<Tacka> r = i.rucke;
        std::vector<int> iz;
        std::string greska;
        ASSERT_TRUE(procitajPolozaje(s.argumenti, i.imena, r, greska, &iz)) << greska;
        const std::vector<Tacka> zadate = r;
        const bool u = polozajiUOpsegu(i, s.argumenti, r, iz, greska);
        const std::string sta = s.argumenti.back();
        if (s.opseg == nullptr) {
            EXPECT_TRUE(u) << sta << ": " << greska;
            // Where a drag to the given positions would have put them.
            std::vector<Tacka> ocekivane = i.rucke;
            for (std::size_t k = 0; k < ocekivane.size(); ++k)
                if (iz[k] >= 0) pomeriURukama(i, ocekivane, static_cast<int>(k), zadate[k]);
            for (std::size_t k = 0; k < r.size(); ++k) {
                EXPECT_EQ(ocekivane[k].x, r[k].x) << sta;
                EXPECT_EQ(ocekivane[k].y, r[k].y) << sta;
                if (iz[k] >= 0) {
                    EXPECT_LE(std::hypot(r[k].x - zadate[k].x, r[k].y - zadate[k].y), 0.01);
                }
            }
        } else {
            EXPECT_FALSE(u) << sta;
            EXPECT_EQ(0u, greska.find("argument '")) << greska;
            EXPECT_NE(std::string::npos, greska.find("van opsega")) << greska;
            EXPECT_NE(std::string::npos, greska.find(s.opseg)) << greska;
            for (std::size_t k = 0; k < r.size(); ++k) EXPECT_EQ(zadate[k].x, r[k].x) << sta;
        }
    }
}

// Every position a drag reaches, written as the arguments that give it back, is accepted as it
// stands.
TEST_F(Primene, PolozajPrevlacenjaJeDozvoljenArgument) {
    for (Istrazivac (*primena)() :
         {primenaMreze, primenaMehanizma, primenaPapusa, primenaSteinera}) {
        const Istrazivac i = primena();
        std::vector<Tacka> r = i.rucke;
        for (int k = 0; k < 200; ++k) {
            const int rucka = k % static_cast<int>(r.size());
            const double u = 0.7 * k;
            pomeriURukama(i, r, rucka,
                          Tacka(jednostruko(20 * std::cos(u) * std::sin(0.3 * k)),
                                jednostruko(20 * std::sin(u))));
            std::vector<Tacka> procitane = i.rucke;
            std::vector<std::string> argumenti;
            const std::string a = argumentiZa(i.imena, r);
            for (std::size_t p = 0, q; p < a.size(); p = q + 1) {
                q = std::min(a.find(' ', p), a.size());
                argumenti.push_back(a.substr(p, q - p));
            }
            std::vector<int> iz;
            std::string greska;
            ASSERT_TRUE(procitajPolozaje(argumenti, i.imena, procitane, greska, &iz)) << greska;
            ASSERT_TRUE(polozajiUOpsegu(i, argumenti, procitane, iz, greska))
                << a << ": " << greska;
            for (std::size_t p = 0; p < r.size(); ++p) {
                EXPECT_NEAR(r[p].x, procitane[p].x, 1e-5) << a;
                EXPECT_NEAR(r[p].y, procitane[p].y, 1e-5) << a;
            }
        }
    }
}

}  // namespace
