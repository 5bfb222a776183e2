/*
 * Rounds numbers as decimal digits held in text, not as binary values. dekadno finds the shortest
 * digits that name a value, zaokruzeno cuts them at a decimal place, and saDecimalama puts in the
 * point, while triCifre also chooses between plain and exponent form. uporediZbir goes the other
 * way: it parses numbers already written and adds them digit by digit, so its answer agrees with
 * what a reader sees.
 */
#include "ispis_brojeva.h"

#include "jezik.h"
#include "zapis_brojeva.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// |v| as the decimal c0.c1c2... * 10^e that names it; no digits for zero.
struct Dekadno {
    bool minus = false;
    std::string cifre;
    int e = 0;
};

Dekadno dekadno(double v) {
    Dekadno d;
    d.minus = std::signbit(v);
    const double a = std::fabs(v);
    if (a == 0) return d;
    const bool jednostruk = a <= FLT_MAX && static_cast<double>(static_cast<float>(a)) == a;
    char s[48];
    // Tries one digit, then two, up to 17, which are enough to name any double. A value that is
    // exactly a float only has to read back as that float, so the float nearest 2.675 gives the
    // digits 2675.
    for (int cifara = 1; cifara <= 17; ++cifara) {
        std::snprintf(s, sizeof s, "%.*e", cifara - 1, a);
        const double nazad = vrednostDecimalnog(s);
        if (jednostruk ? static_cast<float>(nazad) == static_cast<float>(a) : nazad == a) break;
    }
    for (const char* z = s; *z != '\0'; ++z) {
        if (*z == 'e') {
            d.e = std::atoi(z + 1);
            break;
        }
        if (*z != '.') d.cifre += *z;
    }
    return d;
}

// |v| rounded half away from zero at the place 10^k, as a whole number of 10^k.
std::string zaokruzeno(const Dekadno& d, int k) {
    // The number of digits kept. For 2675 with e = 0 and k = -2 it is 3: 267 stays and the next
    // digit, 5, makes it 268. At 0 nothing is kept, but the first digit can still round up, so
    // 0.006 gives 1 hundredth. Below 0 the value is under a tenth of the place.
    const int zadrzi = d.e - k + 1;
    if (d.cifre.empty() || zadrzi < 0) return "0";
    const auto n = static_cast<std::size_t>(zadrzi);
    std::string m = d.cifre.substr(0, n);
    m.resize(n, '0');
    if (n < d.cifre.size() && d.cifre[n] >= '5') {
        // The carry runs left through the nines. When there is nothing else, a new leading 1 makes
        // the number longer: 0.996 at two decimals goes from 99 to 100.
        std::size_t i = m.size();
        while (i > 0 && m[i - 1] == '9') m[--i] = '0';
        if (i == 0) {
            m.insert(m.begin(), '1');
        } else {
            ++m[i - 1];
        }
    }
    const std::size_t prva = m.find_first_not_of('0');
    return prva == std::string::npos ? "0" : m.substr(prva);
}

// A whole number of 10^-decimala, written with its point.
std::string saDecimalama(bool minus, std::string m, int decimala) {
    const auto d = static_cast<std::size_t>(decimala);
    // Zeros in front make sure of a digit before the point: 5 with two decimals becomes 005, then
    // 0.05.
    if (m.size() < d + 1) m.insert(0, d + 1 - m.size(), '0');
    if (d > 0) m.insert(m.size() - d, ".");
    return (minus && m.find_first_not_of("0.") != std::string::npos ? "-" : "") + m;
}

std::string dveDecimale(double v, int dodatnih = 0) {
    return saDecimalama(std::signbit(v), zaokruzeno(dekadno(v), -2 - dodatnih), 2 + dodatnih);
}

std::string triCifre(double v, int dodatnih = 0) {
    const int cifara = 3 + dodatnih;
    if (v == 0) return saDecimalama(false, "0", cifara - 1);
    const Dekadno d = dekadno(v);
    int e = d.e;
    std::string m = zaokruzeno(d, e - cifara + 1);
    if (static_cast<int>(m.size()) > cifara) {  // 9.996 went up to 10.0
        ++e;
        m.resize(static_cast<std::size_t>(cifara));
    }
    // With at least three digits, e < 3 keeps the count of decimals from going below 0. 0.00125
    // has e = -3 and gets five decimals; 125000 has e = 5 and becomes 1.25e+05.
    if (e >= -4 && e < 3) return saDecimalama(d.minus, m, cifara - 1 - e);
    char eksponent[16];
    std::snprintf(eksponent, sizeof eksponent, "e%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return std::string(d.minus ? "-" : "") + m[0] + "." + m.substr(1) + eksponent;
}

bool trebajuTriCifre(double v) {
    const double a = std::fabs(v);
    return v != 0 && (a < 0.01 || a >= 100000);
}

std::string neBroj(double v) {
    char s[16];
    std::snprintf(s, sizeof s, "%g", v);
    return s;
}

}  // namespace

