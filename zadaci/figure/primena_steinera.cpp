#include "primene.h"

#include "scena.h"

#include <cmath>
#include <string>

namespace {

constexpr double STEPEN = M_PI / 180;

std::string tacka(const Tacka& t) { return tackaZaIspis(t.x, t.y); }
Tacka uTacku(const TacnaTacka& t) { return Tacka(jednostruko(t.x), jednostruko(t.y)); }

// --- Steiner. S, the first circle's centre, held to the circle of centres; n by + and -.

int krugovaSteinera = 6;

double ugaoSteinera(const Tacka& s) {
    const TacnaTacka m = centarPrstena();
    return std::atan2(double(s.y) - m.y, double(s.x) - m.x) / STEPEN;
}

Tacka naKruguCentara(double ugao) {
    const TacnaTacka m = centarPrstena();
    const double d = poluprecnikCentaraLanca(krugovaSteinera);
    return uTacku({m.x + d * std::cos(ugao * STEPEN), m.y + d * std::sin(ugao * STEPEN)});
}

void gradnjaSteinera(const std::vector<Tacka>& r, const KrugInverzije&, Crtez& c) {
    const SteinerovLanac l = stajnerovLanac(krugovaSteinera, ugaoSteinera(r[0]), R);
    c.krugovi.push_back({l.spoljni, BOJA_PREDMETA});
    c.krugovi.push_back({l.unutrasnji, BOJA_PREDMETA});
    for (const TacanKrug& k : l.krugovi) c.krugovi.push_back({k, BOJA_PREDMETA});
    c.krugovi.push_back({l.slikaSpoljnog, CRVENA});
    c.krugovi.push_back({l.slikaUnutrasnjeg, CRVENA});
    for (const TacanKrug& k : l.slike) c.krugovi.push_back({k, CRVENA});
    c.tacke.push_back({uTacku(centarPrstena()), CRNA, "M"});
    // How far the last circle is from touching the first: the chain closes.
    const TacanKrug& a = l.slike.back();
    const TacanKrug& b = l.slike.front();
    const double zazor = std::hypot(a.x - b.x, a.y - b.y) - (a.r + b.r);
    c.opis = brojSaImenicom(krugovaSteinera, "krug", "kruga", "krugova") + ", prvi u S" +
             tacka(r[0]) + ": poslednji dodiruje prvi, razmak " +
             brojZaIspis(std::fabs(zazor) < 5e-13 ? 0 : zazor);
}

void pomeranjeSteinera(std::vector<Tacka>& r, int, Tacka t) {
    r[0] = naKruguCentara(ugaoSteinera(t));
}

void korakSteinera(std::vector<Tacka>& r, double sekundi) {
    r[0] = naKruguCentara(ugaoSteinera(r[0]) + BRZINA_LANCA * sekundi);
}

// n circles, S kept at its angle on the new circle of centres.
bool postaviKrugoveSteinera(int n, std::vector<Tacka>& r) {
    if (n < NAJMANJE_KRUGOVA || n > NAJVISE_KRUGOVA) return false;
    const double u = ugaoSteinera(r[0]);
    krugovaSteinera = n;
    r[0] = naKruguCentara(u);
    return true;
}

bool tasterSteinera(unsigned char taster, std::vector<Tacka>& r) {
    const int n = taster == '+' || taster == '=' ? krugovaSteinera + 1
                  : taster == '-'                ? krugovaSteinera - 1
                                                 : krugovaSteinera;
    return n != krugovaSteinera && postaviKrugoveSteinera(n, r);
}

}  // namespace

Istrazivac primenaSteinera() {
    krugovaSteinera = 6;
    Istrazivac i{{naKruguCentara(90)}, {"S"}, gradnjaSteinera};
    i.pomeranje = pomeranjeSteinera;
    i.korak = korakSteinera;
    i.taster = tasterSteinera;
    i.opisTastera = "+:Jedan krug više|-:Jedan krug manje";
    i.imeStanja = "N";
    i.stanje = [] { return krugovaSteinera; };
    i.postaviStanje = postaviKrugoveSteinera;
    i.opisStanja = "N je broj krugova lanca, ceo broj od 3 do 12";
    i.opsezi = {"lezi na krugu centara lanca oko M(7, 0) poluprecnika " +
                brojZaIspis(poluprecnikCentaraLanca(krugovaSteinera))};
    return i;
}

int brojKrugovaSteinera() { return krugovaSteinera; }
