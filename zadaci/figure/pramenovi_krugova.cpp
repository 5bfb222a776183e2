/*
 * Draws two orthogonal pencils of circles set by the handles A and B, and on request their images
 * under inversion in the circle about A through B. Keys and typed numbers change one shared
 * StanjePramena, which gradnja reads each time it builds the drawing. The pencils are computed
 * first, then coloured, then put into words, and the wording depends on the kind chosen. When A
 * and B coincide there is no pencil, and the drawing stops at a message.
 */
#include "pramenovi_krugova.h"

#include "jezik.h"
#include "pramenovi.h"

namespace {

struct StanjePramena {
    VrstaPramena vrsta = VrstaPramena::GRANICNE_TACKE;
    bool inverzija = false;
};

StanjePramena& stanje(Istrazivac& p) { return stanjePrograma<StanjePramena>(p); }
const StanjePramena& stanje(const Istrazivac& p) { return stanjePrograma<StanjePramena>(p); }

// An image in red, the circle or the line it is.
void dodajSliku(const SlikaKrive& s, Crtez& c) {
    // The image of a circle or line may be either a circle or a line, so the kind is tested here;
    // an image of any other kind adds nothing.
    if (s.vrsta == VrstaSlike::KRUG) c.krugovi.push_back({s.krug, CRVENA});
    if (s.vrsta == VrstaSlike::PRAVA) c.prave.push_back({s.prava, CRVENA});
}

// The pencil in its colour, and where k is given its images in k.
void dodaj(const Pramen& p, Boja boja, const KrugInverzije* k, Crtez& c) {
    for (const TacanKrug& krug : p.krugovi) {
        c.krugovi.push_back({krug, boja});
        // A null k means that inversion is off and only the pencil itself is drawn.
        if (k != nullptr) dodajSliku(slikaKruga(krug, *k), c);
    }
    for (const TacnaPrava& prava : p.prave) {
        c.prave.push_back({prava, boja});
        if (k != nullptr) dodajSliku(slikaPrave(prava, *k), c);
    }
}

// The circle handed in by the frame goes unused, since this figure inverts in its own circle,
// which follows A and B.
void gradnja(const Istrazivac& program, const KrugInverzije&, Crtez& c) {
    const Tacka &ra = program.rucke[0], &rb = program.rucke[1];
    const TacnaTacka a{ra.x, ra.y}, b{rb.x, rb.y};
    const StanjePramena& s = stanje(program);
    Pramen prvi, drugi;
    // Fills both pencils: prvi is the kind asked for, drugi the one orthogonal to it.
    pramenovi(s.vrsta, a, b, prvi, drugi);
    const std::string ab =
        oblikuj(prevedi("A%s i B%s"), {tackaZaIspis(a.x, a.y), tackaZaIspis(b.x, b.y)});
    // An empty first pencil is the sign that A and B coincide. Leaving here also keeps the circle
    // about A through B from being built with radius zero.
    if (prvi.krugovi.empty()) {
        c.opis = oblikuj(prevedi("%s se poklapaju, nema pramena"), {ab});
        return;
    }
    const KrugInverzije k = inverzijaPramena(a, b);
    if (s.inverzija) c.krugovi.push_back({{k.x, k.y, k.r}, PLAVA});
    // The first pencil is purple and the second orange whatever the kind, and the texts below name
    // the colours in that order; swapping the two calls would make them wrong.
    dodaj(prvi, BOJA_PREDMETA, s.inverzija ? &k : nullptr, c);
    dodaj(drugi, NARANDZASTA, s.inverzija ? &k : nullptr, c);
    // KROZ_TACKE and GRANICNE_TACKE describe the same two families with the colours exchanged:
    // what is purple in one is orange in the other.
    switch (s.vrsta) {
        case VrstaPramena::KROZ_TACKE:
            c.opis = oblikuj(prevedi("krugovi kroz %s i prava AB (ljubicasti) i ortogonalni "
                                     "na njih, sa granicnim tackama A i B, i simetrala duzi AB "
                                     "(narandzasti)"),
                             {ab});
            break;
        case VrstaPramena::GRANICNE_TACKE:
            c.opis = oblikuj(prevedi("krugovi sa granicnim tackama %s i simetrala duzi AB "
                                     "(ljubicasti) i ortogonalni na njih, kroz A i B, i prava AB "
                                     "(narandzasti)"),
                             {ab});
            break;
        case VrstaPramena::DODIRNI:
            c.opis =
                oblikuj(prevedi("krugovi koji dodiruju pravu AB u A, za %s, i ta prava "
                                "(ljubicasti), i ortogonalni na njih, koji dodiruju normalu u A, "
                                "i ta normala (narandzasti)"),
                        {ab});
            break;
    }
    if (!s.inverzija) return;
    c.opis +=
        oblikuj(prevedi("; inverzija u krugu oko A kroz B, poluprecnika %s: "), {brojZaIspis(k.r)});
    // A, the centre of inversion, goes to infinity, so circles through A become lines. In the
    // touching case both pencils pass through A, hence two sets of parallel lines. Otherwise B
    // lies on the circle of inversion and stays fixed, so lines pass through it and the other
    // pencil's circles close around it.
    c.opis += s.vrsta == VrstaPramena::DODIRNI
                  ? prevedi("oba pramena postaju paralelne prave")
                  : prevedi(
                        "krugovi kroz A postaju prave kroz B, krugovi sa granicnim tackama A "
                        "i B koncentricni krugovi oko B");
}

// The kind is a template argument, so each key gets a plain function of its own, and jeVrsta tells
// whether that kind is the current one.
template <VrstaPramena V>
bool vrstaTasterom(Istrazivac& p) {
    stanje(p).vrsta = V;
    return true;
}
template <VrstaPramena V>
bool jeVrsta(const Istrazivac& p) {
    return stanje(p).vrsta == V;
}

}  // namespace

