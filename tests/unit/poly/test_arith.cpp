// Insertion, comparison, division and powers on small cases whose results are known.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/texts.h"
#include "poly/engine.h"
#include "poly/monomial.h"
#include "support/capture.h"
#include "support/oracle.h"
#include "support/threads.h"

namespace {

// A polynomial from (coefficient, exponents of slots 0, 1, ...) pairs, inserted in the order given.
struct T {
    int32_t c;
    std::initializer_list<int> e;
};
// Terms go through poly_add_term one at a time, so repeated monomials are summed and terms whose
// coefficient becomes zero vanish; the list need not be sorted. An empty exponent list gives a
// constant, and an empty term list gives the zero polynomial.
Poly make(std::initializer_list<T> terms) {
    Poly p;
    for (const T& t : terms) {
        Exponents x{};
        size_t i = 0;
        // The conversion through uint16_t reduces modulo 2^16 before the sign is put back, so an
        // int beyond the 16-bit range wraps: 40000 becomes -25536, while -1 stays -1.
        for (int v : t.e) x[i++] = static_cast<int16_t>(static_cast<uint16_t>(v));
        poly_add_term(p, t.c, x);
    }
    return p;
}

class Arith : public ::testing::Test {};  // x in slot 0, y in slot 1

TEST_F(Arith, InsertionOrderDoesNotMatter) {
    const Poly want = make({{1, {2}}, {1, {1}}, {1, {0, 1}}, {1, {}}});  // x^2 + x + y + 1
    const T pieces[] = {{1, {}}, {1, {0, 1}}, {1, {1}}, {1, {2}}};
    // next_permutation returns false on coming back to ascending order, so the indices must start
    // sorted for the loop to visit all 24 orders.
    int order[] = {0, 1, 2, 3};
    do {
        const Poly p = make({pieces[order[0]], pieces[order[1]], pieces[order[2]], pieces[order[3]]});
        EXPECT_EQ(poly_compare(p, want), 0);
    } while (std::next_permutation(order, order + 4));
    // An assertion that ends the test, because the lines below read terms 0 to 2 by index.
    ASSERT_EQ(want.length, 4u);
    // The arguments after the polynomial are the term's position and the slot: x^2 comes first by
    // degree, then x before y, as slot 0 outranks slot 1.
    EXPECT_EQ(poly_exponent(want, 0, 0), 2);
    EXPECT_EQ(poly_exponent(want, 1, 0), 1);
    EXPECT_EQ(poly_exponent(want, 2, 1), 1);
}

TEST_F(Arith, CoefficientSumsWrap) {
    const Poly p = make({{2147483647, {1}}, {1, {1}}});
    ASSERT_EQ(p.length, 1u);
    EXPECT_EQ(p.coefs[0], INT32_MIN);
    EXPECT_TRUE(poly_is_zero(make({{INT32_MIN, {1}}, {INT32_MIN, {1}}})));  // sums to 0 modulo 2^32
    EXPECT_TRUE(poly_is_zero(make({{0, {1}}})));
    // A term in a far slot adds one lane to the polynomial, not the slots below it; cancelling
    // it keeps the other terms.
    Exponents far{};
    far[200] = 3;
    Poly q = make({{5, {1}}, {-1, {}}});
    poly_add_term(q, 7, far);
    EXPECT_EQ(q.words, monomial_words_for(2));
    EXPECT_EQ(poly_slots(q), 201);
    EXPECT_EQ(poly_exponent(q, 0, 200), 3);
    EXPECT_EQ(poly_exponent(q, 1, 0), 1);
    poly_add_term(q, -7, far);
    EXPECT_EQ(poly_compare(q, make({{5, {1}}, {-1, {}}})), 0);
    EXPECT_TRUE(poly_is_canonical(q));
}

TEST_F(Arith, Compare) {
    const Poly zero;
    const Poly x = make({{1, {1}}}), x2 = make({{2, {1}}}), y = make({{1, {0, 1}}});
    EXPECT_EQ(poly_compare(zero, zero), 0);
    EXPECT_EQ(poly_compare(zero, x), -1);
    EXPECT_EQ(poly_compare(x, zero), 1);
    EXPECT_EQ(poly_compare(x, x), 0);
    EXPECT_EQ(poly_compare(x, y), -1);   // x sorts before y
    EXPECT_EQ(poly_compare(x, x2), -1);  // same monomial, smaller coefficient
    EXPECT_EQ(poly_compare(x2, x), 1);
}

struct DivisionCase {
    const char* name;
    // The arrays behind these lists live as long as the DivisionCase object they initialize
    // directly. Copying a case copies only the handles, so the table is walked by reference.
    std::initializer_list<T> dividend, divisor, quotient, remainder;
};

TEST_F(Arith, DivisionTable) {
    const DivisionCase cases[] = {
        {"x^2+1 by x", {{1, {2}}, {1, {}}}, {{1, {1}}}, {{1, {1}}}, {{1, {}}}},
        {"x^2+y by y: x^2 is not divisible", {{1, {2}}, {1, {0, 1}}}, {{1, {0, 1}}}, {}, {{1, {2}}, {1, {0, 1}}}},
        {"3x by 2x", {{3, {1}}}, {{2, {1}}}, {{1, {}}}, {{1, {1}}}},
        {"x by 2x", {{1, {1}}}, {{2, {1}}}, {}, {{1, {1}}}},
        {"-7x by 2", {{-7, {1}}}, {{2, {}}}, {{-3, {1}}}, {{-1, {1}}}},
        {"-2^31 by 1", {{INT32_MIN, {}}}, {{1, {}}}, {{INT32_MIN, {}}}, {}},
        {"-2^31 by -1", {{INT32_MIN, {}}}, {{-1, {}}}, {{INT32_MIN, {}}}, {}},
        {"0 by x", {}, {{1, {1}}}, {}, {}},
        {"x^2-1 by x+1", {{1, {2}}, {-1, {}}}, {{1, {1}}, {1, {}}}, {{1, {1}}, {-1, {}}}, {}},
        {"stops at a small leading coefficient: x^2+5x by 3x+1",
         {{1, {2}}, {5, {1}}}, {{3, {1}}, {1, {}}}, {}, {{1, {2}}, {5, {1}}}},
        {"stops after the first term: 7x^2+x by 2x+1",
         {{7, {2}}, {1, {1}}}, {{2, {1}}, {1, {}}}, {{3, {1}}}, {{1, {2}}, {-2, {1}}}},
        {"x^2 y + x y^2 by x + y", {{1, {2, 1}}, {1, {1, 2}}}, {{1, {1}}, {1, {0, 1}}}, {{1, {1, 1}}}, {}},
    };
    for (const DivisionCase& c : cases) {
        for (DivMethod m : {DivMethod::list, DivMethod::heap, DivMethod::dense, DivMethod::monomial}) {
            Poly r = make(c.dividend);
            const Poly d = make(c.divisor), want_q = make(c.quotient), want_r = make(c.remainder);
            Poly q;
            std::string printed = capture_stdout([&] { divide_using(r, d, &q, &r, m); });
            EXPECT_EQ(printed, "") << c.name;
            EXPECT_EQ(poly_compare(q, want_q), 0) << c.name << " method " << static_cast<int>(m);
            EXPECT_EQ(poly_compare(r, want_r), 0) << c.name << " method " << static_cast<int>(m);
        }
    }
}

TEST_F(Arith, DivisionByZeroReportsOnceAndKeepsTheDividend) {
    const Poly a = make({{1, {1}}, {1, {}}}), zero;
    // The whole captured output is compared with this one line, so a second report of the same
    // error would fail the test too.
    const std::string message = std::string("vexal: Error ") + MSG_DIVISION_BY_ZERO + "\n";
    Poly r, q, rem;
    poly_copy(r, a);
    // poly_divide works in place: r enters as the dividend and leaves as the remainder, here
    // unchanged.
    EXPECT_EQ(capture_stdout([&] { q = poly_divide(r, zero); }), message);
    EXPECT_TRUE(poly_is_zero(q));
    EXPECT_EQ(poly_compare(r, a), 0);
    EXPECT_EQ(capture_stdout([&] { q = poly_quotient(a, zero); }), message);
    EXPECT_TRUE(poly_is_zero(q));
    EXPECT_EQ(capture_stdout([&] { rem = poly_remainder(a, zero); }), message);
    EXPECT_EQ(poly_compare(rem, a), 0);
}

TEST_F(Arith, QuotientAndRemainderLeaveTheirOperands) {
    const Poly a = make({{1, {3}}, {2, {1}}, {5, {}}}), b = make({{1, {1}}, {-1, {}}});
    Poly a_before;
    poly_copy(a_before, a);
    const Poly q = poly_quotient(a, b), r = poly_remainder(a, b);
    // By hand: x^3+2x+5 less x^2(x-1) is x^2+2x+5, less x(x-1) is 3x+5, less 3(x-1) is 8.
    const Poly want_q = make({{1, {2}}, {1, {1}}, {3, {}}}), want_r = make({{8, {}}});
    EXPECT_EQ(poly_compare(q, want_q), 0);
    EXPECT_EQ(poly_compare(r, want_r), 0);
    EXPECT_EQ(poly_compare(a, a_before), 0);
}

TEST_F(Arith, DivisionThatWouldCycleForEverEnds) {
    // With wrapped exponents, subtracting the multiple of this divisor brings the remainder back
    // to where it was two passes earlier. The division gives up after the stall bound, and what
    // it returns still satisfies dividend = quotient * divisor + remainder.
    const Poly a = make({{1, {13732, 2653}}});
    // The first term leads, its degree wrapping to 11309. Each pass shifts the remainder's slot 0
    // by 7445 + 25323 = 32768 and leaves slot 1 alone, so the exponent goes 13732, -19036, 13732:
    // two shifts make 65536, which is 0 in 16 bits.
    const Poly d = make({{-1, {-25323, -28904}}, {1, {7445, -28904}}});
    Poly r;
    // The division overwrites r, so a is kept aside for the identity checked at the end.
    poly_copy(r, a);
    const Poly q = poly_divide(r, d);
    EXPECT_FALSE(poly_is_zero(q));
    Poly back = poly_mul(q, d);
    poly_add(back, r);
    EXPECT_EQ(poly_compare(back, a), 0);
}

TEST_F(Arith, Powers) {
    const Poly zero;
    const Poly one = make({{1, {}}});
    const Poly x1 = make({{1, {1}}, {1, {}}});
    const Poly square = make({{1, {2}}, {2, {1}}, {1, {}}});
    const Poly term = make({{3, {2, 1}}});
    const Poly cube = make({{27, {6, 3}}});
    // The cases hold references, so the polynomials above must outlive the table. The zero
    // polynomial to the power 0 counts as one; 3x^2y cubed gives 27 and exponents 6 and 3.
    struct {
        const Poly& base;
        int n;
        const Poly& want;
    } cases[] = {{zero, 0, one}, {zero, 1, zero}, {zero, 5, zero}, {x1, 0, one}, {x1, 1, x1}, {x1, 2, square},
                 {term, 3, cube}, {term, 0, one}};
    for (auto& c : cases) {
        const Poly p = poly_pow(c.base, static_cast<int16_t>(c.n));
        EXPECT_EQ(poly_compare(p, c.want), 0) << "power " << c.n;
    }
}

TEST_F(Arith, NegativePowerReportsABadNumberAndGivesOne) {
    const Poly x1 = make({{1, {1}}, {1, {}}}), one = make({{1, {}}});
    Poly p;
    // The assignment happens inside the captured call, so both the printed message and the
    // returned value can be checked.
    EXPECT_EQ(capture_stdout([&] { p = poly_pow(x1, -1); }),
              std::string("vexal: Error ") + MSG_BAD_NUMBER + "\n");
    EXPECT_EQ(poly_compare(p, one), 0);
}

TEST_F(Arith, LargePowersAgreeWithRepeatedProducts) {
    // (x + y)^n and (x + 2y + 3)^n by the engine's powering (binomial coefficients; squaring)
    // against n - 1 products by rows, for sizes where the binomials vanish modulo 2^32 and the
    // products go through the dense array and the heap; a binomial whose exponents wrap; a base
    // whose exponents share a stride, and one whose spread exponents make its large powers by
    // products with the base.
    const Poly bases[] = {make({{1, {1}}, {1, {0, 1}}}), make({{1, {1}}, {2, {0, 1}}, {3, {}}}),
                          make({{-3, {1000, 7}}, {5, {-9, 20000}}}), make({{1, {6}}, {2, {0, 6}}, {3, {}}}),
                          make({{1, {70}}, {-1, {0, 71}}, {2, {}}})};
    for (const Poly& base : bases) {
        for (int n : {31, 100, 257}) {
            const Poly p = poly_pow(base, static_cast<int16_t>(n));
            Poly slow;
            poly_copy(slow, base);
            for (int k = 1; k < n; ++k) slow = mul_using(slow, base, MulMethod::rows);
            EXPECT_EQ(poly_compare(p, slow), 0) << "power " << n;
            EXPECT_TRUE(poly_is_canonical(p)) << "power " << n;
            for (int threads : SHARED_THREAD_COUNTS) {
                ThreadsForTest shared(threads);
                EXPECT_EQ(poly_compare(poly_pow(base, static_cast<int16_t>(n)), slow), 0) << "power " << n << ", " << threads << " threads";
            }
        }
    }
}

TEST_F(Arith, StrideOfAProductAndTheLanesDividedByIt) {
    // The stride is the greatest common divisor of every exponent of both operands (constants
    // add nothing); divided by it and multiplied back, each operand is the same bytes again.
    struct Row {
        Poly a, b;
        uint32_t stride;
    } rows[] = {
        {make({{1, {6, 4}}, {1, {}}}), make({{2, {2}}, {1, {}}}), 2},
        {make({{1, {3}}, {1, {0, 6}}}), make({{1, {0, 0, 9}}, {5, {}}}), 3},
        {make({{1, {4}}, {1, {0, 6}}}), make({{1, {}}}), 2},
        {make({{1, {4}}, {1, {0, 6}}}), make({{1, {0, 0, 0, 0, 9}}}), 1},
        {make({{1, {3276, 6552}}, {1, {0, 9828}}}), make({{7, {0, 0, 0, 0, 0, 0, 0, 0, 3276}}}), 3276},
        {make({{1, {16384}}}), make({{1, {8192}}, {1, {}}}), 8192},
        {make({{1, {}}}), make({{4, {}}}), 0},
    };
    for (const Row& r : rows) {
        Poly spare_a, spare_b;
        const VarSet vars = vars_union(r.a.vars, r.b.vars);
        const Poly& a = poly_at_vars(r.a, vars, spare_a);
        const Poly& b = poly_at_vars(r.b, vars, spare_b);
        EXPECT_EQ(mul_stride(a, b), r.stride) << describe(to_oracle(a)) << " and " << describe(to_oracle(b));
        if (r.stride < 2) continue;
        Poly small[2];
        poly_lanes_divide(small[0], a, r.stride);
        poly_lanes_divide(small[1], b, r.stride);
        EXPECT_EQ(mul_stride(small[0], small[1]), 1u);
        for (int k = 0; k < 2; ++k) {
            const Poly& p = k == 0 ? a : b;
            poly_lanes_multiply(small[k], r.stride);
            ASSERT_EQ(small[k].length, p.length);
            for (size_t w = 0; w < p.length * static_cast<size_t>(p.words); ++w) EXPECT_EQ(small[k].exps[w], p.exps[w]);
            EXPECT_TRUE(std::equal(p.coefs, p.coefs + p.length, small[k].coefs));
        }
    }
}

TEST_F(Arith, ProductOfAStrideThatCancelsIsZero) {
    // 2^16 (1 + x^2 + ... + x^30) squared: every coefficient is a multiple of 2^32, so the
    // product formed on the exponents halved is 0, and stays the zero polynomial.
    Poly a;
    for (int e = 0; e <= 30; e += 2) {
        Exponents x{};
        x[0] = static_cast<int16_t>(e);
        poly_add_term(a, 65536, x);
    }
    const Poly p = poly_mul(a, a);
    EXPECT_TRUE(poly_is_zero(p));
    EXPECT_TRUE(poly_is_canonical(p));
    EXPECT_TRUE(p.vars.empty());
}

TEST_F(Arith, OneTermEqualsTheTermInserted) {
    // Width, degree lane and coefficient as poly_add_term would make them, at every word border.
    for (int32_t c : {0, 1, -1, 7, INT32_MIN})
        for (int slot : {-1, 0, 2, 3, 6, 7, 10, MAX_VARIABLES - 1})
            for (int16_t e : {int16_t{0}, int16_t{1}, int16_t{-1}, int16_t{32767}, int16_t{-32768}}) {
                Poly expected;
                Exponents x = ZERO_EXPONENTS;
                // Slot -1 stands for a constant: no exponent is set, and the index must not be
                // used, as the cast would turn it into a huge number.
                if (slot >= 0) x[static_cast<size_t>(slot)] = e;
                poly_add_term(expected, c, x);
                const Poly t = poly_term(c, slot, e);
                ASSERT_TRUE(poly_is_canonical(t)) << c << ' ' << slot << ' ' << e;
                ASSERT_EQ(t.length, expected.length);
                // A zero coefficient gives no terms, so there is no width or monomial left to
                // compare.
                if (t.length == 0) continue;
                // With e equal to 0 the slot is not really used, so the term must be no wider than
                // the constant poly_add_term makes, however high the slot.
                ASSERT_EQ(t.words, expected.words) << slot << ' ' << e;
                EXPECT_EQ(poly_compare(t, expected), 0) << c << ' ' << slot << ' ' << e;
            }
}

}  // namespace
