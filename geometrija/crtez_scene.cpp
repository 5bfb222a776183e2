#include "crtez_scene.h"

#include "crtanje.h"
#include "scena.h"

#include <cmath>

Crtez crtezScene() {
    Crtez c;
    c.redomListi = true;
    for (const Krug& k : krugovi) {
        if (!konacna(k.centar)) continue;
        c.krugovi.push_back({{k.centar.x, k.centar.y, k.poluprecnik}, k.boja});
        // Paper tells the roles apart by their lines, the palette's blue dashed as the circle of
        // inversion; the design draws a circle to invert in the same blue, which stays that blue
        // as a shade of its own, a plain line.
        const bool inverzije = k.centar.x == 0 && k.centar.y == 0 && std::fabs(k.poluprecnik) == R;
        if (k.boja == PLAVA && !inverzije) {
            c.krugovi.back().boja = BEZ_BOJE;
            bojaPalete(PLAVA, c.krugovi.back().nijansa);
        }
    }
    for (const Prava& l : prave) {
        // As the viewer draws it: from 100 directions back to 100 on.
        const double x = l.tacka.x, y = l.tacka.y, ux = l.pravac.x, uy = l.pravac.y;
        c.duzi.push_back({x - 100 * ux, y - 100 * uy, x + 100 * ux, y + 100 * uy, l.boja});
    }
    for (const Duz& d : duzi) c.duzi.push_back({d.a.x, d.a.y, d.b.x, d.b.y, d.boja});
    for (const Tacka& t : tacke) c.tacke.push_back({t, t.boja, ""});
    return c;
}
