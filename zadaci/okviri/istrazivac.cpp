#include "istrazivac.h"

#include "argumenti.h"
#include "crtanje.h"
#include "dodir.h"
#include "gestovi.h"
#include "gustina.h"
#include "okruzenje.h"
#include "okvir.h"
#include "opis_programa.h"
#include "pregled.h"
#include "scena.h"
#include "svg.h"
#include "tekst.h"
#include "zadat_pogled.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

Istrazivac tekuci;
Crtez tekuciCrtez;
bool istrazivanjeTece = false;  // the frame of the programs with handles is the one that runs
std::string imeTekucegPrograma = "program";
RasporedCrteza zadnjiRaspored;
int uhvacena = -1;
int izabrana = -1;
int kursorNadRuckom = -1;
bool crtaSePotez = false;
PolozajUProzoru zadnjeTeme{0, 0};  // where the stroke's last vertex was taken, in window pixels
bool animacija = false;
bool tajmer = false;  // a timer is pending
bool kreniNaPocetku = true;
bool uPetlji = false;  // GLUT's main loop runs, so timers can be asked for

constexpr float VELICINA_RUCKE = 8;
constexpr float VELICINA_OZNAKE = 14;  // the black ring of the selected handle
constexpr int POMAK_IMENA_X = 7;
constexpr int POMAK_IMENA_Y = 5;
constexpr int IVICA_OPISA = 8;

void sagradi() {
    Crtez c;
    const KrugInverzije k = krugInverzije(tekuci, tekuci.rucke);
    if (tekuci.saKrugomInverzije) c.krugovi.push_back({{k.x, k.y, k.r}, PLAVA});
    // In hand, the centre is the handle O.
    if (!tekuci.krugURuci && tekuci.saKrugomInverzije)
        c.tacke.push_back({O, CRNA, tekuci.imeCentra});
    tekuci.gradnja(tekuci.rucke, k, c);
    if (tekuci.krugURuci && (k.x != 0 || k.y != 0 || k.r != R))
        c.opis += "; krug inverzije O" + tackaZaIspis(k.x, k.y) + ", r = " + brojZaIspis(k.r);
    // A degenerate position leaves no point that is not a number.
    c.tacke.erase(std::remove_if(c.tacke.begin(), c.tacke.end(),
                                 [](const TackaCrteza& t) { return !konacna(t.t); }),
                  c.tacke.end());
    tekuciCrtez = std::move(c);
    javiOpis(tekuciCrtez.opis);
}

// The box the design's camera rule fits: the circles and the points of the start figure but its
// images. An image near a limit is as large as it likes, and a box beyond the far plane, 1000
// away, would show nothing at all.
void obuhvatiCrtez() {
    for (const KrugCrteza& k : tekuciCrtez.krugovi) {
        // Nor what a figure finds (drawn in shades of its own), as large as it may be.
        if (k.boja == CRVENA || k.boja == BEZ_BOJE) continue;
        obuhvatiKrug(Krug(Tacka(jednostruko(k.k.x), jednostruko(k.k.y)), jednostruko(k.k.r)));
    }
    for (const TackaCrteza& t : tekuciCrtez.tacke)
        if (t.boja != CRVENA) obuhvatiTacku(t.t);
    for (const Tacka& r : tekuci.rucke)
        if (ruckaUCrtezu(r)) obuhvatiTacku(r);
    for (const TragCrteza& t : tekuciCrtez.potezi)
        for (const Tacka& v : t.temena) obuhvatiTacku(v);
    for (const Tacka& t : tekuciCrtez.uPogledu) obuhvatiTacku(t);
}

// Steps as long as the figure moves; a stopped one asks for no timer, so a page goes idle.
void tik(int) {
    tajmer = false;
    if (!animacija) return;
    if (korakAnimacije(KORAK_ANIMACIJE_MS / 1000.0)) glutPostRedisplay();
    tajmer = true;
    glutTimerFunc(KORAK_ANIMACIJE_MS, tik, 0);
}

void pokreniAnimaciju() {
    animacija = tekuci.korak != nullptr;
    if (animacija && uPetlji && !tajmer) {
        tajmer = true;
        glutTimerFunc(KORAK_ANIMACIJE_MS, tik, 0);
    }
    javiAnimaciju(animacija);
}

void ispisiOpis() {
    const std::string stanje = stanjeEkrana();
    ispisiNaredbu(imeTekucegPrograma + " " + stanje);
    ispisiTekst((tekuciCrtez.opis + "\n").c_str());
    javiPolozaj(stanje, false);
}

void naPocetku() {
    uPetlji = true;
    javiMogucnosti(tekuci.korak != nullptr, tekuci.opisTastera);
    if (kreniNaPocetku)
        pokreniAnimaciju();
    else
        javiAnimaciju(false);
}

void postaviPrikaz(int argc, char** argv) {
    pokreniPrikaz(argc, argv,
                  {prikazIstrazivaca, klikIstrazivaca, pomeranjeIstrazivaca, pasivnoIstrazivaca,
                   tasterIstrazivaca, specijalniIstrazivaca, naPocetku, Ravni::PO_KAMERI});
}

void crtajTackuVelicine(const Tacka& t, Boja boja, float velicina) {
    postaviBoju(boja);
    glPointSize(velicina);
    glBegin(GL_POINTS);
    glVertex3f(t.x, t.y, 0);
    glEnd();
}

// What a name's letters cover with their baseline's left end at (x, y).
Pravougaonik okvirImena(int x, int y, const std::string& ime) {
    const int h = visinaPisma(Pismo::VELIKO);
    return {x, y - h / 4, x + sirinaTeksta(ime, Pismo::VELIKO), y + h * 3 / 4};
}

