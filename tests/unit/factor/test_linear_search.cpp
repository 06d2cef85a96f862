// The root search of the linear finders: the gcd-free tests that prove candidates are not roots
// (from residues modulo powers of two and from trailing-zero counts alone) never reject a
// candidate that eval_rational accepts, wrapped false zeros included; RootSearch finds, for every
// denominator, exactly the candidates that evaluating each one finds; and the finder returns the
// factor of the first candidate that eval_rational accepts in the order of testing every integer.
#include <random>

#include "base/arith.h"
#include "factor/search.h"
#include "factor_fixture.h"
#include "support/eval_rational.h"
#include "literal_finders.h"

namespace {

using factor_test::FactorTest;
using factor_test::text_of;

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
    const uint32_t r = static_cast<uint32_t>(rng());
    switch (kind % 4) {
    case 0: return static_cast<int32_t>(r);
    case 1: return static_cast<int32_t>(r % 41) - 20;
    case 2: return static_cast<int32_t>(r << (rng() % 31));
    default: return static_cast<int32_t>((r | 1u) * 735134400u);
    }
}

int32_t numerator_value(std::mt19937& rng) {
    const int32_t pick[] = {1, 2, 3, 6, 64, 2048, 65536, 46341, 735134400, INT32_MAX, INT32_MIN};
    const uint32_t r = static_cast<uint32_t>(rng());
    if (r % 3 == 0) return pick[rng() % 11];
    if (r % 3 == 1) return static_cast<int32_t>((rng() % 5000 + 1) << (rng() % 12));
    return static_cast<int32_t>(rng() & 0x7FFFFFFFu);
}

int32_t denominator_value(std::mt19937& rng) {
    const int32_t pick[] = {1, 2, 3, 4, 64, 2048, 65536, 720720, 735134400, 2095133040};
    const uint32_t r = static_cast<uint32_t>(rng());
    if (r % 3 == 0) return pick[rng() % 10];
    if (r % 3 == 1) return static_cast<int32_t>((rng() % 3000 + 1) << (rng() % 14));
    return static_cast<int32_t>(rng() & 0x7FFFFFFFu);
}

class LinearSearch : public FactorTest {};

// The numerator products and denominator powers of a line at s/q, as the tests take them.
struct Candidate {
    std::vector<uint32_t> num, den;
    std::vector<int8_t> num_zeros, den_zeros;
};
Candidate candidate_at(const LineTerms& line, int32_t s, int32_t q) {
    Candidate c;
    for (size_t j = 0; j < line.coef.size(); ++j) {
        c.num.push_back(static_cast<uint32_t>(wrap_mul(line.coef[j], power_low32(s, line.exp[j]))));
        c.den.push_back(static_cast<uint32_t>(power_low32(q, line.exp[j])));
        c.num_zeros.push_back(static_cast<int8_t>(c.num.back() == 0 ? -1 : __builtin_ctz(c.num.back())));
        c.den_zeros.push_back(static_cast<int8_t>(c.den.back() == 0 ? -1 : __builtin_ctz(c.den.back())));
    }
    return c;
}

