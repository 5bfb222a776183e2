// vezbe_inverzije: ten rounds of "place the image" of a point, a line or a circle, each checked
// and scored, the set's score at the end; SEME=n the teacher's rounds, NIVO=1..3 the level.
// Keys: Enter checks, Space goes on, k and l answer with a circle or a line; r the start view.

#include "vezbe_inverzije.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Vežbe inverzije");
    const char* tekst = zaPrevod(
        "Vezbe inverzije: postavite sliku predmeta u krugu inverzije (prevucite rucke), Enter je "
        "proverava, razmaknica vodi dalje; deset rundi, na kraju rezultat \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst, vezbeInverzije, VEZBA);
}
