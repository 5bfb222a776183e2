// In a window the picture goes to a file beside the user: PROG.svg in the current folder, or
// PROG-2.svg and on where that is taken, never over a picture saved before.

#include "datoteka.h"
#include "jezik.h"
#include "pregled.h"
#include "svg.h"

#include <unistd.h>

#include <cstdio>
#include <string>

void sacuvajSvg(const std::string& svg) {
    char folder[4096];
    const std::string gde = getcwd(folder, sizeof folder) != nullptr ? folder : ".";
    std::string putanja, zasto;
    if (upisiNovuDatoteku(gde + "/" + imeProgramaPrikaza(), ".svg", svg, putanja, zasto)) {
        std::fputs(oblikuj(prevedi("slika: %s\n"), {putanja}).c_str(), stdout);
    } else {
        std::fputs(oblikuj(prevedi("%s: ne mogu da upisem %s: %s\n"),
                           {imeProgramaPrikaza(), putanja, zasto})
                       .c_str(),
                   stderr);
    }
    std::fflush(stdout);
}
