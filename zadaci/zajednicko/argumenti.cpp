/*
 * Splits the command line into GLUT's leading options and the program's own NAME=value arguments,
 * turns those into handle positions, and writes positions back in the same form. podeliArgumente
 * comes first and settles the language, since the refusals built later are translated text. A
 * setting with a name of its own has to be taken out of the list with izdvojiArgument before
 * procitajPolozaje runs, because that one refuses every name that is not a handle. Nothing is
 * printed here: a failure travels back to the caller as a message in greska.
 */
#include "argumenti.h"

#include "jezik.h"
#include "okruzenje.h"
#include "zapis_brojeva.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// These take two entries of argv, so each scan of the arguments has to step over the value as
// well.
const char* const GLUTOVE_SA_VREDNOSCU[] = {"-display", "-geometry"};
const char* const GLUTOVE_SAME[] = {"-direct", "-indirect", "-iconic", "-gldebug", "-sync"};
const char* const OPCIJE_GLUTA = zaPrevod(
    "opcije GLUT-a: -display EKRAN, -geometry SxV+X+Y, -direct, -indirect, -iconic, -gldebug, "
    "-sync");

// Compares whole strings: "-geometry=640x480" is not a GLUT option here and falls through to the
// program's own arguments, where its leading '-' gets it refused.
template <std::size_t N>
bool jedna(const char* a, const char* const (&opcije)[N]) {
    for (const char* o : opcije)
        if (std::strcmp(a, o) == 0) return true;
    return false;
}

// For the names A and B the list reads "A=x,y B=x,y". The limit is formatted from NAJVECI_BROJ, so
// the message follows the constant that procitajPolozaje tests against.
std::string dozvoljeno(const std::vector<std::string>& imena) {
    char granica[32];
    std::snprintf(granica, sizeof granica, "%.0f", NAJVECI_BROJ);
    std::string s;
    for (const std::string& i : imena) s += (s.empty() ? "" : " ") + i + "=x,y";
    // A page's address: its own handles and settings, never GLUT's options.
    if (naStranici())
        return imena.empty()
                   ? std::string(prevedi("samo jezik, platno i POGLED=... (kako ga Veza zapisuje): "
                                         "ovaj program nema tačaka koje se zadaju"))
                   : oblikuj(prevedi("%s (brojevi do %s po apsolutnoj vrednosti), POGLED=... "
                                     "(kako ga Veza zapisuje), jezik i platno"),
                             {s, granica});
    if (imena.empty())
        return oblikuj(prevedi("samo %s (program nema polozaja) i POGLED=... (pogled, kako ga "
                               "veza zapisuje)"),
                       {prevedi(OPCIJE_GLUTA)});
    return oblikuj(prevedi("%s (brojevi do %s po apsolutnoj vrednosti) i POGLED=... (pogled, "
                           "kako ga veza zapisuje)"),
                   {s, granica});
}

// X's geometry, [=][WxH][{+-}X{+-}Y], read strictly: whole numbers, every part whole.
bool procitajGeometriju(const char* g, long& sirina, long& visina, bool& velicina) {
    // Reads a run of at least one digit and leaves z just after it; without a digit, z and n stay
    // as they were.
    const auto cifre = [&](const char*& z, long& n) {
        if (*z < '0' || *z > '9') return false;
        n = 0;
        while (*z >= '0' && *z <= '9') {
            // Digits past this bound are consumed but not added, so n stays at or below 9999999
            // and a long of 32 bits cannot overflow.
            if (n < 1000000) n = n * 10 + (*z - '0');
            ++z;
        }
        return true;
    };
    const char* z = g;
    if (*z == '=') ++z;
    // The size is optional: "+10+20" leaves sirina and visina untouched and velicina false, so the
    // caller must look at velicina before using them.
    velicina = *z >= '0' && *z <= '9';
    if (velicina && (!cifre(z, sirina) || (*z != 'x' && *z != 'X') || !cifre(++z, visina)))
        return false;
    // "640x480" may end here; an empty string or a lone "=" has no size and is refused.
    if (*z == '\0') return velicina;
    // Offsets come as a pair or not at all: in "640x480+5" the second pass meets the end of the
    // string and fails.
    for (int i = 0; i < 2; ++i) {
        long pomak;
        if ((*z != '+' && *z != '-') || !cifre(++z, pomak)) return false;
    }
    return *z == '\0';
}

