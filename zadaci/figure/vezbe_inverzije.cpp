#include "vezbe_inverzije.h"

#include "jezik.h"
#include "koraci_inverzne_tacke.h"
#include "okruzenje.h"
#include "vezbe.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

// The handles: the image point; the image circle's centre and a point of it; two points of the
// image line. Those the answer does not use are out of the figure.
enum Rucka { SLIKA, CENTAR, NA_KRUGU, PRVA, DRUGA, RUCKI };
constexpr Boja BOJA_ODGOVORA = 1;  // green: the answer as it is placed

struct Vezba {
    int seme = 1;
    bool zadato = false;  // the teacher's seed: every set the same rounds
    int nivo = 1;
    std::vector<Runda> runde;
    int runda = 0;  // RUNDI_U_SETU once the set is over
    bool provereno = false;
    Oblik odgovor = Oblik::TACKA;
    std::vector<Ocena> ocene;
    double pocetak = 0, trajanje = 0;
};

Vezba& vezba(Istrazivac& p) { return stanjePrograma<Vezba>(p); }
const Vezba& vezba(const Istrazivac& p) { return stanjePrograma<Vezba>(p); }
bool gotovo(const Vezba& v) { return v.runda >= RUNDI_U_SETU; }

double sekunde() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int novoSeme() {
    std::random_device izvor;
    return 1 + static_cast<int>(izvor() % NAJVECE_SEME);
}

TacnaTacka tacka(const Tacka& t) { return {t.x, t.y}; }

// Where the answer's handles start: A' on A, the others on the object's middle (a circle's
// centre, the foot of O on a line), so that where they start says nothing of the image.
void postaviOdgovor(Istrazivac& p) {
    const Vezba& v = vezba(p);
    for (Tacka& t : p.rucke) t = Tacka(NAN, NAN);
    if (gotovo(v)) return;
    const Runda& r = v.runde[static_cast<std::size_t>(v.runda)];
    if (v.odgovor == Oblik::TACKA) {
        p.rucke[SLIKA] = zaokruzena(r.tacka);
        return;
    }
    TacnaTacka s{r.krug.x, r.krug.y};
    if (oblikPredmeta(r.vrsta) == Oblik::PRAVA) {
        const double t = (r.k.x - r.prava.x) * r.prava.ux + (r.k.y - r.prava.y) * r.prava.uy;
        s = {r.prava.x + t * r.prava.ux, r.prava.y + t * r.prava.uy};
    }
    const TacnaTacka dalje{s.x + r.k.r / 2, s.y};
    if (v.odgovor == Oblik::KRUG) {
        p.rucke[CENTAR] = zaokruzena(s);
        p.rucke[NA_KRUGU] = zaokruzena(dalje);
    } else {
        p.rucke[PRVA] = zaokruzena(s);
        p.rucke[DRUGA] = zaokruzena(dalje);
    }
}

void pocniRundu(Istrazivac& p) {
    Vezba& v = vezba(p);
    v.provereno = false;
    if (!gotovo(v))
        v.odgovor = oblikPredmeta(v.runde[static_cast<std::size_t>(v.runda)].vrsta) == Oblik::TACKA
                        ? Oblik::TACKA
                        : Oblik::KRUG;
    postaviOdgovor(p);
}

void pocniSet(Istrazivac& p) {
    Vezba& v = vezba(p);
    if (!v.zadato) v.seme = novoSeme();
    v.runde = rundeVezbe(static_cast<std::uint64_t>(v.seme), v.nivo);
    v.runda = 0;
    v.ocene.clear();
    v.pocetak = sekunde();
    v.trajanje = 0;
    pocniRundu(p);
}

