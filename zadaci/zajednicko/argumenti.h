#pragma once

// The command line of every program: GLUT's own options with their values first, then the
// program's start positions as NAME=x,y (istrazi_krug C=4,4 T=1,7), or --help alone. On a web
// page the same positions come from its address's query.

#include "primitivi.h"

#include <string>
#include <vector>

constexpr double NAJVECI_BROJ = 1000000;
// The largest window side -geometry may ask for: what every OpenGL 4 driver can draw (and below
// X's own limit of 32767, past which a size wraps).
constexpr long NAJVECI_PROZOR = 16384;

// GLUT's options come first: -display and -geometry with a value each, -direct, -indirect,
// -iconic, -gldebug and -sync alone; the rest, from the first argument that is not one of them,
// are the program's. A value missing at the end is an error, and so is a -geometry that is not
// [=][WxH][{+-}X{+-}Y] or asks for a side outside 1 to NAJVECI_PROZOR pixels.
struct PodeljeniArgumenti {
    std::vector<char*> glut;  // argv[0] and GLUT's options, for glutInit
    std::vector<std::string> nasi;
    bool geometrija = false;  // -geometry was given: the window takes its size and place
    std::string greska;       // empty when GLUT's options are whole
};
PodeljeniArgumenti podeliArgumente(int argc, char** argv);

// Reads NAME=x,y arguments into the handles of those names, each number rounded once to single
// precision; a handle left out keeps its position. A number is a plain decimal (no hex, no
// spaces, nothing after it), finite, at most NAJVECI_BROJ in magnitude, and not so small that
// single precision would make it 0. On an argument that is not NAME=x,y, an unknown name, a
// missing or extra number, a bad number, or a name given twice, the positions are left as they
// were and greska says in one line which argument and what is allowed. izArgumenta, when given,
// receives for each handle the index of the argument that set it, -1 for none.
// A handle that jedanBroj marks also takes one number, NAME=r, read as the point (r, 0).
// tacni, when given, receives each given position as its decimals name it, in double (not a
// number for a handle not given).
bool procitajPolozaje(const std::vector<std::string>& argumenti,
                      const std::vector<std::string>& imena, std::vector<Tacka>& rucke,
                      std::string& greska, std::vector<int>* izArgumenta = nullptr,
                      const std::vector<bool>* jedanBroj = nullptr,
                      std::vector<TacnaTacka>* tacni = nullptr);

// Takes the argument NAME=value out of the list: true, with its value and its whole text, when it
// is there; a second one is an error (greska, and false with argument set).
bool izdvojiArgument(std::vector<std::string>& argumenti, const std::string& ime,
                     std::string& vrednost, std::string& argument, std::string& greska);

// The same refusal for an argument that breaks another rule (a position outside its range).
std::string odbijenArgument(const std::string& argument, const std::string& zasto,
                            const std::vector<std::string>& imena);

// The handles as arguments that give them back exactly: "C=4,4 T=1,7".
std::string argumentiZa(const std::vector<std::string>& imena, const std::vector<Tacka>& rucke);

// What --help prints: the program's arguments and their defaults, or that it has none; opsezi,
// one for each handle (or none), say where each may stand.
std::string uputstvo(const std::string& program, const std::vector<std::string>& imena,
                     const std::vector<Tacka>& rucke, const std::vector<std::string>& opsezi = {});

// An argument as a message can hold it on one line: control characters written as escapes.
std::string zaPoruku(const std::string& argument);

// The name a program is called by: argv[0] without its folders.
std::string imePrograma(int argc, char** argv);
