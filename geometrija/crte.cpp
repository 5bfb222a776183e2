#include "crte.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PUN_KRUG = 2 * M_PI;

// The part [od, dokle] of the segment p + t (q - p), t in [0, 1], inside the region.
bool uOblasti(TacnaTacka p, TacnaTacka q, const Oblast& o, double& od, double& dokle) {
    const double dx = q.x - p.x, dy = q.y - p.y;
    od = 0;
    dokle = 1;
    const double k[4] = {-dx, dx, -dy, dy};
    const double m[4] = {p.x - o.minX, o.maxX - p.x, p.y - o.minY, o.maxY - p.y};
    for (int i = 0; i < 4; ++i) {
        if (k[i] == 0) {
            if (m[i] < 0) return false;
            continue;
        }
        const double t = m[i] / k[i];
        if (k[i] < 0)
            od = std::max(od, t);
        else
            dokle = std::min(dokle, t);
    }
    return od < dokle;
}

// Polylines of dashes as they are laid along one polyline after another: a dash that reaches
// a segment's end goes on into the next.
struct Crtice {
    double puno, period;
    const Oblast& vidljivo;
    Lomljene luci;
    bool otvorena = false;  // the last dash reaches the end of the segment before

    // The segment p-q, which starts at length s along its polyline.
    void duz(TacnaTacka p, TacnaTacka q, double s) {
        const double d = std::hypot(q.x - p.x, q.y - p.y);
        if (!(d > 0) || !std::isfinite(d)) return;
        double od = 0, dokle = 0;
        if (!uOblasti(p, q, vidljivo, od, dokle)) {
            otvorena = false;
            return;
        }
        if (od > 0) otvorena = false;
        const auto tacka = [&](double duzina) {
            const double t = (duzina - s) / d;
            return TacnaTacka{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
        };
        const double a0 = s + od * d, b0 = s + dokle * d;
        bool naKraju = false;
        for (double k = std::floor(a0 / period); k * period < b0; ++k) {
            const double a = std::max(k * period, a0), b = std::min(k * period + puno, b0);
            if (!(a < b)) continue;
            if (otvorena && a == a0 && k * period < a0)
                luci.back().push_back(tacka(b));
            else
                luci.push_back({tacka(a), tacka(b)});
            otvorena = false;
            naKraju = b == b0 && dokle == 1;
        }
        otvorena = naKraju;
    }
};

}  // namespace

Crta crtaUloge(Boja boja) {
    switch (boja) {
        case PLAVA:
            return {1, 8, 4};
        case CRVENA:
            return {2, 0, 0};
        case NARANDZASTA:
            return {1, 2, 3};
        default:
            return {};
    }
}

Lomljene crticeKruga(double cx, double cy, double r, double puno, double period,
                     const Oblast& vidljivo, double odstupanje) {
    Lomljene luci;
    r = std::fabs(r);
    if (!(r > 0) || !(period > 0) || !(odstupanje > 0)) return luci;
    // A whole number of periods round the circle, so that no dash is cut at angle 0.
    const double n = std::max(1.0, std::round(PUN_KRUG * r / period));
    const double ugao = PUN_KRUG / n, crtica = std::min(ugao, puno / r);
    // Chords that stray at most odstupanje from the circle.
    const double korak = odstupanje >= r ? M_PI / 2 : 2 * std::acos(1 - odstupanje / r);
    for (const LukKruga& l : lukoviUOblasti(cx, cy, r, vidljivo)) {
        const double kraj = l.od + l.raspon;
        for (double k = std::floor(l.od / ugao); k * ugao < kraj; ++k) {
            const double a = std::max(k * ugao, l.od), b = std::min(k * ugao + crtica, kraj);
            if (!(a < b)) continue;
            const int delova = static_cast<int>(std::ceil((b - a) / korak));
            std::vector<TacnaTacka> v;
            v.reserve(static_cast<std::size_t>(delova) + 1);
            for (int i = 0; i <= delova; ++i) {
                const double u = a + (b - a) * i / delova;
                v.push_back({cx + r * std::cos(u), cy + r * std::sin(u)});
            }
            luci.push_back(std::move(v));
        }
    }
    return luci;
}

Lomljene crticePrave(double x, double y, double ux, double uy, double puno, double period,
                     const Oblast& vidljivo) {
    double ax, ay, bx, by;
    if (!(period > 0) || !odsecakPrave(x, y, ux, uy, vidljivo, ax, ay, bx, by)) return {};
    // From the line's own point, as the part in view starts there.
    const double d = std::hypot(ux, uy);
    Crtice c{puno, period, vidljivo, {}};
    c.duz({ax, ay}, {bx, by}, ((ax - x) * ux + (ay - y) * uy) / d);
    return c.luci;
}

Lomljene crticeDuzi(double ax, double ay, double bx, double by, double puno, double period,
                    const Oblast& vidljivo) {
    if (!(period > 0)) return {};
    Crtice c{puno, period, vidljivo, {}};
    c.duz({ax, ay}, {bx, by}, 0);
    return c.luci;
}

Lomljene crticeLomljenih(const Lomljene& luci, double puno, double period, const Oblast& vidljivo) {
    if (!(period > 0)) return {};
    Crtice c{puno, period, vidljivo, {}};
    for (const std::vector<TacnaTacka>& l : luci) {
        c.otvorena = false;
        double s = 0;
        for (std::size_t i = 1; i < l.size(); ++i) {
            c.duz(l[i - 1], l[i], s);
            s += std::hypot(l[i].x - l[i - 1].x, l[i].y - l[i - 1].y);
        }
    }
    return c.luci;
}