const char* imeVrste(VrstaRunde v) {
    switch (v) {
        case VrstaRunde::TACKA_UNUTRA:
            return "tacka_unutra";
        case VrstaRunde::TACKA_SPOLJA:
            return "tacka_spolja";
        case VrstaRunde::TACKA_BLIZU_KRUGA:
            return "tacka_blizu_kruga";
        case VrstaRunde::TACKA_BLIZU_CENTRA:
            return "tacka_blizu_centra";
        case VrstaRunde::PRAVA_VAN_CENTRA:
            return "prava_van_centra";
        case VrstaRunde::PRAVA_KROZ_CENTAR:
            return "prava_kroz_centar";
        case VrstaRunde::KRUG_KROZ_CENTAR:
            return "krug_kroz_centar";
        case VrstaRunde::KRUG_VAN_CENTRA:
            return "krug_van_centra";
        default:
            return "krug_ortogonalan";
    }
}
const char* imeOblika(Oblik o) {
    return o == Oblik::TACKA ? "tacka" : o == Oblik::PRAVA ? "prava" : "krug";
}

// With that many decimals, as a script reads it.
std::string decimalno(double v, int decimala) {
    char t[48];
    std::snprintf(t, sizeof t, "%.*f", decimala, v);
    return t;
}

// The set's score: its rounds' points, rounded once.
int rezultat(const Vezba& v) {
    double zbir = 0;
    for (const Ocena& o : v.ocene) zbir += o.poeni;
    return static_cast<int>(std::lround(zbir));
}

// What a line for a script says of a round, and what the page gets, once it is checked.
void javiRundu(const Vezba& v, const Odgovor& o, const Ocena& c) {
    const Runda& r = v.runde[static_cast<std::size_t>(v.runda)];
    const bool ima = c.dobarOblik && c.odredjen;
    const std::string greska = ima ? decimalno(c.greska, 4) : "-";
    const std::string udeo = ima ? decimalno(c.udeo, 4) : "-";
    const std::string poeni = decimalno(c.poeni, 1);
    javiRezultat("vezba: runda=" + std::to_string(v.runda + 1) + " vrsta=" + imeVrste(r.vrsta) +
                     " odgovor=" + imeOblika(o.oblik) + " greska=" + greska + " udeo=" + udeo +
                     " poeni=" + poeni,
                 std::string("{\"vrsta\": \"runda\", \"runda\": ") + std::to_string(v.runda + 1) +
                     ", \"zadatak\": \"" + imeVrste(r.vrsta) + "\", \"odgovor\": \"" +
                     imeOblika(o.oblik) + "\", \"greska\": " + (ima ? greska : "null") +
                     ", \"udeo\": " + (ima ? udeo : "null") + ", \"poeni\": " + poeni + "}");
}

void javiKraj(const Vezba& v) {
    std::string red, udeli;
    for (const Ocena& o : v.ocene) {
        const bool ima = o.dobarOblik && o.odredjen;
        red += (red.empty() ? "" : ",") + (ima ? decimalno(o.udeo, 4) : std::string("-"));
        udeli += (udeli.empty() ? "" : ", ") + (ima ? decimalno(o.udeo, 4) : std::string("null"));
    }
    const std::string vreme = std::to_string(std::lround(v.trajanje));
    javiRezultat(
        "vezba: kraj seme=" + std::to_string(v.seme) + " nivo=" + std::to_string(v.nivo) +
            " rezultat=" + std::to_string(rezultat(v)) + " vreme=" + vreme + " udeli=" + red,
        "{\"vrsta\": \"kraj\", \"seme\": " + std::to_string(v.seme) + ", \"nivo\": " +
            std::to_string(v.nivo) + ", \"rezultat\": " + std::to_string(rezultat(v)) +
            ", \"najvise\": " + std::to_string(RUNDI_U_SETU * static_cast<int>(POENA_ZA_RUNDU)) +
            ", \"vreme\": " + vreme + ", \"udeli\": [" + udeli + "]}");
}

Odgovor odgovor(const Istrazivac& p) {
    const Vezba& v = vezba(p);
    const std::vector<Tacka>& r = p.rucke;
    switch (v.odgovor) {
        case Oblik::TACKA:
            return {Oblik::TACKA, tacka(r[SLIKA]), tacka(r[SLIKA])};
        case Oblik::KRUG:
            return {Oblik::KRUG, tacka(r[CENTAR]), tacka(r[NA_KRUGU])};
        default:
            return {Oblik::PRAVA, tacka(r[PRVA]), tacka(r[DRUGA])};
    }
}

