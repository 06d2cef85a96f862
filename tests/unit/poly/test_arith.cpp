// Insertion, comparison, division and powers on small cases whose results are known.
#include <gtest/gtest.h>

#include "base/texts.h"
#include "poly/engine.h"
#include "support/capture.h"
#include "support/oracle.h"

namespace {

// A polynomial from (coefficient, exponents of slots 0, 1, ...) pairs, inserted in the order given.
struct T {
    int32_t c;
    std::initializer_list<int> e;
};
Poly make(std::initializer_list<T> terms) {
    Poly p = nullptr;
    for (const T& t : terms) {
        Exponents x{};
        size_t i = 0;
        for (int v : t.e) x[i++] = static_cast<int16_t>(static_cast<uint16_t>(v));
        poly_add_term(p, t.c, x);
    }
    return p;
}

class Arith : public ::testing::Test {
protected:
    SpanScope span{2};  // x in slot 0, y in slot 1
};

TEST_F(Arith, InsertionOrderDoesNotMatter) {
    Poly want = make({{1, {2}}, {1, {1}}, {1, {0, 1}}, {1, {}}});  // x^2 + x + y + 1
    PolyGuard gw(want);
    const T pieces[] = {{1, {}}, {1, {0, 1}}, {1, {1}}, {1, {2}}};
    int order[] = {0, 1, 2, 3};
    do {
        Poly p = make({pieces[order[0]], pieces[order[1]], pieces[order[2]], pieces[order[3]]});
        PolyGuard gp(p);
        EXPECT_EQ(poly_compare(p, want), 0);
    } while (std::next_permutation(order, order + 4));
    ASSERT_EQ(poly_length(want), 4u);
    EXPECT_EQ(want->exps[0], 2);
    EXPECT_EQ(want->next->exps[0], 1);
    EXPECT_EQ(want->next->next->exps[1], 1);
}

TEST_F(Arith, CoefficientSumsWrap) {
    Poly p = make({{2147483647, {1}}, {1, {1}}});
    PolyGuard gp(p);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->coef, INT32_MIN);
    Poly q = make({{INT32_MIN, {1}}, {INT32_MIN, {1}}});  // sums to 0 modulo 2^32
    EXPECT_EQ(q, nullptr);
    Poly r = make({{0, {1}}});
    EXPECT_EQ(r, nullptr);
}

TEST_F(Arith, Compare) {
    Poly zero = nullptr;
    Poly x = make({{1, {1}}}), x2 = make({{2, {1}}}), y = make({{1, {0, 1}}});
    PolyGuard gx(x), gx2(x2), gy(y);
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
        for (DivMethod m : {DivMethod::list, DivMethod::heap, DivMethod::dense}) {
            Poly r = make(c.dividend), d = make(c.divisor);
            Poly want_q = make(c.quotient), want_r = make(c.remainder);
            PolyGuard g1(r), g2(d), g3(want_q), g4(want_r);
            Poly q = nullptr;
            PolyGuard g5(q);
            std::string printed = capture_stdout([&] { q = divide_using(r, d, m); });
            EXPECT_EQ(printed, "") << c.name;
            EXPECT_EQ(poly_compare(q, want_q), 0) << c.name << " method " << static_cast<int>(m);
            EXPECT_EQ(poly_compare(r, want_r), 0) << c.name << " method " << static_cast<int>(m);
        }
    }
}

TEST_F(Arith, DivisionByZeroReportsOnceAndKeepsTheDividend) {
    Poly a = make({{1, {1}}, {1, {}}});
    PolyGuard ga(a);
    const std::string message = std::string("vexal: Error ") + MSG_DIVISION_BY_ZERO + "\n";
    Poly r = nullptr, q = nullptr, rem = nullptr;
    PolyGuard g1(r), g2(q), g3(rem);
    poly_copy(r, a);
    EXPECT_EQ(capture_stdout([&] { q = poly_divide(r, nullptr); }), message);
    EXPECT_EQ(q, nullptr);
    EXPECT_EQ(poly_compare(r, a), 0);
    EXPECT_EQ(capture_stdout([&] { q = poly_quotient(a, nullptr); }), message);
    EXPECT_EQ(q, nullptr);
    EXPECT_EQ(capture_stdout([&] { rem = poly_remainder(a, nullptr); }), message);
    EXPECT_EQ(poly_compare(rem, a), 0);
}

