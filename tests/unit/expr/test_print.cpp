// The printed text of polynomials: signs, coefficients of magnitude 1, "*" between variables,
// unsigned exponents, variables in slot order.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "expr/print.h"
#include "poly/engine.h"
#include "vars/vartable.h"
#include "support/capture.h"
#include "support/oracle.h"
#include "support/threads.h"

namespace {

struct T {
    int32_t c;
    std::initializer_list<int> e;  // exponents of slots 0, 1, ...
};

std::string printed(std::initializer_list<T> terms) {
    Poly p;
    for (const T& t : terms) {
        Exponents x{};
        size_t i = 0;
        for (int v : t.e) x[i++] = static_cast<int16_t>(static_cast<uint16_t>(v));
        poly_add_term(p, t.c, x);
    }
    return capture_stdout([&] { poly_print(p); });
}

class Print : public ::testing::Test {
protected:
    void SetUp() override {
        var_table_init();
        var_lookup("x", VAR_MODE_REFERENCE, nullptr);  // slot 0
        var_lookup("y", VAR_MODE_REFERENCE, nullptr);  // slot 1
    }
    void TearDown() override { var_table_init(); }
};

TEST_F(Print, Table) {
    struct Case {
        std::initializer_list<T> terms;
        const char* text;
    } cases[] = {
        {{}, "0"},
        {{{1, {}}}, "1"},
        {{{-1, {}}}, " - 1"},
        {{{7, {}}}, "7"},
        {{{1, {2}}, {2, {1, 1}}, {1, {0, 2}}}, "x^2 + 2x*y + y^2"},
        {{{-1, {1}}, {1, {}}}, " - x + 1"},
        {{{1, {1}}, {-1, {}}}, "x - 1"},
        {{{-3, {2, 1}}}, " - 3x^2*y"},
        {{{1, {1, 1}}}, "x*y"},
        {{{-1, {1}}}, " - x"},
        {{{INT32_MIN, {}}}, " - 2147483648"},
        {{{INT32_MIN, {0, 3}}}, " - 2147483648y^3"},
        {{{INT32_MAX, {1}}, {-INT32_MAX, {}}}, "2147483647x - 2147483647"},
        {{{1, {40000}}}, "x^40000"},  // exponents print unsigned
        {{{2, {65535, 1}}}, "2x^65535*y"},
        {{{1, {1}}, {-1, {}}, {5, {0, 1}}}, "x + 5y - 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(printed(c.terms), c.text);
}

TEST_F(Print, VariablesFollowSlotOrderNotNames) {
    var_table_init();
    var_lookup("y", VAR_MODE_REFERENCE, nullptr);  // y registered first: slot 0
    var_lookup("x", VAR_MODE_REFERENCE, nullptr);
    EXPECT_EQ(printed({{1, {1, 1}}}), "y*x");
    EXPECT_EQ(printed({{1, {0, 2}}, {1, {1}}}), "x^2 + y");
}

// Terms whose text is longer than the output buffer hands out at once, terms that are short in
// a polynomial as wide as the table, and results that fill the buffer many times over.
TEST_F(Print, LongTermsAndLongResults) {
    var_table_init();
    std::vector<std::string> names;
    for (int v = 0; v < 200; ++v) {
        std::string name(31, static_cast<char>('a' + v % 26));
        name.replace(27, 4, std::to_string(1000 + v));
        names.push_back(name);
        var_lookup(name.c_str(), VAR_MODE_REFERENCE, nullptr);
    }
    Exponents every{}, last{};
    std::string long_term = " - 2147483648";
    for (size_t v = 0; v < 200; ++v) {
        every[v] = -1;  // 65535, the longest exponent
        long_term += (v ? "*" : "") + names[v] + "^65535";
    }
    last[199] = 1;
    Poly p;
    poly_add_term(p, INT32_MIN, every);
    poly_add_term(p, 7, last);
    poly_add_term(p, -1, ZERO_EXPONENTS);
    // Exponents of -1 make the degree negative: the long term comes last.
    EXPECT_EQ(capture_stdout([&] { poly_print(p); }), "7" + names[199] + " - 1" + long_term);

    var_table_init();
    var_lookup("x", VAR_MODE_REFERENCE, nullptr);
    var_lookup("y", VAR_MODE_REFERENCE, nullptr);
    Poly q;
    std::string want;
    for (int k = 30000; k >= 0; --k) {
        Exponents e{};
        e[0] = static_cast<int16_t>(k);
        e[1] = static_cast<int16_t>(30000 - k);
        poly_add_term(q, k - 15000, e);
        const int c = k - 15000;
        if (c == 0) continue;
        want += c < 0 ? " - " : want.empty() ? "" : " + ";
        if (std::abs(c) != 1) want += std::to_string(std::abs(c));
        if (k > 0) want += k > 1 ? "x^" + std::to_string(k) : "x";
        if (k > 0 && k < 30000) want += "*";
        if (k < 30000) want += 30000 - k > 1 ? "y^" + std::to_string(30000 - k) : "y";
    }
    EXPECT_EQ(capture_stdout([&] { poly_print(q); }), want);
}

// A product of many variables and small exponents may come in 8-bit lanes: its text is that of
// the same product in 16-bit lanes.
TEST_F(Print, ProductsInEightBitLanesPrintAsInSixteen) {
    for (int v = 2; v < 20; ++v) {
        char name[8];
        std::snprintf(name, sizeof name, "v%d", v);
        var_lookup(name, VAR_MODE_REFERENCE, nullptr);
    }
    Poly a, b;
    for (int v = 0; v < 20; ++v) {
        Exponents e{};
        e[static_cast<size_t>(v)] = static_cast<int16_t>(1 + v % 3);
        poly_add_term(a, v + 1, e);
        e[static_cast<size_t>(v)] = static_cast<int16_t>(v % 2 ? 60 : 1);
        poly_add_term(b, v % 4 ? -1 : 9, e);
    }
    poly_add_term(a, 5, ZERO_EXPONENTS);
    poly_add_term(b, -3, ZERO_EXPONENTS);
    MulMethod used;
    const Poly narrow = mul_using(a, b, MulMethod::heap, &used), wide = mul_using(a, b, MulMethod::rows);
    ASSERT_EQ(used, MulMethod::heap);
    ASSERT_EQ(narrow.lane_bits, 8);
    ASSERT_EQ(wide.lane_bits, 16);
    EXPECT_EQ(capture_stdout([&] { poly_print(narrow); }), capture_stdout([&] { poly_print(wide); }));
}

// A long polynomial is written by several threads, each a range of terms into a buffer of its
// own: the text is the one a single thread writes, over the edges of the ranges (terms whose
// sign opens the range among them) and over more ranges than are written at a time. The threads
// share the printing from 256 terms on, in ranges of 64, so that a few thousand terms show it.
TEST_F(Print, LongPolynomialsReadTheSameOnEveryThreadCount) {
    var_lookup("z", VAR_MODE_REFERENCE, nullptr);
    // (sum of +-c x^i y^3j) (sum of +-k z^40k): 6,912 terms, signs mixed.
    Poly a, b;
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 24; ++j) {
            Exponents e{};
            e[0] = static_cast<int16_t>(i), e[1] = static_cast<int16_t>(j * 3);
            poly_add_term(a, (i * 24 + j) % 9 == 8 ? -7 : (i + j) % 5 + 1, e);
        }
    for (int k = 0; k < 12; ++k) {
        Exponents e{};
        e[2] = static_cast<int16_t>(k * 40);
        poly_add_term(b, k % 3 ? k + 1 : -1 - k, e);
    }
    Poly p = poly_mul(a, b);
    constexpr uint64_t SHARED_FROM = 256;
    constexpr size_t RANGE = 64;  // the terms of a range when sharing starts at SHARED_FROM
    ASSERT_EQ(p.length, size_t{24 * 24 * 12});
    bool negative_opens_a_range = false;
    for (size_t t = RANGE; t < p.length; t += RANGE) negative_opens_a_range |= p.coefs[t] < 0;
    ASSERT_TRUE(negative_opens_a_range);
    const std::string one = capture_stdout([&] { poly_print(p); });
    for (int threads : {2, 3}) {
        ThreadsForTest shared(threads, SHARED_FROM);
        EXPECT_EQ(capture_stdout([&] { poly_print(p); }), one) << threads << " threads";
    }
    poly_neg(p);  // the first term negative
    const std::string negated = capture_stdout([&] { poly_print(p); });
    ThreadsForTest shared(4, SHARED_FROM);
    EXPECT_EQ(capture_stdout([&] { poly_print(p); }), negated);
}

}  // namespace
