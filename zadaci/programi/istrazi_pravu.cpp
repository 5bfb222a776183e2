// istrazi_pravu: drag P or Q, the two points the line runs through, and watch its image: a
// circle through O that swells as the line nears O, and the line itself once it passes through O.
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "istrazivaci.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Istražite pravu");
    const char* tekst = zaPrevod(
        "Istrazivanje inverzije prave: prevucite levim dugmetom tacke P i Q kroz koje prava "
        "prolazi i posmatrajte njenu sliku \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst,
                               [] { return istrazivacPrave(Tacka(0, 5.5f), Tacka(-6, 5)); });
}
