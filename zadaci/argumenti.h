#pragma once

// The start positions of a program's handles, given after GLUT's own options as NAME=x,y
// (istrazi_krug C=4,4 T=1,7), or on a web page as its address's query.

#include "primitivi.h"

#include <string>
#include <vector>

constexpr double NAJVECI_BROJ = 1000000;

// GLUT's own options come first (-display and -geometry with their values); the rest, from the
// first argument that is not one of them, are the program's.
struct PodeljeniArgumenti {
    std::vector<char*> glut;  // argv[0] and GLUT's options, for glutInit
    std::vector<std::string> nasi;
};
PodeljeniArgumenti podeliArgumente(int argc, char** argv);

// Reads NAME=x,y arguments into the handles of those names, each number rounded once to single
// precision. A handle left out keeps its position. On an unknown name, a missing or extra
// number, one that is not finite or beyond NAJVECI_BROJ in magnitude, or a name given twice,
// the positions are left as they were and greska says which argument and what is allowed.
bool procitajPolozaje(const std::vector<std::string>& argumenti,
                      const std::vector<std::string>& imena, std::vector<Tacka>& rucke,
                      std::string& greska);

// The handles as arguments that give them back exactly: "C=4,4 T=1,7".
std::string argumentiZa(const std::vector<std::string>& imena, const std::vector<Tacka>& rucke);

// What --help prints: the program's arguments and their defaults.
std::string uputstvo(const std::string& program, const std::vector<std::string>& imena,
                     const std::vector<Tacka>& rucke);
