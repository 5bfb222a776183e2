// What a student draws, without a window: the image of a segment for a table of positions
// (far, through O, ending on O, passing by O within and beyond the tolerance, across the circle
// of inversion, tangent to it), drawn in the start view and ten times nearer; and the classic
// curves, whose drawn vertices satisfy their polar equations.

#include "istrazivac.h"
#include "klasicne_krive.h"
#include "scena.h"
#include "slika_duzi.h"
#include "slobodan_crtez.h"
#include "stanje_pogleda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const KrugInverzije KRUG{0, 0, 5};

double doDuzi(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, d2 = dx * dx + dy * dy;
    const double t = d2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / d2, 0.0, 1.0) : 0;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

double doLomljenih(double x, double y, const Lomljene& l) {
    double d = HUGE_VAL;
    for (const auto& v : l)
        for (std::size_t i = 0; i + 1 < v.size(); ++i)
            d = std::min(d, doDuzi(x, y, v[i].x, v[i].y, v[i + 1].x, v[i + 1].y));
    return d;
}

bool unutra(const Oblast& o, double x, double y) {
    return x >= o.minX && x <= o.maxX && y >= o.minY && y <= o.maxY;
}

Lomljene nacrtano(const SlikaDuzi& s, Tacka a, Tacka b, const Oblast& o, double odstupanje) {
    Lomljene l;
    for (const TacanLuk& luk : s.lukovi)
        for (auto& v : luciLuka(luk.k.x, luk.k.y, luk.k.r, luk.od, luk.raspon, o, odstupanje))
            l.push_back(v);
    if (s.tackuPoTacku)
        for (auto& v : uzorciKrive(tackeSlikeDuzi(a, b, KRUG), 0, 1, KORAK_DUZI, o, odstupanje))
            l.push_back(v);
    return l;
}

// Inside, but for the rounding of a vertex computed on the region's edge.
bool uOblasti(const Oblast& o, double x, double y) {
    const double e = 1e-12 * std::max({std::fabs(o.minX), std::fabs(o.maxX), std::fabs(o.minY),
                                       std::fabs(o.maxY)});
    return unutra({o.minX - e, o.minY - e, o.maxX + e, o.maxY + e}, x, y);
}

struct Duz_ {
    const char* ime;
    Tacka a, b;
    bool luk;  // the image an arc, or drawn point by point (its line within the tolerance of O)
};

const Duz_ DUZI[] = {
    {"daleko od O", Tacka(6, 1), Tacka(9, 4), true},
    {"kroz O", Tacka(-3, -1), Tacka(6, 2), false},
    {"zavrsava se u O", Tacka(0, 0), Tacka(4, 3), false},
    {"pocinje u O", Tacka(-4, 3), Tacka(0, 0), false},
    {"1e-7 od O", Tacka(-3, 1e-7f), Tacka(4, 1e-7f), false},
    {"1e-4 od O", Tacka(-3, 1e-4f), Tacka(4, 1e-4f), true},
    {"na pravoj kroz O, van O", Tacka(1, 1), Tacka(3, 3), false},
    {"sece krug inverzije", Tacka(2, 1), Tacka(8, 3), true},
    {"dodiruje krug inverzije", Tacka(5, -3), Tacka(5, 4), true},
    {"unutar kruga", Tacka(-1, 2), Tacka(2, 2.5f), true},
};

