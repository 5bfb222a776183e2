// The site's one module holds every program; the page names the one it runs as argv[0].

#include "programi_modula.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const char* ime = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    if (const char* kosa = std::strrchr(ime, '/')) ime = kosa + 1;
    for (const ProgramModula& p : PROGRAMI_MODULA)
        if (std::strcmp(p.ime, ime) == 0) return p.glavni(argc, argv);
    std::fprintf(stderr, "%s: nema takvog programa\n", ime);
    return 2;
}
