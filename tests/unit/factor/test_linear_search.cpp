// The root search of the linear finder: the gcd-free tests that prove candidates are not roots
// (from residues modulo powers of two, from trailing-zero counts alone, and by inverses modulo
// 2^32) never reject a candidate that eval_rational accepts, wrapped false zeros
// included, and the finder returns the factor of the first candidate that eval_rational accepts
// in the order of testing every integer.
#include <random>

#include "factor_fixture.h"

namespace {

using factor_test::FactorTest;
using factor_test::text_of;

// The inverse of an odd number modulo 2^32 (Newton's iteration doubles the correct bits).
uint32_t odd_inverse(uint32_t a) {
    uint32_t x = a;  // correct to 3 bits
    for (int i = 0; i < 4; ++i) x *= 2u - a * x;
    return x;
}

Exponents power_of_x(int16_t e) {
    Exponents m = ZERO_EXPONENTS;
    m[0] = e;
    return m;
}

// eval_rational's numerator of p at num/den in slot `slot` (0 or 1), the other of the two slots
// at the integer `other`, the remaining slots at 0/1.
int32_t numerator_at(const Poly& p, int32_t num, int32_t den, int32_t* out_den = nullptr, int slot = 0, int32_t other = 0) {
    int32_t nums[MAX_VARIABLES] = {};
    int32_t dens[MAX_VARIABLES];
    for (int32_t& d : dens) d = 1;
    nums[slot] = num;
    dens[slot] = den;
    nums[1 - slot] = other;
    int32_t on = 0, od = 0;
    eval_rational(p, nums, dens, on, od);
    if (out_den != nullptr) *out_den = od;
    return on;
}

// A coefficient with the many trailing zero bits that make the reductions shift a lot.
int32_t coefficient(std::mt19937& rng, int kind) {
    const uint32_t r = rng();
    switch (kind % 4) {
    case 0: return static_cast<int32_t>(r);
    case 1: return static_cast<int32_t>(r % 41) - 20;
    case 2: return static_cast<int32_t>(r << (rng() % 31));
    default: return static_cast<int32_t>((r | 1u) * 735134400u);
    }
}

int32_t numerator_value(std::mt19937& rng) {
    const int32_t pick[] = {1, 2, 3, 6, 64, 2048, 65536, 46341, 735134400, INT32_MAX, INT32_MIN};
    const uint32_t r = rng();
    if (r % 3 == 0) return pick[rng() % 11];
    if (r % 3 == 1) return static_cast<int32_t>((rng() % 5000 + 1) << (rng() % 12));
    return static_cast<int32_t>(rng() & 0x7FFFFFFFu);
}

int32_t denominator_value(std::mt19937& rng) {
    const int32_t pick[] = {1, 2, 3, 4, 64, 2048, 65536, 720720, 735134400, 2095133040};
    const uint32_t r = rng();
    if (r % 3 == 0) return pick[rng() % 10];
    if (r % 3 == 1) return static_cast<int32_t>((rng() % 3000 + 1) << (rng() % 14));
    return static_cast<int32_t>(rng() & 0x7FFFFFFFu);
}

class LinearSearch : public FactorTest {};

// Polynomials in x of up to six terms at points whose denominators carry many factors of two.
// The constant term is chosen so that the numerator at +num/den wraps to exactly 0 (when the sum
// of the other terms has an odd denominator), or to a non-zero multiple of a high power of two,
// where the residues left after the reductions are the least precise.
TEST_F(LinearSearch, ProvenNonZeroNumeratorsAreNonZero) {
    std::mt19937 rng(5);
    int zeros = 0;
    int nonzero_pairs = 0;
    int proven = 0;
    int proven_by_zeros = 0;
    int exact_cases = 0;
    int proven_by_inverses = 0;
    for (int round = 0; round < 60000; ++round) {
        // Every fourth polynomial is in x and y and is evaluated along y at a fixed integer x:
        // its terms then meet the powers of y in no particular order.
        const int slot = round % 4 == 0 ? 1 : 0;
        const int32_t other = static_cast<int32_t>(rng() % 5) - 2;
        Poly p;
        const int terms = 1 + static_cast<int>(rng() % 5);
        for (int k = 0; k < terms; ++k) {
            Exponents e = ZERO_EXPONENTS;
            e[static_cast<size_t>(slot)] = static_cast<int16_t>(1 + rng() % 6);
            if (slot == 1) e[0] = static_cast<int16_t>(rng() % 3);
            poly_add_term(p, coefficient(rng, round + k), e);
        }
        const int32_t num = numerator_value(rng);
        const int32_t den = denominator_value(rng);
        int32_t sd = 1;
        const int32_t sn = numerator_at(p, num, den, &sd, slot, other);
        uint32_t c0 = rng();
        const int plant = round % 3;
        if (plant != 0 && (sd & 1) != 0) {
            c0 = 0u - static_cast<uint32_t>(sn) * odd_inverse(static_cast<uint32_t>(sd));
            if (plant == 2) c0 += odd_inverse(static_cast<uint32_t>(sd)) << (20 + rng() % 12);
        }
        if (c0 != 0) poly_add_term(p, static_cast<int32_t>(c0), ZERO_EXPONENTS);

        const int32_t want_plus = numerator_at(p, num, den, nullptr, slot, other);
        const int32_t want_minus = numerator_at(p, wrap_neg(num), den, nullptr, slot, other);
        LineTerms line;
        int32_t fixed[MAX_VARIABLES] = {};
        fixed[1 - slot] = other;
        line_terms(p, static_cast<int16_t>(slot), fixed, line);
        std::vector<int32_t> pw, dpw;
        for (int16_t e : line.exp) {
            pw.push_back(power_low32(num, e));
            dpw.push_back(power_low32(den, e));
        }
        const bool nonzero = line_numerators_nonzero(line, pw.data(), dpw.data());
        std::vector<int16_t> num_zeros, den_zeros;
        for (size_t j = 0; j < line.coef.size(); ++j) {
            const uint32_t product = static_cast<uint32_t>(line.coef[j]) * static_cast<uint32_t>(pw[j]);
            num_zeros.push_back(static_cast<int16_t>(product == 0 ? -1 : __builtin_ctz(product)));
            den_zeros.push_back(static_cast<int16_t>(dpw[j] == 0 ? -1 : __builtin_ctz(static_cast<uint32_t>(dpw[j]))));
        }
        int16_t by_zeros = 0;
        TwoAdicScratch scratch;
        line_valuations_nonzero(num_zeros.data(), num_zeros.size(), 1, den_zeros.data(), &by_zeros, scratch);
        if (by_zeros != 0) {
            ASSERT_TRUE(nonzero) << text_of(p) << " at " << num << "/" << den;
        }
        std::vector<uint32_t> products;
        for (size_t j = 0; j < line.coef.size(); ++j)
            products.push_back(static_cast<uint32_t>(line.coef[j]) * static_cast<uint32_t>(pw[j]));
        int16_t by_inverses = 0;
        if (line_inverses_nonzero(products.data(), line, 1, dpw.data(), &by_inverses, scratch) && by_inverses != 0) {
            ASSERT_TRUE(want_plus != 0 && want_minus != 0) << text_of(p) << " at " << num << "/" << den;
            proven_by_inverses += (den & 1) == 0;
        }
        // Where every numerator product has at least the trailing zeros of its denominator power
        // (always with odd powers) the inverses decide exactly.
        bool cancels = true;
        for (size_t j = 0; j < products.size(); ++j)
            cancels = cancels && dpw[j] != 0 && (products[j] & ((static_cast<uint32_t>(dpw[j]) & (0u - static_cast<uint32_t>(dpw[j]))) - 1u)) == 0;
        if (cancels) {
            ASSERT_EQ(by_inverses != 0, want_plus != 0 && want_minus != 0) << text_of(p) << " at " << num << "/" << den;
            ++exact_cases;
        }
        if (nonzero) {
            ASSERT_NE(want_plus, 0) << text_of(p) << " at " << num << "/" << den;
            ASSERT_NE(want_minus, 0) << text_of(p) << " at -" << num << "/" << den;
        }
        zeros += want_plus == 0;
        if (want_plus != 0 && want_minus != 0) {
            ++nonzero_pairs;
            proven += nonzero;
            proven_by_zeros += by_zeros;
        }
        poly_release(p);
    }
    EXPECT_GT(zeros, 10000);                // the planted numerators do wrap to 0
    EXPECT_GT(proven, nonzero_pairs * 3 / 4);  // and the test settles most of the others
    EXPECT_GT(proven_by_zeros, nonzero_pairs / 16);  // the trailing zeros alone settle some
    EXPECT_GT(exact_cases, 2000);  // many are decided exactly by inverses
    EXPECT_GT(proven_by_inverses, 1000);  // even denominators among them
}

// Denominator powers that wrap to 0: a term over 0 reduces to +-1/0, two of them add up to 0, and
// a sum whose denominator has wrapped to 0 is such a fraction too. Lines along y at x = 1, so
// that the terms are met in the order x^2y, xy, y^2 (or as listed).
TEST_F(LinearSearch, DenominatorsWrappedToZero) {
    using factor_test::poly_of;
    struct { const char* p; int32_t num, den; bool proven; } cases[] = {
        {"y^3+1", 1, 2048, true},              // 1/0 plus 1: not 0
        {"y^3+y^2", 1, 65536, false},          // 1/0 plus 1/0: 0/1, a wrapped false zero
        {"x^2y+xy+y^2", 1, 65536, false},      // 2^17/2^32 reduces to 1/0, then plus 1/0: 0
        {"x^2y+xy+y^2+3", 1, 65536, false},    // 3, but whether the denominator was 0 is not known
        {"y^3+y^2+y", 3, 65536, true},         // 0/1 plus 3/65536
        {"2y^2+3y", 5, 65536, true},           // 1/0 plus 15/65536: still 1/0
    };
    for (const auto& c : cases) {
        Poly p = poly_of(c.p);
        const int32_t plus = numerator_at(p, c.num, c.den, nullptr, 1, 1);
        const int32_t minus = numerator_at(p, wrap_neg(c.num), c.den, nullptr, 1, 1);
        int32_t fixed[MAX_VARIABLES] = {};
        fixed[0] = 1;
        LineTerms line;
        line_terms(p, 1, fixed, line);
        std::vector<int32_t> pw, dpw;
        for (int16_t e : line.exp) {
            pw.push_back(power_low32(c.num, e));
            dpw.push_back(power_low32(c.den, e));
        }
        const bool nonzero = line_numerators_nonzero(line, pw.data(), dpw.data());
        if (nonzero) {
            EXPECT_TRUE(plus != 0 && minus != 0) << c.p;
        }
        EXPECT_EQ(nonzero, c.proven) << c.p;
        poly_release(p);
    }
}

// The first accepted candidate, by the search's definition: every q up to the leading magnitude
// that divides it, every p up to the constant magnitude that divides it, +p before -p.
Poly literal_linear_factor(const Poly& f) {
    const int32_t lead = wrap_abs(f.coefs[0]);
    int32_t cst = 0;
    for (size_t t = 0; t < f.length; ++t)
        if (poly_term_is_constant(f, t)) cst = wrap_abs(f.coefs[t]);
    for (int32_t q = 1; q <= lead; ++q) {
        if (lead % q != 0) continue;
        for (int32_t p = 1; p <= cst; ++p) {
            if (cst % p != 0) continue;
            for (int32_t s : {p, -p}) {
                if (numerator_at(f, s, q) != 0) continue;
                const int32_t g = gcd(s, q);
                Poly r;
                poly_add_term(r, wrap_div(q, g), power_of_x(1));
                poly_add_term(r, wrap_div(wrap_neg(s), g), ZERO_EXPONENTS);
                return r;
            }
        }
    }
    return Poly{};
}

// Cubics and quartics with wrapping middle coefficients, bounds with many divisors, and a wrapped
// false zero planted at an odd candidate s/q: the sum at s/q is then 0 modulo 2^32 though s/q is
// no root. The finder must return the factor of whichever candidate the literal search meets first.
TEST_F(LinearSearch, FinderTakesTheFirstCandidateThatEvaluatesToZero) {
    std::mt19937 rng(17);
    const int32_t bounds[] = {720, 840, 1260, 1680, 2520, 945, 1575, 2048, 1024, 3465};
    int planted = 0;
    for (int round = 0; round < 300; ++round) {
        const int degree = 3 + round % 2;
        const int32_t lead = bounds[rng() % 10];
        const int32_t cst = bounds[rng() % 10];
        std::vector<int32_t> qs, ps;
        divisors_ascending(lead, qs);
        divisors_ascending(cst, ps);
        auto odd_divisor = [&](const std::vector<int32_t>& ds) {
            for (;;) {
                const int32_t d = ds[rng() % ds.size()];
                if (d % 2 != 0) return static_cast<uint32_t>(d);
            }
        };
        const uint32_t q = odd_divisor(qs);
        const uint32_t s = odd_divisor(ps);
        const bool odd_sign = rng() % 2 != 0;
        std::vector<int32_t> c(static_cast<size_t>(degree) + 1);
        c[static_cast<size_t>(degree)] = odd_sign ? -lead : lead;
        c[0] = rng() % 2 ? cst : -cst;
        for (int e = 2; e < degree; ++e) c[static_cast<size_t>(e)] = static_cast<int32_t>(rng());
        // sum of c_e s^e q^(degree-e) = 0 modulo 2^32 when q and s are odd (divisors of the
        // bounds): solve it for the x coefficient.
        uint32_t rest = 0;
        for (int e = 0; e <= degree; ++e) {
            if (e == 1) continue;
            uint32_t term = static_cast<uint32_t>(c[static_cast<size_t>(e)]);
            for (int i = 0; i < e; ++i) term *= s;
            for (int i = e; i < degree; ++i) term *= q;
            rest += term;
        }
        uint32_t qpow = 1;
        for (int i = 1; i < degree; ++i) qpow *= q;
        c[1] = static_cast<int32_t>(0u - rest * odd_inverse(s * qpow));
        if (round % 5 == 4) c[1] = static_cast<int32_t>(rng());  // nothing planted
        Poly f;
        for (int e = degree; e >= 0; --e)
            poly_add_term(f, c[static_cast<size_t>(e)], power_of_x(static_cast<int16_t>(e)));
        Poly want = literal_linear_factor(f);
        planted += !poly_is_zero(want);
        Poly got = linear_factor(f, 0);
        ASSERT_EQ(poly_is_zero(got), poly_is_zero(want)) << text_of(f);
        if (!poly_is_zero(want)) {
            ASSERT_EQ(poly_compare(got, want), 0) << text_of(f) << ": got " << text_of(got) << ", want " << text_of(want);
        }
        poly_release(got);
        poly_release(want);
        poly_release(f);
    }
    EXPECT_GT(planted, 150);  // most polynomials do have a wrapped zero to find
}

}  // namespace
