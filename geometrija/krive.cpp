#include "krive.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PUN_KRUG = 2 * M_PI;
// However fine the tolerance, a polyline is never longer than this.
constexpr double NAJVISE_TEMENA = 200000;

bool unutra(const Oblast& o, double x, double y) {
    return x >= o.minX && x <= o.maxX && y >= o.minY && y <= o.maxY;
}

// The largest angle whose chord strays at most odstupanje from a circle of radius r.
double najveciKorak(double r, double odstupanje) {
    const double odnos = odstupanje / r;
    if (odnos >= 1) return PUN_KRUG / 4;
    return std::min(PUN_KRUG / 4, 2 * std::acos(1 - odnos));
}

// The arc from od, raspon long, in equal steps no longer than korak, in double.
std::vector<TacnaTacka> tackeLuka(double cx, double cy, double r, double od, double raspon,
                                  double korak) {
    const double n = std::min(NAJVISE_TEMENA, std::max(1.0, std::ceil(raspon / korak)));
    const int temena = static_cast<int>(n);
    std::vector<TacnaTacka> l;
    l.reserve(static_cast<std::size_t>(temena) + 1);
    for (int i = 0; i <= temena; ++i) {
        const double u = od + raspon * i / n;
        l.push_back({cx + r * std::cos(u), cy + r * std::sin(u)});
    }
    return l;
}

// The same rounded once, to be drawn.
std::vector<Tacka> luk(double cx, double cy, double r, double od, double raspon, double korak) {
    std::vector<Tacka> l;
    for (const TacnaTacka& t : tackeLuka(cx, cy, r, od, raspon, korak))
        l.emplace_back(jednostruko(t.x), jednostruko(t.y));
    // A whole circle closes on its first point exactly.
    if (raspon >= PUN_KRUG) l.back() = l.front();
    return l;
}

// Where the circle meets the line x = c (or y = c when poX is false), as angles, kept only
// where the meeting point lies on the region's edge.
void preseciIvicu(double cx, double cy, double r, double c, bool poX, const Oblast& o,
                  std::vector<double>& uglovi) {
    const double d = c - (poX ? cx : cy);
    const double ad = std::fabs(d);
    if (ad > r) return;
    // (r - |d|)(r + |d|) and not r^2 - d^2: near a tangent the latter loses every digit.
    const double h = std::sqrt((r - ad) * (r + ad));
    for (const double s : {h, -h}) {
        const double x = poX ? c : cx + s;
        const double y = poX ? cy + s : c;
        const bool naIvici = poX ? (y >= o.minY && y <= o.maxY) : (x >= o.minX && x <= o.maxX);
        if (naIvici) {
            double u = std::atan2(y - cy, x - cx);
            if (u < 0) u += PUN_KRUG;
            uglovi.push_back(u);
        }
    }
}

}  // namespace

Oblast unija(const Oblast& a, const Oblast& b) {
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
            std::max(a.maxY, b.maxY)};
}

std::vector<LukKruga> lukoviUOblasti(double cx, double cy, double r, const Oblast& o) {
    r = std::fabs(r);
    std::vector<LukKruga> lukovi;
    if (!(r > 0) || !std::isfinite(r) || !std::isfinite(cx) || !std::isfinite(cy)) return lukovi;
    // Wholly outside the region's box, or the region wholly inside the circle: nothing to draw.
    if (cx + r < o.minX || cx - r > o.maxX || cy + r < o.minY || cy - r > o.maxY) return lukovi;
    if (cx - r >= o.minX && cx + r <= o.maxX && cy - r >= o.minY && cy + r <= o.maxY) {
        lukovi.push_back({0, PUN_KRUG});
        return lukovi;
    }
    std::vector<double> uglovi;
    preseciIvicu(cx, cy, r, o.minX, true, o, uglovi);
    preseciIvicu(cx, cy, r, o.maxX, true, o, uglovi);
    preseciIvicu(cx, cy, r, o.minY, false, o, uglovi);
    preseciIvicu(cx, cy, r, o.maxY, false, o, uglovi);
    std::sort(uglovi.begin(), uglovi.end());
    uglovi.erase(std::unique(uglovi.begin(), uglovi.end()), uglovi.end());
    if (uglovi.empty()) return lukovi;  // the region lies inside the circle
    // Between two crossings the circle is either inside the region or outside it all along.
    for (std::size_t i = 0; i < uglovi.size(); ++i) {
        const double od = uglovi[i];
        const double raspon =
            i + 1 < uglovi.size() ? uglovi[i + 1] - od : uglovi.front() + PUN_KRUG - od;
        if (raspon <= 0) continue;
        const double sredina = od + raspon / 2;
        if (unutra(o, cx + r * std::cos(sredina), cy + r * std::sin(sredina)))
            lukovi.push_back({od, raspon});
    }
    return lukovi;
}

