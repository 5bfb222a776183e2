#include "raspored.h"

#include "crtanje.h"
#include "tekst.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int POMAK_IMENA_X = 7;
constexpr int POMAK_IMENA_Y = 5;

// What a name's letters cover with their baseline's left end at (x, y).
Pravougaonik okvirImena(int x, int y, const std::string& ime) {
    const int h = visinaPisma(Pismo::VELIKO);
    return {x, y - h / 4, x + sirinaTeksta(ime, Pismo::VELIKO), y + h * 3 / 4};
}

// The numbers in the top-left corner, broken between words to fit the window's width, on a
// panel of the background: the figure passes under it, the handles over it.
void rasporediOpis(const std::string& s, const StanjePogleda& p, int k, RasporedCrteza& r) {
    const int ivica = IVICA_OPISA * k;
    const int sirina = p.viewport[2] - 2 * ivica;
    const int visina = visinaPisma(Pismo::MALO);
    std::vector<std::string> redovi;
    std::string red;
    std::size_t i = 0;
    while (i <= s.size()) {
        const std::size_t razmak = std::min(s.find(' ', i), s.size());
        const std::string rec = s.substr(i, razmak - i);
        std::string sa = red;
        if (!sa.empty()) sa += ' ';
        sa += rec;
        if (!red.empty() && sirinaTeksta(sa, Pismo::MALO) > sirina) {
            redovi.push_back(red);
            red = rec;
        } else {
            red = sa;
        }
        i = razmak + 1;
    }
    if (!red.empty()) redovi.push_back(red);
    const int vrh = p.viewport[3] - ivica - visina * 2 / 3;
    if (!redovi.empty()) {
        int najsire = 0;
        for (const std::string& t : redovi)
            najsire = std::max(najsire, sirinaTeksta(t, Pismo::MALO));
        const int dole = vrh - visina * static_cast<int>(redovi.size() - 1) - visina / 3;
        r.brojevi = {ivica - 4 * k, dole - 2 * k, ivica + najsire + 4 * k, vrh + visina + 2 * k};
        r.brojevi.y1 = std::min(r.brojevi.y1, p.viewport[3]);
    }
    int y = vrh;
    for (const std::string& t : redovi) {
        r.natpisi.push_back({ivica, y, 12 * k, t, {0, 0, 0}, Natpis::Uloga::BROJEVI, 0, CRNA});
        y -= visina;
    }
}

// A name where polozajImena puts it, unless that covers a name, a handle or the numbers laid out
// already, or leaves the view: then the first place round the point, and then farther out, that
// does not (where none is free, the one that covers least).
void rasporediIme(const StanjePogleda& p, const Tacka& t, const std::string& ime, Boja kod,
                  const float boja[3], Natpis::Uloga uloga, std::size_t indeks, int k,
                  RasporedCrteza& r) {
    PolozajUProzoru w;
    int x, y;
    if (ime.empty() || !gdeSeCrta(p, t, w) || !polozajImena(p, w, x, y, k)) return;
    const int sirina = sirinaTeksta(ime, Pismo::VELIKO), h = visinaPisma(Pismo::VELIKO);
    const int dx = POMAK_IMENA_X * k, dy = POMAK_IMENA_Y * k;
    const int px = static_cast<int>(std::lround(w.x)), py = static_cast<int>(std::lround(w.y));
    // How much of what is laid out already the name would cover there (the view's outside too).
    const auto preklapanje = [&](const Pravougaonik& o) {
        const auto presek = [&](const Pravougaonik& z) {
            const long a = std::max(0, std::min(o.x1, z.x1) - std::max(o.x0, z.x0));
            const long b = std::max(0, std::min(o.y1, z.y1) - std::max(o.y0, z.y0));
            return a * b;
        };
        long n = (long{o.x1} - o.x0) * (long{o.y1} - o.y0) -
                 presek({0, 0, p.viewport[2], p.viewport[3]});
        for (const Pravougaonik& z : r.imena) n += presek(z);
        for (const Pravougaonik& z : r.rucke) n += presek(z);
        return n + presek(r.brojevi);
    };
    // Beside the point first, then below, left, and so on round it, then farther out.
    const int smerovi[][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    long najmanje = -1;
    for (int daljina = 1; daljina <= 3 && najmanje != 0; ++daljina) {
        for (const auto& [sx, sy] : smerovi) {
            const int mx = sx > 0   ? px + dx * daljina
                           : sx < 0 ? px - dx * daljina - sirina
                                    : px - sirina / 2;
            const int my = sy > 0   ? py + dy * daljina
                           : sy < 0 ? py - dy * daljina - h * 3 / 4
                                    : py - h / 4;
            const long n = preklapanje(okvirImena(mx, my, ime));
            if (najmanje < 0 || n < najmanje) {
                najmanje = n;
                x = mx;
                y = my;
            }
            if (n == 0) break;
        }
    }
    r.imena.push_back(okvirImena(x, y, ime));
    Natpis n{x, y, 18 * k, ime, {0, 0, 0}, uloga, indeks, kod};
    if (!bojaPalete(kod, n.boja)) std::copy(boja, boja + 3, n.boja);
    r.natpisi.push_back(n);
}

}  // namespace