bool proveri(Istrazivac& p) {
    Vezba& v = vezba(p);
    if (gotovo(v) || v.provereno) return false;
    const Odgovor o = odgovor(p);
    const Ocena c = oceni(v.runde[static_cast<std::size_t>(v.runda)], o);
    v.ocene.push_back(c);
    v.provereno = true;
    javiRundu(v, o, c);
    return true;
}
bool mozeProvera(const Istrazivac& p) { return !gotovo(vezba(p)) && !vezba(p).provereno; }

bool dalje(Istrazivac& p) {
    Vezba& v = vezba(p);
    if (gotovo(v)) {
        pocniSet(p);
        return true;
    }
    if (!v.provereno) return false;
    ++v.runda;
    if (gotovo(v)) {
        v.trajanje = sekunde() - v.pocetak;
        javiKraj(v);
    }
    pocniRundu(p);
    return true;
}
bool mozeDalje(const Istrazivac& p) { return gotovo(vezba(p)) || vezba(p).provereno; }

// The answer as a circle or as a line, for an object that is not a point, before the check.
template <Oblik O>
bool biraj(Istrazivac& p) {
    Vezba& v = vezba(p);
    if (gotovo(v) || v.provereno || v.odgovor == Oblik::TACKA || v.odgovor == O) return false;
    v.odgovor = O;
    postaviOdgovor(p);
    return true;
}
template <Oblik O>
bool jeOdgovor(const Istrazivac& p) {
    return vezba(p).odgovor == O;
}
bool mozeBirati(const Istrazivac& p) {
    const Vezba& v = vezba(p);
    return !gotovo(v) && !v.provereno && v.odgovor != Oblik::TACKA;
}

std::string zadatak(const Runda& r) {
    switch (r.vrsta) {
        case VrstaRunde::TACKA_UNUTRA:
            return prevedi("tacka A je unutar kruga inverzije");
        case VrstaRunde::TACKA_SPOLJA:
            return prevedi("tacka A je van kruga inverzije");
        case VrstaRunde::TACKA_BLIZU_KRUGA:
            return prevedi("tacka A je blizu kruga inverzije");
        case VrstaRunde::TACKA_BLIZU_CENTRA:
            return prevedi("tacka A je blizu centra O");
        case VrstaRunde::PRAVA_VAN_CENTRA:
            return prevedi("prava ne prolazi kroz O");
        case VrstaRunde::PRAVA_KROZ_CENTAR:
            return prevedi("prava prolazi kroz O");
        case VrstaRunde::KRUG_KROZ_CENTAR:
            return prevedi("krug K prolazi kroz O");
        case VrstaRunde::KRUG_VAN_CENTRA:
            return prevedi("krug K ne prolazi kroz O");
        default:
            return prevedi("krug K sece krug inverzije pod pravim uglom");
    }
}

// The rule that gives the answer, said after the check beside the construction drawn.
std::string savet(const Runda& r) {
    switch (oblikPredmeta(r.vrsta) == Oblik::TACKA ? VrstaRunde::TACKA_UNUTRA : r.vrsta) {
        case VrstaRunde::TACKA_UNUTRA:
            return prevedi("A' je na polupravoj OA, a |OA| |OA'| = r^2.");
        case VrstaRunde::PRAVA_VAN_CENTRA:
            return prevedi(
                "Slika prave van O je krug kroz O; njegov precnik iz O ide do slike "
                "F' podnozja F normale iz O na pravu.");
        case VrstaRunde::PRAVA_KROZ_CENTAR:
            return prevedi("Prava kroz O je sama svoja slika.");
        case VrstaRunde::KRUG_KROZ_CENTAR:
            return prevedi(
                "Slika kruga kroz O je prava normalna na precnik iz O, kroz sliku D' "
                "njegovog drugog kraja D.");
        case VrstaRunde::KRUG_VAN_CENTRA:
            return prevedi(
                "Slika kruga van O je krug: tacke kruga na pravoj kroz O i centar idu "
                "u krajeve precnika slike.");
        default:
            return prevedi(
                "Krug normalan na krug inverzije je sam svoja slika: tangente iz O ga "
                "dodiruju na krugu inverzije, u tackama T1 i T2.");
    }
}

