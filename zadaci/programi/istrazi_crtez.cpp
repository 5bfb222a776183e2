// istrazi_crtez: draw anything and see its image grow stroke by stroke; or drag a segment, a
// triangle or a square by its handles. d turns drawing on and off, u undoes a stroke, x clears,
// 1, 2 and 3 put a shape. Mouse elsewhere: left drag pans, right drag rotates, middle drag zooms.

#include "slobodan_crtez.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Istražite crtež");
    const char* tekst = zaPrevod(
        "Istrazivanje inverzije crteza: taster d ukljucuje crtanje, prevucite levim dugmetom i "
        "posmatrajte sliku poteza; 1, 2 i 3 daju duz, trougao i kvadrat \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst, istrazivacSlobodnogCrteza);
}
