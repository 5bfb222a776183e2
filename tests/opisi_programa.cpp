/*
 * Parses the JSON file at OPISI_PROGRAMA into a map from a program's name to its description,
 * once, at the first lookup. The reader keeps the text and one position that its calls move
 * forward; procitaj picks the next call by the key just read, so that call has to fit the value
 * standing there. A parse error becomes a test failure and an empty map, and lookups then fail one
 * by one.
 */
#include "opisi_programa.h"

#include <gtest/gtest.h>
#include <cmath>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

// Just enough JSON for what the programs print: objects, arrays, strings, numbers, booleans.
class Citac {
public:
    explicit Citac(std::string s) : s_(std::move(s)) {}

    void znak(char z) {
        razmak();
        if (i_ >= s_.size() || s_[i_] != z)
            throw std::runtime_error(std::string("expected '") + z + "' at " + std::to_string(i_));
        ++i_;
    }
    // Steps over z only if it comes next, so a loop on ima(',') both tests for the separator and
    // consumes it.
    bool ima(char z) {
        razmak();
        if (i_ < s_.size() && s_[i_] == z) {
            ++i_;
            return true;
        }
        return false;
    }
    std::string niska() {
        znak('"');
        std::string r;
        while (i_ < s_.size() && s_[i_] != '"') {
            char z = s_[i_++];
            // The character after a backslash is taken here, so an escaped quote joins the text
            // and does not end the loop.
            if (z == '\\' && i_ < s_.size()) {
                z = s_[i_++];
                if (z == 'n') z = '\n';
                if (z == 'u') {
                    z = static_cast<char>(std::stoi(s_.substr(i_, 4), nullptr, 16));
                    i_ += 4;
                }
            }
            r += z;
        }
        znak('"');
        return r;
    }
    double broj() {
        razmak();
        // null: a handle that is not in the start figure.
        if (s_.compare(i_, 4, "null") == 0) {
            i_ += 4;
            return NAN;
        }
        std::size_t n = 0;
        // stod reports in n how many characters it used: for "-1.5," n is 4 and the position stops
        // at the comma.
        const double v = std::stod(s_.substr(i_), &n);
        i_ += n;
        return v;
    }
    bool istina() {
        razmak();
        const bool da = s_.compare(i_, 4, "true") == 0;
        i_ += da ? 4 : 5;
        return da;
    }

private:
    void razmak() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_])) != 0) ++i_;
    }
    std::string s_;
    std::size_t i_ = 0;
};

std::vector<std::string> argumenti(const std::string& s) {
    std::vector<std::string> r;
    std::istringstream reci(s);
    for (std::string a; reci >> a;) r.push_back(a);
    return r;
}

std::map<std::string, OpisPrograma> procitaj() {
    std::ifstream f(OPISI_PROGRAMA);
    std::stringstream sadrzaj;
    // A file that does not open leaves the text empty, and the first znak then throws at position
    // 0.
    sadrzaj << f.rdbuf();
    Citac c(sadrzaj.str());
    std::map<std::string, OpisPrograma> opisi;
    c.znak('[');
    do {
        OpisPrograma o;
        c.znak('{');
        do {
            // Keys may come in any order. A value that is not kept is still read, or the position
            // would stay in front of it.
            const std::string kljuc = c.niska();
            c.znak(':');
            if (kljuc == "ime")
                o.ime = c.niska();
            else if (kljuc == "grupa")
                o.grupa = c.niska();
            else if (kljuc == "naslovGrupe" || kljuc == "naslov" || kljuc == "dugmad" ||
                     kljuc == "stanjeDugmadi")
                c.niska();
            else if (kljuc == "redGrupe")
                c.broj();
            else if (kljuc == "tekst")
                o.tekst = c.niska();
            else if (kljuc == "krece")
                o.krece = c.istina();
            else if (kljuc == "mirno")
                o.mirno = argumenti(c.niska());
            else if (kljuc == "kamera") {
                c.znak('[');
                for (int i = 0; i < 3; ++i) {
                    if (i > 0) c.znak(',');
                    o.kamera[i] = c.broj();
                }
                c.znak(']');
            } else if (kljuc == "rucke") {
                c.znak('[');
                // Unlike the do loops, this one accepts an empty list; a comma is demanded only
                // once a handle is stored.
                while (!c.ima(']')) {
                    if (!o.rucke.empty()) c.znak(',');
                    RuckaPrograma r;
                    c.znak('{');
                    do {
                        const std::string k = c.niska();
                        c.znak(':');
                        if (k == "ime")
                            r.ime = c.niska();
                        else if (k == "x")
                            r.x = c.broj();
                        else if (k == "y")
                            r.y = c.broj();
                        else
                            c.niska();
                    } while (c.ima(','));
                    c.znak('}');
                    o.rucke.push_back(r);
                }
            } else {
                // The kind of value behind an unknown key is not known, so it cannot be skipped.
                throw std::runtime_error("unknown key " + kljuc);
            }
        } while (c.ima(','));
        c.znak('}');
        opisi[o.ime] = o;
    } while (c.ima(','));
    c.znak(']');
    return opisi;
}

}  // namespace

const OpisPrograma& opisPrograma(const std::string& ime) {
    static const std::map<std::string, OpisPrograma> opisi = [] {
        // Caught inside the initialiser: an exception leaving it would leave opisi uninitialised,
        // and the next call would parse again.
        try {
            return procitaj();
        } catch (const std::exception& e) {
            ADD_FAILURE() << OPISI_PROGRAMA << ": " << e.what();
            return std::map<std::string, OpisPrograma>{};
        }
    }();
    // ADD_FAILURE does not stop the test, so a reference must still be returned; being static,
    // this empty description outlives the call.
    static const OpisPrograma nijedan;
    const auto i = opisi.find(ime);
    if (i == opisi.end()) {
        ADD_FAILURE() << "no program " << ime << " in " << OPISI_PROGRAMA;
        return nijedan;
    }
    return i->second;
}
