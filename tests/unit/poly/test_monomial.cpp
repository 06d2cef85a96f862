// Packed monomials, lane by lane against the literal form of 255 slots: packing, the order, the
// wrapping sums and differences, divisibility, degrees and powers, on random exponents that
// include every edge of the 16-bit range.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "poly/monomial.h"
#include "support/oracle.h"

namespace {

Exponents mono(std::initializer_list<int> e) {  // exponents of slots 0, 1, ...
    Exponents x{};
    size_t i = 0;
    for (int v : e) x[i++] = static_cast<int16_t>(static_cast<uint16_t>(v));
    return x;
}

struct Packed {
    uint64_t w[MAX_WORDS];
};
Packed pack(const Exponents& e, int words) {
    Packed p;
    monomial_pack(p.w, words, e);
    return p;
}
Exponents unpack(const Packed& p, int words) {
    Exponents e;
    monomial_unpack(p.w, words, e);
    return e;
}

// Random exponents in the first `slots` slots, drawn from the edges of the 16-bit range as
// often as from small values.
Exponents random_exponents(std::mt19937& rng, int slots) {
    static const int edges[] = {0, 1, -1, 2, 32767, -32768, 32766, -32767, 16384, -16384, 255, 256};
    std::uniform_int_distribution<int> kind(0, 3), edge(0, 11), small(-4, 9), any(-32768, 32767);
    Exponents e{};
    for (int s = 0; s < slots; ++s) {
        const int k = kind(rng);
        const int v = k == 0 ? 0 : k == 1 ? edges[edge(rng)] : k == 2 ? small(rng) : any(rng);
        e[static_cast<size_t>(s)] = static_cast<int16_t>(v);
    }
    return e;
}

TEST(Monomial, LaneByLaneAgainstTheLiteralForm) {
    std::mt19937 rng(515);
    for (int slots : {1, 3, 4, 7, 8, 11, 60, 255}) {
        const int words = monomial_words_for(slots);
        for (int round = 0; round < 400; ++round) {
            const Exponents a = random_exponents(rng, slots);
            Exponents b = random_exponents(rng, slots);
            if (round % 7 == 0) b = a;
            const Packed pa = pack(a, words), pb = pack(b, words);
            const std::string what = "slots " + std::to_string(slots) + " round " + std::to_string(round);
            ASSERT_EQ(unpack(pa, words), a) << what;
            EXPECT_EQ(monomial_degree(pa.w), oracle_degree(a)) << what;
            EXPECT_TRUE(monomial_degree_consistent(pa.w, words)) << what;
            for (int s = 0; s < slots; ++s) EXPECT_EQ(monomial_exponent(pa.w, words, s), a[static_cast<size_t>(s)]) << what;
            EXPECT_EQ(monomial_compare(pa.w, pb.w, words), oracle_compare_monomials(a, b)) << what;
            EXPECT_EQ(monomial_equal(pa.w, pb.w, words), a == b) << what;
            for (int w = 0; w < words; ++w) {  // the lanes' larger and smaller values, read unsigned
                const uint64_t hi = lanes_max(pa.w[w], pb.w[w]), lo = lanes_min(pa.w[w], pb.w[w]);
                for (int k = 0; k < 4; ++k) {
                    const int shift = 48 - 16 * k;
                    const uint16_t x = static_cast<uint16_t>(pa.w[w] >> shift), y = static_cast<uint16_t>(pb.w[w] >> shift);
                    EXPECT_EQ(static_cast<uint16_t>(hi >> shift), std::max(x, y)) << what << " word " << w << " lane " << k;
                    EXPECT_EQ(static_cast<uint16_t>(lo >> shift), std::min(x, y)) << what << " word " << w << " lane " << k;
                }
            }
            for (int lanes = 0; lanes <= std::min(4 * words, MAX_VARIABLES + 1); ++lanes) {
                bool agree = lanes == 0 || oracle_degree(a) == oracle_degree(b);
                for (int s = 0; s + 1 < lanes; ++s) agree = agree && a[static_cast<size_t>(s)] == b[static_cast<size_t>(s)];
                EXPECT_EQ(monomial_equal_lanes(pa.w, pb.w, lanes), agree) << what << " lanes " << lanes;
            }
            EXPECT_EQ(monomial_divides(pa.w, pb.w, words), oracle_divides(a, b)) << what;
            EXPECT_EQ(monomial_divides(pb.w, pa.w, words), oracle_divides(b, a)) << what;
            Packed r;
            monomial_add(r.w, pa.w, pb.w, words);
            EXPECT_EQ(unpack(r, words), oracle_add_exponents(a, b)) << what;
            EXPECT_EQ(monomial_degree(r.w), oracle_degree(oracle_add_exponents(a, b))) << what;
            monomial_sub(r.w, pa.w, pb.w, words);
            EXPECT_EQ(unpack(r, words), oracle_sub_exponents(a, b)) << what;
            EXPECT_EQ(monomial_degree(r.w), oracle_degree(oracle_sub_exponents(a, b))) << what;
            const uint32_t n = static_cast<uint32_t>(round * 977 % 40000);
            for (int w = 0; w < words; ++w) r.w[w] = lanes_times(pa.w[w], n);
            Exponents power{};  // n-fold sums of a, slot by slot modulo 2^16
            for (size_t s = 0; s < power.size(); ++s)
                power[s] = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint16_t>(a[s]) * n));
            EXPECT_EQ(unpack(r, words), power) << what << " power " << n;
            EXPECT_TRUE(monomial_degree_consistent(r.w, words)) << what;
        }
    }
}

