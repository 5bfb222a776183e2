// A demonstration's frame, for merenje: either the program's own, with the figure rebuilt every
// frame as a drag or the motion rebuilds it, or the same picture drawn in plain GL: the frame's
// points and lines, recorded once in window coordinates, sent again every frame.
//   primena_bench PROGRAM kretanje|ista [SEKUNDI]     PROGRAM one of the four demonstrations;
//   SEKUNDI of its own motion first, run at once without drawing (a lesson's hour: 3600)

#include "crtanje.h"
#include "istrazivac.h"
#include "pregled.h"
#include "primene.h"
#include "scena.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Teme {
    float x, y, r, g, b;
};
std::vector<Teme> tacke, linije;  // the recorded frame: points, and lines in pairs
int korak = 0;

bool primena(const std::string& ime, Istrazivac& i) {
    if (ime == "inverzija_mreze")
        i = primenaMreze();
    else if (ime == "poselje_lipkin")
        i = primenaMehanizma();
    else if (ime == "papusov_lanac")
        i = primenaPapusa();
    else if (ime == "stajnerov_lanac")
        i = primenaSteinera();
    else
        return false;
    return true;
}

// Every frame a step: the grid's spacing or the arbelos's C as a drag moves them, the
// linkage and the chain by their own motion.
void korakPrimene() {
    ++korak;
    const Tacka r = rucke()[rucke().size() - 1];
    const float pomak = (korak % 200 < 100 ? 0.01f : -0.01f);
    if (!korakAnimacije(0.04))
        pomeriRucku(static_cast<int>(rucke().size()) - 1, Tacka(r.x + pomak, r.y));
}

void prikazKretanja() {
    korakPrimene();
    prikazIstrazivaca();
}

void snimi() {
    std::vector<GLfloat> bafer(1 << 22);
    glFeedbackBuffer(static_cast<GLsizei>(bafer.size()), GL_3D_COLOR, bafer.data());
    glRenderMode(GL_FEEDBACK);
    prikazIstrazivaca();
    const GLint n = glRenderMode(GL_RENDER);
    for (GLint i = 0; i < n;) {
        const auto znak = static_cast<GLenum>(bafer[static_cast<std::size_t>(i++)]);
        auto teme = [&] {
            const GLfloat* v = &bafer[static_cast<std::size_t>(i)];
            i += 7;
            return Teme{v[0], v[1], v[3], v[4], v[5]};
        };
        if (znak == GL_POINT_TOKEN || znak == GL_BITMAP_TOKEN) {
            const Teme t = teme();
            if (znak == GL_POINT_TOKEN) tacke.push_back(t);
        } else if (znak == GL_LINE_TOKEN || znak == GL_LINE_RESET_TOKEN) {
            linije.push_back(teme());
            linije.push_back(teme());
        } else if (znak == GL_PASS_THROUGH_TOKEN) {
            ++i;
        }
    }
}

void prikazIste() {
    static bool snimljeno = false;
    if (!snimljeno) {
        snimi();
        snimljeno = true;
    }
    GLint v[4];
    glGetIntegerv(GL_VIEWPORT, v);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, v[2], 0, v[3], -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glBegin(GL_LINES);
    for (const Teme& t : linije) {
        glColor3f(t.r, t.g, t.b);
        glVertex2f(t.x, t.y);
    }
    glEnd();
    glPointSize(4);
    glBegin(GL_POINTS);
    for (const Teme& t : tacke) {
        glColor3f(t.r, t.g, t.b);
        glVertex2f(t.x, t.y);
    }
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glutSwapBuffers();
}

}  // namespace

int main(int argc, char** argv) {
    Istrazivac i;
    if (argc < 3 || !primena(argv[1], i)) {
        std::fprintf(stderr,
                     "usage: primena_bench inverzija_mreze|poselje_lipkin|papusov_lanac|"
                     "stajnerov_lanac kretanje|ista [SEKUNDI]\n");
        return 2;
    }
    pripremiIstrazivanje("", i);
    if (argc > 3) {
        const long koraka = std::atol(argv[3]) * 1000 / KORAK_ANIMACIJE_MS;
        pritisniTaster(' ', false);  // the motion on, as at a program's start
        for (long k = 0; k < koraka; ++k) korakPrimene();
        // What the motion left: the figure's traces and the process's resident memory.
        std::size_t temena = 0;
        for (const TragCrteza& t : crtez().tragovi) temena += t.temena.size();
        std::ifstream status("/proc/self/status");
        std::string red, rezidentno = "?";
        while (std::getline(status, red))
            if (red.rfind("VmRSS:", 0) == 0)
                rezidentno = red.substr(red.find_first_not_of(" \t", 6));
        std::fprintf(stderr, "primena_bench %s after %s s of its motion: %zu trace points, %s\n",
                     argv[1], argv[3], temena, rezidentno.c_str());
    }
    const bool ista = std::strcmp(argv[2], "ista") == 0;
    int brojArgumenata = 1;
    otvoriProzor(brojArgumenata, argv);
    podesiPrikaz(Ravni::PO_KAMERI);
    glutDisplayFunc(ista ? prikazIste : prikazKretanja);
    glutIdleFunc(ista ? prikazIste : prikazKretanja);
    glutMainLoop();
    return 0;
}
