// gcd, the low bits of a power, and the evaluation at a point of fractions.
#include <array>
#include <cmath>
#include <random>

#include "base/arith.h"
#include "factor/search.h"

#include "factor_fixture.h"
#include "support/eval_rational.h"

namespace {

using factor_test::FactorTest;
using factor_test::poly_of;

// The remainder with the sign of the dividend, from the magnitudes: -2^31 % -1 is 0.
int32_t remainder_of(int32_t a, int32_t b) {
    const uint32_t r = magnitude(a) % magnitude(b);
    return static_cast<int32_t>(a < 0 ? 0u - r : r);
}

// Euclid's algorithm exactly as the factorization defines it.
int32_t euclid(int32_t a, int32_t b) {
    for (;;) {
        int32_t r = remainder_of(a, b);
        if (r == 0) return wrap_abs(b);
        a = b;
        b = r;
    }
}

TEST(Gcd, TableOfCases) {
    const int32_t min = INT32_MIN;
    struct { int32_t a, b, want; } cases[] = {
        {12, 18, 6}, {-2, 4, 2}, {2, -2, 2}, {0, -7, 7}, {5, 1, 1},
        {min, min, min}, {min, -1, 1}, {0, min, min}, {min, 6, 2}, {INT32_MAX, min, 1},
        {7, 0, 7}, {-7, 0, 7}, {min, 0, min}, {0, 0, 0},  // a second argument of 0
    };
    for (const auto& c : cases) EXPECT_EQ(gcd(c.a, c.b), c.want) << c.a << ", " << c.b;
}

TEST(Gcd, AgreesWithEuclidOnRandomAndExtremeOperands) {
    std::mt19937 rng(7);
    const int32_t special[] = {INT32_MIN, INT32_MIN + 1, -1, 1, INT32_MAX, 0, 1 << 30, -(1 << 16)};
    for (int i = 0; i < 200000; ++i) {
        int32_t a = static_cast<int32_t>(rng());
        int32_t b = static_cast<int32_t>(rng());
        if (i % 3 == 0) a = special[rng() % 8];
        if (i % 5 == 0) b = wrap_mul(b & 0xFFFF, special[rng() % 8] | 1);
        if (i % 7 == 0) a = wrap_mul(a & 0xFFF, b & 0xFFF);
        if (b == 0) continue;
        ASSERT_EQ(gcd(a, b), euclid(a, b)) << a << ", " << b;
    }
}

TEST(PowerLow32, TruncatesAndKeepsTheLowBits) {
    struct { int32_t v; int16_t e; int32_t want; } cases[] = {
        {5, 0, 1}, {0, 0, 1}, {-3, 3, -27}, {65536, 2, 0}, {65537, 2, 131073},
        {2, -1, 0}, {-1, -3, -1}, {0, -1, 0},   // 1/2 truncates to 0; 1/0 is not finite
        {3, 20, static_cast<int32_t>(3486784401u)},  // 3^20 keeps its low 32 bits exactly
        {-7, 11, static_cast<int32_t>(static_cast<uint32_t>(-1977326743LL))},
    };
    for (const auto& c : cases) EXPECT_EQ(power_low32(c.v, c.e), c.want) << c.v << "^" << c.e;
    // 3^40 is beyond 2^63: its double is a multiple of 2^11 and the low 32 bits of that are kept.
    EXPECT_EQ(power_low32(3, 40), static_cast<int32_t>(static_cast<uint32_t>(std::fmod(power_of_double(3, 40), 4294967296.0))));
    EXPECT_NE(power_low32(3, 40), 0);
    EXPECT_EQ(power_low32(2, 100), 0);
    EXPECT_EQ(power_low32(2147483647, 40), 0);  // beyond the range of a double
}

// The definition the fast extraction of the low bits must keep: the truncated double power reduced
// modulo 2^32 by fmod, which is exact for every double.
int32_t power_low32_by_fmod(int32_t v, int16_t e) {
    if (e == 0) return 1;
    double d = power_of_double(static_cast<double>(v), e);
    if (!std::isfinite(d)) return 0;
    double t = std::fmod(std::trunc(d), 4294967296.0);
    if (t < 0) t += 4294967296.0;
    return static_cast<int32_t>(static_cast<uint32_t>(t));
}

// Every base up to 70000 in magnitude with the exponents whose powers cross 2^53 (where the double
// stops being exact), 2^63 (the 64-bit range) and 2^84 (from where the low bits are 0); bases of
// every size near powers of two; exponents near the ends of the 16-bit range; random operands.
TEST(PowerLow32, AgreesWithTheDoublePowerReducedByFmod) {
    for (int32_t v = -70000; v <= 70000; ++v)
        for (int16_t e = -2; e <= 34; ++e) ASSERT_EQ(power_low32(v, e), power_low32_by_fmod(v, e)) << v << "^" << e;
    std::vector<int32_t> bases = {INT32_MIN, INT32_MAX, INT32_MIN + 1};
    for (int k = 1; k < 31; ++k)
        for (int32_t d : {-1, 0, 1}) {
            const int32_t b = static_cast<int32_t>((int64_t{1} << k) + d);
            bases.push_back(b);
            bases.push_back(-b);
            bases.push_back(wrap_mul(b, 3));
        }
    const int16_t far[] = {INT16_MIN, INT16_MIN + 1, -1000, 1000, INT16_MAX - 1, INT16_MAX};
    for (int32_t v : bases) {
        for (int16_t e = -3; e <= 200; ++e) ASSERT_EQ(power_low32(v, e), power_low32_by_fmod(v, e)) << v << "^" << e;
        for (int16_t e : far) ASSERT_EQ(power_low32(v, e), power_low32_by_fmod(v, e)) << v << "^" << e;
    }
    std::mt19937 rng(32);
    for (int i = 0; i < 300000; ++i) {
        const int32_t v = static_cast<int32_t>(rng() >> (rng() % 32));
        const int16_t e = static_cast<int16_t>(i % 2 ? rng() % 70 : rng());
        ASSERT_EQ(power_low32(v, e), power_low32_by_fmod(v, e)) << v << "^" << e;
    }
}

class EvalRational : public FactorTest {};

TEST_F(EvalRational, ValuesAsReducedFractions) {
    struct { const char* p; int32_t num, den, want_num, want_den, result; } cases[] = {
        {"2x^2-3x-2", -1, 2, 0, 1, 0},  // the root -1/2
        {"3x", 1, 3, 1, 1, 1},
        {"x+1", 1, 3, 4, 3, 1},
        {"-x-1", 1, 3, -4, 3, -1},
        {"", 5, 7, 0, 1, 0},            // zero
        {"7", 5, 7, 7, 1, 7},
        {"x^2+1", 65536, 1, 1, 1, 1},   // the square wraps to 0: the term contributes nothing
        {"x^2+1", 1, 65536, 1, 0, 0},   // its denominator wraps to 0 and stays 0: no quotient
    };
    int32_t num[MAX_VARIABLES];
    int32_t den[MAX_VARIABLES];
    for (const auto& c : cases) {
        for (int i = 0; i < MAX_VARIABLES; ++i) {
            num[i] = 99;  // slots the polynomial does not use are read but contribute 1
            den[i] = 0;
        }
        num[0] = c.num;
        den[0] = c.den;
        Poly p = poly_of(c.p);
        int32_t on = 0, od = 0;
        EXPECT_EQ(eval_rational(p, num, den, on, od), c.result) << c.p;
        EXPECT_EQ(on, c.want_num) << c.p;
        EXPECT_EQ(od, c.want_den) << c.p;
        poly_release(p);
    }
}

// The line that the searches use gives the numerator that eval_rational gives, along either slot
// with the other at an integer, wraps and wrapped denominators included.
TEST_F(EvalRational, LineNumeratorAgreesWithTheFullEvaluation) {
    std::mt19937 rng(11);
    int zeros = 0;
    for (int round = 0; round < 20000; ++round) {
        const size_t v = round % 5 == 4 ? 1 : 0;  // the varying slot; the other is fixed
        Poly p;
        for (int k = 0; k < 5; ++k) {
            Exponents e = ZERO_EXPONENTS;
            e[v] = static_cast<int16_t>(rng() % 7);
            e[1 - v] = static_cast<int16_t>(rng() % 4);
            int32_t c = static_cast<int32_t>(rng());
            if (round % 2) c = static_cast<int32_t>(rng() % 41) - 20;
            poly_add_term(p, c, e);
        }
        const int32_t pick[] = {0, 1, -1, 2, 3, 2048, 65536, 46341, INT32_MIN};  // INT32_MIN is its own negation
        int32_t num[MAX_VARIABLES] = {};
        int32_t den[MAX_VARIABLES];
        for (int32_t& d : den) d = 1;
        const int32_t fixed = static_cast<int32_t>(rng() % 5) - 2;
        num[1 - v] = fixed;
        num[v] = round % 3 ? pick[rng() % 9] : static_cast<int32_t>(rng());
        den[v] = round % 3 ? pick[1 + rng() % 8] : static_cast<int32_t>(rng() | 1);
        if (round % 4 == 3) {
            // A root planted at the point, so that zero numerators, exact or wrapped, are compared too.
            num[v] = static_cast<int32_t>(rng() % 61) - 30;
            den[v] = round % 8 == 3 ? pick[1 + rng() % 8] : static_cast<int32_t>(1 + rng() % 9);
            Poly root;
            poly_add_term(root, den[v], unit_monomial(static_cast<int16_t>(v)));
            poly_add_term(root, wrap_neg(num[v]), ZERO_EXPONENTS);
            p = poly_mul(root, p);
        }
        FinderTerms terms;
        finder_terms(p, 0, 1, terms);
        LineTerms line;
        line_terms(terms, v == 1, fixed, line);
        for (int32_t sign : {1, -1}) {
            const int32_t s = wrap_mul(sign, num[v]);
            int32_t want = 0, od = 0;
            const int32_t saved = num[v];
            num[v] = s;
            eval_rational(p, num, den, want, od);
            num[v] = saved;
            std::vector<uint32_t> nums, dens;
            for (size_t j = 0; j < line.coef.size(); ++j) {
                nums.push_back(static_cast<uint32_t>(wrap_mul(line.coef[j], power_low32(s, line.exp[j]))));
                dens.push_back(static_cast<uint32_t>(power_low32(den[v], line.exp[j])));
            }
            ASSERT_EQ(numerator_is_zero(nums.data(), 1, dens.data(), nums.size()), want == 0)
                << "round " << round << " at " << s << "/" << den[v];
            zeros += want == 0;
        }
        poly_release(p);
    }
    EXPECT_GT(zeros, 1000);  // the planted roots do give zero numerators
}

TEST(Divisors, InIncreasingOrder) {
    std::vector<int32_t> d;
    divisors_ascending(360, d);
    EXPECT_EQ(d, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 18, 20, 24, 30, 36, 40, 45, 60, 72, 90, 120, 180, 360}));
    divisors_ascending(INT32_MAX, d);  // a prime
    EXPECT_EQ(d, (std::vector<int32_t>{1, INT32_MAX}));
    divisors_ascending(2 * 46337, d);  // a prime factor just below the trial bound
    EXPECT_EQ(d, (std::vector<int32_t>{1, 2, 46337, 2 * 46337}));
    divisors_ascending(1, d);
    EXPECT_EQ(d, (std::vector<int32_t>{1}));
    divisors_ascending(0, d);
    EXPECT_TRUE(d.empty());
    divisors_ascending(INT32_MIN, d);
    EXPECT_TRUE(d.empty());
    // Against testing every integer, on numbers with many divisors and on squares of primes.
    for (int32_t n : {2095133040, 1073741824, 46337 * 46337, 1999999973, 735134400}) {
        divisors_ascending(n, d);
        size_t at = 0;
        for (int32_t k = 1; k <= 100000; ++k) {
            if (n % k != 0) continue;
            ASSERT_EQ(d[at++], k) << n;
        }
        ASSERT_EQ(d.back(), n);
    }
    // Against the pairs k, n / k with k up to the square root, on random numbers and on products
    // of two primes near the square root of 2^31.
    std::mt19937 rng(46341);
    const std::array<int32_t, 4> hard{46337 * 46327, 46327 * 46309, 3 * 715827881, 2147483629};
    for (int round = 0; round < 1000; ++round) {
        const int32_t n = round < 4 ? hard[static_cast<size_t>(round)] : static_cast<int32_t>(rng() >> 1);
        std::vector<int32_t> want, high;
        for (int32_t k = 1; static_cast<int64_t>(k) * k <= n; ++k)
            if (n % k == 0) {
                want.push_back(k);
                if (k != n / k) high.push_back(n / k);
            }
        want.insert(want.end(), high.rbegin(), high.rend());
        divisors_ascending(n, d);
        ASSERT_EQ(d, want) << n;
    }
}

}  // namespace
