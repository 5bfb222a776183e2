#include "stanje_istrazivaca.h"

#include "argumenti.h"
#include "figura_istrazivaca.h"
#include "gustina.h"
#include "jezik.h"
#include "naredba_ekrana.h"
#include "okruzenje.h"
#include "okvir.h"
#include "opis_crteza.h"
#include "pregled.h"
#include "tasteri_istrazivaca.h"
#include "zadat_pogled.h"

#include <algorithm>

namespace {

StanjeIstrazivaca tekuce;

// The view's pixel the pointer stands on, kept inside the viewport.
PolozajUProzoru unutarProzora(const StanjePogleda& p, PolozajUProzoru k) {
    const double x0 = p.viewport[0], y0 = p.viewport[1];
    return {std::clamp(k.x, x0, x0 + p.viewport[2] - 1),
            std::clamp(k.y, y0, y0 + p.viewport[3] - 1)};
}

// The selected handle as a page reads it out: its name and where it stands.
std::string imeIzabrane(const StanjeIstrazivaca& s) {
    if (s.izabrana < 0) return "";
    const auto i = static_cast<std::size_t>(s.izabrana);
    return s.program.imena[i] + tackaZaIspis(s.program.rucke[i].x, s.program.rucke[i].y);
}

void pomeri(StanjeIstrazivaca& s, int i, Tacka t) {
    pomeriURukama(s.program, i, t);
    sagradi(s);
}

// Handles drawn closer together than the press can tell apart take turns: a press among them takes
// the one after the one a press took last, so that each can be had. A finger (which takes what
// lies RUCKE_RAZDVOJENE_PIKSELA from it) cannot tell apart handles so near; the mouse, those
// drawn on one pixel (M on O at the start).
int naRedu(const StanjeIstrazivaca& s, const StanjePogleda& p, const Komanda& k, int najbliza) {
    const std::vector<Tacka>& r = s.program.rucke;
    PolozajUProzoru gde;
    if (!gdeSeCrta(p, r[static_cast<std::size_t>(najbliza)], gde)) return najbliza;
    const double g = gustinaPiksela();
    const double razdvojene =
        k.granica >= RUCKE_RAZDVOJENE_PIKSELA * g ? RUCKE_RAZDVOJENE_PIKSELA * g : g;
    std::vector<int> zajedno;
    for (std::size_t i = 0; i < r.size(); ++i) {
        PolozajUProzoru w;
        if (ruckaUCrtezu(r[i]) && gdeSeCrta(p, r[i], w) && rastojanje(w, k.polozaj) <= k.granica &&
            rastojanje(w, gde) < razdvojene)
            zajedno.push_back(static_cast<int>(i));
    }
    const auto prosla = std::find(zajedno.begin(), zajedno.end(), s.poslednjaUhvacena);
    if (zajedno.size() < 2 || prosla == zajedno.end()) return najbliza;
    return std::next(prosla) == zajedno.end() ? zajedno.front() : *std::next(prosla);
}

Ishod uhvati(StanjeIstrazivaca& s, const StanjePogleda& p, const Komanda& k) {
    s.uhvacena = najblizaRucka(p, s.program.rucke, k.polozaj, k.granica);
    if (s.uhvacena >= 0) s.poslednjaUhvacena = s.uhvacena = naRedu(s, p, k, s.uhvacena);
    return {s.uhvacena >= 0, s.uhvacena >= 0, false};
}

Ishod pomeriUhvacenu(StanjeIstrazivaca& s, const StanjePogleda& p, const Komanda& k) {
    if (s.uhvacena < 0) return {};
    const PolozajUProzoru kursor = unutarProzora(p, k.polozaj);
    Tacka t;
    // Where no point of the plane is drawn under the cursor the handle stays.
    if (!tackaRavniPodKursorom(p, kursor, t)) return {};
    // Exactly onto O or onto another handle drawn near the cursor, the nearest of them: the
    // special cases (a point on O, P on Q, T on C) are reached by hand.
    double najblize = PRIVLACENJE_PIKSELA * gustinaPiksela();
    const auto privuci = [&](const Tacka& cilj) {
        PolozajUProzoru w;
        if (!gdeSeCrta(p, cilj, w) || rastojanje(w, kursor) > najblize) return;
        najblize = rastojanje(w, kursor);
        t = cilj;
    };
    const KrugInverzije kr = krugInverzije(s.program, s.program.rucke);
    privuci(Tacka(jednostruko(kr.x), jednostruko(kr.y)));
    for (std::size_t i = 0; i < s.program.rucke.size(); ++i)
        if (static_cast<int>(i) != s.uhvacena) privuci(s.program.rucke[i]);
    pomeri(s, s.uhvacena, t);
    return {true, true, false};
}

Ishod pusti(StanjeIstrazivaca& s) {
    if (s.uhvacena < 0) return {};
    s.uhvacena = -1;
    ispisiOpis(s);
    return {true, true, false};
}

Ishod pocniPotez(StanjeIstrazivaca& s, const StanjePogleda& p, const Komanda& k) {
    const PolozajUProzoru kursor = unutarProzora(p, k.polozaj);
    Tacka t;
    if (s.program.crtanje.pocni == nullptr || !tackaRavniPodKursorom(p, kursor, t)) return {};
    s.crtaSePotez = true;
    s.zadnjeTeme = kursor;
    s.program.crtanje.pocni(s.program, t);
    sagradi(s);
    return {true, true, false};
}

Ishod nastaviPotez(StanjeIstrazivaca& s, const StanjePogleda& p, const Komanda& k) {
    const PolozajUProzoru kursor = unutarProzora(p, k.polozaj);
    Tacka t;
    if (!s.crtaSePotez || rastojanje(kursor, s.zadnjeTeme) < KORAK_POTEZA * gustinaPiksela() ||
        !tackaRavniPodKursorom(p, kursor, t))
        return {};
    s.zadnjeTeme = kursor;
    s.program.crtanje.dodaj(s.program, t);
    sagradi(s);
    return {true, true, false};
}

Ishod zavrsiPotez(StanjeIstrazivaca& s) {
    s.crtaSePotez = false;
    ispisiOpis(s);
    return {true, true, false};
}

Ishod izaberi(StanjeIstrazivaca& s, int smer) {
    const int n = static_cast<int>(s.program.rucke.size());
    // After the last handle, none: on a page the next Tab then leaves the picture; past the
    // handles that are not in the figure.
    do {
        if (smer < 0) {
            s.izabrana = s.izabrana < 0 ? n - 1 : s.izabrana - 1;
        } else {
            s.izabrana = s.izabrana + 1 >= n ? -1 : s.izabrana + 1;
        }
    } while (s.izabrana >= 0 &&
             !ruckaUCrtezu(s.program.rucke[static_cast<std::size_t>(s.izabrana)]));
    javiIzbor(s.izabrana, imeIzabrane(s));
    postaviRucke(s, s.crtez);
    return {true, true, false};
}

Ishod bezIzbora(StanjeIstrazivaca& s) {
    s.izabrana = -1;
    javiIzbor(s.izabrana, imeIzabrane(s));
    postaviRucke(s, s.crtez);
    return {true, true, false};
}

Ishod korakIzabrane(StanjeIstrazivaca& s, const Komanda& k) {
    if (s.izabrana < 0) return {};
    const Tacka& t = s.program.rucke[static_cast<std::size_t>(s.izabrana)];
    pomeri(s, s.izabrana,
           Tacka(k.smerX == 0 ? t.x : korakNaMrezi(t.x, k.korak, k.smerX),
                 k.smerY == 0 ? t.y : korakNaMrezi(t.y, k.korak, k.smerY)));
    ispisiOpis(s);
    return {true, true, false};
}

// A key of the program's own changed the figure: a selected handle it took out of the figure
// is let go, and the figure is rebuilt and its numbers printed.
Ishod tasterPrograma(StanjeIstrazivaca& s, const StanjePogleda& pogled, const Komanda& k) {
    const TasterPrograma& t = s.program.tasteri[k.taster];
    const double piksel = velicinaPiksela(pogled) * gustinaPiksela();
    s.program.piksel = piksel > 0 ? piksel : 0;
    if (t.radnja == nullptr || !t.radnja(s.program)) return {};
    if (s.izabrana >= 0 && !ruckaUCrtezu(s.program.rucke[static_cast<std::size_t>(s.izabrana)])) {
        s.izabrana = -1;
        javiIzbor(s.izabrana, imeIzabrane(s));
    }
    sagradi(s);
    ispisiOpis(s);
    return {true, true, false, t.noviPogled};
}

Ishod vreme(StanjeIstrazivaca& s, const Komanda& k) {
    if (!s.animacija) return {};
    Ishod i{false, false, true};
    if (s.program.korak == nullptr || s.uhvacena >= 0) return i;
    s.program.korak(s.program, k.sekundi);
    sagradi(s);
    return {true, true, true};
}

}  // namespace