// A name where polozajImena puts it, unless that covers a name, a handle or the numbers laid out
// already, or leaves the view: then the first place round the point, and then farther out, that
// does not (where none is free, the one that covers least).
// A name without a colour of its own (BEZ_BOJE) takes the current one, given as `tekuca` for the
// record: the web's GL cannot be asked for it.
void crtajIme(const StanjePogleda& p, const Tacka& t, const std::string& ime, Boja boja,
              RasporedCrteza& raspored, const float* tekuca = nullptr) {
    PolozajUProzoru w;
    int x, y;
    if (ime.empty() || !gdeSeCrta(p, t, w) || !polozajImena(p, w, x, y)) return;
    const int k = razmeraSlova();
    const int sirina = sirinaTeksta(ime, Pismo::VELIKO), h = visinaPisma(Pismo::VELIKO);
    const int dx = POMAK_IMENA_X * k, dy = POMAK_IMENA_Y * k;
    const int px = static_cast<int>(std::lround(w.x)), py = static_cast<int>(std::lround(w.y));
    // How much of what is laid out already the name would cover there (the view's outside too).
    const auto preklapanje = [&](const Pravougaonik& o) {
        const auto presek = [&](const Pravougaonik& z) {
            const long a = std::max(0, std::min(o.x1, z.x1) - std::max(o.x0, z.x0));
            const long b = std::max(0, std::min(o.y1, z.y1) - std::max(o.y0, z.y0));
            return a * b;
        };
        long n = (long{o.x1} - o.x0) * (long{o.y1} - o.y0) -
                 presek({0, 0, p.viewport[2], p.viewport[3]});
        for (const Pravougaonik& z : raspored.imena) n += presek(z);
        for (const Pravougaonik& z : raspored.rucke) n += presek(z);
        return n + presek(raspored.brojevi);
    };
    // Beside the point first, then below, left, and so on round it, then farther out.
    const int smerovi[][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    long najmanje = -1;
    for (int daljina = 1; daljina <= 3 && najmanje != 0; ++daljina) {
        for (const auto& [sx, sy] : smerovi) {
            const int mx = sx > 0   ? px + dx * daljina
                           : sx < 0 ? px - dx * daljina - sirina
                                    : px - sirina / 2;
            const int my = sy > 0   ? py + dy * daljina
                           : sy < 0 ? py - dy * daljina - h * 3 / 4
                                    : py - h / 4;
            const long n = preklapanje(okvirImena(mx, my, ime));
            if (najmanje < 0 || n < najmanje) {
                najmanje = n;
                x = mx;
                y = my;
            }
            if (n == 0) break;
        }
    }
    raspored.imena.push_back(okvirImena(x, y, ime));
    Natpis n{x, y, 18 * k, ime};
    if (!bojaPalete(boja, n.boja) && tekuca != nullptr) std::copy(tekuca, tekuca + 3, n.boja);
    raspored.natpisi.push_back(n);
    crtajTekst(x, y, ime, boja, Pismo::VELIKO);
}

// The numbers in the top-left corner, broken between words to fit the window's width, on a panel
// of the background colour: the figure passes under it, the handles over it.
void crtajOpis(const StanjePogleda& p, RasporedCrteza& raspored) {
    const int k = razmeraSlova();
    const int ivica = IVICA_OPISA * k;
    const int sirina = p.viewport[2] - 2 * ivica;
    const int visina = visinaPisma(Pismo::MALO);
    std::vector<std::string> redovi;
    std::string red;
    std::size_t i = 0;
    const std::string& s = tekuciCrtez.opis;
    while (i <= s.size()) {
        const std::size_t razmak = std::min(s.find(' ', i), s.size());
        const std::string rec = s.substr(i, razmak - i);
        std::string sa = red;
        if (!sa.empty()) sa += ' ';
        sa += rec;
        if (!red.empty() && sirinaTeksta(sa, Pismo::MALO) > sirina) {
            redovi.push_back(red);
            red = rec;
        } else {
            red = sa;
        }
        i = razmak + 1;
    }
    if (!red.empty()) redovi.push_back(red);
    const int vrh = p.viewport[3] - ivica - visina * 2 / 3;
    if (!redovi.empty()) {
        int najsire = 0;
        for (const std::string& r : redovi)
            najsire = std::max(najsire, sirinaTeksta(r, Pismo::MALO));
        const int dole = vrh - visina * static_cast<int>(redovi.size() - 1) - visina / 3;
        raspored.brojevi = {ivica - 4 * k, dole - 2 * k, ivica + najsire + 4 * k,
                            vrh + visina + 2 * k};
        raspored.brojevi.y1 = std::min(raspored.brojevi.y1, p.viewport[3]);
        glColor3f(0.9f, 0.9f, 0.8f);  // the background's
        crtajPodlogu(raspored.brojevi.x0, raspored.brojevi.y0, raspored.brojevi.x1,
                     raspored.brojevi.y1);
    }
    int y = vrh;
    for (const std::string& r : redovi) {
        crtajTekst(ivica, y, r, CRNA, Pismo::MALO);
        raspored.natpisi.push_back({ivica, y, 12 * k, r});
        y -= visina;
    }
}

// The view's pixel the cursor stands on, kept inside the viewport.
PolozajUProzoru unutarProzora(const StanjePogleda& p, PolozajUProzoru k) {
    const double x0 = p.viewport[0], y0 = p.viewport[1];
    return {std::clamp(k.x, x0, x0 + p.viewport[2] - 1),
            std::clamp(k.y, y0, y0 + p.viewport[3] - 1)};
}

// A zoom drag as fast as the viewer's (dragging down makes the picture smaller), but about the
// plane point in the window's middle: the plane keeps its distance from the eye, so the picture
// never passes a clipping plane, and it stays between a hundredth and ten thousand times its
// start size.
void zumirajMisem(int x, int y) {
    const int dy = y - misY;
    if (x == misX && dy == 0) return;
    const StanjePogleda p = procitajPogled();
    // As fast for a hand on a dense screen: the drag measured in the screen's pixels.
    const double faktor = std::exp(-dy / gustinaPiksela() / 2100);
    zumirajIOkreni({p.viewport[0] + p.viewport[2] / 2.0, p.viewport[1] + p.viewport[3] / 2.0},
                   faktor, 0);
    misX = x;
    misY = y;
}

Lomljene luciLukaCrteza(const LukCrteza& l, const Oblast& o, double odstupanje) {
    return luciLuka(l.l.k.x, l.l.k.y, l.l.k.r, l.l.od, l.l.raspon, o, odstupanje);
}

Lomljene uzorciKriveCrteza(const KrivaCrteza& k, const Oblast& o, double odstupanje) {
    return uzorciKrive(k.tacka, k.od, k.dokle, k.korak, o, odstupanje);
}

// A stroke from the plane point under the pointer; false where there is none.
bool zapocniPotez(PolozajUProzoru polozaj) {
    const StanjePogleda p = procitajPogled();
    const PolozajUProzoru k = unutarProzora(p, polozaj);
    Tacka t;
    if (!tackaRavniPodKursorom(p, k, t)) return false;
    crtaSePotez = true;
    zadnjeTeme = k;
    tekuci.crtanje.pocni(t);
    sagradi();
    glutPostRedisplay();
    return true;
}

void nastaviPotez(PolozajUProzoru polozaj) {
    const StanjePogleda p = procitajPogled();
    const PolozajUProzoru k = unutarProzora(p, polozaj);
    Tacka t;
    if (rastojanje(k, zadnjeTeme) < KORAK_POTEZA * gustinaPiksela() ||
        !tackaRavniPodKursorom(p, k, t))
        return;
    zadnjeTeme = k;
    tekuci.crtanje.dodaj(t);
    sagradi();
    glutPostRedisplay();
}

void zavrsiPotez() {
    crtaSePotez = false;
    ispisiOpis();
    glutPostRedisplay();
}

bool crtaRukom() { return tekuci.crtanje.ukljuceno != nullptr && tekuci.crtanje.ukljuceno(); }

// A finger takes a handle, or draws where the program is drawing; -1 when it does neither.
int uhvatiPrstom(PolozajUProzoru polozaj, double granica) {
    const int i = uhvatiRucku(polozaj, granica);
    if (i >= 0 || !crtaRukom() || !zapocniPotez(polozaj)) return i;
    return static_cast<int>(tekuci.rucke.size());
}

void pomeriPrstom(PolozajUProzoru polozaj) {
    if (crtaSePotez) {
        nastaviPotez(polozaj);
    } else {
        pomeriUhvacenu(polozaj);
    }
}

void pustiPrst() {
    if (crtaSePotez) {
        zavrsiPotez();
    } else {
        pustiRucku();
    }
}

// A key of the program's own has changed the figure: a selected handle it took out of the
// figure is let go, and the figure is rebuilt and its numbers printed.
void posleSvogTastera() {
    if (izabrana >= 0 && !ruckaUCrtezu(tekuci.rucke[static_cast<std::size_t>(izabrana)])) {
        izabrana = -1;
        javiIzbor(izabrana);
    }
    sagradi();
    ispisiOpis();
    glutPostRedisplay();
}

// A polyline in its colour code, as given.
void crtajTrag(const TragCrteza& t) {
    postaviBoju(t.boja);
    glBegin(GL_LINE_STRIP);
    for (const Tacka& v : t.temena) glVertex3f(v.x, v.y, 0);
    glEnd();
}

// A circle's colour: its code, or its own shade.
void postaviBojuKruga(const KrugCrteza& k) {
    if (k.boja == BEZ_BOJE) glColor3f(k.nijansa[0], k.nijansa[1], k.nijansa[2]);
    postaviBoju(k.boja);
}

void pomeriIzabranu(double korak, int smerX, int smerY) {
    if (izabrana < 0) return;
    const Tacka& t = tekuci.rucke[static_cast<std::size_t>(izabrana)];
    pomeriRucku(izabrana, Tacka(smerX == 0 ? t.x : korakNaMrezi(t.x, korak, smerX),
                                smerY == 0 ? t.y : korakNaMrezi(t.y, korak, smerY)));
    ispisiOpis();
    glutPostRedisplay();
}

}  // namespace

