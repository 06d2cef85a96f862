// poly/canonical.cpp: the invariants of a Poly, checking them, and restoring them for terms that
// come in any order.
#include <algorithm>

#include "poly/engine.h"

bool poly_is_sorted(const Poly& p) {
    for (size_t i = 1; i < p.length; ++i)
        if (monomial_compare(poly_monomial(p, i - 1), poly_monomial(p, i), p.words) >= 0) return false;
    return true;
}

namespace {

// In 8-bit lanes: the words the set needs, the lanes after the set's 0, the raw words strictly
// descending, and the degree the exact sum of the exponents.
bool narrow_canonical(const Poly& p) {
    const int lanes = p.vars.count();
    if (p.words != narrow_words_for(lanes) || p.vars.highest() >= MAX_VARIABLES) return false;
    const size_t w = static_cast<size_t>(p.words);
    for (size_t i = 0; i < p.length; ++i) {
        const uint64_t* m = poly_monomial(p, i);
        if (p.coefs[i] == 0) return false;
        int sum = 0;
        for (int lane = 1; lane < 8 * p.words; ++lane) {
            if (lane > lanes && narrow_lane(m, lane) != 0) return false;
            sum += narrow_lane(m, lane);
        }
        if (sum != narrow_lane(m, 0)) return false;
        if (i == 0) continue;
        const uint64_t* before = m - w;
        size_t k = 0;
        while (k < w && before[k] == m[k]) ++k;
        if (k == w || before[k] < m[k]) return false;
    }
    return true;
}

}  // namespace

bool poly_is_canonical(const Poly& p) {
    if (p.words < 1 || p.words > MAX_WORDS || p.length > p.alloc) return false;
    if (p.length == 0) return true;
    if (p.lane_bits == 8) return narrow_canonical(p);
    if (p.lane_bits != 16) return false;
    // The words are what the set's lanes need, the set names table slots only, and the lanes
    // after the set's are 0.
    const int lanes = p.vars.count();
    if (p.words != monomial_words_for(lanes) || p.vars.highest() >= MAX_VARIABLES) return false;
    uint64_t any[MAX_WORDS];
    monomials_or(p.exps, p.length, p.words, any);
    for (int lane = lanes + 1; lane < 4 * p.words; ++lane)
        if (monomial_lane(any, lane) != 0) return false;
    if (!poly_is_sorted(p)) return false;
    for (size_t i = 0; i < p.length; ++i) {
        if (p.coefs[i] == 0) return false;
        if (!monomial_degree_consistent(poly_monomial(p, i), p.words)) return false;
    }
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
    out.vars = p.vars;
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
        if (negative || degree > MAX_EXACT_DEGREE) return false;
        max_degree = std::max(max_degree, degree);
    }
    return true;
}
