// factor/rational.cpp: gcd and the evaluation of a polynomial at a point of fractions, as the
// linear-factor searches test their candidate roots.
#include <algorithm>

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

// A fraction of the evaluation known modulo 2^k only: the residues of its numerator and its
// denominator, both multiplied by one odd factor that is not tracked. Dividing a fraction by the
// odd part of a gcd multiplies both by an odd number modulo 2^32, which keeps the residues in the
// same relation and leaves the power of two in the gcd (the smaller of the two trailing-zero
// counts) unchanged; dividing a sum by that power of two costs as many bits of precision (a
// term's own values are exact, so a term loses none). So the whole chain of reductions can be
// followed without one gcd, as long as no numerator vanishes modulo the precision left; a
// vanishing numerator is known to be 0 only at full precision.
//
// A denominator power that has wrapped to 0 is followed exactly: the term reduces to +-1/0 (the
// gcd with 0 being the numerator's magnitude), a sum with such a term is +-d/0, which reduces to
// +-1/0 again unless d is 0, and two such fractions add up to 0/0, taken as 0/1.
enum TwoAdicKind : uint8_t { TWO_ADIC_ZERO, TWO_ADIC_FINITE, TWO_ADIC_INFINITE };
struct TwoAdicFraction {
    uint32_t n, d;
    int k;             // precision: the residues are known modulo 2^k, 1 <= k <= 32
    TwoAdicKind kind;  // exactly 0/1; known modulo 2^k; exactly +-1/0
};

static inline uint32_t low_bits_mask(int k) { return k >= 32 ? ~0u : (1u << k) - 1u; }

// v / 2^a for a v that 2^a divides, as the truncating division of the signed value gives it.
static inline uint32_t exact_shift(uint32_t v, int a) {
    return static_cast<uint32_t>(static_cast<int32_t>(v) >> a);  // arithmetic: exact here
}

// Adds the reduced term tn/td (known modulo 2^tk, td not 0) to s as add_reduced does; false when
// the sum's numerator vanishes below full precision, so that whether it is 0 cannot be told.
static inline bool add_two_adic(TwoAdicFraction& s, uint32_t tn, uint32_t td, int tk) {
    if (s.kind == TWO_ADIC_ZERO) {  // 0/1 plus a reduced term is that term, already in lowest terms
        s = {tn, td, tk, TWO_ADIC_FINITE};
        return true;
    }
    if (s.kind == TWO_ADIC_INFINITE) return true;  // +-td/0, reduced to +-1/0
    const int k = std::min(s.k, tk);
    const uint32_t mask = low_bits_mask(k);
    const uint32_t n = s.n * td + tn * s.d;
    const uint32_t d = s.d * td;
    if ((n & mask) == 0) {
        if (k < 32) return false;
        s = {0u, 1u, 32, TWO_ADIC_ZERO};
        return true;
    }
    const int a = __builtin_ctz((n | d) & mask);  // below k, since n does not vanish
    s = {n >> a, d >> a, k - a, TWO_ADIC_FINITE};
    return true;
}

// Adds a term +-1/0 (a non-zero numerator over a denominator power wrapped to 0).
static inline bool add_two_adic_infinite(TwoAdicFraction& s) {
    if (s.kind == TWO_ADIC_INFINITE) {
        s = {0u, 1u, 32, TWO_ADIC_ZERO};
    } else if (s.kind == TWO_ADIC_ZERO || (s.d & low_bits_mask(s.k)) != 0) {
        s = {1u, 0u, 32, TWO_ADIC_INFINITE};
    } else {
        return false;  // d/0 with d perhaps 0
    }
    return true;
}

bool line_numerators_nonzero(const LineTerms& t, const int32_t* powers, const int32_t* den_powers) {
    TwoAdicFraction plus{0u, 1u, 32, TWO_ADIC_ZERO};
    TwoAdicFraction minus = plus;
    for (size_t j = 0; j < t.coef.size(); ++j) {
        uint32_t tn = static_cast<uint32_t>(t.coef[j]) * static_cast<uint32_t>(powers[j]);
        if (tn == 0) continue;  // the term is 0/1 for both signs, and adding it changes nothing
        uint32_t td = static_cast<uint32_t>(den_powers[j]);
        if (td == 0) {
            if (!add_two_adic_infinite(plus) || !add_two_adic_infinite(minus)) return false;
            continue;
        }
        // The term's own values are exact, so dividing them by the gcd's power of two (a shift
        // that keeps the sign) leaves them exact but for the odd part: full precision.
        // The term of -p is negated before the shift: -2^31 is its own negation.
        const int a = __builtin_ctz(tn | td);
        const uint32_t mtn = exact_shift((t.exp[j] & 1) != 0 ? 0u - tn : tn, a);
        tn = exact_shift(tn, a);
        td = exact_shift(td, a);
        if (!add_two_adic(plus, tn, td, 32) || !add_two_adic(minus, mtn, td, 32)) return false;
    }
    return plus.kind != TWO_ADIC_ZERO && minus.kind != TWO_ADIC_ZERO;
}

