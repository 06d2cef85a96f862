// numtheory/factorize.cpp: the prime factorization of a 32-bit number and an exact primality test.
// Trial division uses the multiplicative inverses of the small primes, so each trial costs one
// multiplication and one comparison. After the primes up to 1621 the rest has no factor below
// 1627, and as 1627^3 > 2^32 it is 1, a prime, or a product of two primes: a Miller-Rabin test
// with the bases 2, 7 and 61 (exact below 4759123141) tells which, and only a two-prime rest is
// divided further.
#include <bit>

#include "numtheory/numtheory.h"
#include "numtheory/small_primes.h"

namespace {

constexpr size_t PRIMES_UP_TO_1621 = 256;  // the odd primes 3 ... 1621
constexpr uint32_t FIRST_UNTRIED = 1627;   // the next prime; its cube exceeds 2^32

// Arithmetic modulo an odd m in Montgomery form, with R = 2^32.
struct Montgomery {
    uint32_t m;
    uint32_t m_inverse;  // m * m_inverse == 1 modulo 2^32
    uint32_t one;        // R mod m
    uint32_t r_squared;  // R^2 mod m
};

Montgomery montgomery_for(uint32_t m) {
    Montgomery g{};
    g.m = m;
    uint32_t y = m;
    for (int i = 0; i < 4; ++i) y *= 2u - m * y;
    g.m_inverse = y;
    g.one = (0u - m) % m;  // 2^32 - m is congruent to 2^32
    g.r_squared = static_cast<uint32_t>(static_cast<uint64_t>(g.one) * g.one % m);
    return g;
}

// a * b / R modulo m, for a, b < m. The low halves of t and u*m agree, so their difference is
// exactly (high half of t) - (high half of u*m), which lies in (-m, m).
inline uint32_t mont_mul(const Montgomery& g, uint32_t a, uint32_t b) {
    uint64_t t = static_cast<uint64_t>(a) * b;
    uint32_t u = static_cast<uint32_t>(t) * g.m_inverse;
    uint32_t t_high = static_cast<uint32_t>(t >> 32);
    uint32_t um_high = static_cast<uint32_t>((static_cast<uint64_t>(u) * g.m) >> 32);
    uint32_t r = t_high - um_high;
    return t_high < um_high ? r + g.m : r;
}

// The strong probable-prime test of an odd m > 61 to the three bases.
bool miller_rabin(uint32_t m) {
    Montgomery g = montgomery_for(m);
    uint32_t minus_one = m - g.one;
    int s = std::countr_zero(m - 1);
    uint32_t d = (m - 1) >> s;
    for (uint32_t base : {2u, 7u, 61u}) {
        uint32_t b = mont_mul(g, base, g.r_squared);
        uint32_t x = g.one;
        for (uint32_t e = d; e != 0; e >>= 1) {
            if (e & 1) x = mont_mul(g, x, b);
            b = mont_mul(g, b, b);
        }
        if (x == g.one || x == minus_one) continue;
        bool witness = true;
        for (int i = 1; i < s && witness; ++i) {
            x = mont_mul(g, x, x);
            if (x == minus_one) witness = false;
        }
        if (witness) return false;
    }
    return true;
}

inline void add_factor(PrimeFactorization& f, uint32_t p, int k) {
    f.prime[f.count] = p;
    f.exponent[f.count] = static_cast<uint8_t>(k);
    ++f.count;
}

}  // namespace

bool prime_is_prime(uint32_t n) {
    if (n < 2) return false;
    if (n % 2 == 0) return n == 2;
    const SmallPrimes& t = small_primes();
    for (size_t i = 0; i < PRIMES_UP_TO_1621; ++i) {
        uint32_t p = t.prime[i];
        if (p * p > n) return true;
        if (n * t.inverse[i] <= t.limit[i]) return n == p;
    }
    return n < FIRST_UNTRIED * FIRST_UNTRIED || miller_rabin(n);
}

void prime_factorize(uint32_t n, PrimeFactorization& f) {
    f.count = 0;
    uint32_t m = n;
    if (m == 0) return;
    if (int twos = std::countr_zero(m); twos > 0) {
        add_factor(f, 2, twos);
        m >>= twos;
    }
    const SmallPrimes& t = small_primes();
    for (size_t i = 0; i < PRIMES_UP_TO_1621; ++i) {
        uint32_t p = t.prime[i];
        if (p * p > m) {  // what is left has no factor up to its square root
            if (m > 1) add_factor(f, m, 1);
            return;
        }
        if (m * t.inverse[i] <= t.limit[i]) {
            int k = 0;
            do {
                m *= t.inverse[i];  // the exact quotient m / p
                ++k;
            } while (m * t.inverse[i] <= t.limit[i]);
            add_factor(f, p, k);
        }
    }
    if (m == 1) return;
    if (m < FIRST_UNTRIED * FIRST_UNTRIED || miller_rabin(m)) {
        add_factor(f, m, 1);
        return;
    }
    // m = p * q with 1627 <= p <= q, so p < 65536 is in the table.
    for (size_t i = PRIMES_UP_TO_1621; i < ODD_PRIMES_BELOW_65536; ++i) {
        if (m * t.inverse[i] > t.limit[i]) continue;
        uint32_t p = t.prime[i];
        uint32_t q = m * t.inverse[i];
        if (q == p) {
            add_factor(f, p, 2);
        } else {
            add_factor(f, p, 1);
            add_factor(f, q, 1);
        }
        return;
    }
    add_factor(f, m, 1);  // not reached: a composite rest always has a factor in the table
}
