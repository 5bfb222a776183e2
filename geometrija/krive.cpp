#include "krive.h"

#include "crtanje.h"

#include <GL/gl.h>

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

std::vector<Tacka> luk(double cx, double cy, double r, double od, double raspon, double korak) {
    const double n = std::min(NAJVISE_TEMENA, std::max(1.0, std::ceil(raspon / korak)));
    const int temena = static_cast<int>(n);
    std::vector<Tacka> l;
    l.reserve(static_cast<std::size_t>(temena) + 1);
    for (int i = 0; i <= temena; ++i) {
        const double u = od + raspon * i / n;
        l.emplace_back(jednostruko(cx + r * std::cos(u)), jednostruko(cy + r * std::sin(u)));
    }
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

void crtajLukoveKruga(double cx, double cy, double r, Boja boja, const Oblast& oblast,
                      double odstupanje) {
    postaviBoju(boja);
    for (const std::vector<Tacka>& l : luciKruga(cx, cy, r, oblast, odstupanje)) {
        glBegin(GL_LINE_STRIP);
        for (const Tacka& t : l) glVertex3f(t.x, t.y, 0);
        glEnd();
    }
}

void crtajOdsecakPrave(double x, double y, double ux, double uy, Boja boja, const Oblast& oblast) {
    Tacka a, b;
    if (!odsecakPrave(x, y, ux, uy, oblast, a, b)) return;
    postaviBoju(boja);
    glBegin(GL_LINES);
    glVertex3f(a.x, a.y, 0);
    glVertex3f(b.x, b.y, 0);
    glEnd();
}
