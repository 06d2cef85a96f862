// The factor finders on the cases that show their search orders and their limits. Each finder is
// called directly, with x passed as the first variable and y as the second.
#include <random>

#include "factor/search.h"
#include "factor_fixture.h"
#include "literal_finders.h"

namespace {

using factor_test::FactorTest;
using factor_test::is_factor;
using factor_test::poly_of;
using factor_test::slot_of;
using factor_test::text_of;

struct Case {
    const char* p;
    const char* want;  // "" for null
};

class Finders : public FactorTest {};

TEST_F(Finders, QuadraticTakesTheRootWithThePlusSign) {
    const Case cases[] = {
        {"x^2-5x+6", "x-3"},   {"6x^2+x-2", "2x-1"}, {"2x^2+3x+1", "2x+1"}, {"x^2+2x+1", "x+1"},
        {"-x^2+1", "-x-1"},    {"x^2+1", ""},        {"x^2-2", ""},         {"4x^2-1", "2x-1"},
        {"2147483648x^2+x", ""},  // 2 A2 wraps to 0
        {"x^3+1", ""},         // an exponent outside 0 to 2
    };
    for (const Case& c : cases) {
        Poly p = poly_of(c.p);
        EXPECT_TRUE(is_factor(quadratic_factor(p, slot_of("x")), c.want)) << c.p;
        poly_release(p);
    }
}

TEST_F(Finders, QuarticAcceptsTheFirstCandidateOnlyWhenIrreducible) {
    const Case cases[] = {
        {"x^4+x^3+2x^2+x+1", "x^2+1"},       // T = 0, p A1 = r A3
        {"x^4+x^3+3x^2+2x+2", "x^2+x+1"},    // T = 0, the second test
        {"x^4+4x^2+x+6", "x^2+x+2"},         // q = -1 fails the third condition, q = 1 passes
        {"x^4+x^2-6", ""},                   // r = -2 comes first, and x^2 - 2 has real roots
        {"-x^4-1", ""},                      // a negative leading coefficient
        {"x^4+x", ""},                       // no constant term: no r
        {"x^4+x^2-2147483648", ""},          // |A0| stays negative: no r
        {"(x^2+3x+5)(2x^2-x+7)", "x^2+3x+5"},
        {"(3x^2+x+2)(x^2+x+1)", "x^2+x+1"},  // p = 1 comes before p = 3
        {"x^5+1", ""},
    };
    for (const Case& c : cases) {
        Poly p = poly_of(c.p);
        EXPECT_TRUE(is_factor(quartic_factor(p, slot_of("x")), c.want)) << c.p;
        poly_release(p);
    }
}

TEST_F(Finders, LinearTakesTheFirstRootInItsOrder) {
    const Case cases[] = {
        {"2x^3+3x^2-1", "x+1"},           // q = 1 first
        {"2x^3-x^2+2x-1", "2x-1"},        // the root 1/2
        {"6x^3-5x^2-2x+1", "x-1"},        // the first candidate
        {"x^3+8", "x+2"},                 // 1, -1, 2 fail before -2
        {"x^3+2", ""},
        {"2147483648x^3+1", ""},          // the leading magnitude stays negative
        {"x^3+2147483648", ""},
        {"x^3+2147483647", ""},           // a prime bound: only 1 and itself are tried
        {"x^3-2147483647", ""},
        {"(x-46337)(x^2+1)", "x-46337"},  // a root that is a prime near the trial bound
        {"(2x+3)(x^2+x+1)", "2x+3"},
        {"x^3+x", ""},                    // no constant term
    };
    for (const Case& c : cases) {
        Poly p = poly_of(c.p);
        EXPECT_TRUE(is_factor(linear_factor(p, slot_of("x")), c.want)) << c.p;
        poly_release(p);
    }
}

TEST_F(Finders, ReducedTriesTheDivisorsOfTheExponentGcd) {
    const Case cases[] = {
        {"x^6+8", "x^2+2"},          // @^3 + 8 at i = 2
        {"x^4+x^2+1", ""},           // @^2 + @ + 1 does not split
        {"x^5+x^2+1", ""},           // g = 1
        {"x^8+3x^4+2", "x^4+1"},     // i = 2: the quartic @^4 + 3@^2 + 2 gives @^2 + 1
        {"x^8+x^4+2", ""},           // neither i = 2 (quartic, then linear) nor i = 4 splits it
        {"x^4-4", "x^2-2"},
        {"x^10+1", "x^2+1"},         // i = 2: @^5 + 1 has the root -1
    };
    for (const Case& c : cases) {
        Poly p = poly_of(c.p);
        Poly before;
        poly_copy(before, p);
        EXPECT_TRUE(is_factor(reduced_factor(p, slot_of("x")), c.want)) << c.p;
        EXPECT_EQ(poly_compare(p, before), 0) << c.p << " was changed: " << text_of(p);
        poly_release(p);
        poly_release(before);
    }
}

TEST_F(Finders, ReducedRegistersTheAuxiliaryVariableOnlyWhenItReduces) {
    Poly p = poly_of("x^5+x^2+1");
    EXPECT_TRUE(poly_is_zero(reduced_factor(p, slot_of("x"))));
    EXPECT_EQ(var_table[3].kind, VAR_UNUSED);  // x, y, z only
    poly_release(p);
    p = poly_of("x^6+8");
    EXPECT_TRUE(is_factor(reduced_factor(p, slot_of("x")), "x^2+2"));
    EXPECT_EQ(std::string(var_table[3].name), "@");
    EXPECT_EQ(var_table[3].kind, VAR_TEMPORARY);
    poly_release(p);
}

TEST_F(Finders, ReducedGivesUpWhenTheTableIsFull) {
    char name[16];
    for (int i = 3; i < MAX_VARIABLES; ++i) {
        std::snprintf(name, sizeof name, "v%d", i);
        slot_of(name);
    }
    Poly p = poly_of("x^6+8");
    EXPECT_TRUE(poly_is_zero(reduced_factor(p, slot_of("x"))));  // the look-up has reported the error
    poly_release(p);
}

TEST_F(Finders, BivariateQuadraticDistributesTheXTerms) {
    const Case cases[] = {
        {"x^2-y^2", "x+y"},
        {"x^2+2xy+y^2-1", "x+y-1"},
        {"2x^2+5xy+2y^2+5x+y-3", "2x+y-1"},
        {"x^2-2xy+y^2-1", "x-y-1"},
        {"x^2-3xy+2y^2", "x-y"},
        {"2x^2-xy-3x+y+1", "2x-y-1"},
        {"6x^2-11xy+3y^2-6x-5y-12", "2x-3y-4"},
        {"16x^2-28xy+12y^2+8x-11y-15", "4x-4y-3"},
        {"y^2+xy+x-1", "y+1"},           // no x^2: the slots are exchanged
        {"xy+2x+3y+6", "x+3"},           // the fallback's candidate divides
        {"xy+y+1", ""},                  // the fallback's candidate leaves 1
        {"x^2+xy+1", ""},
        {"x^2+xy+y^2+1", ""},            // a negative discriminant
        {"x^2+y^2+3y+1", ""},            // not a square
        {"-x^2+y^2", ""},                // a20 G = -1
        {"3x^2-9xy+5x+12y-12", ""},      // 3x - 4 is beyond this path's reach
        {"x^3+y", ""},                   // a term outside the six shapes
        {"x^2-2147483648y^2-y", ""},     // 2 a02 wraps to 0 while s - a01 = 2 is not 0
        {"x^2-2147483648y^2+y", ""},     // the same a02 with s - a01 = 0: no division by 2 a02
    };
    for (const Case& c : cases) {
        Poly p = poly_of(c.p);
        EXPECT_TRUE(is_factor(bivariate_quadratic_factor(p, slot_of("x"), slot_of("y")), c.want)) << c.p;
        poly_release(p);
    }
}

// The k search by the two progressions gives the divisor that trying every divisor gives, with
// matches planted at chosen divisors, decompositions whose D = P1 S1 - Q1 R1 has many trailing
// zeros or is 0, and values that wrap.
TEST(BivariateSearch, ProgressionsAgreeWithEveryDivisor) {
    std::mt19937 rng(41);
    const int32_t ms[] = {1, 12, 720720, 735134400, 2095133040, 2147483647, 65536, 1073741824, 46340, 3};
    int found = 0;
    for (int round = 0; round < 6000; ++round) {
        BivariateSplit c{};
        c.m = ms[rng() % 10];
        auto pick = [&]() {
            const uint32_t r = static_cast<uint32_t>(rng());
            return static_cast<int32_t>(r % 3 == 0 ? r : r % 3 == 1 ? (r % 17) - 8 : (r % 9) << (rng() % 30));
        };
        c.p1 = pick();
        c.q1 = pick();
        c.r1 = pick();
        c.s1 = pick();
        if (round % 5 == 0) c.s1 = wrap_mul(c.r1, wrap_mul(c.q1, c.p1));  // D often 0 or even
        std::vector<int32_t> ks;
        divisors_ascending(c.m, ks);
        const int32_t k = ks[rng() % ks.size()];
        const int32_t beta = wrap_div(c.m, k);
        c.a11 = wrap_add(wrap_mul(beta, c.p1), wrap_mul(k, c.r1));
        c.a10 = wrap_add(wrap_mul(beta, c.q1), wrap_mul(k, c.s1));
        if (rng() % 2) {
            c.a11 = wrap_neg(c.a11);
            c.a10 = wrap_neg(c.a10);
        }
        if (round % 4 == 3) c.a10 = pick();  // mostly no match
        int32_t want_k = 0, got_k = 0;
        bool want_direct = false, got_direct = false;
        const bool want = literal::bivariate_first_match(c, want_k, want_direct);
        const bool got = bivariate_first_match(c, got_k, got_direct);
        ASSERT_EQ(got, want) << "round " << round;
        if (want) {
            ASSERT_EQ(got_k, want_k) << "round " << round;
            ASSERT_EQ(got_direct, want_direct) << "round " << round;
        }
        found += want;
    }
    EXPECT_GT(found, 3500);
}

TEST_F(Finders, BivariateLinearJoinsTwoRootPoints) {
    const Case cases[] = {
        {"(x+2y+3)(x^2+y^2+1)", "x+2y+3"},
        {"(2x+y+1)(x^2+y^2+1)", "2x+y+1"},
        {"(x+y+1)(x^2+y^2+2)", "x+y+1"},
        {"(x-y-1)(x^2-y^2+1)", "x-y-1"},     // the first candidate x + y - 1 is rejected
        {"(3x-2y+1)(x^2+y^3+1)", "3x-2y+1"},
        {"(x+y)(x^2+y^2+1)", "x+y"},         // the zero root: y-roots on x = 1
        {"(x+2y)(x^2+y^2+1)", "x+2y"},
        {"(2x+y)(x^2+y^2+1)", ""},           // -2 is never tried since cst = 1
        {"(x+y+1)(x^2+y)", ""},
        {"(x+1)(x^2+y^2+2)", ""},
        {"(y+1)(x^3+y+2)", ""},
        {"x^3+xy-2147483648", ""},           // cst stays negative: not even 0 is tried
    };
    for (const Case& c : cases) {
        Poly p = poly_of(c.p);
        EXPECT_TRUE(is_factor(bivariate_linear_factor(p, slot_of("x"), slot_of("y")), c.want)) << c.p;
        poly_release(p);
    }
}

TEST_F(Finders, CensusContentAndMonomialFactor) {
    struct { const char* p; bool ok; int first, second; int32_t content; } cases[] = {
        {"x^2+y", true, 0, 1, 1},
        {"y^2+x", true, 1, 0, 1},   // slots in the order met, term by term
        {"7", true, -1, -1, 7},
        {"-6x", true, 0, -1, -6},   // one term keeps its sign
        {"-4x-6", true, 0, -1, 2},
        {"x+y+z", false, 0, 1, 1},
        {"", true, -1, -1, 0},
    };
    for (const auto& c : cases) {
        Poly p = poly_of(c.p);
        int16_t first = 5, second = 5;
        EXPECT_EQ(count_variables(p, first, second), c.ok) << c.p;
        EXPECT_EQ(first, c.first) << c.p;
        EXPECT_EQ(second, c.second) << c.p;
        EXPECT_EQ(poly_content(p), c.content) << c.p;
        poly_release(p);
    }
    Poly p = poly_of("x^3y^2+x^2y^5+x^4y");
    Exponents m;
    monomial_factor(p, m);
    EXPECT_EQ(m[0], 2);
    EXPECT_EQ(m[1], 1);
    poly_release(p);
}

}  // namespace