// Polynomials in x of up to six terms at points whose denominators carry many factors of two.
// The constant term is chosen so that the numerator at +num/den wraps to exactly 0 (when the sum
// of the other terms has an odd denominator), or to a non-zero multiple of a high power of two,
// where the residues left after the reductions are the least precise.
TEST_F(LinearSearch, ProvenNonZeroNumeratorsAreNonZero) {
    std::mt19937 rng(5);
    int zeros = 0;
    int nonzero = 0;
    int by_residues = 0;
    int by_valuations = 0;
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
        uint32_t c0 = static_cast<uint32_t>(rng());
        const int plant = round % 3;
        if (plant != 0 && (sd & 1) != 0) {
            c0 = 0u - static_cast<uint32_t>(sn) * inverse_mod_2_32(static_cast<uint32_t>(sd));
            if (plant == 2) c0 += inverse_mod_2_32(static_cast<uint32_t>(sd)) << (20 + rng() % 12);
        }
        if (c0 != 0) poly_add_term(p, static_cast<int32_t>(c0), ZERO_EXPONENTS);

        FinderTerms t;
        finder_terms(p, 0, 1, t);
        LineTerms line;
        line_terms(t, slot == 1, other, line);
        for (int32_t s : {num, wrap_neg(num)}) {
            const int32_t want = numerator_at(p, s, den, nullptr, slot, other);
            const Candidate c = candidate_at(line, s, den);
            const size_t n = c.num.size();
            const bool residues = residues_prove_nonzero(c.num.data(), 1, c.den.data(), n);
            const bool valuations = valuations_prove_nonzero(c.num_zeros.data(), c.den_zeros.data(), n);
            if (residues || valuations) {
                ASSERT_NE(want, 0) << text_of(p) << " at " << s << "/" << den << (residues ? " residues" : " valuations");
            }
            ASSERT_EQ(numerator_is_zero(c.num.data(), 1, c.den.data(), n), want == 0) << text_of(p) << " at " << s << "/" << den;
            zeros += want == 0;
            if (want != 0) {
                ++nonzero;
                by_residues += residues;
                by_valuations += valuations;
            }
        }
        poly_release(p);
    }
    EXPECT_GT(zeros, 10000);                  // the planted numerators do wrap to 0
    EXPECT_GT(by_residues, nonzero * 3 / 4);  // and the residue test settles most of the others
    EXPECT_GT(by_valuations, nonzero / 4);    // the trailing zeros alone settle many
}

// The trailing-zero test of many groups at once gives what the test of one group gives, on
// counts near the ends of their range and with numerators and denominator powers that are 0.
TEST(LinearSearchGroups, ValuationLanesAgreeWithTheOneGroupTest) {
    std::mt19937 rng(29);
    int proven_count = 0;
    for (int round = 0; round < 3000; ++round) {
        const size_t terms = 1 + rng() % 6;
        const size_t groups = 1 + rng() % 70;
        std::vector<int8_t> zeros(terms * groups), den(terms);
        auto count = [&](int spread) {
            const uint32_t r = static_cast<uint32_t>(rng() % 10);
            const uint32_t bound = r < 3 ? 32u : static_cast<uint32_t>(spread);
            return static_cast<int8_t>(r == 0 ? -1 : static_cast<int>(rng() % bound));
        };
        const int spread = 1 + static_cast<int>(rng() % 20);
        for (int8_t& z : zeros) z = count(spread);
        for (int8_t& d : den) d = count(spread);
        std::vector<int8_t> proven, by_inverses;
        groups_by_valuations(zeros.data(), groups, den.data(), terms, proven, by_inverses);
        for (size_t g = 0; g < groups; ++g) {
            std::vector<int8_t> z(terms);
            bool inverses = true;
            for (size_t j = 0; j < terms; ++j) {
                z[j] = zeros[j * groups + g];
                inverses = inverses && (z[j] < 0 || (den[j] >= 0 && z[j] >= den[j]));
            }
            const bool want = valuations_prove_nonzero(z.data(), den.data(), terms);
            ASSERT_EQ(proven[g] != 0, want) << "round " << round << " group " << g;
            ASSERT_EQ(by_inverses[g] != 0, inverses) << "round " << round << " group " << g;
            proven_count += want;
        }
    }
    EXPECT_GT(proven_count, 20000);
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
        FinderTerms t;
        finder_terms(p, 0, 1, t);
        LineTerms line;
        line_terms(t, true, 1, line);
        for (int32_t s : {c.num, wrap_neg(c.num)}) {
            const int32_t want = numerator_at(p, s, c.den, nullptr, 1, 1);
            const Candidate k = candidate_at(line, s, c.den);
            const bool residues = residues_prove_nonzero(k.num.data(), 1, k.den.data(), k.num.size());
            const bool valuations = valuations_prove_nonzero(k.num_zeros.data(), k.den_zeros.data(), k.num.size());
            if (residues || valuations) {
                EXPECT_NE(want, 0) << c.p << " at " << s;
            }
            EXPECT_EQ(residues, c.proven) << c.p << " at " << s;
        }
        poly_release(p);
    }
}

