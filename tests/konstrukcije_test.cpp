// The constructions step by step and the two proofs, without a window: every constructed point
// against its formula, the images of a line and a circle against the explorers' constructions,
// Ptolemy's two sides, and the solutions of Apollonius against the three circles and against
// the algebra that finds them another way.

#include "apolonijevi_krugovi.h"
#include "dokazi_inverzijom.h"
#include "inverzna_tacka.h"
#include "ispis_brojeva.h"
#include "konstrukcije_inverzije.h"
#include "koraci.h"
#include "zapis_brojeva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

const KrugInverzije KRUG{0, 0, 5};

double relativno(double a, double b, double velicina) { return std::fabs(a - b) / velicina; }

// The program's figure at the step its handles and number give; it prints nothing.
void pripremi(const Istrazivac& i) {
    ::testing::internal::CaptureStdout();
    pripremiIstrazivanje("", i);
    EXPECT_EQ("", ::testing::internal::GetCapturedStdout());
}

// The figure's red circle, the image, is the one given, within 1e-9 of its radius.
void ocekujCrveniKrug(const TacanKrug& k) {
    const auto crveni = std::find_if(crtez().krugovi.begin(), crtez().krugovi.end(),
                                     [](const KrugCrteza& c) { return c.boja == CRVENA; });
    ASSERT_NE(crtez().krugovi.end(), crveni) << opisIstrazivanja();
    EXPECT_LE(relativno(k.x, crveni->k.x, k.r), 1e-9);
    EXPECT_LE(relativno(k.y, crveni->k.y, k.r), 1e-9);
    EXPECT_LE(relativno(k.r, crveni->k.r, k.r), 1e-9);
}

TEST(InverznaTacka, KonstrukcijaProtivFormule) {
    const struct {
        double x, y;
        PolozajTacke polozaj;
    } TACKE[] = {
        {3, 1, PolozajTacke::UNUTRA},        {-1, -2, PolozajTacke::UNUTRA},
        {7, 2, PolozajTacke::SPOLJA},        {-40, 25, PolozajTacke::SPOLJA},
        {5 - 1e-3, 0, PolozajTacke::UNUTRA}, {0, 5 + 1e-3, PolozajTacke::SPOLJA},
        {3, 4, PolozajTacke::NA_KRUGU},      {5 + 1e-6, 0, PolozajTacke::NA_KRUGU},
        {1e-3, 1e-3, PolozajTacke::UNUTRA},  {1e-4, 0, PolozajTacke::UNUTRA},
        {1e-5, 0, PolozajTacke::CENTAR},     {0, 0, PolozajTacke::CENTAR},
    };
    for (const auto& t : TACKE) {
        SCOPED_TRACE(std::to_string(t.x) + "," + std::to_string(t.y));
        const InverznaTacka c = konstruisiInverznu({t.x, t.y}, KRUG);
        EXPECT_EQ(t.polozaj, c.polozaj);
        if (c.polozaj == PolozajTacke::CENTAR) continue;
        const double d2 = t.x * t.x + t.y * t.y, v = 25 / std::sqrt(d2);
        const double sx = 25 * t.x / d2, sy = 25 * t.y / d2;
        if (c.polozaj == PolozajTacke::NA_KRUGU) {
            EXPECT_EQ(t.x, c.slika.x);
            continue;
        }
        EXPECT_LE(relativno(sx, c.slika.x, v), 1e-9);
        EXPECT_LE(relativno(sy, c.slika.y, v), 1e-9);
        // T on the circle, and what makes the step right: inside, T on the perpendicular at A
        // and the tangent at T through A'; outside, the angle OTA a right one.
        for (const TacnaTacka& x : {c.t1, c.t2})
            EXPECT_LE(relativno(std::hypot(x.x, x.y), 5, 5), 1e-12);
        const TacnaTacka& tt = c.t1;
        if (c.polozaj == PolozajTacke::UNUTRA) {
            EXPECT_LE(std::fabs((tt.x - t.x) * t.x + (tt.y - t.y) * t.y) / d2, 1e-9);
            EXPECT_LE(std::fabs((c.slika.x - tt.x) * tt.x + (c.slika.y - tt.y) * tt.y) / 25 / v,
                      1e-9);
        } else {
            EXPECT_LE(std::fabs((t.x - tt.x) * tt.x + (t.y - tt.y) * tt.y) / d2, 1e-9);
        }
    }
}

