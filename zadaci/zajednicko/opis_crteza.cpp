#include "opis_crteza.h"

#include "ispis_brojeva.h"
#include "jezik.h"
#include "tacne_provere.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// So many circles and lines are told one by one; the rest are counted, so that a figure of
// many pieces is still heard to its end.
constexpr std::size_t NAJVISE_POJEDINACNO = 8;

// Handles and drawn points are gathered in this one form, so that a point and its image can be
// paired by name whichever list each came from.
struct Imenovana {
    Tacka t;
    std::string ime;
};

std::string tacka(const Tacka& t) { return tackaZaIspis(t.x, t.y); }

// Whether two distances are one, within the tolerance that decides the same in the inversions.
bool isto(double a, double b, const KrugInverzije& k) {
    // The margin grows with the circle of inversion: for radius 5 it is 0.00005.
    return std::fabs(a - b) <= TOLERANCIJA * k.r;
}

// Each word below that names an equality (at the centre, on the circle, through the centre, at
// right angles, touching) is chosen by the tolerance; where the figure's numbers are not exactly
// so it sets naGranici, and the description says so.
bool ako(bool tacno, bool& naGranici) {
    naGranici = naGranici || !tacno;
    return true;
}

const char* gdeJeTacka(const Tacka& t, const KrugInverzije& k, bool& naGranici) {
    const double d = std::hypot(t.x - k.x, t.y - k.y);
    if (isto(d, 0, k) && ako(t.x == k.x && t.y == k.y, naGranici))
        return prevedi("u centru inverzije");
    if (isto(d, k.r, k) && ako(tacnoNaKruznici(t.x, t.y, k.x, k.y, k.r), naGranici))
        return prevedi("na krugu inverzije");
    return d < k.r ? prevedi("unutar kruga inverzije") : prevedi("van kruga inverzije");
}

const char* gdeJeKrug(const TacanKrug& c, const KrugInverzije& k, bool& naGranici) {
    const double d = std::hypot(c.x - k.x, c.y - k.y);
    const auto tacno = [&](OdnosKrugova o) {
        return ako(tacnoKrugoviTako(c.x, c.y, c.r, k.x, k.y, k.r, o), naGranici);
    };
    if (isto(d, c.r, k) && tacno(OdnosKrugova::KROZ_CENTAR))
        return prevedi("prolazi kroz centar inverzije");
    if (isto(d * d, k.r * k.r + c.r * c.r, k) && tacno(OdnosKrugova::ORTOGONALNI))
        return prevedi("seče krug inverzije pod pravim uglom, pa je sam sebi slika");
    if ((isto(d, k.r + c.r, k) || isto(d, std::fabs(k.r - c.r), k)) &&
        tacno(OdnosKrugova::DODIRUJU))
        return prevedi("dodiruje krug inverzije");
    if (d > k.r + c.r) return prevedi("ceo van kruga inverzije");
    if (d + c.r < k.r) return prevedi("ceo unutar kruga inverzije");
    if (d + k.r < c.r) return prevedi("obuhvata krug inverzije");
    return prevedi("seče krug inverzije");
}

// The foot of the perpendicular from the centre: the line's one point that needs no choice.
Tacka podnozje(const TacnaPrava& p, const KrugInverzije& k) {
    // Through the centre, the centre itself, not a rounding's 1e-16 beside it.
    if (isto(rastojanjeOdCentra(p, k), 0, k)) return Tacka(jednostruko(k.x), jednostruko(k.y));
    // The signed distance along the line from its given point to the foot, which holds only
    // because (ux, uy) has length 1. For the point (3, 5), direction (1, 0) and a centre at the
    // origin, t = -3 and the foot is (0, 5).
    const double t = (k.x - p.x) * p.ux + (k.y - p.y) * p.uy;
    return Tacka(jednostruko(p.x + t * p.ux), jednostruko(p.y + t * p.uy));
}

const char* gdeJePrava(const TacnaPrava& p, const KrugInverzije& k, bool& naGranici) {
    const double d = rastojanjeOdCentra(p, k);
    const auto tacno = [&](double r) {
        return ako(tacnoPravaOdCentra(p.x, p.y, p.ux, p.uy, k.x, k.y, r), naGranici);
    };
    if (isto(d, 0, k) && tacno(0))
        return prevedi("prolazi kroz centar inverzije, pa je sama sebi slika");
    if (isto(d, k.r, k) && tacno(k.r)) return prevedi("dodiruje krug inverzije");
    return d < k.r ? prevedi("seče krug inverzije") : prevedi("ne seče krug inverzije");
}

// What a piece is: the object (PREDMET), its image (SLIKA), or another piece of the figure.
enum Uloga { PREDMET, SLIKA, OSTALO };

