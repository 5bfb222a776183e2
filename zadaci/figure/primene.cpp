/*
 * Starts a demonstration by handing its arguments to pokreniIstrazivanje with PRIMENA.
 */
#include "primene.h"

int pokreniPrimenu(int argc, char** argv, const char* tekst, NapraviIstrazivaca napravi) {
    return pokreniIstrazivanje(argc, argv, tekst, napravi, PRIMENA);
}
