// A plain decimal's value, rounded once to the nearest double (ties to even), as strtod rounds
// it but in whole numbers and doubles only: the C library's strtod computes in long double,
// which on the web is quadruple precision done in software, and large.

#include "zapis_brojeva.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A whole number in 32-bit limbs, lowest first; large enough for every value below (at most
// 801 digits times 2^1126, or 10^1131).
class Veliki {
public:
    explicit Veliki(std::uint32_t v = 0) {
        if (v != 0) limbi_[n_++] = v;
    }

    void puta(std::uint32_t k, std::uint32_t dodaj = 0) {
        std::uint64_t prenos = dodaj;
        for (int i = 0; i < n_; ++i) {
            const std::uint64_t p = std::uint64_t{limbi_[i]} * k + prenos;
            limbi_[i] = static_cast<std::uint32_t>(p);
            prenos = p >> 32;
        }
        if (prenos != 0) limbi_[n_++] = static_cast<std::uint32_t>(prenos);
    }

    void pomeriLevo(int bitova) {
        if (n_ == 0 || bitova == 0) return;
        const int celih = bitova / 32, deo = bitova % 32;
        if (deo != 0) {
            limbi_[n_] = 0;
            for (int i = n_; i > 0; --i)
                limbi_[i] = (limbi_[i] << deo) | (limbi_[i - 1] >> (32 - deo));
            limbi_[0] <<= deo;
            if (limbi_[n_] != 0) ++n_;
        }
        std::copy_backward(limbi_, limbi_ + n_, limbi_ + n_ + celih);
        std::fill(limbi_, limbi_ + celih, 0U);
        n_ += celih;
    }

    void pomeriDesnoZaJedan() {
        for (int i = 0; i < n_; ++i)
            limbi_[i] = (limbi_[i] >> 1) | (i + 1 < n_ ? limbi_[i + 1] << 31 : 0U);
        if (n_ > 0 && limbi_[n_ - 1] == 0) --n_;
    }

    void oduzmi(const Veliki& b) {  // *this >= b
        std::int64_t pozajmica = 0;
        for (int i = 0; i < n_; ++i) {
            std::int64_t r = std::int64_t{limbi_[i]} - (i < b.n_ ? b.limbi_[i] : 0) - pozajmica;
            pozajmica = r < 0 ? 1 : 0;
            if (r < 0) r += std::int64_t{1} << 32;
            limbi_[i] = static_cast<std::uint32_t>(r);
        }
        while (n_ > 0 && limbi_[n_ - 1] == 0) --n_;
    }

    int bitova() const {
        if (n_ == 0) return 0;
        int b = 32 * (n_ - 1);
        for (std::uint32_t v = limbi_[n_ - 1]; v != 0; v >>= 1) ++b;
        return b;
    }

    friend int uporedi(const Veliki& a, const Veliki& b) {
        if (a.n_ != b.n_) return a.n_ < b.n_ ? -1 : 1;
        for (int i = a.n_ - 1; i >= 0; --i)
            if (a.limbi_[i] != b.limbi_[i]) return a.limbi_[i] < b.limbi_[i] ? -1 : 1;
        return 0;
    }

private:
    static constexpr int LIMBA = 256;
    std::uint32_t limbi_[LIMBA] = {};
    int n_ = 0;
};

constexpr int NAJVISE_CIFARA = 800;  // more than any halfway point between doubles needs

// u / v rounded to the nearest double, for positive u and v.
double kolicnik(Veliki u, Veliki v) {
    // 2^e <= u / v < 2^(e + 1).
    int e = u.bitova() - v.bitova();
    {
        Veliki a = u, b = v;
        if (e >= 0)
            b.pomeriLevo(e);
        else
            a.pomeriLevo(-e);
        if (uporedi(a, b) < 0) --e;
    }
    if (e > 1023) return std::numeric_limits<double>::infinity();
    // The quotient scaled into [2^52, 2^53), or below 2^52 for a subnormal.
    const int pomak = 52 - std::max(e, -1022);
    if (pomak >= 0)
        u.pomeriLevo(pomak);
    else
        v.pomeriLevo(-pomak);
    Veliki deo = v;
    deo.pomeriLevo(52);
    std::uint64_t q = 0;
    for (int bit = 52; bit >= 0; --bit) {
        if (uporedi(u, deo) >= 0) {
            u.oduzmi(deo);
            q |= std::uint64_t{1} << bit;
        }
        deo.pomeriDesnoZaJedan();
    }
    // The remainder u against half of v: ties to even.
    u.pomeriLevo(1);
    const int polovina = uporedi(u, v);
    if (polovina > 0 || (polovina == 0 && (q & 1) != 0)) ++q;
    return std::ldexp(static_cast<double>(q), -pomak);
}

}  // namespace

double vrednostDecimalnog(const std::string& t) {
    std::size_t i = 0;
    const bool minus = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // The significant digits and the power of ten after the last of them.
    std::string cifre;
    long eksponent = 0;
    bool ostatak = false;  // a digit other than 0 past those kept
    bool posleTacke = false;
    for (; i < t.size(); ++i) {
        const char z = t[i];
        if (z == '.') {
            posleTacke = true;
            continue;
        }
        if (z < '0' || z > '9') break;
        if (cifre.empty() && z == '0') {
            if (posleTacke) --eksponent;
            continue;
        }
        if (static_cast<int>(cifre.size()) < NAJVISE_CIFARA) {
            cifre += z;
            if (posleTacke) --eksponent;
        } else {
            ostatak = ostatak || z != '0';
            if (!posleTacke) ++eksponent;
        }
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        const bool negativan = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        long e = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
            e = std::min(e * 10 + (t[i] - '0'), 100000L);
        eksponent += negativan ? -e : e;
    }
    const double znak = minus ? -1.0 : 1.0;
    if (cifre.empty()) return znak * 0.0;
    // Digits left out that are not all zeros: the value lies just above the kept ones.
    if (ostatak) {
        cifre += '1';
        --eksponent;
    }
    const long n = static_cast<long>(cifre.size());
    // 10^(n - 1 + eksponent) <= value < 10^(n + eksponent).
    if (n - 1 + eksponent > 309) return znak * std::numeric_limits<double>::infinity();
    if (n + eksponent < -324) return znak * 0.0;
    // Few digits and a small power of ten: one exact operation, rounded once.
    if (n <= 15 && eksponent >= -22 && eksponent <= 22) {
        double d = 0;
        for (const char z : cifre) d = d * 10 + (z - '0');
        double p = 1;
        for (long k = 0; k < std::labs(eksponent); ++k) p *= 10;
        return znak * (eksponent < 0 ? d / p : d * p);
    }
    Veliki u, v(1);
    for (long k = 0; k < n; k += 9) {
        std::uint32_t deo = 0, stepen = 1;
        for (long j = k; j < std::min(n, k + 9); ++j) {
            deo = deo * 10 + static_cast<std::uint32_t>(cifre[static_cast<std::size_t>(j)] - '0');
            stepen *= 10;
        }
        u.puta(stepen, deo);
    }
    Veliki& stepenDeset = eksponent >= 0 ? u : v;
    static const std::uint32_t STEPENI[] = {1,      10,      100,      1000,      10000,
                                            100000, 1000000, 10000000, 100000000, 1000000000};
    for (long k = std::labs(eksponent); k > 0; k -= 9) stepenDeset.puta(STEPENI[std::min(k, 9L)]);
    return znak * kolicnik(u, v);
}
