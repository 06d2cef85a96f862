// The fast engine against the literal model, on random polynomials with fixed seeds: small
// exponents, exponents near 32767 (where sums wrap), negative exponents, coefficients near +-2^31,
// products that cancel modulo 2^32, and monomials of one to thirty-one words. Every result must also
// be canonical.
#include <gtest/gtest.h>

#include <array>

#include "poly/dense_index.h"
#include "poly/engine.h"
#include "support/oracle.h"
#include "support/threads.h"

namespace {

struct Case {
    const char* name;
    RandomShape shape;
};

// Variables far apart in the table: each polynomial's lanes hold only its own, so operands drawn
// from these meet with different sets, interleaved, and are laid out on their union.
const int SLOTS_0_AND_250[] = {0, 250};
const int SPREAD_SLOTS[] = {0, 3, 4, 63, 64, 65, 127, 200, 250, 254};
const int WIDE_SPREAD_SLOTS[] = {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49,
                                 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 250, 253, 254};

const Case SHAPES[] = {
    {"small", {3, 12, 0, 4, false, 0.3}},
    {"one variable", {1, 10, 0, 9, false, 0.0}},
    {"two terms", {3, 2, 0, 6, true, 0.2}},
    {"many variables", {9, 10, 0, 3, false, 0.6}},
    {"big coefficients", {3, 10, 0, 3, true, 0.3}},
    {"near 32767", {2, 8, 16370, 16400, false, 0.2}},
    {"wrapping degrees", {3, 8, 10000, 20000, true, 0.3}},
    {"negative exponents", {3, 8, -3, 3, false, 0.3}},
    {"wrapped exponents", {2, 8, 32760, 32775, true, 0.2}},
    {"four words", {14, 8, 0, 150, false, 0.5}},
    {"wider than the heap", {26, 8, 0, 9, false, 0.7}},
    {"wide and wrapped", {26, 6, 32000, 33000, true, 0.7}},
    // Exact operands whose products pass 32767: formed in unsigned lanes, then put in order.
    {"products past 32767", {1, 10, 16000, 16767, true, 0.0}},
    {"products past 32767 in two slots", {3, 8, 5000, 10900, false, 0.4}},
    {"products past 32767 in five slots", {5, 8, 3000, 6500, true, 0.5}},
    {"long runs", {2, 16, 0, 40, false, 0.1}},
    {"slots 0 and 250", {2, 10, 0, 9, false, 0.3, SLOTS_0_AND_250}},
    {"slots 0 and 250, products past 32767", {2, 8, 8000, 16383, true, 0.2, SLOTS_0_AND_250}},
    {"slots 0 and 250 near 65535", {2, 8, 65500, 65535, true, 0.2, SLOTS_0_AND_250}},
    {"interleaved slots", {10, 10, 0, 5, false, 0.75, SPREAD_SLOTS}},
    {"interleaved slots near 32767", {10, 8, 32700, 32800, true, 0.75, SPREAD_SLOTS}},
    {"interleaved slots, degrees past 32767", {10, 8, 3000, 8000, false, 0.6, SPREAD_SLOTS}},
    {"interleaved slots, wider than the heap", {26, 8, 0, 9, false, 0.5, WIDE_SPREAD_SLOTS}},
    // Long enough that the whole box, numbered as one variable, goes through the transforms.
    {"long, one variable", {1, 40, 0, 400, true, 0.0}},
    {"long, two variables", {2, 40, 0, 30, true, 0.2}},
    {"long, one variable, past 32767", {1, 40, 16300, 16767, true, 0.0}},
    // Exponents that share a stride: the product is formed on them divided by it, where its
    // degrees stay at most 32767; past that, and where only some variables share it, as written.
    {"one variable, every exponent times 7", {1, 40, 0, 60, true, 0.0, nullptr, 7}},
    {"three variables, every exponent times 4", {3, 30, 0, 12, false, 0.3, nullptr, 4}},
    {"many variables, every exponent times 3", {9, 24, 0, 4, true, 0.6, nullptr, 3}},
    {"interleaved slots, every exponent times 1000", {10, 24, 0, 3, false, 0.7, SPREAD_SLOTS, 1000}},
    {"a stride, products past 32767", {2, 24, 2000, 2730, true, 0.2, nullptr, 6}},
    {"a stride, wrapped exponents", {2, 24, 5460, 5470, true, 0.2, nullptr, 6}},
    // Spread apart without a stride: runs of one term, a group for nearly every term.
    {"two variables, spread exponents", {2, 30, 0, 3000, false, 0.2}},
    {"four variables, spread exponents", {4, 30, 0, 900, true, 0.3}},
    // Every lane of the product at most 255: written in 8-bit lanes, one word in place of two.
    {"8-bit lanes", {6, 12, 0, 20, false, 0.4}},
    // Heap keys of 17 to 31 words: a hundred variables and more, up to near 32767.
    {"a hundred variables", {100, 6, 0, 400, true, 0.3}},
    {"a hundred variables, exponents to 5000", {100, 30, 0, 5000, true, 0.95}},
    {"120 variables, products past 32767", {120, 100, 0, 7000, false, 0.975}},
};

// Every operand set is seeded by the shape and the round, so a failure names what to replay.
std::string case_text(const Case& c, int round, const OPoly& a, const OPoly& b) {
    return std::string(c.name) + " round " + std::to_string(round) + "\n a = " + describe(a) + "\n b = " + describe(b);
}

void expect_same(const Poly& fast, const OPoly& literal, const std::string& what) {
    OPoly got = to_oracle(fast);
    EXPECT_EQ(oracle_poly_compare(got, literal), 0)
        << what << "\n engine: " << describe(got) << "\n model:  " << describe(literal);
    EXPECT_TRUE(poly_is_canonical(fast)) << what;
}

unsigned seed_of(const Case& c, unsigned base) { return base + static_cast<unsigned>(&c - SHAPES); }

TEST(AgainstModel, SumsDifferencesAndCopies) {
    for (const Case& c : SHAPES) {
        std::mt19937 rng(seed_of(c, 1000));
        for (int round = 0; round < 40; ++round) {
            OPoly a = random_oracle(rng, c.shape), b = random_oracle(rng, c.shape);
            const std::string what = case_text(c, round, a, b);
            const Poly pa = from_oracle(a), pb = from_oracle(b);
            // Every slot's exponent read back, inside the set and outside it.
            for (size_t t = 0; t < a.size() && t < pa.length; ++t)
                for (int s = 0; s < MAX_VARIABLES; ++s)
                    ASSERT_EQ(poly_exponent(pa, t, s), a[t].exps[static_cast<size_t>(s)]) << "term " << t << " slot " << s << ", " << what;
            Poly d;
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
            // Term by term, in any order, as the parser and the finders build them.
            Poly built;
            for (size_t k = b.size(); k-- > 0;) poly_add_term(built, b[k].coef, b[k].exps);
            for (const OTerm& t : a) poly_add_term(built, t.coef, t.exps);
            expect_same(built, oracle_add(b, a), "a + b term by term, " + what);
        }
    }
}

TEST(AgainstModel, ProductsByEveryMethod) {
    for (const Case& c : SHAPES) {
        std::mt19937 rng(seed_of(c, 2000));
        for (int round = 0; round < 30; ++round) {
            OPoly a = random_oracle(rng, c.shape), b = random_oracle(rng, c.shape);
            const std::string what = case_text(c, round, a, b);
            const OPoly literal = oracle_mul(a, b);
            const Poly pa = from_oracle(a), pb = from_oracle(b);
            const ProductShape shape = product_shape(pa, pb);
            const bool zero = pa.length == 0 || pb.length == 0, one_term = !zero && (pa.length == 1 || pb.length == 1);
            for (MulMethod m : {MulMethod::automatic, MulMethod::rows, MulMethod::dense, MulMethod::heap, MulMethod::sort,
                                MulMethod::kronecker, MulMethod::term}) {
                // Forced on a box of millions of entries that a few terms hardly fill, the long
                // product is right but slow; the long shapes give it boxes it fills.
                if (m == MulMethod::kronecker && shape.line > (uint64_t{1} << 18)) continue;
                MulMethod used;
                const Poly p = mul_using(pa, pb, m, &used);
                const bool applies = m == MulMethod::dense       ? shape.dense
                                     : m == MulMethod::heap      ? shape.heap
                                     : m == MulMethod::kronecker ? shape.line != 0
                                     : m == MulMethod::sort      ? !zero
                                     : m == MulMethod::term      ? one_term
                                                                 : m == MulMethod::rows;
                // Every method reports what formed the product, the one-term path and the zero
                // product (no method) included; automatic takes the one-term path where it can.
                if (zero) { EXPECT_EQ(used, MulMethod::automatic) << what; }
                else if (applies) { EXPECT_EQ(used, m) << what; }
                else if (m == MulMethod::automatic && one_term) { EXPECT_EQ(used, MulMethod::term) << what; }
                else if (m != MulMethod::automatic) { EXPECT_EQ(used, MulMethod::rows) << what; }
                expect_same(p, literal, "method " + std::to_string(static_cast<int>(m)) + ", " + what);
                // A product in 8-bit lanes, widened where it is an operand: in its own block when
                // a sum changes it, term by term when a sum reads it, into a copy when a product
                // reads it.
                if ((m == MulMethod::automatic || p.lane_bits == 8) && literal.size() * b.size() <= 4000) {
                    Poly sum;
                    poly_copy(sum, p);
                    poly_add(sum, pb);
                    expect_same(sum, oracle_add(literal, b), "product + b, " + what);
                    Poly difference;  // the product read as it is, term by term
                    poly_copy(difference, pb);
                    poly_sub(difference, p);
                    expect_same(difference, oracle_sub(b, literal), "b - product, " + what);
                    expect_same(mul_using(p, pb, m), oracle_mul(literal, b), "product * b, " + what);
                }
                // Shared among threads, however small: the same bytes as one thread.
                if (m == MulMethod::rows || m == MulMethod::sort) continue;
                for (int threads : SHARED_THREAD_COUNTS) {
                    ThreadsForTest shared(threads);
                    const Poly q = mul_using(pa, pb, m);
                    EXPECT_EQ(q.words, p.words) << what;
                    expect_same(q, literal, std::to_string(threads) + " threads, method " + std::to_string(static_cast<int>(m)) + ", " + what);
                }
            }
        }
    }
}

// The dense product on every cut of its box into blocks and every way of summing a block.
TEST(AgainstModel, DenseProductsByEveryCut) {
    for (const Case& c : SHAPES) {
        std::mt19937 rng(seed_of(c, 5000));
        for (int round = 0; round < 12; ++round) {
            OPoly a = random_oracle(rng, c.shape), b = random_oracle(rng, c.shape);
            const std::string what = case_text(c, round, a, b);
            const Poly pa0 = from_oracle(a), pb0 = from_oracle(b);
            Poly spare_a, spare_b;  // the dense product takes operands laid out on one set
            const VarSet vars = vars_union(pa0.vars, pb0.vars);
            const Poly& pa = poly_at_vars(pa0, vars, spare_a);
            const Poly& pb = poly_at_vars(pb0, vars, spare_b);
            int da = 0, db = 0;
            if (!poly_exact(pa, da) || !poly_exact(pb, db) || poly_is_zero(pa) || poly_is_zero(pb)) continue;
            const OPoly literal = oracle_mul(a, b);
            BlockLayout L;
            block_layout_measure(L, pa, pb);
            for (int outer = 0; outer <= L.ranked; ++outer) {
                if (!mul_dense_cut(L, outer)) continue;  // a box too large for one block
                for (BlockSums how : {BlockSums::automatic, BlockSums::runs, BlockSums::marked, BlockSums::listed})
                    for (int threads : {1, 3}) {
                        ThreadsForTest shared(threads);
                        Poly p = mul_dense(pa, pb, L, how);
                        poly_set_vars(p, vars);
                        expect_same(p, literal, "cut " + std::to_string(outer) + " sums " + std::to_string(static_cast<int>(how)) +
                                                    ", " + std::to_string(threads) + " threads, " + what);
                    }
            }
        }
    }
}

// Larger products, where many products share a monomial (so the heaps chain them) or few do,
// against the merge of rows, which the model has vouched for on small cases.
TEST(AgainstModel, LargerProductsByEveryMethodAgreeWithRows) {
    struct T4 {
        int32_t c;
        int x, y, z, t;
    };
    auto power = [](std::initializer_list<T4> base, int n) {
        Poly b;
        for (const T4& t : base) {
            Exponents e{};
            e[0] = static_cast<int16_t>(t.x), e[1] = static_cast<int16_t>(t.y);
            e[2] = static_cast<int16_t>(t.z), e[3] = static_cast<int16_t>(t.t);
            poly_add_term(b, t.c, e);
        }
        return poly_pow(b, static_cast<int16_t>(n));
    };
    struct Pair {
        const char* name;
        Poly a, b;
    } pairs[] = {
        {"overlapping", power({{1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {-1, 0, 1, 0, 0}, {3, 0, 0, 1, 0}}, 6),
         power({{1, 0, 0, 0, 0}, {2, 1, 0, 0, 0}, {1, 0, 1, 0, 0}, {1, 0, 0, 0, 1}}, 5)},
        {"sparse", power({{1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {2, 0, 9, 0, 0}, {3, 0, 0, 31, 0}}, 4),
         power({{1, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, {2, 0, 0, 17, 0}, {3, 45, 0, 0, 0}}, 4)},
        {"cancelling", power({{65536, 1, 0, 0, 0}, {1, 0, 1, 0, 0}, {-1, 0, 0, 0, 0}}, 5),
         power({{65536, 0, 1, 0, 0}, {-1, 1, 0, 0, 0}, {1, 0, 0, 1, 0}}, 5)},
    };
    for (Pair& p : pairs) {
        const Poly want = mul_using(p.a, p.b, MulMethod::rows);
        Poly spare_a, spare_b;  // the dense product takes operands laid out on one set
        const VarSet vars = vars_union(p.a.vars, p.b.vars);
        const Poly& a = poly_at_vars(p.a, vars, spare_a);
        const Poly& b = poly_at_vars(p.b, vars, spare_b);
        for (int outer = 0;; ++outer) {
            BlockLayout L, R;  // for a times b, and for b times a
            block_layout_measure(L, a, b);
            block_layout_measure(R, b, a);
            if (outer > L.ranked) break;
            if (!mul_dense_cut(L, outer) || !mul_dense_cut(R, outer)) continue;
            for (BlockSums how : {BlockSums::runs, BlockSums::marked, BlockSums::listed})
                for (bool swapped : {false, true}) {
                    Poly got = swapped ? mul_dense(b, a, R, how) : mul_dense(a, b, L, how);
                    poly_set_vars(got, vars);
                    EXPECT_EQ(poly_compare(got, want), 0) << p.name << " cut " << outer << " sums " << static_cast<int>(how);
                }
        }
        for (MulMethod m : {MulMethod::automatic, MulMethod::dense, MulMethod::heap, MulMethod::sort, MulMethod::kronecker}) {
            for (bool swapped : {false, true})
                for (int threads : {1, 2, 3, 8}) {
                    ThreadsForTest shared(threads);
                    MulMethod used;
                    const Poly got = swapped ? mul_using(p.b, p.a, m, &used) : mul_using(p.a, p.b, m, &used);
                    const bool applies = m != MulMethod::kronecker || product_shape(p.a, p.b).line != 0;
                    if (m != MulMethod::automatic && applies) { EXPECT_EQ(used, m) << p.name; }
                    EXPECT_EQ(poly_compare(got, want), 0) << p.name << " method " << static_cast<int>(m) << ", " << threads << " threads";
                    EXPECT_TRUE(poly_is_canonical(got)) << p.name;
                }
        }
    }
}

// Products of one block (one variable; two variables of one degree), which the threads share by
// stripes of the block's entries: operands long enough for many stripes, with gaps that break
// the runs where a stripe may start or end, degrees that pass 32767, and coefficients that cancel.
TEST(AgainstModel, ProductsOfOneBlockSharedInStripes) {
    struct Operand {
        int x0, x1, step;  // x^e * y^(degree - e) for e = x0, x0 + step, .. <= x1
        int degree;        // -1: one variable, x^e
        uint32_t coef;     // the coefficient of term k is coef * (k + 1)
    };
    auto make = [](const Operand& o) {
        Poly p;
        int k = 0;
        for (int e = o.x0; e <= o.x1; e += o.step, ++k) {
            Exponents ex{};
            ex[0] = static_cast<int16_t>(e);
            if (o.degree >= 0) ex[1] = static_cast<int16_t>(o.degree - e);
            poly_add_term(p, static_cast<int32_t>(o.coef * static_cast<uint32_t>(k + 1)), ex);
        }
        return p;
    };
    struct Pair {
        const char* name;
        Operand a, b;
    } pairs[] = {
        {"one variable, dense", {0, 700, 1, -1, 1}, {0, 500, 1, -1, 3}},
        {"one variable, every third exponent", {0, 900, 3, -1, 7}, {5, 400, 1, -1, 1}},
        {"one variable, gaps in both", {10, 800, 2, -1, 5}, {0, 600, 7, -1, 11}},
        {"one variable, degrees past 32767", {16000, 16700, 1, -1, 1}, {16500, 17000, 1, -1, 1}},
        {"coefficients that cancel", {0, 300, 1, -1, 65536}, {0, 300, 1, -1, 65536}},
        {"two variables of one degree", {0, 600, 1, 600, 1}, {0, 400, 1, 400, 9}},
        {"two variables of one degree, gaps", {0, 600, 5, 600, 3}, {3, 300, 1, 300, 2}},
    };
    // Two variables of many degrees in one block: many runs per operand, of which each stripe
    // meets a few at each term.
    auto power = [](std::initializer_list<std::array<int, 3>> terms, int n) {  // {coef, x, y}
        Poly base;
        for (const auto& t : terms) {
            Exponents e{};
            e[0] = static_cast<int16_t>(t[1]);
            e[1] = static_cast<int16_t>(t[2]);
            poly_add_term(base, t[0], e);
        }
        return poly_pow(base, static_cast<int16_t>(n));
    };
    struct Powers {
        const char* name;
        Poly a, b;
    } powers[] = {
        {"(x+y+1)^40 (x-y+2)^30", power({{1, 1, 0}, {1, 0, 1}, {1, 0, 0}}, 40), power({{1, 1, 0}, {-1, 0, 1}, {2, 0, 0}}, 30)},
        {"(x^2+y+3)^20 (x+y^3+1)^12", power({{1, 2, 0}, {1, 0, 1}, {3, 0, 0}}, 20), power({{1, 1, 0}, {1, 0, 3}, {1, 0, 0}}, 12)},
    };
    for (const Powers& p : powers) {
        const Poly want = mul_using(p.a, p.b, MulMethod::rows);
        for (int threads : {1, 2, 3, 8}) {
            ThreadsForTest shared(threads);
            const Poly got = mul_using(p.a, p.b, MulMethod::automatic);
            EXPECT_EQ(poly_compare(got, want), 0) << p.name << ", " << threads << " threads";
            EXPECT_TRUE(poly_is_canonical(got)) << p.name;
        }
    }
    for (const Pair& p : pairs) {
        const Poly a = make(p.a), b = make(p.b);
        const Poly want = mul_using(a, b, MulMethod::rows);
        for (int threads : {1, 2, 3, 8}) {
            ThreadsForTest shared(threads);
            MulMethod used;
            const Poly got = mul_using(a, b, MulMethod::automatic, &used);
            EXPECT_EQ(used, MulMethod::dense) << p.name;
            EXPECT_EQ(poly_compare(got, want), 0) << p.name << ", " << threads << " threads";
            EXPECT_TRUE(poly_is_canonical(got)) << p.name;
        }
    }
}

// Results whose degree lands just below, on and past the largest degree a lane holds as itself
// (MAX_EXACT_DEGREE): products by one term and by many, powers, substitutions and divisions. Up
// to it the engine may keep the order of a row as it forms it; one past it, the degree wraps
// and the row must be put in order again, as the sum x^16384 + x^32768 is.
TEST(AgainstModel, DegreesAtTheExactBoundary) {
    auto poly = [](std::initializer_list<std::array<int, 3>> terms) {  // {coef, x, y}
        OPoly p;
        for (const auto& t : terms) {
            Exponents e{};
            e[0] = static_cast<int16_t>(t[1]), e[1] = static_cast<int16_t>(t[2]);
            oracle_add_term(p, t[0], e);
        }
        return p;
    };
    // The degree each case lands on, and a power that lands there: base degree times count.
    struct Landing {
        int degree, base, count;
    } landings[] = {
        {MAX_EXACT_DEGREE - 1, 16383, 2}, {MAX_EXACT_DEGREE, 4681, 7}, {MAX_EXACT_DEGREE + 1, 16384, 2},
        {MAX_EXACT_DEGREE + 2, 10923, 3}, {40000, 20000, 2},
    };
    static_assert(4681 * 7 == MAX_EXACT_DEGREE);
    const int h = 16384;  // the degree of the first factor of the products
    for (const Landing& l : landings) {
        const int d = l.degree, rest = l.degree - h;
        const std::string at = " landing on " + std::to_string(d);
        // Products, by every method: one term times many, in one variable and in two; many by many.
        const struct {
            const char* name;
            OPoly a, b;
        } products[] = {
            {"x^16384 * (x^rest + 1)", poly({{1, h, 0}}), poly({{1, rest, 0}, {1, 0, 0}})},
            {"(x^rest + 1) * x^16384", poly({{1, rest, 0}, {1, 0, 0}}), poly({{1, h, 0}})},
            {"-x^8192 y^8192 * (x^rest + y^rest - x y)", poly({{-1, 8192, 8192}}), poly({{1, rest, 0}, {1, 0, rest}, {-1, 1, 1}})},
            {"(x^16384 + 2xy + 3)(x^rest - y^2 + 5)", poly({{1, h, 0}, {2, 1, 1}, {3, 0, 0}}), poly({{1, rest, 0}, {-1, 0, 2}, {5, 0, 0}})},
            {"(x^8192 y^8192 + x + 1)(x^(rest-1) y + y^7 + 2)", poly({{1, 8192, 8192}, {1, 1, 0}, {1, 0, 0}}),
             poly({{1, rest - 1, 1}, {1, 0, 7}, {2, 0, 0}})},
        };
        for (const auto& c : products) {
            const Poly pa = from_oracle(c.a), pb = from_oracle(c.b);
            const OPoly literal = oracle_mul(c.a, c.b);
            for (MulMethod m : {MulMethod::automatic, MulMethod::rows, MulMethod::dense, MulMethod::heap, MulMethod::sort,
                                MulMethod::kronecker, MulMethod::term}) {
                if (m == MulMethod::kronecker && product_shape(pa, pb).line > (uint64_t{1} << 18)) continue;
                expect_same(mul_using(pa, pb, m), literal, c.name + at + ", method " + std::to_string(static_cast<int>(m)));
            }
        }
        // Powers of one, two and three terms.
        const int e = l.base;
        const std::pair<const char*, OPoly> bases[] = {
            {"x^e", poly({{3, e, 0}})}, {"x^e + y", poly({{1, e, 0}, {1, 0, 1}})}, {"x^e - x + 1", poly({{1, e, 0}, {-1, 1, 0}, {1, 0, 0}})},
        };
        for (const auto& [name, base] : bases)
            expect_same(poly_pow(from_oracle(base), static_cast<int16_t>(l.count)), oracle_pow(base, l.count),
                        std::string("(") + name + ")^" + std::to_string(l.count) + " with e = " + std::to_string(e) + at);
        // Substitution: x := y^e - y in 2x^count + x + z.
        {
            Exponents z{};
            z[2] = 1;
            OPoly p = poly({{2, 0, 0}, {1, 1, 0}});
            p[0].exps[0] = static_cast<int16_t>(l.count);
            oracle_add_term(p, 1, z);
            const OPoly value = poly({{1, 0, e}, {-1, 0, 1}});  // in y, slot 1
            const Poly pp = from_oracle(p), pv = from_oracle(value);
            Substitution values;
            values.value[0] = &pv;
            expect_same(poly_substitute(pp, values), oracle_substitute(p, {&value}), "x := y^e - y in 2x^count + x + z" + at);
        }
        // Divisions, by every method: a product plus a remainder by its factor, by one term, and a
        // power by its base.
        const OPoly f = poly({{1, h, 0}, {1, 1, 0}, {1, 0, 0}});
        const OPoly product_plus = oracle_add(oracle_mul(f, poly({{1, rest, 0}, {1, 0, 1}, {1, 0, 0}})), poly({{1, 3, 0}, {2, 0, 0}}));
        const OPoly power = oracle_pow(bases[1].second, l.count);
        const struct {
            const char* name;
            OPoly a, b;
        } divisions[] = {
            {"((x^16384 + x + 1)(x^rest + y + 1) + x^3 + 2) / (x^16384 + x + 1)", product_plus, f},
            {"(x^d + x^5 - 7) / x^16384", poly({{1, d, 0}, {1, 5, 0}, {-7, 0, 0}}), poly({{1, h, 0}})},
            {"(x^d + x^5 - 7) / (x^rest + 1)", poly({{1, d, 0}, {1, 5, 0}, {-7, 0, 0}}), poly({{1, rest, 0}, {1, 0, 0}})},
            {"(x^e + y)^count / (x^e + y)", power, bases[1].second},
        };
        for (const auto& c : divisions) {
            OPoly q, r;
            ASSERT_TRUE(oracle_divide(c.a, c.b, q, r, 2000)) << c.name << at;
            const Poly pa = from_oracle(c.a), pb = from_oracle(c.b);
            for (DivMethod m : {DivMethod::automatic, DivMethod::list, DivMethod::heap, DivMethod::dense, DivMethod::monomial}) {
                Poly pq, pr;
                divide_using(pa, pb, &pq, &pr, m);
                const std::string what = c.name + at + ", method " + std::to_string(static_cast<int>(m));
                expect_same(pq, q, "quotient of " + what);
                expect_same(pr, r, "remainder of " + what);
            }
        }
    }
}

TEST(AgainstModel, ExactQuotientsBesideTheDividendTheyReplace) {
    // a = b*c + e in five variables (monomials of two words), as it comes from the model and as
    // the dense product writes it, in 8-bit lanes; divided with the remainder apart and with the
    // remainder put in place of a (e = 0: the remainder is 0, whatever that leaves in a).
    std::mt19937 rng(4000);
    const RandomShape shape{5, 12, 0, 6, false, 0.3};
    for (int round = 0; round < 20; ++round) {
        const OPoly b = random_oracle(rng, shape), c = random_oracle(rng, shape);
        const OPoly e = round % 2 ? random_oracle(rng, shape) : OPoly{};
        const OPoly a = oracle_add(oracle_mul(b, c), e);
        OPoly q_want, r_want;
        if (b.empty() || a.empty() || !oracle_divide(a, b, q_want, r_want, 2000)) continue;
        const Poly pb = from_oracle(b);
        for (bool narrow : {false, true}) {
            Poly pa = from_oracle(a);
            if (narrow) {
                if (!e.empty()) continue;  // a sum would be wide again
                pa = mul_using(pb, from_oracle(c), MulMethod::dense);
                ASSERT_EQ(pa.lane_bits, 8);
            }
            for (DivMethod m : {DivMethod::automatic, DivMethod::list, DivMethod::heap, DivMethod::dense}) {
                const std::string what = std::string(narrow ? "8-bit lanes, " : "") + "method " +
                                         std::to_string(static_cast<int>(m)) + ", round " + std::to_string(round);
                Poly q, r;
                DivMethod used;
                divide_using(pa, pb, &q, &r, m, &used);
                if (narrow && m == DivMethod::heap && b.size() > 1) { EXPECT_EQ(used, m) << what; }
                expect_same(q, q_want, "quotient, " + what);
                expect_same(r, r_want, "remainder, " + what);
                Poly in_place;
                poly_copy(in_place, pa);
                divide_using(in_place, pb, &q, &in_place, m);
                expect_same(q, q_want, "quotient beside it, " + what);
                expect_same(in_place, r_want, "remainder in place, " + what);
            }
        }
    }
}

// A dense dividend in 8-bit lanes (f·(f+1) as the dense product writes it) is divided by the
// dense array, read as it is, as its wide form would be: by automatic and when asked for, with
// the remainder apart and in place of the dividend.
TEST(AgainstModel, DenseQuotientsOfEightBitDividends) {
    OPoly f;
    oracle_add_term(f, 1, Exponents{});
    for (size_t v = 0; v < 4; ++v) {
        Exponents x{};
        x[v] = 1;
        oracle_add_term(f, static_cast<int32_t>(v) + 2, x);
    }
    f = oracle_pow(f, 6);
    OPoly f1 = f;
    oracle_add_term(f1, 1, Exponents{});
    const Poly pf = from_oracle(f);
    for (DivMethod m : {DivMethod::automatic, DivMethod::dense}) {
        for (bool in_place : {false, true}) {
            const std::string what = std::string(in_place ? "remainder in place, " : "") + "method " +
                                     std::to_string(static_cast<int>(m));
            Poly a = mul_using(pf, from_oracle(f1), MulMethod::dense);
            ASSERT_EQ(a.lane_bits, 8);
            Poly q, r;
            DivMethod used;
            divide_using(a, pf, &q, in_place ? &a : &r, m, &used);
            EXPECT_EQ(used, DivMethod::dense) << what;
            expect_same(q, f1, "quotient, " + what);
            expect_same(in_place ? a : r, OPoly{}, "remainder, " + what);
        }
    }
}

// Products of many variables whose every lane, the degree's included, is at most 255 come in
// 8-bit lanes: operands whose lanes add up to 255 and to 256 at the most, on both sides of that.
TEST(AgainstModel, ProductsAtTheEdgeOfEightBitLanes) {
    auto sum_of_powers = [](int e) {  // 1 + x0^e + x1^e + ... + x19^e
        OPoly p;
        oracle_add_term(p, 1, Exponents{});
        for (size_t v = 0; v < 20; ++v) {
            Exponents x{};
            x[v] = static_cast<int16_t>(e);
            oracle_add_term(p, static_cast<int32_t>(v) + 2, x);
        }
        return p;
    };
    const OPoly a = sum_of_powers(128);
    for (int e : {NARROW_LANE_MAX - 128, NARROW_LANE_MAX - 127}) {
        const OPoly b = sum_of_powers(e);
        const Poly pa = from_oracle(a), pb = from_oracle(b);
        MulMethod used;
        const Poly p = mul_using(pa, pb, MulMethod::heap, &used);
        const std::string what = "(1 + sum x_v^128) (1 + sum x_v^" + std::to_string(e) + ")";
        EXPECT_EQ(used, MulMethod::heap) << what;
        EXPECT_EQ(p.lane_bits, 128 + e <= NARROW_LANE_MAX ? 8 : 16) << what;
        expect_same(p, oracle_mul(a, b), what);
    }
}

TEST(AgainstModel, ProductsThatCancelModulo2To32) {
    // (2^16 x + 2^16)(2^16 x - 2^16) has every coefficient 0 modulo 2^32; (x + 65536)(x - 65536)
    // keeps only x^2 (the constant -2^32 vanishes).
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
    const Poly pa = from_oracle(a), pb = from_oracle(b), pc = from_oracle(c), pd = from_oracle(d);
    for (MulMethod m : {MulMethod::rows, MulMethod::dense, MulMethod::heap, MulMethod::sort, MulMethod::kronecker}) {
        MulMethod used;
        const Poly p = mul_using(pa, pb, m, &used);
        EXPECT_EQ(used, m);
        EXPECT_TRUE(poly_is_zero(p));
        const Poly q = mul_using(pc, pd, m);
        ASSERT_EQ(q.length, 1u);
        EXPECT_EQ(q.coefs[0], 1);
        EXPECT_EQ(poly_exponent(q, 0, 0), 2);
    }
}

TEST(AgainstModel, Quotients) {
    for (const Case& c : SHAPES) {
        std::mt19937 rng(seed_of(c, 3000));
        for (int round = 0; round < 30; ++round) {
            OPoly b = random_oracle(rng, c.shape), extra = random_oracle(rng, c.shape);
            // Every third divisor is one of its terms alone, divided term by term.
            if (round % 3 == 2 && b.size() > 1) {
                const OTerm one = b[rng() % b.size()];
                b.assign(1, one);
            }
            if (b.empty()) continue;  // the division by zero is tested on its own
            // Half the dividends are multiples of b plus a little, half are unrelated.
            OPoly a = round % 2 ? oracle_add(oracle_mul(b, extra), random_oracle(rng, c.shape)) : extra;
            const std::string what = case_text(c, round, a, b);
            OPoly q, r;
            if (!oracle_divide(a, b, q, r, 2000)) continue;  // a wrapped input that cycles
            const Poly pa = from_oracle(a), pb = from_oracle(b);
            for (DivMethod m : {DivMethod::automatic, DivMethod::list, DivMethod::heap, DivMethod::dense,
                                DivMethod::monomial}) {
                const std::string how = "method " + std::to_string(static_cast<int>(m)) + ", ";
                DivMethod used;
                Poly pq, pr;
                divide_using(pa, pb, &pq, &pr, m, &used);
                // Small non-negative exponents: the heap always applies, the dense array when
                // the box of a few variables is small (a zero dividend needs neither).
                const bool small = !a.empty() && c.shape.exp_lo >= 0 && c.shape.exp_hi < 100 && std::max(pa.words, pb.words) <= HEAP_MAX_WORDS;
                // Whether the divisor's one term divides the dividend's first, on the lanes of both.
                Poly spare_a, spare_b;
                const VarSet both = vars_union(pa.vars, pb.vars);
                const Poly& la = poly_at_vars(pa, both, spare_a);
                const Poly& lb = poly_at_vars(pb, both, spare_b);
                if ((m == DivMethod::heap && small && pb.length > 1) ||
                    (m == DivMethod::dense && small && c.shape.vars <= 3 && pb.length > 1) ||
                    ((m == DivMethod::monomial || m == DivMethod::automatic) && pb.length == 1 && !a.empty() &&
                     monomial_divides(poly_monomial(la, 0), poly_monomial(lb, 0), la.words) &&
                     magnitude(pa.coefs[0]) >= magnitude(pb.coefs[0]))) {
                    EXPECT_EQ(used, m == DivMethod::automatic ? DivMethod::monomial : m) << what;
                }
                expect_same(pq, q, how + "quotient, " + what);
                expect_same(pr, r, how + "remainder, " + what);
                // Only the quotient, only the remainder, and the remainder over the dividend.
                Poly only_q, only_r;
                divide_using(pa, pb, &only_q, nullptr, m);
                divide_using(pa, pb, nullptr, &only_r, m);
                expect_same(only_q, q, how + "quotient alone, " + what);
                expect_same(only_r, r, how + "remainder alone, " + what);
                Poly in_place;
                poly_copy(in_place, pa);
                Poly q2;
                divide_using(in_place, pb, &q2, &in_place, m);
                expect_same(in_place, r, how + "remainder in place, " + what);
                expect_same(q2, q, how + "quotient beside it, " + what);
            }
        }
    }
}

// Divisions of hundreds of terms, where the heap's frontier of products grows and shrinks many
// times over: every method against the list, exact and with a remainder, by many terms and by one.
TEST(AgainstModel, LargerQuotientsByEveryMethodAgreeWithTheList) {
    struct T4 {
        int32_t c;
        int x, y, z, t;
    };
    auto poly = [](std::initializer_list<T4> terms, int n) {
        Poly b;
        for (const T4& t : terms) {
            Exponents e{};
            e[0] = static_cast<int16_t>(t.x), e[1] = static_cast<int16_t>(t.y);
            e[2] = static_cast<int16_t>(t.z), e[3] = static_cast<int16_t>(t.t);
            poly_add_term(b, t.c, e);
        }
        return poly_pow(b, static_cast<int16_t>(n));
    };
    const Poly a = poly({{1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {-1, 0, 1, 0, 0}, {3, 0, 0, 1, 0}}, 6);
    const Poly b = poly({{1, 0, 0, 0, 0}, {2, 1, 0, 0, 0}, {1, 0, 1, 0, 0}, {1, 0, 0, 0, 1}}, 5);
    const Poly s = poly({{1, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, {2, 0, 0, 17, 0}, {1, 45, 0, 0, 0}}, 4);
    const Poly w = poly({{65536, 1, 0, 0, 0}, {1, 0, 1, 0, 0}, {-1, 0, 0, 0, 0}}, 5);
    const Poly ab = poly_mul(a, b), as = poly_mul(a, s);
    Poly ab_plus = poly_mul(a, b), as_plus = poly_mul(a, s);
    poly_add(ab_plus, a);
    poly_add(as_plus, w);
    const Poly one_term = poly({{-3, 2, 1, 0, 0}}, 1), unit_term = poly({{1, 0, 0, 1, 0}}, 1);
    // Dividends of exactly one and two blocks of the terms the heap packs at a time (256), whose
    // last term the loop takes at a block's end.
    const Poly x_plus_1 = poly({{1, 1, 0, 0, 0}, {1, 0, 0, 0, 0}}, 1);
    const Poly block = poly({{1, 1, 0, 0, 0}, {1, 0, 0, 0, 0}}, 255), two_blocks = poly({{1, 1, 0, 0, 0}, {1, 0, 0, 0, 0}}, 511);
    struct Division {
        const char* name;
        const Poly &dividend, &divisor;
    } divisions[] = {
        {"exact, dense", ab, b},       {"with a remainder, dense", ab_plus, b},
        {"exact, sparse", as, s},      {"with a remainder, sparse", as_plus, s},
        {"stopping early", ab, w},     {"by the other factor", as_plus, a},
        {"by one term", ab_plus, one_term}, {"by a unit term", as_plus, unit_term},
        {"a block of dividend terms", block, x_plus_1}, {"two blocks of dividend terms", two_blocks, x_plus_1},
    };
    for (const Division& v : divisions) {
        Poly want_q, want_r;
        divide_using(v.dividend, v.divisor, &want_q, &want_r, DivMethod::list);
        for (DivMethod m : {DivMethod::automatic, DivMethod::heap, DivMethod::dense, DivMethod::monomial}) {
            const std::string how = std::string(v.name) + ", method " + std::to_string(static_cast<int>(m));
            Poly q, r, q_alone;
            divide_using(v.dividend, v.divisor, &q, &r, m);
            divide_using(v.dividend, v.divisor, &q_alone, nullptr, m);
            EXPECT_EQ(poly_compare(q, want_q), 0) << how;
            EXPECT_EQ(poly_compare(r, want_r), 0) << how;
            EXPECT_EQ(poly_compare(q_alone, want_q), 0) << how;
            EXPECT_TRUE(poly_is_canonical(q) && poly_is_canonical(r)) << how;
        }
    }
}

TEST(AgainstModel, Powers) {
    for (const Case& c : SHAPES) {
        std::mt19937 rng(seed_of(c, 4000));
        RandomShape shape = c.shape;
        shape.max_terms = 4;
        for (int round = 0; round < 12; ++round) {
            OPoly a = random_oracle(rng, shape);
            const Poly pa = from_oracle(a);
            for (int n : {0, 1, 2, 3, 5, 8, 13}) {
                const Poly p = poly_pow(pa, static_cast<int16_t>(n));
                expect_same(p, oracle_pow(a, n),
                            std::string(c.name) + " round " + std::to_string(round) + " power " +
                                std::to_string(n) + "\n a = " + describe(a));
            }
        }
    }
}

TEST(AgainstModel, BinomialCoefficientsModulo2To32) {
    // Pascal's triangle in uint32_t is exact modulo 2^32; rows up to 1100 have coefficients
    // far beyond 2^32, and many that are 0 modulo 2^32.
    std::vector<uint32_t> row{1}, fast;
    for (uint32_t n = 1; n <= 1100; ++n) {
        std::vector<uint32_t> next(n + 1, 1);
        for (uint32_t k = 1; k < n; ++k) next[k] = row[k - 1] + row[k];
        row = next;
        fast.assign(n + 1, 0);
        binomials_mod_2_32(n, fast.data());
        ASSERT_EQ(fast, row) << "n = " << n;
    }
}

}  // namespace
