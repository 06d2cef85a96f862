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
    if (literal_too) {  // the spans, which the fast search falls back on, on their own
        int32_t spans_q = 0;
        ASSERT_EQ(quartic_first_q_by_spans(c, spans_q), literal) << what << " by spans";
        if (literal) {
            ASSERT_EQ(spans_q, literal_q) << what << " by spans";
        }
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

// A multiple M = (b (q A4) - a (q A0)) / 2^32 other than 0 needs q A4 or q A0 to wrap, so each
// M first occurs at some least |q|, below which the search gives up its runs. A q planted at
// that least |q| (and one below and above it), for every M that occurs up to 6000, with the
// other multiples' runs nearby: each must be found exactly where trying every q finds it.
TEST(QuarticSearch, QAtTheLeastOfItsMultipleIsFound) {
    const int32_t ends[][2] = {{720720, 4324320}, {720720, -4324320}, {5045040, 720720}, {1441440, 10090080},
                               {7207200, 720720}, {2520, 2147480640}};
    std::mt19937 rng(6047);
    for (const auto& [a4, a0] : ends) {
        const int64_t g = gcd(a4, a0), a = a4 / g, b = a0 / g;
        int64_t seen[2][64] = {};  // seen[sign][|M|]: the least k with that multiple
        for (int64_t k = 1; k <= 6000; ++k)
            for (int s = 0; s < 2; ++s) {
                const int32_t q = s ? static_cast<int32_t>(-k) : static_cast<int32_t>(k);
                const int64_t m = (b * wrap_mul(q, a4) - a * wrap_mul(q, a0)) / (int64_t{1} << 32);
                const int64_t size = m < 0 ? -m : m;
                if (size < 64 && seen[s][size] == 0) seen[s][size] = k;
            }
        for (int s = 0; s < 2; ++s)
            for (int64_t size = 1; size < 64; ++size) {
                if (seen[s][size] == 0) continue;
                for (int64_t k : {seen[s][size] - 1, seen[s][size], seen[s][size] + 1}) {
                    QuarticPair c{a4, 0, 0, 0, a0, 1, 1, 1};
                    c.p = 1 + static_cast<int32_t>(rng() % 90);
                    c.r = (1 + static_cast<int32_t>(rng() % 90)) * (rng() % 2 ? 1 : -1);
                    c.t = static_cast<int32_t>(k + rng() % 4000) * (rng() % 2 ? 1 : -1);
                    const int32_t q = s ? static_cast<int32_t>(-k) : static_cast<int32_t>(k);
                    c.a3 = condition_a3(c, q);
                    c.a1 = condition_a1(c, q);
                    expect_same(c, "least q of a multiple");
                }
            }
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
        // q = 2^17 makes q A0 = 2^31, whose quotient by r = -1 wraps to -2^31.
        {1, 131079, 0, 2147483641, 16384, 1, -1, 1000000},
        // (p T)/q and (r T)/q are 0 or 1 over long stretches, where q A4 and q A0 repeat every few q
        // (A4 and A0 +-2^30) or where one window holds a quarter of all values (r = +-2^30).
        {1073741824, -1, 0, -2147483647, -1073741824, 1, -1, -1048574},
        {1073741824, -1, 0, 1, 2147483647, 1, -1073741824, 1048576},
        {-1073741824, 2147483647, 0, 1, 1073741824, 1, 2147483647, -1048576},
        {1073741824, -2147483647, 0, -1, 1073741824, 1, -1073741824, -397192},
    };
    for (const QuarticPair& c : cases) expect_same(c, "extreme");
}

// Whole quartic searches, pairs and all, on quartics whose A4 and A0 have many divisors and share
// many of them (as the slow quartics' do), with A3 and A1 near the ends of the range, planted
// quadratic factors, and A2 chosen so that many pairs pass its condition.
TEST(QuarticSearch, PairSearchAgreesWithEveryPairInOrder) {
    std::mt19937 rng(4077);
    const int32_t bases[] = {12, 60, 360, 720, 840, 2520, 5040, 7560, 720720, 65536, 2147483646};
    int found = 0;
    for (int round = 0; round < 120; ++round) {
        int32_t a[5];
        a[4] = bases[rng() % 11];
        a[0] = round % 3 == 0 ? a[4] : bases[rng() % 11];
        if (rng() % 2) a[0] = wrap_neg(a[0]);
        const int32_t edge[] = {INT32_MAX, INT32_MIN + 1, 1073741824, -1000000007, 7, -5, 0};
        for (int e = 1; e <= 3; ++e)
            a[e] = rng() % 3 == 0 ? edge[rng() % 7] : static_cast<int32_t>(rng() % 2000001) - 1000000;
        if (round % 4 == 1) {
            // A quadratic factor planted: (p v^2 + q v + r)(m v^2 + t v + n) with divisors of A4, A0.
            std::vector<int32_t> ps, rs;
            divisors_ascending(a[4], ps);
            divisors_ascending(wrap_abs(a[0]), rs);
            const int32_t p = ps[rng() % ps.size()], r = rs[rng() % rs.size()] * (rng() % 2 ? 1 : -1);
            const int32_t m = wrap_div(a[4], p), n = wrap_div(a[0], r);
            const int32_t q = static_cast<int32_t>(rng() % 41) - 20, t = static_cast<int32_t>(rng() % 41) - 20;
            a[3] = wrap_add(wrap_mul(p, t), wrap_mul(q, m));
            a[2] = wrap_add(wrap_add(wrap_mul(p, n), wrap_mul(q, t)), wrap_mul(r, m));
            a[1] = wrap_add(wrap_mul(q, n), wrap_mul(r, t));
        }
        int32_t p = 0, q = 0, r = 0, want_p = 0, want_q = 0, want_r = 0;
        const bool got = quartic_split(a, p, q, r);
        const bool want = literal::quartic_split(a, want_p, want_q, want_r);
        ASSERT_EQ(got, want) << a[4] << " " << a[3] << " " << a[2] << " " << a[1] << " " << a[0];
        if (want) {
            ASSERT_EQ(p, want_p) << a[4] << " " << a[3] << " " << a[2] << " " << a[1] << " " << a[0];
            ASSERT_EQ(q, want_q) << a[4] << " " << a[3] << " " << a[2] << " " << a[1] << " " << a[0];
            ASSERT_EQ(r, want_r) << a[4] << " " << a[3] << " " << a[2] << " " << a[1] << " " << a[0];
        }
        found += want;
    }
    EXPECT_GT(found, 20);
}

// Quartics whose A4 and A0 are small multiples of one number (a = A4 / g and b = A0 / g small,
// so that b (q A4) - a (q A0) = 2^32 M leaves two to four multiples M), with planted quadratic
// factors and without: the pairs that the lanes settle one multiple at a time must be those that
// no multiple lets through.
TEST(QuarticSearch, PairSearchAgreesWhereTheLatticeLeavesAFewMultiples) {
    std::mt19937 rng(5113);
    const int32_t ends[][2] = {{1441440, 720720}, {720720, 1441440}, {720720, -1441440}, {1081080, 720720},
                               {720720, 2162160}, {5040, 15120},     {7560, -2520},      {2520, 7560}};
    int found = 0;
    for (int round = 0; round < 160; ++round) {
        const auto& [a4, a0] = ends[round % 8];
        int32_t a[5] = {a0, 0, 0, 0, a4};
        std::vector<int32_t> ps, rs;
        divisors_ascending(a4, ps);
        divisors_ascending(wrap_abs(a0), rs);
        const int32_t p = ps[rng() % ps.size()], r = rs[rng() % rs.size()] * (rng() % 2 ? 1 : -1);
        const int32_t m = wrap_div(a4, p), n = wrap_div(a0, r);
        const int32_t q = static_cast<int32_t>(rng() % 2001) - 1000, t = static_cast<int32_t>(rng() % 2001) - 1000;
        a[3] = wrap_add(wrap_mul(p, t), wrap_mul(q, m));
        a[2] = wrap_add(wrap_add(wrap_mul(p, n), wrap_mul(q, t)), wrap_mul(r, m));
        a[1] = wrap_add(wrap_mul(q, n), wrap_mul(r, t));
        if (round % 4 == 3) a[2] = wrap_add(a[2], 1);  // most likely irreducible: every pair searched
        int32_t got_p = 0, got_q = 0, got_r = 0, want_p = 0, want_q = 0, want_r = 0;
        const bool got = quartic_split(a, got_p, got_q, got_r);
        const bool want = literal::quartic_split(a, want_p, want_q, want_r);
        ASSERT_EQ(got, want) << a[4] << " " << a[3] << " " << a[2] << " " << a[1] << " " << a[0];
        if (want) {
            ASSERT_EQ(got_p, want_p) << a[4] << " " << a[3] << " " << a[2] << " " << a[1] << " " << a[0];
            ASSERT_EQ(got_q, want_q) << a[4] << " " << a[3] << " " << a[2] << " " << a[1] << " " << a[0];
            ASSERT_EQ(got_r, want_r) << a[4] << " " << a[3] << " " << a[2] << " " << a[1] << " " << a[0];
        }
        found += want;
    }
    EXPECT_GT(found, 100);
}

// Leading and constant coefficients at the ends of the range, with A3, A2 and A1 there too: the
// windows of the q search wrap, quotients are 0 and 1 over long stretches, and q A4 and q A0
// repeat with short periods (A4 = 2^30).
TEST(QuarticSearch, PairSearchAgreesOnExtremeCoefficients) {
    const int32_t ends[][2] = {{1, -1},         {1, INT32_MAX},         {1, 2},          {1, -1073741824},
                               {INT32_MAX, -1}, {INT32_MAX, INT32_MAX}, {INT32_MAX, 2},  {INT32_MAX, -1073741824},
                               {1073741824, -1}, {1073741824, INT32_MAX}, {1073741824, 2}};
    const int32_t middles[] = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX};
    for (const auto& [a4, a0] : ends)
        for (int32_t a3 : middles)
            for (int32_t a2 : middles)
                for (int32_t a1 : middles)
                    for (int32_t shift : {0, 1}) {
                        // With a2 moved by a4 + a0, the pair (1, 1) meets T = -2^31 and T = 2^31 - 1.
                        const int32_t a[5] = {a0, a1, shift ? wrap_add(a2, wrap_add(a4, a0)) : a2, a3, a4};
                        int32_t p = 0, q = 0, r = 0, want_p = 0, want_q = 0, want_r = 0;
                        const bool got = quartic_split(a, p, q, r);
                        ASSERT_EQ(got, literal::quartic_split(a, want_p, want_q, want_r))
                            << a4 << " " << a3 << " " << a[2] << " " << a1 << " " << a0;
                        if (got) {
                            ASSERT_EQ(p, want_p) << a4 << " " << a3 << " " << a[2] << " " << a1 << " " << a0;
                            ASSERT_EQ(q, want_q) << a4 << " " << a3 << " " << a[2] << " " << a1 << " " << a0;
                            ASSERT_EQ(r, want_r) << a4 << " " << a3 << " " << a[2] << " " << a1 << " " << a0;
                        }
                    }
}

}  // namespace
