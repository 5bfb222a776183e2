#include "primene.h"

#include <cmath>
#include <string>

namespace {

std::string tacka(const TacnaTacka& t) { return tackaZaIspis(t.x, t.y); }
Tacka uTacku(const TacnaTacka& t) { return Tacka(jednostruko(t.x), jednostruko(t.y)); }

// --- The linkage. P, the crank's end, its only handle; Q's way kept as its trace.

// Q's way: it runs along one line, so its trace is the segment between the farthest points it
// has reached, two points however long the linkage turns.
std::vector<Tacka> trag;
double smerRucice = 1;

void gradnjaMehanizma(const std::vector<Tacka>& r, const KrugInverzije&, Crtez& c) {
    const Mehanizam m = mehanizam(ugaoRucice(r[0]));
    const auto duz = [&](TacnaTacka a, TacnaTacka b) {
        c.duzi.push_back({a.x, a.y, b.x, b.y, BOJA_PREDMETA});
    };
    // P's circle, through O, and the bars.
    c.krugovi.push_back({{m.z.x, m.z.y, DUZINA_RUCICE}, BOJA_PREDMETA});
    duz({0, 0}, m.a);
    duz({0, 0}, m.b);
    duz(m.a, m.p);
    duz(m.p, m.b);
    duz(m.b, m.q);
    duz(m.q, m.a);
    duz(m.z, m.p);
    const Tacka q = uTacku(m.q);
    if (trag.empty()) {
        trag = {q, q};
    } else if (q.x < trag.front().x) {
        trag.front() = q;
    } else if (q.x > trag.back().x) {
        trag.back() = q;
    }
    c.tragovi.push_back({trag, CRVENA});
    c.tacke.push_back({uTacku(m.z), CRNA, "Z"});
    c.tacke.push_back({uTacku(m.a), BOJA_PREDMETA, "A"});
    c.tacke.push_back({uTacku(m.b), BOJA_PREDMETA, "B"});
    c.tacke.push_back({q, CRVENA, "Q"});
    // Where the motion takes the linkage: Q's line to its ends, and B and A at their lowest.
    const Mehanizam kraj = mehanizam(NAJVECI_UGAO), drugi = mehanizam(-NAJVECI_UGAO);
    for (const TacnaTacka& t :
         {kraj.q, drugi.q, kraj.a, kraj.b, drugi.a, drugi.b, mehanizam(0).a, mehanizam(0).b})
        c.uPogledu.push_back(uTacku(t));
    const double op = std::hypot(m.p.x, m.p.y), oq = std::hypot(m.q.x, m.q.y);
    c.opis = "P" + tacka(m.p) + " -> Q" + tacka(m.q) + ": |OP| * |OQ| = " + brojZaIspis(op * oq) +
             ", Q na pravoj y = " + brojZaIspis(m.q.y);
}

void pomeranjeMehanizma(std::vector<Tacka>& r, int, Tacka t) {
    r[0] = uTacku(mehanizam(ugaoRucice(t)).p);
}

void korakMehanizma(std::vector<Tacka>& r, double sekundi) {
    double u = ugaoRucice(r[0]) + smerRucice * BRZINA_RUCICE * sekundi;
    if (std::fabs(u) > NAJVECI_UGAO) {
        smerRucice = -smerRucice;
        u = std::copysign(2 * NAJVECI_UGAO, u) - u;
    }
    r[0] = uTacku(mehanizam(u).p);
}

}  // namespace

Istrazivac primenaMehanizma() {
    trag.clear();
    smerRucice = 1;
    Istrazivac i{{uTacku(mehanizam(0).p)}, {"P"}, gradnjaMehanizma};
    i.pomeranje = pomeranjeMehanizma;
    i.korak = korakMehanizma;
    i.opsezi = {
        "lezi na krugu rucice oko Z(0, -2) poluprecnika 2, najvise 120 stepeni od "
        "njegove najnize tacke (0, -4)"};
    return i;
}
