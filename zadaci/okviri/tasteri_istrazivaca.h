#pragma once

// The keys of the programs with handles, in one table each: the frame's own (the start view,
// choosing and moving a handle, the picture as SVG, the motion) and the program's (its tasteri).
// The tables drive the keys' handling, the page's buttons and what --help says.

#include "program_sa_ruckama.h"

#include <string>

// The frame's own keys, in the order they are tried; the program's own come in their place
// (SVOJI), after Tab, Esc, s, v, Space and the arrows (which move a selected handle first), before
// r and Home, and f.
enum class RadnjaOkvira {
    IZBOR,
    BEZ_IZBORA,
    SVG,
    NAREDBA,
    KRETANJE,
    STRELICE,
    SVOJI,
    POCETNI_POGLED,
    CEO_EKRAN
};
struct TasterOkvira {
    unsigned char znak;  // letters in either case
    int specijalni;      // GLUT's special key; for STRELICE any of the four
    RadnjaOkvira radnja;
    const char* pomoc;  // what --help says it does, in Serbian (translated where it is shown)
};
extern const TasterOkvira TASTERI_OKVIRA[];
extern const std::size_t BROJ_TASTERA_OKVIRA;

// The program's key for a character (letters in either case) or a special key (0: none), as an
// index into its tasteri; -1 for none.
int tasterPrograma(const Istrazivac& program, unsigned char znak, int specijalni);

// The program's keys that have a button on a page, as "key:label|key:label".
std::string dugmadPrograma(const Istrazivac& program);
// Those buttons as they stand now, "key:state|key:state": p pressed, n not pressed (a switch that
// is off), x unavailable, nothing for a button that only acts.
std::string stanjeDugmadi(const Istrazivac& program);

// The keys, one a line, for --help: the frame's, then the program's.
std::string pomocTastera(const Istrazivac& program);
// The same for a case program's window, which has the viewer's keys and v.
std::string pomocTasteraZadatka();
