#include "primene.h"

#include "argumenti.h"
#include "zapis_brojeva.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

std::string tacka(const TacnaTacka& t) { return tackaZaIspis(t.x, t.y); }
Tacka uTacku(const TacnaTacka& t) { return Tacka(jednostruko(t.x), jednostruko(t.y)); }

// --- The linkage. P, the crank's end, its only handle; Q's way kept as its trace.

// What the program keeps beside its handle: the way Q has really gone, and which way the crank
// turns. The way is thinned as it grows: a position in line with the last stretch and going on
// the same way extends that stretch, so a run along Q's line costs two points, a turn one more;
// past NAJVISE_TACAKA_TRAGA the oldest go (the path goes over them again anyway). A link keeps
// it (TRAG=x,y,...); the given one is where a run picks up.
constexpr std::size_t NAJVISE_TACAKA_TRAGA = 64;
// Within this of a stretch's line (in the figure's units, far under a pixel at any view a link
// keeps), a position continues the stretch.
constexpr double U_PRAVCU = 1e-4;

struct Kretanje {
    std::vector<Tacka> trag;
    std::vector<Tacka> zadatTrag;
    double smer = 1;
};

// q where it continues a - b: on beyond b, and b within U_PRAVCU of the line a - q, so that
// leaving b out moves the drawn way by no more than that.
bool nastavlja(Tacka a, Tacka b, Tacka q) {
    const double ux = double(b.x) - a.x, uy = double(b.y) - a.y;
    const double wx = double(q.x) - a.x, wy = double(q.y) - a.y;
    const double vx = double(q.x) - b.x, vy = double(q.y) - b.y;
    return ux * vx + uy * vy > 0 && std::fabs(wx * uy - wy * ux) <= U_PRAVCU * std::hypot(wx, wy);
}

void dodajUTrag(std::vector<Tacka>& trag, Tacka q) {
    if (!trag.empty() && trag.back().x == q.x && trag.back().y == q.y) return;
    const std::size_t n = trag.size();
    if (n >= 2 && nastavlja(trag[n - 2], trag[n - 1], q)) {
        trag.back() = q;
        return;
    }
    trag.push_back(q);
    if (trag.size() > NAJVISE_TACAKA_TRAGA) trag.erase(trag.begin());
}

// Q where P now is.
Tacka qZaP(const Istrazivac& program) { return uTacku(mehanizam(ugaoRucice(program.rucke[0])).q); }

// Q where P now is, on its trace.
void pratiQ(Istrazivac& program) {
    dodajUTrag(stanjePrograma<Kretanje>(program).trag, qZaP(program));
}

// The trace begins where the run does: from the given one, if a link gave one. Q, from P as
// the given position puts it, may stand a rounding away from where the link's trace ends: that
// end is where Q was, and the trace stays as given.
void pocetakTraga(Istrazivac& program) {
    Kretanje& k = stanjePrograma<Kretanje>(program);
    k.trag = k.zadatTrag;
    const Tacka q = qZaP(program);
    if (!k.trag.empty() &&
        std::hypot(double(q.x) - k.trag.back().x, double(q.y) - k.trag.back().y) <= U_PRAVCU)
        return;
    dodajUTrag(k.trag, q);
}

std::string zapisTraga(const Istrazivac& program) {
    std::string s;
    for (const Tacka& t : stanjePrograma<Kretanje>(program).trag)
        s += (s.empty() ? "" : ",") + kratakZapis(t.x) + "," + kratakZapis(t.y);
    return s;
}

// Pairs of plain numbers within the arguments' range, at most NAJVISE_TACAKA_TRAGA of them.
bool procitajTrag(const std::string& zapis, Istrazivac& program) {
    std::vector<double> brojevi;
    for (std::size_t i = 0, j; i <= zapis.size(); i = j + 1) {
        j = std::min(zapis.find(',', i), zapis.size());
        const std::string broj = zapis.substr(i, j - i);
        if (!obicanDecimalni(broj)) return false;
        brojevi.push_back(vrednostDecimalnog(broj));
        if (!(std::fabs(brojevi.back()) <= NAJVECI_BROJ)) return false;
    }
    if (brojevi.size() % 2 != 0 || brojevi.size() > 2 * NAJVISE_TACAKA_TRAGA) return false;
    std::vector<Tacka> trag;
    for (std::size_t i = 0; i < brojevi.size(); i += 2)
        trag.emplace_back(jednostruko(brojevi[i]), jednostruko(brojevi[i + 1]));
    stanjePrograma<Kretanje>(program).zadatTrag = trag;
    return true;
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
    i.zapisi = {{"TRAG", zapisTraga, procitajTrag,
                 oblikuj(prevedi("TRAG su tacke kojima je Q prosao, x,y,x,y,..., najvise %s"),
                         {std::to_string(NAJVISE_TACAKA_TRAGA)})}};
    i.opsezi = {
        prevedi("lezi na krugu rucice oko Z(0, -2) poluprecnika 2, najvise 120 stepeni od "
                "njegove najnize tacke (0, -4)")};
    return i;
}
