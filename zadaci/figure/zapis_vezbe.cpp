/*
 * Turns the progress of a set into one line of text and back, with underscores between the parts
 * and commas inside a checked round. Neither rounds nor scores are written: the reader builds the
 * rounds from the seed and level already in v, so those must be set first, and scores each answer
 * again. It works on a copy and assigns it at the end, so a refused record leaves v as it was.
 */
#include "zapis_vezbe.h"

#include "argumenti.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int NAJVISE_SETOVA = 999999;
constexpr double NAJVISE_SEKUNDI = 1e7;

char slovo(Oblik o) { return o == Oblik::TACKA ? 't' : o == Oblik::KRUG ? 'k' : 'p'; }
bool oblikSlova(char c, Oblik& o) {
    if (c == 't')
        o = Oblik::TACKA;
    else if (c == 'k')
        o = Oblik::KRUG;
    else if (c == 'p')
        o = Oblik::PRAVA;
    else
        return false;
    return true;
}

// The shortest decimal that reads back as the same double.
std::string tacno(double x) {
    // 17 significant digits are enough for a double, so the loop ends with a text that reads back;
    // 0.1 stops at the first try, since %g drops trailing zeros.
    char t[40];
    for (int cifara = 6; cifara <= 17; ++cifara) {
        std::snprintf(t, sizeof t, "%.*g", cifara, x);
        if (std::strtod(t, nullptr) == x) break;
    }
    return t;
}
// A handle's coordinate: the shortest decimal that reads back as the same float.
std::string tacno(float x) {
    char t[40];
    // Nine digits do for a float: 0.1f is written 0.1, where its double value would need
    // 0.10000000149011612.
    for (int cifara = 1; cifara <= 9; ++cifara) {
        std::snprintf(t, sizeof t, "%.*g", cifara, static_cast<double>(x));
        if (std::strtof(t, nullptr) == x) break;
    }
    return t;
}

// Keeps empty parts and returns at least one, so d[0] exists even for an empty text; a__b gives
// three.
std::vector<std::string> podeli(const std::string& s, char znak) {
    std::vector<std::string> delovi;
    for (std::size_t i = 0;;) {
        const std::size_t j = s.find(znak, i);
        delovi.push_back(s.substr(i, j == std::string::npos ? std::string::npos : j - i));
        if (j == std::string::npos) return delovi;
        i = j + 1;
    }
}

// A whole number from lo to hi, written as a script writes one.
bool ceo(const std::string& s, long lo, long hi, long& n) {
    // Ten digits can overflow a 32-bit long, but strtol then returns the largest value, which is
    // above each hi used here.
    if (s.empty() || s.size() > 10) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    n = std::strtol(s.c_str(), nullptr, 10);
    return n >= lo && n <= hi;
}

bool broj(const std::string& s, double& x) {
    if (s.empty()) return false;
    char* kraj = nullptr;
    x = std::strtod(s.c_str(), &kraj);
    // The whole text must be a number; NaN fails the comparison and is refused.
    return *kraj == '\0' && std::fabs(x) <= NAJVECI_BROJ;
}

// A point of the plane as a handle holds it: each coordinate read as the float it writes.
bool tacka(const std::string& x, const std::string& y, TacnaTacka& t) {
    // a and b only test the text; the value kept is the float a handle would hold, so the score
    // comes out the same.
    double a = 0, b = 0;
    if (!broj(x, a) || !broj(y, b)) return false;
    t = {std::strtof(x.c_str(), nullptr), std::strtof(y.c_str(), nullptr)};
    return true;
}

// The kinds an answer may be in that round: a point for a point, a circle or a line otherwise.
bool moguc(const Runda& r, Oblik o) {
    return (oblikPredmeta(r.vrsta) == Oblik::TACKA) == (o == Oblik::TACKA);
}

