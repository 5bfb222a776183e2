#include "inverzija_slike.h"

#include <algorithm>
#include <cmath>

namespace {

// P · MV, column by column as GL keeps them.
void proizvod(const double a[16], const double b[16], double c[16]) {
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 4; ++i) {
            double z = 0;
            for (int j = 0; j < 4; ++j) z += a[j * 4 + i] * b[k * 4 + j];
            c[k * 4 + i] = z;
        }
}

// The plane point under normalized device coordinates (nx, ny) of the matrix m: the two
// equations x_clip = nx w_clip, y_clip = ny w_clip, solved for (x, y) with z = 0; then the point
// must lie in front of the eye and between the clipping planes.
bool tackaZaNdc(const double m[16], double nx, double ny, double& x, double& y) {
    const double a11 = nx * m[3] - m[0], a12 = nx * m[7] - m[4], b1 = m[12] - nx * m[15];
    const double a21 = ny * m[3] - m[1], a22 = ny * m[7] - m[5], b2 = m[13] - ny * m[15];
    const double d = a11 * a22 - a12 * a21;
    if (!(d != 0)) return false;
    x = (b1 * a22 - a12 * b2) / d;
    y = (a11 * b2 - b1 * a21) / d;
    const double w = m[3] * x + m[7] * y + m[15];
    if (!(w > 0) || !std::isfinite(x) || !std::isfinite(y)) return false;
    const double z = (m[2] * x + m[6] * y + m[14]) / w;
    return z >= -1 && z <= 1;
}

Rgba pola(const Rgba& a, const Rgba& b) {
    Rgba c;
    for (std::size_t i = 0; i < 4; ++i) c[i] = static_cast<std::uint8_t>((a[i] + b[i] + 1) / 2);
    return c;
}

}  // namespace

bool bojaSlike(const SlikaURavni& s, double x, double y, Rgba& boja) {
    const Raster* r = s.raster.get();
    if (r == nullptr || r->sirina <= 0 || r->visina <= 0 || !(s.sirina > 0)) return false;
    const double piksel = s.sirina / r->sirina;
    const double u = (x - s.x) / piksel;
    const double v = (s.y + s.visina() - y) / piksel;
    // Compared before the conversion: a point far out is no pixel at all.
    if (!(u >= 0 && u < r->sirina && v >= 0 && v < r->visina)) return false;
    const Rgba& b = r->u(static_cast<int>(u), static_cast<int>(v));
    if (b[3] < 128) return false;  // a transparent pixel is no picture
    boja = b;
    return true;
}

bool tackaRavniUProzoru(const StanjePogleda& p, double x, double y, double& tx, double& ty) {
    if (p.viewport[2] <= 0 || p.viewport[3] <= 0) return false;
    double m[16];
    proizvod(p.projekcija, p.modelview, m);
    const double nx = 2 * (x - p.viewport[0]) / p.viewport[2] - 1;
    const double ny = 2 * (y - p.viewport[1]) / p.viewport[3] - 1;
    return tackaZaNdc(m, nx, ny, tx, ty);
}

Raster izvrniSliku(const SlojSlike& s, const StanjePogleda& p, Rgba pozadina) {
    const int w = std::max(p.viewport[2], 0), h = std::max(p.viewport[3], 0);
    Raster prozor(w, h, pozadina);
    double m[16];
    proizvod(p.projekcija, p.modelview, m);
    const KrugInverzije& k = s.krug;
    const double r2 = k.r * k.r;
    const bool slika = s.prikaz != PrikazSlike::INVERZNA;
    const bool inverzna = s.prikaz != PrikazSlike::SLIKA;
    for (int j = 0; j < h; ++j) {
        const double ny = 2 * (j + 0.5) / h - 1;
        for (int i = 0; i < w; ++i) {
            double x, y;
            if (!tackaZaNdc(m, 2 * (i + 0.5) / w - 1, ny, x, y)) continue;
            Rgba& piksel = prozor.u(i, j);
            Rgba b;
            if (slika && bojaSlike(s.slika, x, y, b)) piksel = b;
            if (!inverzna) continue;
            // The inverse of the point: O itself has none.
            const double dx = x - k.x, dy = y - k.y, q = dx * dx + dy * dy;
            if (!(q > 0)) continue;
            const double f = r2 / q;
            if (!bojaSlike(s.slika, k.x + f * dx, k.y + f * dy, b)) continue;
            // Over the picture half and half; over nothing half transparent, so that the
            // painter's blend lets the background show through.
            if (!slika) {
                piksel = b;
            } else if (piksel[3] == 0) {
                piksel = {b[0], b[1], b[2], 128};
            } else {
                piksel = pola(b, piksel);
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
