#include "koraci_inverzne_tacke.h"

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
    if (c.polozaj == PolozajTacke::CENTAR) return;
    const double d = rastojanje(o, c.a);
    const TacnaTacka daleko{o.x + (c.a.x - o.x) / d * DALEKO, o.y + (c.a.y - o.y) / d * DALEKO};
    duz(crtez, o, daleko, POMOCNA);
    if (c.polozaj == PolozajTacke::NA_KRUGU) {
        if (doKoraka >= 2) tacka(crtez, c.slika, CRVENA, ime + "'");
        return;
    }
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
    if (doKoraka >= 4) tacka(crtez, c.slika, CRVENA, ime + "'");
}

std::string natpisInverzne(const InverznaTacka& c, int korak, const std::string& ime) {
    const std::string& a = ime;
    const std::string s = ime + "'";
    const std::string t = ime == "A" ? "T" : "T" + ime;
    if (c.polozaj == PolozajTacke::CENTAR)
        return a + " je centar kruga inverzije: nema slike, inverzija ga nikud ne salje.";
    if (korak == 1) return "Poluprava iz centra O kroz " + a + ": na njoj lezi " + s + ".";
    if (c.polozaj == PolozajTacke::NA_KRUGU)
        return a + " lezi na krugu inverzije, pa je " + s + " = " + a +
               ": tacka kruga je sama sebi slika.";
    if (c.polozaj == PolozajTacke::UNUTRA) {
        switch (korak) {
            case 2:
                return a + " je unutar kruga: normala na O" + a + " u " + a +
                       " sece krug inverzije u " + t + ".";
            case 3:
                return "Tangenta na krug inverzije u " + t + ", normalna na poluprecnik O" + t +
                       ".";
            default:
                return "Tangenta sece polupravu O" + a + " u " + s + ": u pravouglom trouglu O" +
                       t + s + " je |O" + a + "| |O" + s + "| = |O" + t + "|^2 = r^2.";
        }
    }
    switch (korak) {
        case 2:
            return a + " je van kruga: krug nad precnikom O" + a + ", sa centrom u sredini M.";
        case 3:
            return "On sece krug inverzije u " + t + "1 i " + t + "2; ugao O" + t + "1" + a +
                   " je prav (Talesova teorema), pa su " + a + t + "1 i " + a + t +
                   "2 tangente iz " + a + ".";
        default:
            return "Tetiva " + t + "1" + t + "2 sece O" + a + " u " + s +
                   ": u pravouglom trouglu O" + t + "1" + a + " je |O" + s + "| |O" + a + "| = |O" +
                   t + "1|^2 = r^2.";
    }
}

std::string ukratkoInverzna(const InverznaTacka& c) {
    switch (c.polozaj) {
        case PolozajTacke::UNUTRA:
            return "normala u tacki do kruga, pa tangenta do poluprave iz O";
        case PolozajTacke::SPOLJA:
            return "krug nad precnikom od O do tacke, pa tetiva kroz njegove preseke sa krugom";
        case PolozajTacke::NA_KRUGU:
            return "tacka je na krugu, sama sebi slika";
        default:
            return "tacka je u centru, bez slike";
    }
}
