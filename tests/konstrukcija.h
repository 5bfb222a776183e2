/*
 * A test fixture that rebuilds the shared global scene before each test, then offers copies of its
 * lines and circles and checks on them and on the bounding box.
 */
#pragma once

#include "bitovi.h"
#include "okvir.h"
#include "scena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The frame's start for the line and circle cases: R = 5, the circle of inversion, O.
class Konstrukcije : public ::testing::Test {
protected:
    void SetUp() override {
        vratiScenuNaPocetak();
        ::testing::internal::CaptureStdout();
        // Whatever the preparation prints is captured and dropped, keeping it out of the test's
        // own output.
        pripremiZadatak("", [] {});
        ::testing::internal::GetCapturedStdout();
    }

    static std::vector<Prava> svePrave() { return {prave.begin(), prave.end()}; }
    static std::vector<Krug> sviKrugovi() { return {krugovi.begin(), krugovi.end()}; }

    static void ocekujPravu(const Prava& p, Tacka tacka, Tacka pravac, Boja boja) {
        EXPECT_BITS(tacka.x, p.tacka.x);
        EXPECT_BITS(tacka.y, p.tacka.y);
        EXPECT_BITS(0.0f, p.tacka.z);
        // Compared by component, so a parallel direction of another length or opposite sign fails.
        EXPECT_BITS(pravac.x, p.pravac.x);
        EXPECT_BITS(pravac.y, p.pravac.y);
        EXPECT_EQ(boja, p.boja);
    }

    static void ocekujOkvir(float minX, float minY, float maxX, float maxY) {
        EXPECT_BITS(minX, minTacka.x);
        EXPECT_BITS(minY, minTacka.y);
        EXPECT_BITS(maxX, maxTacka.x);
        EXPECT_BITS(maxY, maxTacka.y);
    }

    // The image circle passes through the centre of inversion.
    static void ocekujKrozCentar(const Krug& k) {
        // The tolerance scales with the radius, since float rounding does: a radius of 5 allows
        // 2e-6.
        EXPECT_NEAR(std::hypot(double(k.centar.x), double(k.centar.y)), k.poluprecnik,
                    4e-7 * k.poluprecnik);
    }
};