// Whether the decimal names something other than zero.
bool nijeNula(const std::string& t) {
    for (const char z : t) {
        // Only the digits before the exponent count: "0e5" is zero, "1e-60" is not.
        if (z == 'e' || z == 'E') break;
        if (z >= '1' && z <= '9') return true;
    }
    return false;
}

}  // namespace

// Makes an argument fit to quote in a one-line message: control characters become visible escapes,
// while bytes from 0x80 up pass unchanged, so UTF-8 letters survive.
std::string zaPoruku(const std::string& argument) {
    std::string s;
    for (const char z : argument) {
        // Plain char may be signed; without the cast a UTF-8 byte would be negative and pass the
        // test for c < 0x20.
        const auto c = static_cast<unsigned char>(z);
        if (c == '\n') {
            s += "\\n";
        } else if (c == '\t') {
            s += "\\t";
        } else if (c == '\r') {
            s += "\\r";
        } else if (c < 0x20 || c == 0x7f) {
            char e[8];
            std::snprintf(e, sizeof e, "\\x%02x", c);
            s += e;
        } else {
            s += z;
        }
    }
    return s;
}

std::string imePrograma(int argc, char** argv) {
    const std::string program = argc > 0 && argv[0] != nullptr ? argv[0] : "program";
    // With no slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return program.substr(program.rfind('/') + 1);
}

PodeljeniArgumenti podeliArgumente(int argc, char** argv) {
    PodeljeniArgumenti p;
    // The language first, so that every line after it, a refusal too, is in that language.
    for (int j = 1; j < argc; ++j) {
        // The value is skipped, so text after -display is never taken for the language even if it
        // begins with JEZIK=.
        if (jedna(argv[j], GLUTOVE_SA_VREDNOSCU)) {
            ++j;
        } else if (std::strncmp(argv[j], "JEZIK=", 6) == 0) {
            // An unknown code is passed over here; it is reported below, when izdvojiArgument
            // reads the same argument again.
            izaberiJezik(argv[j] + 6);
            break;
        }
    }
    int i = 0;
    // The program's name goes first because GLUT's initialisation expects an argv laid out like
    // that of main.
    if (argc > 0) p.glut.push_back(argv[i++]);
    while (i < argc) {
        const char* a = argv[i];
        if (jedna(a, GLUTOVE_SAME)) {
            p.glut.push_back(argv[i++]);
        } else if (jedna(a, GLUTOVE_SA_VREDNOSCU)) {
            if (i + 1 >= argc) {
                p.greska = oblikuj(prevedi("argument '%s': nedostaje mu vrednost; %s"),
                                   {a, prevedi(OPCIJE_GLUTA)});
                break;
            }
            if (std::strcmp(a, "-geometry") == 0) {
                p.geometrija = true;
                long sirina = 0, visina = 0;
                bool velicina = false;
                if (!procitajGeometriju(argv[i + 1], sirina, visina, velicina)) {
                    p.greska = oblikuj(prevedi("argument '-geometry %s': nije oblika SxV+X+Y "
                                               "(na primer 640x480+0+0)"),
                                       {zaPoruku(argv[i + 1])});
                    break;
                }
                if (velicina && (sirina < 1 || visina < 1 || sirina > NAJVECI_PROZOR ||
                                 visina > NAJVECI_PROZOR)) {
                    p.greska = oblikuj(prevedi("argument '-geometry %s': sirina i visina "
                                               "prozora su od 1 do %s piksela"),
                                       {zaPoruku(argv[i + 1]), std::to_string(NAJVECI_PROZOR)});
                    break;
                }
            }
            p.glut.push_back(argv[i++]);
            p.glut.push_back(argv[i++]);
        } else {
            // The first argument that is not GLUT's ends its part. A later "-iconic" goes to nasi
            // and is refused by procitajPolozaje.
            break;
        }
    }
    for (; i < argc && p.greska.empty(); ++i) p.nasi.emplace_back(argv[i]);
    std::string kod, argument;
    // izdvojiArgument returns false both when JEZIK is absent and when it is given twice; only the
    // second fills p.greska.
    if (p.greska.empty() && izdvojiArgument(p.nasi, "JEZIK", kod, argument, p.greska) &&
        !izaberiJezik(kod)) {
        std::string poznati;
        for (const std::string& j : poznatiJezici()) poznati += (poznati.empty() ? "" : ", ") + j;
        p.greska = oblikuj(prevedi("argument '%s': nepoznat jezik; poznati su %s"),
                           {zaPoruku(argument), poznati});
    }
    return p;
}

