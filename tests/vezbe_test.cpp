// The exercises' rounds and scores: the project's own generator gives the reference numbers, a
// seed the same set every time, each level its kinds, and an answer its points by its error;
// an answer where it starts is none; a set's progress written and read back is the same set.

#include "vezbe.h"
#include "primitivi.h"
#include "slucajni_brojevi.h"
#include "zapis_vezbe.h"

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

// Where the answer starts is no answer: in every kind of round of many seeds, a point, a circle
// or a line left there, as the program places them, earns nothing even as moved; and an answer
// that was never moved earns nothing even on the true image.
TEST(Vezbe, PocetakOdgovoraNijeOdgovor) {
    std::set<VrstaRunde> vrste;
    for (std::uint64_t seme = 1; seme <= 60; ++seme)
        for (int nivo = 1; nivo <= NAJVISI_NIVO; ++nivo)
            for (const Runda& r : rundeVezbe(seme, nivo)) {
                vrste.insert(r.vrsta);
                for (const Oblik o : {Oblik::TACKA, Oblik::KRUG, Oblik::PRAVA}) {
                    Odgovor n = odgovorNaPocetku(r, o);
                    const Tacka a = zaokruzena(n.prva), b = zaokruzena(n.druga);
                    n.prva = {a.x, a.y};
                    n.druga = {b.x, b.y};
                    const Ocena c = oceni(r, n, PROMASAJ / 2);
                    EXPECT_EQ(0, c.poeni)
                        << seme << " " << nivo << " " << static_cast<int>(r.vrsta);
                }
                // The true image point, never moved there.
                if (oblikSlike(r.vrsta) == Oblik::TACKA) {
                    const TacnaTacka s = slikaTackeRunde(r);
                    EXPECT_EQ(POENA_ZA_RUNDU, oceni(r, {Oblik::TACKA, s, s}).poeni);
                    const Ocena c = oceni(r, {Oblik::TACKA, s, s}, PUN_POGODAK, false);
                    EXPECT_FALSE(c.dirnut);
                    EXPECT_EQ(0, c.poeni);
                }
            }
    EXPECT_EQ(9u, vrste.size());
}

// Full marks within 2% of the radius, or 3 screen pixels where those are more, never beyond
// half the share that earns nothing; within it full, beyond it fewer.
TEST(Vezbe, PunPogodakPoPikselima) {
    const KrugInverzije k{0, 0, 5};
    const struct {
        double piksel, pun;
    } slucajevi[] = {
        {0, PUN_POGODAK},      // no view known
        {0.01, PUN_POGODAK},   // 3 pixels are 0.6% of r
        {0.05, 3 * 0.05 / 5},  // 3%: a circle drawn 200 pixels wide
        {1, PROMASAJ / 2},     // a circle of 10 pixels: half of PROMASAJ at most
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.piksel);
        EXPECT_EQ(s.pun, punPogodak(k, s.piksel));
        EXPECT_EQ(POENA_ZA_RUNDU, poeniZaUdeo(s.pun, s.pun));
        EXPECT_LT(poeniZaUdeo(s.pun * 1.01, s.pun), POENA_ZA_RUNDU);
    }
}

// Set 1 of a seed is the seed's rounds; each next set has rounds of its own, the same for all.
TEST(Vezbe, SvakiSetSvojeRunde) {
    EXPECT_EQ(42u, semeSeta(42, 1));
    std::set<std::uint64_t> semena;
    for (int set = 1; set <= 20; ++set) semena.insert(semeSeta(42, set));
    EXPECT_EQ(20u, semena.size());
    EXPECT_EQ(semeSeta(42, 2), semeSeta(42, 2));
    EXPECT_NE(semeSeta(42, 2), semeSeta(43, 2));
    EXPECT_LT(semeSeta(42, 7), 1000000000u);
}

// A set in progress, as the program keeps it: the seed's third set at level 3, four rounds
// checked (a point moved, a circle, a line, an untouched answer) and the fifth's answer moved.
Vezba uToku() {
    Vezba v;
    v.seme = 42;
    v.zadato = true;
    v.nivo = 3;
    v.set = 3;
    napraviRunde(v);
    for (int i = 0; i < 4; ++i) {
        const Runda& r = v.runde[static_cast<std::size_t>(i)];
        Provera p;
        p.odgovor.oblik = oblikPredmeta(r.vrsta) == Oblik::TACKA ? Oblik::TACKA
                          : i % 2 != 0                           ? Oblik::KRUG
                                                                 : Oblik::PRAVA;
        p.odgovor.prva = {0.1f * static_cast<float>(i) + 1.3f, -2.71828f};
        p.odgovor.druga =
            p.odgovor.oblik == Oblik::TACKA ? p.odgovor.prva : TacnaTacka{4.5f, 1e-7f};
        p.dirnut = i != 3;
        p.pun = i == 1 ? 0.031234567890123 : PUN_POGODAK;
        v.provere.push_back(p);
        v.ocene.push_back(oceni(r, p.odgovor, p.pun, p.dirnut));
    }
    v.runda = 4;
    v.odgovor = oblikPredmeta(v.runde[4].vrsta) == Oblik::TACKA ? Oblik::TACKA : Oblik::PRAVA;
    v.dirnut = true;
    v.proteklo = 73.4;
    return v;
}

