#pragma once

// The frame of the programs with handles: named points that the user moves, the figure built
// from them and drawn where it truly is, each point's name beside it, and the figure's numbers
// in the window's top-left corner, renewed at every step.
//
// Mouse: a left press within 8 pixels of a handle grabs the nearest one; while the left button
// is held the handle sits where the ray through the cursor, kept inside the window, meets the
// plane z = 0 (exactly on O or on another handle within 6 pixels of it) and the figure is rebuilt;
// its release prints the numbers. Other buttons do nothing to a grab. Every other press, drag and
// release navigates as in the case programs, but for the zoom, which acts about the window's middle
// and keeps the picture between the clipping planes (chosen from the camera's distance, so that a
// figure of any size is in view); the cursor changes over a handle.
// Keys: r or Home, the start view; Tab and Shift+Tab select the next and the previous handle
// (after the last, none); the arrows move the selected one to the next multiple of 0.1 in x or
// y, with Shift of 1, and print the numbers; Esc lets it go. A figure that moves by itself moves
// from the start, 25 steps a second, but not while a handle is held; Space stops and starts it.

#include "hvatanje.h"
#include "ispis_brojeva.h"
#include "krive.h"
#include "primitivi.h"
#include "slika_duzi.h"
#include "tacna_inverzija.h"

#include <cmath>
#include <string>
#include <vector>

constexpr Boja BOJA_PREDMETA = 7;  // purple: what is inverted
// What the user moves is drawn in bojaRucke's colour (okruzenje.h): magenta in a window.
constexpr Boja BEZ_BOJE = -1;  // no palette colour: the one set stays

// The figure, in double precision where it is computed, in the order it is drawn: circles and
// lines, the red images over the rest, then segments, traces, points; then the handles over
// everything.
struct TackaCrteza {
    Tacka t;
    Boja boja;
    std::string ime;  // drawn beside it, unless empty
};
struct KrugCrteza {
    TacanKrug k;
    Boja boja;
    std::string ime{};             // drawn beside its topmost point, unless empty
    float nijansa[3] = {0, 0, 0};  // its colour when boja is BEZ_BOJE
};
struct PravaCrteza {
    TacnaPrava p;
    Boja boja;
};
struct DuzCrteza {
    double ax, ay, bx, by;
    Boja boja;
};
struct TragCrteza {
    std::vector<Tacka> temena;
    Boja boja;
};
// Pieces of images, drawn where the view shows them: an arc, a curve by its points at a
// parameter, sampled from steps no longer than korak.
struct LukCrteza {
    TacanLuk l;
    Boja boja;
};
struct KrivaCrteza {
    TackaKrive tacka;
    double od, dokle, korak;
    Boja boja;
};

struct Crtez {
    std::vector<KrugCrteza> krugovi;
    std::vector<PravaCrteza> prave;
    std::vector<LukCrteza> lukovi;
    std::vector<KrivaCrteza> krive;
    std::vector<TragCrteza> potezi;  // drawn with the objects, under the images
    std::vector<DuzCrteza> duzi;
    std::vector<TragCrteza> tragovi;
    std::vector<TackaCrteza> tacke;
    std::string opis;  // the numbers: drawn in the corner, printed when a handle comes to rest
    // Points the start view must show besides the figure's (where a motion will take it).
    std::vector<Tacka> uPogledu;
};

// Adds the object and its image, built from the handles in the circle of inversion, and the
// numbers that describe them.
using Gradnja = void (*)(const std::vector<Tacka>& rucke, const KrugInverzije& k, Crtez& crtez);
// Where the handles go when handle i is dragged towards zeljena: it may be held to a curve, and
// others may move with it.
using Pomeranje = void (*)(std::vector<Tacka>& rucke, int i, Tacka zeljena);
// One step of a figure that moves by itself, sekundi long.
using Korak = void (*)(std::vector<Tacka>& rucke, double sekundi);
// A key of the program's own: true when it changed the figure (it may move the handles).
using SvojTaster = bool (*)(unsigned char taster, std::vector<Tacka>& rucke);
// The same for GLUT's special keys (the arrows while no handle is selected, Home, ...).
using SvojSpecijalni = bool (*)(int taster, std::vector<Tacka>& rucke);

// A figure drawn by hand: while ukljuceno() says so, a left drag or one finger that takes no
// handle draws a stroke through the plane points under it, a vertex whenever the pointer has
// moved KORAK_POTEZA pixels from the last one.
struct CrtanjeRukom {
    bool (*ukljuceno)() = nullptr;
    void (*pocni)(Tacka t) = nullptr;
    void (*dodaj)(Tacka t) = nullptr;
};
constexpr double KORAK_POTEZA = 2;