TEST(KorakPoKorak, SlikePraveIKrugaKaoKodIstrazivaca) {
    // The line through P and Q at the last step: the red circle is slikaPrave's.
    const Tacka PRAVE[][2] = {{Tacka(-5, 4), Tacka(6, 1)},
                              {Tacka(-6, 3), Tacka(6, 3)},
                              {Tacka(1, 8), Tacka(2, -9)},
                              {Tacka(-3, 5), Tacka(3, 5)},
                              {Tacka(0.001f, 5), Tacka(0.001f, -5)}};
    for (const auto& pq : PRAVE) {
        Istrazivac i = konstrukcijaPrave(pq[0], pq[1]);
        ASSERT_TRUE(i.brojevi[0].postavi(5, i));
        pripremi(i);
        TacnaPrava p;
        ASSERT_TRUE(pravaKroz(pq[0], pq[1], KRUG, p));
        const SlikaKrive s = slikaPrave(p, KRUG);
        ASSERT_EQ(VrstaSlike::KRUG, s.vrsta);
        ocekujCrveniKrug(s.krug);
        // The fixed points: where the line crosses the circle, on both.
        const double d = rastojanjeOdCentra(p, KRUG);
        std::size_t fiksnih = 0;
        for (const TackaCrteza& t : crtez().tacke)
            if (t.boja == CRVENA && t.ime.empty()) {
                ++fiksnih;
                EXPECT_NEAR(5, std::hypot(t.t.x, t.t.y), 1e-5);
                EXPECT_NEAR(s.krug.r, std::hypot(t.t.x - s.krug.x, t.t.y - s.krug.y),
                            1e-6 * s.krug.r);
            }
        EXPECT_EQ(d < 5 ? 2u : d == 5 ? 1u : 0u, fiksnih) << opisIstrazivanja();
    }
    // The circle about C through T at the last step: slikaKruga's, and C' apart from its centre.
    const Tacka KRUGOVI[][2] = {{Tacka(7, 2), Tacka(9, 2)},
                                {Tacka(1, 1), Tacka(1, 2)},
                                {Tacka(0, 0), Tacka(2, 0)},
                                {Tacka(-3, 6), Tacka(-3, 0)},
                                {Tacka(4, 0), Tacka(4, 3)}};
    for (const auto& ct : KRUGOVI) {
        Istrazivac i = konstrukcijaKruga(ct[0], ct[1]);
        ASSERT_TRUE(i.brojevi[0].postavi(5, i));
        pripremi(i);
        const double rho = std::hypot(double(ct[1].x) - ct[0].x, double(ct[1].y) - ct[0].y);
        const SlikaKrive s = slikaKruga({ct[0].x, ct[0].y, rho}, KRUG);
        ASSERT_EQ(VrstaSlike::KRUG, s.vrsta);
        ocekujCrveniKrug(s.krug);
        const std::string& o = opisIstrazivanja();
        EXPECT_NE(std::string::npos,
                  o.find(ct[0].x == 0 && ct[0].y == 0 ? "nema sliku" : "nije centar"))
            << o;
    }
}

