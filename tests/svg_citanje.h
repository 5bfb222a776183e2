#pragma once

// What a test reads back from an SVG the suite wrote: the pieces of the <path>s drawn in one
// colour (each "M ... L ..." run a piece of points, in the SVG's own pixels), and the values of
// an attribute.

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using TackeSvg = std::vector<std::pair<double, double>>;

// The value of the attribute ime of the tag that starts at i ("" where it has none).
inline std::string atributSvg(const std::string& svg, std::size_t i, const std::string& ime) {
    const std::size_t kraj = svg.find('>', i);
    const std::size_t a = svg.find(" " + ime + "=\"", i);
    if (a == std::string::npos || a > kraj) return "";
    const std::size_t od = a + ime.size() + 3;
    return svg.substr(od, svg.find('"', od) - od);
}

// The pieces of every <path> of straight steps (no arcs) and every <polyline> stroked in boja.
inline std::vector<TackeSvg> deloviPutanja(const std::string& svg, const std::string& boja) {
    std::vector<TackeSvg> delovi;
    for (std::size_t i = svg.find("<polyline "); i != std::string::npos;
         i = svg.find("<polyline ", i + 1)) {
        if (atributSvg(svg, i, "stroke") != boja) continue;
        const std::string niz = atributSvg(svg, i, "points");
        delovi.emplace_back();
        for (const char* c = niz.c_str(); *c != '\0';) {
            char* kraj = nullptr;
            const double x = std::strtod(c, &kraj);
            if (kraj == c || *kraj != ',') break;
            const double y = std::strtod(kraj + 1, &kraj);
            delovi.back().emplace_back(x, y);
            c = kraj;
        }
    }
    for (std::size_t i = svg.find("<path "); i != std::string::npos;
         i = svg.find("<path ", i + 1)) {
        if (atributSvg(svg, i, "stroke") != boja) continue;
        const std::string d = atributSvg(svg, i, "d");
        if (d.find('A') != std::string::npos) continue;
        const char* c = d.c_str();
        while (*c != '\0') {
            while (*c == ' ') ++c;
            const char naredba = *c;
            if (naredba != 'M' && naredba != 'L') break;
            char* kraj = nullptr;
            const double x = std::strtod(c + 1, &kraj);
            const double y = std::strtod(kraj, &kraj);
            if (naredba == 'M' || delovi.empty()) delovi.emplace_back();
            delovi.back().emplace_back(x, y);
            c = kraj;
        }
    }
    return delovi;
}
