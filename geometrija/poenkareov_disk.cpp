#include "poenkareov_disk.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>

namespace {

using Kompleks = std::complex<double>;

// Division and modulus written out, so that every build rounds them alike (a library's complex
// division scales in a way of its own).
Kompleks podeli(Kompleks a, Kompleks b) {
    const double n = std::norm(b);
    return {(a.real() * b.real() + a.imag() * b.imag()) / n,
            (a.imag() * b.real() - a.real() * b.imag()) / n};
}
double modul(Kompleks z) { return std::sqrt(std::norm(z)); }

// e^(ix) for x from 0 to 2 pi, by the Taylor series about the nearest multiple of pi / 2 (to a
// few units in the last place): the same bits in every build, as the vertices the tiling is
// drawn from must be (the libraries' sines differ in the last bit, and at a vertex on an axis
// that bit is drawn).
Kompleks naKrugu(double x) {
    const double k = std::floor(x / (M_PI / 2) + 0.5);
    const double y = x - k * (M_PI / 2), y2 = y * y;
    double c = 0, s = 0;
    for (int n = 20; n >= 2; n -= 2) c = (1 - c) * y2 / (n * (n - 1));
    for (int n = 21; n >= 3; n -= 2) s = (1 - s) * y2 / (n * (n - 1));
    c = 1 - c;
    s = y * (1 - s);
    switch (static_cast<int>(k) & 3) {
        case 0:
            return {c, s};
        case 1:
            return {-s, c};
        case 2:
            return {-c, -s};
        default:
            return {s, -c};
    }
}

// The unit disk's coordinates of a point of the plane, and back.
Kompleks uJedinicni(const Disk& d, TacnaTacka t) { return {(t.x - d.x) / d.r, (t.y - d.y) / d.r}; }
TacnaTacka uRavan(const Disk& d, Kompleks z) {
    return {d.x + d.r * z.real(), d.y + d.r * z.imag()};
}

constexpr double NAJVECI_POLUPRECNIK = 1e8;

// The line through a and b in the unit disk: its circle's centre c = m + t n lies on the
// perpendicular bisector (m the midpoint, n the unit normal, h half of |ab|), and meets the
// boundary at right angles, |c|^2 = 1 + r^2 with r^2 = t^2 + h^2: t = (1 + h^2 - |m|^2) / 2 m.n.
// Near the boundary this keeps the digits that a determinant of a and b would lose.
struct JedinicnaPrava {
    bool precnik = false;
    Kompleks c{};
    double r = 0;
    Kompleks smer{};  // the diameter's unit direction
};

JedinicnaPrava jedinicnaPrava(Kompleks a, Kompleks b) {
    JedinicnaPrava p;
    const Kompleks m = (a + b) / 2.0, u = b - a;
    const double h = modul(u) / 2;
    const Kompleks n = Kompleks(-u.imag(), u.real()) / (2 * h);
    const double mn = m.real() * n.real() + m.imag() * n.imag();
    const double t = (1 + h * h - std::norm(m)) / (2 * mn);
    if (std::isfinite(t) && std::fabs(t) < NAJVECI_POLUPRECNIK) {
        p.c = m + t * n;
        p.r = std::sqrt(t * t + h * h);
        return p;
    }
    p.precnik = true;
    p.smer = u / (2 * h);
    return p;
}

Kompleks odraz(const JedinicnaPrava& p, Kompleks z) {
    if (p.precnik) return p.smer * p.smer * std::conj(z);
    return p.c + podeli(p.r * p.r, std::conj(z - p.c));
}

// A tile in the unit disk: its centre and vertices.
struct JedinicnaPloca {
    Kompleks sredina;
    std::vector<Kompleks> temena;
};

double velicina(const JedinicnaPloca& p) {
    double v = 0;
    for (const Kompleks& t : p.temena) v = std::max(v, modul(t - p.sredina));
    return v;
}

// The tiles found, by their centres on a grid of cells smaller than the smallest tile: a centre
// computed twice lands in the same cell or the next one. The cells hashed into a fixed number of
// chains, each tile linked to the next of its chain.
class Nadjene {
public:
    explicit Nadjene(double celija) : celija_(celija), glave_(LANACA, -1) {}
    // The index of the tile about z, or -1.
    long nadji(Kompleks z, const std::vector<JedinicnaPloca>& ploce) const {
        const long i = kljuc(z.real()), j = kljuc(z.imag());
        for (long di = -1; di <= 1; ++di)
            for (long dj = -1; dj <= 1; ++dj)
                for (long k = glave_[lanac(i + di, j + dj)]; k >= 0;
                     k = sledeci_[static_cast<std::size_t>(k)])
                    if (modul(ploce[static_cast<std::size_t>(k)].sredina - z) < celija_) return k;
        return -1;
    }
    // Tiles are added in the order of their indices, from 0.
    void dodaj(Kompleks z) {
        long& glava = glave_[lanac(kljuc(z.real()), kljuc(z.imag()))];
        sledeci_.push_back(glava);
        glava = static_cast<long>(sledeci_.size()) - 1;
    }

private:
    static constexpr std::size_t LANACA = 1 << 16;
    long kljuc(double x) const { return static_cast<long>(std::floor(x / celija_)); }
    static std::size_t lanac(long i, long j) {
        const auto h = static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ULL ^
                       static_cast<std::uint64_t>(j) * 0xC2B2AE3D27D4EB4FULL;
        return static_cast<std::size_t>(h >> 48) & (LANACA - 1);
    }
    double celija_;
    std::vector<long> glave_, sledeci_;
};

bool seku(const Oblast& a, const Oblast& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// What a side covers of the plane: its end points' box, and its circle's box where the arc
// between them bulges farther.
Oblast oblastIvice(const IvicaPloce& i) {
    Oblast o{std::min(i.a.x, i.b.x), std::min(i.a.y, i.b.y), std::max(i.a.x, i.b.x),
             std::max(i.a.y, i.b.y)};
    if (i.prava.precnik) return o;
    const TacanKrug& k = i.prava.krug;
    // The arc is shorter than a half circle, so it lies within the chord's box widened by its
    // height, which is at most the chord's half length.
    const double tetiva = modul({i.b.x - i.a.x, i.b.y - i.a.y});
    const double visina = k.r - std::sqrt(std::max(0.0, k.r * k.r - tetiva * tetiva / 4));
    return {o.minX - visina, o.minY - visina, o.maxX + visina, o.maxY + visina};
}

HiperbolickaPrava uRavni(const Disk& d, const JedinicnaPrava& p) {
    HiperbolickaPrava h;
    h.precnik = p.precnik;
    if (p.precnik) {
        h.prava = {d.x, d.y, p.smer.real(), p.smer.imag()};
        h.kraj1 = uRavan(d, p.smer);
        h.kraj2 = uRavan(d, -p.smer);
        return h;
    }
    h.krug = {d.x + d.r * p.c.real(), d.y + d.r * p.c.imag(), d.r * p.r};
    // The boundary points: from the circle's centre, at the angle whose cosine is r / |c|
    // either side of the direction to the disk's centre.
    const double ugao = std::atan2(-p.c.imag(), -p.c.real());
    const double pola = std::atan2(1.0, p.r);
    const Kompleks k1 = p.c + std::polar(p.r, ugao + pola), k2 = p.c + std::polar(p.r, ugao - pola);
    h.kraj1 = uRavan(d, k1 / modul(k1));
    h.kraj2 = uRavan(d, k2 / modul(k2));
    return h;
}

}  // namespace

double hiperbolickoRastojanje(const Disk& d, TacnaTacka a, TacnaTacka b) {
    const Kompleks z = uJedinicni(d, a), w = uJedinicni(d, b);
    return 2 * std::atanh(modul(z - w) / modul(1.0 - std::conj(z) * w));
}

bool hiperbolickaPrava(const Disk& d, TacnaTacka a, TacnaTacka b, HiperbolickaPrava& p) {
    if (modul({a.x - b.x, a.y - b.y}) <= TOLERANCIJA) return false;
    p = uRavni(d, jedinicnaPrava(uJedinicni(d, a), uJedinicni(d, b)));
    return true;
}

TacnaTacka odrazUPravoj(const HiperbolickaPrava& p, TacnaTacka t) {
    if (p.precnik) return odrazUPravoj(p.prava, t);
    const Kompleks c{p.krug.x, p.krug.y}, z{t.x, t.y};
    const Kompleks w = c + podeli(p.krug.r * p.krug.r, std::conj(z - c));
    return {w.real(), w.imag()};
}

TacnaTacka translacijaDiska(const Disk& d, TacnaTacka c, TacnaTacka t) {
    const Kompleks a = uJedinicni(d, c), z = uJedinicni(d, t);
    return uRavan(d, podeli(z + a, 1.0 + std::conj(a) * z));
}

bool hiperbolickoPoplocavanje(int p, int q) { return p >= 3 && q >= 3 && (p - 2) * (q - 2) > 4; }

double stranicaPoplocavanja(int p, int q) {
    return 2 * std::acosh(std::cos(M_PI / p) / std::sin(M_PI / q));
}

double poluprecnikPloce(int p, int q) {
    return std::acosh(1 / (std::tan(M_PI / p) * std::tan(M_PI / q)));
}

void poplocavanje(const Disk& d, int p, int q, TacnaTacka c, double najmanja,
                  const Oblast& vidljivo, std::size_t najvise, Poplocavanje& rezultat) {
    rezultat = {};
    if (!hiperbolickoPoplocavanje(p, q) || !(d.r > 0)) return;
    const double granica = std::max(najmanja / d.r, 1e-6);
    // The tile about the centre, a vertex straight above it, moved to c.
    // tanh(R / 2) = sqrt((cosh R - 1) / (cosh R + 1)), cosh R = cot(pi / p) cot(pi / q).
    const Kompleks up = naKrugu(M_PI / p), uq = naKrugu(M_PI / q);
    const double ch = up.real() * uq.real() / (up.imag() * uq.imag());
    const double r = std::sqrt((ch - 1) / (ch + 1));
    const Kompleks a = uJedinicni(d, c);
    const auto pomeri = [&](Kompleks z) { return podeli(z + a, 1.0 + std::conj(a) * z); };
    JedinicnaPloca prva{pomeri(0), {}};
    for (int k = 0; k < p; ++k)
        prva.temena.push_back(pomeri(r * naKrugu(M_PI / 2 + 2 * M_PI * k / p)));

    // What lies beyond a side, away from the tile's centre: the part of the disk inside the
    // side's circle, where the centre is outside it (else, and for a diameter, the disk).
    // A tile the view shows is reached through sides beyond each of which it lies (those the
    // segment from the first centre to it crosses), so a tile found through a side beyond
    // which the view shows nothing need not be reached out from there.
    const Oblast celo{d.x - d.r, d.y - d.r, d.x + d.r, d.y + d.r};
    const auto izaStranice = [&](const JedinicnaPrava& prava, Kompleks sredina) {
        if (prava.precnik || modul(sredina - prava.c) < prava.r) return seku(celo, vidljivo);
        const double x = d.x + d.r * prava.c.real(), y = d.y + d.r * prava.c.imag();
        const double rr = d.r * prava.r;
        const Oblast krug{std::max(x - rr, celo.minX), std::max(y - rr, celo.minY),
                          std::min(x + rr, celo.maxX), std::min(y + rr, celo.maxY)};
        return seku(krug, vidljivo);
    };
    std::vector<JedinicnaPloca> ploce{prva};
    std::vector<bool> razvijena{false}, uRedu{true};
    Nadjene nadjene(granica / 4);
    nadjene.dodaj(prva.sredina);
    // The tiles to reach out from, in the order found: nearer ones first.
    std::vector<std::size_t> red{0};
    for (std::size_t sledeca = 0; sledeca < red.size(); ++sledeca) {
        const std::size_t i = red[sledeca];
        razvijena[i] = true;
        const std::size_t n = ploce[i].temena.size();
        for (std::size_t k = 0; k < n; ++k) {
            const Kompleks u = ploce[i].temena[k], v = ploce[i].temena[(k + 1) % n];
            const JedinicnaPrava stranica = jedinicnaPrava(u, v);
            const Kompleks s = odraz(stranica, ploce[i].sredina);
            long j = nadjene.nadji(s, ploce);
            if (j < 0) {
                if (ploce.size() >= najvise) {
                    rezultat.potpuno = false;
                } else {
                    JedinicnaPloca nova{s, {}};
                    for (const Kompleks& t : ploce[i].temena)
                        nova.temena.push_back(odraz(stranica, t));
                    j = static_cast<long>(ploce.size());
                    ploce.push_back(std::move(nova));
                    razvijena.push_back(false);
                    uRedu.push_back(false);
                    nadjene.dodaj(s);
                }
            }
            if (j >= 0) {
                const auto jj = static_cast<std::size_t>(j);
                if (!uRedu[jj] && velicina(ploce[jj]) >= granica &&
                    izaStranice(stranica, ploce[i].sredina)) {
                    uRedu[jj] = true;
                    red.push_back(jj);
                }
            }
            // The first of the side's two tiles to be reached from draws it.
            if (j >= 0 && razvijena[static_cast<std::size_t>(j)]) continue;
            IvicaPloce iv{uRavan(d, u), uRavan(d, v), uRavni(d, stranica)};
            if (seku(oblastIvice(iv), vidljivo)) rezultat.ivice.push_back(iv);
        }
    }
    for (const JedinicnaPloca& pl : ploce) {
        Ploca x{uRavan(d, pl.sredina), {}};
        for (const Kompleks& t : pl.temena) x.temena.push_back(uRavan(d, t));
        rezultat.ploce.push_back(std::move(x));
    }
}
