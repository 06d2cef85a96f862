// poly/add.cpp: negation, addition and subtraction, each one pass or one merge.
#include "poly/engine.h"

void poly_merge(Poly& out, const Poly& a, const Poly& b, bool negate_b) {
    const int words = a.words;
    poly_reset(out, words, a.length + b.length);
    size_t i = 0, j = 0;
    while (i < a.length || j < b.length) {
        int order;
        if (i == a.length) order = 1;
        else if (j == b.length) order = -1;
        else order = monomial_compare(poly_monomial(a, i), poly_monomial(b, j), words);
        if (order < 0) {
            if (a.coefs[i] != 0) poly_append(out, a.coefs[i], poly_monomial(a, i));
            ++i;
            continue;
        }
        const int32_t cb = negate_b ? wrap_neg(b.coefs[j]) : b.coefs[j];
        const int32_t c = order == 0 ? wrap_add(a.coefs[i++], cb) : cb;
        if (c != 0) poly_append(out, c, poly_monomial(b, j));
        ++j;
    }
}

void poly_neg(Poly& p) {
    for (size_t i = 0; i < p.length; ++i) p.coefs[i] = wrap_neg(p.coefs[i]);
}

namespace {

void add_signed(Poly& d, const Poly& s, bool negate) {
    if (s.length == 0) return;
    if (d.length == 0 && !negate) {
        poly_copy(d, s);
        return;
    }
    Poly spare, out;
    poly_widen(d, s.words);
    const Poly& t = poly_at_width(s, d.words, spare);
    poly_merge(out, d, t, negate);
    d = std::move(out);
}

}  // namespace

void poly_add(Poly& d, const Poly& s) { add_signed(d, s, false); }
void poly_sub(Poly& d, const Poly& s) { add_signed(d, s, true); }
