#include "katalog.h"

#include <cstring>
#include <string>

namespace {

constexpr std::uint32_t MAGIJA = 0x950412de;

std::uint32_t rec(const Katalog& k, std::uint32_t gde) {
    std::uint32_t v;
    std::memcpy(&v, k.podaci + gde, 4);
    if (k.obrnut) v = (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
    return v;
}

// The i-th string of a table, its length and where it starts; false outside the data.
bool niska(const Katalog& k, std::uint32_t tabela, std::uint32_t i, std::string_view& s) {
    const std::uint64_t mesto = static_cast<std::uint64_t>(tabela) + 8ULL * i;
    if (mesto + 8 > k.velicina) return false;
    const std::uint32_t duzina = rec(k, static_cast<std::uint32_t>(mesto));
    const std::uint32_t pocetak = rec(k, static_cast<std::uint32_t>(mesto + 4));
    // The string and the '\0' msgfmt writes after it.
    if (static_cast<std::uint64_t>(pocetak) + duzina + 1 > k.velicina) return false;
    s = std::string_view(reinterpret_cast<const char*>(k.podaci) + pocetak, duzina);
    return true;
}

}  // namespace

bool procitajKatalog(const unsigned char* podaci, std::size_t velicina, Katalog& k) {
    k = Katalog{};
    if (podaci == nullptr || velicina < 28) return false;
    k.podaci = podaci;
    k.velicina = velicina;
    std::uint32_t magija;
    std::memcpy(&magija, podaci, 4);
    k.obrnut = magija != MAGIJA;
    if (rec(k, 0) != MAGIJA) {
        k = Katalog{};
        return false;
    }
    k.tekstova = rec(k, 8);
    k.izvorni = rec(k, 12);
    k.prevodi = rec(k, 16);
    // The header is the translation of the empty text, the first in the sorted table.
    std::string_view zaglavlje = nadjiPrevod(k, "");
    k.mnozina = procitajPravilo(std::string(zaglavlje));
    return true;
}

std::string_view nadjiPrevod(const Katalog& k, std::string_view kljuc) {
    std::uint32_t levo = 0, desno = k.tekstova;
    while (levo < desno) {
        const std::uint32_t sredina = levo + (desno - levo) / 2;
        std::string_view izvorni, prevod;
        if (!niska(k, k.izvorni, sredina, izvorni)) return {};
        // A noun's entry holds its singular, '\0', its plural: found by the singular.
        const std::string_view jednina = izvorni.substr(0, izvorni.find('\0'));
        const int poredjenje = jednina.compare(kljuc);
        if (poredjenje == 0) {
            if (!niska(k, k.prevodi, sredina, prevod)) return {};
            return prevod;
        }
        if (poredjenje < 0) {
            levo = sredina + 1;
        } else {
            desno = sredina;
        }
    }
    return {};
}
