#include "primene.h"

#include "konstrukcije.h"
#include "scena.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double STEPEN = M_PI / 180;

std::string tacka(const Tacka& t) { return tackaZaIspis(t.x, t.y); }
std::string tacka(const Tacka2& t) { return tackaZaIspis(t.x, t.y); }
Tacka uTacku(const Tacka2& t) { return Tacka(jednostruko(t.x), jednostruko(t.y)); }

void dodajSliku(const SlikaKrive& s, Crtez& c) {
    if (s.vrsta == VrstaSlike::KRUG) c.krugovi.push_back({s.krug, CRVENA});
    if (s.vrsta == VrstaSlike::PRAVA) c.prave.push_back({s.prava, CRVENA});
}

// --- The grid. M and D, D on the horizontal through M, as far right as the spacing.

double razmakMreze(const std::vector<Tacka>& r) { return double(r[1].x) - r[0].x; }

void gradnjaMreze(const std::vector<Tacka>& r, const KrugInverzije& k, Crtez& c) {
    const double s = razmakMreze(r);
    int krugova = 0, pravih = 0;
    for (const LinijaMreze& l : mreza(r[0], s, k)) {
        c.prave.push_back({l.prava, BOJA_PREDMETA});
        dodajSliku(l.slika, c);
        (l.slika.vrsta == VrstaSlike::KRUG ? krugova : pravih) += 1;
    }
    // The start view shows the whole grid.
    for (const int n : {-POLA_MREZE, POLA_MREZE})
        c.uPogledu.emplace_back(jednostruko(r[0].x + n * s), jednostruko(r[0].y + n * s));
    c.opis = "mreza kroz M" + tacka(r[0]) + ", razmak " + brojZaIspis(s) + ": " +
             brojSaImenicom(krugova, "krug", "kruga", "krugova") + " kroz O";
    if (pravih > 0)
        c.opis += " i " + brojSaImenicom(pravih, "prava", "prave", "pravih") +
                  " kroz O (svaka je sama svoja slika)";
    c.opis += "; slike se seku pod pravim uglom";
}

void pomeranjeMreze(std::vector<Tacka>& r, int i, Tacka t) {
    if (i == 0) {
        const double s = razmakMreze(r);
        r[0] = t;
        r[1] = Tacka(jednostruko(t.x + s), t.y);
        return;
    }
    const double s = std::clamp(double(t.x) - r[0].x, NAJMANJI_RAZMAK, NAJVECI_RAZMAK);
    r[1] = Tacka(jednostruko(r[0].x + s), r[0].y);
}

// --- The linkage. P, the crank's end, its only handle; Q's way kept as its trace.

// Q's way: it runs along one line, so its trace is the segment between the farthest points it
// has reached, two points however long the linkage turns.
std::vector<Tacka> trag;
double smerRucice = 1;

