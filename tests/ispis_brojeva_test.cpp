// The numbers and counts of the printed lines: rounded half away from zero from the decimal
// that names the value, one format for both numbers of a pair, nouns that agree with counts.

#include "ispis_brojeva.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(IspisBrojeva, DveDecimaleIliTriCifre) {
    const std::pair<double, const char*> slucajevi[] = {
        {6.25, "6.25"},
        {-0.0, "0.00"},
        {0, "0.00"},
        {-1.5, "-1.50"},
        {2.2811, "2.28"},
        // Half away from zero, as by hand: not the binary value's round-half-even.
        {3.125, "3.13"},
        {0.125, "0.13"},
        {-3.125, "-3.13"},
        {-0.015, "-0.02"},
        {-1.005, "-1.01"},     // the double lies above -1.005
        {-0.005, "-0.00500"},  // below 0.01: three digits
        {0.0125, "0.01"},
        {2.675, "2.68"},   // the double nearest 2.675 lies below it
        {2.675f, "2.68"},  // a handle typed as 2.675
        {0.1f, "0.10"},
        {9.995, "10.00"},
        {-0.004999, "-0.00500"},
        {0.01, "0.01"},
        {99999.994, "99999.99"},
        {12348.24, "12348.24"},
        // Three significant digits, trailing zeros kept.
        {0.0012, "0.00120"},
        {-0.00123456, "-0.00123"},
        {0.0099999, "0.0100"},
        {0.000015625, "1.56e-05"},  // exactly halfway in decimal: up
        {17775552, "1.78e+07"},
        {100000, "1.00e+05"},
        {999500, "1.00e+06"},
        {1.0e-40, "1.00e-40"},
    };
    for (const auto& [v, tekst] : slucajevi) EXPECT_EQ(tekst, brojZaIspis(v)) << v;
}

TEST(IspisBrojeva, ParJednimOblikom) {
    EXPECT_EQ("(0.140, -0.00403)", tackaZaIspis(0.14, -0.00403));
    EXPECT_EQ("(1.78e+05, 0.00)", tackaZaIspis(177755, 0));
    EXPECT_EQ("(12.5, 1.00e+06)", tackaZaIspis(12.5, 1e6));
    EXPECT_EQ("(3.13, -1.01)", tackaZaIspis(3.125, -1.005));
    EXPECT_EQ("(3.13, -0.00500)", tackaZaIspis(3.125, -0.005));
    EXPECT_EQ("(0.00, 0.00)", tackaZaIspis(-0.0, 0));
    EXPECT_EQ("(123, 0.00500)", tackaZaIspis(123.4, 0.005));
}

TEST(IspisBrojeva, ViseCifaraDaSeRazlikuju) {
    EXPECT_EQ("83.487", brojZaIspis(83.486526, 1));
    EXPECT_EQ("2.6750", brojZaIspis(2.675f, 2));        // from the decimal that names the float
    EXPECT_EQ("0.001235", brojZaIspis(0.00123456, 1));  // four significant digits
    EXPECT_EQ("1.235e+05", brojZaIspis(123456, 1));
    EXPECT_EQ("0.000", brojZaIspis(0, 1));
    EXPECT_EQ("-0.13", brojSaDecimalama(-0.125, 2));
    const struct {
        double a, b;
        int dodatnih;
    } PAROVI[] = {{83.486526, 83.488522, 1},
                  {1, 1, 0},
                  {1, 1.5, 0},
                  {5.21695, 5.21704, 3},
                  {1, 1 + 1e-15, 13}};
    for (const auto& p : PAROVI) {
        EXPECT_EQ(p.dodatnih, dodatnihZaRazliku(p.a, p.b)) << p.a << " " << p.b;
        if (p.a != p.b) {
            EXPECT_NE(brojZaIspis(p.a, p.dodatnih), brojZaIspis(p.b, p.dodatnih));
        }
    }
    // Added in decimal as written: no binary rounding of 0.1 + 0.2.
    EXPECT_EQ(0, uporediZbir("0.1", "0.2", "0.3"));
    EXPECT_EQ(1, uporediZbir("2.8458", "2.3712", "5.2169"));
    EXPECT_EQ(0, uporediZbir("2.85", "2.37", "5.22"));
    EXPECT_EQ(-1, uporediZbir("9.99", "0.00", "10.00"));
    EXPECT_EQ(1, uporediZbir("1.00e+05", "0.01", "100000.00"));
    EXPECT_EQ(-1, uporediZbir("1.56e-05", "0.00", "0.0000157"));
}

TEST(IspisBrojeva, ImenicaSeSlazeSBrojem) {
    const std::pair<long, const char*> slucajevi[] = {
        {0, "0 krugova"},     {1, "1 krug"},      {2, "2 kruga"},     {4, "4 kruga"},
        {5, "5 krugova"},     {11, "11 krugova"}, {12, "12 krugova"}, {14, "14 krugova"},
        {21, "21 krug"},      {22, "22 kruga"},   {24, "24 kruga"},   {25, "25 krugova"},
        {111, "111 krugova"}, {101, "101 krug"},
    };
    for (const auto& [n, tekst] : slucajevi)
        EXPECT_EQ(tekst, brojSaImenicom(n, "krug", "kruga", "krugova"));
    EXPECT_EQ("1 prava", brojSaImenicom(1, "prava", "prave", "pravih"));
    EXPECT_EQ("3 prave", brojSaImenicom(3, "prava", "prave", "pravih"));
    EXPECT_EQ("26 pravih", brojSaImenicom(26, "prava", "prave", "pravih"));
}

}  // namespace
