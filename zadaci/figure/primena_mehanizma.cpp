#include "primene.h"

#include <cmath>
#include <string>

namespace {

std::string tacka(const TacnaTacka& t) { return tackaZaIspis(t.x, t.y); }
Tacka uTacku(const TacnaTacka& t) { return Tacka(jednostruko(t.x), jednostruko(t.y)); }

// --- The linkage. P, the crank's end, its only handle; Q's way kept as its trace.

// What the program keeps beside its handle: Q's way, and which way the crank turns. Q runs
// along one line, so its trace is the segment between the farthest points it has reached, two
// points however long the linkage turns.
struct Kretanje {
    std::vector<Tacka> trag;
    double smer = 1;
};

// Q where P now is, on its trace.
void pratiQ(Istrazivac& program) {
    std::vector<Tacka>& trag = stanjePrograma<Kretanje>(program).trag;
    const Tacka q = uTacku(mehanizam(ugaoRucice(program.rucke[0])).q);
    if (trag.empty()) {
        trag = {q, q};
    } else if (q.x < trag.front().x) {
        trag.front() = q;
    } else if (q.x > trag.back().x) {
        trag.back() = q;
    }
}

// The trace begins where the run does.
void pocetakTraga(Istrazivac& program) {
    stanjePrograma<Kretanje>(program).trag.clear();
    pratiQ(program);
}

void gradnjaMehanizma(const Istrazivac& program, const KrugInverzije&, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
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
    c.tragovi.push_back({stanjePrograma<Kretanje>(program).trag, CRVENA});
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
    c.opis = oblikuj(prevedi("P%s -> Q%s: |OP| * |OQ| = %s, Q na pravoj y = %s"),
                     {tacka(m.p), tacka(m.q), brojZaIspis(op * oq), brojZaIspis(m.q.y)});
}

void pomeranjeMehanizma(Istrazivac& program, int, Tacka t) {
    std::vector<Tacka>& r = program.rucke;
    r[0] = uTacku(mehanizam(ugaoRucice(t)).p);
    pratiQ(program);
}

void korakMehanizma(Istrazivac& program, double sekundi) {
    std::vector<Tacka>& r = program.rucke;
    double& smer = stanjePrograma<Kretanje>(program).smer;
    double u = ugaoRucice(r[0]) + smer * BRZINA_RUCICE * sekundi;
    if (std::fabs(u) > NAJVECI_UGAO) {
        smer = -smer;
        u = std::copysign(2 * NAJVECI_UGAO, u) - u;
    }
    r[0] = uTacku(mehanizam(u).p);
    pratiQ(program);
}

}  // namespace

Istrazivac primenaMehanizma() {
    Istrazivac i{{uTacku(mehanizam(0).p)}, {"P"}, gradnjaMehanizma};
    i.vlastito = Kretanje{};
    i.naPocetku = pocetakTraga;
    pocetakTraga(i);
    i.pomeranje = pomeranjeMehanizma;
    i.korak = korakMehanizma;
    i.opsezi = {
        prevedi("lezi na krugu rucice oko Z(0, -2) poluprecnika 2, najvise 120 stepeni od "
                "njegove najnize tacke (0, -4)")};
    return i;
}