void gradnjaMehanizma(const std::vector<Tacka>& r, const KrugInverzije&, Crtez& c) {
    const Mehanizam m = mehanizam(ugaoRucice(r[0]));
    const auto duz = [&](Tacka2 a, Tacka2 b) {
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
    for (const Tacka2& t :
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

// --- Pappus. C, held to AB.

void gradnjaPapusa(const std::vector<Tacka>& r, const KrugInverzije&, Crtez& c) {
    const Arbelos a = papusovLanac(r[0].x, R);
    c.krugovi.push_back({a.u, BOJA_PREDMETA, "U"});
    c.krugovi.push_back({a.v, BOJA_PREDMETA, "V"});
    c.krugovi.push_back({a.w, BOJA_PREDMETA, "W"});
    for (const TacanKrug& k : a.lanac) c.krugovi.push_back({k, BOJA_PREDMETA});
    c.prave.push_back({{a.slikaU, 0, 0, 1}, CRVENA});
    c.prave.push_back({{a.slikaV, 0, 0, 1}, CRVENA});
    for (const TacanKrug& k : a.slike) c.krugovi.push_back({k, CRVENA});
    c.tacke.push_back({Tacka(DUZINA_ARBELOSA, 0), CRNA, "B"});
    c.opis = "C" + tacka(r[0]) + ": visina centra n-tog kruga lanca kroz njegov precnik =";
    for (std::size_t n = 0; n < a.lanac.size(); ++n)
        c.opis += (n == 0 ? " " : ", ") + brojZaIspis(a.lanac[n].y / (2 * a.lanac[n].r));
}

void pomeranjePapusa(std::vector<Tacka>& r, int, Tacka t) {
    r[0] = Tacka(
        jednostruko(std::clamp(double(t.x), NAJBLIZE_KRAJU, DUZINA_ARBELOSA - NAJBLIZE_KRAJU)), 0);
}

// --- Steiner. S, the first circle's centre, held to the circle of centres; n by + and -.

int krugovaSteinera = 6;

double ugaoSteinera(const Tacka& s) {
    const Tacka2 m = centarPrstena();
    return std::atan2(double(s.y) - m.y, double(s.x) - m.x) / STEPEN;
}

Tacka naKruguCentara(double ugao) {
    const Tacka2 m = centarPrstena();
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

std::vector<LinijaMreze> mreza(Tacka pomak, double razmak, const KrugInverzije& krug) {
    std::vector<LinijaMreze> linije;
    for (const bool uspravna : {true, false}) {
        for (int k = -POLA_MREZE; k <= POLA_MREZE; ++k) {
            const double x = uspravna ? pomak.x + k * razmak : pomak.x;
            const double y = uspravna ? pomak.y : pomak.y + k * razmak;
            const TacnaPrava p = uspravna ? TacnaPrava{x, y, 0, 1} : TacnaPrava{x, y, 1, 0};
            linije.push_back({p, slikaPrave(p, krug), uspravna, k});
        }
    }
    return linije;
}

Mehanizam mehanizam(double ugao) {
    const double u = std::clamp(ugao, -NAJVECI_UGAO, NAJVECI_UGAO) * STEPEN;
    Mehanizam m{};
    m.z = {0, -DUZINA_RUCICE};
    m.p = {DUZINA_RUCICE * std::sin(u), -DUZINA_RUCICE - DUZINA_RUCICE * std::cos(u)};
    const double op = std::hypot(m.p.x, m.p.y);
    const double ux = m.p.x / op, uy = m.p.y / op;
    // Q on the ray OP at R^2 / |OP|: L^2 - s^2 = 25 holds it there, A and B on the rhombus.
    const double oq = (DUZINA_KRAKA * DUZINA_KRAKA - STRANICA_ROMBA * STRANICA_ROMBA) / op;
    m.q = {oq * ux, oq * uy};
    const double sredina = (op + oq) / 2;
    const double h = std::sqrt((DUZINA_KRAKA - sredina) * (DUZINA_KRAKA + sredina));
    m.a = {sredina * ux - h * uy, sredina * uy + h * ux};
    m.b = {sredina * ux + h * uy, sredina * uy - h * ux};
    return m;
}

double ugaoRucice(Tacka p) {
    const double u = std::atan2(double(p.x), -(double(p.y) + DUZINA_RUCICE)) / STEPEN;
    return std::clamp(u, -NAJVECI_UGAO, NAJVECI_UGAO);
}

Arbelos papusovLanac(double c, double r) {
    Arbelos a{};
    const double b = DUZINA_ARBELOSA;
    a.u = {b / 2, 0, b / 2};
    a.v = {c / 2, 0, c / 2};
    a.w = {(c + b) / 2, 0, (b - c) / 2};
    a.slikaU = r * r / b;
    a.slikaV = r * r / c;
    const double x = (a.slikaU + a.slikaV) / 2, rho = (a.slikaV - a.slikaU) / 2;
    for (int n = 0; n <= KRUGOVA_LANCA; ++n) {
        const TacanKrug slika{x, 2 * n * rho, rho};
        a.slike.push_back(slika);
        if (n > 0) a.lanac.push_back(slikaKruga(slika, krugOkoO(r)).krug);
    }
    return a;
}

Tacka2 centarPrstena() { return {7, 0}; }

namespace {

constexpr double SPOLJNI_POLUPRECNIK = 3;

double unutrasnjiPoluprecnik(int n) {
    const double s = std::sin(M_PI / n);
    return SPOLJNI_POLUPRECNIK * (1 - s) / (1 + s);
}

}  // namespace

double poluprecnikCentaraLanca(int n) {
    return (SPOLJNI_POLUPRECNIK + unutrasnjiPoluprecnik(n)) / 2;
}

SteinerovLanac stajnerovLanac(int n, double ugao, double r) {
    SteinerovLanac l{};
    const Tacka2 m = centarPrstena();
    const double r1 = unutrasnjiPoluprecnik(n);
    l.spoljni = {m.x, m.y, SPOLJNI_POLUPRECNIK};
    l.unutrasnji = {m.x, m.y, r1};
    const double d = poluprecnikCentaraLanca(n), rho = (SPOLJNI_POLUPRECNIK - r1) / 2;
    for (int i = 0; i < n; ++i) {
        const double u = ugao * STEPEN + 2 * M_PI * i / n;
        l.krugovi.push_back({m.x + d * std::cos(u), m.y + d * std::sin(u), rho});
    }
    const KrugInverzije o = krugOkoO(r);
    l.slikaSpoljnog = slikaKruga(l.spoljni, o).krug;
    l.slikaUnutrasnjeg = slikaKruga(l.unutrasnji, o).krug;
    for (const TacanKrug& k : l.krugovi) l.slike.push_back(slikaKruga(k, o).krug);
    return l;
}

Istrazivac primenaMreze() {
    Istrazivac i{{Tacka(0, 0), Tacka(1, 0)}, {"M", "D"}, gradnjaMreze};
    i.pomeranje = pomeranjeMreze;
    i.opsezi = {"", "lezi na pravoj kroz M paralelnoj osi x, od 0.2 do 3 desno od M"};
    return saKrugomURuci(i);
}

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

Istrazivac primenaPapusa() {
    Istrazivac i{{Tacka(6, 0)}, {"C"}, gradnjaPapusa};
    i.pomeranje = pomeranjePapusa;
    i.imeCentra = "A";  // the arbelos's own name for O, as the statement says
    i.opsezi = {"lezi na duzi AB, y = 0, x od 0.5 do 9.5"};
    return i;
}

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

int pokreniPrimenu(int argc, char** argv, const char* tekst, const Istrazivac& primena) {
    return pokreniIstrazivanje(argc, argv, tekst, primena, "primena");
}