// The image colour is tested first, so redomListi cannot turn an image into an object; it only
// makes objects of pieces that would otherwise be OSTALO. The result is also the index into the
// three counters of opisCrteza, so the enum's values and that array must stay in step.
Uloga uloga(Boja boja, bool redomListi) {
    if (jeSlika(boja)) return SLIKA;
    if (boja == BOJA_PREDMETA || redomListi) return PREDMET;
    return OSTALO;
}

// Meant for PREDMET and SLIKA only: OSTALO would come out as an image too.
const char* imeUloge(Uloga u) { return u == PREDMET ? prevedi("Predmet") : prevedi("Slika"); }

void dodaj(std::string& s, const std::string& recenica) {
    if (!s.empty()) s += ' ';
    s += recenica;
}

// A point and, when there is one, its image (named as the point with a prime) in one sentence.
void opisiTacke(const std::vector<Imenovana>& tacke, const KrugInverzije* k,
                const std::string& centar, std::string& s, bool& naGranici) {
    std::vector<bool> receno(tacke.size(), false);
    std::vector<std::string> bezKruga;
    for (std::size_t i = 0; i < tacke.size(); ++i) {
        if (receno[i]) continue;
        receno[i] = true;
        const Imenovana& a = tacke[i];
        const std::string ime = a.ime + tacka(a.t);
        if (k == nullptr) {
            bezKruga.push_back(ime);
            continue;
        }
        std::size_t j = i + 1;
        while (j < tacke.size() && (receno[j] || tacke[j].ime != a.ime + "'")) ++j;
        if (j < tacke.size()) {
            receno[j] = true;
            const Imenovana& b = tacke[j];
            bool poSlici = false;  // the image's place follows from the point's
            dodaj(s, oblikuj(prevedi("%1$s je %2$s; njena slika %3$s je %4$s, na polupravoj %5$s."),
                             {ime, gdeJeTacka(a.t, *k, naGranici), b.ime + tacka(b.t),
                              gdeJeTacka(b.t, *k, poSlici), centar + a.ime}));
        } else if (!a.ime.empty() && a.ime.back() != '\'' &&
                   isto(std::hypot(a.t.x - k->x, a.t.y - k->y), 0, *k) &&
                   ako(a.t.x == k->x && a.t.y == k->y, naGranici)) {
            dodaj(s, oblikuj(prevedi("%s je u centru inverzije: nema slike."), {ime}));
        } else {
            dodaj(s, oblikuj(prevedi("%1$s je %2$s."), {ime, gdeJeTacka(a.t, *k, naGranici)}));
        }
    }
    if (bezKruga.empty()) return;
    std::string spisak;
    for (const std::string& t : bezKruga) spisak += (spisak.empty() ? "" : ", ") + t;
    dodaj(s, oblikuj(prevedi("Tačke: %s."), {spisak}));
}

struct Ostatak {
    long krugova = 0, pravih = 0, tacaka = 0, duzi = 0, lukova = 0, krivih = 0, poteza = 0;
};

// The pieces not told one by one, counted: "Predmet: 1 kriva.", "Na crtežu još: 3 kruga."
void opisiOstatak(Uloga u, const Ostatak& o, std::string& s) {
    std::vector<std::string> delovi;
    // The words are built even for a count of 0, since arguments are evaluated before the call.
    // They are dropped here, so an empty delovi means there is nothing to say.
    const auto broj = [&](long n, std::string reci) {
        if (n > 0) delovi.push_back(std::move(reci));
    };
    broj(o.krugova, brojSaImenicom(o.krugova, "krug", "kruga", "krugova"));
    broj(o.pravih, brojSaImenicom(o.pravih, "prava", "prave", "pravih"));
    broj(o.duzi, brojSaImenicom(o.duzi, "duž", "duži", "duži"));
    broj(o.lukova, brojSaImenicom(o.lukova, "luk", "luka", "lukova"));
    broj(o.krivih, brojSaImenicom(o.krivih, "kriva", "krive", "krivih"));
    broj(o.poteza, brojSaImenicom(o.poteza, "potez", "poteza", "poteza"));
    broj(o.tacaka, brojSaImenicom(o.tacaka, "tačka", "tačke", "tačaka"));
    if (delovi.empty()) return;
    std::string spisak;
    for (const std::string& d : delovi) spisak += (spisak.empty() ? "" : ", ") + d;
    // The sentence for OSTALO has one place to fill, so the list is passed first; the other takes
    // the role's name and then the list.
    dodaj(s, oblikuj(u == OSTALO ? prevedi("Na crtežu još: %s.") : prevedi("%1$s: %2$s."),
                     {u == OSTALO ? spisak : imeUloge(u), spisak}));
}

}  // namespace