TEST(KorakPoKorak, KoraciINatpisi) {
    Istrazivac i = konstrukcijaTacke(Tacka(7, 2));
    EXPECT_FALSE(i.brojevi[0].postavi(0, i));
    EXPECT_FALSE(i.brojevi[0].postavi(5, i));
    std::vector<std::size_t> elemenata;
    for (int n = 1; n <= 4; ++n) {
        ASSERT_TRUE(i.brojevi[0].postavi(n, i));
        pripremi(i);
        EXPECT_EQ(0u, opisIstrazivanja().rfind("korak " + std::to_string(n) + " od 4: ", 0));
        elemenata.push_back(crtez().krugovi.size() + crtez().duzi.size() + crtez().tacke.size());
    }
    // Each step draws more than the one before, and only the last A'.
    EXPECT_TRUE(std::is_sorted(elemenata.begin(), elemenata.end()));
    EXPECT_LT(elemenata.front(), elemenata.back());
    EXPECT_NE(std::string::npos, opisIstrazivanja().find("A'(3.30, 0.94)"));
    // On the circle and on O, said so at every step.
    for (const Tacka& a : {Tacka(3, 4), Tacka(0, 0)}) {
        Istrazivac j = konstrukcijaTacke(a);
        ASSERT_TRUE(j.brojevi[0].postavi(3, j));
        pripremi(j);
        EXPECT_NE(std::string::npos,
                  opisIstrazivanja().find(a.x == 0 ? "nema slike" : "sama sebi slika"))
            << opisIstrazivanja();
    }
}

TEST(Ptolomej, StraneIJednakostTacnoNaKrugu) {
    const auto naKrugu = [](double cx, double cy, double r, double u) {
        return Tacka(static_cast<float>(cx + r * std::cos(u)),
                     static_cast<float>(cy + r * std::sin(u)));
    };
    // On a circle in the order A, B, C, D: equality (but for the rounding of the handles).
    const struct {
        Tacka a, b, c, d;
        bool jednakost;
    } CETVOROUGLOVI[] = {
        {Tacka(-5, 0), Tacka(-3, 4), Tacka(3, 4), Tacka(4, -3), true},  // exact on r = 5
        {Tacka(0, 5), Tacka(5, 0), Tacka(0, -5), Tacka(-5, 0), true},
        {Tacka(-5, 0), Tacka(3, 4), Tacka(-3, 4), Tacka(4, -3), false},  // on it, out of order
        {Tacka(-5, 0), Tacka(-1, 5), Tacka(6, 3), Tacka(1, -3), false},
        {Tacka(0, 0), Tacka(1, 0), Tacka(2, 0), Tacka(3, 0), true},  // on a line, in order
        {Tacka(0, 0), Tacka(4, 1), Tacka(2, 7), Tacka(-1, 3), false},
    };
    for (const auto& q : CETVOROUGLOVI) {
        double leva, desna;
        straneNejednakosti(q.a, q.b, q.c, q.d, leva, desna);
        EXPECT_LE(leva, desna * (1 + 1e-12));
        if (q.jednakost) {
            EXPECT_LE(desna - leva, 1e-9 * desna);
        } else {
            EXPECT_GT(desna - leva, 1e-3 * desna);
        }
    }
    // Random points of random circles, in order: equality within what their rounding allows.
    std::mt19937 slucaj(27);
    std::uniform_real_distribution<double> u(0, 2 * M_PI);
    for (int i = 0; i < 100; ++i) {
        std::vector<double> uglovi = {u(slucaj), u(slucaj), u(slucaj), u(slucaj)};
        std::sort(uglovi.begin(), uglovi.end());
        const double cx = u(slucaj), cy = -u(slucaj), r = 1 + u(slucaj);
        double leva, desna;
        straneNejednakosti(naKrugu(cx, cy, r, uglovi[0]), naKrugu(cx, cy, r, uglovi[1]),
                           naKrugu(cx, cy, r, uglovi[2]), naKrugu(cx, cy, r, uglovi[3]), leva,
                           desna);
        EXPECT_LE(std::fabs(desna - leva), 1e-6 * desna);
    }
}

