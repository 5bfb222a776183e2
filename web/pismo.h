#pragma once

// freeglut's bitmap text where the toolchain has none: each glyph's pixels drawn as points in
// window coordinates, exactly where glWindowPos and glutBitmapCharacter put them (razmeraSlova
// times as large on a dense or a large canvas: gustina.h).
// Kept under names of its own so that the native tests can hold it against freeglut.

#include <string>

int sirinaSlovima(const std::string& tekst, bool veliko);
int visinaSlova(bool veliko);
// In the current colour, from the raster position (x, y) in window pixels. The matrices are left
// as they were found and the point size at the letters': every drawing of a point sets its own
// (and the toolchain cannot tell the size it had).
void crtajSlovima(int x, int y, const std::string& tekst, bool veliko);
