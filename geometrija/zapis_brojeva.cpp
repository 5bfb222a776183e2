/*
 * Writes floats as short text and checks the syntax of decimals. The writer tries ever longer
 * forms and reads each back through vrednostDecimalnog until it gives the same float.
 */
#include "zapis_brojeva.h"

#include <cstdio>
#include <cstdlib>

std::string kratakZapis(float v) {
    char s[48];
    // Nine significant digits are enough to tell any two floats apart, so a finite v has a form
    // that reads back by the last pass.
    for (int cifara = 1; cifara <= 9; ++cifara) {
        std::snprintf(s, sizeof s, "%.*g", cifara, static_cast<double>(v));
        if (static_cast<float>(vrednostDecimalnog(s)) == v) break;
    }
    std::string kratko = s;
    if (kratko.find('e') == std::string::npos) return kratko;
    // The same digits without an exponent, where that is no longer.
    for (int decimala = 0; decimala <= 9; ++decimala) {
        // For 10 the first loop leaves "1e+01"; with no decimals this gives "10", which is shorter
        // and replaces it.
        std::snprintf(s, sizeof s, "%.*f", decimala, static_cast<double>(v));
        if (static_cast<float>(vrednostDecimalnog(s)) != v) continue;
        if (std::string(s).size() <= kratko.size()) kratko = s;
        break;
    }
    return kratko;
}

bool obicanDecimalni(const std::string& t) {
    const auto cifra = [](char z) { return z >= '0' && z <= '9'; };
    std::size_t i = 0, cifara = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (i < t.size() && cifra(t[i])) ++i, ++cifara;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && cifra(t[i])) ++i, ++cifara;
    }
    if (cifara == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t pocetak = i;
        while (i < t.size() && cifra(t[i])) ++i;
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" fail.
        if (i == pocetak) return false;
    }
    return i == t.size();
}
