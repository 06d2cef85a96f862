// numtheory/small_primes.cpp: the table of odd primes below 65536, built by the compiler.
#include "numtheory/small_primes.h"

namespace {

// The inverse of an odd x modulo 2^32 by Newton's iteration: x is its own inverse modulo 8, and
// each step doubles the number of correct low bits (3, 6, 12, 24, 48).
constexpr uint32_t inverse_mod_2_32(uint32_t x) {
    uint32_t y = x;
    for (int i = 0; i < 4; ++i) y *= 2u - x * y;
    return y;
}

constexpr SmallPrimes build() {
    SmallPrimes t{};
    bool composite[65536] = {};
    size_t count = 0;
    for (uint32_t p = 3; p < 65536; p += 2) {
        if (composite[p]) continue;
        for (uint32_t m = p * p; m < 65536; m += 2 * p) composite[m] = true;
        t.prime[count] = p;
        t.inverse[count] = inverse_mod_2_32(p);
        t.limit[count] = 0xFFFFFFFFu / p;
        ++count;
    }
    return t;
}

}  // namespace

constinit const SmallPrimes SMALL_PRIMES = build();
