#include "slobodan_crtez.h"

#include "jezik.h"

#include <cmath>
#include <iterator>
#include <memory>

namespace {

// The handles: the segment's and the triangle's A, B, C, the square's S and T; then O and R.
enum { A, B, C, S, T };
constexpr int OBLIKA = 4;  // none, segment, triangle, square

const char* const IMENA[] = {"A", "B", "C", "S", "T"};

// What the program keeps beside its handles: the strokes, the drawing mode, the shape; and the
// finished strokes with their images as one shared layer (all but the last stroke, which may be
// being drawn), built again only when they or the circle of inversion change.
struct Crtanje {
    std::vector<std::vector<Tacka>> potezi;
    bool crtanje = false;
    int oblik = 1;
    int izmena = 0;  // counts what takes strokes away (undo, clear)
    mutable std::shared_ptr<const SlojPoteza> sloj;
    mutable KrugInverzije slojZa{0, 0, -1};
    mutable std::size_t slojPoteza = 0;
    mutable int slojIzmena = -1;
};

void postaviOblik(int n, Istrazivac& program) {
    stanjePrograma<Crtanje>(program).oblik = n;
    std::vector<Tacka>& r = program.rucke;
    const Tacka nema(NAN, NAN);
    r[A] = n == 1 ? Tacka(2, 7) : n == 2 ? Tacka(3, 6) : nema;
    r[B] = n == 1 ? Tacka(8, 2) : n == 2 ? Tacka(8, 1) : nema;
    r[C] = n == 2 ? Tacka(9, 7) : nema;
    r[S] = n == 3 ? Tacka(6, 6) : nema;
    r[T] = n == 3 ? Tacka(8, 6) : nema;
}

// The shape's corners in order, as a closed outline but for the segment.
std::vector<Tacka> temenaOblika(const std::vector<Tacka>& r, int oblik) {
    switch (oblik) {
        case 1:
            return {r[A], r[B]};
        case 2:
            return {r[A], r[B], r[C], r[A]};
        case 3: {
            // T turned about S by quarter turns, in double and rounded once.
            const double dx = double(r[T].x) - r[S].x, dy = double(r[T].y) - r[S].y;
            std::vector<Tacka> v;
            const double smer[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
            for (int i = 0; i <= 4; ++i) {
                const double c = smer[i % 4][0], s = smer[i % 4][1];
                v.emplace_back(jednostruko(r[S].x + c * dx - s * dy),
                               jednostruko(r[S].y + s * dx + c * dy));
            }
            return v;
        }
        default:
            return {};
    }
}

// The image of a polyline, segment by segment, in red; of a single point, the point's.
template <typename Cilj>
void dodajSliku(const std::vector<Tacka>& temena, const KrugInverzije& k, Cilj& c) {
    if (temena.size() == 1) {
        double x, y;
        if (slikaTacke(temena[0].x, temena[0].y, k, x, y))
            c.tacke.push_back({Tacka(jednostruko(x), jednostruko(y)), CRVENA, ""});
        return;
    }
    for (std::size_t i = 0; i + 1 < temena.size(); ++i) {
        const SlikaDuzi s = slikaDuzi(temena[i], temena[i + 1], k);
        for (const TacanLuk& l : s.lukovi) c.lukovi.push_back({l, CRVENA});
        if (s.tackuPoTacku)
            c.krive.push_back(
                {tackeSlikeDuzi(temena[i], temena[i + 1], k), 0, 1, KORAK_DUZI, CRVENA});
    }
}

// A stroke and its image into the figure, or into the layer.
template <typename Cilj>
void dodajPotez(const std::vector<Tacka>& p, const KrugInverzije& k, Cilj& c) {
    c.potezi.push_back({p, BOJA_PREDMETA});
    if (p.size() == 1) c.tacke.push_back({p[0], BOJA_PREDMETA, ""});
    dodajSliku(p, k, c);
}

// The finished strokes' layer for the circle k, as it stands or built again.
std::shared_ptr<const SlojPoteza> slojZa(const Crtanje& s, const KrugInverzije& k) {
    const std::size_t gotovih = s.potezi.empty() ? 0 : s.potezi.size() - 1;
    if (gotovih == 0) return nullptr;
    const bool isti = s.sloj != nullptr && s.slojPoteza == gotovih && s.slojIzmena == s.izmena &&
                      s.slojZa.x == k.x && s.slojZa.y == k.y && s.slojZa.r == k.r;
    if (!isti) {
        auto sloj = std::make_shared<SlojPoteza>();
        for (std::size_t i = 0; i < gotovih; ++i) dodajPotez(s.potezi[i], k, *sloj);
        s.sloj = std::move(sloj);
        s.slojZa = k;
        s.slojPoteza = gotovih;
        s.slojIzmena = s.izmena;
    }
    return s.sloj;
}

// Each corner's image as a named red point (from the handles), and its words for the numbers
// (from the positions as typed, while the handles stay there).
std::string slikeTemena(const Istrazivac& program, const std::vector<int>& rucke,
                        const KrugInverzije& k, Crtez& c) {
    const KrugInverzije kt = tacanKrugInverzije(program);
    std::string s;
    for (const int i : rucke) {
        const std::string ime = IMENA[i];
        const Tacka& t = program.rucke[static_cast<std::size_t>(i)];
        const TacnaTacka tt = tacnaRucka(program, static_cast<std::size_t>(i));
        double x, y, tx, ty;
        s += s.empty() ? "" : ", ";
        if (!slikaTacke(t.x, t.y, k, x, y) || !slikaTacke(tt.x, tt.y, kt, tx, ty)) {
            s += oblikuj(prevedi("%s je centar kruga, nema slike"), {ime});
            continue;
        }
        // One too far for single precision is left out by the frame.
        c.tacke.push_back({Tacka(jednostruko(x), jednostruko(y)), CRVENA, ime + "'"});
        s += ime + "'" + tackaZaIspis(tx, ty);
    }
    return s;
}

// Handle i as the numbers have it.
std::string unesena(const Istrazivac& program, int i) {
    const TacnaTacka t = tacnaRucka(program, static_cast<std::size_t>(i));
    return tackaZaIspis(t.x, t.y);
}

// The square's other three corners and their images, in words: T turned about S as typed.
std::string ostalaTemena(const Istrazivac& program) {
    const KrugInverzije kt = tacanKrugInverzije(program);
    const TacnaTacka ts = tacnaRucka(program, S), tt = tacnaRucka(program, T);
    const double dx = tt.x - ts.x, dy = tt.y - ts.y;
    const double smer[3][2] = {{0, 1}, {-1, 0}, {0, -1}};
    std::string ostala;
    for (const auto& cs : smer) {
        const double x = ts.x + cs[0] * dx - cs[1] * dy, y = ts.y + cs[1] * dx + cs[0] * dy;
        double sx, sy;
        ostala += ostala.empty() ? "" : ", ";
        ostala += tackaZaIspis(x, y) + " -> " +
                  (slikaTacke(x, y, kt, sx, sy) ? tackaZaIspis(sx, sy)
                                                : std::string(prevedi("nema slike")));
    }
    return ostala;
}

void gradnja(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const Crtanje& s = stanjePrograma<Crtanje>(program);
    c.sloj = slojZa(s, k);
    if (!s.potezi.empty()) dodajPotez(s.potezi.back(), k, c);
    const std::vector<Tacka> temena = temenaOblika(r, s.oblik);
    c.opis = oblikuj(prevedi("crtanje (d): %s; potezi: %s"),
                     {s.crtanje ? prevedi("ukljuceno") : prevedi("iskljuceno"),
                      std::to_string(s.potezi.size())});
    if (temena.empty()) return;
    c.potezi.push_back({temena, BOJA_PREDMETA});
    dodajSliku(temena, k, c);
    if (s.oblik == 1) {
        c.opis += oblikuj(prevedi("; duz A%s B%s -> %s"), {unesena(program, A), unesena(program, B),
                                                           slikeTemena(program, {A, B}, k, c)});
    } else if (s.oblik == 2) {
        c.opis += oblikuj(prevedi("; trougao A%s B%s C%s -> %s"),
                          {unesena(program, A), unesena(program, B), unesena(program, C),
                           slikeTemena(program, {A, B, C}, k, c)});
    } else {
        c.opis +=
            oblikuj(prevedi("; kvadrat sa centrom S%s i temenom T%s -> %s"),
                    {unesena(program, S), unesena(program, T), slikeTemena(program, {S, T}, k, c)});
        c.opis += oblikuj(prevedi("; ostala temena %s"), {ostalaTemena(program)});
    }
}

// A handle of another shape stays out of the figure.
void pomeranje(Istrazivac& program, int i, Tacka zeljena) {
    std::vector<Tacka>& r = program.rucke;
    if (ruckaUCrtezu(r[static_cast<std::size_t>(i)])) r[static_cast<std::size_t>(i)] = zeljena;
}

bool crtanjeDaNe(Istrazivac& program) {
    Crtanje& s = stanjePrograma<Crtanje>(program);
    s.crtanje = !s.crtanje;
    return true;
}

bool ponisti(Istrazivac& program) {
    Crtanje& s = stanjePrograma<Crtanje>(program);
    if (s.potezi.empty()) return false;
    s.potezi.pop_back();
    ++s.izmena;
    return true;
}

bool obrisi(Istrazivac& program) {
    // All of it, and the memory with it.
    Crtanje& s = stanjePrograma<Crtanje>(program);
    std::vector<std::vector<Tacka>>().swap(s.potezi);
    s.sloj = nullptr;
    ++s.izmena;
    postaviOblik(0, program);
    return true;
}

template <int N>
bool oblikTasterom(Istrazivac& program) {
    postaviOblik(N, program);
    return true;
}

bool ukljuceno(const Istrazivac& program) { return stanjePrograma<Crtanje>(program).crtanje; }
bool imaPoteza(const Istrazivac& program) {
    return !stanjePrograma<Crtanje>(program).potezi.empty();
}
template <int N>
bool jeOblik(const Istrazivac& program) {
    return stanjePrograma<Crtanje>(program).oblik == N;
}
void pocni(Istrazivac& program, Tacka t) { stanjePrograma<Crtanje>(program).potezi.push_back({t}); }
void dodaj(Istrazivac& program, Tacka t) {
    std::vector<std::vector<Tacka>>& potezi = stanjePrograma<Crtanje>(program).potezi;
    if (!potezi.empty()) potezi.back().push_back(t);
}

}  // namespace

Istrazivac istrazivacSlobodnogCrteza() {
    Istrazivac i{std::vector<Tacka>(5), {std::begin(IMENA), std::end(IMENA)}, gradnja, pomeranje};
    i.vlastito = Crtanje{};
    postaviOblik(1, i);
    i.tasteri = {{'d', 0, prevedi("Crtanje"), crtanjeDaNe, ukljuceno},
                 {'u', 0, prevedi("Poništi potez"), ponisti, nullptr, imaPoteza},
                 {'x', 0, prevedi("Obriši sve"), obrisi},
                 {'1', 0, prevedi("Duž"), oblikTasterom<1>, jeOblik<1>},
                 {'2', 0, prevedi("Trougao"), oblikTasterom<2>, jeOblik<2>},
                 {'3', 0, prevedi("Kvadrat"), oblikTasterom<3>, jeOblik<3>}};
    i.brojevi = {{"OBLIK", [](const Istrazivac& p) { return stanjePrograma<Crtanje>(p).oblik; },
                  [](int n, Istrazivac& p) {
                      if (n < 0 || n >= OBLIKA) return false;
                      postaviOblik(n, p);
                      return true;
                  },
                  prevedi("OBLIK je 0 (nista), 1 (duz AB), 2 (trougao ABC) ili 3 (kvadrat sa "
                          "centrom S i temenom T)")}};
    i.opsezi = {prevedi("teme duzi ili trougla (OBLIK=1 ili 2)"),
                prevedi("teme duzi ili trougla (OBLIK=1 ili 2)"), prevedi("teme trougla (OBLIK=2)"),
                prevedi("centar kvadrata (OBLIK=3)"), prevedi("teme kvadrata (OBLIK=3)")};
    i.crtanje = {ukljuceno, pocni, dodaj};
    return saKrugomURuci(i);
}

const std::vector<std::vector<Tacka>>& poteziCrteza() {
    return stanjePrograma<Crtanje>(tekuceStanje().program).potezi;
}
