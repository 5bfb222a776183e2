#include "dogadjaji_istrazivaca.h"

#include "dodir.h"
#include "figura_istrazivaca.h"
#include "gestovi.h"
#include "gustina.h"
#include "naredba_ekrana.h"
#include "pregled.h"
#include "scena.h"
#include "slika_istrazivaca.h"
#include "stanje_istrazivaca.h"
#include "svg.h"
#include "tasteri_istrazivaca.h"
#include "zadat_pogled.h"

#include <GL/freeglut.h>

#include <cmath>

namespace {

// What a command asks of GLUT: a frame, the clock's next step.
void posle(StanjeIstrazivaca& s, const Ishod& i) {
    if (i.crtaj) glutPostRedisplay();
    if (i.sat && s.uPetlji && !s.tajmer) pokreniSat();
}

Ishod izvrsi(Komanda::Vrsta vrsta, PolozajUProzoru polozaj = {0, 0}, double granica = 0) {
    StanjeIstrazivaca& s = tekuceStanje();
    Komanda k{vrsta};
    k.polozaj = polozaj;
    k.granica = granica;
    const Ishod i = primeni(s, procitajPogled(), k);
    posle(s, i);
    return i;
}

bool crtaRukom() {
    const Istrazivac& p = tekuceStanje().program;
    return p.crtanje.ukljuceno != nullptr && p.crtanje.ukljuceno(p);
}

// A zoom drag as fast as the viewer's (dragging down makes the picture smaller), but about the
// plane point in the window's middle: the plane keeps its distance from the eye, so the picture
// never passes a clipping plane, and it stays between a hundredth and ten thousand times its
// start size.
void zumirajMisem(int x, int y) {
    StanjeIstrazivaca& s = tekuceStanje();
    const int dy = y - s.misY;
    if (x == s.misX && dy == 0) return;
    const StanjePogleda p = procitajPogled();
    // As fast for a hand on a dense screen: the drag measured in the screen's pixels.
    const double faktor = std::exp(-dy / gustinaPiksela() / 2100);
    zumirajIOkreni({p.viewport[0] + p.viewport[2] / 2.0, p.viewport[1] + p.viewport[3] / 2.0},
                   faktor, 0);
    s.misX = x;
    s.misY = y;
}

// A finger takes a handle, or draws where the program is drawing; -1 when it does neither.
int uhvatiPrstom(PolozajUProzoru polozaj, double granica) {
    const int i = uhvatiRucku(polozaj, granica);
    if (i >= 0 || !crtaRukom() || !izvrsi(Komanda::Vrsta::POCNI_POTEZ, polozaj).uspelo) return i;
    return static_cast<int>(tekuceStanje().program.rucke.size());
}

void pomeriPrstom(PolozajUProzoru polozaj) {
    izvrsi(tekuceStanje().crtaSePotez ? Komanda::Vrsta::NASTAVI_POTEZ : Komanda::Vrsta::POMERI,
           polozaj);
}

void pustiPrst() {
    izvrsi(tekuceStanje().crtaSePotez ? Komanda::Vrsta::ZAVRSI_POTEZ : Komanda::Vrsta::PUSTI);
}

// The clock: the figure's motion a step on, as long as it moves; a stopped one asks for no next
// step, so that a page (and a window) goes idle.
void tik(int) {
    StanjeIstrazivaca& s = tekuceStanje();
    s.tajmer = false;
    Komanda k{Komanda::Vrsta::VREME};
    k.sekundi = KORAK_ANIMACIJE_MS / 1000.0;
    posle(s, primeni(s, StanjePogleda{}, k));
}

// A key of the frame's table, or the program's own in its place: true when one took it.
bool taster(const TasterOkvira& t, unsigned char znak, int specijalni, bool shift) {
    StanjeIstrazivaca& s = tekuceStanje();
    const bool strelica = specijalni == GLUT_KEY_LEFT || specijalni == GLUT_KEY_RIGHT ||
                          specijalni == GLUT_KEY_UP || specijalni == GLUT_KEY_DOWN;
    if (t.radnja == RadnjaOkvira::SVOJI) {
        const int i = tasterPrograma(s.program, znak, specijalni);
        if (i < 0) return false;
        Komanda k{Komanda::Vrsta::TASTER_PROGRAMA};
        k.taster = static_cast<std::size_t>(i);
        const Ishod ishod = primeni(s, procitajPogled(), k);
        if (ishod.noviPogled) {
            // The box and the camera of the figure as it is now, and its start view.
            ponistiOkvir();
            obuhvatiCrtez(s);
            s.argumentiOkvira = argumentiEkrana(s);
            zaboraviZadatPogled();
            postaviKameru();
            vratiPocetniPogled();
        }
        posle(s, ishod);
        return ishod.uspelo;
    }
    if (t.radnja == RadnjaOkvira::STRELICE) {
        if (!strelica || s.izabrana < 0) return false;
        Komanda k{Komanda::Vrsta::KORAK_IZABRANE};
        k.korak = shift ? KORAK_TASTERA_SA_SHIFTOM : KORAK_TASTERA;
        k.smerX = specijalni == GLUT_KEY_LEFT ? -1 : specijalni == GLUT_KEY_RIGHT ? 1 : 0;
        k.smerY = specijalni == GLUT_KEY_DOWN ? -1 : specijalni == GLUT_KEY_UP ? 1 : 0;
        posle(s, primeni(s, procitajPogled(), k));
        return true;
    }
    const bool pogodak = specijalni != 0
                             ? t.specijalni == specijalni
                             : t.znak != 0 && (znak == t.znak || (t.znak >= 'a' && t.znak <= 'z' &&
                                                                  znak == t.znak - 'a' + 'A'));
    if (!pogodak) return false;
    switch (t.radnja) {
        case RadnjaOkvira::IZBOR:
            izvrsi(shift ? Komanda::Vrsta::PRETHODNA : Komanda::Vrsta::SLEDECA);
            return true;
        case RadnjaOkvira::BEZ_IZBORA:
            izvrsi(Komanda::Vrsta::BEZ_IZBORA);
            return true;
        case RadnjaOkvira::SVG:
            sacuvajSvg(svgEkrana());
            return true;
        case RadnjaOkvira::NAREDBA:
            ispisiNaredbuEkrana();
            return true;
        case RadnjaOkvira::KRETANJE:
            if (s.program.korak == nullptr) return false;
            izvrsi(Komanda::Vrsta::KRENI_STANI);
            return true;
        case RadnjaOkvira::POCETNI_POGLED:
            vratiPocetniPogled();
            return true;
        case RadnjaOkvira::CEO_EKRAN:
            celiEkranPrikaza();
            return true;
        default:
            return false;
    }
}

void pritisni(unsigned char znak, int specijalni, bool shift) {
    for (std::size_t i = 0; i < BROJ_TASTERA_OKVIRA; ++i)
        if (taster(TASTERI_OKVIRA[i], znak, specijalni, shift)) return;
}

}  // namespace

