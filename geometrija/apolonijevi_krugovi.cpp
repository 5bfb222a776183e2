#include "apolonijevi_krugovi.h"

#include <algorithm>
#include <cmath>

namespace {

// Solutions that touch within this, relative, are kept; nearer than this to each other, one.
constexpr double DODIR = 1e-9;
constexpr double ISTI = 1e-7;

// The lines tangent to both circles: two outer, two inner, where they exist.
std::vector<TacnaPrava> zajednickeTangente(const TacanKrug& a, const TacanKrug& b) {
    std::vector<TacnaPrava> t;
    const double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
    if (!(d > 0)) return t;
    const double ux = dx / d, uy = dy / d;
    for (const double znak : {1.0, -1.0}) {
        // The normal n of the line n.X + c = 0: n.A + c = ra, n.B + c = znak rb.
        const double cosinus = (znak * std::fabs(b.r) - std::fabs(a.r)) / d;
        if (std::fabs(cosinus) > 1) continue;
        const double sinus = std::sqrt((1 - cosinus) * (1 + cosinus));
        for (const double s : {sinus, -sinus}) {
            const double nx = ux * cosinus - uy * s, ny = uy * cosinus + ux * s;
            const double c = std::fabs(a.r) - (nx * a.x + ny * a.y);
            t.push_back({-c * nx, -c * ny, -ny, nx});
            if (s == 0) break;
        }
    }
    return t;
}

// The lines tangent to the circle and parallel to the line.
std::vector<TacnaPrava> tangenteParalelne(const TacnaPrava& p, const TacanKrug& k) {
    const double nx = -p.uy, ny = p.ux;
    return {{k.x + nx * k.r, k.y + ny * k.r, p.ux, p.uy},
            {k.x - nx * k.r, k.y - ny * k.r, p.ux, p.uy}};
}

}  // namespace

double odstupanjeOdDodira(const TacanKrug& a, const TacanKrug& b) {
    const double d = std::hypot(b.x - a.x, b.y - a.y), ra = std::fabs(a.r), rb = std::fabs(b.r);
    const double spolja = std::fabs(d - (ra + rb)), iznutra = std::fabs(d - std::fabs(ra - rb));
    return std::min(spolja, iznutra) / std::max({ra, rb, d});
}

std::vector<TacanKrug> resenjaApolonija(const TacanKrug krugovi[3], RedukcijaApolonija* prva) {
    std::vector<TacanKrug> resenja;
    // The smallest becomes the point P.
    int m = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(krugovi[i].r) < std::fabs(krugovi[m].r)) m = i;
    const TacanKrug& p = krugovi[m];
    const double r3 = std::fabs(p.r);
    const TacanKrug drugi[2] = {krugovi[(m + 1) % 3], krugovi[(m + 2) % 3]};
    // About P, in a circle as large as the figure, so that the images are of its size.
    const double k = std::max({r3, std::hypot(drugi[0].x - p.x, drugi[0].y - p.y),
                               std::hypot(drugi[1].x - p.x, drugi[1].y - p.y), 1.0});
    const KrugInverzije okoP{p.x, p.y, k};
    for (const double s1 : {1.0, -1.0})
        for (const double s2 : {1.0, -1.0}) {
            RedukcijaApolonija r{};
            r.okoP = okoP;
            bool moze = true;
            for (int i = 0; i < 2; ++i) {
                const double s = i == 0 ? s1 : s2;
                r.smanjeni[i] = {drugi[i].x, drugi[i].y, std::fabs(std::fabs(drugi[i].r) - s * r3)};
                if (!(r.smanjeni[i].r > 0)) r.smanjeni[i].r = 0;
                // A point stays a point: inverted, a point.
                double x, y;
                if (r.smanjeni[i].r == 0) {
                    if (!slikaTacke(drugi[i].x, drugi[i].y, okoP, x, y)) moze = false;
                    r.slike[i].vrsta = VrstaSlike::KRUG;
                    r.slike[i].krug = {x, y, 0};
                } else {
                    r.slike[i] = slikaKruga(r.smanjeni[i], okoP);
                    if (r.slike[i].vrsta == VrstaSlike::NEMA) moze = false;
                }
            }
            if (!moze) continue;
            std::vector<TacnaPrava> tangente;
            const bool prviPrava = r.slike[0].vrsta == VrstaSlike::PRAVA;
            const bool drugiPrava = r.slike[1].vrsta == VrstaSlike::PRAVA;
            if (!prviPrava && !drugiPrava) {
                tangente = zajednickeTangente(r.slike[0].krug, r.slike[1].krug);
            } else if (prviPrava != drugiPrava) {
                tangente = prviPrava ? tangenteParalelne(r.slike[0].prava, r.slike[1].krug)
                                     : tangenteParalelne(r.slike[1].prava, r.slike[0].krug);
            }
            for (const TacnaPrava& t : tangente) {
                const SlikaKrive nazad = slikaPrave(t, okoP);
                if (nazad.vrsta != VrstaSlike::KRUG) continue;  // a line through P: no circle
                const TacanKrug& s = nazad.krug;
                // Shrunk back by r3, the way that touches all three.
                for (const double rr : {s.r - r3, s.r + r3}) {
                    const TacanKrug kandidat{s.x, s.y, std::fabs(rr)};
                    if (!(kandidat.r > 0)) continue;
                    bool dodiruje = true;
                    for (int i = 0; i < 3; ++i)
                        dodiruje = dodiruje && odstupanjeOdDodira(kandidat, krugovi[i]) <= DODIR;
                    if (!dodiruje) continue;
                    const bool vec =
                        std::any_of(resenja.begin(), resenja.end(), [&](const TacanKrug& o) {
                            const double v = std::max({o.r, kandidat.r, 1.0});
                            return std::hypot(o.x - kandidat.x, o.y - kandidat.y) <= ISTI * v &&
                                   std::fabs(o.r - kandidat.r) <= ISTI * v;
                        });
                    if (vec) continue;
                    resenja.push_back(kandidat);
                    if (prva != nullptr && resenja.size() == 1) {
                        r.tangenta = t;
                        r.krozP = s;
                        r.resenje = kandidat;
                        *prva = r;
                    }
                }
            }
        }
    return resenja;
}
