#pragma once

// Exercises in inversion: rounds of "here is the circle of inversion and an object: place its
// image", made from a seed (the same rounds from the same seed in every build), and an answer
// scored against the true image by how far it lies from it, as a share of the radius.

#include "tacna_inverzija.h"

#include <cstdint>
#include <vector>

enum class VrstaRunde {
    TACKA_UNUTRA,
    TACKA_SPOLJA,
    TACKA_BLIZU_KRUGA,
    TACKA_BLIZU_CENTRA,
    PRAVA_VAN_CENTRA,
    PRAVA_KROZ_CENTAR,
    KRUG_KROZ_CENTAR,
    KRUG_VAN_CENTRA,
    KRUG_ORTOGONALAN,
};
// What the object is, and what an answer is: a point, a line or a circle.
enum class Oblik { TACKA, PRAVA, KRUG };

struct Runda {
    VrstaRunde vrsta;
    KrugInverzije k;
    TacnaTacka tacka{};  // the object: a point,
    TacnaPrava prava{};  // a line,
    TacanKrug krug{};    // or a circle
};

constexpr int RUNDI_U_SETU = 10;
constexpr int NAJVISI_NIVO = 3;

// Ten rounds: level 1 points only, 2 lines and circles, 3 all of them with the circle of
// inversion moved off O and resized; every kind of the level before any comes again.
std::vector<Runda> rundeVezbe(std::uint64_t seme, int nivo);
// The seed of a teacher's set number n (from 1): the first set the seed itself, each next one
// a seed of its own drawn from both, the same for every student, so that a second set is not the
// first again.
std::uint64_t semeSeta(std::uint64_t seme, int set);

Oblik oblikPredmeta(VrstaRunde v);
// The foot of the perpendicular from the centre of inversion to the line.
TacnaTacka podnozjeCentra(const TacnaPrava& p, const KrugInverzije& k);
// The true image: a point (slikaTacke) or a line or a circle (slikaPrave, slikaKruga).
Oblik oblikSlike(VrstaRunde v);
TacnaTacka slikaTackeRunde(const Runda& r);
SlikaKrive slikaRunde(const Runda& r);

// Half the side of the square about O that a round's view shows: as large as its figure needs
// (the object, its image, the image's line to its foot of O), so that it says nothing of where
// the image is.
double polaPogledaVezbe(const Runda& r);
// Where an answer starts: a point on the view's diagonal towards its lower left corner, so far
// from O that neither it, nor a circle about it, nor the line across the diagonal through it
// comes within PROMASAJ of any image the round's view holds (its distance from O exceeds the
// figure's reach by more than a quarter of the radius): an answer left there answers nothing
// and says nothing of the image.
constexpr double POCETAK_ODGOVORA = 0.8;
TacnaTacka pocetakOdgovora(const Runda& r);

// An answer: the image point A'; two points of the image line P and Q; or the centre S of the
// image circle and a point T of it.
struct Odgovor {
    Oblik oblik;
    TacnaTacka prva, druga;
};
// An answer of that kind as it starts: A' on pocetakOdgovora; S there and T half a radius to
// its right; P and Q either side of it across the diagonal, both in the view.
Odgovor odgovorNaPocetku(const Runda& r, Oblik oblik);

// How good an answer is: the error in units (a point's distance; for a circle the distance of
// the centres plus the difference of the radii; for a line the farther of the true line's two
// points 2r either side of the foot of O from the line given), that as a share of the radius,
// and the points: full within the share pun of the radius, none from PROMASAJ on, and smoothly
// between. No points where the answer is another kind than the image (dobarOblik false), gives
// none (its two points one, or a circle of radius 0: odredjen false), or was never moved from
// where it started (dirnut false: nothing was answered).
struct Ocena {
    bool dobarOblik = false, odredjen = false, dirnut = true;
    double greska = 0, udeo = 0, poeni = 0;
};
constexpr double PUN_POGODAK = 0.02;
constexpr double PROMASAJ = 0.25;
constexpr double POENA_ZA_RUNDU = 10;
// Full marks within the larger of PUN_POGODAK of the radius and PUN_PIKSELA screen pixels (a
// hand places no finer on a small circle), as a share of the radius; piksel is a screen pixel
// in units of the plane (0: none known). Never beyond half of PROMASAJ.
constexpr double PUN_PIKSELA = 3;
double punPogodak(const KrugInverzije& k, double piksel);
double poeniZaUdeo(double udeo, double pun = PUN_POGODAK);
Ocena oceni(const Runda& r, const Odgovor& o, double pun = PUN_POGODAK, bool dirnut = true);