// The same reasoning on the trailing-zero counts alone. While a sum's two products have different
// counts below the precision, the smaller one is the count of the sum's numerator, which then does
// not vanish; the products' counts, the gcd's power of two and the precision left all follow from
// the counts of the fractions added. A denominator count equal to the precision stands for one
// known only to be at least that. Negating a numerator keeps its count, so one pass serves +p and
// -p. The lanes are independent and the steps free of branches, for the compiler to vectorise.
// Both passes over the candidates are also built for AVX2, picked at start-up where it is there.
// Only with gcc on x86-64: clang 14 gives the dispatcher of a cloned function another symbol name,
// so calls from the other files of the finders would not link.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VEXAL_LANE_PASS __attribute__((target_clones("avx2", "default")))
#else
#define VEXAL_LANE_PASS
#endif

VEXAL_LANE_PASS
void line_valuations_nonzero(const int16_t* num_zeros, size_t terms, size_t count, const int16_t* den_zeros,
                             int16_t* proven, TwoAdicScratch& scratch) {
    for (size_t i = 0; i < count; ++i) proven[i] = 0;
    if (terms == 0 || count == 0) return;
    for (size_t j = 0; j < terms; ++j)
        if (den_zeros[j] < 0) return;
    scratch.num.resize(count);
    scratch.den.resize(count);
    scratch.precision.resize(count);
    int16_t* const sn = scratch.num.data();
    int16_t* const sd = scratch.den.data();
    int16_t* const sk = scratch.precision.data();
    {
        const int16_t b = den_zeros[0];
        for (size_t i = 0; i < count; ++i) {  // 0/1 plus the first reduced term is that term
            const int16_t a = num_zeros[i];
            const int16_t r = std::min(a, b);
            sn[i] = static_cast<int16_t>(a - r);
            sd[i] = static_cast<int16_t>(b - r);
            sk[i] = 32;  // a reduced term is exact but for its odd part
            proven[i] = a >= 0;
        }
    }
    for (size_t j = 1; j < terms; ++j) {
        const int16_t b = den_zeros[j];
        const int16_t* row = num_zeros + j * count;
        for (size_t i = 0; i < count; ++i) {
            const int16_t a = row[i];
            const int16_t r = std::min(a, b);  // the term's reduction
            const int16_t tn = static_cast<int16_t>(a - r);
            const int16_t td = static_cast<int16_t>(b - r);
            const int16_t k = sk[i];  // the term has full precision
            const int16_t x = static_cast<int16_t>(sn[i] + td);  // the sum's numerator times td
            const int16_t y = static_cast<int16_t>(tn + sd[i]);  // the term's numerator times the sum's denominator
            const int16_t m = std::min(x, y);
            const int16_t z = std::min(static_cast<int16_t>(sd[i] + td), k);
            proven[i] = static_cast<int16_t>(proven[i] & (x != y) & (m < k) & (a >= 0));
            const int16_t g = std::min(m, z);  // the power of two in the sum's gcd
            sn[i] = static_cast<int16_t>(m - g);
            sd[i] = static_cast<int16_t>(z - g);
            sk[i] = static_cast<int16_t>(k - g);
        }
    }
}

// When every term's numerator product has at least as many trailing zeros as its denominator
// power, each term's reduction removes exactly the denominator's power of two and leaves it odd.
// From there no gcd has a factor of two: every reduction multiplies a fraction's numerator and
// denominator by the same odd number, and the sums are those of the integers modulo 2^32, where
// odd numbers have inverses. So the numerator is 0 exactly when the sum of every reduced term
// numerator times the inverse of its reduced denominator is; a sum that vanished on the way is 0
// either way, whether the evaluation took it as 0/1 or not.
static inline uint32_t odd_inverse(uint32_t a) {
    uint32_t x = a;  // correct to 3 bits; each step doubles them
    for (int i = 0; i < 4; ++i) x *= 2u - a * x;
    return x;
}

VEXAL_LANE_PASS
bool line_inverses_nonzero(const uint32_t* products, const LineTerms& t, size_t count, const int32_t* den_powers,
                           int16_t* proven, TwoAdicScratch& scratch) {
    const size_t terms = t.coef.size();
    for (size_t j = 0; j < terms; ++j)
        if (den_powers[j] == 0) return false;
    scratch.plus.assign(count, 0u);
    scratch.minus.assign(count, 0u);
    scratch.stray.assign(count, 0u);
    uint32_t* const plus = scratch.plus.data();
    uint32_t* const minus = scratch.minus.data();
    uint32_t* const stray = scratch.stray.data();  // bits that a denominator's reduction needs clear
    for (size_t j = 0; j < terms; ++j) {
        const uint32_t d = static_cast<uint32_t>(den_powers[j]);
        const int shift = __builtin_ctz(d);
        const uint32_t low = (1u << shift) - 1u;
        const uint32_t inv = odd_inverse(exact_shift(d, shift));
        const uint32_t* row = products + j * count;
        // What the shifts leave is used only where they are exact. The term of -p is negated
        // before its shift: -2^31 is its own negation.
        const uint32_t flip = (t.exp[j] & 1) != 0 ? ~0u : 0u;
        for (size_t i = 0; i < count; ++i) {
            stray[i] |= row[i] & low;
            plus[i] += exact_shift(row[i], shift) * inv;
            minus[i] += exact_shift((row[i] ^ flip) - flip, shift) * inv;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        const bool nonzero = stray[i] == 0 && plus[i] != 0 && minus[i] != 0;
        proven[i] = static_cast<int16_t>(proven[i] | static_cast<int16_t>(nonzero));
    }
    return true;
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
