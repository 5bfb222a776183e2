#pragma once

// The frame of the programs with handles in the viewer's own window, its callbacks called as
// GLUT would call them, with the pixels where the scene's points are drawn.

#include "bez_naredbi.h"
#include "gl_pomoc.h"
#include "hvatanje.h"
#include "istrazivac.h"
#include "pregled.h"
#include "scena.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

struct Piksel {
    int x, y;
};

// The GLUT pixel (rows from the top) nearest to where the scene point is drawn, moved by (dx, dy).
inline Piksel piksel(const Tacka& t, double dx = 0, double dy = 0) {
    const StanjePogleda p = procitajPogled();
    PolozajUProzoru w;
    EXPECT_TRUE(gdeSeCrta(p, t, w));
    return {static_cast<int>(std::lround(w.x + dx)),
            static_cast<int>(std::lround(p.viewport[3] - 1 - w.y - dy))};
}

class ProzorIstrazivaca : public ::testing::Test {
protected:
    void pokreni(const ::Istrazivac& i) {
        ASSERT_TRUE(imaEkrana());
        otvoriProzorPregleda();
        vratiScenuNaPocetak();
        levoPritisnuto = desnoPritisnuto = srednjePritisnuto = false;
        ::testing::internal::CaptureStdout();
        pripremiIstrazivanje("", i);
        ::testing::internal::GetCapturedStdout();
        podesiPrikaz(Ravni::PO_KAMERI);
        glutDisplayFunc([] {});
        glutIdleFunc(nullptr);
        obradiDogadjaje(20);
        promenaVelicine(1024, 700);
    }

    // A release, and what it printed.
    static std::string otpusti(int dugme, Piksel p) {
        ::testing::internal::CaptureStdout();
        klikIstrazivaca(dugme, GLUT_UP, p.x, p.y);
        return bezNaredbi(::testing::internal::GetCapturedStdout());
    }
};
