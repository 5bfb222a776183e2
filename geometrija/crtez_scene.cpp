#include "crtez_scene.h"

#include "scena.h"

Crtez crtezScene() {
    Crtez c;
    c.redomListi = true;
    for (const Krug& k : krugovi)
        if (konacna(k.centar))
            c.krugovi.push_back({{k.centar.x, k.centar.y, k.poluprecnik}, k.boja});
    for (const Prava& l : prave) {
        // As the viewer draws it: from 100 directions back to 100 on.
        const double x = l.tacka.x, y = l.tacka.y, ux = l.pravac.x, uy = l.pravac.y;
        c.duzi.push_back({x - 100 * ux, y - 100 * uy, x + 100 * ux, y + 100 * uy, l.boja});
    }
    for (const Duz& d : duzi) c.duzi.push_back({d.a.x, d.a.y, d.b.x, d.b.y, d.boja});
    for (const Tacka& t : tacke) c.tacke.push_back({t, t.boja, ""});
    return c;
}
