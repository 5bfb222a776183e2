#include "inverzija_slike.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The plane point under normalized device coordinates (nx, ny) of the matrix m: the two
// equations x_clip = nx w_clip, y_clip = ny w_clip, solved for (x, y) with z = 0; then the point
// must lie in front of the eye and between the clipping planes. Apart by what depends on nx
// alone and on ny alone, which a frame computes once a column and once a row.
struct Kolona {
    double a11, a12, b1;
};
struct Red {
    double a21, a22, b2;
};
Kolona kolona(const double m[16], double nx) {
    return {nx * m[3] - m[0], nx * m[7] - m[4], m[12] - nx * m[15]};
}
Red red(const double m[16], double ny) {
    return {ny * m[3] - m[1], ny * m[7] - m[5], m[13] - ny * m[15]};
}
// The last determinant's reciprocal is kept: in a view that does not tilt the plane it is one
// for the whole frame, and a frame would divide by it a million times.
struct Reciprocna {
    double d = 0, inv = 0;
};
inline bool tackaZaNdc(const double m[16], const Kolona& k, const Red& r, Reciprocna& rec,
                       double& x, double& y) {
    const double d = k.a11 * r.a22 - k.a12 * r.a21;
    if (!(d != 0)) return false;
    if (d != rec.d) rec = {d, 1 / d};
    const double inv = rec.inv;
    x = (k.b1 * r.a22 - k.a12 * r.b2) * inv;
    y = (k.a11 * r.b2 - k.b1 * r.a21) * inv;
    const double w = m[3] * x + m[7] * y + m[15];
    if (!(w > 0) || !(std::abs(x) <= DBL_MAX) || !(std::abs(y) <= DBL_MAX)) return false;
    const double z = m[2] * x + m[6] * y + m[14];
    return z >= -w && z <= w;
}

// The picture's pixels as a frame looks them up, its numbers taken out once (and multiplied,
// not divided: a frame looks up a million points).
class Trazenje {
public:
    explicit Trazenje(const SlikaURavni& s)
        : r_(s.raster.get()),
          x0_(s.x),
          vrh_(s.y + s.visina()),
          uPikselu_(r_ != nullptr && s.sirina > 0 ? r_->sirina / s.sirina : 0),
          ima_(r_ != nullptr && r_->sirina > 0 && r_->visina > 0 && s.sirina > 0) {}
    bool nadji(double x, double y, Rgba& boja) const {
        if (!ima_) return false;
        const double u = (x - x0_) * uPikselu_;
        const double v = (vrh_ - y) * uPikselu_;
        // Compared before the conversion: a point far out is no pixel at all.
        if (!(u >= 0 && u < r_->sirina && v >= 0 && v < r_->visina)) return false;
        const Rgba& b = r_->u(static_cast<int>(u), static_cast<int>(v));
        if (b[3] < 128) return false;  // a transparent pixel is no picture
        boja = b;
        return true;
    }

private:
    const Raster* r_;
    double x0_, vrh_, uPikselu_;  // pixels a unit of the plane
    bool ima_;
};

Rgba pola(const Rgba& a, const Rgba& b) {
    Rgba c;
    for (std::size_t i = 0; i < 4; ++i) c[i] = static_cast<std::uint8_t>((a[i] + b[i] + 1) / 2);
    return c;
}

// Where a point's inverse can fall on the picture at all: at a distance from O between the
// picture's nearest and farthest points', so the point's own squared distance q between
// r^4 / farthest^2 and r^4 / nearest^2. Widened by far more than rounding moves an inverse, so
// that no point whose inverse is on the picture is passed over; most of a window is outside.
void dometInverzne(const SlojSlike& s, double& qOd, double& qDo) {
    const SlikaURavni& p = s.slika;
    const KrugInverzije& k = s.krug;
    const double x0 = p.x - k.x, x1 = p.x + p.sirina - k.x;
    const double y0 = p.y - k.y, y1 = p.y + p.visina() - k.y;
    const double bx = std::max({x0, 0.0, -x1}), by = std::max({y0, 0.0, -y1});
    const double dx = std::max(std::abs(x0), std::abs(x1)),
                 dy = std::max(std::abs(y0), std::abs(y1));
    const double r4 = k.r * k.r * (k.r * k.r);
    const double blize = bx * bx + by * by, dalje = dx * dx + dy * dy;
    constexpr double RUB = 1e-6;
    qOd = dalje > 0 ? r4 / dalje * (1 - RUB) : 0;
    qDo = blize > 0 ? r4 / blize * (1 + RUB) : HUGE_VAL;
    if (!std::isfinite(qOd) || !std::isfinite(qDo) || !(qOd <= qDo)) {
        qOd = 0;
        qDo = HUGE_VAL;
    }
}

