// The term pool and the monomial operations.
#include <gtest/gtest.h>

#include "poly/poly.h"

namespace {

// Checks that released term nodes return from the pool in a known order, and that monomial
// comparison, degree and divisibility hold at their edges. The pool tests record node addresses,
// release or cancel the terms, then see what term_take hands out. The monomial tests work on
// exponent arrays built by mono, whose unlisted slots stay 0.
Exponents mono(std::initializer_list<int> e) {  // exponents of slots 0, 1, ...
    Exponents x{};
    size_t i = 0;
    for (int v : e) x[i++] = static_cast<int16_t>(v);
    return x;
}

TEST(Pool, ReleasedNodesComeBackInTheirListOrder) {
    Poly p = nullptr;
    poly_add_term(p, 1, mono({2}));
    poly_add_term(p, 1, mono({1}));
    poly_add_term(p, 1, ZERO_EXPONENTS);
    // The addresses are saved here because poly_release sets p to null.
    Term* first = p;
    Term* second = p->next;
    Term* third = p->next->next;
    poly_release(p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(term_take(), first);
    EXPECT_EQ(term_take(), second);
    EXPECT_EQ(term_take(), third);
}

TEST(Pool, ReleasingZeroChangesNothing) {
    size_t before = pool_nodes_free();
    Poly p = nullptr;
    poly_release(p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(pool_nodes_free(), before);
}

TEST(Pool, CancellingTermGoesToThePoolHead) {
    Poly p = nullptr;
    poly_add_term(p, 1, mono({1}));
    Term* node = p;
    // 1 + (-1) leaves coefficient 0, so the only term is unlinked and its node is the next one
    // taken.
    poly_add_term(p, -1, mono({1}));
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(term_take(), node);
}

TEST(Monomial, GradedOrderWithSlotZeroMostSignificant) {
    struct { Exponents a, b; int want; } cases[] = {
        {ZERO_EXPONENTS, mono({0, 1}), 1},  // constants last
        {mono({2}), mono({1, 1}), -1},      // x^2 before xy
        {mono({1, 1}), mono({0, 2}), -1},   // xy before y^2
        {mono({1}), mono({0, 1}), -1},      // x before y
        {mono({0, 0, 3}), mono({2}), -1},   // degree 3 before degree 2
        {mono({1, 2}), mono({1, 2}), 0},
        {mono({-1, 0}), ZERO_EXPONENTS, 1},  // a wrapped exponent counts as negative
    };
    for (const auto& c : cases) {
        EXPECT_EQ(monomial_compare(c.a, c.b), c.want);
        // Swapping the operands must flip the sign, and equal monomials give 0 both ways.
        EXPECT_EQ(monomial_compare(c.b, c.a), -c.want);
    }
}

TEST(Monomial, TotalDegreeWrapsAt16Bits) {
    EXPECT_EQ(total_degree(mono({30000, 30000})), static_cast<int16_t>(60000 - 65536));
    // As 16-bit words, 65535 + 1 wraps to 0.
    EXPECT_EQ(total_degree(mono({-1, 1})), 0);
}

TEST(Monomial, Divides) {
    EXPECT_EQ(monomial_divides(mono({1, 2}), mono({1, 2})), 1);
    EXPECT_EQ(monomial_divides(mono({1, 2}), ZERO_EXPONENTS), 1);
    // -1 is below 0, so even the constant monomial does not divide it.
    EXPECT_EQ(monomial_divides(mono({-1}), ZERO_EXPONENTS), 0);
    EXPECT_EQ(monomial_divides(mono({1}), mono({2})), 0);
}

}  // namespace