Istrazivac istrazivacPramenova() {
    Istrazivac i{{Tacka(-2, 0), Tacka(2, 0)}, {"A", "B"}, gradnja};
    // Has to hold a StanjePramena before a key, a number or gradnja runs, since they all reach it
    // through stanje.
    i.vlastito = StanjePramena{};
    i.saKrugomInverzije = false;
    i.tasteri = {{'1', 0, prevedi("Kroz dve tacke"), vrstaTasterom<VrstaPramena::KROZ_TACKE>,
                  jeVrsta<VrstaPramena::KROZ_TACKE>},
                 {'2', 0, prevedi("Dodirni"), vrstaTasterom<VrstaPramena::DODIRNI>,
                  jeVrsta<VrstaPramena::DODIRNI>},
                 {'3', 0, prevedi("Granicne tacke"), vrstaTasterom<VrstaPramena::GRANICNE_TACKE>,
                  jeVrsta<VrstaPramena::GRANICNE_TACKE>},
                 {'i', 0, prevedi("Inverzija"),
                  [](Istrazivac& p) {
                      stanje(p).inverzija = !stanje(p).inverzija;
                      return true;
                  },
                  [](const Istrazivac& p) { return stanje(p).inverzija; }}};
    // PRAMEN is the enum's value plus one, so the enumerators must keep the order of keys 1, 2 and
    // 3: reordering them would change what existing numbers mean.
    i.brojevi = {
        {"PRAMEN", [](const Istrazivac& p) { return static_cast<int>(stanje(p).vrsta) + 1; },
         [](int n, Istrazivac& p) {
             // Refused before the cast, so vrsta can't take a value outside the three kinds; a
             // refused number leaves the state as it was. PRAMEN=3 passes and stores the
             // enumerator with value 2.
             if (n < 1 || n > 3) return false;
             stanje(p).vrsta = static_cast<VrstaPramena>(n - 1);
             return true;
         },
         prevedi("PRAMEN je 1 (kroz dve tacke), 2 (dodirni) ili 3 (granicne tacke)")},
        {"INVERZIJA", [](const Istrazivac& p) { return stanje(p).inverzija ? 1 : 0; },
         [](int n, Istrazivac& p) {
             if (n != 0 && n != 1) return false;
             stanje(p).inverzija = n == 1;
             return true;
         },
         prevedi("INVERZIJA je 0 ili 1")}};
    return i;
}