// What the round's words say: the task, and once checked, how near the answer was and why.
std::string opisRunde(const Vezba& v, const Runda& r) {
    std::string s =
        oblikuj(prevedi("Runda %1$s od %2$s: %3$s; postavite sliku."),
                {std::to_string(v.runda + 1), std::to_string(RUNDI_U_SETU), zadatak(r)});
    if (v.odgovor != Oblik::TACKA && !v.provereno)
        s += prevedi(" Slika kao krug: centar S i tacka T (k); kao prava: tacke P i Q (l).");
    s += prevedi(" Enter: proveri.");
    if (!v.provereno) return s;
    const Ocena& c = v.ocene.back();
    const std::string poeni = decimalno(c.poeni, 1);
    if (!c.dobarOblik)
        s += " " + std::string(oblikSlike(r.vrsta) == Oblik::KRUG
                                   ? prevedi("Slika je krug, a ne prava: 0 poena.")
                                   : prevedi("Slika je prava, a ne krug: 0 poena."));
    else if (!c.odredjen)
        s += " " + std::string(v.odgovor == Oblik::KRUG
                                   ? prevedi("S i T su ista tacka, to nije krug: 0 poena.")
                                   : prevedi("P i Q su ista tacka, to nije prava: 0 poena."));
    else
        s += " " + oblikuj(prevedi("Greska %1$s (%2$s%% poluprecnika): %3$s od %4$s poena."),
                           {brojZaIspis(c.greska), decimalno(100 * c.udeo, 1), poeni,
                            decimalno(POENA_ZA_RUNDU, 0)});
    return s + " " + savet(r) + prevedi(" Razmaknica: dalje.");
}

// The construction's lines from O through what gives the image, and the points on them.
void konstrukcija(const Runda& r, Crtez& c) {
    const TacnaTacka o{r.k.x, r.k.y};
    const auto duz = [&](TacnaTacka a, TacnaTacka b) {
        c.duzi.push_back({a.x, a.y, b.x, b.y, POMOCNA});
    };
    const auto slika = [&](TacnaTacka t) {
        TacnaTacka s{NAN, NAN};
        slikaTacke(t.x, t.y, r.k, s.x, s.y);
        return s;
    };
    // The far one of two points, a little past it.
    const auto zrak = [&](TacnaTacka a, TacnaTacka b) {
        const TacnaTacka d =
            std::hypot(a.x - o.x, a.y - o.y) > std::hypot(b.x - o.x, b.y - o.y) ? a : b;
        duz(o, {o.x + 1.1 * (d.x - o.x), o.y + 1.1 * (d.y - o.y)});
    };
    switch (oblikPredmeta(r.vrsta) == Oblik::TACKA ? VrstaRunde::TACKA_UNUTRA : r.vrsta) {
        case VrstaRunde::TACKA_UNUTRA:
            zrak(r.tacka, slika(r.tacka));
            break;
        case VrstaRunde::PRAVA_VAN_CENTRA: {
            const double t = (o.x - r.prava.x) * r.prava.ux + (o.y - r.prava.y) * r.prava.uy;
            const TacnaTacka f{r.prava.x + t * r.prava.ux, r.prava.y + t * r.prava.uy};
            zrak(f, slika(f));
            c.tacke.push_back({zaokruzena(f), POMOCNA, "F"});
            c.tacke.push_back({zaokruzena(slika(f)), CRVENA, "F'"});
            break;
        }
        case VrstaRunde::KRUG_KROZ_CENTAR:
        case VrstaRunde::KRUG_VAN_CENTRA: {
            const double d = std::hypot(r.krug.x - o.x, r.krug.y - o.y);
            const double ux = (r.krug.x - o.x) / d, uy = (r.krug.y - o.y) / d;
            const TacnaTacka bliza{r.krug.x - r.krug.r * ux, r.krug.y - r.krug.r * uy};
            const TacnaTacka dalja{r.krug.x + r.krug.r * ux, r.krug.y + r.krug.r * uy};
            zrak(dalja, slika(dalja));
            c.tacke.push_back({zaokruzena(dalja), POMOCNA, "D"});
            c.tacke.push_back({zaokruzena(slika(dalja)), CRVENA, "D'"});
            if (r.vrsta == VrstaRunde::KRUG_VAN_CENTRA) {
                zrak(bliza, slika(bliza));
                c.tacke.push_back({zaokruzena(bliza), POMOCNA, "E"});
                c.tacke.push_back({zaokruzena(slika(bliza)), CRVENA, "E'"});
            }
            break;
        }
        case VrstaRunde::KRUG_ORTOGONALAN: {
            // The tangent points: on both circles, r from O.
            const double d = std::hypot(r.krug.x - o.x, r.krug.y - o.y);
            const double ux = (r.krug.x - o.x) / d, uy = (r.krug.y - o.y) / d;
            const double a = r.k.r * r.k.r / d, h = std::sqrt(r.k.r * r.k.r - a * a);
            int i = 1;
            for (const double z : {1.0, -1.0}) {
                const TacnaTacka t{o.x + a * ux - z * h * uy, o.y + a * uy + z * h * ux};
                duz(o, t);
                c.tacke.push_back({zaokruzena(t), POMOCNA, "T" + std::to_string(i++)});
            }
            break;
        }
        default:
            break;
    }
}