std::vector<std::vector<Tacka>> luciKruga(double cx, double cy, double r, const Oblast& o,
                                          double odstupanje) {
    std::vector<std::vector<Tacka>> luci;
    const double korak = najveciKorak(std::fabs(r), odstupanje);
    for (const LukKruga& l : lukoviUOblasti(cx, cy, r, o))
        luci.push_back(luk(cx, cy, std::fabs(r), l.od, l.raspon, korak));
    return luci;
}

bool odsecakPrave(double x, double y, double ux, double uy, const Oblast& o, Tacka& a, Tacka& b) {
    double ax, ay, bx, by;
    if (!odsecakPrave(x, y, ux, uy, o, ax, ay, bx, by)) return false;
    a = Tacka(jednostruko(ax), jednostruko(ay));
    b = Tacka(jednostruko(bx), jednostruko(by));
    return true;
}

bool odsecakPrave(double x, double y, double ux, double uy, const Oblast& o, double& ax, double& ay,
                  double& bx, double& by) {
    const double duzina = std::hypot(ux, uy);
    if (!(duzina > 0) || !std::isfinite(duzina) || !std::isfinite(x) || !std::isfinite(y))
        return false;
    ux /= duzina;
    uy /= duzina;
    // Liang and Barsky: the parameters at which the line enters and leaves each slab.
    double od = -HUGE_VAL;
    double dokle = HUGE_VAL;
    const double p[4] = {-ux, ux, -uy, uy};
    const double q[4] = {x - o.minX, o.maxX - x, y - o.minY, o.maxY - y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            od = std::max(od, t);
        } else {
            dokle = std::min(dokle, t);
        }
    }
    if (od > dokle) return false;
    ax = x + od * ux;
    ay = y + od * uy;
    bx = x + dokle * ux;
    by = y + dokle * uy;
    return true;
}

Lomljene luciLuka(double cx, double cy, double r, double od, double raspon, const Oblast& oblast,
                  double odstupanje) {
    Lomljene luci;
    r = std::fabs(r);
    if (!std::isfinite(od) || !(raspon > 0)) return luci;
    raspon = std::min(raspon, PUN_KRUG);
    od = std::fmod(od, PUN_KRUG);
    if (od < 0) od += PUN_KRUG;
    // The arc against each arc of the circle in the region, a turn either way.
    std::vector<LukKruga> delovi;
    for (const LukKruga& l : lukoviUOblasti(cx, cy, r, oblast)) {
        for (const double pomak : {-PUN_KRUG, 0.0, PUN_KRUG}) {
            const double a = std::max(od, l.od + pomak);
            const double b = std::min(od + raspon, l.od + l.raspon + pomak);
            if (b > a) delovi.push_back({a, b - a});
        }
    }
    std::sort(delovi.begin(), delovi.end(),
              [](const LukKruga& a, const LukKruga& b) { return a.od < b.od; });
    const double korak = najveciKorak(r, odstupanje);
    for (std::size_t i = 0; i < delovi.size(); ++i) {
        double a = delovi[i].od, b = a + delovi[i].raspon;
        // Parts that meet where the region's arcs were cut at angle 0 are one.
        while (i + 1 < delovi.size() && delovi[i + 1].od <= b) {
            b = std::max(b, delovi[i + 1].od + delovi[i + 1].raspon);
            ++i;
        }
        luci.push_back(tackeLuka(cx, cy, r, a, b - a, korak));
    }
    return luci;
}

