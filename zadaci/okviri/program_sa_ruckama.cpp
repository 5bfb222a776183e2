#include "program_sa_ruckama.h"

#include "argumenti.h"
#include "jezik.h"
#include "scena.h"
#include "zapis_brojeva.h"

#include <algorithm>
#include <cmath>

Istrazivac saKrugomURuci(Istrazivac i) {
    i.rucke.push_back(O);
    i.rucke.emplace_back(5, 0);
    i.imena.emplace_back("O");
    i.imena.emplace_back("R");
    i.opsezi.resize(i.imena.size() - 2);
    i.opsezi.emplace_back("");
    i.opsezi.emplace_back(
        prevedi("tacka na krugu inverzije, dalje od O nego 5e-05 (ili R=r, poluprecnik)"));
    i.krugURuci = true;
    return i;
}

KrugInverzije krugInverzije(const Istrazivac& i, const std::vector<Tacka>& rucke) {
    if (!i.krugURuci || rucke.size() < 2) return krugOkoO(R);
    const Tacka& o = rucke[rucke.size() - 2];
    const Tacka& r = rucke[rucke.size() - 1];
    return {o.x, o.y, std::hypot(double(r.x) - o.x, double(r.y) - o.y)};
}

namespace {

void pomeriBezOgranicenja(Istrazivac& program, int i, Tacka t) {
    std::vector<Tacka>& r = program.rucke;
    const int n = static_cast<int>(r.size());
    if (program.krugURuci && i == n - 2) {
        // O takes the circle along: R moves by as much.
        Tacka& o = r[static_cast<std::size_t>(i)];
        Tacka& rr = r.back();
        rr = Tacka(jednostruko(double(rr.x) + (double(t.x) - o.x)),
                   jednostruko(double(rr.y) + (double(t.y) - o.y)));
        o = t;
        return;
    }
    if (program.krugURuci && i == n - 1) {
        // R sets the radius, which never falls to where the circle would be a point.
        const Tacka& o = r[static_cast<std::size_t>(n - 2)];
        const double dx = double(t.x) - o.x, dy = double(t.y) - o.y, d = std::hypot(dx, dy);
        if (!(d >= NAJMANJI_POLUPRECNIK)) {
            const double ux = d > 0 ? dx / d : 1, uy = d > 0 ? dy / d : 0;
            t = Tacka(jednostruko(o.x + ux * 2 * NAJMANJI_POLUPRECNIK),
                      jednostruko(o.y + uy * 2 * NAJMANJI_POLUPRECNIK));
        }
        r.back() = t;
        return;
    }
    if (program.pomeranje != nullptr) {
        program.pomeranje(program, i, t);
    } else {
        r[static_cast<std::size_t>(i)] = t;
    }
}

// Within the arguments' range on both axes.
Tacka uOpsegu(const Tacka& t) {
    if (!ruckaUCrtezu(t)) return t;
    return Tacka(jednostruko(std::clamp(double(t.x), -NAJVECI_BROJ, NAJVECI_BROJ)),
                 jednostruko(std::clamp(double(t.y), -NAJVECI_BROJ, NAJVECI_BROJ)));
}

}  // namespace

void pomeriURukama(Istrazivac& program, int i, Tacka t) {
    // Every handle stays where an argument can give it back: the target, and what moves with
    // it (R with O), held to the range.
    pomeriBezOgranicenja(program, i, uOpsegu(t));
    for (Tacka& rucka : program.rucke) rucka = uOpsegu(rucka);
}

void pomeriURukama(const Istrazivac& program, std::vector<Tacka>& rucke, int i, Tacka t) {
    Istrazivac kopija = program;
    kopija.rucke = rucke;
    pomeriURukama(kopija, i, t);
    rucke = kopija.rucke;
}

float korakNaMrezi(float x, double korak, int smer) {
    // The multiples of the step as decimals: k / 10 for 0.1, read as the arguments read "0.3".
    const double deljenik = std::round(1 / korak);
    const auto naMrezi = [&](double k) { return jednostruko(k / deljenik); };
    const double q = static_cast<double>(x) * deljenik;
    double k = std::round(q);
    if (naMrezi(k) == x) {
        k += smer;
    } else {
        k = smer > 0 ? std::ceil(q) : std::floor(q);
    }
    // Where single precision is coarser than the step, on to the next value it holds.
    for (int i = 0; i < 64; ++i, k += smer) {
        const float v = naMrezi(k);
        if (smer > 0 ? v > x : v < x) return v;
    }
    return std::nextafter(x, smer > 0 ? INFINITY : -INFINITY);
}