// Removes NAME=value from the list and returns true if it occurs exactly once. A false result
// needs a look at greska: unchanged means absent, filled means a repeat, and by then the first
// occurrence is already erased and its value stored.
bool izdvojiArgument(std::vector<std::string>& argumenti, const std::string& ime,
                     std::string& vrednost, std::string& argument, std::string& greska) {
    bool nadjen = false;
    const std::string pocetak = ime + "=";
    for (auto a = argumenti.begin(); a != argumenti.end();) {
        if (a->rfind(pocetak, 0) != 0) {
            ++a;
            continue;
        }
        if (nadjen) {
            greska = oblikuj(prevedi("argument '%s': %s je vec zadat"), {zaPoruku(*a), ime});
            argument = *a;
            return false;
        }
        nadjen = true;
        argument = *a;
        vrednost = a->substr(pocetak.size());
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        a = argumenti.erase(a);
    }
    return nadjen;
}

std::string odbijenArgument(const std::string& argument, const std::string& zasto,
                            const std::vector<std::string>& imena) {
    if (naStranici())
        return oblikuj(prevedi("deo adrese '%s': %s; adresa prima %s"),
                       {zaPoruku(argument), zaPoruku(zasto), dozvoljeno(imena)});
    return oblikuj(prevedi("argument '%s': %s; dozvoljeno: %s"),
                   {zaPoruku(argument), zaPoruku(zasto), dozvoljeno(imena)});
}

