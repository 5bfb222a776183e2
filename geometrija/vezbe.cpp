/*
 * Makes sets of inversion exercises from a seed and scores the answers given to them. rundeVezbe
 * picks the kinds of round and draws each round's circle and object from one generator passed
 * along by reference, so the order of the draws fixes the whole set. A round does not keep its
 * image: the view, the starting answer and the score work it out again from the object. The
 * starting answer is placed by the size of the view, and oceni measures an answer against the
 * image and has poeniZaUdeo turn the error into points.
 */
#include "vezbe.h"

#include "slucajni_brojevi.h"

#include <cmath>

namespace {

constexpr VrstaRunde TACKE[] = {VrstaRunde::TACKA_UNUTRA, VrstaRunde::TACKA_SPOLJA,
                                VrstaRunde::TACKA_BLIZU_KRUGA, VrstaRunde::TACKA_BLIZU_CENTRA};
constexpr VrstaRunde KRIVE[] = {VrstaRunde::PRAVA_VAN_CENTRA, VrstaRunde::PRAVA_KROZ_CENTAR,
                                VrstaRunde::KRUG_KROZ_CENTAR, VrstaRunde::KRUG_VAN_CENTRA,
                                VrstaRunde::KRUG_ORTOGONALAN};

// A point at that distance from the centre, in a direction of the generator's.
TacnaTacka naRastojanju(SlucajniBrojevi& g, const KrugInverzije& k, double d, double& ugao) {
    ugao = izmedju(g, 0, 2 * M_PI);
    return {k.x + d * std::cos(ugao), k.y + d * std::sin(ugao)};
}

// Each draw moves g on, so adding, dropping or reordering one changes this round and those after
// it for the same seed.
Runda runda(SlucajniBrojevi& g, VrstaRunde v, int nivo) {
    Runda r{v, {}};
    // The circle of inversion changes from round to round; at level 3 it leaves O too.
    r.k.r = nivo == NAJVISI_NIVO ? izmedju(g, 2.5, 6) : izmedju(g, 3.5, 6);
    if (nivo == NAJVISI_NIVO) {
        r.k.x = izmedju(g, -3, 3);
        r.k.y = izmedju(g, -3, 3);
    }
    const double R = r.k.r;
    double u = 0;
    switch (v) {
        case VrstaRunde::TACKA_UNUTRA:
            r.tacka = naRastojanju(g, r.k, R * izmedju(g, 0.35, 0.8), u);
            break;
        case VrstaRunde::TACKA_SPOLJA:
            r.tacka = naRastojanju(g, r.k, R * izmedju(g, 1.25, 2.2), u);
            break;
        case VrstaRunde::TACKA_BLIZU_KRUGA:
            r.tacka = naRastojanju(g, r.k, R * izmedju(g, 0.9, 1.1), u);
            break;
        case VrstaRunde::TACKA_BLIZU_CENTRA:
            r.tacka = naRastojanju(g, r.k, R * izmedju(g, 0.22, 0.3), u);
            break;
        case VrstaRunde::PRAVA_VAN_CENTRA: {
            // The foot of the perpendicular from the centre, the line across it.
            const TacnaTacka f = naRastojanju(g, r.k, R * izmedju(g, 0.5, 1.6), u);
            // u is the angle naRastojanju just drew, so this direction is of unit length and at
            // right angles to the radius, which makes f the foot.
            r.prava = {f.x, f.y, -std::sin(u), std::cos(u)};
            break;
        }
        case VrstaRunde::PRAVA_KROZ_CENTAR:
            // Half a turn is enough: u and u + pi give the same line.
            u = izmedju(g, 0, M_PI);
            r.prava = {r.k.x, r.k.y, std::cos(u), std::sin(u)};
            break;
        case VrstaRunde::KRUG_KROZ_CENTAR: {
            const double p = R * izmedju(g, 0.3, 1);
            const TacnaTacka c = naRastojanju(g, r.k, p, u);
            // A radius equal to the centre's distance p puts the circle through the centre of
            // inversion, so its image is a line.
            r.krug = {c.x, c.y, p};
            break;
        }
        case VrstaRunde::KRUG_VAN_CENTRA: {
            const double d = R * izmedju(g, 1.3, 2.4);
            const TacnaTacka c = naRastojanju(g, r.k, d, u);
            // A radius of about half of d at most leaves the centre of inversion outside the
            // circle, so the image is a circle too.
            r.krug = {c.x, c.y, d * izmedju(g, 0.2, 0.55)};
            break;
        }
        case VrstaRunde::KRUG_ORTOGONALAN: {
            const double d = R * izmedju(g, 1.1, 2);
            const TacnaTacka c = naRastojanju(g, r.k, d, u);
            // Right angles need d^2 = R^2 + r^2: R = 4 and d = 5 give sqrt(1 * 9) = 3. The
            // factored form loses less to rounding than d * d - R * R when d is near R.
            r.krug = {c.x, c.y, std::sqrt((d - R) * (d + R))};
            break;
        }
    }
    return r;
}

// The cross product over the length of ab. The points a and b must differ, which oceni checks
// before it gets here.
double rastojanjeOdPrave(TacnaTacka t, TacnaTacka a, TacnaTacka b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs((t.x - a.x) * dy - (t.y - a.y) * dx) / std::hypot(dx, dy);
}

}  // namespace