TEST(Monomial, WordsFollowTheHighestSlot) {
    EXPECT_EQ(exponents_words(ZERO_EXPONENTS), 1);
    EXPECT_EQ(exponents_words(mono({0, 0, 5})), 1);        // slots 0..2 share the degree's word
    EXPECT_EQ(exponents_words(mono({0, 0, 0, 1})), 2);     // slot 3 opens the second
    Exponents last{};
    last[MAX_VARIABLES - 1] = -1;
    EXPECT_EQ(exponents_words(last), MAX_WORDS);
    EXPECT_EQ(unpack(pack(last, MAX_WORDS), MAX_WORDS), last);
}

TEST(Monomial, GradedOrderWithSlotZeroMostSignificant) {
    struct {
        Exponents a, b;
        int want;
    } cases[] = {
        {ZERO_EXPONENTS, mono({0, 1}), 1},  // constants last
        {mono({2}), mono({1, 1}), -1},      // x^2 before xy
        {mono({1, 1}), mono({0, 2}), -1},   // xy before y^2
        {mono({1}), mono({0, 1}), -1},      // x before y
        {mono({0, 0, 3}), mono({2}), -1},   // degree 3 before degree 2
        {mono({1, 2}), mono({1, 2}), 0},
        {mono({-1, 0}), ZERO_EXPONENTS, 1},  // a wrapped exponent counts as negative
        {mono({0, 0, 0, 0, 1}), mono({0, 0, 0, 0, 0, 1}), -1},  // in the second word
    };
    for (const auto& c : cases) {
        const Packed a = pack(c.a, 2), b = pack(c.b, 2);
        EXPECT_EQ(monomial_compare(a.w, b.w, 2), c.want);
        EXPECT_EQ(monomial_compare(b.w, a.w, 2), -c.want);
    }
}

TEST(Monomial, DegreeWrapsAt16Bits) {
    EXPECT_EQ(monomial_degree(pack(mono({30000, 30000}), 1).w), static_cast<int16_t>(60000 - 65536));
    EXPECT_EQ(monomial_degree(pack(mono({-1, 1}), 1).w), 0);
    bool negative = false;
    EXPECT_EQ(monomial_true_degree(pack(mono({30000, 30000}), 1).w, 1, negative), 60000);
    EXPECT_TRUE(negative);  // the degree lane has wrapped
}