TEST_F(Arith, QuotientAndRemainderLeaveTheirOperands) {
    Poly a = make({{1, {3}}, {2, {1}}, {5, {}}}), b = make({{1, {1}}, {-1, {}}});
    PolyGuard ga(a), gb(b);
    Poly a_before = nullptr;
    PolyGuard gc(a_before);
    poly_copy(a_before, a);
    Poly q = poly_quotient(a, b), r = poly_remainder(a, b);
    PolyGuard gq(q), gr(r);
    Poly want_q = make({{1, {2}}, {1, {1}}, {3, {}}}), want_r = make({{8, {}}});
    PolyGuard g1(want_q), g2(want_r);
    EXPECT_EQ(poly_compare(q, want_q), 0);
    EXPECT_EQ(poly_compare(r, want_r), 0);
    EXPECT_EQ(poly_compare(a, a_before), 0);
}

TEST_F(Arith, DivisionThatWouldCycleForEverEnds) {
    // With wrapped exponents, subtracting the multiple of this divisor brings the remainder back
    // to where it was two passes earlier. The division gives up after the stall bound, and what
    // it returns still satisfies dividend = quotient * divisor + remainder.
    Poly a = make({{1, {13732, 2653}}});
    Poly d = make({{-1, {-25323, -28904}}, {1, {7445, -28904}}});
    PolyGuard ga(a), gd(d);
    Poly r = nullptr;
    PolyGuard gr(r);
    poly_copy(r, a);
    Poly q = poly_divide(r, d);
    PolyGuard gq(q);
    EXPECT_NE(q, nullptr);
    Poly back = poly_mul(q, d);
    PolyGuard gb(back);
    poly_add(back, r);
    EXPECT_EQ(poly_compare(back, a), 0);
}

TEST_F(Arith, Powers) {
    Poly zero = nullptr;
    Poly one = make({{1, {}}});
    Poly x1 = make({{1, {1}}, {1, {}}});
    Poly square = make({{1, {2}}, {2, {1}}, {1, {}}});
    PolyGuard g1(one), g2(x1), g3(square);
    struct {
        Poly base;
        int n;
        Poly want;
    } cases[] = {{zero, 0, one}, {zero, 1, nullptr}, {zero, 5, nullptr}, {x1, 0, one}, {x1, 1, x1}, {x1, 2, square}};
    for (auto& c : cases) {
        Poly p = poly_pow(c.base, static_cast<int16_t>(c.n));
        PolyGuard gp(p);
        EXPECT_EQ(poly_compare(p, c.want), 0) << "power " << c.n;
    }
}

TEST_F(Arith, NegativePowerReportsABadNumberAndGivesOne) {
    Poly x1 = make({{1, {1}}, {1, {}}}), one = make({{1, {}}});
    PolyGuard g1(x1), g2(one);
    Poly p = nullptr;
    PolyGuard gp(p);
    EXPECT_EQ(capture_stdout([&] { p = poly_pow(x1, -1); }),
              std::string("vexal: Error ") + MSG_BAD_NUMBER + "\n");
    EXPECT_EQ(poly_compare(p, one), 0);
}

TEST_F(Arith, LargePowersAgreeWithRepeatedProducts) {
    // (x + y)^n by the engine's powering against n - 1 products by x + y, for sizes where the
    // products go through the dense array and the heap.
    Poly xy = make({{1, {1}}, {1, {0, 1}}});
    PolyGuard g(xy);
    for (int n : {31, 100, 257}) {
        Poly p = poly_pow(xy, static_cast<int16_t>(n));
        PolyGuard gp(p);
        Poly slow = nullptr;
        PolyGuard gs(slow);
        poly_copy(slow, xy);
        for (int k = 1; k < n; ++k) {
            Poly next = mul_using(slow, xy, MulMethod::rows);
            poly_release(slow);
            slow = next;
        }
        EXPECT_EQ(poly_length(p), static_cast<size_t>(n + 1));
        EXPECT_EQ(poly_compare(p, slow), 0) << "power " << n;
    }
}

}  // namespace
