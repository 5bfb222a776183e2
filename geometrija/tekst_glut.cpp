// Text through freeglut's own bitmap fonts: the raster position set in window coordinates takes
// the current colour, and each glyph is a glBitmap.

#define GL_GLEXT_PROTOTYPES  // glWindowPos, GL 1.4
#include "tekst.h"

#include "crtanje.h"

#include <GL/freeglut.h>
#include <GL/glext.h>

namespace {

void* font(Pismo pismo) {
    return pismo == Pismo::MALO ? GLUT_BITMAP_HELVETICA_12 : GLUT_BITMAP_HELVETICA_18;
}

const unsigned char* znaci(const std::string& tekst) {
    return reinterpret_cast<const unsigned char*>(tekst.c_str());
}

}  // namespace

int sirinaTeksta(const std::string& tekst, Pismo pismo) {
    return glutBitmapLength(font(pismo), znaci(tekst));
}

int visinaPisma(Pismo pismo) { return glutBitmapHeight(font(pismo)); }

void crtajTekst(int x, int y, const std::string& tekst, Boja boja, Pismo pismo) {
    postaviBoju(boja);
    glWindowPos2i(x, y);
    for (const char z : tekst) glutBitmapCharacter(font(pismo), static_cast<unsigned char>(z));
}
