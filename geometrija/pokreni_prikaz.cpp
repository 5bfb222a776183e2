// pokreniPrikaz in a file of its own: a program that stands in another viewer (the numbers
// printed without a window) replaces just these.

#include "pregled.h"

#include <GL/freeglut.h>

void pokreniPrikaz(int argc, char** argv) {
    otvoriProzor(argc, argv);
    podesiPrikaz();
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
    if (povratni.pocetak != nullptr) povratni.pocetak();
    glutMainLoop();
}