void sagradi(StanjeIstrazivaca& s) {
    zaboraviPomereneZadate(s.program);
    s.crtez = sagradiCrtez(s);
    javiOpis(s.crtez.opis);
    const KrugInverzije k = krugInverzije(s.program, s.program.rucke);
    javiOpisCrteza(
        !s.crtez.zaCitaca.empty()
            ? s.crtez.zaCitaca
            : opisCrteza(s.crtez, s.program.saKrugomInverzije ? &k : nullptr, s.program.imeCentra));
    javiDugmad(stanjeDugmadi(s.program));
}

StanjeIstrazivaca& tekuceStanje() { return tekuce; }

Ishod pokreniAnimaciju(StanjeIstrazivaca& s) {
    s.animacija = s.program.korak != nullptr;
    javiAnimaciju(s.animacija);
    return {s.animacija, false, s.animacija && s.uPetlji && !s.tajmer};
}

Ishod primeni(StanjeIstrazivaca& s, const StanjePogleda& pogled, const Komanda& k) {
    switch (k.vrsta) {
        case Komanda::Vrsta::UHVATI:
            return uhvati(s, pogled, k);
        case Komanda::Vrsta::POMERI:
            return pomeriUhvacenu(s, pogled, k);
        case Komanda::Vrsta::PUSTI:
            return pusti(s);
        case Komanda::Vrsta::POCNI_POTEZ:
            return pocniPotez(s, pogled, k);
        case Komanda::Vrsta::NASTAVI_POTEZ:
            return nastaviPotez(s, pogled, k);
        case Komanda::Vrsta::ZAVRSI_POTEZ:
            return zavrsiPotez(s);
        case Komanda::Vrsta::SLEDECA:
            return izaberi(s, 1);
        case Komanda::Vrsta::PRETHODNA:
            return izaberi(s, -1);
        case Komanda::Vrsta::BEZ_IZBORA:
            return bezIzbora(s);
        case Komanda::Vrsta::KORAK_IZABRANE:
            return korakIzabrane(s, k);
        case Komanda::Vrsta::TASTER_PROGRAMA:
            return tasterPrograma(s, pogled, k);
        case Komanda::Vrsta::KRENI_STANI:
            if (s.program.korak == nullptr) return {};
            if (!s.animacija) return pokreniAnimaciju(s);
            s.animacija = false;
            javiAnimaciju(false);
            return {true, false, false};
        case Komanda::Vrsta::VREME:
            return vreme(s, k);
    }
    return {};
}