void pripremiIstrazivanje(const char* tekst, const Istrazivac& istrazivac) {
    R = 5;
    istrazivanjeTece = true;
    ispisiTekst(tekst);
    tekuci = istrazivac;
    uhvacena = izabrana = kursorNadRuckom = -1;
    animacija = tajmer = crtaSePotez = false;
    postaviRuckeZaDodir({uhvatiPrstom, pomeriPrstom, pustiPrst});
    sagradi();
    obuhvatiCrtez();
}

bool poluprecnikUOpsegu(const Istrazivac& istrazivac, const std::vector<std::string>& argumenti,
                        std::vector<Tacka>& rucke, const std::vector<int>& izArgumenta,
                        std::string& greska) {
    if (!istrazivac.krugURuci || izArgumenta.size() != rucke.size() || izArgumenta.back() < 0)
        return true;
    const std::string& argument = argumenti[static_cast<std::size_t>(izArgumenta.back())];
    const Tacka& o = rucke[rucke.size() - 2];
    Tacka& r = rucke.back();
    // R=r: the radius, R that far to the right of O (to its left where the right lies beyond the
    // arguments' range, so that the printed R runs back).
    const bool poluprecnik = argument.find(',') == std::string::npos;
    if (poluprecnik && r.x > NAJMANJI_POLUPRECNIK) {
        const double desno = double(o.x) + r.x;
        r = Tacka(jednostruko(desno <= NAJVECI_BROJ ? desno : double(o.x) - r.x), o.y);
        return true;
    }
    if (!poluprecnik && std::hypot(double(r.x) - o.x, double(r.y) - o.y) > NAJMANJI_POLUPRECNIK)
        return true;
    greska = odbijenArgument(argument, "poluprecnik kruga inverzije mora biti veci od 5e-05",
                             istrazivac.imena);
    return false;
}

