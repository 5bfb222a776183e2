#pragma once

// Immediate-mode drawing of the scene objects. Each call needs a current GL context and must
// stand outside glBegin/glEnd. Nothing here clears, changes a matrix or enables a capability.

#include "primitivi.h"

// The background every picture stands on, and the numbers' panel with it: as GL is given it,
// and as its buffer holds it (230, 230, 204), for an SVG.
constexpr float BOJA_POZADINE[3] = {0.9f, 0.9f, 0.8f};
// The SVG is for paper: white, behind the numbers' panel too, where the window has its background.
constexpr const char* BOJA_PAPIRA_SVG = "#ffffff";

// How far a colour stands out from the background: the ratio of their relative luminances, each
// plus 0.05 (WCAG's contrast, from 1 to 21).
double kontrastSPozadinom(const float rgb[3]);
// The colour darkened with its hue kept, in steps of a twentieth, until it stands out from the
// background by kontrast at least: 3 for what is drawn, 4.5 for words.
void potamniDo(float rgb[3], double kontrast);
constexpr double KONTRAST_CRTEZA = 3;
constexpr double KONTRAST_TEKSTA = 4.5;

// Sets the GL colour for codes 0..9; any other code leaves the current colour alone.
void postaviBoju(Boja boja);
// The code's colour, for what draws other than through GL; false for a code outside 0..9.
bool bojaPalete(Boja boja, float rgb[3]);

void crtajTacku(const Tacka& t);  // leaves the point size at 4
void crtajPravu(const Prava& p);  // the segment tacka +/- 100 * pravac
void crtajDuz(const Duz& d);      // the segment with a 4-pixel dot at each end
void crtajKrug(const Krug& k);    // a closed loop of 100 vertices, counter-clockwise

// One whole frame: clear, circles, lines, segments, points, swap. Display and idle callback.
void prikaz();
