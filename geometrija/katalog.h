#pragma once

// One compiled gettext catalogue (the .mo format) read in place: its texts looked up by binary
// search in its sorted table, its plural rule from its header.

#include "mnozina.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

struct Katalog {
    const unsigned char* podaci = nullptr;
    std::size_t velicina = 0;
    std::uint32_t tekstova = 0;
    std::uint32_t izvorni = 0;  // offset of the table of the Serbian texts
    std::uint32_t prevodi = 0;  // offset of the table of their translations
    bool obrnut = false;        // written on a machine of the other byte order
    PraviloMnozine mnozina;
};

// False for data that are not a whole catalogue: a lookup in one then finds nothing.
bool procitajKatalog(const unsigned char* podaci, std::size_t velicina, Katalog& k);
// The translation of the key (the text, "context\4text" for one with a context, and for a noun
// its singular alone), as its whole entry: a noun's forms one after another, each ending in '\0'.
// Empty when the catalogue has none.
std::string_view nadjiPrevod(const Katalog& k, std::string_view kljuc);
