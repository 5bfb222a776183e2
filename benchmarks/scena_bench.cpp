// A scene of N points or N circles, added through the ordinary add operations, shown by the
// ordinary viewer: merenje measures what one more object costs per frame.
//   scena_bench tacke|krugovi N

#include "pregled.h"
#include "scena.h"

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const bool saKrugovima = std::strcmp(argv[1], "krugovi") == 0;
    const long n = std::atol(argv[2]);
    R = 5;
    dodajKrug(PLAVA, Krug(O, R));
    for (long i = 0; i < n; ++i) {
        // Spread over the circle of inversion so every object is inside the view.
        const float x = static_cast<float>(i % 97) / 97 * 8 - 4;
        const float y = static_cast<float>(i % 89) / 89 * 8 - 4;
        if (saKrugovima) {
            dodajKrug(static_cast<Boja>(i % 10), Krug(Tacka(x, y), 0.5f));
        } else {
            dodajTacku(static_cast<Boja>(i % 10), Tacka(x, y));
        }
    }
    int brojArgumenata = 1;
    pokreniPrikaz(brojArgumenata, argv);
    return 0;
}