Istrazivac saKrugomURuci(Istrazivac i) {
    i.rucke.push_back(O);
    i.rucke.emplace_back(5, 0);
    i.imena.emplace_back("O");
    i.imena.emplace_back("R");
    i.opsezi.resize(i.imena.size() - 2);
    i.opsezi.emplace_back("");
    i.opsezi.emplace_back("tacka na krugu inverzije, dalje od O nego 5e-05 (ili R=r, poluprecnik)");
    i.krugURuci = true;
    return i;
}

KrugInverzije krugInverzije(const Istrazivac& i, const std::vector<Tacka>& rucke) {
    if (!i.krugURuci || rucke.size() < 2) return krugOkoO(R);
    const Tacka& o = rucke[rucke.size() - 2];
    const Tacka& r = rucke[rucke.size() - 1];
    return {o.x, o.y, std::hypot(double(r.x) - o.x, double(r.y) - o.y)};
}

namespace {

void pomeriBezOgranicenja(const Istrazivac& istrazivac, std::vector<Tacka>& r, int i, Tacka t) {
    const int n = static_cast<int>(r.size());
    if (istrazivac.krugURuci && i == n - 2) {
        // O takes the circle along: R moves by as much.
        Tacka& o = r[static_cast<std::size_t>(i)];
        Tacka& rr = r.back();
        rr = Tacka(jednostruko(double(rr.x) + (double(t.x) - o.x)),
                   jednostruko(double(rr.y) + (double(t.y) - o.y)));
        o = t;
        return;
    }
    if (istrazivac.krugURuci && i == n - 1) {
        // R sets the radius, which never falls to where the circle would be a point.
        const Tacka& o = r[static_cast<std::size_t>(n - 2)];
        const double dx = double(t.x) - o.x, dy = double(t.y) - o.y, d = std::hypot(dx, dy);
        if (!(d >= NAJMANJI_POLUPRECNIK)) {
            const double ux = d > 0 ? dx / d : 1, uy = d > 0 ? dy / d : 0;
            t = Tacka(jednostruko(o.x + ux * 2 * NAJMANJI_POLUPRECNIK),
                      jednostruko(o.y + uy * 2 * NAJMANJI_POLUPRECNIK));
        }
        r.back() = t;
        return;
    }
    if (istrazivac.pomeranje != nullptr) {
        istrazivac.pomeranje(r, i, t);
    } else {
        r[static_cast<std::size_t>(i)] = t;
    }
}

// Within the arguments' range on both axes.
Tacka uOpsegu(const Tacka& t) {
    if (!ruckaUCrtezu(t)) return t;
    return Tacka(jednostruko(std::clamp(double(t.x), -NAJVECI_BROJ, NAJVECI_BROJ)),
                 jednostruko(std::clamp(double(t.y), -NAJVECI_BROJ, NAJVECI_BROJ)));
}

}  // namespace

void pomeriURukama(const Istrazivac& istrazivac, std::vector<Tacka>& r, int i, Tacka t) {
    // Every handle stays where an argument can give it back: the target, and what moves with
    // it (R with O), held to the range.
    pomeriBezOgranicenja(istrazivac, r, i, uOpsegu(t));
    for (Tacka& rucka : r) rucka = uOpsegu(rucka);
}

bool polozajiUOpsegu(const Istrazivac& istrazivac, const std::vector<std::string>& argumenti,
                     std::vector<Tacka>& rucke, const std::vector<int>& izArgumenta,
                     std::string& greska) {
    std::vector<Tacka> r = istrazivac.rucke;
    for (std::size_t i = 0; i < r.size() && i < izArgumenta.size(); ++i) {
        if (izArgumenta[i] < 0) continue;
        const Tacka zadata = rucke[i];
        pomeriURukama(istrazivac, r, static_cast<int>(i), zadata);
        const double odstupanje = std::hypot(double(r[i].x) - zadata.x, double(r[i].y) - zadata.y);
        if (!(odstupanje <= ODSTUPANJE_ZADATOG)) {
            const std::string opseg =
                i < istrazivac.opsezi.size() ? istrazivac.opsezi[i] : std::string();
            greska =
                odbijenArgument(argumenti[static_cast<std::size_t>(izArgumenta[i])],
                                "van opsega (dalje od 0.01): " + istrazivac.imena[i] + " " + opseg,
                                istrazivac.imena);
            return false;
        }
    }
    rucke = r;
    return true;
}

