// base/small_primes.h: the odd primes below 65536 with their inverses modulo 2^32, shared by the
// factorization and the sieve of "s:" and "e:" and by the divisors that the factor searches use.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t ODD_PRIMES_BELOW_65536 = 6541;

struct SmallPrimes {
    uint32_t prime[ODD_PRIMES_BELOW_65536];    // 3, 5, 7, ..., 65521
    uint32_t inverse[ODD_PRIMES_BELOW_65536];  // prime * inverse == 1 modulo 2^32
    uint32_t limit[ODD_PRIMES_BELOW_65536];    // 0xFFFFFFFF / prime: n is a multiple of the prime
                                               // exactly when n * inverse <= limit (modulo 2^32)
};

extern const SmallPrimes SMALL_PRIMES;  // computed at compile time