std::string brojZaIspis(double v, int dodatnih) {
    if (!std::isfinite(v)) return neBroj(v);
    return trebajuTriCifre(v) ? triCifre(v, dodatnih) : dveDecimale(v, dodatnih);
}

std::string brojSaDecimalama(double v, int decimala) {
    if (!std::isfinite(v)) return neBroj(v);
    return saDecimalama(std::signbit(v), zaokruzeno(dekadno(v), -decimala), decimala);
}

namespace {

// A written number as whole digits and a power of ten: "1.25e+05" is 125 and 3.
struct Zapisan {
    std::string cifre;
    int e = 0;
};

Zapisan procitanZapis(const std::string& s) {
    Zapisan z;
    const std::size_t eksponent = s.find('e');
    const std::string m = s.substr(0, eksponent);
    if (eksponent != std::string::npos) z.e = std::atoi(s.c_str() + eksponent + 1);
    const std::size_t tacka = m.find('.');
    // Each digit after the point lowers the power by one: 2.85 is 285 and -2.
    if (tacka != std::string::npos) z.e -= static_cast<int>(m.size() - tacka - 1);
    for (const char c : m)
        if (c != '.') z.cifre += c;
    return z;
}

// The digits at the power 10^e, e at most the number's own.
std::string naStepenu(const Zapisan& z, int e) {
    return z.cifre + std::string(static_cast<std::size_t>(z.e - e), '0');
}

std::string zbirCifara(const std::string& a, const std::string& b) {
    std::string s;
    int prenos = 0;
    // Adds from the last digit, and goes on past both numbers while a carry is left: 95 + 7 gives
    // 102.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || prenos != 0; ++i) {
        const int x = (i < a.size() ? a[a.size() - 1 - i] - '0' : 0) +
                      (i < b.size() ? b[b.size() - 1 - i] - '0' : 0) + prenos;
        s.insert(s.begin(), static_cast<char>('0' + x % 10));
        prenos = x / 10;
    }
    return s;
}

int uporediCifre(std::string a, std::string b) {
    // Without leading zeros the longer number is the larger, and at equal length text order is
    // number order. min turns npos into the size, so a number of zeros only becomes empty.
    a.erase(0, std::min(a.find_first_not_of('0'), a.size()));
    b.erase(0, std::min(b.find_first_not_of('0'), b.size()));
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace

int uporediZbir(const std::string& a, const std::string& b, const std::string& c) {
    const Zapisan za = procitanZapis(a), zb = procitanZapis(b), zc = procitanZapis(c);
    // The smallest power makes all three whole and keeps the count of zeros in naStepenu from
    // going below 0.
    const int e = std::min({za.e, zb.e, zc.e});
    return uporediCifre(zbirCifara(naStepenu(za, e), naStepenu(zb, e)), naStepenu(zc, e));
}

// Compares the written texts: 2.001 and 2.004 are both 2.00 but differ with one more digit, so the
// result is 1. The limit of 17 ends the search when the texts stay alike.
int dodatnihZaRazliku(double a, double b) {
    if (a == b) return 0;
    int k = 0;
    while (k < 17 && brojZaIspis(a, k) == brojZaIspis(b, k)) ++k;
    return k;
}

std::string tackaZaIspis(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return "(" + brojZaIspis(x) + ", " + brojZaIspis(y) + ")";
    if (trebajuTriCifre(x) || trebajuTriCifre(y))
        return "(" + triCifre(x) + ", " + triCifre(y) + ")";
    return "(" + dveDecimale(x) + ", " + dveDecimale(y) + ")";
}

std::string brojSaImenicom(long n, const char* jedan, const char* dva, const char* pet) {
    return std::to_string(n) + " " + prevediBroj(n, jedan, dva, pet);
}