void pokreniSat() {
    tekuceStanje().tajmer = true;
    glutTimerFunc(KORAK_ANIMACIJE_MS, tik, 0);
}

void postaviPrste() { postaviRuckeZaDodir({uhvatiPrstom, pomeriPrstom, pustiPrst}); }

int uhvatiRucku(PolozajUProzoru polozaj, double granica) {
    izvrsi(Komanda::Vrsta::UHVATI, polozaj, granica);
    return tekuceStanje().uhvacena;
}

void pomeriUhvacenu(PolozajUProzoru polozaj) { izvrsi(Komanda::Vrsta::POMERI, polozaj); }

void pustiRucku() { izvrsi(Komanda::Vrsta::PUSTI); }

void klikIstrazivaca(int dugme, int stanje, int x, int y) {
    const StanjeIstrazivaca& s = tekuceStanje();
    // As with a handle: only the left release ends a stroke, a lost one at the next left press.
    if (s.crtaSePotez) {
        if (dugme == GLUT_LEFT_BUTTON) izvrsi(Komanda::Vrsta::ZAVRSI_POTEZ);
        if (dugme != GLUT_LEFT_BUTTON || stanje != GLUT_DOWN) return;
    }
    // A left press while a handle is held: the release that should have let it go was lost (a
    // page's, outside the browser), so this press starts afresh.
    if (s.uhvacena >= 0 && dugme == GLUT_LEFT_BUTTON && stanje == GLUT_DOWN) pustiRucku();
    if (s.uhvacena >= 0) {
        // Only the button that grabbed the handle lets it go; a wheel click or another button
        // during the drag does nothing.
        if (dugme == GLUT_LEFT_BUTTON && stanje != GLUT_DOWN) pustiRucku();
        return;
    }
    if (stanje == GLUT_DOWN) {
        // Where a zoom drag measures from, as the viewer's own navigation does.
        tekuceStanje().misX = x;
        tekuceStanje().misY = y;
    }
    const bool slobodno = !levoPritisnuto && !desnoPritisnuto && !srednjePritisnuto;
    if (stanje == GLUT_DOWN && dugme == GLUT_LEFT_BUTTON && slobodno) {
        const PolozajUProzoru polozaj = tacanPolozajMisa(procitajPogled(), x, y);
        if (uhvatiRucku(polozaj, HVATANJE_PIKSELA * gustinaPiksela()) >= 0) return;
        if (crtaRukom() && izvrsi(Komanda::Vrsta::POCNI_POTEZ, polozaj).uspelo) return;
    }
    klikMisa(dugme, stanje, x, y);
}

void pomeranjeIstrazivaca(int x, int y) {
    const StanjeIstrazivaca& s = tekuceStanje();
    if (s.crtaSePotez) {
        izvrsi(Komanda::Vrsta::NASTAVI_POTEZ, tacanPolozajMisa(procitajPogled(), x, y));
        return;
    }
    if (s.uhvacena >= 0) {
        pomeriUhvacenu(tacanPolozajMisa(procitajPogled(), x, y));
        return;
    }
    if (izaberiRadnju(levoPritisnuto, desnoPritisnuto, srednjePritisnuto) == Radnja::ZUM) {
        zumirajMisem(x, y);
        return;
    }
    pomeranjeMisa(x, y);
}

void pasivnoIstrazivaca(int x, int y) {
    StanjeIstrazivaca& s = tekuceStanje();
    const StanjePogleda p = procitajPogled();
    const int nad = najblizaRucka(p, s.program.rucke, tacanPolozajMisa(p, x, y),
                                  HVATANJE_PIKSELA * gustinaPiksela());
    if ((nad >= 0) == (s.kursorNadRuckom >= 0)) return;
    s.kursorNadRuckom = nad;
    glutSetCursor(nad >= 0 ? GLUT_CURSOR_INFO : GLUT_CURSOR_INHERIT);
}

void pritisniTaster(unsigned char taster, bool shift) { pritisni(taster, 0, shift); }

void pritisniSpecijalni(int taster, bool shift) { pritisni(0, taster, shift); }

void tasterIstrazivaca(unsigned char taster, int, int) {
    pritisniTaster(taster, (glutGetModifiers() & GLUT_ACTIVE_SHIFT) != 0);
}

void specijalniIstrazivaca(int taster, int, int) {
    pritisniSpecijalni(taster, (glutGetModifiers() & GLUT_ACTIVE_SHIFT) != 0);
}