int pokreniIstrazivanje(int argc, char** argv, const char* tekst, const Istrazivac& istrazivac,
                        const char* grupa) {
    zanemariZatvorenIzlaz();
    PodeljeniArgumenti a = podeliArgumente(argc, argv);
    const std::string program = imePrograma(argc, argv);
    if (a.greska.empty() && a.nasi.size() == 1 && a.nasi[0] == "--help") {
        std::string pomoc =
            uputstvo(program, istrazivac.imena, istrazivac.rucke, istrazivac.opsezi);
        if (istrazivac.imeStanja != nullptr)
            pomoc += std::string(istrazivac.imeStanja) + "=n: " + istrazivac.opisStanja + "\n";
        if (istrazivac.korak != nullptr)
            pomoc += "KRECE=0 ili 1: stoji ili se krece na pocetku (zadati polozaji: stoji)\n";
        ispisiTekst(pomoc.c_str());
        return 0;
    }
    if (a.greska.empty() && a.nasi.size() == 1 && a.nasi[0] == "--opis") {
        tihoIspisivanje(true);
        pripremiIstrazivanje(tekst, istrazivac);
        // The camera fitted along both axes, as the window's reshape fits it.
        return ispisiOpisPrograma({program,
                                   grupa,
                                   tekst,
                                   istrazivac.imena,
                                   istrazivac.rucke,
                                   istrazivac.opsezi,
                                   istrazivac.korak != nullptr,
                                   {},
                                   true});
    }
    Istrazivac zadat = istrazivac;
    std::string greska = a.greska;
    std::vector<std::string> nasi = a.nasi;
    // What a link keeps beside the positions: the view, the program's own number, the motion.
    ZadatPogled pogled;
    bool imaPogled = false;
    int krece = -1;
    std::string vrednost, argument;
    if (greska.empty() && izdvojiArgument(nasi, "POGLED", vrednost, argument, greska)) {
        std::string zasto;
        imaPogled = procitajZadatPogled(vrednost, pogled, zasto);
        if (!imaPogled) greska = odbijenArgument(argument, zasto, zadat.imena);
    }
    if (greska.empty() && istrazivac.korak != nullptr &&
        izdvojiArgument(nasi, "KRECE", vrednost, argument, greska)) {
        if (vrednost == "0" || vrednost == "1") {
            krece = vrednost == "1" ? 1 : 0;
        } else {
            greska = odbijenArgument(argument, "KRECE je 0 (stoji) ili 1 (krece se)", zadat.imena);
        }
    }
    if (greska.empty() && istrazivac.imeStanja != nullptr &&
        izdvojiArgument(nasi, istrazivac.imeStanja, vrednost, argument, greska)) {
        // Digits only, and few enough for an int: 4294967298 is no step 2.
        const bool ceo = !vrednost.empty() && vrednost.size() <= 9 &&
                         vrednost.find_first_not_of("0123456789") == std::string::npos;
        if (!ceo || !istrazivac.postaviStanje(std::atoi(vrednost.c_str()), zadat.rucke))
            greska = odbijenArgument(argument, istrazivac.opisStanja, zadat.imena);
    }
    // The positions as drags from where the program's own number has put the handles.
    const Istrazivac pocetni = zadat;
    std::vector<int> izArgumenta;
    std::vector<bool> jedanBroj(istrazivac.imena.size(), false);
    if (istrazivac.krugURuci) jedanBroj.back() = true;
    // Natively a bad argument ends the program here; a page keeps the start positions.
    const bool procitano =
        greska.empty() &&
        procitajPolozaje(nasi, zadat.imena, zadat.rucke, greska, &izArgumenta, &jedanBroj) &&
        poluprecnikUOpsegu(pocetni, nasi, zadat.rucke, izArgumenta, greska) &&
        polozajiUOpsegu(pocetni, nasi, zadat.rucke, izArgumenta, greska);
    if (!procitano) {
        odbijArgumente(program + ": " + greska);
        zadat.rucke = istrazivac.rucke;
        if (istrazivac.postaviStanje != nullptr && istrazivac.stanje != nullptr)
            istrazivac.postaviStanje(istrazivac.stanje(), zadat.rucke);
    } else if (imaPogled) {
        zadajPogled(pogled);
    }
    imeTekucegPrograma = program;
    pripremiIstrazivanje(tekst, zadat);
    // Given positions start a moving figure still, to show what was asked for, unless KRECE says.
    bool dato = false;
    for (const int i : izArgumenta) dato = dato || i >= 0;
    kreniNaPocetku = !procitano || (krece >= 0 ? krece == 1 : !dato);
    javiPolozaj(argumentiZa(zadat.imena, zadat.rucke), true);
    a.glut.push_back(nullptr);
    postaviPrikaz(static_cast<int>(a.glut.size()) - 1, a.glut.data());
    return 0;
}

std::string svgEkrana() {
    const StanjePogleda p = procitajPogled();
    if (!istrazivanjeTece) return svgScene(p);
    Svg s = pocniSvg(p);
    const auto boja = [](Boja b) {
        float rgb[3] = {0, 0, 0};
        bojaPalete(b, rgb);
        return bojaSvg(rgb);
    };
    const Crtez& c = tekuciCrtez;
    // In the order the frame draws: the images over their objects, then segments, traces, points.
    const Oblast o = oblastCrtanja(p);
    const double odstupanje = odstupanjeCrtanja(p);
    for (const bool slike : {false, true}) {
        for (const KrugCrteza& k : c.krugovi)
            if ((k.boja == CRVENA) == slike)
                svgKrug(s, k.k.x, k.k.y, k.k.r,
                        k.boja == BEZ_BOJE ? bojaSvg(k.nijansa) : boja(k.boja));
        for (const PravaCrteza& l : c.prave)
            if ((l.boja == CRVENA) == slike)
                svgPrava(s, l.p.x, l.p.y, l.p.ux, l.p.uy, boja(l.boja));
        if (!slike)
            for (const TragCrteza& t : c.potezi) svgLomljena(s, t.temena, boja(t.boja));
        for (const LukCrteza& l : c.lukovi)
            if ((l.boja == CRVENA) == slike)
                svgLomljene(s, luciLukaCrteza(l, o, odstupanje), boja(l.boja));
        for (const KrivaCrteza& k : c.krive)
            if ((k.boja == CRVENA) == slike)
                svgLomljene(s, uzorciKriveCrteza(k, o, odstupanje), boja(k.boja));
    }
    for (const DuzCrteza& d : c.duzi) svgDuz(s, d.ax, d.ay, d.bx, d.by, boja(d.boja));
    for (const TragCrteza& t : c.tragovi) svgLomljena(s, t.temena, boja(t.boja));
    const double g = gustinaPiksela();
    for (const TackaCrteza& t : c.tacke) svgTacka(s, t.t.x, t.t.y, 4 * g, boja(t.boja));
    const RasporedCrteza& r = zadnjiRaspored;
    if (r.brojevi.x1 > r.brojevi.x0)
        svgPodloga(s, r.brojevi.x0, r.brojevi.y0, r.brojevi.x1, r.brojevi.y1, "#e6e6cc");
    // The numbers under the handles, the names over them, as the frame draws them.
    const int malo = 12 * razmeraSlova();
    for (const Natpis& n : r.natpisi)
        if (n.visina == malo) svgTekst(s, n.x, n.y, n.tekst, n.visina, bojaSvg(n.boja));
    float rucka[3];
    bojaRucke(rucka);
    for (std::size_t i = 0; i < tekuci.rucke.size(); ++i) {
        if (!ruckaUCrtezu(tekuci.rucke[i])) continue;
        if (static_cast<int>(i) == izabrana)
            svgTacka(s, tekuci.rucke[i].x, tekuci.rucke[i].y, VELICINA_OZNAKE * g, "#000000");
        svgTacka(s, tekuci.rucke[i].x, tekuci.rucke[i].y, VELICINA_RUCKE * g, bojaSvg(rucka));
    }
    for (const Natpis& n : r.natpisi)
        if (n.visina != malo) svgTekst(s, n.x, n.y, n.tekst, n.visina, bojaSvg(n.boja));
    return zavrsiSvg(s);
}

