// The Poincaré disk: every side of every tile of {p, q} lies on a circle orthogonal to the
// boundary, every side has the length of the tiling's own formula (to 1e-9, for tiles down to a
// thousandth of the disk's radius, as near the boundary as that takes them), q tiles meet at a
// vertex, and moving the tiling is an isometry (two marked points keep their distance). The
// reflection in a line keeps the line and the distances to its points.

#include "poenkareov_disk.h"
#include "hiperbolicka_ravan.h"
#include "slikanje.h"
#include "stanje_pogleda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const Disk DISK{0.5, -0.25, 3};
constexpr Oblast SVE{-1e9, -1e9, 1e9, 1e9};

double rastojanje(TacnaTacka a, TacnaTacka b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The circle meets the boundary at right angles: |c - o|^2 = R^2 + r^2.
::testing::AssertionResult ortogonalan(const TacanKrug& k) {
    const double d2 = (k.x - DISK.x) * (k.x - DISK.x) + (k.y - DISK.y) * (k.y - DISK.y);
    const double r2 = DISK.r * DISK.r + k.r * k.r;
    if (std::fabs(d2 - r2) <= 1e-9 * r2) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << d2 << " against " << r2;
}

struct Slucaj {
    int p, q;
    TacnaTacka c;
};
const Slucaj SLUCAJEVI[] = {{5, 4, {0.5, -0.25}}, {7, 3, {0.5, -0.25}}, {4, 5, {1.7, 1.1}},
                            {3, 7, {-1.9, -1.6}}, {6, 4, {2.9, -0.25}}, {8, 8, {0.4, 0.1}}};

TEST(PoenkareovDisk, PloceSuPodudarneAIviceOrtogonalneNaGranicu) {
    for (const Slucaj& s : SLUCAJEVI) {
        SCOPED_TRACE(testing::Message() << "{" << s.p << ", " << s.q << "}");
        Poplocavanje t;
        poplocavanje(DISK, s.p, s.q, s.c, 0.003, SVE, 200000, t);
        ASSERT_TRUE(t.potpuno);
        ASSERT_GT(t.ploce.size(), 100u);
        const double stranica = stranicaPoplocavanja(s.p, s.q);
        for (const Ploca& pl : t.ploce) {
            ASSERT_EQ(static_cast<std::size_t>(s.p), pl.temena.size());
            for (std::size_t i = 0; i < pl.temena.size(); ++i) {
                const TacnaTacka a = pl.temena[i], b = pl.temena[(i + 1) % pl.temena.size()];
                EXPECT_NEAR(stranica, hiperbolickoRastojanje(DISK, a, b), 1e-9);
                EXPECT_LT(rastojanje(a, {DISK.x, DISK.y}), DISK.r);
            }
        }
        // Every side once, on its line: the circle orthogonal to the boundary through both ends.
        ASSERT_GE(t.ivice.size(), t.ploce.size());
        for (const IvicaPloce& i : t.ivice) {
            EXPECT_NEAR(stranica, hiperbolickoRastojanje(DISK, i.a, i.b), 1e-9);
            if (i.prava.precnik) continue;
            EXPECT_TRUE(ortogonalan(i.prava.krug));
            EXPECT_NEAR(i.prava.krug.r, rastojanje(i.a, {i.prava.krug.x, i.prava.krug.y}),
                        1e-9 * i.prava.krug.r);
            EXPECT_NEAR(i.prava.krug.r, rastojanje(i.b, {i.prava.krug.x, i.prava.krug.y}),
                        1e-9 * i.prava.krug.r);
            EXPECT_NEAR(DISK.r, rastojanje(i.prava.kraj1, {DISK.x, DISK.y}), 1e-12);
        }
        // q tiles at each vertex of the first tile, and no tile twice.
        for (const TacnaTacka& v : t.ploce[0].temena) {
            std::size_t oko = 0;
            for (const Ploca& pl : t.ploce)
                for (const TacnaTacka& w : pl.temena) oko += rastojanje(v, w) < 1e-9 ? 1u : 0u;
            EXPECT_EQ(static_cast<std::size_t>(s.q), oko);
        }
        for (std::size_t i = 0; i < 50; ++i)
            for (std::size_t j = i + 1; j < t.ploce.size(); ++j)
                ASSERT_GT(rastojanje(t.ploce[i].sredina, t.ploce[j].sredina), 1e-6);
    }
}

// A small view near the boundary gets every side there that the whole tiling has, from far
// fewer tiles.
TEST(PoenkareovDisk, PogledNaMaluOblastImaSveNjeneIvice) {
    const Oblast mala{3.35, -0.35, 3.49, -0.15};
    Poplocavanje sve, deo;
    poplocavanje(DISK, 5, 4, {1, 0.3}, 0.0005, SVE, 1000000, sve);
    poplocavanje(DISK, 5, 4, {1, 0.3}, 0.0005, mala, 1000000, deo);
    ASSERT_TRUE(sve.potpuno);
    const auto u = [&](const IvicaPloce& i) {
        return std::min(i.a.x, i.b.x) <= mala.maxX && std::max(i.a.x, i.b.x) >= mala.minX &&
               std::min(i.a.y, i.b.y) <= mala.maxY && std::max(i.a.y, i.b.y) >= mala.minY;
    };
    std::size_t uMaloj = 0;
    for (const IvicaPloce& i : sve.ivice) {
        if (!u(i)) continue;
        ++uMaloj;
        const bool ima = std::any_of(deo.ivice.begin(), deo.ivice.end(), [&](const IvicaPloce& j) {
            return (rastojanje(i.a, j.a) < 1e-12 && rastojanje(i.b, j.b) < 1e-12) ||
                   (rastojanje(i.a, j.b) < 1e-12 && rastojanje(i.b, j.a) < 1e-12);
        });
        EXPECT_TRUE(ima) << i.a.x << ", " << i.a.y;
    }
    EXPECT_GT(uMaloj, 30u);
    EXPECT_LT(deo.ploce.size() * 5, sve.ploce.size());
}

TEST(PoenkareovDisk, PomeranjeJeIzometrija) {
    // Two marked points of the tiling about the centre: a vertex of the first tile and one of a
    // tile farther out.
    Poplocavanje t;
    poplocavanje(DISK, 5, 4, {DISK.x, DISK.y}, 0.05, SVE, 100000, t);
    const TacnaTacka m1 = t.ploce[0].temena[0], m2 = t.ploce[t.ploce.size() / 3].temena[2];
    const double d = hiperbolickoRastojanje(DISK, m1, m2);
    ASSERT_GT(d, 2);
    for (const TacnaTacka c : {TacnaTacka{1.5, -0.25}, TacnaTacka{-1, 2}, TacnaTacka{3.2, -2.7}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const TacnaTacka n1 = translacijaDiska(DISK, c, m1), n2 = translacijaDiska(DISK, c, m2);
        EXPECT_NEAR(d, hiperbolickoRastojanje(DISK, n1, n2), 1e-9);
        // Both are vertices of the tiling moved there.
        Poplocavanje u;
        poplocavanje(DISK, 5, 4, c, 0.001, SVE, 400000, u);
        for (const TacnaTacka n : {n1, n2}) {
            double najblize = 1;
            for (const Ploca& pl : u.ploce)
                for (const TacnaTacka& w : pl.temena)
                    najblize = std::min(najblize, rastojanje(n, w));
            EXPECT_LT(najblize, 1e-9);
        }
    }
}

TEST(PoenkareovDisk, OdrazUPraviJeInverzijaKojaJeCuva) {
    const TacnaTacka parovi[][2] = {{{-1, 1}, {2, 1.5}},          // an arc
                                    {{0, -0.25}, {2, -0.25}},     // a diameter
                                    {{0.5, 2.5}, {0.5, -2.9}},    // a diameter across
                                    {{2.9, -0.2}, {3.2, -0.4}}};  // near the boundary
    const TacnaTacka t{-0.7, -1.3};
    for (const auto& ab : parovi) {
        HiperbolickaPrava p;
        ASSERT_TRUE(hiperbolickaPrava(DISK, ab[0], ab[1], p));
        if (!p.precnik) {
            EXPECT_TRUE(ortogonalan(p.krug));
        }
        const TacnaTacka o = odrazUPravoj(p, t);
        for (const TacnaTacka& a : ab) {
            const TacnaTacka a2 = odrazUPravoj(p, a);
            EXPECT_NEAR(0, rastojanje(a, a2), 1e-12);
            EXPECT_NEAR(hiperbolickoRastojanje(DISK, t, a), hiperbolickoRastojanje(DISK, o, a),
                        1e-9);
        }
        const TacnaTacka nazad = odrazUPravoj(p, o);
        EXPECT_NEAR(0, rastojanje(t, nazad), 1e-12);
        EXPECT_NEAR(DISK.r, rastojanje(p.kraj1, {DISK.x, DISK.y}), 1e-12);
        EXPECT_NEAR(DISK.r, rastojanje(p.kraj2, {DISK.x, DISK.y}), 1e-12);
    }
    HiperbolickaPrava p;
    EXPECT_FALSE(hiperbolickaPrava(DISK, {1, 1}, {1, 1}, p));
    EXPECT_FALSE(hiperbolickoPoplocavanje(4, 4));
    EXPECT_FALSE(hiperbolickoPoplocavanje(3, 6));
    EXPECT_TRUE(hiperbolickoPoplocavanje(3, 7));
}

// The program's figure as a view draws it: the tiling's sides (green arcs and segments) each on a
// line of the disk of the side's length, the tile about C (purple) moved with C as the
// translation moves it, and a narrower view near the boundary drawing smaller tiles.
struct Strane {
    std::vector<TacnaTacka> krajevi;  // two for each side
    std::vector<TacanKrug> krugovi;   // of the arcs: through their ends and middle
};
TacanKrug krozTri(TacnaTacka a, TacnaTacka b, TacnaTacka c) {
    const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
    const double d = 2 * (bx * cy - by * cx);
    const double ux = (cy * (bx * bx + by * by) - by * (cx * cx + cy * cy)) / d;
    const double uy = (bx * (cx * cx + cy * cy) - cx * (bx * bx + by * by)) / d;
    return {a.x + ux, a.y + uy, std::hypot(ux, uy)};
}
Strane strane(const Crtez& c, Boja boja) {
    Strane s;
    std::vector<KrivaCrteza> krive = c.krive;
    std::vector<DuzCrteza> duzi = c.duzi;
    if (c.slojPogleda != nullptr) {
        krive.insert(krive.end(), c.slojPogleda->krive.begin(), c.slojPogleda->krive.end());
        duzi.insert(duzi.end(), c.slojPogleda->duzi.begin(), c.slojPogleda->duzi.end());
    }
    for (const KrivaCrteza& k : krive) {
        if (k.boja != boja) continue;
        TacnaTacka a, m, b;
        EXPECT_TRUE(k.tacka(k.od, a) && k.tacka((k.od + k.dokle) / 2, m) && k.tacka(k.dokle, b));
        s.krajevi.push_back(a);
        s.krajevi.push_back(b);
        s.krugovi.push_back(krozTri(a, m, b));
    }
    for (const DuzCrteza& d : duzi)
        if (d.boja == boja) {
            s.krajevi.push_back({d.ax, d.ay});
            s.krajevi.push_back({d.bx, d.by});
        }
    return s;
}

TEST(PoenkareovDisk, ProgramCrtaPoplocavanjeDoPiksela) {
    const Disk disk{0, 0, POLUPRECNIK_DISKA};
    Istrazivac i = istrazivacPoenkareovogDiska();
    const auto nacrtaj = [&](const StanjePogleda& p) {
        Crtez c, d;
        i.gradnja(i, KrugInverzije{}, c);
        return crtezZaPogled(c, p, d);
    };
    const Crtez pocetak = nacrtaj(pocetniPogled(0, 0, 10));
    const Strane zelene = strane(pocetak, ZELENA), ljubicaste = strane(pocetak, BOJA_PREDMETA);
    ASSERT_GT(zelene.krajevi.size(), 1000u);
    ASSERT_EQ(10u, ljubicaste.krajevi.size());
    const double s = stranicaPoplocavanja(5, 4);
    double najkraca = 1;
    for (std::size_t k = 0; k < zelene.krajevi.size(); k += 2) {
        const TacnaTacka a = zelene.krajevi[k], b = zelene.krajevi[k + 1];
        ASSERT_NEAR(s, hiperbolickoRastojanje(disk, a, b), 1e-9);
        najkraca = std::min(najkraca, rastojanje(a, b));
    }
    for (const TacanKrug& k : zelene.krugovi)
        ASSERT_NEAR(disk.r * disk.r + k.r * k.r, k.x * k.x + k.y * k.y,
                    1e-9 * (k.x * k.x + k.y * k.y));

    // Near the boundary, five times nearer: smaller tiles, still each side as long.
    const Strane blizu = strane(nacrtaj(pocetniPogled(3.5, 0, 2)), ZELENA);
    double najkraca2 = 1;
    for (std::size_t k = 0; k < blizu.krajevi.size(); k += 2) {
        ASSERT_NEAR(s, hiperbolickoRastojanje(disk, blizu.krajevi[k], blizu.krajevi[k + 1]), 1e-9);
        najkraca2 = std::min(najkraca2, rastojanje(blizu.krajevi[k], blizu.krajevi[k + 1]));
    }
    EXPECT_LT(najkraca2 * 3, najkraca);

    // C dragged: the tile about it is the first one moved by the translation to C.
    const TacnaTacka c{1.5, -2};
    pomeriURukama(i, 3, Tacka(1.5f, -2));
    const Strane pomerene = strane(nacrtaj(pocetniPogled(0, 0, 10)), BOJA_PREDMETA);
    ASSERT_EQ(10u, pomerene.krajevi.size());
    for (const TacnaTacka& v : ljubicaste.krajevi) {
        const TacnaTacka w = translacijaDiska(disk, c, v);
        double najblize = 1;
        for (const TacnaTacka& u : pomerene.krajevi)
            najblize = std::min(najblize, rastojanje(u, w));
        EXPECT_LT(najblize, 1e-9);
    }

    // Keys p and q go through the tilings only; a pair that tiles nothing is said so.
    ASSERT_EQ('p', i.tasteri.at(0).znak);
    std::vector<int> redom;
    for (int k = 0; k < 12; ++k) {
        i.tasteri[0].radnja(i);
        redom.push_back(i.brojevi[0].vrednost(i));
        EXPECT_TRUE(hiperbolickoPoplocavanje(redom.back(), i.brojevi[1].vrednost(i)));
    }
    // {3, 4} and {4, 4} do not tile: from 12 to 5.
    EXPECT_EQ((std::vector<int>{6, 7, 8, 9, 10, 11, 12, 5, 6, 7, 8, 9}), redom);
    ASSERT_TRUE(i.brojevi[0].postavi(4, i));
    Crtez c4;
    i.gradnja(i, KrugInverzije{}, c4);
    EXPECT_NE(std::string::npos, c4.opis.find("{4, 4} ne poplocava")) << c4.opis;
    EXPECT_FALSE(c4.zaPogled);
}

}  // namespace
