/*
 * Ruler and compass constructions of the image of a point, a line and a circle are shown step by
 * step. On each call a builder computes the whole construction from the handles, then draws the
 * parts whose step has been reached, so steps add up and going back needs no undoing. Special
 * positions return early with a caption of their own. The line and circle constructions rest on
 * the inverse points of F, or of U and V, and the public functions pair each builder with its
 * number of steps through saKoracima.
 */
#include "konstrukcije_inverzije.h"

#include "koraci.h"
#include "koraci_inverzne_tacke.h"
#include "slike_konstrukcijom.h"

#include <cmath>

namespace {

// How many steps each construction has: the captions' switches below end with the last.
constexpr int KORAKA_PRAVE = 5;
constexpr int KORAKA_KRUGA = 5;

TacnaTacka tacna(const Tacka& t) { return {t.x, t.y}; }
std::string zapis(TacnaTacka t) { return tackaZaIspis(t.x, t.y); }
std::string opisSlike(const TacanKrug& slika) {
    return oblikuj(prevedi("; slika: krug sa centrom %s i poluprecnikom %s"),
                   {tackaZaIspis(slika.x, slika.y), brojZaIspis(slika.r)});
}

void gradnjaTacke(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const InverznaTacka t = konstruisiInverznu(tacna(r[0]), k);
    // The current step decides how much of the construction is drawn, and natpisInverzne below
    // gets the same step, so picture and caption agree.
    nacrtajInverznu(t, korak(program), k, "A", c);
    // The start view shows where the construction ends.
    if (t.polozaj != PolozajTacke::CENTAR) c.uPogledu.push_back(zaokruzena(t.slika));
    c.opis = natpisKoraka(program, natpisInverzne(t, korak(program), "A")) + " A" + zapis(t.a);
    // The product is shown only at the last step, as a check: it should equal the square of the
    // radius, as with |OA| = 4 and |OA'| = 1 for R = 2. At the centre there is no image to
    // measure.
    if (t.polozaj != PolozajTacke::CENTAR && korak(program) == KORAKA_TACKE)
        c.opis +=
            oblikuj(prevedi(" -> A'%s, |OA| |OA'| = %s"),
                    {zapis(t.slika), brojZaIspis(std::hypot(t.a.x - k.x, t.a.y - k.y) *
                                                 std::hypot(t.slika.x - k.x, t.slika.y - k.y))});
}

void gradnjaPrave(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const int n = korak(program);
    TacnaPrava p;
    if (!pravaKroz(r[0], r[1], k, p)) {
        c.opis = natpisKoraka(program, prevedi("P i Q se poklapaju: nema prave."));
        return;
    }
    c.prave.push_back({p, BOJA_PREDMETA});
    const std::string pq =
        " P" + tackaZaIspis(r[0].x, r[0].y) + " Q" + tackaZaIspis(r[1].x, r[1].y);
    // This must come before konstruisiSlikuPrave: on a line through O the foot of the normal is O
    // itself, which has no inverse. The picture is then the same at each step.
    if (rastojanjeOdCentra(p, k) <= TOLERANCIJA * k.r) {
        c.prave.push_back({p, CRVENA});
        c.opis =
            natpisKoraka(program,
                         prevedi("Prava prolazi kroz O: ona je sama sebi slika (bez tacke O).")) +
            pq;
        return;
    }
    const SlikaPraveKonstrukcijom s = konstruisiSlikuPrave(p, k);
    const TacnaTacka& f = s.f;
    const InverznaTacka& fc = s.slikaF;
    const TacanKrug& slika = s.slika;
    const int preseka = s.preseka;
    // The tests are n >= and not n ==, so what one step draws stays in place for the later ones.
    if (n >= 2) {
        c.prave.push_back({s.okomita, POMOCNA});
        c.tacke.push_back({zaokruzena(f), POMOCNA, "F"});
    }
    // F' enters the view from the first step, before it is drawn, so the view does not depend on
    // the step.
    c.uPogledu.push_back(zaokruzena(fc.slika));
    // F' appears with its construction complete: KORAKA_TACKE is passed in place of this program's
    // own step.
    if (n >= 3) nacrtajInverznu(fc, KORAKA_TACKE, k, "F", c);
    if (n >= 4) c.krugovi.push_back({slika, CRVENA});
    if (n >= 5)
        for (int i = 0; i < preseka; ++i) c.tacke.push_back({zaokruzena(s.preseci[i]), CRVENA, ""});
    std::string natpis;
    // The default case is the last step; adding a step means a new case here and a larger
    // KORAKA_PRAVE.
    switch (n) {
        case 1:
            natpis = prevedi("Prava kroz P i Q; ne prolazi kroz O.");
            break;
        case 2:
            natpis =
                prevedi("Normala iz O na pravu; njeno podnozje je F, tacka prave najbliza centru.");
            break;
        case 3:
            natpis =
                oblikuj(prevedi("F' je slika tacke F, konstruisana kao u konstrukcija_tacke: %s."),
                        {ukratkoInverzna(fc)});
            break;
        case 4:
            natpis = prevedi(
                "Krug nad precnikom OF' je slika prave: za svaku tacku X prave trouglovi "
                "OFX i OX'F' su slicni, pa je ugao OX'F' prav.");
            break;
        default:
            natpis = preseka == 2 ? prevedi(
                                        "Prava sece krug inverzije u dve tacke: one su same "
                                        "sebi slike, pa leze i na slici.")
                     : preseka == 1 ? prevedi(
                                          "Prava dodiruje krug inverzije: tacka dodira je sama "
                                          "sebi slika, i slika tu dodiruje krug inverzije.")
                                    : prevedi(
                                          "Prava ne sece krug inverzije: nijedna njena tacka "
                                          "nije sama sebi slika, slika je cela unutar kruga.");
    }
    c.opis = natpisKoraka(program, natpis) + pq;
    // The coordinates join the text at the step that draws what they describe, F and F' at the
    // third and the image circle at the fourth.
    if (n >= 3) c.opis += ", F" + zapis(f) + " -> F'" + zapis(fc.slika);
    if (n >= 4) c.opis += opisSlike(slika);
}

void gradnjaKruga(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const int n = korak(program);
    const TacnaTacka m = tacna(r[0]), t = tacna(r[1]), o{k.x, k.y};
    const double rho = rastojanje(m, t);
    const std::string ct = " C" + zapis(m) + " T" + zapis(t);
    // Written as a negated comparison, so that a radius that is NaN is turned away as well as one
    // too small.
    if (!(rho > TOLERANCIJA * k.r)) {
        c.opis = natpisKoraka(program, prevedi("T je na C: nema kruga.")) + ct;
        return;
    }
    c.krugovi.push_back({{m.x, m.y, rho}, BOJA_PREDMETA});
    // The circle passes through O when |OC| equals its radius. With O(0, 0), C(3, 4) and T(6, 8)
    // both are 5, the image is a line, and there is no diameter U'V' to build a circle on.
    if (std::fabs(rastojanje(o, m) - rho) <= TOLERANCIJA * k.r) {
        c.opis = natpisKoraka(program,
                              prevedi("Krug prolazi kroz O: slika mu je prava (vidi istrazi_krug), "
                                      "a ne krug; ova konstrukcija je za krug koji ne prolazi kroz "
                                      "O.")) +
                 ct;
        return;
    }
    const double d = rastojanje(o, m);
    const SlikaKrugaKonstrukcijom s = konstruisiSlikuKruga({m.x, m.y, rho}, k);
    const InverznaTacka &uc = s.slikaU, &vc = s.slikaV;
    const bool slike = s.imaSlike;
    if (n >= 2) {
        c.prave.push_back({s.oc, POMOCNA});
        c.tacke.push_back({zaokruzena(s.u), POMOCNA, "U"});
        c.tacke.push_back({zaokruzena(s.v), POMOCNA, "V"});
    }
    // U' and V' widen the view already at the first step, though they are drawn from the third.
    if (slike) {
        c.uPogledu.push_back(zaokruzena(uc.slika));
        c.uPogledu.push_back(zaokruzena(vc.slika));
    }
    if (n >= 3 && slike) {
        c.tacke.push_back({zaokruzena(uc.slika), CRVENA, "U'"});
        c.tacke.push_back({zaokruzena(vc.slika), CRVENA, "V'"});
    }
    const TacanKrug& slika = s.slika;
    if (n >= 4) c.krugovi.push_back({slika, CRVENA});
    // C' and S' differ unless C is at O. For O(0, 0), R = 2, C(3, 0) and radius 1, the diameter's
    // ends at x = 2 and 4 go to 2 and 1, so S' is at 1.5, while C goes to 4 / 3.
    const double cx = s.slikaCentra.x, cy = s.slikaCentra.y;
    const bool imaC = s.imaSlikuCentra;
    if (n >= 5) {
        // C' depends on imaC since C at O has no image, but S' is drawn in either case.
        if (imaC) c.tacke.push_back({Tacka(jednostruko(cx), jednostruko(cy)), CRVENA, "C'"});
        c.tacke.push_back({zaokruzena({slika.x, slika.y}), POMOCNA, "S'"});
    }
    std::string natpis;
    switch (n) {
        case 1:
            natpis = prevedi("Krug sa centrom C kroz T; ne prolazi kroz O.");
            break;
        case 2:
            // With C at O the direction of OC is undefined, so the caption names the x axis as the
            // line used.
            natpis = d > 0 ? prevedi("Prava OC sece krug u krajevima precnika U i V.")
                           : prevedi(
                                 "C je u O: svaka prava kroz O sece krug u krajevima precnika "
                                 "U i V; uzimamo osu x.");
            break;
        case 3:
            natpis = prevedi(
                "U' i V', slike tacaka U i V, konstruisane kao u konstrukcija_tacke; leze "
                "na pravoj OC.");
            break;
        case 4:
            natpis = prevedi(
                "Krug nad precnikom U'V' je slika kruga: slika je krug simetrican u odnosu "
                "na OC, a na OC ima samo tacke U' i V'.");
            break;
        default:
            natpis = imaC ? prevedi(
                                "C', slika centra C, nije centar slike: centar slike je S', "
                                "sredina duzi U'V'.")
                          : prevedi(
                                "C je u O i nema sliku; centar slike je S', sredina duzi "
                                "U'V', opet u O.");
    }
    c.opis = natpisKoraka(program, natpis) + ct;
    if (n >= 3) c.opis += ", U'" + zapis(uc.slika) + " V'" + zapis(vc.slika);
    if (n >= 4) c.opis += opisSlike(slika);
    if (n >= 5 && imaC) c.opis += "; C'" + tackaZaIspis(cx, cy);
}

}  // namespace

Istrazivac konstrukcijaTacke(Tacka a) {
    // The count given to saKoracima must agree with the last step the builder draws and captions,
    // here that of nacrtajInverznu and natpisInverzne.
    return saKoracima({{a}, {"A"}, gradnjaTacke}, KORAKA_TACKE);
}
Istrazivac konstrukcijaPrave(Tacka p, Tacka q) {
    return saKoracima({{p, q}, {"P", "Q"}, gradnjaPrave}, KORAKA_PRAVE);
}
Istrazivac konstrukcijaKruga(Tacka c, Tacka t) {
    return saKoracima({{c, t}, {"C", "T"}, gradnjaKruga}, KORAKA_KRUGA);
}