// Lines whose bounds have many divisors (so that the candidates form groups), with wrapping
// coefficients, repeated and negative exponents, denominators whose powers wrap to 0, and
// wrapped zeros planted at odd and at even candidates: for every denominator, RootSearch finds
// the candidates that evaluating each one finds.
TEST_F(LinearSearch, RootSearchFindsWhatEvaluatingEachCandidateFinds) {
    std::mt19937 rng(23);
    const int32_t bounds[] = {1, 6, 48, 720, 840, 1260, 1680, 2520, 945, 1575, 2048, 1024, 3465, 65536, 720720};
    int planted = 0;
    size_t found = 0;
    for (int round = 0; round < 400; ++round) {
        const int32_t lead = bounds[rng() % 15];
        const int32_t cst = bounds[rng() % 15];
        std::vector<int32_t> qs, ps;
        divisors_ascending(lead, qs);
        divisors_ascending(cst, ps);
        LineTerms line;
        const int terms = 2 + static_cast<int>(rng() % 5);
        for (int k = 0; k < terms; ++k) {
            int16_t e = static_cast<int16_t>(rng() % 6);
            if (round % 10 == 9 && k == 1) e = -1;  // an exponent of 65535
            line.exp.push_back(e);
            line.coef.push_back(coefficient(rng, round + k));
        }
        if (round % 2 == 0) {
            // A wrapped zero at a chosen candidate with an odd denominator and s, small enough for
            // exact double powers: solve the homogeneous sum for the first term's coefficient,
            // the term made linear.
            std::vector<int32_t> odd_qs, small_ps;
            for (int32_t q : qs)
                if (q % 2 != 0 && q < 1500) odd_qs.push_back(q);
            for (int32_t p : ps)
                if (p < 1500) small_ps.push_back(p);
            const uint32_t q = static_cast<uint32_t>(odd_qs[rng() % odd_qs.size()]);
            const uint32_t s = static_cast<uint32_t>(small_ps[rng() % small_ps.size()]) * (rng() % 2 ? 1u : 0u - 1u);
            line.exp[0] = 1;
            uint32_t rest = 0;
            for (size_t j = 1; j < line.coef.size(); ++j) {
                if (line.exp[j] < 0) continue;
                uint32_t term = static_cast<uint32_t>(line.coef[j]);
                for (int i = 0; i < line.exp[j]; ++i) term *= s;
                for (int i = line.exp[j]; i < 6; ++i) term *= q;
                rest += term;
            }
            uint32_t weight = s;
            for (int i = 1; i < 6; ++i) weight *= q;
            if ((weight & 1) != 0 && std::find(line.exp.begin(), line.exp.end(), int16_t{-1}) == line.exp.end()) {
                line.coef[0] = static_cast<int32_t>(0u - rest * inverse_mod_2_32(weight));
                ++planted;
            }
        }
        RootSearch search;
        root_search_prepare(search, line, lead, cst);
        ASSERT_EQ(search.qs, qs);
        ASSERT_EQ(search.ps, ps);
        std::vector<uint32_t> zeros;
        for (size_t qi = 0; qi < qs.size(); ++qi) {
            root_search_zeros(search, qi, zeros);
            ASSERT_EQ(zeros, literal::line_zeros(line, ps, qs[qi])) << "round " << round << " q " << qs[qi];
            found += zeros.size();
        }
    }
    EXPECT_GT(planted, 50);
    EXPECT_GT(found, 100u);  // the planted candidates, and others, do evaluate to 0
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
        c[1] = static_cast<int32_t>(0u - rest * inverse_mod_2_32(s * qpow));
        if (round % 5 == 4) c[1] = static_cast<int32_t>(rng());  // nothing planted
        Poly f;
        for (int e = degree; e >= 0; --e)
            poly_add_term(f, c[static_cast<size_t>(e)], power_of_x(static_cast<int16_t>(e)));
        Poly want = literal::linear_factor(f, 0);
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
