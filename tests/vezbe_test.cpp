// The exercises' rounds and scores: the project's own generator gives the reference numbers, a
// seed the same set every time, each level its kinds, and an answer its points by its error.

#include "vezbe.h"
#include "slucajni_brojevi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// SplitMix64's published first outputs from seed 0: the same in every build.
TEST(Vezbe, GeneratorDajeSvojeBrojeve) {
    SlucajniBrojevi g{0};
    EXPECT_EQ(0xe220a8397b1dcdafULL, sledeci(g));
    EXPECT_EQ(0x6e789e6aa1b965f4ULL, sledeci(g));
    EXPECT_EQ(0x06c45d188009454fULL, sledeci(g));
    for (int i = 0; i < 1000; ++i) {
        const double u = razlomak(g);
        ASSERT_TRUE(u >= 0 && u < 1);
        const int k = jedanOd(g, 7);
        ASSERT_TRUE(k >= 0 && k < 7);
    }
}

bool isteRunde(const std::vector<Runda>& a, const std::vector<Runda>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].vrsta != b[i].vrsta || a[i].k.x != b[i].k.x || a[i].k.r != b[i].k.r ||
            a[i].tacka.x != b[i].tacka.x || a[i].prava.ux != b[i].prava.ux ||
            a[i].krug.r != b[i].krug.r)
            return false;
    return true;
}

// A seed gives the same ten rounds every time, another seed others; level 1 points about O,
// level 2 lines and circles, level 3 every kind before one comes again, the circle moved.
TEST(Vezbe, SemeINivoOdredjujuRunde) {
    for (int nivo = 1; nivo <= NAJVISI_NIVO; ++nivo) {
        const std::vector<Runda> a = rundeVezbe(42, nivo);
        ASSERT_EQ(std::size_t(RUNDI_U_SETU), a.size());
        EXPECT_TRUE(isteRunde(a, rundeVezbe(42, nivo)));
        EXPECT_FALSE(isteRunde(a, rundeVezbe(43, nivo)));
        std::set<VrstaRunde> vrste;
        bool pomeren = false;
        for (const Runda& r : a) {
            vrste.insert(r.vrsta);
            const bool tacka = oblikPredmeta(r.vrsta) == Oblik::TACKA;
            if (nivo == 1) {
                EXPECT_TRUE(tacka);
            }
            if (nivo == 2) {
                EXPECT_FALSE(tacka);
            }
            pomeren = pomeren || r.k.x != 0 || r.k.y != 0;
            EXPECT_TRUE(r.k.r >= 2.5 && r.k.r <= 6) << r.k.r;
        }
        EXPECT_EQ(nivo == 1 ? 4u : nivo == 2 ? 5u : 9u, vrste.size());
        EXPECT_EQ(nivo == NAJVISI_NIVO, pomeren);
    }
}

// Where each kind's object is: the point inside, outside, near the circle or near O; the line
// off O or through it; the circle through O, off it, or orthogonal (its own image).
TEST(Vezbe, PredmetiSuSvojeVrste) {
    for (std::uint64_t seme = 1; seme < 40; ++seme)
        for (const Runda& r : rundeVezbe(seme, NAJVISI_NIVO)) {
            const double d = std::hypot(r.tacka.x - r.k.x, r.tacka.y - r.k.y) / r.k.r;
            switch (r.vrsta) {
                case VrstaRunde::TACKA_UNUTRA:
                    EXPECT_LT(d, 0.9);
                    break;
                case VrstaRunde::TACKA_SPOLJA:
                    EXPECT_GT(d, 1.2);
                    break;
                case VrstaRunde::TACKA_BLIZU_KRUGA:
                    EXPECT_NEAR(1, d, 0.11);
                    break;
                case VrstaRunde::TACKA_BLIZU_CENTRA:
                    EXPECT_LT(d, 0.31);
                    break;
                case VrstaRunde::KRUG_VAN_CENTRA:
                    EXPECT_GT(rastojanjeOdCentra(r.krug, r.k), 0.1 * r.k.r);
                    break;
                default:
                    break;
            }
            if (r.vrsta == VrstaRunde::PRAVA_KROZ_CENTAR) {
                EXPECT_LT(rastojanjeOdCentra(r.prava, r.k), 1e-12);
            }
            if (r.vrsta == VrstaRunde::KRUG_KROZ_CENTAR) {
                EXPECT_LT(rastojanjeOdCentra(r.krug, r.k), 1e-9);
            }
            if (r.vrsta == VrstaRunde::PRAVA_VAN_CENTRA) {
                EXPECT_GT(rastojanjeOdCentra(r.prava, r.k), 0.49 * r.k.r);
            }
            if (r.vrsta == VrstaRunde::KRUG_ORTOGONALAN) {
                const SlikaKrive s = slikaRunde(r);
                ASSERT_EQ(VrstaSlike::KRUG, s.vrsta);
                EXPECT_NEAR(r.krug.r, s.krug.r, 1e-9);
                EXPECT_NEAR(r.krug.x, s.krug.x, 1e-9);
            }
        }
}