TEST(SlikaDuzi, TemenaSuSlikeTacakaDuziIPokrivajuSliku) {
    for (const Duz_& d : DUZI) {
        SCOPED_TRACE(d.ime);
        const SlikaDuzi s = slikaDuzi(d.a, d.b, KRUG);
        EXPECT_EQ(d.luk ? 1u : 0u, s.lukovi.size());
        EXPECT_EQ(!d.luk, s.tackuPoTacku);
        const double ax = d.a.x, ay = d.a.y, bx = d.b.x, by = d.b.y;
        const double velicina = std::max(std::hypot(ax, ay), std::hypot(bx, by));
        for (const PogledGranice& v : POGLEDI_GRANICE) {
            const Oblast o = oblastCrtanja(v.stanje);
            const Lomljene l = nacrtano(s, d.a, d.b, o, odstupanjeCrtanja(v.stanje));
            std::size_t temena = 0;
            for (const auto& deo : l) {
                temena += deo.size();
                for (const TacnaTacka& t : deo) {
                    ASSERT_TRUE(std::isfinite(t.x) && std::isfinite(t.y));
                    // Only a polyline's end, the chord that leaves the region, lies outside.
                    if (&t != &deo.front() && &t != &deo.back()) {
                        ASSERT_TRUE(uOblasti(o, t.x, t.y)) << t.x << "," << t.y;
                    }
                    // Its own inverse is a point of the segment.
                    double wx, wy;
                    ASSERT_TRUE(slikaTacke(t.x, t.y, KRUG, wx, wy));
                    EXPECT_LE(doDuzi(wx, wy, ax, ay, bx, by), 1e-9 * std::max(velicina, 1.0))
                        << "the vertex " << t.x << "," << t.y << " is the image of " << wx << ","
                        << wy;
                }
                // Each chord's middle within half a pixel of the true image: of the circle
                // through O that it is part of (the arc's, or the one through O and the ends).
                for (std::size_t i = 0; i + 1 < deo.size(); ++i) {
                    const double mx = (deo[i].x + deo[i + 1].x) / 2,
                                 my = (deo[i].y + deo[i + 1].y) / 2;
                    double wx, wy;
                    ASSERT_TRUE(slikaTacke(mx, my, KRUG, wx, wy));
                    // Its inverse near the segment: the middle near the image, as seen from O,
                    // by the inverse's distance times the magnification there.
                    const double m2 = mx * mx + my * my;
                    EXPECT_LE(doDuzi(wx, wy, ax, ay, bx, by) * m2 / 25, v.polaPiksela)
                        << "a chord at " << mx << "," << my;
                }
            }
            EXPECT_LT(temena, 100000u);
            // The true image, point by point: where it lies in the region, it is drawn.
            const int n = 4000;
            for (int i = 0; i <= n; ++i) {
                // Denser towards the ends, where the image runs off fastest.
                const double u = 0.5 - 0.5 * std::cos(M_PI * i / n);
                const double px = ax + u * (bx - ax), py = ay + u * (by - ay);
                double wx, wy;
                if (!slikaTacke(px, py, KRUG, wx, wy) || !unutra(o, wx, wy)) continue;
                EXPECT_LE(doLomljenih(wx, wy, l), v.polaPiksela)
                    << "the image " << wx << "," << wy << " of " << px << "," << py
                    << " is not drawn";
            }
        }
    }
}

TEST(SlikaDuzi, TackaIDuzUCentruNemajuSliku) {
    const SlikaDuzi s = slikaDuzi(Tacka(1, 1), Tacka(1, 1), KRUG);
    EXPECT_TRUE(s.lukovi.empty());
    EXPECT_FALSE(s.tackuPoTacku);
    // A segment through O as short as the tolerance is a point at O: nothing, and no hang.
    const SlikaDuzi u = slikaDuzi(Tacka(-1e-5f, 0), Tacka(1e-5f, 0), KRUG);
    EXPECT_TRUE(u.lukovi.empty());
    EXPECT_FALSE(u.tackuPoTacku);
}

// The classic curves' polar equations, each vertex checked in its own polar coordinates.
struct Kriva_ {
    int kriva;
    const char* ime;
    int rucka;  // the handle that sets the parameter
    Tacka polozaj;
};

const Kriva_ KRIVE[] = {
    {1, "parabola", 0, Tacka(3, 0)},
    {1, "parabola", 0, Tacka(-1, 2)},
    {1, "parabola", 0, Tacka(0.5f, -0.2f)},
    {2, "hiperbola", 0, Tacka(3, 0)},
    {2, "hiperbola", 0, Tacka(1, 1)},
    {2, "hiperbola", 0, Tacka(-4, 2)},
    {3, "elipsa", 1, Tacka(6, 0)},
    {3, "parabola kao konika", 1, Tacka(4, 0)},
    {3, "hiperbola kao konika", 1, Tacka(2.8f, 0)},
    {4, "Arhimedova", 2, Tacka(3.14159f, 0)},
    {4, "Arhimedova", 2, Tacka(0.6f, 0)},
    {4, "Arhimedova", 2, Tacka(12, 0)},
    {5, "logaritamska", 3, Tacka(0, 6)},
    {5, "logaritamska", 3, Tacka(0, 2.5f)},
    {5, "logaritamska", 3, Tacka(0, 5)},
};