std::vector<Runda> rundeVezbe(std::uint64_t seme, int nivo) {
    SlucajniBrojevi g{seme};
    std::vector<VrstaRunde> vrste;
    if (nivo != 2) vrste.insert(vrste.end(), std::begin(TACKE), std::end(TACKE));
    if (nivo != 1) vrste.insert(vrste.end(), std::begin(KRIVE), std::end(KRIVE));
    std::vector<Runda> runde;
    std::vector<VrstaRunde> red;
    while (static_cast<int>(runde.size()) < RUNDI_U_SETU) {
        // The kinds are dealt from a shuffled pile, refilled when empty: 4 + 4 + 2 rounds at level
        // 1, 5 + 5 at level 2, 9 + 1 at level 3. The last of one pile and the first of the next
        // may be the same kind.
        if (red.empty()) {
            red = vrste;
            // Fisher and Yates.
            for (int i = static_cast<int>(red.size()) - 1; i > 0; --i)
                std::swap(red[static_cast<std::size_t>(i)],
                          red[static_cast<std::size_t>(jedanOd(g, i + 1))]);
        }
        runde.push_back(runda(g, red.back(), nivo));
        red.pop_back();
    }
    return runde;
}

std::uint64_t semeSeta(std::uint64_t seme, int set) {
    if (set <= 1) return seme;
    SlucajniBrojevi g{seme ^ (static_cast<std::uint64_t>(set) << 32)};
    return sledeci(g) % 1000000000u;
}

// Projects the centre onto the line, which needs (ux, uy) of unit length: at length 2 the step
// from p would be four times too long.
TacnaTacka podnozjeCentra(const TacnaPrava& p, const KrugInverzije& k) {
    const double t = (k.x - p.x) * p.ux + (k.y - p.y) * p.uy;
    return {p.x + t * p.ux, p.y + t * p.uy};
}

Oblik oblikPredmeta(VrstaRunde v) {
    switch (v) {
        case VrstaRunde::PRAVA_VAN_CENTRA:
        case VrstaRunde::PRAVA_KROZ_CENTAR:
            return Oblik::PRAVA;
        case VrstaRunde::KRUG_KROZ_CENTAR:
        case VrstaRunde::KRUG_VAN_CENTRA:
        case VrstaRunde::KRUG_ORTOGONALAN:
            return Oblik::KRUG;
        default:
            return Oblik::TACKA;
    }
}

// Differs from oblikPredmeta in two kinds: a line off the centre becomes a circle, and a circle
// through the centre a line. A new line or circle kind needs a case in both, since the default
// takes it for a point.
Oblik oblikSlike(VrstaRunde v) {
    switch (v) {
        case VrstaRunde::PRAVA_KROZ_CENTAR:
        case VrstaRunde::KRUG_KROZ_CENTAR:
            return Oblik::PRAVA;
        case VrstaRunde::PRAVA_VAN_CENTRA:
        case VrstaRunde::KRUG_VAN_CENTRA:
        case VrstaRunde::KRUG_ORTOGONALAN:
            return Oblik::KRUG;
        default:
            return Oblik::TACKA;
    }
}

TacnaTacka slikaTackeRunde(const Runda& r) {
    // Coordinates that slikaTacke leaves unwritten stay NAN, which poeniZaUdeo scores as 0.
    TacnaTacka s{NAN, NAN};
    slikaTacke(r.tacka.x, r.tacka.y, r.k, s.x, s.y);
    return s;
}

SlikaKrive slikaRunde(const Runda& r) {
    // For line and circle rounds only; the callers here handle points first.
    return oblikPredmeta(r.vrsta) == Oblik::PRAVA ? slikaPrave(r.prava, r.k)
                                                  : slikaKruga(r.krug, r.k);
}

double punPogodak(const KrugInverzije& k, double piksel) {
    const double pun =
        piksel > 0 ? std::fmax(PUN_POGODAK, PUN_PIKSELA * piksel / k.r) : PUN_POGODAK;
    // The cap keeps the divisor PROMASAJ - pun in poeniZaUdeo above zero, however large a pixel
    // is.
    return std::fmin(pun, PROMASAJ / 2);
}