bool poluprecnikUOpsegu(const Istrazivac& istrazivac, const std::vector<std::string>& argumenti,
                        std::vector<Tacka>& rucke, const std::vector<int>& izArgumenta,
                        std::string& greska) {
    if (!istrazivac.krugURuci || izArgumenta.size() != rucke.size() || izArgumenta.back() < 0)
        return true;
    const std::string& argument = argumenti[static_cast<std::size_t>(izArgumenta.back())];
    const Tacka& o = rucke[rucke.size() - 2];
    Tacka& r = rucke.back();
    // R=r: the radius, R that far to the right of O (to its left where the right lies beyond the
    // arguments' range, so that the printed R runs back).
    const bool poluprecnik = argument.find(',') == std::string::npos;
    if (poluprecnik && r.x > NAJMANJI_POLUPRECNIK) {
        const double desno = double(o.x) + r.x;
        r = Tacka(jednostruko(desno <= NAJVECI_BROJ ? desno : double(o.x) - r.x), o.y);
        return true;
    }
    if (!poluprecnik && std::hypot(double(r.x) - o.x, double(r.y) - o.y) > NAJMANJI_POLUPRECNIK)
        return true;
    greska = odbijenArgument(
        argument, prevedi("poluprecnik kruga inverzije mora biti veci od 5e-05"), istrazivac.imena);
    return false;
}

bool polozajiUOpsegu(const Istrazivac& istrazivac, const std::vector<std::string>& argumenti,
                     std::vector<Tacka>& rucke, const std::vector<int>& izArgumenta,
                     std::string& greska) {
    Istrazivac p = istrazivac;
    for (std::size_t i = 0; i < p.rucke.size() && i < izArgumenta.size(); ++i) {
        if (izArgumenta[i] < 0) continue;
        const Tacka zadata = rucke[i];
        pomeriURukama(p, static_cast<int>(i), zadata);
        const double odstupanje =
            std::hypot(double(p.rucke[i].x) - zadata.x, double(p.rucke[i].y) - zadata.y);
        if (!(odstupanje <= ODSTUPANJE_ZADATOG)) {
            const std::string opseg =
                i < istrazivac.opsezi.size() ? istrazivac.opsezi[i] : std::string();
            greska = odbijenArgument(
                argumenti[static_cast<std::size_t>(izArgumenta[i])],
                oblikuj(prevedi("van opsega (dalje od 0.01): %s %s"), {istrazivac.imena[i], opseg}),
                istrazivac.imena);
            return false;
        }
    }
    rucke = p.rucke;
    return true;
}

namespace {

bool naZadatoj(const Istrazivac& p, std::size_t i) {
    if (i >= p.zadate.size() || !std::isfinite(p.zadate[i].x)) return false;
    const Tacka z = zaokruzena(p.zadate[i]);
    return z.x == p.rucke[i].x && z.y == p.rucke[i].y;
}

}  // namespace

TacnaTacka tacnaRucka(const Istrazivac& p, std::size_t i) {
    if (naZadatoj(p, i)) return p.zadate[i];
    // The decimals the command line writes for the handle, so that the line, run again, gives
    // the same numbers.
    return {vrednostDecimalnog(kratakZapis(p.rucke[i].x)),
            vrednostDecimalnog(kratakZapis(p.rucke[i].y))};
}

void zaboraviPomereneZadate(Istrazivac& p) {
    for (std::size_t i = 0; i < p.zadate.size(); ++i)
        if (!naZadatoj(p, i)) p.zadate[i] = TacnaTacka{NAN, NAN};
}

KrugInverzije tacanKrugInverzije(const Istrazivac& p) {
    const std::size_t n = p.rucke.size();
    if (!p.krugURuci || n < 2) return krugInverzije(p, p.rucke);
    const TacnaTacka o = tacnaRucka(p, n - 2), r = tacnaRucka(p, n - 1);
    return {o.x, o.y, std::hypot(r.x - o.x, r.y - o.y)};
}