void ispisiOpis(const StanjeIstrazivaca& s) {
    ispisiNaredbuEkrana();
    ispisiTekst((s.crtez.opis + "\n").c_str());
    javiPolozaj(stanjeEkrana(), false);
}

const std::vector<Tacka>& rucke() { return tekuce.program.rucke; }
const std::vector<std::string>& imenaRucki() { return tekuce.program.imena; }
const Crtez& crtez() { return tekuce.crtez; }
std::string opisIstrazivanja() { return tekuce.crtez.opis; }
int uhvacenaRucka() { return tekuce.uhvacena; }
bool potezTece() { return tekuce.crtaSePotez; }
int izabranaRucka() { return tekuce.izabrana; }
bool animira() { return tekuce.animacija; }

bool korakAnimacije(double sekundi) {
    if (!tekuce.animacija) return false;
    Komanda k{Komanda::Vrsta::VREME};
    k.sekundi = sekundi;
    return primeni(tekuce, StanjePogleda{}, k).uspelo;
}

void pomeriRucku(int i, Tacka t) { pomeri(tekuce, i, t); }

std::string argumentiEkrana(const StanjeIstrazivaca& t) {
    std::string s;
    if (!t.tece) return s;
    const auto dodaj = [&s](const std::string& a) { s += (s.empty() ? "" : " ") + a; };
    const Istrazivac& p = t.program;
    dodaj(argumentiZa(p.imena, p.rucke));
    for (const BrojPrograma& b : p.brojevi)
        dodaj(std::string(b.ime) + "=" + std::to_string(b.vrednost(p)));
    // An empty text keeps nothing (a picture that stays on the device).
    for (const ZapisPrograma& z : p.zapisi)
        if (const std::string v = z.vrednost(p); !v.empty()) dodaj(std::string(z.ime) + "=" + v);
    if (p.korak != nullptr) dodaj(std::string("KRECE=") + (t.animacija ? "1" : "0"));
    return s;
}

std::string stanjeEkrana() {
    const StanjeIstrazivaca& t = tekuceStanje();
    std::string s = argumentiEkrana(t);
    // A start with these arguments fits the same camera: its start view needs no words.
    if (s == t.argumentiOkvira && pogledJePocetni()) return s;
    return s + (s.empty() ? "" : " ") + "POGLED=" + zapisiPogled(trenutniPogled());
}