bool polozajImena(const StanjePogleda& p, PolozajUProzoru tacka, int& x, int& y, int razmeraSlova) {
    // Only a point in view has its name drawn; its position is then a small number of pixels.
    const double x0 = p.viewport[0], y0 = p.viewport[1];
    if (!(tacka.x >= x0 && tacka.x <= x0 + p.viewport[2] && tacka.y >= y0 &&
          tacka.y <= y0 + p.viewport[3]))
        return false;
    x = static_cast<int>(std::lround(tacka.x)) + POMAK_IMENA_X * razmeraSlova;
    y = static_cast<int>(std::lround(tacka.y)) + POMAK_IMENA_Y * razmeraSlova;
    return true;
}

RasporedCrteza rasporedi(const Crtez& c, const StanjePogleda& p, const Okolnosti& o) {
    RasporedCrteza r;
    r.sirina = p.viewport[2];
    r.visina = p.viewport[3];
    const int k = o.razmeraSlova;
    if (o.brojeviUCrtezu) rasporediOpis(c.opis, p, k, r);
    // The handles over everything: what they cover, before any name is placed.
    for (const RuckaCrteza& h : c.rucke) {
        PolozajUProzoru w;
        if (!gdeSeCrta(p, h.t, w)) continue;
        const int pola = static_cast<int>(std::ceil(VELICINA_RUCKE * o.gustina / 2));
        const int x = static_cast<int>(std::lround(w.x)), y = static_cast<int>(std::lround(w.y));
        r.rucke.push_back({x - pola, y - pola, x + pola, y + pola});
    }
    // The handles' names first: what a student takes in hand is named where it stands.
    for (std::size_t i = 0; i < c.rucke.size(); ++i)
        rasporediIme(p, c.rucke[i].t, c.rucke[i].ime, BEZ_BOJE, o.bojaRucke,
                     Natpis::Uloga::IME_RUCKE, i, k, r);
    const float crna[3] = {0, 0, 0};
    for (std::size_t i = 0; i < c.tacke.size(); ++i)
        rasporediIme(p, c.tacke[i].t, c.tacke[i].ime, c.tacke[i].boja, crna,
                     Natpis::Uloga::IME_TACKE, i, k, r);
    for (std::size_t i = 0; i < c.krugovi.size(); ++i) {
        const KrugCrteza& kr = c.krugovi[i];
        if (kr.ime.empty()) continue;
        rasporediIme(p, Tacka(jednostruko(kr.k.x), jednostruko(kr.k.y + std::fabs(kr.k.r))), kr.ime,
                     kr.boja, kr.nijansa, Natpis::Uloga::IME_KRUGA, i, k, r);
    }
    return r;
}

std::string uJson(const RasporedCrteza& r) {
    const auto okvir = [](const Pravougaonik& o) {
        return "[" + std::to_string(o.x0) + ", " + std::to_string(o.y0) + ", " +
               std::to_string(o.x1) + ", " + std::to_string(o.y1) + "]";
    };
    const auto spisak = [&](const std::vector<Pravougaonik>& v) {
        std::string s;
        for (const Pravougaonik& o : v) s += (s.empty() ? "" : ", ") + okvir(o);
        return "[" + s + "]";
    };
    return "{\"sirina\": " + std::to_string(r.sirina) +
           ", \"visina\": " + std::to_string(r.visina) + ", \"imena\": " + spisak(r.imena) +
           ", \"rucke\": " + spisak(r.rucke) + ", \"brojevi\": " + okvir(r.brojevi) + "}";
}
