#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

// Colour codes 0..9 index the palette; any other value leaves the GL colour as it is.
using Boja = std::int32_t;

constexpr Boja CRVENA = 0;
constexpr Boja ZELENA = 1;
constexpr Boja PLAVA = 2;
constexpr Boja NARANDZASTA = 4;
constexpr Boja CRNA = 9;

// Intermediates are formed in double precision and rounded to single precision once, here.
constexpr float jednostruko(double v) { return static_cast<float>(v); }

// A point in space; also used as a direction vector.
struct Tacka {
    float x = 0;
    float y = 0;
    float z = 0;
    Boja boja = CRNA;

    Tacka() = default;
    Tacka(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
};

// A point of the plane in double precision, before it is rounded to be drawn.
struct TacnaTacka {
    double x, y;
};
// The point rounded once, as it is drawn.
inline Tacka zaokruzena(TacnaTacka t) { return Tacka(jednostruko(t.x), jednostruko(t.y)); }

// A curve given by its points at a parameter: false where it has none (at infinity).
using TackaKrive = std::function<bool(double t, TacnaTacka& tacka)>;

// Whether the point is one of the plane: both coordinates numbers (the image of the centre, and
// a handle that is not in the figure, are not).
inline bool konacna(const Tacka& t) { return std::isfinite(t.x) && std::isfinite(t.y); }

// The infinite line tacka + t * pravac; pravac is not normalised.
struct Prava {
    Tacka tacka;
    Tacka pravac;
    Boja boja = CRNA;

    Prava() = default;
    Prava(Tacka tacka_, Tacka pravac_) : tacka(tacka_), pravac(pravac_) {}
};

struct Duz {
    Tacka a;
    Tacka b;
    Boja boja = CRNA;
};

// A circle in the plane z = centar.z; the radius is kept with its sign.
struct Krug {
    Tacka centar;
    float poluprecnik = 0;
    Boja boja = CRNA;

    Krug() = default;
    Krug(Tacka centar_, float poluprecnik_) : centar(centar_), poluprecnik(poluprecnik_) {}
};
