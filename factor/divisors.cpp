// factor/divisors.cpp: the divisors of a positive 32-bit number in increasing order.
//
// The factorization tries the odd primes up to the square root of what is left (below 46341,
// past the square root of 2^31), from the table built at compile time; each test is a product by
// the prime's inverse modulo 2^32, which is at most (2^32 - 1) / p exactly when p divides (a
// division costs many times as much, and a prime near 2^31 takes 4,791 tests instead of 23,170
// odd trial divisors).
#include <algorithm>

#include "base/small_primes.h"
#include "factor/factor.h"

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
    const SmallPrimes& t = SMALL_PRIMES;
    for (size_t i = 0; i < ODD_PRIMES_BELOW_65536; ++i) {
        const uint32_t p = t.prime[i];
        if (uint64_t{p} * p > rest) break;
        if (rest * t.inverse[i] <= t.limit[i]) take(p);
    }
    if (rest > 1) take(rest);
}
