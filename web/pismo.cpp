/*
 * Measures and draws text from bitmap letters, one GL point for each set bit. Width, height and
 * drawing all take their scale from razmeraSlova, and both width and drawing skip the characters
 * slovo does not know, so measured and drawn text agree.
 */
#include "pismo.h"

#include "gustina.h"
#include "pismo_podaci.h"
#include "tekst.h"

#include <GL/gl.h>

namespace {

using pismo_podaci::Slovo;

const Slovo* slovo(char z, bool veliko) {
    // The tables begin at the space, so '!' is at 1. A byte outside printable ASCII has no letter,
    // whether char is signed or not.
    if (z < ' ' || z > '~') return nullptr;
    return &(veliko ? pismo_podaci::SLOVA_18 : pismo_podaci::SLOVA_12)[z - ' '];
}

}  // namespace

int sirinaSlovima(const std::string& tekst, bool veliko) {
    int s = 0;
    for (const char z : tekst)
        if (const Slovo* g = slovo(z, veliko)) s += g->pomak;
    return s * razmeraSlova();
}

int visinaSlova(bool veliko) {
    return (veliko ? pismo_podaci::VISINA_18 : pismo_podaci::VISINA_12) * razmeraSlova();
}

void crtajSlovima(int x, int y, const std::string& tekst, bool veliko) {
    const unsigned* redovi = veliko ? pismo_podaci::REDOVI_18 : pismo_podaci::REDOVI_12;
    const int matrica = koordinatePiksela();
    // Each pixel of a letter k buffer pixels square, its middle where a k-fold glyph has it.
    const int k = razmeraSlova();
    // Points are placed by their middle: with k = 2, x = 10, x0 = 1 and bit 3, the centre is 10 +
    // 8 + 1 = 19, covering 18 to 20.
    const float pola = static_cast<float>(k) / 2;
    glPointSize(static_cast<float>(k));
    glBegin(GL_POINTS);
    for (const char z : tekst) {
        const Slovo* g = slovo(z, veliko);
        if (g == nullptr) continue;
        for (int r = 0; r < g->redova; ++r) {
            const unsigned bitovi = redovi[g->prviRed + r];
            for (int i = 0; i < 32; ++i)
                if ((bitovi >> i) & 1u)
                    glVertex2f(static_cast<float>(x + (g->x0 + i) * k) + pola,
                               static_cast<float>(y + (g->y0 + r) * k) + pola);
        }
        x += g->pomak * k;
    }
    glEnd();
    // Hands back what koordinatePiksela returned, so each call must reach this line.
    vratiKoordinate(matrica);
}
