#include "primene.h"

int pokreniPrimenu(int argc, char** argv, const char* tekst, const Istrazivac& primena) {
    return pokreniIstrazivanje(argc, argv, tekst, primena, PRIMENA);
}