std::string stanjeEkrana() {
    std::string s;
    if (istrazivanjeTece) {
        s = argumentiZa(tekuci.imena, tekuci.rucke) + " ";
        if (tekuci.imeStanja != nullptr && tekuci.stanje != nullptr)
            s += std::string(tekuci.imeStanja) + "=" + std::to_string(tekuci.stanje()) + " ";
        if (tekuci.korak != nullptr) s += std::string("KRECE=") + (animacija ? "1 " : "0 ");
    }
    return s + "POGLED=" + zapisiPogled(trenutniPogled());
}

const RasporedCrteza& rasporedCrteza() { return zadnjiRaspored; }

std::string rasporedCrtezaJson() {
    const auto okvir = [](const Pravougaonik& o) {
        return "[" + std::to_string(o.x0) + ", " + std::to_string(o.y0) + ", " +
               std::to_string(o.x1) + ", " + std::to_string(o.y1) + "]";
    };
    const auto spisak = [&](const std::vector<Pravougaonik>& v) {
        std::string s;
        for (const Pravougaonik& o : v) s += (s.empty() ? "" : ", ") + okvir(o);
        return "[" + s + "]";
    };
    const RasporedCrteza& r = zadnjiRaspored;
    return "{\"sirina\": " + std::to_string(r.sirina) +
           ", \"visina\": " + std::to_string(r.visina) + ", \"imena\": " + spisak(r.imena) +
           ", \"rucke\": " + spisak(r.rucke) + ", \"brojevi\": " + okvir(r.brojevi) + "}";
}

const std::vector<Tacka>& rucke() { return tekuci.rucke; }
const std::vector<std::string>& imenaRucki() { return tekuci.imena; }
const Crtez& crtez() { return tekuciCrtez; }
std::string opisIstrazivanja() { return tekuciCrtez.opis; }
int uhvacenaRucka() { return uhvacena; }
bool potezTece() { return crtaSePotez; }
int izabranaRucka() { return izabrana; }
bool animira() { return animacija; }

bool korakAnimacije(double sekundi) {
    if (!animacija || tekuci.korak == nullptr || uhvacena >= 0) return false;
    tekuci.korak(tekuci.rucke, sekundi);
    sagradi();
    return true;
}

void pomeriRucku(int i, Tacka t) {
    pomeriURukama(tekuci, tekuci.rucke, i, t);
    sagradi();
}

int uhvatiRucku(PolozajUProzoru polozaj, double granica) {
    uhvacena = najblizaRucka(procitajPogled(), tekuci.rucke, polozaj, granica);
    if (uhvacena >= 0) glutPostRedisplay();
    return uhvacena;
}

void pomeriUhvacenu(PolozajUProzoru polozaj) {
    if (uhvacena < 0) return;
    const StanjePogleda p = procitajPogled();
    const PolozajUProzoru kursor = unutarProzora(p, polozaj);
    Tacka t;
    // Where no point of the plane is drawn under the cursor the handle stays.
    if (!tackaRavniPodKursorom(p, kursor, t)) return;
    // Exactly onto O or onto another handle drawn near the cursor, the nearest of them: the
    // special cases (a point on O, P on Q, T on C) are reached by hand.
    double najblize = PRIVLACENJE_PIKSELA * gustinaPiksela();
    const auto privuci = [&](const Tacka& cilj) {
        PolozajUProzoru w;
        if (!gdeSeCrta(p, cilj, w) || rastojanje(w, kursor) > najblize) return;
        najblize = rastojanje(w, kursor);
        t = cilj;
    };
    const KrugInverzije k = krugInverzije(tekuci, tekuci.rucke);
    privuci(Tacka(jednostruko(k.x), jednostruko(k.y)));
    for (std::size_t i = 0; i < tekuci.rucke.size(); ++i)
        if (static_cast<int>(i) != uhvacena) privuci(tekuci.rucke[i]);
    pomeriRucku(uhvacena, t);
    glutPostRedisplay();
}

void pustiRucku() {
    if (uhvacena < 0) return;
    uhvacena = -1;
    ispisiOpis();
    glutPostRedisplay();
}

Oblast oblastCrtanja(const StanjePogleda& p) {
    Oblast o{-OKOLINA_CENTRA, -OKOLINA_CENTRA, OKOLINA_CENTRA, OKOLINA_CENTRA};
    const double x0 = p.viewport[0], y0 = p.viewport[1];
    const double x1 = x0 + p.viewport[2], y1 = y0 + p.viewport[3];
    Tacka ugao;
    for (const PolozajUProzoru k : {PolozajUProzoru{x0, y0}, PolozajUProzoru{x1, y0},
                                    PolozajUProzoru{x0, y1}, PolozajUProzoru{x1, y1}}) {
        if (!tackaRavniPodKursorom(p, k, ugao)) continue;
        o = unija(o, {ugao.x, ugao.y, ugao.x, ugao.y});
    }
    return o;
}

