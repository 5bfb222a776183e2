/*
 * Builds one line of JSON by hand from an OpisPrograma and prints it. ispisiOpisPrograma works on
 * its own copy, filling in the camera from centarX, centarY and udaljenost before uJson reads it.
 * In uJson, text goes through niska and floats through broj, so quoting and number rules stay in
 * those two.
 */
#include "opis_programa.h"

#include "argumenti.h"
#include "grupe.h"
#include "jezik.h"
#include "okvir.h"
#include "pregled.h"

#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

std::string niska(const std::string& s) {
    std::string r = "\"";
    for (const char z : s) {
        // Where char is signed, bytes of UTF-8 letters are negative and would pass the c < 0x20
        // test below; unsigned, they are copied unchanged.
        const auto c = static_cast<unsigned char>(z);
        if (z == '"' || z == '\\') {
            r += '\\';
            r += z;
        } else if (z == '\n') {
            r += "\\n";
        } else if (c < 0x20) {
            char e[8];
            std::snprintf(e, sizeof e, "\\u%04x", c);
            r += e;
        } else {
            r += z;
        }
    }
    return r + "\"";
}

std::string broj(float v) {
    if (!std::isfinite(v)) return "null";  // a handle not in the start figure
    char s[32];
    // Nine significant digits are enough to read the same float back.
    std::snprintf(s, sizeof s, "%.9g", static_cast<double>(v));
    return s;
}

}  // namespace

std::string uJson(const OpisPrograma& o) {
    // The group with its title and its place among the groups.
    std::size_t red = 0;
    while (red < std::size(GRUPE) && o.grupa != GRUPE[red].kljuc) ++red;
    // An unknown key leaves red at the size of GRUPE, with an empty title.
    const std::string naslov = red < std::size(GRUPE) ? prevedi(GRUPE[red].naslov) : "";
    std::string s = "{\"ime\": " + niska(o.ime) + ", \"grupa\": " + niska(o.grupa) +
                    ", \"naslovGrupe\": " + niska(naslov) +
                    ", \"redGrupe\": " + std::to_string(red) + ", \"naslov\": " + niska(o.naslov) +
                    ", \"tekst\": " + niska(o.tekst) + ", \"rucke\": [";
    // The shorter list decides: three names with two positions give two handles.
    for (std::size_t i = 0; i < o.imena.size() && i < o.rucke.size(); ++i) {
        s += (i == 0 ? "" : ", ") + std::string("{\"ime\": ") + niska(o.imena[i]) +
             ", \"x\": " + broj(o.rucke[i].x) + ", \"y\": " + broj(o.rucke[i].y) +
             ", \"opseg\": " + niska(i < o.opsezi.size() ? o.opsezi[i] : "") + "}";
    }
    s += std::string("], \"krece\": ") + (o.krece ? "true" : "false");
    const std::string polozaji = o.krece ? argumentiZa(o.imena, o.rucke) : "";
    // The space goes in only between two non-empty parts.
    s += ", \"mirno\": " +
         niska(o.stalno + (o.stalno.empty() || polozaji.empty() ? "" : " ") + polozaji);
    s += ", \"kamera\": [" + broj(o.kamera[0]) + ", " + broj(o.kamera[1]) + ", " +
         broj(o.kamera[2]) + "]";
    s += ", \"dugmad\": " + niska(o.dugmad) + ", \"stanjeDugmadi\": " + niska(o.stanjeDugmadi) +
         "}\n";
    return s;
}

int ispisiOpisPrograma(OpisPrograma o) {
    postaviKameru();
    if (o.uklopljenaKamera) uklopiKameru(double(SIRINA_PROZORA) / VISINA_PROZORA);
    // Read only after the fitting, which may change them.
    o.kamera[0] = centarX;
    o.kamera[1] = centarY;
    o.kamera[2] = udaljenost;
    tihoIspisivanje(false);
    ispisiTekst(uJson(o).c_str());
    return 0;
}
