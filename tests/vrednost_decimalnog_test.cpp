// A plain decimal's value, held against the C library's strtod (correctly rounded here): the
// same double, bit for bit, for the edges of the range, halfway points and their neighbours,
// long and padded inputs, and many random numbers in every notation the programs write.

#include "zapis_brojeva.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

std::uint64_t bitovi(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

void ocekujKaoStrtod(const std::string& zapis) {
    ASSERT_TRUE(obicanDecimalni(zapis)) << zapis;
    const double strtod = std::strtod(zapis.c_str(), nullptr);
    const double nasa = vrednostDecimalnog(zapis);
    EXPECT_EQ(bitovi(strtod), bitovi(nasa))
        << zapis.substr(0, 80) << (zapis.size() > 80 ? "..." : "") << ": " << strtod << " vs "
        << nasa;
}

// v as %.*g, %.*e or %.*f writes it.
std::string zapisi(char vrsta, int cifara, double v) {
    char s[400];
    if (vrsta == 'g') std::snprintf(s, sizeof s, "%.*g", cifara, v);
    if (vrsta == 'e') std::snprintf(s, sizeof s, "%.*e", cifara, v);
    if (vrsta == 'f') std::snprintf(s, sizeof s, "%.*f", cifara, v);
    return s;
}

TEST(VrednostDecimalnog, IviceOpsega) {
    const char* slucajevi[] = {
        "0", "-0", "+0.000", "0e999999999999", "1", "-1", "0.1", ".5", "5.", "+7", "1e5", "1E+5",
        "1e-5", "000123.4500", "123456789012345678901234567890e-30",
        "3.14159265358979323846264338327950288419716939937510582097494459", "9007199254740992",
        "9007199254740993", "9007199254740995", "9007199254740993.0000000001", "1e22", "1e23",
        "8.9e-23", "4.35679e-10",
        // The smallest and largest doubles, and the points where they round away.
        "2.4703282292062327e-324", "2.4703282292062328e-324", "4.9406564584124654e-324", "1e-324",
        "3e-324", "2.2250738585072011e-308", "2.2250738585072012e-308", "2.2250738585072014e-308",
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "1e309",
        "-1e400", "1e-400", "0.0000001e-317",
        "100000000000000000000000000000000000000000000000000e-50", "1e99999999999999999999"};
    for (const char* s : slucajevi) ocekujKaoStrtod(s);
    EXPECT_TRUE(std::signbit(vrednostDecimalnog("-0")));
    EXPECT_TRUE(std::signbit(vrednostDecimalnog("-1e-400")));
    EXPECT_EQ(vrednostDecimalnog("1e309"), HUGE_VAL);
    EXPECT_EQ(vrednostDecimalnog("-1e309"), -HUGE_VAL);
}

// Exactly between two doubles (ties go to the even one), and a hair above: written out in
// full, up to some 770 digits for the smallest numbers, and padded past the 800 digits that are
// kept.
TEST(VrednostDecimalnog, PolovinaIzmeduDvaBroja) {
    std::mt19937_64 slucaj(20261226);
    for (int i = 0; i < 2000; ++i) {
        std::uint64_t b = slucaj() & ~(std::uint64_t{1} << 63);
        if (i % 4 == 0) b &= (std::uint64_t{1} << 52) - 1;  // subnormal
        double a;
        std::memcpy(&a, &b, sizeof a);
        if (!std::isfinite(a) || !std::isfinite(std::nextafter(a, INFINITY))) continue;
        const long double polovina =
            (static_cast<long double>(a) + static_cast<long double>(std::nextafter(a, INFINITY))) /
            2;
        char s[1200];
        std::snprintf(s, sizeof s, "%.1100Le", polovina);
        std::string tacno = s;
        const std::size_t e = tacno.find('e');
        std::string cifre = tacno.substr(0, e);
        const std::string eksponent = tacno.substr(e);
        cifre.erase(cifre.find_last_not_of('0') + 1);
        // Exact; a hair above; the same far past the digits kept; and with zeros past them.
        const std::string dugo(900, '0');
        const std::string zapisi[] = {cifre, cifre + '1', std::string(cifre).append(dugo) + '1',
                                      '-' + cifre};
        for (std::size_t k = 0; k < 4; ++k)
            ocekujKaoStrtod(std::string(zapisi[k]).append(k == 3 ? dugo : "").append(eksponent));
        if (HasFailure()) return;
    }
}

// Random doubles as the programs write them (%g, %e and %f to every precision) and random
// digit strings across the whole range.
TEST(VrednostDecimalnog, SlucajniBrojevi) {
    std::mt19937_64 slucaj(7);
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t b = slucaj();
        double v;
        std::memcpy(&v, &b, sizeof v);
        if (!std::isfinite(v)) continue;
        const int cifara = static_cast<int>(slucaj() % 17) + 1;
        ocekujKaoStrtod(zapisi('g', cifara, v));
        ocekujKaoStrtod(zapisi('e', cifara - 1, v));
        const double f = static_cast<float>(std::ldexp(static_cast<double>(slucaj() >> 11), -40));
        ocekujKaoStrtod(zapisi('f', cifara % 10, f));
        std::string zapis = slucaj() % 2 == 1 ? "-" : "";
        const int duzina = static_cast<int>(slucaj() % 40) + 1;
        for (int k = 0; k < duzina; ++k) {
            if (k == static_cast<int>(slucaj() % static_cast<unsigned>(duzina + 1))) zapis += '.';
            zapis += static_cast<char>('0' + slucaj() % 10);
        }
        zapis += "e" + std::to_string(static_cast<int>(slucaj() % 700) - 360);
        if (zapis.find('.') != zapis.rfind('.')) continue;
        ocekujKaoStrtod(zapis);
        if (HasFailure()) return;
    }
}

}  // namespace