// Either every argument is accepted or rucke, izArgumenta and tacni stay untouched. rucke must
// hold a position for each name in imena, as both are indexed by the same i; handles not named
// keep their old position.
bool procitajPolozaje(const std::vector<std::string>& argumenti,
                      const std::vector<std::string>& imena, std::vector<Tacka>& rucke,
                      std::string& greska, std::vector<int>* izArgumenta,
                      const std::vector<bool>* jedanBroj, std::vector<TacnaTacka>* tacni) {
    std::vector<Tacka> novi = rucke;
    // NAN marks a handle that no argument gave, just as -1 does in zadat, which otherwise holds
    // the argument's index.
    std::vector<TacnaTacka> tacno(imena.size(), TacnaTacka{NAN, NAN});
    std::vector<int> zadat(imena.size(), -1);
    for (std::size_t j = 0; j < argumenti.size(); ++j) {
        const std::string& a = argumenti[j];
        auto odbij = [&](const std::string& zasto) {
            greska = odbijenArgument(a, zasto, imena);
            return false;
        };
        if (!a.empty() && a[0] == '-') {
            return odbij(a == "--help" ? prevedi("--help se daje sam")
                                       : prevedi("nije ni opcija GLUT-a ni polozaj IME=x,y"));
        }
        const std::size_t jednako = a.find('=');
        if (jednako == std::string::npos) return odbij(prevedi("nije oblika IME=x,y"));
        if (imena.empty()) return odbij(prevedi("ovaj program nema polozaja koji se zadaju"));
        const std::string ime = a.substr(0, jednako);
        std::size_t i = 0;
        while (i < imena.size() && imena[i] != ime) ++i;
        if (i == imena.size())
            return odbij(ime.empty() ? std::string(prevedi("nema tacke bez imena"))
                                     : oblikuj(prevedi("nema tacke %s"), {ime}));
        if (zadat[i] >= 0) return odbij(oblikuj(prevedi("%s je vec zadata"), {ime}));
        const std::string brojevi = a.substr(jednako + 1);
        const std::size_t zarez = brojevi.find(',');
        // A handle flagged in jedanBroj may be given by one number, y then being 0: "R=5" is read
        // as (5, 0). With a comma it is read as a pair like the others.
        const bool jedan = jedanBroj != nullptr && i < jedanBroj->size() && (*jedanBroj)[i] &&
                           zarez == std::string::npos;
        if (!jedan &&
            (zarez == std::string::npos || brojevi.find(',', zarez + 1) != std::string::npos))
            return odbij(prevedi("treba tacno dva broja, x,y"));
        double xy[2] = {0, 0};
        // Without a comma, substr(0, npos) takes the whole text. The second part must then not be
        // cut, since npos + 1 would wrap to 0 and repeat the first number.
        const std::string delovi[2] = {brojevi.substr(0, zarez),
                                       jedan ? std::string("0") : brojevi.substr(zarez + 1)};
        for (int k = 0; k < 2; ++k) {
            if (!obicanDecimalni(delovi[k]))
                return odbij(oblikuj(prevedi("'%s' nije broj"), {delovi[k]}));
            xy[k] = vrednostDecimalnog(delovi[k]);
            // Written as a negated <= so that a NaN is refused too.
            if (!(std::fabs(xy[k]) <= NAJVECI_BROJ))
                return odbij(oblikuj(prevedi("%s je preveliko"), {delovi[k]}));
            // "1e-60" is a valid double but becomes 0 in single precision, which would silently
            // move the handle; "0.0" is a real zero and passes.
            if (jednostruko(xy[k]) == 0 && nijeNula(delovi[k]))
                return odbij(oblikuj(prevedi("%s je premalo: u jednostrukoj preciznosti bilo bi 0"),
                                     {delovi[k]}));
        }
        novi[i] = Tacka(jednostruko(xy[0]), jednostruko(xy[1]));
        // The handle is rounded to single precision, while tacno keeps the double as it was read.
        tacno[i] = {xy[0], xy[1]};
        zadat[i] = static_cast<int>(j);
    }
    rucke = novi;
    if (izArgumenta != nullptr) *izArgumenta = zadat;
    if (tacni != nullptr) *tacni = tacno;
    return true;
}

// The reverse of procitajPolozaje: handles at (3, 3) and (6, 2) named A and B give "A=3,3 B=6,2".
std::string argumentiZa(const std::vector<std::string>& imena, const std::vector<Tacka>& rucke) {
    std::string s;
    for (std::size_t i = 0; i < imena.size() && i < rucke.size(); ++i) {
        // A handle that is not in the figure has no position to give.
        if (!konacna(rucke[i])) continue;
        s += (s.empty() ? "" : " ") + imena[i] + "=" + kratakZapis(rucke[i].x) + "," +
             kratakZapis(rucke[i].y);
    }
    return s;
}

std::string uputstvo(const std::string& program, const std::vector<std::string>& imena,
                     const std::vector<Tacka>& rucke, const std::vector<std::string>& opsezi) {
    if (imena.empty())
        return oblikuj(prevedi("upotreba: %s [opcije GLUT-a] [POGLED=...]\n%s\nprogram nema "
                               "polozaja koji se zadaju; POGLED=... je pogled, kako ga veza i "
                               "naredba zapisuju\n"),
                       {program, prevedi(OPCIJE_GLUTA)});
    std::string s = oblikuj(prevedi("upotreba: %s [opcije GLUT-a] [%s]\n%s\n"),
                            {program, dozvoljeno(imena), prevedi(OPCIJE_GLUTA)});
    // opsezi may be shorter than imena, and an empty entry adds no line.
    for (std::size_t i = 0; i < opsezi.size() && i < imena.size(); ++i)
        if (!opsezi[i].empty()) s += imena[i] + ": " + opsezi[i] + "\n";
    // The example command repeats the starting positions, so it shows the accepted form with this
    // program's own names.
    return s + oblikuj(prevedi("pocetni polozaji: %s\nna primer: %s %s\n"),
                       {argumentiZa(imena, rucke), program, argumentiZa(imena, rucke)});
}