// The farthest from O that the round's object and image reach, for the view.
double dokle(const Runda& r) {
    const TacnaTacka o{r.k.x, r.k.y};
    double d = 0;
    const auto tacka = [&](double x, double y) { d = std::fmax(d, std::hypot(x - o.x, y - o.y)); };
    const auto prava = [&](const TacnaPrava& p) {
        const double t = (o.x - p.x) * p.ux + (o.y - p.y) * p.uy;
        tacka(p.x + t * p.ux, p.y + t * p.uy);
    };
    const auto krug = [&](const TacanKrug& k) {
        d = std::fmax(d, std::hypot(k.x - o.x, k.y - o.y) + std::fabs(k.r));
    };
    if (oblikPredmeta(r.vrsta) == Oblik::TACKA) {
        const TacnaTacka s = slikaTackeRunde(r);
        tacka(r.tacka.x, r.tacka.y);
        tacka(s.x, s.y);
        return d;
    }
    if (oblikPredmeta(r.vrsta) == Oblik::PRAVA)
        prava(r.prava);
    else
        krug(r.krug);
    const SlikaKrive s = slikaRunde(r);
    if (s.vrsta == VrstaSlike::PRAVA) prava(s.prava);
    if (s.vrsta == VrstaSlike::KRUG) krug(s.krug);
    return d;
}

