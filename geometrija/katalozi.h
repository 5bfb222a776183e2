#pragma once

// The catalogues compiled in: each po/LANG.po of po/LINGUAS as msgfmt writes it (a .mo file),
// in a table the build generates (cmake/katalozi.cmake). The last entry has no code.

#include <cstddef>

struct UgradjenKatalog {
    const char* kod;
    const unsigned char* podaci;
    std::size_t velicina;
};
extern const UgradjenKatalog UGRADJENI_KATALOZI[];

// A catalogue the table names without its data (a web page's module, which the page hands the
// one it needs): its data and size, or nullptr where none came.
const unsigned char* predatKatalog(const char* kod, std::size_t* velicina);
