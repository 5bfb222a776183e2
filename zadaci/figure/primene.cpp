/*
 * Starts a demonstration in the explorers' frame, passing PRIMENA as its mode.
 */
#include "primene.h"

int pokreniPrimenu(int argc, char** argv, const char* naslov, const char* tekst,
                   NapraviIstrazivaca napravi) {
    return pokreniIstrazivanje(argc, argv, naslov, tekst, napravi, PRIMENA);
}