// How far a vertex at polar (r, u) is from the curve, relative to the curve's size s, for the
// curve kriva with the parameters its handles give; slika for its image.
double odstupanjeOdJednacine(int kriva, bool slika, double r, double u, const std::vector<Tacka>& h,
                             double& s) {
    const double q = 25;
    const double vx = h[0].x, vy = h[0].y, ov = std::hypot(vx, vy), fi = std::atan2(vy, vx);
    switch (kriva) {
        case 1: {
            const double l = 2 * ov, c = 1 + std::cos(u - fi);
            s = slika ? 2 * q / l : l;
            return slika ? std::fabs(r - q / l * c) : std::fabs(r * c - l);
        }
        case 2: {
            const double c = std::cos(2 * (u - fi));
            s = slika ? q / ov : ov;
            return slika ? std::fabs(r * r - q * q / (ov * ov) * c) / s
                         : std::fabs(r * r * c - ov * ov) / s;
        }
        case 3: {
            const double vd = std::hypot(h[1].x - vx, h[1].y - vy), e = ov / vd, l = e * (ov + vd),
                         c = e * std::cos(u - fi);
            // A point of the far branch lies opposite its angle: r (c - 1) = l there.
            s = slika ? q / l * (1 + e) : l;
            if (slika)
                return std::min(std::fabs(r - q / l * (1 + c)), std::fabs(r - q / l * (c - 1)));
            return std::min(std::fabs(r * (1 + c) - l), std::fabs(r * (c - 1) - l));
        }
        case 4: {
            const double a = h[2].x / (2 * M_PI);
            double najmanje = HUGE_VAL;
            s = slika ? q / (a * u) : a * 6 * M_PI;
            for (int k = 0; k <= 3; ++k) {
                const double t = u < 0 ? u + 2 * M_PI * (k + 1) : u + 2 * M_PI * k;
                najmanje = std::min(
                    najmanje, slika ? std::fabs(r * a * t - q) / q * r : std::fabs(r - a * t));
            }
            if (slika) s = r;
            return najmanje;
        }
        default: {
            const double b = 2 / M_PI * std::log(h[3].y / 5.0);
            s = r;
            if (b == 0) return std::fabs(r - 5);
            // ln(r / 5) = +-b (u + 2 pi k) for some whole k.
            const double l = std::log(r / 5) * (slika ? -1 : 1);
            const double k = std::round((l / b - u) / (2 * M_PI));
            return std::fabs(l - b * (u + 2 * M_PI * k)) * r;
        }
    }
}

TEST(KlasicneKrive, TemenaZadovoljavajuPolarneJednacine) {
    for (const Kriva_& k : KRIVE) {
        SCOPED_TRACE(std::string(k.ime) + " " + std::to_string(k.polozaj.x) + "," +
                     std::to_string(k.polozaj.y));
        Istrazivac i = istrazivacKrivih();
        ASSERT_TRUE(i.brojevi[0].postavi(k.kriva, i));
        pomeriURukama(i, i.rucke, k.rucka, k.polozaj);
        ::testing::internal::CaptureStdout();
        pripremiIstrazivanje("", i);
        ::testing::internal::GetCapturedStdout();
        const Crtez& c = crtez();
        ASSERT_GE(c.krive.size(), 2u);
        for (const PogledGranice& v : POGLEDI_GRANICE) {
            const Oblast o = oblastCrtanja(v.stanje);
            int predmeta = 0, slika = 0;
            for (const KrivaCrteza& kr : c.krive) {
                const bool jeSlika = kr.boja == CRVENA;
                const Lomljene l = uzorciKrive(kr.tacka, kr.od, kr.dokle, kr.korak, o,
                                               odstupanjeCrtanja(v.stanje));
                for (const auto& deo : l) {
                    (jeSlika ? slika : predmeta) += static_cast<int>(deo.size());
                    for (const TacnaTacka& t : deo) {
                        ASSERT_TRUE(std::isfinite(t.x) && std::isfinite(t.y));
                        const double r = std::hypot(t.x, t.y), u = std::atan2(t.y, t.x);
                        if (r == 0) continue;
                        double s = 1;
                        const double d = odstupanjeOdJednacine(k.kriva, jeSlika, r, u, rucke(), s);
                        EXPECT_LE(d, 1e-6 * s)
                            << (jeSlika ? "image " : "object ") << t.x << "," << t.y;
                    }
                    // The chords within half a pixel of the curve: each middle against its
                    // own point on the ray from O.
                }
            }
            EXPECT_GT(predmeta, 10);
            EXPECT_GT(slika, 10);
        }
    }
}

