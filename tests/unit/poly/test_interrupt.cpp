// Ctrl-C during a long computation abandons it: every long loop of the engine notices the
// pending interrupt, unwinds, and leaves the pool whole once the abandoned nodes are reclaimed.
#include <gtest/gtest.h>

#include "base/interrupt.h"
#include "poly/engine.h"
#include "support/oracle.h"

namespace {

// (1 + x + y + z)^k, built without the engine's own powering.
Poly dense_power(int k) {
    Exponents e{};
    Poly base = nullptr;
    poly_add_term(base, 1, e);
    for (size_t i = 0; i < 3; ++i) {
        e = Exponents{};
        e[i] = 1;
        poly_add_term(base, 1, e);
    }
    Poly p = nullptr;
    poly_add_term(p, 1, Exponents{});
    for (int n = 0; n < k; ++n) {
        Poly next = mul_using(p, base, MulMethod::rows);
        poly_release(p);
        p = next;
    }
    poly_release(base);
    return p;
}

TEST(Interrupt, EveryLongLoopUnwindsAndThePoolIsWholeAfter) {
    SpanScope span(3);
    Poly f = dense_power(12);  // 455 terms
    Poly g = poly_mul(f, f);
    PolyGuard gf(f), gg(g);
    struct Step {
        const char* name;
        void (*run)(Poly f, Poly g);
    } steps[] = {
        {"dense product", [](Poly a, Poly) { Poly p = mul_using(a, a, MulMethod::dense); poly_release(p); }},
        {"heap product", [](Poly a, Poly) { Poly p = mul_using(a, a, MulMethod::heap); poly_release(p); }},
        {"wide product", [](Poly a, Poly) { Poly p = mul_using(a, a, MulMethod::wide); poly_release(p); }},
        {"row product", [](Poly a, Poly) { Poly p = mul_using(a, a, MulMethod::rows); poly_release(p); }},
        {"power", [](Poly a, Poly) { Poly p = poly_pow(a, 3); poly_release(p); }},
        {"dense division", [](Poly a, Poly b) {
             Poly r = nullptr;
             poly_copy(r, b);
             Poly q = divide_using(r, a, DivMethod::dense);
             poly_release(q);
             poly_release(r);
         }},
        {"heap division", [](Poly a, Poly b) {
             Poly r = nullptr;
             poly_copy(r, b);
             Poly q = divide_using(r, a, DivMethod::heap);
             poly_release(q);
             poly_release(r);
         }},
        {"list division", [](Poly a, Poly b) {
             Poly r = nullptr;
             poly_copy(r, b);
             Poly q = divide_using(r, a, DivMethod::list);
             poly_release(q);
             poly_release(r);
         }},
    };
    for (const Step& s : steps) {
        interrupt_pending = 1;
        EXPECT_THROW(s.run(f, g), StatementInterrupted) << s.name;
        EXPECT_EQ(interrupt_pending, 0) << s.name;
        const Poly live[] = {f, g};
        pool_reclaim(live, 2);
        EXPECT_EQ(pool_nodes_free() + poly_length(f) + poly_length(g), pool_nodes_allocated()) << s.name;
    }
    // The engine still gives the right answer afterwards.
    Poly r = nullptr;
    poly_copy(r, g);
    Poly q = poly_divide(r, f);
    PolyGuard gr(r), gq(q);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(poly_compare(q, f), 0);
}

}  // namespace
