#pragma once

// What the frame of a program with handles holds while it runs, as one value, and the commands
// that change it: the events of dogadjaji_istrazivaca.h (the mouse, fingers, keys, the clock)
// become these, and nothing else changes the state. A command says what it asks of the place it
// runs in (a frame to be drawn, the clock to run); what it reports (the numbers, the command line,
// a handle at rest) goes out through okruzenje.h.

#include "crtez.h"
#include "hvatanje.h"
#include "program_sa_ruckama.h"
#include "raspored.h"

#include <string>

struct StanjeIstrazivaca {
    Istrazivac program;  // its handles where they are now, its own state
    std::string imePrograma = "program";
    bool tece = false;           // the frame of the programs with handles is the one running
    int uhvacena = -1;           // the handle a press holds
    int poslednjaUhvacena = -1;  // the one a press held last (handles drawn as one take turns)
    int izabrana = -1;           // the one the keys move
    int kursorNadRuckom = -1;
    bool crtaSePotez = false;
    PolozajUProzoru zadnjeTeme{0, 0};  // where the stroke's last vertex was taken, in pixels
    int misX = 0, misY = 0;            // the pointer at the last press or zoom step, GLUT's pixels
    bool animacija = false;
    bool tajmer = false;  // the clock's next step is asked for
    bool kreniNaPocetku = true;
    bool uPetlji = false;     // the main loop runs, so the clock can be asked for
    Crtez crtez;              // built from the program at its last change (figura_istrazivaca.h)
    RasporedCrteza raspored;  // where the last frame put its words
    // The arguments (argumentiEkrana) when the box was fitted to the figure: a start with them
    // fits the same camera.
    std::string argumentiOkvira;
};

// The state of the program that runs (the one GLUT's callbacks reach).
StanjeIstrazivaca& tekuceStanje();

struct Komanda {
    enum class Vrsta {
        UHVATI,         // the handle drawn nearest polozaj, at most granica pixels from it
        POMERI,         // the held handle to the plane point under polozaj
        PUSTI,          // the held handle comes to rest
        POCNI_POTEZ,    // a stroke from the plane point under polozaj
        NASTAVI_POTEZ,  // on to polozaj
        ZAVRSI_POTEZ,
        SLEDECA,  // the next handle selected (after the last, none)
        PRETHODNA,
        BEZ_IZBORA,
        KORAK_IZABRANE,   // the selected handle a key's step (korak) in x (smerX) or y (smerY)
        TASTER_PROGRAMA,  // the program's own key, its tasteri[taster]
        KRENI_STANI,      // the figure's own motion started or stopped
        VREME,            // the clock: the motion sekundi on
    };
    Vrsta vrsta;
    PolozajUProzoru polozaj{0, 0};
    double granica = 0;
    double korak = 0;
    int smerX = 0, smerY = 0;
    std::size_t taster = 0;
    double sekundi = 0;
};

// What a command asks for.
struct Ishod {
    bool uspelo = false;  // it did something (a handle taken, a stroke begun, the figure changed)
    bool crtaj = false;   // the picture changed: a frame
    bool sat = false;     // the motion runs on: the clock's next step
    bool noviPogled = false;  // the figure starts anew: the start view fitted to it
};

// The figure rebuilt from the program, and the page told its numbers, its words and its
// buttons' states.
void sagradi(StanjeIstrazivaca& s);

// The command applied to the state in the view given.
Ishod primeni(StanjeIstrazivaca& s, const StanjePogleda& pogled, const Komanda& k);

// The figure's part of what the screen shows, as arguments: the handles, the program's own
// numbers and texts, whether the figure moves (KRECE=0 or 1); nothing for a case program.
std::string argumentiEkrana(const StanjeIstrazivaca& t);

// All that the screen shows, as the arguments that give it back: argumentiEkrana and the view
// (POGLED=...; zadat_pogled.h). The view a start with those arguments shows is left out, as a
// fresh start has it.
std::string stanjeEkrana();

// The numbers and the command line that gives back the screen, printed when a handle has come to
// rest, a stroke is finished or a key has moved something.
void ispisiOpis(const StanjeIstrazivaca& s);

// The motion started, where the program has one (the clock asked for once the loop runs).
Ishod pokreniAnimaciju(StanjeIstrazivaca& s);

// The state of the one that runs, as the tests and the page read it.
const std::vector<Tacka>& rucke();
const std::vector<std::string>& imenaRucki();
const Crtez& crtez();
std::string opisIstrazivanja();
int uhvacenaRucka();  // -1 when none
bool potezTece();     // a stroke is being drawn
int izabranaRucka();  // the one the keys move, -1 when none
bool animira();
// A step of the figure's own motion, as the clock takes it: false when it does not move (it
// has none, it is stopped, or a handle is held).
bool korakAnimacije(double sekundi);
constexpr int KORAK_ANIMACIJE_MS = 40;
// Moves a handle and rebuilds the figure, as a drag step does.
void pomeriRucku(int i, Tacka t);
