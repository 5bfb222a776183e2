#include "istrazivac_slike.h"

#include "citanje_slike.h"
#include "jezik.h"

#include <algorithm>
#include <cmath>

namespace {

enum { U, V };

// What the program keeps beside its handles: the picture, by the name a link keeps (empty for
// one the page handed over), and what is shown.
struct SlikaPrograma {
    std::string ime = "sahovnica";
    std::shared_ptr<const Raster> raster = ugradjenaSlika("sahovnica");
    PrikazSlike prikaz = PrikazSlike::OBE;
    std::string greska;  // why the last SLIKA= was refused
};

SlikaPrograma& stanje(Istrazivac& p) { return stanjePrograma<SlikaPrograma>(p); }
const SlikaPrograma& stanje(const Istrazivac& p) { return stanjePrograma<SlikaPrograma>(p); }

std::string tacka(const Tacka& t) { return tackaZaIspis(t.x, t.y); }

void gradnja(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const SlikaPrograma& s = stanje(program);
    SlojSlike sloj;
    sloj.slika = {s.raster, r[U].x, r[U].y, double(r[V].x) - r[U].x};
    sloj.krug = k;
    sloj.prikaz = s.prikaz;
    const double visina = sloj.slika.visina();
    // The whole picture in the start view, and the circle's handles drawn over it.
    c.uPogledu = {r[U], r[V], Tacka(r[U].x, jednostruko(r[U].y + visina)),
                  Tacka(r[V].x, jednostruko(r[V].y + visina))};
    const char* prikaz = s.prikaz == PrikazSlike::SLIKA      ? prevedi("slika")
                         : s.prikaz == PrikazSlike::INVERZNA ? prevedi("njena inverzna slika")
                                                             : prevedi("slika i inverzna slika");
    c.opis =
        oblikuj(prevedi("slika %s x %s piksela, donji levi ugao U%s, sirina %s, visina %s; %s"),
                {std::to_string(s.raster->sirina), std::to_string(s.raster->visina), tacka(r[U]),
                 brojZaIspis(sloj.slika.sirina), brojZaIspis(visina), prikaz});
    c.slika = std::make_shared<const SlojSlike>(std::move(sloj));
}

// U takes the picture along; V stays on U's level, at least NAJMANJA_SIRINA_SLIKE to its right.
void pomeranje(Istrazivac& program, int i, Tacka t) {
    std::vector<Tacka>& r = program.rucke;
    if (i == U) {
        const float sirina = r[V].x - r[U].x;
        r[U] = Tacka(t.x, t.y);
        r[V] = Tacka(jednostruko(double(t.x) + sirina), t.y);
    } else {
        r[V] = Tacka(std::max(t.x, jednostruko(r[U].x + NAJMANJA_SIRINA_SLIKE)), r[U].y);
    }
}

bool postaviUgradjenu(const std::string& ime, Istrazivac& p) {
    std::shared_ptr<const Raster> r = ugradjenaSlika(ime);
    if (r == nullptr) return false;
    stanje(p).ime = ime;
    stanje(p).raster = std::move(r);
    return true;
}

// The polar grid comes centred on O, as wide as the circle's diameter and a half.
bool polarna(Istrazivac& p) {
    postaviUgradjenu("polarna", p);
    const KrugInverzije k = krugInverzije(p, p.rucke);
    const double sirina = 3 * k.r;
    p.rucke[U] = Tacka(jednostruko(k.x - sirina / 2), jednostruko(k.y - sirina / 2));
    p.rucke[V] = Tacka(jednostruko(k.x + sirina / 2), p.rucke[U].y);
    return true;
}

bool sahovnica(Istrazivac& p) { return postaviUgradjenu("sahovnica", p); }

template <PrikazSlike P>
bool prikazTasterom(Istrazivac& p) {
    stanje(p).prikaz = P;
    return true;
}
template <PrikazSlike P>
bool jePrikaz(const Istrazivac& p) {
    return stanje(p).prikaz == P;
}
template <int N>
bool jeSlika(const Istrazivac& p) {
    return stanje(p).ime == (N == 0 ? "sahovnica" : "polarna");
}

// A file's path as the printed command line gives it back to a shell: as it is where it holds
// nothing a shell reads otherwise (and nothing where there is none), else in single quotes (a
// quote in it closed, escaped, reopened).
std::string zaNaredbu(const std::string& putanja) {
    const bool obicna = putanja.find_first_not_of(
                            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                            "0123456789._/+,:@%-") == std::string::npos;
    if (obicna) return putanja;
    std::string s = "'";
    for (const char c : putanja) s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

bool procitajSlikuIz(const std::string& zapis, Istrazivac& p) {
    if (postaviUgradjenu(zapis, p)) return true;
    std::shared_ptr<const Raster> r;
    if (zapis.empty() || !procitajSliku(zapis, r, stanje(p).greska)) return false;
    stanje(p).ime = zapis;
    stanje(p).raster = std::move(r);
    return true;
}

}  // namespace

Istrazivac istrazivacSlike() {
    Istrazivac i{{Tacka(6, -2), Tacka(10, -2)}, {"U", "V"}, gradnja, pomeranje};
    i.vlastito = SlikaPrograma{};
    i.tasteri = {
        {'1', 0, prevedi("Polazna slika"), prikazTasterom<PrikazSlike::SLIKA>,
         jePrikaz<PrikazSlike::SLIKA>},
        {'2', 0, prevedi("Inverzna slika"), prikazTasterom<PrikazSlike::INVERZNA>,
         jePrikaz<PrikazSlike::INVERZNA>},
        {'3', 0, prevedi("Obe"), prikazTasterom<PrikazSlike::OBE>, jePrikaz<PrikazSlike::OBE>},
        {'k', 0, prevedi("Sahovnica"), sahovnica, jeSlika<0>},
        {'p', 0, prevedi("Polarna mreza"), polarna, jeSlika<1>}};
    i.brojevi = {{"PRIKAZ",
                  [](const Istrazivac& p) { return static_cast<int>(stanje(p).prikaz) + 1; },
                  [](int n, Istrazivac& p) {
                      if (n < 1 || n > 3) return false;
                      stanje(p).prikaz = static_cast<PrikazSlike>(n - 1);
                      return true;
                  },
                  prevedi("PRIKAZ je 1 (slika), 2 (inverzna slika) ili 3 (obe)")}};
    i.zapisi = {{"SLIKA", [](const Istrazivac& p) { return zaNaredbu(stanje(p).ime); },
                 procitajSlikuIz,
                 prevedi("SLIKA je sahovnica, polarna ili putanja do PNG ili JPEG slike"),
                 [](const Istrazivac& p) { return stanje(p).greska; }}};
    i.opsezi = {prevedi("donji levi ugao slike"),
                prevedi("donji desni ugao slike, desno od U bar 0.1, na visini U")};
    return saKrugomURuci(i);
}

bool postaviSlikuStrane(Istrazivac& program, std::shared_ptr<const Raster> slika) {
    SlikaPrograma* s = std::any_cast<SlikaPrograma>(&program.vlastito);
    if (s == nullptr || slika == nullptr || slika->sirina <= 0 || slika->visina <= 0) return false;
    s->ime.clear();
    s->raster = std::move(slika);
    return true;
}
