#pragma once

// A view handed over from outside, a link's or a command line's: the camera and the projection
// (with all the navigation multiplied onto it) as they were, and the viewport's size then.
// Started from it, the viewer shows the same picture, pixel for pixel at the same size.

#include <string>

constexpr double NAJVECE_SREDISTE = 1e8;
constexpr double NAJMANJA_UDALJENOST = 1e-3;
constexpr double NAJVECA_UDALJENOST = 1e9;

struct ZadatPogled {
    int sirina = 0, visina = 0;
    float kamera[3] = {0, 0, 0};  // centarX, centarY, udaljenost
    float projekcija[16] = {};    // column by column, as GL keeps it
};

// "W,H,cx,cy,d,p0,...,p15": each number the shortest decimal that reads back as the same float.
std::string zapisiPogled(const ZadatPogled& p);
// Reads that back: 21 plain decimals, every one finite, W and H whole, 1 to 4096, the camera's
// centre within NAJVECE_SREDISTE and its distance from NAJMANJA_UDALJENOST to NAJVECA_UDALJENOST
// (all that a program's start view can be, and a zoom written as the distance down to what single
// precision draws truly), and a projection that can be inverted and shows the plane z = 0 at the
// window's middle. False, and zasto says why, otherwise.
bool procitajZadatPogled(const std::string& tekst, ZadatPogled& p, std::string& zasto);

// The view now: the viewport's size, the camera and the projection, read from GL.
ZadatPogled trenutniPogled();

// Starts the viewer from this view: podesiPrikaz takes its camera instead of fitting one, and
// the first reshape its projection (at another size, the same navigation on that size's
// perspective). r and later reshapes show the start view of that camera.
void zadajPogled(const ZadatPogled& p);
// Forgets it: the next podesiPrikaz fits its camera again (for tests that start many views).
void zaboraviZadatPogled();