namespace {

// The farthest from O that the round's object and image reach, for the view.
double dokle(const Runda& r) {
    const TacnaTacka o{r.k.x, r.k.y};
    double d = 0;
    const auto tacka = [&](double x, double y) { d = std::fmax(d, std::hypot(x - o.x, y - o.y)); };
    const auto prava = [&](const TacnaPrava& p) {
        // A line has no farthest point, so only its foot counts towards the reach.
        const TacnaTacka f = podnozjeCentra(p, r.k);
        tacka(f.x, f.y);
    };
    const auto krug = [&](const TacanKrug& k) {
        d = std::fmax(d, std::hypot(k.x - o.x, k.y - o.y) + std::fabs(k.r));
    };
    if (oblikPredmeta(r.vrsta) == Oblik::TACKA) {
        const TacnaTacka s = slikaTackeRunde(r);
        tacka(r.tacka.x, r.tacka.y);
        tacka(s.x, s.y);
        return d;
    }
    if (oblikPredmeta(r.vrsta) == Oblik::PRAVA)
        prava(r.prava);
    else
        krug(r.krug);
    const SlikaKrive s = slikaRunde(r);
    if (s.vrsta == VrstaSlike::PRAVA) prava(s.prava);
    if (s.vrsta == VrstaSlike::KRUG) krug(s.krug);
    return d;
}

}  // namespace

double polaPogledaVezbe(const Runda& r) { return std::fmax(1.3 * r.k.r, 1.1 * dokle(r)); }

TacnaTacka pocetakOdgovora(const Runda& r) {
    const double d = POCETAK_ODGOVORA * polaPogledaVezbe(r);
    return {r.k.x - d, r.k.y - d};
}

Odgovor odgovorNaPocetku(const Runda& r, Oblik oblik) {
    const TacnaTacka m = pocetakOdgovora(r);
    if (oblik == Oblik::TACKA) return {oblik, m, m};
    if (oblik == Oblik::KRUG) return {oblik, m, {m.x + r.k.r / 2, m.y}};
    // Across the diagonal, 0.8 + 0.15 = 0.95 of the half side keeps both points in the view.
    const double d = 0.15 * polaPogledaVezbe(r);
    return {oblik, {m.x - d, m.y + d}, {m.x + d, m.y - d}};
}

double poeniZaUdeo(double udeo, double pun) {
    // Written as a negation so that a NAN share enters here too and, failing udeo >= 0, gets 0.
    if (!(udeo > pun)) return udeo >= 0 ? POENA_ZA_RUNDU : 0;
    if (udeo >= PROMASAJ) return 0;
    // Flat at both ends: with pun 0.02, a share of 0.135 gives x = 0.5 and 5 points.
    const double x = (udeo - pun) / (PROMASAJ - pun);
    return POENA_ZA_RUNDU * (1 - x * x * (3 - 2 * x));
}

Ocena oceni(const Runda& r, const Odgovor& o, double pun, bool dirnut) {
    Ocena c;
    c.dirnut = dirnut;
    c.dobarOblik = o.oblik == oblikSlike(r.vrsta);
    const TacnaTacka &a = o.prva, &b = o.druga;
    const double ab = std::hypot(b.x - a.x, b.y - a.y);
    c.odredjen = o.oblik == Oblik::TACKA || ab > TOLERANCIJA * r.k.r;
    // The error stays 0 on this return, so read the two flags before taking greska for a perfect
    // hit.
    if (!c.dobarOblik || !c.odredjen) return c;
    if (o.oblik == Oblik::TACKA) {
        const TacnaTacka s = slikaTackeRunde(r);
        c.greska = std::hypot(a.x - s.x, a.y - s.y);
    } else {
        const SlikaKrive s = slikaRunde(r);
        if (o.oblik == Oblik::KRUG) {
            c.greska = std::hypot(a.x - s.krug.x, a.y - s.krug.y) + std::fabs(ab - s.krug.r);
        } else {
            // The foot of the centre on the true line, and the points 2r either side of it.
            const TacnaPrava& p = s.prava;
            const TacnaTacka f = podnozjeCentra(p, r.k);
            // Two points far apart catch a tilt as well as a shift; the distance at the foot alone
            // would miss a line turned about it.
            c.greska = 0;
            for (const double d : {-2 * r.k.r, 2 * r.k.r})
                c.greska =
                    std::fmax(c.greska, rastojanjeOdPrave({f.x + d * p.ux, f.y + d * p.uy}, a, b));
        }
    }
    c.udeo = c.greska / r.k.r;
    // An untouched answer still gets its error and share; only the points are withheld.
    c.poeni = dirnut ? poeniZaUdeo(c.udeo, pun) : 0;
    return c;
}
