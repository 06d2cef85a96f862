// poly/mul_sort.cpp: a small product, for any operands: every product term is written out, and
// the terms are sorted and like monomials summed, which is what inserting them one by one gives.
// For a few dozen products this costs less than measuring the operands for the other methods.
#include "poly/engine.h"

Poly mul_sort(const Poly& a, const Poly& b) {
    const int words = a.words;
    Poly out;
    poly_reset(out, words, a.length * b.length);
    uint64_t m[MAX_WORDS];
    for (size_t i = 0; i < a.length; ++i)
        for (size_t j = 0; j < b.length; ++j) {
            const int32_t c = wrap_mul(a.coefs[i], b.coefs[j]);
            if (c == 0) continue;  // vanished modulo 2^32
            monomial_add(m, poly_monomial(a, i), poly_monomial(b, j), words);
            poly_append(out, c, m);
        }
    if (!poly_is_sorted(out)) poly_sort_terms(out);
    return out;
}
