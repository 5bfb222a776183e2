/*
 * Puts the exercise into words: the text beside the figure, the summary of a finished set and a
 * fuller account for a screen reader. Each function builds its string from the exercise, the round
 * and the answer, and changes none of them. The flag v.provereno divides the texts: until it is
 * set they give the task and the answer as it stands, and only afterwards the score, the rule or
 * the true image. Both accounts of a round share opisOdgovora, so they describe the answer in the
 * same words.
 */
#include "reci_vezbe.h"

#include "ispis_brojeva.h"
#include "jezik.h"

#include <cmath>

namespace {

std::string zadatak(const Runda& r) {
    switch (r.vrsta) {
        case VrstaRunde::TACKA_UNUTRA:
            return prevedi("tacka A je unutar kruga inverzije");
        case VrstaRunde::TACKA_SPOLJA:
            return prevedi("tacka A je van kruga inverzije");
        case VrstaRunde::TACKA_BLIZU_KRUGA:
            return prevedi("tacka A je blizu kruga inverzije");
        case VrstaRunde::TACKA_BLIZU_CENTRA:
            return prevedi("tacka A je blizu centra O");
        case VrstaRunde::PRAVA_VAN_CENTRA:
            return prevedi("prava ne prolazi kroz O");
        case VrstaRunde::PRAVA_KROZ_CENTAR:
            return prevedi("prava prolazi kroz O");
        case VrstaRunde::KRUG_KROZ_CENTAR:
            return prevedi("krug K prolazi kroz O");
        case VrstaRunde::KRUG_VAN_CENTRA:
            return prevedi("krug K ne prolazi kroz O");
        // Takes whatever kind is not listed above, so a new VrstaRunde would be announced as the
        // orthogonal circle until it gets a case of its own; savet has the same default.
        default:
            return prevedi("krug K sece krug inverzije pod pravim uglom");
    }
}

// The rule that gives the answer, said after the check beside the construction drawn.
std::string savet(const Runda& r) {
    // Rounds with a point differ only in where the point lies, and one rule answers them all, so
    // they are folded into a single case.
    switch (oblikPredmeta(r.vrsta) == Oblik::TACKA ? VrstaRunde::TACKA_UNUTRA : r.vrsta) {
        case VrstaRunde::TACKA_UNUTRA:
            return prevedi("A' je na polupravoj OA, a |OA| |OA'| = r^2.");
        case VrstaRunde::PRAVA_VAN_CENTRA:
            return prevedi(
                "Slika prave van O je krug kroz O; njegov precnik iz O ide do slike "
                "F' podnozja F normale iz O na pravu.");
        case VrstaRunde::PRAVA_KROZ_CENTAR:
            return prevedi("Prava kroz O je sama svoja slika.");
        case VrstaRunde::KRUG_KROZ_CENTAR:
            return prevedi(
                "Slika kruga kroz O je prava normalna na precnik iz O, kroz sliku D' "
                "njegovog drugog kraja D.");
        case VrstaRunde::KRUG_VAN_CENTRA:
            return prevedi(
                "Slika kruga van O je krug: tacke kruga na pravoj kroz O i centar idu "
                "u krajeve precnika slike.");
        default:
            return prevedi(
                "Krug normalan na krug inverzije je sam svoja slika: tangente iz O ga "
                "dodiruju na krugu inverzije, u tackama T1 i T2.");
    }
}

std::string tacka(const TacnaTacka& t) { return tackaZaIspis(t.x, t.y); }
// An answer circle is kept as two points, its centre and a point on it, so the radius is the
// distance between them.
std::string poluprecnik(const TacnaTacka& a, const TacnaTacka& b) {
    return brojZaIspis(std::hypot(b.x - a.x, b.y - a.y));
}

}  // namespace

std::string opisOdgovora(const Vezba& v, const Odgovor& o) {
    // An untouched answer is described by its place on the screen only until the check; from then
    // on its numbers are given even if it was never moved.
    if (!v.dirnut && !v.provereno) return prevedi("Vas odgovor je na pocetnom mestu, dole levo.");
    switch (o.oblik) {
        case Oblik::TACKA:
            return oblikuj(prevedi("Vas odgovor: A'%s."), {tacka(o.prva)});
        case Oblik::KRUG:
            return oblikuj(prevedi("Vas odgovor: krug sa centrom S%1$s i poluprecnikom %2$s."),
                           {tacka(o.prva), poluprecnik(o.prva, o.druga)});
        default:
            return oblikuj(prevedi("Vas odgovor: prava kroz P%1$s i Q%2$s."),
                           {tacka(o.prva), tacka(o.druga)});
    }
}

