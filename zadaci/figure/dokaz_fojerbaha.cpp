#include "dokaz_fojerbaha.h"

#include "fojerbah.h"
#include "jezik.h"
#include "koraci.h"
#include "skoro.h"
#include "tacne_provere.h"

#include <algorithm>
#include <cmath>

namespace {

std::string broj(double v) { return brojZaIspis(v); }

double rastojanje(const TacanKrug& p, const TacanKrug& q) {
    return std::hypot(p.x - q.x, p.y - q.y);
}
double rastojanje(const TacnaTacka& p, const TacnaTacka& q) {
    return std::hypot(p.x - q.x, p.y - q.y);
}

// How many times the longest side the largest circle may be before the words call ABC flat.
constexpr double SKORO_PLJOSNAT = 100;

// A distance of centres that the computation cannot tell from 0 (within TOLERANCIJA of the
// nine-point circle's radius) is written 0.00: its own digits there would be rounding's.
std::string rastojanjeZaIspis(double d, const TacanKrug& k9) {
    return d <= TOLERANCIJA * k9.r ? brojSaDecimalama(0, 2) : broj(d);
}

void gradnja(const Istrazivac& program, const KrugInverzije&, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const int n = korak(program);
    const TacnaTacka a{r[0].x, r[0].y}, b{r[1].x, r[1].y}, cc{r[2].x, r[2].y};
    c.potezi.push_back({{r[0], r[1], r[2], r[0]}, CRNA});
    KrugoviTrougla k;
    if (!krugoviTrougla(a, b, cc, k)) {
        c.opis = natpisKoraka(program, prevedi("A, B i C su na jednoj pravoj: nema trougla."));
        return;
    }
    c.krugovi.push_back({k.upisani, ZELENA});
    for (const TacanKrug& s : k.spolja) c.krugovi.push_back({s, ZELENA});
    c.krugovi.push_back({k.devetTacaka, BOJA_PREDMETA, "k9"});
    const DokazFojerbaha f = dokazFojerbaha(a, b, cc);
    const TacanKrug& k9 = k.devetTacaka;
    // An equilateral triangle: the nine-point circle is the incircle itself, the touching a
    // coincidence. b = c: D = E = M, no circle to invert in (f.imaSliku false).
    const bool jednakostranican = rastojanje(k9, k.upisani) <= TOLERANCIJA * k9.r &&
                                  std::fabs(k9.r - k.upisani.r) <= TOLERANCIJA * k9.r;
    const bool jednakokraki = !f.imaSliku;
    // As the tolerance found it, or exactly so: |AB| = |CA| (and = |BC|).
    const bool tacno = (!jednakokraki || tacnoJednakeDuzi(r[0], r[1], r[2], r[0])) &&
                       (!jednakostranican || tacnoJednakeDuzi(r[0], r[1], r[1], r[2]));
    if (n >= 2) {
        c.tacke.push_back({zaokruzena(f.m), NARANDZASTA, "M"});
        c.tacke.push_back({zaokruzena(f.d), NARANDZASTA, "D"});
        c.tacke.push_back({zaokruzena(f.e), NARANDZASTA, "E"});
    }
    if (n >= 3 && f.imaSliku)
        c.krugovi.push_back({{f.inverzija.x, f.inverzija.y, f.inverzija.r}, PLAVA});
    if (n >= 4 && f.imaSliku) c.prave.push_back({f.slika, CRVENA});
    if (n >= 5) {
        TacnaTacka t;
        if (!jednakostranican && tackaDodira(k.devetTacaka, k.upisani, t))
            c.tacke.push_back({zaokruzena(t), CRVENA, "T"});
        for (int i = 0; i < 3; ++i)
            if (tackaDodira(k.devetTacaka, k.spolja[i], t))
                c.tacke.push_back({zaokruzena(t), CRVENA, "T" + std::to_string(i + 1)});
    }
    std::string natpis;
    switch (n) {
        case 1:
            natpis = prevedi(
                "Trougao ABC, upisani krug, tri spolja upisana kruga i krug devet "
                "tacaka k9; Fojerbahova teorema: k9 dodiruje sva cetiri.");
            break;
        case 2:
            natpis = prevedi(
                "M je sredina BC, D i E tacke u kojima BC dodiruju upisani i spolja "
                "upisani krug naspram A; |MD| = |ME| = |b - c| / 2.");
            break;
        case 3:
            natpis = prevedi(
                "Krug oko M kroz D i E je ortogonalan na oba kruga (MD i ME su "
                "tangentne duzi iz M), pa je inverzijom u njemu svaki sam sebi slika.");
            break;
        case 4:
            natpis = prevedi(
                "k9 prolazi kroz M, pa mu je slika prava: druga zajednicka unutrasnja "
                "tangenta dva kruga, odraz BC u simetrali ugla A.");
            break;
        default:
            natpis = prevedi(
                "Ta prava dodiruje oba kruga, pa k9 dodiruje oba; isto za druge "
                "stranice: k9 dodiruje sva cetiri kruga.");
    }
    // Where b = c the steps from the third show no inversion: what holds there instead.
    if (jednakokraki && n == 2)
        natpis += prevedi(" Ovde je b = c: D i E su u M, gde se krugovi dodiruju.");
    if (jednakokraki && n == 3)
        natpis = prevedi(
            "Ovde je b = c: D i E su u M, pa kruga oko M kroz D i E nema i nema u cemu "
            "invertovati.");
    if (jednakokraki && n == 4)
        natpis = prevedi(
            "k9 prolazi kroz M i, simetrican oko simetrale ugla A, u M dodiruje BC, kao i "
            "upisani i spolja upisani krug naspram A.");
    if (jednakokraki && n >= 5)
        natpis = prevedi(
            "Zato k9 dodiruje oba kruga u M, bez inverzije; za druge dve stranice dokaz ide kao "
            "inace: k9 dodiruje sva cetiri kruga.");
    if (jednakostranican && n == 1)
        natpis += prevedi(
            " Trougao je jednakostranican: k9 je sam upisani krug, pa ga ne dodiruje u tacki "
            "nego se s njim poklapa.");
    if (jednakostranican && n >= 5)
        natpis = prevedi(
            "Trougao je jednakostranican: k9 je sam upisani krug (poklapaju se, ne dodiruju u "
            "tacki); svaki spolja upisani krug dodiruje u sredini njegove stranice.");
    if ((jednakokraki && n >= 2) || (jednakostranican && (n == 1 || n >= 5)))
        natpis += skoro(tacno);
    // Nearly flat: the circles so much larger than ABC that it is all but a point in the view.
    const double najduza = std::max({rastojanje(a, b), rastojanje(b, cc), rastojanje(cc, a)});
    double najveci = 0;
    for (const TacanKrug& s : k.spolja) najveci = std::max(najveci, s.r);
    if (najveci > SKORO_PLJOSNAT * najduza && (n == 1 || n >= 5))
        natpis += prevedi(
            " Trougao je skoro pljosnat: spolja upisani krug naspram najduze stranice je vise "
            "od 100 puta veci od nje, pa je ABC na slici tek tacka; teorema vazi i tu.");
    // The numbers from the positions as typed, while the handles stay there.
    KrugoviTrougla kt;
    if (!krugoviTrougla(tacnaRucka(program, 0), tacnaRucka(program, 1), tacnaRucka(program, 2), kt))
        kt = k;
    const TacanKrug& k9t = kt.devetTacaka;
    c.opis = natpisKoraka(program, natpis) +
             oblikuj(prevedi(" |NI| = %s = R/2 - r; |NIa| = %s, |NIb| = %s, |NIc| = %s = R/2 + "
                             "ra, rb, rc"),
                     {rastojanjeZaIspis(rastojanje(k9t, kt.upisani), k9t),
                      rastojanjeZaIspis(rastojanje(k9t, kt.spolja[0]), k9t),
                      rastojanjeZaIspis(rastojanje(k9t, kt.spolja[1]), k9t),
                      rastojanjeZaIspis(rastojanje(k9t, kt.spolja[2]), k9t)});
}

}  // namespace

Istrazivac istrazivacFojerbaha() {
    Istrazivac i = saKoracima(
        {{Tacka(-2, 4), Tacka(-4, -2), Tacka(6, -2)}, {"A", "B", "C"}, gradnja}, KORAKA_FOJERBAHA);
    // gradnja ignores the circle of inversion it is passed: the one it draws comes from
    // dokazFojerbaha.
    i.saKrugomInverzije = false;
    return i;
}