// The number written after `oznaka` in the numbers, as it is written.
std::string zapisPosle(const std::string& opis, const std::string& oznaka) {
    const std::size_t i = opis.find(oznaka);
    if (i == std::string::npos) return "";
    const std::size_t od = i + oznaka.size();
    return opis.substr(od, opis.find_first_of(",:;", od) - od);
}

// The exact value rounded at the written number's last digit: the written one.
void ocekujZaokruzeno(long double tacno, const std::string& zapis) {
    const std::size_t tacka = zapis.find('.');
    ASSERT_NE(std::string::npos, tacka) << zapis;
    // With an exponent (8.854510264e+05) the last digit's place moves by it.
    const std::size_t e = zapis.find('e');
    const int decimala = static_cast<int>((e == std::string::npos ? zapis.size() : e) - tacka - 1) -
                         (e == std::string::npos ? 0 : std::atoi(zapis.c_str() + e + 1));
    const long double jedinica = std::pow(10.0L, -decimala);
    EXPECT_LE(std::fabs(std::strtold(zapis.c_str(), nullptr) - tacno), jedinica / 2 * (1 + 1e-9L))
        << zapis << " for " << static_cast<double>(tacno);
}

// A length exactly, between the positions as the command line writes the handles (the decimals
// the numbers come from).
long double duzinaTacno(const Tacka& a, const Tacka& b) {
    const auto zapisano = [](float v) { return std::strtold(kratakZapis(v).c_str(), nullptr); };
    return std::hypot(zapisano(b.x) - zapisano(a.x), zapisano(b.y) - zapisano(a.y));
}

// Positions given as decimals: the numbers from the decimals themselves, every digit so (the
// handles' floats would make the seventh on false), until a handle moves.
TEST(Ptolomej, CifreIzZadatihDecimala) {
    const struct {
        std::vector<TacnaTacka> zadate;
    } SLUCAJEVI[] = {
        {{{-5, 0}, {-3, 4}, {3, 4}, {4.00012, -3.00009}}},
        {{{-500, 0}, {-300, 400}, {300, 400}, {400.012, -300.009}}},
    };
    for (const auto& q : SLUCAJEVI) {
        Istrazivac p = dokazPtolomeja();
        p.zadate = q.zadate;
        for (std::size_t i = 0; i < 4; ++i) p.rucke[i] = zaokruzena(q.zadate[i]);
        ASSERT_TRUE(p.brojevi[0].postavi(4, p));
        Crtez c;
        p.gradnja(p, KrugInverzije{}, c);
        SCOPED_TRACE(c.opis);
        const auto duz = [&](std::size_t i, std::size_t j) {
            return std::hypot(static_cast<long double>(q.zadate[j].x) - q.zadate[i].x,
                              static_cast<long double>(q.zadate[j].y) - q.zadate[i].y);
        };
        const long double l = duz(0, 2) * duz(1, 3),
                          d = duz(0, 1) * duz(2, 3) + duz(0, 3) * duz(1, 2);
        ocekujZaokruzeno(l, zapisPosle(c.opis, "|AC| |BD| = "));
        ocekujZaokruzeno(d, zapisPosle(c.opis, "|AB| |CD| + |AD| |BC| = "));
        EXPECT_GE(zapisPosle(c.opis, "|AC| |BD| = ").size(),
                  10u);  // digits enough to tell them apart
        const long double k2 = 25;
        ocekujZaokruzeno(k2 * duz(2, 3) / (duz(0, 2) * duz(0, 3)), zapisPosle(c.opis, "|C'D'| = "));
        ocekujZaokruzeno(k2 * duz(1, 3) / (duz(0, 1) * duz(0, 3)), zapisPosle(c.opis, "|B'D'| = "));
        // D moved: its float, not the decimals, from now on.
        p.rucke[3].x = std::nextafter(p.rucke[3].x, 0.0f);
        zaboraviPomereneZadate(p);
        EXPECT_TRUE(std::isnan(p.zadate[3].x));
        EXPECT_EQ(q.zadate[0].x, p.zadate[0].x);
        // As the printed command line writes it, so that the line gives the same numbers back.
        EXPECT_EQ(vrednostDecimalnog(kratakZapis(p.rucke[3].x)), tacnaRucka(p, 3).x);
    }
}

