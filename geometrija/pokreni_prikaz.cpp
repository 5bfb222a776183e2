// pokreniPrikaz in a file of its own: a program that stands in another viewer (the numbers
// printed without a window) replaces just these.

#include "pregled.h"

#include <GL/freeglut.h>

namespace {

// The callbacks the watcher stands around.
PosmatracUnosa posmatrac = nullptr;
KlikMisa klik = klikMisa;
Taster taster = tasterPregleda;
SpecijalniTaster specijalni = specijalniTasterPregleda;

void klikPosmatran(int dugme, int stanje, int x, int y) {
    posmatrac(false);
    klik(dugme, stanje, x, y);
    posmatrac(true);
}

void tasterPosmatran(unsigned char t, int x, int y) {
    posmatrac(false);
    taster(t, x, y);
    posmatrac(true);
}

void specijalniPosmatran(int t, int x, int y) {
    posmatrac(false);
    specijalni(t, x, y);
    posmatrac(true);
}

// A program's own keys, after the viewer's.
Taster svoj = nullptr;

void tasterSaSvojim(unsigned char t, int x, int y) {
    tasterPregleda(t, x, y);
    svoj(t, x, y);
}

void posmatraj(PosmatracUnosa p) {
    posmatrac = p;
    if (p == nullptr) return;
    glutMouseFunc(klikPosmatran);
    glutKeyboardFunc(tasterPosmatran);
    glutSpecialFunc(specijalniPosmatran);
}

}  // namespace

void pokreniPrikaz(int argc, char** argv, Taster svojTaster) {
    otvoriProzor(argc, argv);
    podesiPrikaz();
    svoj = svojTaster;
    if (svoj != nullptr) glutKeyboardFunc(tasterSaSvojim);
    glutMainLoop();
}

void pokreniPrikaz(int argc, char** argv, const Povratni& povratni) {
    otvoriProzor(argc, argv);
    podesiPrikaz(povratni.ravni);
    glutDisplayFunc(povratni.prikaz);
    // A frame when something changes (the callbacks ask for it), none at rest: only the case
    // programs redraw continuously, as the design has them.
    glutIdleFunc(nullptr);
    glutMouseFunc(povratni.klik);
    glutMotionFunc(povratni.pomeranje);
    glutPassiveMotionFunc(povratni.pasivno);
    glutKeyboardFunc(povratni.taster);
    glutSpecialFunc(povratni.specijalni);
    klik = povratni.klik;
    taster = povratni.taster;
    specijalni = povratni.specijalni;
    posmatraj(povratni.posmatrac);
    if (povratni.pocetak != nullptr) povratni.pocetak();
    glutMainLoop();
}
