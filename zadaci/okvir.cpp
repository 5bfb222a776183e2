#include "okvir.h"

#include "argumenti.h"
#include "konstrukcije.h"
#include "okruzenje.h"
#include "pregled.h"
#include "scena.h"

#include <csignal>
#include <cstdio>

void ispisiTekst(const char* tekst) {
    std::fputs(tekst, stdout);
    std::fflush(stdout);
}

void zanemariZatvorenIzlaz() { std::signal(SIGPIPE, SIG_IGN); }

bool argumentiZadatka(int argc, char** argv, std::vector<char*>& glut) {
    zanemariZatvorenIzlaz();
    PodeljeniArgumenti a = podeliArgumente(argc, argv);
    const std::string program = imePrograma(argc, argv);
    if (a.greska.empty() && a.nasi.size() == 1 && a.nasi[0] == "--help") {
        ispisiTekst(uputstvo(program, {}, {}).c_str());
        return false;
    }
    std::string greska = a.greska;
    std::vector<Tacka> nijedna;
    if (greska.empty()) procitajPolozaje(a.nasi, {}, nijedna, greska);
    // Natively a refusal ends the program here; a page goes on with the case as it stands.
    if (!greska.empty()) odbijArgumente(program + ": " + greska);
    glut = a.glut;
    return true;
}

void pripremiZadatak(const char* tekst, Konstrukcija konstrukcija) {
    R = 5;
    ispisiTekst(tekst);
    dodajKrug(PLAVA, Krug(O, R));
    dodajTacku(CRNA, O);
    konstrukcija();
}

namespace {

int prikazi(std::vector<char*> glut) {
    glut.push_back(nullptr);
    pokreniPrikaz(static_cast<int>(glut.size()) - 1, glut.data());
    return 0;
}

}  // namespace

int pokreniZadatak(int argc, char** argv, const char* tekst, Konstrukcija konstrukcija) {
    std::vector<char*> glut;
    if (!argumentiZadatka(argc, argv, glut)) return 0;
    pripremiZadatak(tekst, konstrukcija);
    return prikazi(glut);
}

void pripremiZadatakTacke(const char* tekst, Tacka a) {
    R = 5;
    ispisiTekst(tekst);
    const Tacka slika = inverzijaTacke(a, R);
    dodajKrug(PLAVA, Krug(O, R));
    dodajTacku(CRNA, a);
    dodajTacku(CRVENA, slika);
}

int pokreniZadatakTacke(int argc, char** argv, const char* tekst, Tacka a) {
    std::vector<char*> glut;
    if (!argumentiZadatka(argc, argv, glut)) return 0;
    pripremiZadatakTacke(tekst, a);
    return prikazi(glut);
}
