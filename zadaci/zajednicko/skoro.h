#pragma once

// What the words add where a tolerance chose them and the handles are not exactly so
// (tacne_provere.h): that it holds within 1e-5 of the figure's size, not exactly.

#include <string>

std::string skoro(bool tacno);