TEST(Monomial, Divides) {
    auto divides = [](const Exponents& m, const Exponents& d) {
        return monomial_divides(pack(m, 1).w, pack(d, 1).w, 1);
    };
    EXPECT_TRUE(divides(mono({1, 2}), mono({1, 2})));
    EXPECT_TRUE(divides(mono({1, 2}), ZERO_EXPONENTS));
    EXPECT_FALSE(divides(mono({-1}), ZERO_EXPONENTS));
    EXPECT_FALSE(divides(mono({1}), mono({2})));
    EXPECT_TRUE(divides(mono({1}), mono({-32768})));  // signed: -32768 is the least exponent
}

// Compact keys on random exact monomials below random bounds, against the packed lanes: the
// round trip, the order, the sum of two keys where the sum stays below the bounds, and
// divisibility, for layouts of one word up to ones that need all four or do not fit.
TEST(Monomial, CompactKeysAgreeWithTheLanes) {
    std::mt19937 rng(733);
    int sums_checked = 0;
    for (int slots : {1, 3, 5, 9, 14, 30, 60}) {
        const int words = monomial_words_for(slots);
        for (int layout_round = 0; layout_round < 20; ++layout_round) {
            // The tops: some slots unused (0), the others bounded by 1 .. 32767.
            std::uniform_int_distribution<int> bits(0, 15);
            uint16_t top[4 * MAX_WORDS] = {};
            Exponents limit{};
            int degree_top = 0;
            for (int s = 0; s < slots; ++s) {
                const int b = layout_round % 3 == 0 ? bits(rng) % 4 : bits(rng);
                limit[static_cast<size_t>(s)] = static_cast<int16_t>(b == 0 ? 0 : (1 << b) - 1);
                degree_top += limit[static_cast<size_t>(s)];
            }
            degree_top = std::min(degree_top, 32767);
            top[0] = static_cast<uint16_t>(degree_top);
            for (int s = 0; s < slots; ++s) top[s + 1] = static_cast<uint16_t>(limit[static_cast<size_t>(s)]);
            CompactLayout L;
            compact_layout(L, words, top);
            int needed = 0;  // bits, as if no field had to move to the next word
            for (int k = 0; k < 4 * words; ++k) needed += top[k] == 0 ? 0 : 33 - __builtin_clz(top[k]);
            if (needed > 64 * COMPACT_MAX_WORDS) {
                EXPECT_EQ(L.words, 0) << "slots " << slots;
                continue;
            }
            if (L.words == 0) continue;  // near the edge: fields that would have to split
            // Random monomials within the limits, whose degrees stay within degree_top.
            auto random_mono = [&](int scale) {
                Exponents e{};
                int degree = 0;
                for (int s = 0; s < slots; ++s) {
                    const int lim = limit[static_cast<size_t>(s)] / scale;
                    const int v = std::min(std::uniform_int_distribution<int>(0, lim)(rng), degree_top - degree);
                    e[static_cast<size_t>(s)] = static_cast<int16_t>(v);
                    degree += v;
                }
                return e;
            };
            for (int round = 0; round < 50; ++round) {
                const Exponents a = random_mono(2);
                Exponents b = round % 5 == 0 ? a : random_mono(2);
                if (round % 5 == 1)  // a divisor of a
                    for (int s = 0; s < slots; ++s) b[static_cast<size_t>(s)] = static_cast<int16_t>(a[static_cast<size_t>(s)] / 2);
                const Packed pa = pack(a, words), pb = pack(b, words);
                uint64_t ka[COMPACT_MAX_WORDS], kb[COMPACT_MAX_WORDS], ks[COMPACT_MAX_WORDS];
                compact_pack(L, pa.w, 1, ka);
                compact_pack(L, pb.w, 1, kb);
                Packed back;
                compact_unpack(L, ka, back.w);
                ASSERT_EQ(unpack(back, words), a) << "slots " << slots << " round " << round;
                int order = 0;
                for (int w = 0; w < L.words && order == 0; ++w)
                    if (ka[w] != kb[w]) order = ka[w] > kb[w] ? -1 : 1;
                EXPECT_EQ(order, monomial_compare(pa.w, pb.w, words));
                EXPECT_EQ(compact_divides(L, ka, kb), oracle_divides(a, b));
                EXPECT_EQ(compact_divides(L, kb, ka), oracle_divides(b, a));
                const Exponents sum = oracle_add_exponents(a, b);
                bool fits = oracle_degree(sum) >= 0 && oracle_degree(sum) <= degree_top;
                for (int s = 0; s < slots; ++s) fits = fits && sum[static_cast<size_t>(s)] <= limit[static_cast<size_t>(s)];
                if (!fits) continue;
                for (int w = 0; w < L.words; ++w) ks[w] = ka[w] + kb[w];
                compact_unpack(L, ks, back.w);
                EXPECT_EQ(unpack(back, words), sum);
                EXPECT_EQ(monomial_degree(back.w), oracle_degree(sum));
                ++sums_checked;
            }
        }
    }
    EXPECT_GT(sums_checked, 1000);  // the limits left room for sums
}