void gradnja(const Istrazivac& p, const KrugInverzije&, Crtez& c) {
    const Vezba& v = vezba(p);
    if (gotovo(v)) {
        // The rounds' errors as shares of the radius, "-" where the answer was no image.
        std::string greske;
        for (const Ocena& o : v.ocene)
            greske +=
                (greske.empty() ? "" : ", ") +
                (o.dobarOblik && o.odredjen ? decimalno(100 * o.udeo, 1) + "%" : std::string("-"));
        c.opis = oblikuj(prevedi("Kraj seta: %1$s od %2$s poena, za %3$s s; greske po rundama: "
                                 "%4$s. Razmaknica: nov set."),
                         {std::to_string(rezultat(v)),
                          std::to_string(RUNDI_U_SETU * static_cast<int>(POENA_ZA_RUNDU)),
                          std::to_string(std::lround(v.trajanje)), greske});
        return;
    }
    const Runda& r = v.runde[static_cast<std::size_t>(v.runda)];
    c.krugovi.push_back({{r.k.x, r.k.y, r.k.r}, PLAVA});
    c.tacke.push_back({zaokruzena({r.k.x, r.k.y}), CRNA, "O"});
    switch (oblikPredmeta(r.vrsta)) {
        case Oblik::TACKA:
            c.tacke.push_back({zaokruzena(r.tacka), BOJA_PREDMETA, "A"});
            break;
        case Oblik::PRAVA:
            c.prave.push_back({r.prava, BOJA_PREDMETA});
            break;
        case Oblik::KRUG:
            c.krugovi.push_back({r.krug, BOJA_PREDMETA, "K"});
            break;
    }
    // The answer as it stands.
    const std::vector<Tacka>& h = p.rucke;
    if (v.odgovor == Oblik::KRUG) {
        const double rr =
            std::hypot(double(h[NA_KRUGU].x) - h[CENTAR].x, double(h[NA_KRUGU].y) - h[CENTAR].y);
        if (rr > 0) c.krugovi.push_back({{h[CENTAR].x, h[CENTAR].y, rr}, BOJA_ODGOVORA});
    }
    TacnaPrava m{};
    if (v.odgovor == Oblik::PRAVA && pravaKroz(h[PRVA], h[DRUGA], r.k, m))
        c.prave.push_back({m, BOJA_ODGOVORA});
    if (v.provereno) {
        konstrukcija(r, c);
        if (oblikSlike(r.vrsta) == Oblik::TACKA) {
            c.tacke.push_back({zaokruzena(slikaTackeRunde(r)), CRVENA, "A'"});
        } else {
            const SlikaKrive s = slikaRunde(r);
            if (s.vrsta == VrstaSlike::KRUG) c.krugovi.push_back({s.krug, CRVENA});
            if (s.vrsta == VrstaSlike::PRAVA) c.prave.push_back({s.prava, CRVENA});
        }
    }
    // The view: a square about O as large as the round's figure needs (so that it says
    // nothing of where the image is).
    const double pola = std::fmax(1.3 * r.k.r, 1.1 * dokle(r));
    for (const double z : {-1.0, 1.0})
        c.uPogledu.push_back(zaokruzena({r.k.x + z * pola, r.k.y + z * pola}));
    c.opis = opisRunde(v, r);
}

}  // namespace

Istrazivac vezbeInverzije() {
    Istrazivac i{std::vector<Tacka>(RUCKI, Tacka(NAN, NAN)), {"A'", "S", "T", "P", "Q"}, gradnja};
    i.saKrugomInverzije = false;
    i.stalno = "SEME=1";
    i.vlastito = Vezba{};
    pocniSet(i);
    i.tasteri = {
        {'\r', 0, prevedi("Proveri"), proveri, nullptr, mozeProvera},
        {' ', 0, prevedi("Dalje"), dalje, nullptr, mozeDalje, true},
        {'k', 0, prevedi("Krug"), biraj<Oblik::KRUG>, jeOdgovor<Oblik::KRUG>, mozeBirati},
        {'l', 0, prevedi("Prava"), biraj<Oblik::PRAVA>, jeOdgovor<Oblik::PRAVA>, mozeBirati}};
    i.brojevi = {{"SEME", [](const Istrazivac& p) { return vezba(p).seme; },
                  [](int n, Istrazivac& p) {
                      if (n < 0 || n > NAJVECE_SEME) return false;
                      vezba(p).seme = n;
                      vezba(p).zadato = true;
                      pocniSet(p);
                      return true;
                  },
                  oblikuj(prevedi("SEME je seme vezbi, ceo broj od 0 do %s: isto seme, iste runde"),
                          {std::to_string(NAJVECE_SEME)})},
                 {"NIVO", [](const Istrazivac& p) { return vezba(p).nivo; },
                  [](int n, Istrazivac& p) {
                      if (n < 1 || n > NAJVISI_NIVO) return false;
                      vezba(p).nivo = n;
                      pocniSet(p);
                      return true;
                  },
                  prevedi("NIVO je 1 (tacke), 2 (prave i krugovi) ili 3 (sve, krug inverzije "
                          "pomeren)")}};
    return i;
}
