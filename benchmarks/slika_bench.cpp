// inverzija_slike's frame, for merenje, in its 1024 x 700 window: the circle of inversion dragged
// a step every frame (the figure rebuilt, every pixel inverted anew), or the same window showing
// the plain picture (every pixel looked up, nothing inverted, nothing moved).
//   slika_bench kretanje|slika

#include "istrazivac.h"
#include "istrazivac_slike.h"
#include "pregled.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstring>

namespace {

int korak = 0;

// R, the last handle, to and fro along x: the circle grows and shrinks as a drag makes it.
void prikazKretanja() {
    ++korak;
    const Tacka r = rucke()[rucke().size() - 1];
    pomeriRucku(static_cast<int>(rucke().size()) - 1,
                Tacka(r.x + (korak % 200 < 100 ? 0.01f : -0.01f), r.y));
    prikazIstrazivaca();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || (std::strcmp(argv[1], "kretanje") != 0 && std::strcmp(argv[1], "slika") != 0)) {
        std::fprintf(stderr, "usage: slika_bench kretanje|slika\n");
        return 2;
    }
    const bool kretanje = std::strcmp(argv[1], "kretanje") == 0;
    Istrazivac i = istrazivacSlike();
    // The picture across the circle, so that its image fills much of the window.
    i.rucke[0] = Tacka(1, -3);
    i.rucke[1] = Tacka(9, -3);
    i.brojevi[0].postavi(kretanje ? 3 : 1, i);  // PRIKAZ: both, or the picture alone
    pripremiIstrazivanje("", i);
    int brojArgumenata = 1;
    otvoriProzor(brojArgumenata, argv);
    podesiPrikaz(Ravni::PO_KAMERI);
    glutDisplayFunc(kretanje ? prikazKretanja : prikazIstrazivaca);
    glutIdleFunc(kretanje ? prikazKretanja : prikazIstrazivaca);
    glutMainLoop();
    return 0;
}