bool procitajProveru(const std::string& s, const Runda& r, Provera& p) {
    const std::vector<std::string> d = podeli(s, ',');
    if (d[0].size() != 2 || !oblikSlova(d[0][0], p.odgovor.oblik) || !moguc(r, p.odgovor.oblik) ||
        (d[0][1] != '0' && d[0][1] != '1'))
        return false;
    p.dirnut = d[0][1] == '1';
    // Letter with flag, pun, x and y make 4 parts; a second point makes 6.
    const std::size_t brojeva = p.odgovor.oblik == Oblik::TACKA ? 4 : 6;
    if (d.size() != brojeva || !broj(d[1], p.pun) || !(p.pun >= PUN_POGODAK) ||
        !(p.pun <= PROMASAJ / 2) || !tacka(d[2], d[3], p.odgovor.prva))
        return false;
    p.odgovor.druga = p.odgovor.prva;
    return brojeva == 4 || tacka(d[4], d[5], p.odgovor.druga);
}

}  // namespace

std::string zapisVezbe(const Vezba& v) {
    // The round is written from 1, and one past the last means the set is over: set 2, third
    // round, 95 seconds and an unmoved circle begin 2_3_95_k0.
    std::string s = std::to_string(v.set) + "_" + std::to_string(v.runda + 1) + "_" +
                    std::to_string(std::lround(gotovo(v) ? v.trajanje : v.proteklo)) + "_" +
                    slovo(v.odgovor) + (v.dirnut ? "1" : "0");
    for (const Provera& p : v.provere) {
        s += std::string("_") + slovo(p.odgovor.oblik) + (p.dirnut ? "1" : "0") + "," +
             tacno(p.pun) + "," + tacno(static_cast<float>(p.odgovor.prva.x)) + "," +
             tacno(static_cast<float>(p.odgovor.prva.y));
        if (p.odgovor.oblik != Oblik::TACKA)
            s += "," + tacno(static_cast<float>(p.odgovor.druga.x)) + "," +
                 tacno(static_cast<float>(p.odgovor.druga.y));
    }
    return s;
}

bool procitajZapisVezbe(const std::string& zapis, Vezba& v) {
    const std::vector<std::string> d = podeli(zapis, '_');
    long set = 0, runda = 0, sekundi = 0;
    Vezba n = v;
    if (d.size() < 4 || !ceo(d[0], 1, NAJVISE_SETOVA, set) ||
        !ceo(d[1], 1, RUNDI_U_SETU + 1, runda) ||
        !ceo(d[2], 0, static_cast<long>(NAJVISE_SEKUNDI), sekundi) || d[3].size() != 2 ||
        !oblikSlova(d[3][0], n.odgovor) || (d[3][1] != '0' && d[3][1] != '1'))
        return false;
    const std::size_t provera = d.size() - 4;
    // Each round before this one checked, and this one checked or not; all ten once it is over.
    if (provera + 1 != static_cast<std::size_t>(runda) &&
        provera != static_cast<std::size_t>(runda))
        return false;
    // Without this a finished set could carry one check too many, which would index past runde.
    if (runda == RUNDI_U_SETU + 1 && provera != RUNDI_U_SETU) return false;
    n.set = static_cast<int>(set);
    napraviRunde(n);
    n.runda = static_cast<int>(runda) - 1;
    n.provere.clear();
    n.ocene.clear();
    for (std::size_t i = 0; i < provera; ++i) {
        const Runda& r = n.runde[i];
        Provera p;
        if (!procitajProveru(d[4 + i], r, p)) return false;
        n.provere.push_back(p);
        n.ocene.push_back(oceni(r, p.odgovor, p.pun, p.dirnut));
    }
    n.dirnut = d[3][1] == '1';
    // Round index 2 with three checks has been checked; with two it still waits.
    n.provereno = !gotovo(n) && provera > static_cast<std::size_t>(n.runda);
    if (n.provereno) {
        // The last check overrides the separate letter and flag, so the two cannot disagree.
        n.odgovor = n.provere.back().odgovor.oblik;
        n.dirnut = n.provere.back().dirnut;
    } else if (!gotovo(n) && !moguc(n.runde[static_cast<std::size_t>(n.runda)], n.odgovor)) {
        return false;
    }
    n.proteklo = n.trajanje = static_cast<double>(sekundi);
    v = n;
    return true;
}