std::string opisCrteza(const Crtez& c, const KrugInverzije* k, const std::string& imeCentra) {
    std::string s;
    if (k != nullptr)
        s = oblikuj(prevedi("Krug inverzije: centar %1$s%2$s, poluprečnik %3$s."),
                    {imeCentra, tackaZaIspis(k->x, k->y), brojZaIspis(k->r)});
    // The named points, the handles first; the centre is said with the circle.
    Ostatak ostatak[3];
    std::vector<Imenovana> tacke;
    for (const RuckaCrteza& r : c.rucke)
        if (k == nullptr || r.ime != imeCentra) tacke.push_back({r.t, r.ime});
    for (const TackaCrteza& t : c.tacke) {
        if (k != nullptr && t.ime == imeCentra) continue;
        if (!t.ime.empty())
            tacke.push_back({t.t, t.ime});
        else if (k == nullptr || !isto(std::hypot(t.t.x - k->x, t.t.y - k->y), 0, *k))
            ++ostatak[uloga(t.boja, c.redomListi)].tacaka;
    }
    bool naGranici = false;
    opisiTacke(tacke, k, imeCentra, s, naGranici);
    // An image's words follow from its object's by the inversion (a line not through the centre
    // goes to a circle through it, exactly): the object's numbers decide whether they are so.
    bool poSlici = false;
    const auto zaUlogu = [&](Uloga u) -> bool& { return u == SLIKA ? poSlici : naGranici; };

    // The objects' circles and lines, then the images'.
    std::size_t pojedinacno = 0;
    for (const Uloga u : {PREDMET, SLIKA}) {
        for (const KrugCrteza& kc : c.krugovi) {
            const TacanKrug& m = kc.k;
            if (uloga(kc.boja, c.redomListi) != u) continue;
            if (k != nullptr && kc.boja == PLAVA && isto(m.x, k->x, *k) && isto(m.y, k->y, *k) &&
                isto(m.r, k->r, *k))
                continue;
            if (pojedinacno == NAJVISE_POJEDINACNO) {
                ++ostatak[u].krugova;
                continue;
            }
            ++pojedinacno;
            const std::string ime = kc.ime.empty() ? imeUloge(u) : imeUloge(u) + (" " + kc.ime);
            const std::string krug = oblikuj(prevedi("krug sa centrom %1$s i poluprečnikom %2$s"),
                                             {tackaZaIspis(m.x, m.y), brojZaIspis(m.r)});
            if (k == nullptr)
                dodaj(s, oblikuj(prevedi("%1$s: %2$s."), {ime, krug}));
            else
                dodaj(s, oblikuj(prevedi("%1$s: %2$s, %3$s."),
                                 {ime, krug, gdeJeKrug(m, *k, zaUlogu(u))}));
        }
        for (const PravaCrteza& pc : c.prave) {
            if (uloga(pc.boja, c.redomListi) != u) continue;
            if (k == nullptr || pojedinacno == NAJVISE_POJEDINACNO) {
                ++ostatak[u].pravih;
                continue;
            }
            ++pojedinacno;
            const std::string prava =
                oblikuj(prevedi("prava kroz %1$s sa pravcem %2$s"),
                        {tacka(podnozje(pc.p, *k)), tackaZaIspis(pc.p.ux, pc.p.uy)});
            dodaj(s, oblikuj(prevedi("%1$s: %2$s, %3$s."),
                             {imeUloge(u), prava, gdeJePrava(pc.p, *k, zaUlogu(u))}));
        }
    }
    for (const KrugCrteza& kc : c.krugovi)
        if (uloga(kc.boja, c.redomListi) == OSTALO && kc.boja != PLAVA) ++ostatak[OSTALO].krugova;
    for (const PravaCrteza& pc : c.prave)
        if (uloga(pc.boja, c.redomListi) == OSTALO) ++ostatak[OSTALO].pravih;
    for (const DuzCrteza& d : c.duzi) ++ostatak[uloga(d.boja, c.redomListi)].duzi;
    for (const LukCrteza& l : c.lukovi) ++ostatak[uloga(l.boja, c.redomListi)].lukova;
    for (const KrivaCrteza& kr : c.krive) ++ostatak[uloga(kr.boja, c.redomListi)].krivih;
    for (const TragCrteza& t : c.potezi) ++ostatak[uloga(t.boja, c.redomListi)].poteza;
    for (const TragCrteza& t : c.tragovi) ++ostatak[uloga(t.boja, c.redomListi)].poteza;
    if (c.sloj != nullptr) {
        for (const TragCrteza& t : c.sloj->potezi) ++ostatak[uloga(t.boja, false)].poteza;
        for (const LukCrteza& l : c.sloj->lukovi) ++ostatak[uloga(l.boja, false)].lukova;
        for (const KrivaCrteza& kr : c.sloj->krive) ++ostatak[uloga(kr.boja, false)].krivih;
    }
    for (const Uloga u : {PREDMET, SLIKA, OSTALO}) opisiOstatak(u, ostatak[u], s);
    if (naGranici)
        dodaj(s, prevedi("Reči „u centru”, „na krugu”, „kroz centar”, „pod pravim uglom” i "
                         "„dodiruje” ovde važe do na 1e-5 poluprečnika kruga inverzije, ne "
                         "nužno tačno."));
    return s;
}
