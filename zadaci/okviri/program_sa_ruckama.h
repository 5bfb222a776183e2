#pragma once

// A program with handles, as its entry file hands it to the frame: named points the user moves,
// what the program builds from them (its figure), how a handle may move, what moves by itself,
// its own keys, its own number, and its own state beside the handles. A plain value: a copy is
// a program of its own, in the state the original had.

#include "crtez.h"
#include "ispis_brojeva.h"
#include "tacna_inverzija.h"

#include <any>
#include <string>
#include <vector>

struct Istrazivac;

// Adds the object and its image, built from the handles in the circle of inversion, and the
// numbers that describe them.
using Gradnja = void (*)(const Istrazivac& program, const KrugInverzije& k, Crtez& crtez);
// Where the handles go when handle i is dragged towards zeljena: it may be held to a curve, and
// others (or the program's own state) may move with it.
using Pomeranje = void (*)(Istrazivac& program, int i, Tacka zeljena);
// One step of a figure that moves by itself, sekundi long.
using Korak = void (*)(Istrazivac& program, double sekundi);

// A key of the program's own: the character, or GLUT's special key (0 for none), the label of its
// button on a page (empty: the key has no button), and what it does: true when that changed the
// figure (it may move the handles). The program's keys come before the frame's (but the arrows,
// which move a selected handle first).
struct TasterPrograma {
    unsigned char znak = 0;
    int specijalni = 0;
    std::string dugme;
    bool (*radnja)(Istrazivac& program) = nullptr;
    // A key that switches something on or picks one of several: whether that is on now (none:
    // the key only acts). And whether it can act now (none: always): no step before the first.
    bool (*ukljucen)(const Istrazivac& program) = nullptr;
    bool (*moguc)(const Istrazivac& program) = nullptr;
    // After it, the start view fitted to the figure anew (an exercise's next round).
    bool noviPogled = false;
};

// A figure drawn by hand: while ukljuceno says so, a left drag or one finger that takes no
// handle draws a stroke through the plane points under it, a vertex whenever the pointer has
// moved KORAK_POTEZA pixels from the last one.
struct CrtanjeRukom {
    bool (*ukljuceno)(const Istrazivac& program) = nullptr;
    void (*pocni)(Istrazivac& program, Tacka t) = nullptr;
    void (*dodaj)(Istrazivac& program, Tacka t) = nullptr;
};
constexpr double KORAK_POTEZA = 2;

// A number of the program's own: its name, what it is now, the step that sets it (false for a
// value it does not take), and what it may be, said when a value is refused.
struct BrojPrograma {
    const char* ime = nullptr;
    int (*vrednost)(const Istrazivac& program) = nullptr;
    bool (*postavi)(int n, Istrazivac& program) = nullptr;
    std::string opis{};
};

// What the program keeps beside its handles that the screen shows and no number gives (a
// trace): its name, the text that writes it (empty: nothing to keep), the step that reads one back
// (false for a text it does not take), and what the text may be, said when it is refused.
struct ZapisPrograma {
    const char* ime = nullptr;
    std::string (*vrednost)(const Istrazivac& program) = nullptr;
    bool (*postavi)(const std::string& zapis, Istrazivac& program) = nullptr;
    std::string opis{};
    // Why the text just refused was, where that says more than opis (a file that cannot be read):
    // said in its place. None: opis.
    std::string (*zasto)(const Istrazivac& program) = nullptr;
};

struct Istrazivac {
    // A handle whose position is not a number is not in the figure: not drawn, taken, selected
    // or given in the arguments (the program's own number decides which are).
    std::vector<Tacka> rucke;
    std::vector<std::string> imena;  // of the handles, one each
    Gradnja gradnja;
    Pomeranje pomeranje = nullptr;  // none: a handle goes where it is dragged
    Korak korak = nullptr;          // none: nothing moves by itself
    std::vector<TasterPrograma> tasteri{};
    // Numbers of the program's own that the figure depends on (a step, a shape, a curve, the
    // chain's count; an exercise's seed and level), kept in links and given as NAME=n, in this
    // order (the handles may move with them).
    std::vector<BrojPrograma> brojevi{};
    // And what it keeps as text, as NAME=text, after the numbers; its naPocetku keeps it.
    std::vector<ZapisPrograma> zapisi{};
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
    // When the run starts, with the handles where the arguments put them (a trace begins there).
    void (*naPocetku)(Istrazivac& program) = nullptr;
    // Its own numbers that make its start the same at every run, as arguments ("SEME=1"), where
    // it would differ (an exercise's seed): its description, and so the site's picture and the
    // tests that hold pictures side by side, start from them.
    std::string stalno{};
    // What the program keeps beside its handles, in a struct of its own (stanjePrograma).
    std::any vlastito{};
    // How long a screen pixel is in the plane, as the view stood at the last key of the
    // program's own (0 before the first): handed for a key that judges what a hand has placed.
    double piksel = 0;
    // The handles' positions as the command line (or the page's address) gave them, in double,
    // while each stands where that put it (not a number otherwise): see tacnaRucka.
    std::vector<TacnaTacka> zadate{};
};

// Handle i's position for the numbers: as the command line gave it, its decimals exactly, while
// the handle stands where that put it; otherwise the decimals that the printed command line
// writes for it (the shortest that name its float). A number printed with more digits than a
// float carries is then so for the decimals typed, and the command line gives it back.
TacnaTacka tacnaRucka(const Istrazivac& p, std::size_t i);
// The circle of inversion as its handles' tacnaRucka give it.
KrugInverzije tacanKrugInverzije(const Istrazivac& p);
// Forgets each given position whose handle has moved from it.
void zaboraviPomereneZadate(Istrazivac& p);

// The program's own state, of the type it keeps there.
template <typename T>
T& stanjePrograma(Istrazivac& i) {
    return std::any_cast<T&>(i.vlastito);
}
template <typename T>
const T& stanjePrograma(const Istrazivac& i) {
    return std::any_cast<const T&>(i.vlastito);
}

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
// Handles drawn nearer each other than this many pixels (at one device pixel to a CSS pixel) a
// finger cannot tell apart: they take turns to its presses. It is also how far a finger reaches.
constexpr double RUCKE_RAZDVOJENE_PIKSELA = 24;
constexpr double KORAK_TASTERA = 0.1;
constexpr double KORAK_TASTERA_SA_SHIFTOM = 1;

// Where the handles go when handle i is dragged towards t, in the program's figure: the circle's
// handles as saKrugomURuci says, the others as the program's own pomeranje (or where dragged).
// Every handle stays within NAJVECI_BROJ on both axes, where the arguments can give it back: t,
// and what moves with it (R with O), are held to that.
void pomeriURukama(Istrazivac& program, int i, Tacka t);
// The same for the handles given, the program's own state left as it is.
void pomeriURukama(const Istrazivac& program, std::vector<Tacka>& rucke, int i, Tacka t);

// A key's step from x: the next multiple of the step (0.1 or 1) in decimal in that direction
// (smer 1 or -1), so that ten steps of 0.1 from 1 reach 0 exactly.
float korakNaMrezi(float x, double korak, int smer);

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
