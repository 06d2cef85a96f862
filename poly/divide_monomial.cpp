// poly/divide_monomial.cpp: the division loop for a divisor of one term c x^D. Subtracting a
// multiple of it changes only the remainder's leading term, so the loop walks the dividend once,
// term by term: a term that D divides and whose coefficient is at least c in magnitude gives the
// quotient term (lambda / c) x^(L - D) and leaves lambda - (lambda / c) c, which is zero (the
// walk goes on with the next term) or smaller in magnitude than c (the walk stops there). Any
// other term stops the walk. The remainder is what is left from there on; exponents may wrap,
// since (L - D) + D is L again lane by lane.
#include "base/interrupt.h"
#include "poly/engine.h"

void divide_monomial(const Poly& a, const Poly& d, Poly* q_out, Poly* r_out) {
    const int words = a.words;
    const size_t w = static_cast<size_t>(words), na = a.length;
    const uint64_t* D = poly_monomial(d, 0);
    const int32_t delta = d.coefs[0];
    Poly q;
    if (q_out != nullptr) poly_reset(q, words, 16);
    uint64_t E[MAX_WORDS];
    size_t s = 0;         // the first term not divided away
    int32_t left = 0;     // what is left of term s, when the walk stopped inside it
    bool partial = false;
    for (; s < na; ++s) {
        if ((s & 0xFFF) == 0xFFF) interrupt_poll();
        const uint64_t* L = poly_monomial(a, s);
        const int32_t lambda = a.coefs[s];
        if (!monomial_divides(L, D, words) || magnitude(lambda) < magnitude(delta)) break;
        const int32_t kappa = wrap_div(lambda, delta);
        if (q_out != nullptr) {
            monomial_sub(E, L, D, words);
            poly_append_grow(q, kappa, E);
        }
        left = static_cast<int32_t>(static_cast<uint32_t>(lambda) - static_cast<uint32_t>(kappa) * static_cast<uint32_t>(delta));
        if (left != 0) {
            partial = true;
            break;
        }
    }
    if (q_out != nullptr) {
        // Subtracting D keeps the order unless an exponent or a degree wraps on the way.
        if (!poly_is_sorted(q)) poly_sort_terms(q);
        *q_out = std::move(q);
    }
    if (r_out == nullptr) return;
    const size_t n = na - s;
    if (r_out == &a) {  // the remainder replaces the dividend: its tail moves to the front
        Poly& r = *r_out;
        if (s > 0) {
            std::memmove(r.exps, r.exps + s * w, n * w * sizeof(uint64_t));
            std::memmove(r.coefs, r.coefs + s, n * sizeof(int32_t));
        }
        r.length = n;
        if (partial) r.coefs[0] = left;
        return;
    }
    Poly r;
    poly_reset(r, words, n);
    if (n > 0) {
        std::memcpy(r.exps, poly_monomial(a, s), n * w * sizeof(uint64_t));
        std::memcpy(r.coefs, a.coefs + s, n * sizeof(int32_t));
        r.length = n;
        if (partial) r.coefs[0] = left;
    }
    *r_out = std::move(r);
}