double odstupanjeCrtanja(const StanjePogleda& p) {
    const double piksel = velicinaPiksela(p);
    return piksel > 0 ? DEO_PIKSELA * piksel : ODSTUPANJE_KRIVE;
}

bool polozajImena(const StanjePogleda& p, PolozajUProzoru tacka, int& x, int& y) {
    // Only a point in view has its name drawn; its position is then a small number of pixels.
    const double x0 = p.viewport[0], y0 = p.viewport[1];
    if (!(tacka.x >= x0 && tacka.x <= x0 + p.viewport[2] && tacka.y >= y0 &&
          tacka.y <= y0 + p.viewport[3]))
        return false;
    x = static_cast<int>(std::lround(tacka.x)) + POMAK_IMENA_X * razmeraSlova();
    y = static_cast<int>(std::lround(tacka.y)) + POMAK_IMENA_Y * razmeraSlova();
    return true;
}

void prikazIstrazivaca() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    const StanjePogleda p = procitajPogled();
    const Oblast o = oblastCrtanja(p);
    const double odstupanje = odstupanjeCrtanja(p);
    const Crtez& c = tekuciCrtez;
    // The images over what they are images of: where the two meet, the red shows.
    for (const bool slike : {false, true}) {
        for (const KrugCrteza& k : c.krugovi) {
            if ((k.boja == CRVENA) != slike) continue;
            postaviBojuKruga(k);
            crtajLukoveKruga(k.k.x, k.k.y, k.k.r, k.boja, o, odstupanje);
        }
        for (const PravaCrteza& l : c.prave)
            if ((l.boja == CRVENA) == slike)
                crtajOdsecakPrave(l.p.x, l.p.y, l.p.ux, l.p.uy, l.boja, o);
        if (!slike)
            for (const TragCrteza& t : c.potezi) crtajTrag(t);
        for (const LukCrteza& l : c.lukovi)
            if ((l.boja == CRVENA) == slike)
                crtajLomljene(luciLukaCrteza(l, o, odstupanje), l.boja);
        for (const KrivaCrteza& k : c.krive)
            if ((k.boja == CRVENA) == slike)
                crtajLomljene(uzorciKriveCrteza(k, o, odstupanje), k.boja);
    }
    for (const DuzCrteza& d : c.duzi) {
        postaviBoju(d.boja);
        glBegin(GL_LINES);
        glVertex3f(jednostruko(d.ax), jednostruko(d.ay), 0);
        glVertex3f(jednostruko(d.bx), jednostruko(d.by), 0);
        glEnd();
    }
    for (const TragCrteza& t : c.tragovi) crtajTrag(t);
    for (const TackaCrteza& t : c.tacke) {
        Tacka b = t.t;
        b.boja = t.boja;
        crtajTacku(b);
    }
    RasporedCrteza raspored;
    raspored.sirina = p.viewport[2];
    raspored.visina = p.viewport[3];
    // The numbers on their panel before the handles, which lie over it.
    if (brojeviUCrtezu()) crtajOpis(p, raspored);
    // The handles over everything, the selected one ringed in black.
    float rucka[3];
    bojaRucke(rucka);
    const auto gustina = static_cast<float>(gustinaPiksela());
    for (std::size_t i = 0; i < tekuci.rucke.size(); ++i) {
        if (!ruckaUCrtezu(tekuci.rucke[i])) continue;
        if (static_cast<int>(i) == izabrana)
            crtajTackuVelicine(tekuci.rucke[i], CRNA, VELICINA_OZNAKE * gustina);
        glColor3f(rucka[0], rucka[1], rucka[2]);
        crtajTackuVelicine(tekuci.rucke[i], BEZ_BOJE, VELICINA_RUCKE * gustina);
        PolozajUProzoru w;
        if (gdeSeCrta(p, tekuci.rucke[i], w)) {
            const int pola = static_cast<int>(std::ceil(VELICINA_RUCKE * gustina / 2));
            const int x = static_cast<int>(std::lround(w.x)),
                      y = static_cast<int>(std::lround(w.y));
            raspored.rucke.push_back({x - pola, y - pola, x + pola, y + pola});
        }
    }
    // The handles' names first: what a student takes in hand is named where it stands.
    for (std::size_t i = 0; i < tekuci.rucke.size(); ++i) {
        if (!ruckaUCrtezu(tekuci.rucke[i])) continue;
        glColor3f(rucka[0], rucka[1], rucka[2]);
        crtajIme(p, tekuci.rucke[i], tekuci.imena[i], BEZ_BOJE, raspored, rucka);
    }
    for (const TackaCrteza& t : c.tacke) crtajIme(p, t.t, t.ime, t.boja, raspored);
    for (const KrugCrteza& k : c.krugovi) {
        if (k.ime.empty()) continue;
        postaviBojuKruga(k);
        crtajIme(p, Tacka(jednostruko(k.k.x), jednostruko(k.k.y + std::fabs(k.k.r))), k.ime, k.boja,
                 raspored, k.nijansa);
    }
    zadnjiRaspored = raspored;
    glPopMatrix();
    glFlush();
    glutSwapBuffers();
}

