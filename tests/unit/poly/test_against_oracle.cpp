// The fast engine against the literal model, on random polynomials with fixed seeds: small
// exponents, exponents near 32767 (where sums wrap), negative exponents, coefficients near +-2^31
// and products that cancel modulo 2^32.
#include <gtest/gtest.h>

#include "poly/engine.h"
#include "support/oracle.h"

namespace {

struct T4 {
    int32_t c;
    Exponents e;
};

struct Case {
    const char* name;
    RandomShape shape;
};

const Case SHAPES[] = {
    {"small", {3, 12, 0, 4, false, 0.3}},
    {"one variable", {1, 10, 0, 9, false, 0.0}},
    {"many variables", {9, 10, 0, 3, false, 0.6}},
    {"big coefficients", {3, 10, 0, 3, true, 0.3}},
    {"near 32767", {2, 8, 16370, 16400, false, 0.2}},
    {"wrapping degrees", {3, 8, 10000, 20000, true, 0.3}},
    {"negative exponents", {3, 8, -3, 3, false, 0.3}},
    {"wrapped exponents", {2, 8, 32760, 32775, true, 0.2}},
    {"too wide to pack", {14, 8, 0, 150, false, 0.5}},
};

// Every operand set is seeded by the shape and the round, so a failure names what to replay.
struct Rig {
    SpanScope span{MAX_VARIABLES};
    std::mt19937 rng;
    explicit Rig(unsigned seed) : rng(seed) {}
};

void expect_same(Poly fast, const OPoly& literal, const std::string& what) {
    OPoly got = to_oracle(fast);
    EXPECT_EQ(oracle_poly_compare(got, literal), 0)
        << what << "\n engine: " << describe(got) << "\n model:  " << describe(literal);
}

TEST(AgainstModel, SumsDifferencesAndCopies) {
    for (const Case& c : SHAPES) {
        Rig rig(1000 + static_cast<unsigned>(&c - SHAPES));
        for (int round = 0; round < 40; ++round) {
            OPoly a = random_oracle(rig.rng, c.shape), b = random_oracle(rig.rng, c.shape);
            std::string what = std::string(c.name) + " round " + std::to_string(round) +
                               "\n a = " + describe(a) + "\n b = " + describe(b);
            Poly pa = from_oracle(a), pb = from_oracle(b);
            PolyGuard ga(pa), gb(pb);
            Poly d = nullptr;
            PolyGuard gd(d);
            poly_copy(d, pa);
            expect_same(d, a, "copy of " + what);
            poly_add(d, pb);
            expect_same(d, oracle_add(a, b), "a + b, " + what);
            poly_copy(d, pa);
            poly_sub(d, pb);
            expect_same(d, oracle_sub(a, b), "a - b, " + what);
            poly_sub(d, pa);  // (a - b) - a
            expect_same(d, oracle_sub(oracle_sub(a, b), a), "(a - b) - a, " + what);
            EXPECT_EQ(poly_compare(pa, pb), oracle_poly_compare(a, b)) << what;
            EXPECT_EQ(poly_compare(pb, pa), oracle_poly_compare(b, a)) << what;
        }
    }
}

TEST(AgainstModel, ProductsByEveryMethod) {
    for (const Case& c : SHAPES) {
        Rig rig(2000 + static_cast<unsigned>(&c - SHAPES));
        for (int round = 0; round < 30; ++round) {
            OPoly a = random_oracle(rig.rng, c.shape), b = random_oracle(rig.rng, c.shape);
            std::string what = std::string(c.name) + " round " + std::to_string(round) +
                               "\n a = " + describe(a) + "\n b = " + describe(b);
            OPoly literal = oracle_mul(a, b);
            Poly pa = from_oracle(a), pb = from_oracle(b);
            PolyGuard ga(pa), gb(pb);
            const ProductShape shape = product_shape(pa, pb);
            for (MulMethod m : {MulMethod::automatic, MulMethod::rows, MulMethod::dense, MulMethod::heap,
                                MulMethod::wide}) {
                MulMethod used;
                Poly p = mul_using(pa, pb, m, &used);
                PolyGuard gp(p);
                bool applies = m == MulMethod::dense  ? shape.exact && shape.box <= (uint64_t{1} << 26)
                               : m == MulMethod::heap ? shape.packable
                               : m == MulMethod::wide ? shape.exact
                                                      : m == MulMethod::rows;
                if (applies) { EXPECT_EQ(used, m) << what; }
                if (std::string(c.name) == "too wide to pack") { EXPECT_FALSE(shape.packable) << what; }
                expect_same(p, literal, "method " + std::to_string(static_cast<int>(m)) + ", " + what);
            }
        }
    }
}

// Larger products, where many products share a monomial (so the heaps chain them) or few do,
// against the row-by-row merge, which the model has vouched for on small cases.
TEST(AgainstModel, LargerProductsByEveryMethodAgreeWithRows) {
    SpanScope span(4);
    auto power = [](std::initializer_list<T4> base, int n) {
        Poly b = nullptr;
        for (const T4& t : base) poly_add_term(b, t.c, t.e);
        Poly p = poly_pow(b, static_cast<int16_t>(n));
        poly_release(b);
        return p;
    };
    auto mono = [](int x, int y, int z, int t) {
        Exponents e{};
        e[0] = static_cast<int16_t>(x), e[1] = static_cast<int16_t>(y);
        e[2] = static_cast<int16_t>(z), e[3] = static_cast<int16_t>(t);
        return e;
    };
    struct Pair {
        const char* name;
        Poly a, b;
    } pairs[] = {
        {"overlapping", power({{1, mono(0, 0, 0, 0)}, {1, mono(1, 0, 0, 0)}, {-1, mono(0, 1, 0, 0)}, {3, mono(0, 0, 1, 0)}}, 6),
         power({{1, mono(0, 0, 0, 0)}, {2, mono(1, 0, 0, 0)}, {1, mono(0, 1, 0, 0)}, {1, mono(0, 0, 0, 1)}}, 5)},
        {"sparse", power({{1, mono(0, 0, 0, 0)}, {1, mono(1, 0, 0, 0)}, {2, mono(0, 9, 0, 0)}, {3, mono(0, 0, 31, 0)}}, 4),
         power({{1, mono(0, 0, 0, 0)}, {1, mono(0, 0, 0, 1)}, {2, mono(0, 0, 17, 0)}, {3, mono(45, 0, 0, 0)}}, 4)},
        {"cancelling", power({{65536, mono(1, 0, 0, 0)}, {1, mono(0, 1, 0, 0)}, {-1, mono(0, 0, 0, 0)}}, 5),
         power({{65536, mono(0, 1, 0, 0)}, {-1, mono(1, 0, 0, 0)}, {1, mono(0, 0, 1, 0)}}, 5)},
    };
    for (Pair& p : pairs) {
        PolyGuard ga(p.a), gb(p.b);
        Poly want = mul_using(p.a, p.b, MulMethod::rows);
        PolyGuard gw(want);
        for (MulMethod m : {MulMethod::automatic, MulMethod::dense, MulMethod::heap, MulMethod::wide}) {
            for (bool swapped : {false, true}) {
                MulMethod used;
                Poly got = swapped ? mul_using(p.b, p.a, m, &used) : mul_using(p.a, p.b, m, &used);
                PolyGuard gg(got);
                if (m != MulMethod::automatic) { EXPECT_EQ(used, m) << p.name; }
                EXPECT_EQ(poly_compare(got, want), 0) << p.name << " method " << static_cast<int>(m);
            }
        }
    }
}

TEST(AgainstModel, ProductsThatCancelModulo2To32) {
    // (2^16 x + 2^16)(2^16 x - 2^16) has every coefficient 0 modulo 2^32; (x + 65536)(x - 65536)
    // keeps only x^2 (the constant -2^32 vanishes).
    SpanScope span(1);
    Exponents x{}, one{};
    x[0] = 1;
    OPoly a, b, c, d;
    oracle_add_term(a, 65536, x);
    oracle_add_term(a, 65536, one);
    oracle_add_term(b, 65536, x);
    oracle_add_term(b, -65536, one);
    oracle_add_term(c, 1, x);
    oracle_add_term(c, 65536, one);
    oracle_add_term(d, 1, x);
    oracle_add_term(d, -65536, one);
    for (MulMethod m : {MulMethod::rows, MulMethod::dense, MulMethod::heap}) {
        Poly pa = from_oracle(a), pb = from_oracle(b), pc = from_oracle(c), pd = from_oracle(d);
        PolyGuard ga(pa), gb(pb), gc(pc), gd(pd);
        MulMethod used;
        Poly p = mul_using(pa, pb, m, &used);
        EXPECT_EQ(used, m);
        EXPECT_EQ(p, nullptr);
        Poly q = mul_using(pc, pd, m);
        PolyGuard gq(q);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->coef, 1);
        EXPECT_EQ(q->exps[0], 2);
        EXPECT_EQ(q->next, nullptr);
    }
}