// One round of each kind about a moved circle of inversion, and answers to it: the true image
// full marks, an error of 1% of the radius still full, of 10% fewer points, of 30% none; the
// wrong kind of answer none, and an answer of two equal points none, each said so.
TEST(Vezbe, OcenaPoGresci) {
    const std::vector<Runda> runde = rundeVezbe(7, NAJVISI_NIVO);
    std::set<VrstaRunde> ocenjene;
    for (const Runda& r : runde) {
        if (!ocenjene.insert(r.vrsta).second) continue;
        SCOPED_TRACE(static_cast<int>(r.vrsta));
        const Oblik oblik = oblikSlike(r.vrsta);
        // The true answer, and it moved by a share of the radius.
        Odgovor tacan{oblik, {}, {}};
        TacnaTacka pomak{1, 0};
        if (oblik == Oblik::TACKA) {
            tacan.prva = slikaTackeRunde(r);
        } else {
            const SlikaKrive s = slikaRunde(r);
            if (oblik == Oblik::KRUG) {
                tacan.prva = {s.krug.x, s.krug.y};
                tacan.druga = {s.krug.x + s.krug.r, s.krug.y};
            } else {
                tacan.prva = {s.prava.x, s.prava.y};
                tacan.druga = {s.prava.x + s.prava.ux, s.prava.y + s.prava.uy};
                pomak = {-s.prava.uy, s.prava.ux};  // across the line
            }
        }
        const auto pomeren = [&](double udeo) {
            Odgovor o = tacan;
            const double d = udeo * r.k.r;
            o.prva = {o.prva.x + d * pomak.x, o.prva.y + d * pomak.y};
            o.druga = {o.druga.x + d * pomak.x, o.druga.y + d * pomak.y};
            return oceni(r, o);
        };
        const Ocena puna = oceni(r, tacan);
        EXPECT_TRUE(puna.dobarOblik && puna.odredjen);
        EXPECT_NEAR(0, puna.greska, 1e-9 * r.k.r);
        EXPECT_EQ(POENA_ZA_RUNDU, puna.poeni);
        EXPECT_EQ(POENA_ZA_RUNDU, pomeren(0.01).poeni);
        const Ocena blizu = pomeren(0.1);
        EXPECT_NEAR(0.1, blizu.udeo, 1e-9);
        EXPECT_GT(blizu.poeni, 0);
        EXPECT_LT(blizu.poeni, POENA_ZA_RUNDU);
        EXPECT_EQ(0, pomeren(0.3).poeni);
        if (oblik != Oblik::TACKA) {
            Odgovor drugi = tacan;
            drugi.oblik = oblik == Oblik::KRUG ? Oblik::PRAVA : Oblik::KRUG;
            const Ocena pogresna = oceni(r, drugi);
            EXPECT_FALSE(pogresna.dobarOblik);
            EXPECT_EQ(0, pogresna.poeni);
            Odgovor jedna = tacan;
            jedna.druga = jedna.prva;
            const Ocena bez = oceni(r, jedna);
            EXPECT_FALSE(bez.odredjen);
            EXPECT_EQ(0, bez.poeni);
        }
    }
    EXPECT_EQ(9u, ocenjene.size());
    // Smoothly between: the points fall as the error grows.
    for (double u = 0; u < 0.3; u += 0.01) EXPECT_GE(poeniZaUdeo(u), poeniZaUdeo(u + 0.01)) << u;
}

}  // namespace