namespace {

bool konacna(const TacnaTacka& t) { return std::isfinite(t.x) && std::isfinite(t.y); }

double odstupanjeOdTetive(const TacnaTacka& t, const TacnaTacka& a, const TacnaTacka& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double d2 = dx * dx + dy * dy;
    double u = d2 > 0 ? ((t.x - a.x) * dx + (t.y - a.y) * dy) / d2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    return std::hypot(t.x - (a.x + u * dx), t.y - (a.y + u * dy));
}

// Points on one side outside the region (or at infinity, which is outside on every side).
bool vanSaIsteStrane(const Oblast& o, std::initializer_list<const TacnaTacka*> tacke) {
    bool levo = true, desno = true, dole = true, gore = true;
    for (const TacnaTacka* t : tacke) {
        if (!konacna(*t)) continue;
        levo = levo && t->x < o.minX;
        desno = desno && t->x > o.maxX;
        dole = dole && t->y < o.minY;
        gore = gore && t->y > o.maxY;
    }
    return levo || desno || dole || gore;
}

struct Uzorkovanje {
    const TackaKrive& kriva;
    const Oblast& oblast;
    double odstupanje;
    Lomljene luci;
    bool otvorena = false;
    std::size_t temena = 0;

    TacnaTacka u(double t) const {
        TacnaTacka p{NAN, NAN};
        if (!kriva(t, p)) p = {NAN, NAN};
        return p;
    }
    void tetiva(const TacnaTacka& a, const TacnaTacka& b) {
        if (!otvorena) {
            luci.push_back({a});
            otvorena = true;
            ++temena;
        }
        luci.back().push_back(b);
        ++temena;
    }
    void deli(double a, const TacnaTacka& pa, double b, const TacnaTacka& pb, int dubina) {
        if (static_cast<double>(temena) >= NAJVISE_TEMENA) return;
        const double m = a + (b - a) / 2;
        const TacnaTacka pm = u(m);
        if (vanSaIsteStrane(oblast, {&pa, &pm, &pb})) {
            otvorena = false;
            return;
        }
        const bool sve = konacna(pa) && konacna(pb) && konacna(pm);
        if (sve && odstupanjeOdTetive(pm, pa, pb) <= odstupanje) {
            const TacnaTacka p1 = u(a + (m - a) / 2), p3 = u(m + (b - m) / 2);
            if (konacna(p1) && konacna(p3) && odstupanjeOdTetive(p1, pa, pb) <= odstupanje &&
                odstupanjeOdTetive(p3, pa, pb) <= odstupanje) {
                tetiva(pa, pb);
                return;
            }
        }
        // So deep, a piece that still strays spans a jump (a pole, where the curve leaves for
        // infinity and comes back from the other side): a break, never a chord across.
        if (dubina >= 60 || !(m > a && m < b)) {
            otvorena = false;
            return;
        }
        deli(a, pa, m, pm, dubina + 1);
        deli(m, pm, b, pb, dubina + 1);
    }
};

}  // namespace

Lomljene uzorciKrive(const TackaKrive& kriva, double od, double dokle, double korak,
                     const Oblast& oblast, double odstupanje) {
    Uzorkovanje z{kriva, oblast, odstupanje, {}};
    if (!(dokle > od) || !(korak > 0) || !std::isfinite(od) || !std::isfinite(dokle)) return {};
    const double n = std::min(NAJVISE_TEMENA / 2, std::ceil((dokle - od) / korak));
    TacnaTacka pa = z.u(od);
    for (int i = 1; i <= static_cast<int>(n); ++i) {
        const double a = od + (dokle - od) * (i - 1) / n, b = od + (dokle - od) * i / n;
        const TacnaTacka pb = z.u(b);
        z.deli(a, pa, b, pb, 0);
        pa = pb;
    }
    return std::move(z.luci);
}
