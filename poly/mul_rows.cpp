// poly/mul_rows.cpp: a product by rows, for any operands. Row i is the i-th term of a times b;
// where exponents or degrees wrap, a row need not come out sorted and is sorted on its own. The
// rows are then merged two by two, as the halves of a balanced tree, so that the product costs
// |a| |b| log |a| steps whatever the shape. Merging sorted rows sums exactly the products that
// inserting them one by one would, so the result is the same.
#include "base/interrupt.h"
#include "poly/engine.h"

Poly mul_term(const Poly& a, int32_t c, const uint64_t* m, bool exact) {
    const int words = a.words;
    Poly out;
    poly_reset(out, words, a.length);
    uint64_t r[MAX_WORDS];
    for (size_t i = 0; i < a.length; ++i) {
        const int32_t k = wrap_mul(a.coefs[i], c);
        if (k == 0) continue;  // vanished modulo 2^32
        monomial_add(r, poly_monomial(a, i), m, words);
        poly_append(out, k, r);
    }
    if (!exact && !poly_is_sorted(out)) poly_sort_terms(out);
    return out;
}

namespace {

// The rows lo .. hi-1 of a times b, merged.
Poly rows(const Poly& a, size_t lo, size_t hi, const Poly& b) {
    if (hi - lo == 1) {
        interrupt_poll();
        return mul_term(b, a.coefs[lo], poly_monomial(a, lo), false);
    }
    const size_t mid = lo + (hi - lo) / 2;
    Poly left = rows(a, lo, mid, b);
    Poly right = rows(a, mid, hi, b);
    Poly out;
    poly_merge(out, left, right, false);
    return out;
}

}  // namespace

Poly mul_rows(const Poly& a, const Poly& b) {
    if (a.length == 0 || b.length == 0) return Poly{};
    return rows(a, 0, a.length, b);
}
