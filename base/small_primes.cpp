// base/small_primes.cpp: the table of odd primes below 65536, built by the compiler.
#include "base/small_primes.h"

#include "base/arith.h"

namespace {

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
