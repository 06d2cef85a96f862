// poly/divide_list.cpp: the division loop as written, on an array remainder; valid for any
// operands, wrapped exponents included. Each quotient term's multiple of the divisor (sorted on
// its own when exponents wrap) is merged into the remainder, which is what subtracting it term by
// term gives. The first merge reads the dividend itself, so it is never copied.
#include "base/interrupt.h"
#include "poly/engine.h"

void divide_list(const Poly& a, const Poly& d, Poly* q_out, Poly* r_out) {
    const int words = a.words;
    const size_t w = static_cast<size_t>(words);
    Poly q;
    poly_reset(q, words, 0);
    Poly work[2];
    int current = -1;  // the remainder: a while nothing is subtracted, else work[current]
    auto rem = [&]() -> const Poly& { return current < 0 ? a : work[current]; };
    const uint64_t* D = poly_monomial(d, 0);
    const int32_t delta = d.coefs[0];
    uint64_t L[MAX_WORDS], E[MAX_WORDS];
    std::memcpy(L, poly_monomial(a, 0), w * sizeof(uint64_t));
    long stalls = 0;
    for (;;) {
        interrupt_poll();
        if (!monomial_divides(L, D, words)) break;
        const int32_t lambda = rem().coefs[0];
        if (magnitude(lambda) >= magnitude(delta)) {
            monomial_sub(E, L, D, words);
            const int32_t kappa = wrap_div(lambda, delta);
            poly_add_term_packed(q, kappa, E);
            const Poly row = mul_term(d, wrap_neg(kappa), E, false);
            const int next = current == 0 ? 1 : 0;
            poly_merge(work[next], rem(), row, false);
            current = next;
        }
        // A leading coefficient smaller in magnitude than the divisor's ends the division.
        if (wrap_div(lambda, delta) == 0 || rem().length == 0) break;
        // Without wrapping the new leading monomial always sorts after the old one.
        if (monomial_compare(poly_monomial(rem(), 0), L, words) <= 0 && ++stalls > DIVIDE_MAX_STALLS) break;
        std::memcpy(L, poly_monomial(rem(), 0), w * sizeof(uint64_t));
    }
    if (q_out != nullptr) *q_out = std::move(q);
    if (r_out == nullptr) return;
    if (current >= 0) *r_out = std::move(work[current]);
    else if (r_out != &a) poly_copy(*r_out, a);
}