void klikIstrazivaca(int dugme, int stanje, int x, int y) {
    // As with a handle: only the left release ends a stroke, a lost one at the next left press.
    if (crtaSePotez) {
        if (dugme == GLUT_LEFT_BUTTON) zavrsiPotez();
        if (dugme != GLUT_LEFT_BUTTON || stanje != GLUT_DOWN) return;
    }
    // A left press while a handle is held: the release that should have let it go was lost (a
    // page's, outside the browser), so this press starts afresh.
    if (uhvacena >= 0 && dugme == GLUT_LEFT_BUTTON && stanje == GLUT_DOWN) pustiRucku();
    if (uhvacena >= 0) {
        // Only the button that grabbed the handle lets it go; a wheel click or another button
        // during the drag does nothing.
        if (dugme == GLUT_LEFT_BUTTON && stanje != GLUT_DOWN) pustiRucku();
        return;
    }
    const bool slobodno = !levoPritisnuto && !desnoPritisnuto && !srednjePritisnuto;
    if (stanje == GLUT_DOWN && dugme == GLUT_LEFT_BUTTON && slobodno &&
        uhvatiRucku(tacanPolozajMisa(procitajPogled(), x, y),
                    HVATANJE_PIKSELA * gustinaPiksela()) >= 0) {
        return;
    }
    if (stanje == GLUT_DOWN && dugme == GLUT_LEFT_BUTTON && slobodno && crtaRukom() &&
        zapocniPotez(tacanPolozajMisa(procitajPogled(), x, y)))
        return;
    klikMisa(dugme, stanje, x, y);
}

void pomeranjeIstrazivaca(int x, int y) {
    if (crtaSePotez) {
        nastaviPotez(tacanPolozajMisa(procitajPogled(), x, y));
        return;
    }
    if (uhvacena < 0 &&
        izaberiRadnju(levoPritisnuto, desnoPritisnuto, srednjePritisnuto) == Radnja::ZUM) {
        zumirajMisem(x, y);
        return;
    }
    if (uhvacena < 0) {
        pomeranjeMisa(x, y);
        return;
    }
    pomeriUhvacenu(tacanPolozajMisa(procitajPogled(), x, y));
}

void pasivnoIstrazivaca(int x, int y) {
    const StanjePogleda p = procitajPogled();
    const int nad = najblizaRucka(p, tekuci.rucke, tacanPolozajMisa(p, x, y),
                                  HVATANJE_PIKSELA * gustinaPiksela());
    if ((nad >= 0) == (kursorNadRuckom >= 0)) return;
    kursorNadRuckom = nad;
    glutSetCursor(nad >= 0 ? GLUT_CURSOR_INFO : GLUT_CURSOR_INHERIT);
}

void pritisniTaster(unsigned char taster, bool shift) {
    const int n = static_cast<int>(tekuci.rucke.size());
    if (taster == '\t') {
        // After the last handle, none: on a page the next Tab then leaves the picture.
        // Past the handles that are not in the figure.
        do {
            if (shift) {
                izabrana = izabrana < 0 ? n - 1 : izabrana - 1;
            } else {
                izabrana = izabrana + 1 >= n ? -1 : izabrana + 1;
            }
        } while (izabrana >= 0 && !ruckaUCrtezu(tekuci.rucke[static_cast<std::size_t>(izabrana)]));
        javiIzbor(izabrana);
        glutPostRedisplay();
    } else if (taster == 27) {
        izabrana = -1;
        javiIzbor(izabrana);
        glutPostRedisplay();
    } else if (taster == 's' || taster == 'S') {
        sacuvajSvg(svgEkrana());
    } else if (taster == ' ' && tekuci.korak != nullptr) {
        if (animacija) {
            animacija = false;
            javiAnimaciju(false);
        } else {
            pokreniAnimaciju();
        }
    } else if (tekuci.taster != nullptr && tekuci.taster(taster, tekuci.rucke)) {
        posleSvogTastera();
    } else {
        tasterPregleda(taster, 0, 0);
    }
}

void pritisniSpecijalni(int taster, bool shift) {
    const double korak = shift ? KORAK_TASTERA_SA_SHIFTOM : KORAK_TASTERA;
    // The arrows move a selected handle; otherwise the program may take the key.
    const bool strelica = taster == GLUT_KEY_LEFT || taster == GLUT_KEY_RIGHT ||
                          taster == GLUT_KEY_UP || taster == GLUT_KEY_DOWN;
    if (tekuci.specijalni != nullptr && !(strelica && izabrana >= 0) &&
        tekuci.specijalni(taster, tekuci.rucke)) {
        posleSvogTastera();
        return;
    }
    switch (taster) {
        case GLUT_KEY_LEFT:
            pomeriIzabranu(korak, -1, 0);
            break;
        case GLUT_KEY_RIGHT:
            pomeriIzabranu(korak, 1, 0);
            break;
        case GLUT_KEY_UP:
            pomeriIzabranu(korak, 0, 1);
            break;
        case GLUT_KEY_DOWN:
            pomeriIzabranu(korak, 0, -1);
            break;
        default:
            specijalniTasterPregleda(taster, 0, 0);
    }
}

void tasterIstrazivaca(unsigned char taster, int, int) {
    pritisniTaster(taster, (glutGetModifiers() & GLUT_ACTIVE_SHIFT) != 0);
}

void specijalniIstrazivaca(int taster, int, int) {
    pritisniSpecijalni(taster, (glutGetModifiers() & GLUT_ACTIVE_SHIFT) != 0);
}

float korakNaMrezi(float x, double korak, int smer) {
    // The multiples of the step as decimals: k / 10 for 0.1, read as the arguments read "0.3".
    const double deljenik = std::round(1 / korak);
    const auto naMrezi = [&](double k) { return jednostruko(k / deljenik); };
    const double q = static_cast<double>(x) * deljenik;
    double k = std::round(q);
    if (naMrezi(k) == x) {
        k += smer;
    } else {
        k = smer > 0 ? std::ceil(q) : std::floor(q);
    }
    // Where single precision is coarser than the step, on to the next value it holds.
    for (int i = 0; i < 64; ++i, k += smer) {
        const float v = naMrezi(k);
        if (smer > 0 ? v > x : v < x) return v;
    }
    return std::nextafter(x, smer > 0 ? INFINITY : -INFINITY);
}