TEST(AgainstModel, Quotients) {
    for (const Case& c : SHAPES) {
        Rig rig(3000 + static_cast<unsigned>(&c - SHAPES));
        for (int round = 0; round < 30; ++round) {
            OPoly b = random_oracle(rig.rng, c.shape), extra = random_oracle(rig.rng, c.shape);
            // Half the dividends are multiples of b plus a little, half are unrelated.
            OPoly a = round % 2 ? oracle_add(oracle_mul(b, extra), random_oracle(rig.rng, c.shape))
                                : extra;
            std::string what = std::string(c.name) + " round " + std::to_string(round) +
                               "\n a = " + describe(a) + "\n b = " + describe(b);
            OPoly q, r;
            if (!oracle_divide(a, b, q, r, 2000)) continue;  // a wrapped input that cycles
            for (DivMethod m : {DivMethod::automatic, DivMethod::list, DivMethod::heap, DivMethod::dense}) {
                Poly pr = from_oracle(a), pb = from_oracle(b);
                PolyGuard gr(pr), gb(pb);
                DivMethod used;
                Poly pq = divide_using(pr, pb, m, &used);
                PolyGuard gq(pq);
                // Small non-negative exponents: the heap always applies, the dense array when
                // the box of a few variables is small.
                bool small = c.shape.exp_lo >= 0 && c.shape.exp_hi < 100;
                if ((m == DivMethod::heap && small) || (m == DivMethod::dense && small && c.shape.vars <= 3)) {
                    EXPECT_EQ(used, m) << what;
                }
                std::string how = "method " + std::to_string(static_cast<int>(m)) + ", ";
                expect_same(pq, q, how + "quotient, " + what);
                expect_same(pr, r, how + "remainder, " + what);
            }
        }
    }
}

TEST(AgainstModel, Powers) {
    for (const Case& c : SHAPES) {
        Rig rig(4000 + static_cast<unsigned>(&c - SHAPES));
        RandomShape shape = c.shape;
        shape.max_terms = 4;
        for (int round = 0; round < 12; ++round) {
            OPoly a = random_oracle(rig.rng, shape);
            Poly pa = from_oracle(a);
            PolyGuard ga(pa);
            for (int n : {0, 1, 2, 3, 5, 8, 13}) {
                Poly p = poly_pow(pa, static_cast<int16_t>(n));
                PolyGuard gp(p);
                expect_same(p, oracle_pow(a, n),
                            std::string(c.name) + " round " + std::to_string(round) + " power " +
                                std::to_string(n) + "\n a = " + describe(a));
            }
        }
    }
}

}  // namespace
