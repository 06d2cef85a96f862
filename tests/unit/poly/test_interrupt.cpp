// Ctrl-C during a long computation abandons it: every long loop of the engine notices the
// pending interrupt and unwinds, and every byte the abandoned computation held is given back.
#include <gtest/gtest.h>

#include "base/interrupt.h"
#include "poly/engine.h"
#include "support/threads.h"

namespace {

// (1 + x + y + z)^k, built without the engine's own powering.
Poly dense_power(int k) {
    Poly base;
    poly_add_term(base, 1, ZERO_EXPONENTS);
    for (size_t i = 0; i < 3; ++i) {
        Exponents e{};
        e[i] = 1;
        poly_add_term(base, 1, e);
    }
    Poly p;
    poly_add_term(p, 1, ZERO_EXPONENTS);
    for (int n = 0; n < k; ++n) p = mul_using(p, base, MulMethod::rows);
    return p;
}

TEST(Interrupt, EveryLongLoopUnwindsAndEveryByteComesBack) {
    const Poly f = dense_power(12);  // 455 terms
    const Poly g = poly_mul(f, f);
    poly_memory_trim();
    const size_t held = poly_bytes_reserved();
    struct Step {
        const char* name;
        void (*run)(const Poly& f, const Poly& g);
    } steps[] = {
        {"dense product", [](const Poly& a, const Poly&) { mul_using(a, a, MulMethod::dense); }},
        {"heap product", [](const Poly& a, const Poly&) { mul_using(a, a, MulMethod::heap); }},
        {"row product", [](const Poly& a, const Poly&) { mul_using(a, a, MulMethod::rows); }},
        {"power", [](const Poly& a, const Poly&) { poly_pow(a, 3); }},
        {"substitution", [](const Poly& a, const Poly&) {
             Substitution s;
             s.value[0] = &a;
             poly_substitute(a, s);
         }},
        {"dense division", [](const Poly& a, const Poly& b) {
             Poly q, r;
             divide_using(b, a, &q, &r, DivMethod::dense);
         }},
        {"heap division", [](const Poly& a, const Poly& b) {
             Poly q, r;
             divide_using(b, a, &q, &r, DivMethod::heap);
         }},
        {"list division", [](const Poly& a, const Poly& b) {
             Poly q, r;
             divide_using(b, a, &q, &r, DivMethod::list);
         }},
    };
    // On one thread, and shared among threads, where every thread stops at its next poll and
    // the calling one unwinds once all have stopped.
    for (int threads : {1, 4})
        for (const Step& s : steps) {
            ThreadsForTest shared(threads);
            interrupt_pending = 1;
            EXPECT_THROW(s.run(f, g), StatementInterrupted) << s.name << ", " << threads << " threads";
            EXPECT_EQ(interrupt_pending, 0) << s.name;
            poly_memory_trim();
            EXPECT_EQ(poly_bytes_reserved(), held) << s.name << ", " << threads << " threads";
        }
    // The engine still gives the right answer afterwards.
    Poly r;
    poly_copy(r, g);
    const Poly q = poly_divide(r, f);
    EXPECT_TRUE(poly_is_zero(r));
    EXPECT_EQ(poly_compare(q, f), 0);
}

}  // namespace