struct Istrazivac {
    // A handle whose position is not a number is not in the figure: not drawn, taken, selected
    // or given in the arguments (the program's own number decides which are).
    std::vector<Tacka> rucke;
    std::vector<std::string> imena;  // of the handles, one each
    Gradnja gradnja;
    Pomeranje pomeranje = nullptr;  // none: a handle goes where it is dragged
    Korak korak = nullptr;          // none: nothing moves by itself
    SvojTaster taster = nullptr;
    SvojSpecijalni specijalni = nullptr;
    // The program's own keys and what each does, for a page's buttons: "+:Vise krugova|...".
    std::string opisTastera{};
    // A number of the program's own that the figure depends on (Steiner's count of circles),
    // kept in links and given as NAME=n: its name, what it is now, and the step that sets it
    // (false for a value it does not take; the handles may move with it).
    const char* imeStanja = nullptr;
    int (*stanje)() = nullptr;
    bool (*postaviStanje)(int n, std::vector<Tacka>& rucke) = nullptr;
    std::string opisStanja{};
    // Where each handle may stand, said when a given position is refused (or none: anywhere the
    // arguments reach); a drag keeps it there.
    std::vector<std::string> opsezi{};
    std::string imeCentra = "O";  // the centre of inversion, as the statement names it
    // The circle of inversion in hand: its centre and a point of it are the last two handles,
    // O and R (see saKrugomURuci); otherwise it is the suite's, O(0, 0) with radius R.
    bool krugURuci = false;
    CrtanjeRukom crtanje{};
    // A figure that inverts in circles of its own draws neither the suite's circle nor O.
    bool saKrugomInverzije = true;
};

// The program's figure with the circle of inversion in hand: two more handles, O at the
// suite's centre and R on the circle to its right; dragging O takes the circle along, dragging
// R sets the radius (never below NAJMANJI_POLUPRECNIK). Given as arguments: O=x,y, and R=r (the
// radius: R to the right of O) or R=x,y (a point of the circle).
Istrazivac saKrugomURuci(Istrazivac i);
// Whether a handle is in the figure: its position is a number.
inline bool ruckaUCrtezu(const Tacka& t) { return konacna(t); }
constexpr double NAJMANJI_POLUPRECNIK = TOLERANCIJA * 5;
// The circle of inversion the handles give (the suite's when not in hand).
KrugInverzije krugInverzije(const Istrazivac& i, const std::vector<Tacka>& rucke);

// How far a given start position may lie from where its handle may stand, its curve or its
// range: the two decimals of the printed numbers. Within it the handle is put there.
constexpr double ODSTUPANJE_ZADATOG = 0.01;

constexpr double HVATANJE_PIKSELA = 8;
constexpr double PRIVLACENJE_PIKSELA = 6;
constexpr double KORAK_TASTERA = 0.1;
constexpr double KORAK_TASTERA_SA_SHIFTOM = 1;
// How far a drawn chord may stray from its curve: a tenth of the view's pixel, or this many
// scene units where the view gives no pixel.
constexpr double DEO_PIKSELA = 0.1;
constexpr double ODSTUPANJE_KRIVE = 1e-4;
// The curves are drawn wherever they cross this neighbourhood of O, and wherever the view shows.
constexpr double OKOLINA_CENTRA = 50;

// R = 5, the statement, and the start figure: the circle of inversion in blue, O in black, the
// object and its image. Stops before the viewer, for tests.
void pripremiIstrazivanje(const char* tekst, const Istrazivac& istrazivac);
// The same from the command line: NAME=x,y after GLUT's options set the start positions (and a
// figure that moves by itself then starts still, to show what was asked for), --help alone
// prints them, --opis the program's description (opis_programa.h); a position outside its
// handle's range is refused like any bad argument. Then the viewer.
int pokreniIstrazivanje(int argc, char** argv, const char* tekst, const Istrazivac& istrazivac,
                        const char* grupa = "istrazivanje");
// The circle's radius as given: R=r puts R that far to the right of O; a radius not above
// NAJMANJI_POLUPRECNIK is refused (greska names the argument).
bool poluprecnikUOpsegu(const Istrazivac& istrazivac, const std::vector<std::string>& argumenti,
                        std::vector<Tacka>& rucke, const std::vector<int>& izArgumenta,
                        std::string& greska);
