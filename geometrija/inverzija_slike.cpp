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
inline bool tackaZaNdc(const double m[16], const Kolona& k, const Red& r, double& x, double& y) {
    const double d = k.a11 * r.a22 - k.a12 * r.a21;
    if (!(d != 0)) return false;
    const double inv = 1 / d;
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
    for (int j = 0; j < h; ++j) {
        const Red r = red(m, 2 * (j + 0.5) / h - 1);
        Rgba* piksel = &prozor.u(0, j);
        for (int i = 0; i < w; ++i, ++piksel) {
            double x, y;
            if (!tackaZaNdc(m, kolone[static_cast<std::size_t>(i)], r, x, y)) continue;
            Rgba b;
            if (slika && trazenje.nadji(x, y, b)) *piksel = b;
            if (!inverzna) continue;
            // The inverse of the point: O itself has none.
            const double dx = x - k.x, dy = y - k.y, q = dx * dx + dy * dy;
            if (!(q > 0)) continue;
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
