// factor/divisors.cpp: the divisors of a positive 32-bit number in increasing order.
//
// The factorization tries the odd primes below 46341 (past the square root of 2^31), from a table
// built at compile time; each test is a product by the prime's inverse modulo 2^32, which is at
// most (2^32 - 1) / p exactly when p divides (a division costs many times as much, and a prime
// near 2^31 takes 4,791 tests instead of 23,170 odd trial divisors).
#include <algorithm>
#include <array>

#include "factor/factor.h"

namespace {

constexpr uint32_t SMALL_LIMIT = 46341;  // 46341^2 > 2^31
constexpr size_t ODD_PRIME_COUNT = 4791;  // the odd primes below it

struct SmallPrime {
    uint32_t p, inverse, limit;  // p inverse = 1 and limit = (2^32 - 1) / p, modulo 2^32
};

// A sieve over the odd numbers only, so that the compilers' limits on constant evaluation hold.
constexpr std::array<SmallPrime, ODD_PRIME_COUNT> odd_primes() {
    std::array<bool, SMALL_LIMIT / 2 + 1> composite{};  // composite[i]: 2 i + 1
    for (uint32_t d = 3; d * d <= SMALL_LIMIT; d += 2)
        if (!composite[d / 2])
            for (uint32_t m = d * d; m <= SMALL_LIMIT; m += 2 * d) composite[m / 2] = true;
    std::array<SmallPrime, ODD_PRIME_COUNT> primes{};
    size_t k = 0;
    for (uint32_t d = 3; d <= SMALL_LIMIT; d += 2) {
        if (composite[d / 2]) continue;
        uint32_t inverse = d;  // Newton's iteration doubles the correct low bits: 3, 6, 12, 24, 48
        for (int i = 0; i < 4; ++i) inverse *= 2u - d * inverse;
        primes[k++] = {d, inverse, ~0u / d};  // past the end if the count were wrong: no constant
    }
    return primes;
}

constexpr std::array<SmallPrime, ODD_PRIME_COUNT> ODD_PRIMES = odd_primes();
static_assert(ODD_PRIMES.back().p == 46337);  // the largest prime below 46341

}  // namespace

void divisors_ascending(int32_t n, std::vector<int32_t>& out) {
    out.clear();
    if (n <= 0) return;
    out.push_back(1);
    uint32_t rest = static_cast<uint32_t>(n);
    // The divisors so far times each power of the prime: runs in increasing order, merged.
    std::vector<int32_t> base, merged;
    auto take = [&](uint32_t prime) {
        base = out;
        uint32_t power = 1;
        while (rest % prime == 0) {
            rest /= prime;
            power *= prime;
            const size_t before = out.size();
            for (int32_t d : base) out.push_back(static_cast<int32_t>(static_cast<uint32_t>(d) * power));
            merged.resize(out.size());
            const auto run = out.begin() + static_cast<std::ptrdiff_t>(before);
            std::merge(out.begin(), run, run, out.end(), merged.begin());
            out.swap(merged);
        }
    };
    if ((rest & 1u) == 0) take(2);
    for (const SmallPrime& prime : ODD_PRIMES) {
        if (uint64_t{prime.p} * prime.p > rest) break;
        if (rest * prime.inverse <= prime.limit) take(prime.p);
    }
    if (rest > 1) take(rest);
}
