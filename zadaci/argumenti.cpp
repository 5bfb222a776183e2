/*
 * Splits a command line into GLUT's part and the program's, turns the program's NAME=x,y texts
 * into handle positions, and writes positions back in that form. podeliArgumente comes first: its
 * nasi is the list procitajPolozaje takes. The reader and the writer are a pair, so the form one
 * accepts and the form the other writes must change together.
 */
#include "argumenti.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// These two are followed by their value. Were the pair split, the value, which does not start with
// '-', would end GLUT's options and be read as a position.
bool glutovaSaVrednoscu(const char* a) {
    return std::strcmp(a, "-display") == 0 || std::strcmp(a, "-geometry") == 0;
}

std::string dozvoljeno(const std::vector<std::string>& imena) {
    std::string s;
    for (const std::string& i : imena) s += (s.empty() ? "" : " ") + i + "=x,y";
    char granica[64];
    std::snprintf(granica, sizeof granica, " (brojevi do %.0f po apsolutnoj vrednosti)",
                  NAJVECI_BROJ);
    return s + granica;
}

// One number, the whole text: no spaces, nothing after it.
bool broj(const std::string& tekst, double& v) {
    // strtod would skip leading white space, and on an empty text it stops at once on the final
    // '\0', which would pass for a number; both are refused first.
    if (tekst.empty() || std::isspace(static_cast<unsigned char>(tekst[0])) != 0) return false;
    char* kraj = nullptr;
    errno = 0;
    v = std::strtod(tekst.c_str(), &kraj);
    return *kraj == '\0';
}

// The shortest decimal that reads back as the same single-precision value.
std::string kratko(float v) {
    char s[32];
    // Nine significant digits tell any two floats apart, so the loop need go no further. For 1.5
    // one digit gives "2", which reads back wrong, and two give "1.5".
    for (int cifara = 1; cifara <= 9; ++cifara) {
        std::snprintf(s, sizeof s, "%.*g", cifara, static_cast<double>(v));
        if (jednostruko(std::strtod(s, nullptr)) == v) break;
    }
    return s;
}

}  // namespace

PodeljeniArgumenti podeliArgumente(int argc, char** argv) {
    PodeljeniArgumenti p;
    int i = 0;
    if (argc > 0) p.glut.push_back(argv[i++]);
    // --help has the form of an option but is left for the program. The first argument without '-'
    // ends GLUT's part, so a later one with '-' goes to nasi.
    while (i < argc && argv[i][0] == '-' && std::strcmp(argv[i], "--help") != 0) {
        const bool saVrednoscu = glutovaSaVrednoscu(argv[i]);
        p.glut.push_back(argv[i++]);
        if (saVrednoscu && i < argc) p.glut.push_back(argv[i++]);
    }
    for (; i < argc; ++i) p.nasi.emplace_back(argv[i]);
    return p;
}

bool procitajPolozaje(const std::vector<std::string>& argumenti,
                      const std::vector<std::string>& imena, std::vector<Tacka>& rucke,
                      std::string& greska) {
    // Work goes into a copy, so that an error in the third argument does not leave the first two
    // applied.
    std::vector<Tacka> novi = rucke;
    std::vector<bool> zadat(imena.size(), false);
    for (const std::string& a : argumenti) {
        auto odbij = [&](const std::string& zasto) {
            greska = "argument '";
            greska += a;
            greska += "': ";
            greska += zasto;
            greska += "; dozvoljeno: ";
            greska += dozvoljeno(imena);
            return false;
        };
        const std::size_t jednako = a.find('=');
        if (jednako == std::string::npos) return odbij("nije oblika IME=x,y");
        const std::string ime = a.substr(0, jednako);
        std::size_t i = 0;
        while (i < imena.size() && imena[i] != ime) ++i;
        if (i == imena.size()) return odbij("nema tacke " + (ime.empty() ? "bez imena" : ime));
        if (zadat[i]) return odbij(ime + " je vec zadata");
        const std::string brojevi = a.substr(jednako + 1);
        const std::size_t zarez = brojevi.find(',');
        // Exactly one comma: "1,5,2" is refused rather than guessed at as a decimal comma.
        if (zarez == std::string::npos || brojevi.find(',', zarez + 1) != std::string::npos)
            return odbij("treba tacno dva broja, x,y");
        double xy[2];
        const std::string delovi[2] = {brojevi.substr(0, zarez), brojevi.substr(zarez + 1)};
        for (int k = 0; k < 2; ++k) {
            if (!broj(delovi[k], xy[k])) return odbij("'" + delovi[k] + "' nije broj");
            // Tested before the magnitude, since a NaN compares false with any limit and would
            // slip through there. A text such as 1e999 also ends here, as strtod makes it
            // infinite.
            if (!std::isfinite(xy[k])) return odbij("'" + delovi[k] + "' nije konacan broj");
            if (std::fabs(xy[k]) > NAJVECI_BROJ) return odbij(delovi[k] + " je preveliko");
        }
        // The index comes from imena, so rucke must hold at least as many entries as there are
        // names.
        novi[i] = Tacka(jednostruko(xy[0]), jednostruko(xy[1]));
        zadat[i] = true;
    }
    rucke = novi;
    return true;
}

std::string argumentiZa(const std::vector<std::string>& imena, const std::vector<Tacka>& rucke) {
    std::string s;
    for (std::size_t i = 0; i < imena.size() && i < rucke.size(); ++i)
        s +=
            (s.empty() ? "" : " ") + imena[i] + "=" + kratko(rucke[i].x) + "," + kratko(rucke[i].y);
    return s;
}

std::string uputstvo(const std::string& program, const std::vector<std::string>& imena,
                     const std::vector<Tacka>& rucke) {
    return "upotreba: " + program + " [opcije GLUT-a] [" + dozvoljeno(imena) +
           "]\npocetni polozaji: " + argumentiZa(imena, rucke) + "\nna primer: " + program + " " +
           argumentiZa(imena, rucke) + "\n";
}