// Written and read back into a fresh exercise of the same seed and level: the same set, round,
// answer and scores, bit for bit, and the same text again; checked or over, too.
TEST(Vezbe, ZapisVracaIstiSet) {
    Vezba v = uToku();
    for (const int stanje : {0, 1, 2}) {
        SCOPED_TRACE(stanje);
        if (stanje == 1) {  // the fifth round checked
            const Runda& r = v.runde[4];
            v.provere.push_back({{v.odgovor, {-3, 2}, {-1, 2}}, true, PUN_POGODAK});
            v.ocene.push_back(oceni(r, v.provere.back().odgovor));
            v.provereno = true;
        }
        if (stanje == 2) {  // the set over
            while (v.provere.size() < RUNDI_U_SETU) {
                const Runda& r = v.runde[v.provere.size()];
                const Oblik o = oblikPredmeta(r.vrsta) == Oblik::TACKA ? Oblik::TACKA : Oblik::KRUG;
                v.provere.push_back({{o, {1, 1}, {2, 1}}, true, PUN_POGODAK});
                v.ocene.push_back(oceni(r, v.provere.back().odgovor));
            }
            v.runda = RUNDI_U_SETU;
            v.provereno = false;
            v.trajanje = 301.6;
        }
        const std::string z = zapisVezbe(v);
        Vezba n;
        n.seme = 42;
        n.zadato = true;
        n.nivo = 3;
        ASSERT_TRUE(procitajZapisVezbe(z, n)) << z;
        EXPECT_EQ(z, zapisVezbe(n));
        EXPECT_EQ(v.set, n.set);
        EXPECT_EQ(v.runda, n.runda);
        EXPECT_EQ(v.provereno, n.provereno);
        EXPECT_EQ(v.odgovor, n.odgovor);
        EXPECT_EQ(v.dirnut, n.dirnut);
        EXPECT_EQ(rezultat(v), rezultat(n));
        ASSERT_EQ(v.ocene.size(), n.ocene.size());
        for (std::size_t i = 0; i < v.ocene.size(); ++i) {
            EXPECT_EQ(v.ocene[i].poeni, n.ocene[i].poeni) << i;
            EXPECT_EQ(v.ocene[i].greska, n.ocene[i].greska) << i;
            EXPECT_EQ(v.ocene[i].dirnut, n.ocene[i].dirnut) << i;
        }
        EXPECT_EQ(v.runde[0].k.r, n.runde[0].k.r);  // the third set's rounds, not the first's
    }
    EXPECT_EQ(0, uToku().ocene[3].poeni);  // untouched
    EXPECT_NE(rundeVezbe(42, 3)[0].k.r, uToku().runde[0].k.r);
}

// What is no progress of this set is refused, and the exercise stays as it was.
TEST(Vezbe, ZapisKojiNeVaziSeOdbija) {
    const std::string dobar = zapisVezbe(uToku());
    const std::string provere =
        dobar.substr(dobar.find('_', dobar.find('_', dobar.find('_') + 1) + 1) + 4);
    const std::string losi[] = {
        "",
        "1",
        "0_1_0_t0",             // no set 0
        "1_12_0_t0",            // no round 12
        "1_1_-5_t0",            // time below 0
        "1_1_0_x0",             // no such kind
        "1_1_0_t2",             // moved is 0 or 1
        "3_5_73_p1",            // round 5 with no checks before it
        "3_2_73_p1" + provere,  // more checks than rounds
        "3_11_0_t0" + provere,  // over with four checks
        "3_5_73_t1" + provere,  // a point answer to a round of a line or circle
        dobar + "x",            // a number that is not one
        "3_5_73_p1_t1,0.02,1,2_k1,0.02,1,2,3,4_p1,0.02,1,2,3,4_t0,0.02,nan,2",
        "3_5_73_p1_t1,0.5,1,2_k1,0.02,1,2,3,4_p1,0.02,1,2,3,4_t0,0.02,1,2",  // full marks at 50%
        "3_5_73_p1_t1,0.02,1e9,2_k1,0.02,1,2,3,4_p1,0.02,1,2,3,4_t0,0.02,1,2",
    };
    for (const std::string& z : losi) {
        Vezba v = uToku();
        EXPECT_FALSE(procitajZapisVezbe(z, v)) << z;
        EXPECT_EQ(dobar, zapisVezbe(v)) << z;
    }
}

}  // namespace