// Monomials on a set of slots: the slots of the set, in ascending order, take lanes 1, 2, ...; a
// slot outside it reads 0. The sets cross every border of the set's words and of the lanes'.
TEST(Monomial, PackedOnASetOfSlots) {
    std::mt19937 rng(2024);
    const std::vector<std::vector<int>> sets = {
        {}, {0}, {254}, {0, 250}, {63, 64}, {0, 63, 64, 127, 128, 191, 192, 254}, {1, 2, 3, 4, 5, 6, 7}};
    for (const std::vector<int>& slots : sets) {
        VarSet vars;
        for (int s : slots) vars.add(s);
        ASSERT_EQ(vars.count(), static_cast<int>(slots.size()));
        EXPECT_EQ(vars.highest(), slots.empty() ? -1 : slots.back());
        uint8_t listed[MAX_VARIABLES];
        ASSERT_EQ(vars_list(vars, listed), vars.count());
        for (size_t k = 0; k < slots.size(); ++k) {
            EXPECT_EQ(listed[k], slots[k]);
            EXPECT_EQ(vars.rank(slots[k]), static_cast<int>(k));
        }
        const int words = monomial_words_for(vars.count());
        for (int round = 0; round < 50; ++round) {
            const Exponents all = random_exponents(rng, MAX_VARIABLES);
            Exponents e{};
            for (int s : slots) e[static_cast<size_t>(s)] = all[static_cast<size_t>(s)];
            EXPECT_EQ(exponents_vars(e) == vars, [&] {
                for (int s : slots)
                    if (e[static_cast<size_t>(s)] == 0) return false;
                return true;
            }());
            Packed p;
            monomial_pack_vars(p.w, words, vars, e);
            EXPECT_EQ(monomial_degree(p.w), oracle_degree(e));
            EXPECT_TRUE(monomial_degree_consistent(p.w, words));
            for (size_t k = 0; k < slots.size(); ++k) EXPECT_EQ(monomial_lane(p.w, 1 + static_cast<int>(k)), e[static_cast<size_t>(slots[k])]);
            for (int lane = 1 + vars.count(); lane < 4 * words; ++lane) EXPECT_EQ(monomial_lane(p.w, lane), 0);
            Exponents back;
            monomial_unpack_vars(p.w, vars, back);
            EXPECT_EQ(back, e);
        }
    }
}

// 8-bit lanes widen to the 16-bit lanes of the same values, for every byte value and every
// position in a word.
TEST(Monomial, NarrowLanesWiden) {
    for (int v : {0, 1, 2, 127, 128, 200, 255})
        for (int lanes : {1, 2, 5, 8, 9, 16, 101, 256}) {
            uint64_t narrow[MAX_WORDS / 2] = {}, wide[MAX_WORDS];
            for (int lane = 0; lane < lanes; ++lane)
                narrow[lane / 8] |= static_cast<uint64_t>((v + lane) % 256) << narrow_lane_shift(lane);
            const int words = (lanes + 3) / 4;
            monomial_from_narrow(narrow, wide, words);
            for (int lane = 0; lane < 4 * words; ++lane) {
                EXPECT_EQ(narrow_lane(narrow, lane), lane < lanes ? (v + lane) % 256 : 0);
                EXPECT_EQ(monomial_lane(wide, lane), narrow_lane(narrow, lane)) << v << " lane " << lane;
            }
        }
}

}  // namespace