TEST(Ptolomej, RecIBrojeviPremaTacnomRacunu) {
    const Tacka d1e7(4, std::nextafter(-3.0f, -4.0f));  // 1.5e-7 off the circle of radius 5
    const struct {
        Tacka a, b, c, d;
        PolozajPtolomeja polozaj;
        const char* rec;
    } SLUCAJEVI[] = {
        {Tacka(-5, 0), Tacka(-3, 4), Tacka(3, 4), Tacka(4, -3), PolozajPtolomeja::NA_KRUGU,
         "jednakost, A, B, C i D leze tim redom na krugu"},
        {Tacka(-5, 0), Tacka(-3, 4), Tacka(3, 4), d1e7, PolozajPtolomeja::NA_KRUGU, "jednakost"},
        // Crossed: on the circle, out of order.
        {Tacka(-5, 0), Tacka(3, 4), Tacka(-3, 4), Tacka(4, -3), PolozajPtolomeja::OPSTI, "manje"},
        {Tacka(0, 0), Tacka(4, 0), Tacka(8, 0), Tacka(12, 0), PolozajPtolomeja::NA_PRAVOJ,
         "jednakost, A, B, C i D leze tim redom na pravoj"},
        {Tacka(12, 0), Tacka(8, 0), Tacka(4, 0), Tacka(0, 0), PolozajPtolomeja::NA_PRAVOJ,
         "jednakost, A, B, C i D leze tim redom na pravoj"},
        {Tacka(0, 0), Tacka(8, 0), Tacka(4, 0), Tacka(12, 0), PolozajPtolomeja::OPSTI, "manje"},
        {Tacka(0, 0), Tacka(8, 8), Tacka(4, 4), Tacka(-3, -3), PolozajPtolomeja::OPSTI, "manje"},
        {Tacka(0, 0), Tacka(4, 4), Tacka(8, 8), Tacka(-3, -3), PolozajPtolomeja::NA_PRAVOJ,
         "jednakost"},  // D, A, B, C along the line: the same order round it
        // 6e-4 off the circle: twelve times the tolerance, however small the defect.
        {Tacka(-5, 0), Tacka(-3, 4), Tacka(3, 4), Tacka(4, -3.001f), PolozajPtolomeja::OPSTI,
         "manje"},
        // The start: less by two thousandths in 83.
        {Tacka(-4, 1), Tacka(0, 5), Tacka(5, 2), Tacka(2, -4), PolozajPtolomeja::OPSTI, "manje"},
        {Tacka(-4, 1), Tacka(-4, 1), Tacka(5, 2), Tacka(2, -4), PolozajPtolomeja::SUSEDNE_U_TACKI,
         "jednakost, dve susedne tacke se poklapaju"},
        {Tacka(-4, 1), Tacka(0, 5), Tacka(0, 5), Tacka(2, -4), PolozajPtolomeja::SUSEDNE_U_TACKI,
         "jednakost"},
        {Tacka(-4, 1), Tacka(0, 5), Tacka(-4, 1), Tacka(2, -4), PolozajPtolomeja::OPSTI, "manje"},
    };
    for (const auto& q : SLUCAJEVI) {
        SCOPED_TRACE(std::to_string(q.d.x) + "," + std::to_string(q.d.y));
        EXPECT_EQ(q.polozaj, polozajPtolomeja(q.a, q.b, q.c, q.d));
        Istrazivac p = dokazPtolomeja();
        p.rucke = {q.a, q.b, q.c, q.d};
        for (const int korak : {1, 3, 4}) {
            ASSERT_TRUE(p.brojevi[0].postavi(korak, p));
            pripremi(p);
            const std::string opis = opisIstrazivanja();
            SCOPED_TRACE(opis);
            EXPECT_NE(std::string::npos, opis.find(std::string(": ") + q.rec));
            EXPECT_EQ(std::string::npos, opis.find(".;"));
            const std::string leva = zapisPosle(opis, "|AC| |BD| = ");
            const std::string desna = zapisPosle(opis, "|AB| |CD| + |AD| |BC| = ");
            const long double l = duzinaTacno(q.a, q.c) * duzinaTacno(q.b, q.d);
            const long double d = duzinaTacno(q.a, q.b) * duzinaTacno(q.c, q.d) +
                                  duzinaTacno(q.a, q.d) * duzinaTacno(q.b, q.c);
            ocekujZaokruzeno(l, leva);
            ocekujZaokruzeno(d, desna);
            const bool manje = q.polozaj == PolozajPtolomeja::OPSTI;
            // Less as written, where the words say less; at least two decimals always.
            if (manje) {
                EXPECT_LT(std::strtold(leva.c_str(), nullptr),
                          std::strtold(desna.c_str(), nullptr));
            }
            // A point on A has no image: no triangle B'C'D', no line.
            const auto naA = [&](const Tacka& t) { return t.x == q.a.x && t.y == q.a.y; };
            if (naA(q.b) || naA(q.c) || naA(q.d)) continue;
            EXPECT_EQ(!manje && korak == 4, crtez().prave.size() == 1);  // the image line B'D'
            if (korak < 3) continue;
            // The triangle inequality as written: the sum of two exceeds the third when strict.
            const std::string bc = zapisPosle(opis, "|B'C'| = "),
                              cd = zapisPosle(opis, "|C'D'| = "),
                              bd = zapisPosle(opis, "|B'D'| = ");
            if (manje) {
                EXPECT_GT(uporediZbir(bc, cd, bd), 0) << bc << " + " << cd << " vs " << bd;
            }
        }
    }
    // The start's numbers, and step 3's on the figure meant to show the strict inequality.
    Istrazivac p = dokazPtolomeja();
    ASSERT_TRUE(p.brojevi[0].postavi(3, p));
    pripremi(p);
    EXPECT_NE(std::string::npos,
              opisIstrazivanja().find("= 83.487, |AB| |CD| + |AD| |BC| = 83.489: manje"))
        << opisIstrazivanja();
}

