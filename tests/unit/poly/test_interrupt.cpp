// Ctrl-C during a long computation abandons it at whichever poll it comes: every method of the
// engine is abandoned at every one of its polls (or, where there are many, at the first and the
// last of each place and at polls spread between), and each time every byte the abandoned
// computation held is given back and the engine still computes right afterwards.
#include <gtest/gtest.h>

#include <string>

#include "base/interrupt.h"
#include "poly/engine.h"
#include "support/poll_walk.h"
#include "support/threads.h"

namespace {

// A sum of terms c * x^e (slots 0, 1, ...), raised to k by multiplying k times, without the
// engine's own powering.
struct T {
    int32_t c;
    std::initializer_list<int> e;
};
Poly power_of(std::initializer_list<T> terms, int k) {
    Poly base;
    for (const T& t : terms) {
        Exponents x{};
        size_t i = 0;
        for (int v : t.e) x[i++] = static_cast<int16_t>(static_cast<uint16_t>(v));
        poly_add_term(base, t.c, x);
    }
    Poly p;
    poly_add_term(p, 1, ZERO_EXPONENTS);
    for (int n = 0; n < k; ++n) p = mul_using(p, base, MulMethod::rows);
    return p;
}

struct Operands {
    Poly f;         // (1 + x + y + z)^12, 455 terms: dense in a small box
    Poly h;         // (1 + x + y + z)^6, 84 terms
    Poly fh;        // f h
    Poly fh_plus;   // f h + x, which h does not divide
    Poly sparse;    // (1 + x^2 + y^3 + xy)^6: its products fill a box by degree, then index
    Poly sparse2;   // (7 + x^3 + y^2)^6
    Poly value;     // 1 + y + z, put in place of x
};

const Operands& operands() {
    static const Operands o = [] {
        Operands r;
        r.f = power_of({{1, {}}, {1, {1}}, {1, {0, 1}}, {1, {0, 0, 1}}}, 12);
        r.h = power_of({{1, {}}, {1, {1}}, {1, {0, 1}}, {1, {0, 0, 1}}}, 6);
        r.fh = mul_using(r.f, r.h, MulMethod::rows);
        poly_copy(r.fh_plus, r.fh);
        Exponents x{};
        x[0] = 1;
        poly_add_term(r.fh_plus, 1, x);
        r.sparse = power_of({{1, {}}, {1, {2}}, {1, {0, 3}}, {1, {1, 1}}}, 6);
        r.sparse2 = power_of({{7, {}}, {1, {3}}, {1, {0, 2}}}, 6);
        r.value = power_of({{1, {}}, {1, {0, 1}}, {1, {0, 0, 1}}}, 1);
        return r;
    }();
    return o;
}

struct Step {
    const char* name;
    const char* file;  // the file whose polls the step must reach
    void (*run)(const Operands& o);
};

const Step STEPS[] = {
    {"dense product", "poly/mul_dense.cpp", [](const Operands& o) { mul_using(o.f, o.f, MulMethod::dense); }},
    {"dense product by degree, then index", "poly/mul_dense.cpp",
     [](const Operands& o) { mul_using(o.sparse, o.sparse2, MulMethod::dense); }},
    {"kronecker product", "poly/convolve.cpp", [](const Operands& o) { mul_using(o.f, o.h, MulMethod::kronecker); }},
    {"kronecker square", "poly/convolve.cpp", [](const Operands& o) { mul_using(o.f, o.f, MulMethod::kronecker); }},
    {"heap product", "poly/mul_heap.cpp", [](const Operands& o) { mul_using(o.f, o.h, MulMethod::heap); }},
    {"row product", "poly/mul_rows.cpp", [](const Operands& o) { mul_using(o.h, o.f, MulMethod::rows); }},
    {"power", "poly/mul_dense.cpp", [](const Operands& o) { poly_pow(o.f, 3); }},
    {"substitution", "poly/substitute.cpp", [](const Operands& o) {
         Substitution s;
         s.value[0] = &o.value;
         poly_substitute(o.f, s);
     }},
    {"dense division", "poly/divide_dense.cpp", [](const Operands& o) {
         Poly q, r;
         divide_using(o.fh_plus, o.h, &q, &r, DivMethod::dense);
     }},
    {"heap division", "poly/divide_heap.cpp", [](const Operands& o) {
         Poly q, r;
         divide_using(o.fh, o.h, &q, &r, DivMethod::heap);
     }},
    {"list division", "poly/divide_list.cpp", [](const Operands& o) {
         Poly q, r;
         divide_using(o.fh, o.h, &q, &r, DivMethod::list);
     }},
};

TEST(Interrupt, EveryMethodIsAbandonedAtEveryPollAndEveryByteComesBack) {
    const Operands& o = operands();
    poly_memory_trim();
    const size_t held = poly_bytes_reserved();
    for (const Step& s : STEPS) {
        interrupt_count_start(0);
        s.run(o);
        interrupt_count_stop();
        const uint64_t total = interrupt_count_polls();
        const std::vector<PollSite> sites(interrupt_count_sites().begin(), interrupt_count_sites().end());
        bool reaches_its_file = false;
        for (const PollSite& p : sites) reaches_its_file |= poll_site_name(p).starts_with(s.file);
        EXPECT_TRUE(reaches_its_file) << s.name << " never polls in " << s.file;
        for (uint64_t n : polls_to_walk(total, sites)) {
            interrupt_count_start(n);
            EXPECT_THROW(s.run(o), StatementInterrupted) << s.name << " at poll " << n << " of " << total;
            EXPECT_EQ(interrupt_count_polls(), n) << s.name;
            EXPECT_EQ(interrupt_pending, 0) << s.name;
            poly_memory_trim();
            ASSERT_EQ(poly_bytes_reserved(), held) << s.name << " at poll " << n << " of " << total;
        }
    }
    // The engine still gives the right answers afterwards.
    Poly r;
    poly_copy(r, o.fh);
    const Poly q = poly_divide(r, o.h);
    EXPECT_TRUE(poly_is_zero(r));
    EXPECT_EQ(poly_compare(q, o.f), 0);
    EXPECT_EQ(poly_compare(poly_mul(o.f, o.h), o.fh), 0);
}

// Shared among threads (however small the operands), a Ctrl-C stops every thread at its next
// poll; the calling thread unwinds once all have stopped, and every byte comes back. (The poll
// walk above counts one thread's polls, so it runs on one.)
TEST(Interrupt, SharedMethodsStopOnEveryThreadAndEveryByteComesBack) {
    const Operands& o = operands();
    poly_memory_trim();
    const size_t held = poly_bytes_reserved();
    for (int threads : {2, 4, 8})
        for (const Step& s : STEPS) {
            ThreadsForTest shared(threads);
            interrupt_pending = INTERRUPT_STATEMENT;
            EXPECT_THROW(s.run(o), StatementInterrupted) << s.name << ", " << threads << " threads";
            EXPECT_EQ(interrupt_pending, 0) << s.name;
            poly_memory_trim();
            EXPECT_EQ(poly_bytes_reserved(), held) << s.name << ", " << threads << " threads";
        }
    ThreadsForTest shared(4);
    EXPECT_EQ(poly_compare(poly_mul(o.f, o.h), o.fh), 0);
}

}  // namespace
