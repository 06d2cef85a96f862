// numtheory/factorize.cpp: the prime factorization of a 32-bit number.
// Trial division uses the multiplicative inverses of the small primes, so each trial costs one
// multiplication and one comparison. After the primes up to 1621 the rest has no factor below
// 1627, and as 1627^3 > 2^32 it is 1, a prime, or a product of two primes: a Miller-Rabin test
// with the bases 2, 7 and 61 (exact below 4759123141) tells which, and only a two-prime rest is
// divided further.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "base/arith.h"
#include "numtheory/numtheory.h"
#include "base/small_primes.h"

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
    g.m_inverse = inverse_mod_2_32(m);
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

// The strong probable-prime test of an odd m > 61 to the three bases. The three powers are
// computed side by side: their multiplications are independent and overlap in the processor.
bool miller_rabin(uint32_t m) {
    Montgomery g = montgomery_for(m);
    uint32_t minus_one = m - g.one;
    int s = std::countr_zero(m - 1);
    uint32_t d = (m - 1) >> s;
    uint32_t b[3] = {mont_mul(g, 2, g.r_squared), mont_mul(g, 7, g.r_squared),
                     mont_mul(g, 61, g.r_squared)};
    uint32_t x[3] = {g.one, g.one, g.one};
    for (uint32_t e = d; e != 0; e >>= 1) {
        if (e & 1)
            for (int k = 0; k < 3; ++k) x[k] = mont_mul(g, x[k], b[k]);
        for (int k = 0; k < 3; ++k) b[k] = mont_mul(g, b[k], b[k]);
    }
    for (int k = 0; k < 3; ++k) {
        uint32_t y = x[k];
        if (y == g.one || y == minus_one) continue;
        bool witness = true;
        for (int i = 1; i < s && witness; ++i) {
            y = mont_mul(g, y, y);
            if (y == minus_one) witness = false;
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


// Eight 32-bit lanes (a GCC vector; two SSE registers, or one AVX2 register).
using Lanes = uint32_t __attribute__((vector_size(32)));

// The index of the first table prime in [from, to) that divides m, or to when none does. The
// tests are independent, so they run eight at a time (with AVX2 where the processor has it) and
// only a block with a hit is looked at one by one.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
size_t first_dividing_index(uint32_t m, size_t from, size_t to) {
    const SmallPrimes& t = SMALL_PRIMES;
    const Lanes mm = Lanes{} + m;
    size_t i = from;
    for (; i + 8 <= to; i += 8) {
        Lanes inverse, limit;
        std::memcpy(&inverse, t.inverse + i, sizeof inverse);
        std::memcpy(&limit, t.limit + i, sizeof limit);
        Lanes hit = reinterpret_cast<Lanes>(mm * inverse <= limit);  // all ones where it divides
        uint64_t half[4];
        std::memcpy(half, &hit, sizeof half);
        if ((half[0] | half[1] | half[2] | half[3]) != 0) break;
    }
    for (; i < to; ++i)
        if (m * t.inverse[i] <= t.limit[i]) return i;
    return to;
}

// The number of table primes up to the square root of m, but no more than count.
size_t primes_up_to_root(uint32_t m, size_t count) {
    uint32_t r = static_cast<uint32_t>(std::sqrt(static_cast<double>(m)));  // exact below 2^32
    const uint32_t* p = SMALL_PRIMES.prime;
    return static_cast<size_t>(std::upper_bound(p, p + count, r) - p);
}

}  // namespace

void prime_factorize(uint32_t n, PrimeFactorization& f) {
    f.count = 0;
    uint32_t m = n;
    if (m == 0) return;
    if (int twos = std::countr_zero(m); twos > 0) {
        add_factor(f, 2, twos);
        m >>= twos;
    }
    const SmallPrimes& t = SMALL_PRIMES;
    // The primes up to 1621, as far as the square root of what is left.
    size_t end = primes_up_to_root(m, PRIMES_UP_TO_1621);
    for (size_t i = first_dividing_index(m, 0, end); i < end;
         i = first_dividing_index(m, i + 1, end)) {
        int k = 0;
        do {
            m *= t.inverse[i];  // the exact quotient m / p
            ++k;
        } while (m * t.inverse[i] <= t.limit[i]);
        add_factor(f, t.prime[i], k);
        end = primes_up_to_root(m, PRIMES_UP_TO_1621);
    }
    if (m == 1) return;
    if (end < PRIMES_UP_TO_1621 || m < FIRST_UNTRIED * FIRST_UNTRIED || miller_rabin(m)) {
        add_factor(f, m, 1);  // no factor up to its square root, or a prime by the test
        return;
    }
    // m = p * q with 1627 <= p <= q, so p < 65536 is in the table.
    size_t i = first_dividing_index(m, PRIMES_UP_TO_1621, ODD_PRIMES_BELOW_65536);
    if (i < ODD_PRIMES_BELOW_65536) {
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