// The solutions another way: for each choice of signs, |X - Ci| = r + si ri is linear in x, y
// and r after subtracting the first from the others, and then a quadratic in r.
std::vector<TacanKrug> algebarski(const TacanKrug k[3]) {
    std::vector<TacanKrug> s;
    for (int znaci = 0; znaci < 8; ++znaci) {
        double z[3];
        for (int i = 0; i < 3; ++i) z[i] = (znaci >> i & 1) != 0 ? -k[i].r : k[i].r;
        double a[2], b[2], c[2], d[2];
        for (int i = 1; i < 3; ++i) {
            a[i - 1] = 2 * (k[i].x - k[0].x);
            b[i - 1] = 2 * (k[i].y - k[0].y);
            c[i - 1] = 2 * (z[i] - z[0]);
            d[i - 1] = (k[i].x * k[i].x + k[i].y * k[i].y - z[i] * z[i]) -
                       (k[0].x * k[0].x + k[0].y * k[0].y - z[0] * z[0]);
        }
        const double det = a[0] * b[1] - a[1] * b[0];
        // x = x0 + x1 r, y = y0 + y1 r.
        const double x0 = (d[0] * b[1] - d[1] * b[0]) / det, x1 = (c[1] * b[0] - c[0] * b[1]) / det;
        const double y0 = (a[0] * d[1] - a[1] * d[0]) / det, y1 = (a[1] * c[0] - a[0] * c[1]) / det;
        const double px = x0 - k[0].x, py = y0 - k[0].y;
        const double qa = x1 * x1 + y1 * y1 - 1, qb = 2 * (px * x1 + py * y1 - z[0]),
                     qc = px * px + py * py - z[0] * z[0];
        const double disk = qb * qb - 4 * qa * qc;
        if (disk < 0) continue;
        for (const double sgn : {1.0, -1.0}) {
            const double r = (-qb + sgn * std::sqrt(disk)) / (2 * qa);
            if (r > 0) s.push_back({x0 + x1 * r, y0 + y1 * r, r});
        }
    }
    std::vector<TacanKrug> bez;
    for (const TacanKrug& a : s)
        if (std::none_of(bez.begin(), bez.end(), [&](const TacanKrug& b) {
                return std::hypot(a.x - b.x, a.y - b.y) + std::fabs(a.r - b.r) < 1e-6 * (1 + a.r);
            }))
            bez.push_back(a);
    return bez;
}

