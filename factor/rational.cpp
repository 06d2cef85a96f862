// factor/rational.cpp: gcd, the low 32 bits of a power, and the evaluation of a polynomial at a
// point of fractions, as the linear-factor searches test their candidate roots.
#include <algorithm>
#include <cmath>

#include "expr/scan.h"
#include "factor/factor.h"

// Euclid's algorithm by truncating remainders ends with the last non-zero remainder's 32-bit
// absolute value, which is the gcd of the two magnitudes taken as a 32-bit pattern: so the
// binary algorithm on the magnitudes gives the same value, -2^31 included.
static inline __attribute__((always_inline)) int32_t gcd_inline(int32_t a, int32_t b) {
    uint32_t u = magnitude(a);
    uint32_t v = magnitude(b);
    if (v == 1u || u == 1u) return 1;
    if (u == 0u) return static_cast<int32_t>(v);
    if (v == 0u) return static_cast<int32_t>(u);  // a wrapped denominator: keeps a usable divisor
    // The binary algorithm with the exchange written as min and absolute difference, which the
    // compiler turns into conditional moves instead of hard-to-predict branches.
    int uz = __builtin_ctz(u);
    const int shift = std::min(uz, __builtin_ctz(v));
    int64_t x = u;
    int64_t y = v >> __builtin_ctz(v);
    while (x != 0) {
        x >>= uz;
        const int64_t diff = y - x;
        uz = __builtin_ctzll(static_cast<uint64_t>(diff) | (uint64_t{1} << 63));  // 63 for 0: then x is 0
        y = std::min(x, y);
        x = diff < 0 ? -diff : diff;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(y) << shift);
}

int32_t gcd(int32_t a, int32_t b) { return gcd_inline(a, b); }

int32_t power_low32(int32_t v, int16_t e) {
    if (e == 0) return 1;
    double d = power_of_double(static_cast<double>(v), e);
    if (!std::isfinite(d)) return 0;  // 1/0, or beyond the range of a double: no low bits to keep
    // fmod is exact, so this is the low 32 bits of the truncated value however large it is.
    double t = std::fmod(std::trunc(d), 4294967296.0);
    if (t < 0) t += 4294967296.0;
    return static_cast<int32_t>(static_cast<uint32_t>(t));
}

// Adds the reduced term tn/td to the running sum sn/sd and reduces the sum.
static inline void add_reduced(int32_t& sn, int32_t& sd, int32_t tn, int32_t td) {
    sn = wrap_add(wrap_mul(sn, td), wrap_mul(tn, sd));
    sd = wrap_mul(sd, td);
    if (sn != 0) {
        int32_t g = gcd_inline(sn, sd);
        if (g != 1) {
            sn = wrap_div(sn, g);
            sd = wrap_div(sd, g);
        }
    } else {
        sd = 1;
    }
}

// Adds tn/td (not yet reduced) to the running sum sn/sd, reducing both as the evaluation does.
static inline void add_fraction(int32_t& sn, int32_t& sd, int32_t tn, int32_t td) {
    if (tn != 0) {
        int32_t g = gcd_inline(tn, td);  // not 0, since tn is not
        if (g != 1) {
            tn = wrap_div(tn, g);
            td = wrap_div(td, g);
        }
    } else {
        td = 1;
    }
    add_reduced(sn, sd, tn, td);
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

// The term fractions of +p and -p differ only in the sign of the odd powers, and so do their
// reduced forms: each term is reduced once and added to both sums. Two reductions of the sums
// change nothing and are left out: the first term's, since a reduced term added to 0/1 is
// already in lowest terms, and the last term's, since dividing by a gcd keeps a numerator
// non-zero. So the results are 0 exactly when eval_rational's numerators are.
void line_numerators_signed(const LineTerms& t, const int32_t* powers, const int32_t* den_powers,
                            int32_t& plus, int32_t& minus) {
    int32_t pn = 0, pd = 1, mn = 0, md = 1;
    const size_t last = t.coef.size() - 1;
    for (size_t j = 0; j <= last && !t.coef.empty(); ++j) {
        int32_t tn = wrap_mul(t.coef[j], powers[j]);
        int32_t td = den_powers[j];
        // -2^31 is its own negation: then both signs have the same term.
        const bool flip = (t.exp[j] & 1) != 0 && tn != INT32_MIN;
        if (tn != 0) {
            int32_t g = gcd_inline(tn, td);
            if (g != 1) {
                tn = wrap_div(tn, g);
                td = wrap_div(td, g);
            }
        } else {
            td = 1;
        }
        const int32_t mtn = flip ? wrap_neg(tn) : tn;
        if (j == last) {
            pn = wrap_add(wrap_mul(pn, td), wrap_mul(tn, pd));
            mn = wrap_add(wrap_mul(mn, td), wrap_mul(mtn, md));
            break;
        }
        if (pn == 0) {  // the denominator is 1 here
            pn = tn;
            pd = td;
        } else {
            add_reduced(pn, pd, tn, td);
        }
        if (mn == 0) {
            mn = mtn;
            md = td;
        } else {
            add_reduced(mn, md, mtn, td);
        }
    }
    plus = pn;
    minus = mn;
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
