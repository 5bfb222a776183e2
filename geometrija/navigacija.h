#pragma once

// The arithmetic of one drag step, apart from GL so that it can be checked without a window.

#include "primitivi.h"

enum class Radnja { ZUM, POMERANJE, ROTACIJA, NISTA };

// Middle wins; left and right together zoom; otherwise left pans and right rotates.
Radnja izaberiRadnju(bool levo, bool desno, bool srednje);

// Degrees for a step (dx, dy): its length over (viewport width + 1) half-turns,
// negated for dx > 0, so a purely vertical drag always turns the same way.
float ugaoRotacije(int dx, int dy, int sirinaViewporta);

// exp(dy / 2100): dragging down (dy > 0) makes the picture smaller.
float faktorZuma(int dy);

// The translation that brings the point under the cursor, p, back onto sidro.
Tacka pomakPomeranja(const double p[3], const Tacka& sidro);