TEST(Apolonije, ResenjaDodirujuSvaTriIBrojSeSlaze) {
    const struct {
        const char* ime;
        TacanKrug k[3];
        int resenja;
    } SLUCAJEVI[] = {
        {"tri odvojena", {{-6, -3, 1.5}, {5, -2, 2}, {0, 5, 1}}, 8},
        {"jednaki odvojeni", {{-4, 0, 1}, {4, 0.5, 1}, {0, 6, 1}}, 8},
        {"jedan u drugom u trecem", {{0, 0, 1}, {0.5, 0, 3}, {1, 0.2, 6}}, 0},
        {"jedan u drugom, treci van", {{0, 0, 1}, {0.3, 0, 3}, {9, 1, 2}}, 0},
        {"dva u trecem", {{-2, 0, 1}, {2, 0.5, 1.5}, {0, 0.3, 6}}, -1},
        {"dva se seku, treci van", {{-1, 0, 2}, {1.5, 0.5, 2}, {0, 8, 1}}, -1},
    };
    for (const auto& s : SLUCAJEVI) {
        SCOPED_TRACE(s.ime);
        const std::vector<TacanKrug> r = resenjaApolonija(s.k);
        for (const TacanKrug& x : r)
            for (const TacanKrug& k : s.k) EXPECT_LE(odstupanjeOdDodira(x, k), 1e-9);
        const std::vector<TacanKrug> a = algebarski(s.k);
        EXPECT_EQ(a.size(), r.size());
        if (s.resenja >= 0) {
            EXPECT_EQ(s.resenja, static_cast<int>(r.size()));
        }
        // The same circles either way.
        for (const TacanKrug& x : a)
            EXPECT_TRUE(std::any_of(r.begin(), r.end(),
                                    [&](const TacanKrug& y) {
                                        return std::hypot(x.x - y.x, x.y - y.y) +
                                                   std::fabs(x.r - y.r) <
                                               1e-6 * (1 + x.r);
                                    }))
                << x.x << "," << x.y << " r " << x.r;
    }
    // Random circles apart from one another: eight every time.
    std::mt19937 slucaj(1834);
    std::uniform_real_distribution<double> u(-10, 10), p(0.3, 2);
    int provereno = 0;
    while (provereno < 50) {
        const TacanKrug k[3] = {{u(slucaj), u(slucaj), p(slucaj)},
                                {u(slucaj), u(slucaj), p(slucaj)},
                                {u(slucaj), u(slucaj), p(slucaj)}};
        bool odvojeni = true;
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                odvojeni = odvojeni &&
                           std::hypot(k[i].x - k[j].x, k[i].y - k[j].y) > k[i].r + k[j].r + 0.5;
        if (!odvojeni) continue;
        ++provereno;
        const std::vector<TacanKrug> r = resenjaApolonija(k);
        EXPECT_EQ(8u, r.size());
        for (const TacanKrug& x : r)
            for (const TacanKrug& kk : k) EXPECT_LE(odstupanjeOdDodira(x, kk), 1e-9);
    }
}

}  // namespace
