/*
 * Runs a case program from its command line to its window. Both pokreni* functions take the same
 * path: the arguments are sorted into show, describe or finished, the scene is built into the
 * shared lists and R, and then either a description is printed or the figure's wording is
 * announced and the viewer started. The wording is read back from those lists, so the scene has to
 * be built first.
 */
#include "okvir.h"

#include "argumenti.h"
#include "grupe.h"
#include "jezik.h"
#include "konstrukcije.h"
#include "naredba_ekrana.h"
#include "okruzenje.h"
#include "opis_crteza.h"
#include "opis_programa.h"
#include "pregled.h"
#include "scena.h"
#include "tasteri_istrazivaca.h"
#include "zadat_pogled.h"

#include <cmath>

// The result tells the caller how far to go; glut is filled only for PRIKAZ. --help and --opis
// count only as the sole argument of the program's own: beside a POGLED, --opis is treated like
// any other argument. The first error found is kept, since each later step runs only while greska
// is empty.
Nastavak argumentiZadatka(int argc, char** argv, std::vector<char*>& glut) {
    zanemariZatvorenIzlaz();
    PodeljeniArgumenti a = podeliArgumente(argc, argv);
    const std::string program = imePrograma(argc, argv);
    if (a.greska.empty() && a.nasi.size() == 1 && a.nasi[0] == "--help") {
        ispisiTekst((uputstvo(program, {}, {}) + pomocTasteraZadatka()).c_str());
        return Nastavak::GOTOVO;
    }
    if (a.greska.empty() && a.nasi.size() == 1 && a.nasi[0] == "--opis") return Nastavak::OPIS;
    std::string greska = a.greska;
    // The view a link or a command line hands over, then nothing else.
    std::string vrednost, argument;
    if (greska.empty() && izdvojiArgument(a.nasi, "POGLED", vrednost, argument, greska)) {
        ZadatPogled pogled;
        std::string zasto;
        if (procitajZadatPogled(vrednost, pogled, zasto)) {
            zadajPogled(pogled);
        } else {
            greska = odbijenArgument(argument, zasto, {});
        }
    }
    std::vector<Tacka> nijedna;
    if (greska.empty()) procitajPolozaje(a.nasi, {}, nijedna, greska);
    // Natively a refusal ends the program here; a page goes on with the case as it stands.
    if (!greska.empty()) odbijArgumente(program + ": " + greska);
    glut = a.glut;
    return Nastavak::PRIKAZ;
}

// R is set first because the circle drawn here, and constructions that invert, read it.
void pripremiZadatak(const char* tekst, Konstrukcija konstrukcija) {
    R = 5;
    ispisiTekst(prevedi(tekst));
    dodajKrug(PLAVA, Krug(O, R));
    dodajTacku(CRNA, O);
    konstrukcija();
}

std::string opisSlucaja(const Tacka* a) {
    Crtez c;
    c.redomListi = true;
    for (const Krug& k : krugovi)
        if (konacna(k.centar))
            c.krugovi.push_back({{k.centar.x, k.centar.y, std::fabs(k.poluprecnik)}, k.boja});
    for (const Prava& l : prave) {
        // The direction is scaled to unit length: (3, 4) has d = 5 and becomes (0.6, 0.8).
        const double d = std::hypot(double(l.pravac.x), double(l.pravac.y));
        c.prave.push_back({{l.tacka.x, l.tacka.y, l.pravac.x / d, l.pravac.y / d}, l.boja});
    }
    for (const Tacka& t : tacke) {
        if (!konacna(t)) continue;
        // A is found by exact coordinates, so the colour has to be tested too: a point on the
        // circle, such as (5, 0), is its own image, and both would otherwise be named A.
        const bool jeA = a != nullptr && t.x == a->x && t.y == a->y && !jeSlika(t.boja);
        c.tacke.push_back({t, t.boja, jeA ? "A" : jeSlika(t.boja) ? "A'" : ""});
    }
    const KrugInverzije k = krugOkoO(R);
    return opisCrteza(c, &k, "O");
}

namespace {

int prikazi(std::vector<char*> glut) {
    // argv ends in a null pointer that argc leaves out, hence the size less one below.
    glut.push_back(nullptr);
    // The statement alone on the console, whatever the mouse does: the command line on request.
    pokreniPrikaz(static_cast<int>(glut.size()) - 1, glut.data(), tasterNaredbe);
    return 0;
}

// The case described, from its scene built without a word: no handles, nothing moves.
int opisi(int argc, char** argv, const char* naslov, const char* tekst) {
    OpisPrograma o;
    o.ime = imePrograma(argc, argv);
    o.naslov = prevedi(naslov);
    o.grupa = SLUCAJ;
    o.tekst = prevedi(tekst);
    return ispisiOpisPrograma(o);
}

}  // namespace

int pokreniZadatak(int argc, char** argv, const char* naslov, const char* tekst,
                   Konstrukcija konstrukcija) {
    std::vector<char*> glut;
    const Nastavak n = argumentiZadatka(argc, argv, glut);
    if (n == Nastavak::GOTOVO) return 0;
    // Must come before the scene is built, which prints the statement; a description is to stand
    // alone.
    tihoIspisivanje(n == Nastavak::OPIS);
    pripremiZadatak(tekst, konstrukcija);
    if (n == Nastavak::OPIS) return opisi(argc, argv, naslov, tekst);
    javiOpisCrteza(opisSlucaja(nullptr));
    return prikazi(glut);
}

void pripremiZadatakTacke(const char* tekst, Tacka a) {
    R = 5;
    ispisiTekst(prevedi(tekst));
    // With R = 5, (10, 0) goes to (2.5, 0), as 25 / 10 = 2.5.
    const Tacka slika = inverzijaTacke(a, R);
    dodajKrug(PLAVA, Krug(O, R));
    dodajTacku(CRNA, a);
    dodajTacku(CRVENA, slika);
}

int pokreniZadatakTacke(int argc, char** argv, const char* naslov, const char* tekst, Tacka a) {
    std::vector<char*> glut;
    const Nastavak n = argumentiZadatka(argc, argv, glut);
    if (n == Nastavak::GOTOVO) return 0;
    tihoIspisivanje(n == Nastavak::OPIS);
    pripremiZadatakTacke(tekst, a);
    if (n == Nastavak::OPIS) return opisi(argc, argv, naslov, tekst);
    javiOpisCrteza(opisSlucaja(&a));
    return prikazi(glut);
}