// What the round's words say: the task, the answer as it stands, and once checked, how near it
// was and why.
std::string opisRunde(const Vezba& v, const Runda& r, const Odgovor& o) {
    // v.runda counts from zero, so the first round reads as 1. The numbered placeholders let a
    // translation change the order of the values.
    std::string s =
        oblikuj(prevedi("Runda %1$s od %2$s: %3$s; postavite sliku."),
                {std::to_string(v.runda + 1), std::to_string(RUNDI_U_SETU), zadatak(r)});
    // A point can only be answered with a point, so the hint about choosing between circle and
    // line is left out there, and also once the answer is checked.
    if (v.odgovor != Oblik::TACKA && !v.provereno)
        s += prevedi(" Slika kao krug: centar S i tacka T (k); kao prava: tacke P i Q (l).");
    s += " " + opisOdgovora(v, o) + prevedi(" Enter: proveri.");
    if (!v.provereno) return s;
    // The grade of this round is the last one in the list, so it must be added before provereno is
    // set: back() on an empty list is undefined.
    const Ocena& c = v.ocene.back();
    const std::string poeni = decimalno(c.poeni, 1);
    // The order matters: an answer never moved is reported as such before its shape is judged, and
    // a wrong shape before two coinciding points. The error and its share are quoted only when all
    // three tests pass; a share of 0.034 is shown as 3.4% of the radius.
    if (!c.dirnut)
        s += " " + std::string(prevedi("Odgovor nije pomeren sa pocetnog mesta: 0 poena."));
    else if (!c.dobarOblik)
        s += " " + std::string(oblikSlike(r.vrsta) == Oblik::KRUG
                                   ? prevedi("Slika je krug, a ne prava: 0 poena.")
                                   : prevedi("Slika je prava, a ne krug: 0 poena."));
    else if (!c.odredjen)
        s += " " + std::string(v.odgovor == Oblik::KRUG
                                   ? prevedi("S i T su ista tacka, to nije krug: 0 poena.")
                                   : prevedi("P i Q su ista tacka, to nije prava: 0 poena."));
    else
        s += " " + oblikuj(prevedi("Greska %1$s (%2$s%% poluprecnika): %3$s od %4$s poena."),
                           {brojZaIspis(c.greska), decimalno(100 * c.udeo, 1), poeni,
                            decimalno(POENA_ZA_RUNDU, 0)});
    return s + " " + savet(r) + prevedi(" Razmaknica: dalje.");
}

std::string opisKraja(const Vezba& v) {
    // The rounds' errors as shares of the radius, "-" where the answer was no image.
    std::string greske;
    // Each round keeps its place in the list, so the third entry belongs to the third round even
    // when an earlier one is only a dash.
    for (const Ocena& o : v.ocene)
        greske +=
            (greske.empty() ? "" : ", ") +
            (o.dobarOblik && o.odredjen ? decimalno(100 * o.udeo, 1) + "%" : std::string("-"));
    // The highest possible score is the number of rounds times the points for one, taken as a
    // whole number. Time is rounded to the nearest second: 83.6 is read as 84.
    return oblikuj(prevedi("Kraj seta: %1$s od %2$s poena, za %3$s s; greske po rundama: "
                           "%4$s. Razmaknica: nov set."),
                   {std::to_string(rezultat(v)),
                    std::to_string(RUNDI_U_SETU * static_cast<int>(POENA_ZA_RUNDU)),
                    std::to_string(std::lround(v.trajanje)), greske});
}

std::string reciZaCitaca(const Vezba& v, const Runda& r, const Odgovor& o) {
    std::string s = oblikuj(prevedi("Krug inverzije: centar %1$s%2$s, poluprečnik %3$s."),
                            {"O", tackaZaIspis(r.k.x, r.k.y), brojZaIspis(r.k.r)});
    // A line is told by the foot of the perpendicular from the circle's centre and by its
    // direction. The foot belongs to the line itself, whichever of its points happens to be stored
    // in p.
    const auto prava = [&](const char* tekst, const TacnaPrava& p) {
        return oblikuj(tekst, {tacka(podnozjeCentra(p, r.k)), tackaZaIspis(p.ux, p.uy)});
    };
    const auto krug = [&](const char* tekst, const TacanKrug& k) {
        return oblikuj(tekst, {tackaZaIspis(k.x, k.y), brojZaIspis(k.r)});
    };
    // Names the object with its numbers, which the visible text leaves to the drawing.
    switch (oblikPredmeta(r.vrsta)) {
        case Oblik::TACKA:
            s += " " + oblikuj(prevedi("Predmet: tačka A%s."), {tacka(r.tacka)});
            break;
        case Oblik::PRAVA:
            s += " " + prava(prevedi("Predmet: prava kroz %1$s sa pravcem %2$s."), r.prava);
            break;
        case Oblik::KRUG:
            s += " " +
                 krug(prevedi("Predmet: krug K sa centrom %1$s i poluprečnikom %2$s."), r.krug);
            break;
    }
    s += " " + opisOdgovora(v, o);
    // The image is the solution, so the account ends here until the answer has been checked.
    if (!v.provereno) return s;
    // Points are settled first, because slikaRunde below yields a curve and has to be asked only
    // for rounds whose image is a circle or a line.
    if (oblikSlike(r.vrsta) == Oblik::TACKA)
        return s + " " + oblikuj(prevedi("Slika: tačka A'%s."), {tacka(slikaTackeRunde(r))});
    const SlikaKrive k = slikaRunde(r);
    if (k.vrsta == VrstaSlike::KRUG)
        return s + " " + krug(prevedi("Slika: krug sa centrom %1$s i poluprečnikom %2$s."), k.krug);
    // What is not a circle is read as a line.
    return s + " " + prava(prevedi("Slika: prava kroz %1$s sa pravcem %2$s."), k.prava);
}
