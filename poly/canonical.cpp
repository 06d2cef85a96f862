// poly/canonical.cpp: the invariants of a Poly, checking them, and restoring them for terms that
// come in any order.
#include <algorithm>

#include "poly/engine.h"

bool poly_is_sorted(const Poly& p) {
    for (size_t i = 1; i < p.length; ++i)
        if (monomial_compare(poly_monomial(p, i - 1), poly_monomial(p, i), p.words) >= 0) return false;
    return true;
}

bool poly_is_canonical(const Poly& p) {
    if (p.words < 1 || p.words > MAX_WORDS || p.length > p.alloc) return false;
    if (!poly_is_sorted(p)) return false;
    for (size_t i = 0; i < p.length; ++i) {
        if (p.coefs[i] == 0) return false;
        if (!monomial_degree_consistent(poly_monomial(p, i), p.words)) return false;
    }
    // The last word holds lanes past slot 254 only at 64 words: the one lane there is slot 254's.
    return true;
}

void poly_sort_terms(Poly& p) {
    if (p.length == 0) return;
    const int words = p.words;
    WorkArray<size_t> order(p.length);
    for (size_t i = 0; i < p.length; ++i) order[i] = i;
    std::sort(order.data, order.data + p.length, [&](size_t x, size_t y) {
        return monomial_compare(poly_monomial(p, x), poly_monomial(p, y), words) < 0;
    });
    Poly out;
    poly_reset(out, words, p.length);
    for (size_t k = 0; k < p.length;) {
        const uint64_t* m = poly_monomial(p, order[k]);
        uint32_t sum = 0;
        for (; k < p.length && monomial_equal(poly_monomial(p, order[k]), m, words); ++k)
            sum += static_cast<uint32_t>(p.coefs[order[k]]);
        if (sum != 0) poly_append(out, static_cast<int32_t>(sum), m);
    }
    p = std::move(out);
}

bool poly_exact(const Poly& p, int& max_degree) {
    max_degree = 0;
    for (size_t i = 0; i < p.length; ++i) {
        bool negative = false;
        const int degree = monomial_true_degree(poly_monomial(p, i), p.words, negative);
        if (negative || degree > 32767) return false;
        max_degree = std::max(max_degree, degree);
    }
    return true;
}
