#pragma once

// Steps of navigation about a point of the window, for touch and the wheel: a pan that keeps
// the plane's point under the finger, and a zoom and a turn about a point of the window. Like
// the mouse's steps they multiply onto the current matrix (the projection, from the first
// reshape on); the maths comes apart from GL, over a copy of the view.

#include "hvatanje.h"

// The translation that brings the plane point drawn under od to under do_, in the space the
// navigation acts on (after the modelview); false when either has no plane point under it.
bool pomakPrstom(const StanjePogleda& p, PolozajUProzoru od, PolozajUProzoru do_, double pomak[3]);
// The point of that space about which a zoom or a turn leaves the plane point drawn under the
// window point where it is.
bool srediste(const StanjePogleda& p, PolozajUProzoru polozaj, double tacka[3]);

// The same on the current view and matrix; each asks for a redisplay.
void pomeriPrstom(PolozajUProzoru od, PolozajUProzoru do_);
// The picture faktor times as large, and turned by stepeni counterclockwise as the window shows
// it, about the window point. The picture stays between a hundredth and ten thousand times its
// start size: a zoom beyond is cut to the bound.
void zumirajIOkreni(PolozajUProzoru polozaj, double faktor, double stepeni);
constexpr double NAJMANJE_UVECANJE = 0.01;
constexpr double NAJVECE_UVECANJE = 10000;
// The factor a zoom may take from a view whose pixel is piksel long, the start view's pocetni.
double dozvoljenFaktor(double piksel, double pocetni, double faktor);