TEST(KlasicneKrive, BrojeviImenujuSliku) {
    const char* const SLIKE[] = {
        "kardioida sa siljkom u O: r = 4.17 (1 + cos(t))",
        "Bernulijeva lemniskata: r^2 = 69.44 cos(2(t))", "Paskalov puz: r = 8.33 (1 + 0.50 cos(t))",
        "hiperbolicka spirala r = 50.00 / t", "logaritamska spirala r = 5.00 e^(-0.10 t)"};
    for (int n = 1; n <= 5; ++n) {
        Istrazivac i = istrazivacKrivih();
        ASSERT_TRUE(i.brojevi[0].postavi(n, i));
        ::testing::internal::CaptureStdout();
        pripremiIstrazivanje("", i);
        ::testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, opisIstrazivanja().find(SLIKE[n - 1])) << opisIstrazivanja();
        // Only this curve's handle is in the figure.
        int uCrtezu = 0;
        for (const Tacka& t : rucke()) uCrtezu += std::isfinite(t.x) ? 1 : 0;
        EXPECT_EQ(n == 3 ? 2 : 1, uCrtezu);
    }
}

}  // namespace

namespace {

// The strokes drawn by hand, finished: one shared layer with their images, built once for a
// circle of inversion and kept while other handles move, built again when the circle moves or
// the strokes change; its images are those of every segment of every stroke, and the stroke
// being drawn stays in the figure itself.
TEST(SlojPoteza, GotoviPoteziJednomZaKrug) {
    Istrazivac i = istrazivacSlobodnogCrteza();
    const std::vector<std::vector<Tacka>> potezi = {
        {Tacka(1, 1), Tacka(2, 1.5f), Tacka(3, 1)}, {Tacka(-2, 3)}, {Tacka(-4, -1), Tacka(-3, -2)}};
    for (const auto& p : potezi) {
        i.crtanje.pocni(i, p[0]);
        for (std::size_t k = 1; k < p.size(); ++k) i.crtanje.dodaj(i, p[k]);
    }
    pripremiIstrazivanje("", i);
    const std::shared_ptr<const SlojPoteza> sloj = crtez().sloj;
    ASSERT_NE(nullptr, sloj);
    ASSERT_EQ(2u, sloj->potezi.size());  // the last stroke may still be drawn
    std::size_t lukova = 0;
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(potezi[k].size(), sloj->potezi[k].temena.size());
        for (std::size_t j = 0; j + 1 < potezi[k].size(); ++j)
            lukova += slikaDuzi(potezi[k][j], potezi[k][j + 1], krugOkoO(5)).lukovi.size();
    }
    EXPECT_EQ(lukova, sloj->lukovi.size());
    EXPECT_EQ(2u, sloj->tacke.size());  // the one-point stroke and its image
    EXPECT_EQ(potezi[2].size(), crtez().potezi.front().temena.size());
    // A's move leaves the layer as it is; O's builds it again for the new circle.
    pomeriRucku(0, Tacka(2.5f, 6));
    EXPECT_EQ(sloj, crtez().sloj);
    pomeriRucku(static_cast<int>(rucke().size()) - 2, Tacka(1, 0));
    EXPECT_NE(sloj, crtez().sloj);
    ASSERT_NE(nullptr, crtez().sloj);
    EXPECT_EQ(2u, crtez().sloj->potezi.size());
}

}  // namespace
