// The q search of the quartic finder by runs agrees with trying every q in order, in the ranges
// where the products wrap as well as where they do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "factor/search.h"
#include "literal_finders.h"

namespace {

int32_t condition_a3(const QuarticPair& c, int32_t q) {
    return wrap_add(wrap_div(wrap_mul(c.p, c.t), q), wrap_div(wrap_mul(q, c.a4), c.p));
}
int32_t condition_a1(const QuarticPair& c, int32_t q) {
    return wrap_add(wrap_div(wrap_mul(q, c.a0), c.r), wrap_div(wrap_mul(c.r, c.t), q));
}

void expect_same(const QuarticPair& c, const char* what, bool literal_too = true) {
    int32_t fast_q = 0, literal_q = 0;
    bool fast = quartic_first_q(c, fast_q);
    bool literal = literal_too ? literal::quartic_first_q(c, literal_q) : quartic_first_q_by_spans(c, literal_q);
    ASSERT_EQ(fast, literal) << what << " a4=" << c.a4 << " a3=" << c.a3 << " a1=" << c.a1 << " a0=" << c.a0
                             << " p=" << c.p << " r=" << c.r << " t=" << c.t;
    if (fast) {
        ASSERT_EQ(fast_q, literal_q) << what << " p=" << c.p << " r=" << c.r << " t=" << c.t;
    }
}

int32_t any(std::mt19937& rng) { return static_cast<int32_t>(rng()); }
int32_t small(std::mt19937& rng, int32_t n) {  // -n .. n, for n up to 2^30
    return static_cast<int32_t>(static_cast<int64_t>(rng() % (2u * static_cast<uint32_t>(n) + 1u)) - n);
}

TEST(QuarticSearch, RunsAgreeWithEveryQInOrder) {
    std::mt19937 rng(2024);
    for (int round = 0; round < 4000; ++round) {
        QuarticPair c{};
        const int kind = round % 4;
        c.a4 = kind == 0 ? small(rng, 50) : any(rng);
        c.a0 = kind == 1 ? small(rng, 50) : any(rng);
        c.p = 1 + static_cast<int32_t>(rng() % (kind == 2 ? 2147483647u : 200u));
        c.r = kind == 3 ? any(rng) : small(rng, 300);
        if (c.r == 0) c.r = 1;
        c.t = small(rng, 1 << (8 + round % 10));  // the literal search walks up to 2 |T| values
        if (c.t == 0) c.t = 3;
        c.a3 = any(rng);
        c.a1 = any(rng);
        if (round % 2 == 0) {
            // Plant a q that passes both conditions, so that the order of the hits is tested.
            int32_t k = 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(wrap_abs(c.t)));
            int32_t q = rng() % 2 ? k : wrap_neg(k);
            c.a3 = condition_a3(c, q);
            c.a1 = condition_a1(c, q);
        } else if (round % 4 == 1) {
            // Only the first condition planted: the second must reject the hits of the first.
            int32_t q = 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(wrap_abs(c.t)));
            c.a3 = condition_a3(c, q);
        }
        expect_same(c, "random");
    }
}

// Pairs whose A4 and A0 share most of their factors, as the slow quartics' do, so that the runs
// of q the gcd marks out are short: with planted values of q, coefficients A3 and A1 near the
// ends of the range (their differences with (p T)/q wrap), r = -1, and bounds of |T| up to
// 2^31, where the spans stand in for trying every q.
TEST(QuarticSearch, RunsByTheGcdAgreeWithEveryQInOrder) {
    std::mt19937 rng(2031);
    const int32_t bases[] = {1, 2, 7560, 720720, 46340, 65536, 735134400, 2095133040};
    for (int round = 0; round < 6000; ++round) {
        QuarticPair c{};
        const int32_t g = round % 3 == 0 ? any(rng) | 1 : bases[rng() % 8];
        const int32_t ratio_a = 1 + static_cast<int32_t>(rng() % 4), ratio_b = 1 + static_cast<int32_t>(rng() % 4);
        c.a4 = wrap_mul(g, ratio_a);
        c.a0 = wrap_mul(wrap_mul(g, ratio_b), rng() % 2 ? 1 : -1);
        c.p = 1 + static_cast<int32_t>(rng() % (round % 4 == 0 ? 2147483647u : 3000u));
        c.r = round % 7 == 0 ? -1 : small(rng, 3000);
        if (c.r == 0) c.r = 1;
        const bool wide = round % 5 == 0;
        c.t = wide ? any(rng) : small(rng, 1 << (6 + round % 11));
        if (c.t == 0 || c.t == INT32_MIN) c.t = 5;
        const int32_t edge[] = {INT32_MAX, INT32_MIN, INT32_MAX - 3, INT32_MIN + 7, 0, 1};
        c.a3 = round % 6 == 1 ? edge[rng() % 6] : small(rng, 1 << (rng() % 31));
        c.a1 = round % 6 == 2 ? edge[rng() % 6] : small(rng, 1 << (rng() % 31));
        if (round % 2 == 0) {
            int32_t k = 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(wrap_abs(c.t)));
            if (rng() % 3 == 0) k = std::min(k, 50);
            const int32_t q = rng() % 2 ? k : wrap_neg(k);
            c.a3 = condition_a3(c, q);
            c.a1 = condition_a1(c, q);
        }
        expect_same(c, wide ? "wide" : "gcd", !wide);
    }
}

TEST(QuarticSearch, ExtremeValues) {
    const int32_t min = INT32_MIN, max = INT32_MAX;
    const QuarticPair cases[] = {
        {1, 0, 0, 0, 1, 1, 1, 65533},        // a long run with nothing to find
        {max, 0, 0, 0, max, 1, 1, 40000},
        {max, -1, 0, 5, max, max, -1, 30000},
        {min + 1, min, 0, min, 7, 3, 7, 20000},
        {1, min, 0, min, 1, 1, -1, 65535},
        {6, 5, 0, 1, 1, 2, -1, min},         // T = -2^31: no q to try
        {12, 0, 0, 0, 12, 4, 3, 1},
    };
    for (const QuarticPair& c : cases) expect_same(c, "extreme");
}

}  // namespace
