/*
 * Draws the straightedge-and-compass construction of an inverse point up to a chosen step, and
 * writes the sentence that goes with each step. The position case and the points of the
 * construction come ready in the InverznaTacka; the code here branches on that case and turns the
 * values into curves, points and text. Drawing is cumulative, with each step adding to the ones
 * before it, while a caption speaks for a single step. The two must therefore agree on what each
 * step number means and on the names of the points.
 */
#include "koraci_inverzne_tacke.h"

#include "jezik.h"

#include <cmath>

namespace {

constexpr double DALEKO = 1000;  // how far a ray is drawn: beyond any view of the figure

void duz(Crtez& c, TacnaTacka a, TacnaTacka b, Boja boja) {
    c.duzi.push_back({a.x, a.y, b.x, b.y, boja});
}

void tacka(Crtez& c, TacnaTacka t, Boja boja, const std::string& ime) {
    c.tacke.push_back({zaokruzena(t), boja, ime});
}

void prava(Crtez& c, const TacnaPrava& p, Boja boja) { c.prave.push_back({p, boja}); }

}  // namespace

void nacrtajInverznu(const InverznaTacka& c, int doKoraka, const KrugInverzije& k,
                     const std::string& ime, Crtez& crtez) {
    const TacnaTacka o{k.x, k.y};
    // This return has to come before the division by d below: with the point on O the distance is
    // zero and the ray has no direction.
    if (c.polozaj == PolozajTacke::CENTAR) return;
    const double d = rastojanje(o, c.a);
    // The unit vector from O towards the point, stretched to DALEKO: for a point at O + (3, 4), d
    // is 5 and the ray ends at O + (600, 800).
    const TacnaTacka daleko{o.x + (c.a.x - o.x) / d * DALEKO, o.y + (c.a.y - o.y) / d * DALEKO};
    duz(crtez, o, daleko, POMOCNA);
    // On the circle the construction is over at step 2, so any later step draws the same as step
    // 2.
    if (c.polozaj == PolozajTacke::NA_KRUGU) {
        if (doKoraka >= 2) tacka(crtez, c.slika, CRVENA, ime + "'");
        return;
    }
    // The point named A gets a plain T, while F would get TF. natpisInverzne builds the name by
    // the same rule, so change both together.
    const std::string t = ime == "A" ? "T" : "T" + ime;
    if (c.polozaj == PolozajTacke::UNUTRA) {
        if (doKoraka >= 2) {
            prava(crtez, normala(c.a, c.a.x - o.x, c.a.y - o.y), POMOCNA);
            tacka(crtez, c.t1, POMOCNA, t);
        }
        if (doKoraka >= 3) {
            duz(crtez, o, c.t1, POMOCNA);
            prava(crtez, normala(c.t1, c.t1.x - o.x, c.t1.y - o.y), POMOCNA);
        }
    } else {
        if (doKoraka >= 2) {
            // The diameter runs from O to the point, hence the radius d / 2 about the midpoint M.
            crtez.krugovi.push_back({{c.m.x, c.m.y, d / 2}, POMOCNA});
            tacka(crtez, c.m, POMOCNA, "M");
        }
        if (doKoraka >= 3) {
            tacka(crtez, c.t1, POMOCNA, t + "1");
            tacka(crtez, c.t2, POMOCNA, t + "2");
            duz(crtez, c.a, c.t1, POMOCNA);
            duz(crtez, c.a, c.t2, POMOCNA);
        }
        if (doKoraka >= 4) duz(crtez, c.t1, c.t2, POMOCNA);
    }
    // Both cases end here. Inside the circle this is all that step 4 adds, since the tangent from
    // step 3 already crosses the ray at the image.
    if (doKoraka >= 4) tacka(crtez, c.slika, CRVENA, ime + "'");
}

std::string natpisInverzne(const InverznaTacka& c, int korak, const std::string& ime) {
    const std::string& a = ime;
    const std::string s = ime + "'";
    const std::string t = ime == "A" ? "T" : "T" + ime;
    if (c.polozaj == PolozajTacke::CENTAR)
        return oblikuj(
            prevedi("%s je centar kruga inverzije: nema slike, inverzija ga nikud ne salje."), {a});
    // Step 1 is the same ray for every position but the centre, so it is answered before the cases
    // part and the switches below start from 2.
    if (korak == 1)
        return oblikuj(prevedi("Poluprava iz centra O kroz %1$s: na njoj lezi %2$s."), {a, s});
    if (c.polozaj == PolozajTacke::NA_KRUGU)
        return oblikuj(
            prevedi(
                "%1$s lezi na krugu inverzije, pa je %2$s = %1$s: tacka kruga je sama sebi slika."),
            {a, s});
    if (c.polozaj == PolozajTacke::UNUTRA) {
        switch (korak) {
            case 2:
                return oblikuj(prevedi("%1$s je unutar kruga: normala na O%1$s u %1$s sece krug "
                                       "inverzije u %2$s."),
                               {a, t});
            case 3:
                return oblikuj(
                    prevedi("Tangenta na krug inverzije u %1$s, normalna na poluprecnik O%1$s."),
                    {t});
            default:
                // With r = 5 and the point 2 from O, the image is at 25 / 2 = 12.5.
                return oblikuj(
                    prevedi(
                        "Tangenta sece polupravu O%1$s u %2$s: u pravouglom trouglu O%3$s%2$s je "
                        "|O%1$s| |O%2$s| = |O%3$s|^2 = r^2."),
                    {a, s, t});
        }
    }
    switch (korak) {
        case 2:
            return oblikuj(
                prevedi("%1$s je van kruga: krug nad precnikom O%1$s, sa centrom u sredini M."),
                {a});
        case 3:
            return oblikuj(
                prevedi("On sece krug inverzije u %1$s1 i %1$s2; ugao O%1$s1%2$s je prav (Talesova "
                        "teorema), pa su %2$s%1$s1 i %2$s%1$s2 tangente iz %2$s."),
                {t, a});
        default:
            // The same relation from outside: with r = 5 and the point 10 from O, the image is at
            // 25 / 10 = 2.5.
            return oblikuj(
                prevedi("Tetiva %1$s1%1$s2 sece O%2$s u %3$s: u pravouglom trouglu O%1$s1%2$s je "
                        "|O%3$s| |O%2$s| = |O%1$s1|^2 = r^2."),
                {t, a, s});
    }
}

std::string ukratkoInverzna(const InverznaTacka& c) {
    switch (c.polozaj) {
        case PolozajTacke::UNUTRA:
            return prevedi("normala u tacki do kruga, pa tangenta do poluprave iz O");
        case PolozajTacke::SPOLJA:
            return prevedi(
                "krug nad precnikom od O do tacke, pa tetiva kroz njegove preseke sa krugom");
        case PolozajTacke::NA_KRUGU:
            return prevedi("tacka je na krugu, sama sebi slika");
        default:
            return prevedi("tacka je u centru, bez slike");
    }
}
