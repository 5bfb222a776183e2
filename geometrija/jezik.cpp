/*
 * Looks texts up in the chosen language's catalogue and fills in their arguments. izaberiJezik
 * sets the one shared choice that the lookups read; until it succeeds with a catalogue, texts come
 * back as the sources have them. Translations are returned as pointers into the catalogue's bytes,
 * not as copies, so those bytes must outlive their use.
 */
#include "jezik.h"

#include "katalog.h"
#include "katalozi.h"

#include <cstdlib>

namespace {

struct Izbor {
    std::string kod = IZVORNI_JEZIK;
    Katalog katalog;  // empty for the Serbian of the sources
};

Izbor& izbor() {
    static Izbor i;
    return i;
}

// A translation with nothing in it is the catalogue's way of saying it has none.
const char* izKataloga(std::string_view kljuc, const char* inace) {
    // Returning data() as a C string relies on the '\0' that follows an entry in the catalogue.
    const std::string_view p = nadjiPrevod(izbor().katalog, kljuc);
    return p.empty() ? inace : p.data();
}

}  // namespace

const char* prevedi(const char* tekst) {
    // The empty text is the key of the catalogue's header, so looking it up would return the
    // header.
    if (izbor().katalog.podaci == nullptr || tekst == nullptr || *tekst == '\0') return tekst;
    return izKataloga(tekst, tekst);
}

const char* prevediU(const char* kontekst, const char* tekst) {
    if (izbor().katalog.podaci == nullptr) return tekst;
    return izKataloga(std::string(kontekst) + '\4' + tekst, tekst);
}

const char* prevediBroj(long n, const char* jedan, const char* dva, const char* pet) {
    // Negated as unsigned, since -n would overflow for the smallest long.
    const unsigned long apsolutno =
        n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    const Katalog& k = izbor().katalog;
    const std::string_view p = k.podaci == nullptr ? std::string_view() : nadjiPrevod(k, jedan);
    if (p.empty()) {
        // The teens are tested first: 12 and 112 take pet, though 22 takes dva and 21 takes jedan.
        const unsigned long desetica = apsolutno % 100, jedinica = apsolutno % 10;
        if (desetica >= 11 && desetica <= 14) return pet;
        if (jedinica == 1) return jedan;
        if (jedinica >= 2 && jedinica <= 4) return dva;
        return pet;
    }
    // The forms one after another in the entry, each ending in '\0'.
    std::size_t pocetak = 0;
    // In an entry a, '\0', b, '\0', c, form 2 skips two '\0' and starts at c; an entry with too
    // few forms stops at its last.
    for (unsigned long oblik = oblikZa(k.mnozina, apsolutno); oblik > 0; --oblik) {
        const std::size_t kraj = p.find('\0', pocetak);
        if (kraj == std::string_view::npos) break;
        pocetak = kraj + 1;
    }
    return pocetak < p.size() ? p.data() + pocetak : p.data();
}

std::string oblikuj(const char* obrazac, std::initializer_list<std::string_view> delovi) {
    std::string s;
    std::size_t sledeci = 0;
    const auto deo = [&](std::size_t i, std::string_view inace) {
        if (i < delovi.size()) {
            s += delovi.begin()[i];
        } else {
            s += inace;
        }
    };
    for (const char* z = obrazac; *z != '\0'; ++z) {
        if (*z != '%') {
            s += *z;
            continue;
        }
        if (z[1] == '%') {
            s += '%';
            ++z;
        } else if (z[1] == 's') {
            // Only a plain %s advances sledeci; a numbered directive leaves the count alone.
            deo(sledeci++, "%s");
            ++z;
        } else if (z[1] >= '1' && z[1] <= '9' && z[2] == '$' && z[3] == 's') {
            deo(static_cast<std::size_t>(z[1] - '1'), std::string_view(z, 4));
            z += 3;
        } else {
            s += '%';
        }
    }
    return s;
}

std::vector<std::string> poznatiJezici() {
    std::vector<std::string> j{IZVORNI_JEZIK};
    for (const UgradjenKatalog* k = UGRADJENI_KATALOZI; k->kod != nullptr; ++k)
        j.emplace_back(k->kod);
    return j;
}

bool izaberiJezik(const std::string& kod) {
    if (kod == IZVORNI_JEZIK) {
        izbor() = Izbor{};
        return true;
    }
    for (const UgradjenKatalog* k = UGRADJENI_KATALOZI; k->kod != nullptr; ++k) {
        if (kod != k->kod) continue;
        // Filled aside and assigned only once the catalogue has been read, so a failure keeps the
        // old language.
        Izbor novi;
        novi.kod = kod;
        std::size_t velicina = k->velicina;
        const unsigned char* podaci =
            k->podaci != nullptr ? k->podaci : predatKatalog(k->kod, &velicina);
        if (podaci == nullptr || !procitajKatalog(podaci, velicina, novi.katalog)) return false;
        izbor() = novi;
        return true;
    }
    return false;
}

const std::string& jezik() { return izbor().kod; }
