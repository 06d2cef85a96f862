// factor/fraction.h: the steps of the rational evaluation, shared by the candidate tests of the
// searches and the tests' reference evaluation (tests/unit/support/eval_rational.h), so that both
// reduce their fractions exactly alike.
#pragma once
#include <algorithm>
#include <cstdint>

#include "poly/poly.h"

// Euclid's algorithm by truncating remainders ends with the last non-zero remainder's 32-bit
// absolute value, which is the gcd of the two magnitudes taken as a 32-bit pattern: so the
// binary algorithm on the magnitudes gives the same value, -2^31 included.
inline __attribute__((always_inline)) int32_t gcd_inline(int32_t a, int32_t b) {
    uint32_t u = magnitude(a);
    uint32_t v = magnitude(b);
    if (v == 1u || u == 1u) return 1;
    if (u == 0u) return static_cast<int32_t>(v);
    if (v == 0u) return static_cast<int32_t>(u);  // a wrapped denominator: keeps a usable divisor
    // The binary algorithm with the exchange written as min and absolute difference, which the
    // compiler turns into conditional moves instead of hard-to-predict branches.
    int uz = __builtin_ctz(u);
    const int shift = std::min(uz, __builtin_ctz(v));
    int64_t x = u;
    int64_t y = v >> __builtin_ctz(v);
    while (x != 0) {
        x >>= uz;
        const int64_t diff = y - x;
        uz = __builtin_ctzll(static_cast<uint64_t>(diff) | (uint64_t{1} << 63));  // 63 for 0: then x is 0
        y = std::min(x, y);
        x = diff < 0 ? -diff : diff;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(y) << shift);
}

// Adds the reduced term tn/td to the running sum sn/sd and reduces the sum.
inline void add_reduced(int32_t& sn, int32_t& sd, int32_t tn, int32_t td) {
    sn = wrap_add(wrap_mul(sn, td), wrap_mul(tn, sd));
    sd = wrap_mul(sd, td);
    if (sn != 0) {
        int32_t g = gcd_inline(sn, sd);
        if (g != 1) {
            sn = wrap_div(sn, g);
            sd = wrap_div(sd, g);
        }
    } else {
        sd = 1;
    }
}

// Adds tn/td (not yet reduced) to the running sum sn/sd, reducing both as the evaluation does.
inline void add_fraction(int32_t& sn, int32_t& sd, int32_t tn, int32_t td) {
    if (tn != 0) {
        int32_t g = gcd_inline(tn, td);  // not 0, since tn is not
        if (g != 1) {
            tn = wrap_div(tn, g);
            td = wrap_div(td, g);
        }
    } else {
        td = 1;
    }
    add_reduced(sn, sd, tn, td);
}

