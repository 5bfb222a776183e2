/*
 * Turns a checked round, and later the finished set, into two texts with the same results: a line
 * of key=value pairs and a JSON object, handed over together in one javiRezultat call. A value
 * that could not be measured is a dash in the line and null in the JSON.
 */
#include "izvestaj_vezbe.h"

#include "okruzenje.h"

#include <cmath>

namespace {

// The names go into the JSON without escaping, so they must hold no quotes or backslashes. A kind
// without a case of its own goes out as krug_ortogonalan, so a new one needs its case here.
const char* imeVrste(VrstaRunde v) {
    switch (v) {
        case VrstaRunde::TACKA_UNUTRA:
            return "tacka_unutra";
        case VrstaRunde::TACKA_SPOLJA:
            return "tacka_spolja";
        case VrstaRunde::TACKA_BLIZU_KRUGA:
            return "tacka_blizu_kruga";
        case VrstaRunde::TACKA_BLIZU_CENTRA:
            return "tacka_blizu_centra";
        case VrstaRunde::PRAVA_VAN_CENTRA:
            return "prava_van_centra";
        case VrstaRunde::PRAVA_KROZ_CENTAR:
            return "prava_kroz_centar";
        case VrstaRunde::KRUG_KROZ_CENTAR:
            return "krug_kroz_centar";
        case VrstaRunde::KRUG_VAN_CENTRA:
            return "krug_van_centra";
        default:
            return "krug_ortogonalan";
    }
}
const char* imeOblika(Oblik o) {
    return o == Oblik::TACKA ? "tacka" : o == Oblik::PRAVA ? "prava" : "krug";
}

}  // namespace

// What a line for a script says of a round, and what the page gets, once it is checked.
void javiRundu(const Vezba& v, const Odgovor& o, const Ocena& c) {
    // v.runda counts from 0 and must be a valid index into v.runde; the reports count from 1.
    const Runda& r = v.runde[static_cast<std::size_t>(v.runda)];
    // The error and the share are reported only for an answer of the right shape that is fully
    // determined.
    const bool ima = c.dobarOblik && c.odredjen;
    const std::string greska = ima ? decimalno(c.greska, 4) : "-";
    const std::string udeo = ima ? decimalno(c.udeo, 4) : "-";
    const std::string poeni = decimalno(c.poeni, 1);
    // Takes the newest entry of v.provere, so the round's check must already be stored there;
    // back() on an empty list is undefined.
    const std::string pun = decimalno(v.provere.back().pun, 4);
    javiRezultat("vezba: runda=" + std::to_string(v.runda + 1) + " vrsta=" + imeVrste(r.vrsta) +
                     " odgovor=" + imeOblika(o.oblik) + " pomeren=" + (c.dirnut ? "1" : "0") +
                     " greska=" + greska + " udeo=" + udeo + " pun=" + pun + " poeni=" + poeni,
                 std::string("{\"vrsta\": \"runda\", \"runda\": ") + std::to_string(v.runda + 1) +
                     ", \"zadatak\": \"" + imeVrste(r.vrsta) + "\", \"odgovor\": \"" +
                     imeOblika(o.oblik) + "\", \"pomeren\": " + (c.dirnut ? "true" : "false") +
                     ", \"greska\": " + (ima ? greska : "null") + ", \"udeo\": " +
                     (ima ? udeo : "null") + ", \"pun\": " + pun + ", \"poeni\": " + poeni + "}");
}

void javiKraj(const Vezba& v) {
    std::string red, udeli;
    for (const Ocena& o : v.ocene) {
        const bool ima = o.dobarOblik && o.odredjen;
        // An empty string marks the first entry, which works because each round adds at least one
        // character. If the second of two rounds was not measurable, red ends in ",-" and udeli in
        // ", null".
        red += (red.empty() ? "" : ",") + (ima ? decimalno(o.udeo, 4) : std::string("-"));
        udeli += (udeli.empty() ? "" : ", ") + (ima ? decimalno(o.udeo, 4) : std::string("null"));
    }
    // Whole seconds if trajanje is in seconds; halves round away from zero, so 61.5 becomes 62.
    const std::string vreme = std::to_string(std::lround(v.trajanje));
    // POENA_ZA_RUNDU is cut to an int before the multiplication, so najvise is exact only while a
    // round's points are a whole number.
    javiRezultat(
        "vezba: kraj seme=" + std::to_string(v.seme) + " nivo=" + std::to_string(v.nivo) +
            " set=" + std::to_string(v.set) + " rezultat=" + std::to_string(rezultat(v)) +
            " vreme=" + vreme + " udeli=" + red,
        "{\"vrsta\": \"kraj\", \"seme\": " + std::to_string(v.seme) +
            ", \"nivo\": " + std::to_string(v.nivo) + ", \"set\": " + std::to_string(v.set) +
            ", \"rezultat\": " + std::to_string(rezultat(v)) +
            ", \"najvise\": " + std::to_string(RUNDI_U_SETU * static_cast<int>(POENA_ZA_RUNDU)) +
            ", \"vreme\": " + vreme + ", \"udeli\": [" + udeli + "]}");
}
