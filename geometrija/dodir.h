#pragma once

// Fingers and the wheel on a web page, as steps of the viewer's own navigation: the page only
// measures (positions in the canvas's pixels from its top left, the spread, the twist) and hands
// them over. One finger on a handle drags it; one elsewhere pans, the picture following it; two
// pan with their middle, zoom by their spread and turn by their twist about it.

#include "hvatanje.h"

// How near a handle a finger must come: fingers are broader than a mouse's pointer.
constexpr double HVATANJE_PRSTOM = 24;

// What a program with handles lets a finger do to them; none are set in the case programs.
struct RuckeZaDodir {
    int (*uhvati)(PolozajUProzoru polozaj, double granica);  // the handle taken, or -1
    void (*pomeri)(PolozajUProzoru polozaj);
    void (*pusti)();
};
void postaviRuckeZaDodir(const RuckeZaDodir& rucke);

// A finger down: true when it took a handle, which then follows it until dodirPusti.
bool dodirUhvati(double x, double y);
void dodirPomeriRucku(double x, double y);
void dodirPusti();
// The picture follows a finger from (x0, y0) to (x1, y1).
void dodirPomeri(double x0, double y0, double x1, double y1);
// Zoomed by faktor and turned by stepeni (clockwise as the page's y runs down) about (x, y).
void dodirZumIOkret(double x, double y, double faktor, double stepeni);
// Wheel steps over (x, y): up (koraka > 0) makes the picture larger.
void tockic(double x, double y, double koraka);
constexpr double FAKTOR_TOCKICA = 1.2;  // per step
