// The long univariate product modulo 2^32 against the sum of products term by term: random
// arrays of every length class (summed directly, transformed, just past a power of two where the
// last entries are summed apart, squares), and arrays of the largest coefficient, whose exact
// products come closest to what the three primes can hold, against a closed form.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "poly/engine.h"

namespace {

std::vector<uint32_t> schoolbook(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    std::vector<uint32_t> c(a.size() + b.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) c[i + j] += a[i] * b[j];
    return c;
}

std::vector<uint32_t> random_array(std::mt19937& rng, size_t n, bool extreme) {
    std::vector<uint32_t> a(n);
    for (uint32_t& x : a) {
        const uint32_t r = static_cast<uint32_t>(rng());
        x = extreme ? (r & 1 ? 0xFFFFFFFFu - (r >> 28) : 0x80000000u + (r >> 28)) : r;
    }
    return a;
}

TEST(Convolve, AgreesWithTheSumTermByTerm) {
    struct Lengths {
        size_t na, nb;
    };
    // Direct sums, powers of two and one past, unbalanced, and lengths whose product passes a
    // power of two by a few entries (1025 + 1024 - 1 = 2048 + 0, 1030 + 1030 - 1 = 2048 + 11).
    const Lengths CASES[] = {{1, 1},     {1, 700},    {24, 24},   {25, 25},   {25, 26},  {64, 65},
                             {100, 3},   {1000, 25},  {1024, 1025}, {1025, 1025}, {1030, 1030}, {1100, 1000},
                             {2047, 2},  {1500, 600}, {4096, 4096}, {4100, 4097}, {9000, 7385}};
    std::mt19937 rng(77);
    for (const Lengths& c : CASES)
        for (bool extreme : {false, true})
            for (bool square : {false, true}) {
                if (square && c.na != c.nb) continue;
                const std::vector<uint32_t> a = random_array(rng, c.na, extreme);
                const std::vector<uint32_t> b = square ? a : random_array(rng, c.nb, extreme);
                std::vector<uint32_t> got(c.na + c.nb - 1, 0xDEADBEEFu);
                convolve_mod_2_32(a.data(), a.size(), square ? a.data() : b.data(), b.size(), got.data());
                EXPECT_EQ(got, schoolbook(a, b)) << c.na << " x " << c.nb << (extreme ? " extreme" : "") << (square ? " square" : "");
            }
}

// All entries 2^32 - 1: entry k of the product is (2^32 - 1)^2 = 1 modulo 2^32 times the number
// of pairs i + j = k, while the exact sums reach nearly 2^84; lengths just past and just short of
// powers of two.
TEST(Convolve, LongArraysOfTheLargestCoefficient) {
    for (size_t n : {size_t{1} << 16, (size_t{1} << 19) + 7, (size_t{1} << 21) + 1000}) {
        const std::vector<uint32_t> a(n, 0xFFFFFFFFu), b(n - 3, 0xFFFFFFFFu);
        std::vector<uint32_t> got(a.size() + b.size() - 1);
        convolve_mod_2_32(a.data(), a.size(), b.data(), b.size(), got.data());
        size_t wrong = 0;
        for (size_t k = 0; k < got.size(); ++k) {
            const size_t pairs = std::min({k + 1, b.size(), got.size() - k});
            wrong += got[k] != static_cast<uint32_t>(pairs);
        }
        EXPECT_EQ(wrong, 0u) << n;
    }
}

}  // namespace
