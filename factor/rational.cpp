// factor/rational.cpp: gcd, the low 32 bits of a power, and the evaluation of a polynomial at a
// point of fractions, as the linear-factor searches test their candidate roots.
#include <algorithm>
#include <cmath>

#include "expr/scan.h"
#include "factor/factor.h"

// Euclid's algorithm by truncating remainders ends with the last non-zero remainder's 32-bit
// absolute value, which is the gcd of the two magnitudes taken as a 32-bit pattern: so the
// binary algorithm on the magnitudes gives the same value, -2^31 included.
int32_t gcd(int32_t a, int32_t b) {
    uint32_t u = magnitude(a);
    uint32_t v = magnitude(b);
    if (v == 1u || u == 1u) return 1;
    if (u == 0u) return static_cast<int32_t>(v);
    if (v == 0u) return static_cast<int32_t>(u);  // a wrapped denominator: keeps a usable divisor
    int shift = __builtin_ctz(u | v);
    u >>= __builtin_ctz(u);
    do {
        v >>= __builtin_ctz(v);
        if (u > v) {
            uint32_t t = u;
            u = v;
            v = t;
        }
        v -= u;
    } while (v != 0u);
    return static_cast<int32_t>(u << shift);
}

int32_t power_low32(int32_t v, int16_t e) {
    if (e == 0) return 1;
    double d = power_of_double(static_cast<double>(v), e);
    if (!std::isfinite(d)) return 0;  // 1/0, or beyond the range of a double: no low bits to keep
    // fmod is exact, so this is the low 32 bits of the truncated value however large it is.
    double t = std::fmod(std::trunc(d), 4294967296.0);
    if (t < 0) t += 4294967296.0;
    return static_cast<int32_t>(static_cast<uint32_t>(t));
}

// Adds tn/td (not yet reduced) to the running sum sn/sd, reducing both as the evaluation does.
static inline void add_fraction(int32_t& sn, int32_t& sd, int32_t tn, int32_t td) {
    if (tn != 0) {
        int32_t g = gcd(tn, td);  // not 0, since tn is not
        if (g != 1) {
            tn = wrap_div(tn, g);
            td = wrap_div(td, g);
        }
    } else {
        td = 1;
    }
    sn = wrap_add(wrap_mul(sn, td), wrap_mul(tn, sd));
    sd = wrap_mul(sd, td);
    if (sn != 0) {
        int32_t g = gcd(sn, sd);
        if (g != 1) {
            sn = wrap_div(sn, g);
            sd = wrap_div(sd, g);
        }
    } else {
        sd = 1;
    }
}

int32_t eval_rational(Poly p, const int32_t* num, const int32_t* den, int32_t& out_num, int32_t& out_den) {
    int32_t sn = 0;
    int32_t sd = 1;
    for (const Term* t = p; t != nullptr; t = t->next) {
        int32_t tn = t->coef;
        int32_t td = 1;
        for (size_t i = 0; i < static_cast<size_t>(MAX_VARIABLES); ++i) {
            int16_t e = t->exps[i];
            if (e == 0) continue;  // contributes exactly 1
            tn = wrap_mul(tn, power_low32(num[i], e));
            td = wrap_mul(td, power_low32(den[i], e));
        }
        add_fraction(sn, sd, tn, td);
    }
    out_num = sn;
    out_den = sd;
    return sd == 0 ? 0 : wrap_div(sn, sd);  // a denominator wrapped to 0 has no quotient
}

void line_terms(Poly p, int16_t slot, const int32_t* fixed, LineTerms& out) {
    out.coef.clear();
    out.exp.clear();
    for (const Term* t = p; t != nullptr; t = t->next) {
        // The fixed slots have denominator 1, whose powers are 1: they only scale the numerator,
        // and a product of wrapping factors does not depend on their order.
        int32_t c = t->coef;
        for (size_t i = 0; i < static_cast<size_t>(MAX_VARIABLES); ++i) {
            int16_t e = t->exps[i];
            if (e == 0 || static_cast<int>(i) == slot) continue;
            c = wrap_mul(c, power_low32(fixed[i], e));
        }
        out.coef.push_back(c);
        out.exp.push_back(t->exps[static_cast<size_t>(slot)]);
    }
}

int32_t line_numerator(const LineTerms& t, const int32_t* powers, const int32_t* den_powers) {
    int32_t sn = 0;
    int32_t sd = 1;
    for (size_t j = 0; j < t.coef.size(); ++j)
        add_fraction(sn, sd, wrap_mul(t.coef[j], powers[j]), den_powers[j]);
    return sn;
}

void divisors_ascending(int32_t n, std::vector<int32_t>& out) {
    out.clear();
    if (n <= 0) return;
    out.push_back(1);
    uint32_t rest = static_cast<uint32_t>(n);
    auto take = [&](uint32_t prime) {
        size_t before = out.size();
        uint32_t power = 1;
        while (rest % prime == 0) {
            rest /= prime;
            power *= prime;
            for (size_t i = 0; i < before; ++i) out.push_back(static_cast<int32_t>(static_cast<uint32_t>(out[i]) * power));
        }
    };
    for (uint32_t d = 2; d <= rest / d; d += (d == 2 ? 1 : 2))
        if (rest % d == 0) take(d);
    if (rest > 1) take(rest);
    std::sort(out.begin(), out.end());
}
