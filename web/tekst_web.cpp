// Text on the web: the toolchain has neither freeglut's fonts nor glBitmap, so the same glyphs
// are drawn as points.

#include "tekst.h"

#include "crtanje.h"
#include "pismo.h"

int sirinaTeksta(const std::string& tekst, Pismo pismo) {
    return sirinaSlovima(tekst, pismo == Pismo::VELIKO);
}

int visinaPisma(Pismo pismo) { return visinaSlova(pismo == Pismo::VELIKO); }

void crtajTekst(int x, int y, const std::string& tekst, Boja boja, Pismo pismo) {
    postaviBoju(boja);
    crtajSlovima(x, y, tekst, pismo == Pismo::VELIKO);
}
