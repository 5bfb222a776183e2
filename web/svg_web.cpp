// On a page the picture is downloaded: the page makes PROG.svg of it.

#include "svg.h"

#include <emscripten.h>

EM_JS(void, preuzmiSvg, (const char* svg), {
    if (Module["sacuvajSvg"]) Module["sacuvajSvg"](UTF8ToString(svg));
});

void sacuvajSvg(const std::string& svg) { preuzmiSvg(svg.c_str()); }