// The columns [od, dokle) of a row whose points may fall in one of the boxes: in a view that does
// not tilt the plane (m[3] = m[7] = 0) a row's points go evenly from its first column's point a
// to its last's b, so the columns outside are found, not computed, and stay the background.
// Widened by a column each way and the boxes by far more than rounding moves a point.
struct Kutija {
    double minX, minY, maxX, maxY;
};
void kolonePodKutijama(TacnaTacka a, TacnaTacka b, int w, const std::vector<Kutija>& kutije,
                       int& od, int& dokle) {
    double tOd = 2, tDo = -1;  // of the part of the row from a (0) to b (1), over all boxes
    const double rub =
        1e-6 * (1 + std::max({std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y)}));
    for (const Kutija& k : kutije) {
        double t0 = 0, t1 = 1;
        const double p[2] = {a.x, a.y}, d[2] = {b.x - a.x, b.y - a.y};
        const double lo[2] = {k.minX - rub, k.minY - rub}, hi[2] = {k.maxX + rub, k.maxY + rub};
        for (int i = 0; i < 2 && t0 <= t1; ++i) {
            if (d[i] == 0) {
                if (!(p[i] >= lo[i] && p[i] <= hi[i])) t1 = -1;
                continue;
            }
            const double u = (lo[i] - p[i]) / d[i], v = (hi[i] - p[i]) / d[i];
            t0 = std::max(t0, std::min(u, v));
            t1 = std::min(t1, std::max(u, v));
        }
        if (!(t0 <= t1)) continue;
        tOd = std::min(tOd, t0);
        tDo = std::max(tDo, t1);
    }
    od = 0;
    dokle = 0;
    if (!(tOd <= tDo)) return;
    const double n = w - 1;
    od = std::max(0, static_cast<int>(std::floor(tOd * n)) - 1);
    dokle = std::min(w, static_cast<int>(std::ceil(tDo * n)) + 2);
}

}  // namespace

bool bojaSlike(const SlikaURavni& s, double x, double y, Rgba& boja) {
    return Trazenje(s).nadji(x, y, boja);
}

Raster izvrniSliku(const SlojSlike& s, const StanjePogleda& p, Rgba pozadina) {
    const int w = std::max(p.viewport[2], 0), h = std::max(p.viewport[3], 0);
    Raster prozor(w, h, pozadina);
    double m[16];
    proizvodPogleda(p, m);
    std::vector<Kolona> kolone(static_cast<std::size_t>(w));
    for (int i = 0; i < w; ++i)
        kolone[static_cast<std::size_t>(i)] = kolona(m, 2 * (i + 0.5) / w - 1);
    const Trazenje trazenje(s.slika);
    const KrugInverzije& k = s.krug;
    const double r2 = k.r * k.r;
    const bool slika = s.prikaz != PrikazSlike::INVERZNA;
    const bool inverzna = s.prikaz != PrikazSlike::SLIKA;
    double qOd = 0, qDo = 0;
    dometInverzne(s, qOd, qDo);
    Reciprocna rec;
    // What a pixel can show lies in the picture or, its inverse there, within sqrt(qDo) of O.
    std::vector<Kutija> kutije;
    const SlikaURavni& sp = s.slika;
    if (slika) kutije.push_back({sp.x, sp.y, sp.x + sp.sirina, sp.y + sp.visina()});
    if (inverzna && std::isfinite(qDo)) {
        const double d = std::sqrt(qDo);
        kutije.push_back({k.x - d, k.y - d, k.x + d, k.y + d});
    }
    const bool ravno = m[3] == 0 && m[7] == 0 && w > 1 && (!inverzna || std::isfinite(qDo)) &&
                       std::all_of(kutije.begin(), kutije.end(), [](const Kutija& b) {
                           return std::isfinite(b.minX) && std::isfinite(b.minY) &&
                                  std::isfinite(b.maxX) && std::isfinite(b.maxY);
                       });
    for (int j = 0; j < h; ++j) {
        const Red r = red(m, 2 * (j + 0.5) / h - 1);
        int od = 0, dokle = w;
        TacnaTacka prva, poslednja;
        if (ravno && tackaZaNdc(m, kolone.front(), r, rec, prva.x, prva.y) &&
            tackaZaNdc(m, kolone.back(), r, rec, poslednja.x, poslednja.y))
            kolonePodKutijama(prva, poslednja, w, kutije, od, dokle);
        Rgba* piksel = &prozor.u(0, j) + od;
        for (int i = od; i < dokle; ++i, ++piksel) {
            double x, y;
            if (!tackaZaNdc(m, kolone[static_cast<std::size_t>(i)], r, rec, x, y)) continue;
            Rgba b;
            if (slika && trazenje.nadji(x, y, b)) *piksel = b;
            if (!inverzna) continue;
            // The inverse of the point: O itself has none.
            const double dx = x - k.x, dy = y - k.y, q = dx * dx + dy * dy;
            if (!(q > 0) || !(q >= qOd && q <= qDo)) continue;
            const double f = r2 / q;
            if (!trazenje.nadji(k.x + f * dx, k.y + f * dy, b)) continue;
            // Over the picture half and half; over nothing half transparent, so that the
            // painter's blend lets the background show through.
            if (!slika) {
                *piksel = b;
            } else if ((*piksel)[3] == 0) {
                *piksel = {b[0], b[1], b[2], 128};
            } else {
                *piksel = pola(b, *piksel);
            }
        }
    }
    return prozor;
}