// The given positions (those izArgumenta names) applied as drags from the start positions, in
// the handles' order: each must land within ODSTUPANJE_ZADATOG of where it was given, and is
// then where the drag put it. Otherwise false, rucke as they were, and greska names the
// argument and the range.
bool polozajiUOpsegu(const Istrazivac& istrazivac, const std::vector<std::string>& argumenti,
                     std::vector<Tacka>& rucke, const std::vector<int>& izArgumenta,
                     std::string& greska);

const std::vector<Tacka>& rucke();
const std::vector<std::string>& imenaRucki();
const Crtez& crtez();
std::string opisIstrazivanja();
int uhvacenaRucka();  // -1 when none
bool potezTece();     // a stroke is being drawn
int izabranaRucka();  // the one the keys move, -1 when none
bool animira();
// A step of the figure's own motion, as the timer takes it: false when it does not move (it
// has none, it is stopped, or a handle is held).
bool korakAnimacije(double sekundi);
constexpr int KORAK_ANIMACIJE_MS = 40;
// A key's step from x: the next multiple of the step (0.1 or 1) in decimal in that direction
// (smer 1 or -1), so that ten steps of 0.1 from 1 reach 0 exactly.
float korakNaMrezi(float x, double korak, int smer);
// Where the handles go when handle i is dragged towards t, in the program's figure: the circle's
// handles as saKrugomURuci says, the others as the program's own pomeranje (or where dragged).
// Every handle stays within NAJVECI_BROJ on both axes, where the arguments can give it back: t,
// and what moves with it (R with O), are held to that.
void pomeriURukama(const Istrazivac& istrazivac, std::vector<Tacka>& rucke, int i, Tacka t);
// Moves a handle and rebuilds the figure, as a drag step does.
void pomeriRucku(int i, Tacka t);

// The handle drawn nearest the position and at most granica pixels from it, now held; -1 if none.
int uhvatiRucku(PolozajUProzoru polozaj, double granica);
// The held handle to the plane point under the position, kept inside the window.
void pomeriUhvacenu(PolozajUProzoru polozaj);
// Lets go of the held handle and prints the numbers.
void pustiRucku();

// The region the curves are drawn in, for the view: the neighbourhood of O and what the window
// shows of the plane; and how far their chords may stray there.
Oblast oblastCrtanja(const StanjePogleda& p);
double odstupanjeCrtanja(const StanjePogleda& p);
// Where a point's name starts: its baseline's left end, in window pixels, beside where the point
// is drawn; false, and no name, for a point drawn outside the viewport.
bool polozajImena(const StanjePogleda& p, PolozajUProzoru tacka, int& x, int& y);

// What the last frame's words and handles cover, in window pixels: each name, each handle, and
// the numbers' panel (none where there is no panel), for a check that nothing lies over
// anything.
struct Pravougaonik {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// A word as drawn: from its baseline's left end, in window pixels, its letters' height and
// colour.
struct Natpis {
    int x = 0, y = 0, visina = 0;
    std::string tekst;
    float boja[3] = {0, 0, 0};
};
struct RasporedCrteza {
    int sirina = 0, visina = 0;
    std::vector<Pravougaonik> imena, rucke;
    Pravougaonik brojevi;
    std::vector<Natpis> natpisi;  // the names and the numbers' lines
};
const RasporedCrteza& rasporedCrteza();
// The same as JSON: {"sirina": W, "visina": H, "imena": [[x0, y0, x1, y1], ...], "rucke": [...],
// "brojevi": [x0, y0, x1, y1]}.
std::string rasporedCrtezaJson();

// The callbacks that take the place of the viewer's.
void prikazIstrazivaca();
void klikIstrazivaca(int dugme, int stanje, int x, int y);
void pomeranjeIstrazivaca(int x, int y);
void pasivnoIstrazivaca(int x, int y);
void tasterIstrazivaca(unsigned char taster, int x, int y);
void specijalniIstrazivaca(int taster, int x, int y);
// The present picture as SVG (svg.h): the figure from its values in double, the handles, and
// the words where the last frame put them. For a case program, its scene.
std::string svgEkrana();

// All that the screen shows, as the arguments that give it back: the handles, the program's own
// number, whether the figure moves (KRECE=0 or 1), and the view (POGLED=...; zadat_pogled.h).
// For a case program, the view alone.
std::string stanjeEkrana();

// What the two do, with the state of Shift given.
void pritisniTaster(unsigned char taster, bool shift);
void pritisniSpecijalni(int taster, bool shift);
