// poly/pow_binomial.cpp: (a + b)^n for a sum of two terms, written out from the binomial
// theorem, which holds in any commutative ring: the terms are C(n, k) a^(n-k) b^k for k = 0 .. n,
// with C(n, k) taken modulo 2^32. Where nothing wraps they come out in order (a sorts before b,
// and multiplying by b/a moves every monomial down the order), so the power costs in proportion
// to its n + 1 terms; otherwise they are sorted and like monomials summed.
#include "poly/engine.h"

namespace {

// The inverse of an odd number modulo 2^32, by Newton's iteration: each step doubles the bits
// that are right, and v is its own inverse modulo 8.
uint32_t odd_inverse(uint32_t v) {
    uint32_t x = v;
    for (int i = 0; i < 5; ++i) x *= 2u - v * x;
    return x;
}

}  // namespace

void binomials_mod_2_32(uint32_t n, uint32_t* out) {
    // C(n, k) = C(n, k-1) (n-k+1) / k, kept as its odd part modulo 2^32 and its power of two: the
    // odd part of k is invertible modulo 2^32, and the twos are counted apart.
    uint32_t odd = 1;
    int twos = 0;
    out[0] = 1;
    for (uint32_t k = 1; k <= n; ++k) {
        uint32_t up = n - k + 1, down = k;
        const int a = __builtin_ctz(up), b = __builtin_ctz(down);
        up >>= a;
        down >>= b;
        odd *= up * odd_inverse(down);
        twos += a - b;
        out[k] = twos >= 32 ? 0u : odd << twos;
    }
}

Poly pow_binomial(const Poly& p, uint32_t n) {
    const int words = p.words;
    WorkArray<uint32_t> binomial(n + 1), power_a(n + 1);
    binomials_mod_2_32(n, binomial.data);
    power_a[0] = 1;  // power_a[i] = a's coefficient to the i
    for (uint32_t i = 1; i <= n; ++i) power_a[i] = power_a[i - 1] * static_cast<uint32_t>(p.coefs[0]);
    const uint64_t* ma = poly_monomial(p, 0);
    const uint64_t* mb = poly_monomial(p, 1);
    // The monomial of term k is n*ma + k*(mb - ma), lane by lane modulo 2^16.
    uint64_t m[MAX_WORDS], step[MAX_WORDS];
    for (int w = 0; w < words; ++w) m[w] = lanes_times(ma[w], n);
    monomial_sub(step, mb, ma, words);
    int degree = 0;
    const bool exact = poly_exact(p, degree) && static_cast<uint64_t>(degree) * n <= MAX_EXACT_DEGREE;
    Poly out;
    poly_reset(out, words, n + 1);
    uint32_t power_b = 1;
    for (uint32_t k = 0; k <= n; ++k) {
        const uint32_t c = binomial[k] * power_a[n - k] * power_b;
        if (c != 0) poly_append(out, static_cast<int32_t>(c), m);
        power_b *= static_cast<uint32_t>(p.coefs[1]);
        monomial_add(m, m, step, words);
    }
    if (!exact) poly_sort_terms(out);
    return out;
}