namespace {

// A colour from a hue in turns (0 to 1), at full saturation and the given lightness.
Rgba nijansa(double ton, double svetlo) {
    const double h = 6 * (ton - std::floor(ton));
    const auto kanal = [&](double pomak) {
        const double t = std::fmod(h + pomak, 6.0);
        const double c = std::clamp(std::min(t, 4 - t), 0.0, 1.0);
        return static_cast<std::uint8_t>(std::lround(255 * (svetlo + (1 - svetlo) * c * 0.85)));
    };
    return {kanal(5), kanal(3), kanal(1), 255};
}

}  // namespace

std::shared_ptr<const Raster> ugradjenaSlika(const std::string& ime) {
    constexpr int N = VELICINA_UGRADJENE;
    auto r = std::make_shared<Raster>(N, N);
    if (ime == "sahovnica") {
        // Eight columns of eight hues, eight rows from dark to light, the squares in turn
        // lighter, and a dark line between them: no two squares alike.
        constexpr int POLJE = N / 8;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                const int red = y / POLJE, kolona = x / POLJE;
                // Lines 3 pixels wide, which a picture drawn at a third of its size still shows.
                const bool ivica = x % POLJE < 3 || y % POLJE < 3 || x >= N - 3 || y >= N - 3;
                Rgba b = nijansa(kolona / 8.0, 0.05 + 0.08 * red + ((red + kolona) % 2) * 0.12);
                if (ivica) b = {40, 40, 40, 255};
                r->u(x, y) = b;
            }
        return r;
    }
    if (ime == "polarna") {
        // Rings every 32 pixels of radius in hues of their own, light and dark sectors of 15
        // degrees in turn, and nothing past the outer ring.
        const double c = N / 2.0;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                const double dx = x + 0.5 - c, dy = c - (y + 0.5);
                const double rho = std::hypot(dx, dy);
                if (rho >= c) {
                    r->u(x, y) = {0, 0, 0, 0};
                    continue;
                }
                const int prsten = static_cast<int>(rho / 32);
                double ugao = std::atan2(dy, dx) * 180 / M_PI;
                if (ugao < 0) ugao += 360;
                const int isecak = static_cast<int>(ugao / 15);
                const bool ivica =
                    std::fmod(rho, 32) < 3 || std::fmod(ugao, 15) * rho * M_PI / 180 < 3;
                r->u(x, y) = ivica ? Rgba{40, 40, 40, 255}
                                   : nijansa(prsten / 8.0, isecak % 2 == 0 ? 0.55 : 0.15);
            }
        return r;
    }
    return nullptr;
}
