// poly/add_term.cpp: the insertion of one term, at the place a binary search finds, and the
// appending of a term whose place the caller knows.
#include "poly/engine.h"

namespace {

// p laid out on a set that holds e's variables, and e packed on it into m.
void pack_for(Poly& p, const Exponents& e, uint64_t* m) {
    poly_remap(p, vars_union(p.vars, exponents_vars(e)));
    monomial_pack_vars(m, p.words, p.vars, e);
}

}  // namespace

void poly_add_term_packed(Poly& p, int32_t c, const uint64_t* m) {
    if (c == 0) return;
    const size_t w = static_cast<size_t>(p.words);
    // The first term that does not sort before m: the terms before it all do.
    size_t lo = 0, hi = p.length;
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (monomial_compare(poly_monomial(p, mid), m, p.words) < 0) lo = mid + 1;
        else hi = mid;
    }
    if (lo < p.length && monomial_equal(poly_monomial(p, lo), m, p.words)) {
        p.coefs[lo] = wrap_add(p.coefs[lo], c);
        if (p.coefs[lo] != 0) return;
        // The sum vanished: the term goes.
        std::memmove(p.exps + lo * w, p.exps + (lo + 1) * w, (p.length - lo - 1) * w * sizeof(uint64_t));
        std::memmove(p.coefs + lo, p.coefs + lo + 1, (p.length - lo - 1) * sizeof(int32_t));
        --p.length;
        return;
    }
    if (p.length == p.alloc) poly_fit_length(p, p.alloc < 4 ? 4 : p.alloc + p.alloc / 2);
    std::memmove(p.exps + (lo + 1) * w, p.exps + lo * w, (p.length - lo) * w * sizeof(uint64_t));
    std::memmove(p.coefs + lo + 1, p.coefs + lo, (p.length - lo) * sizeof(int32_t));
    std::memcpy(p.exps + lo * w, m, w * sizeof(uint64_t));
    p.coefs[lo] = c;
    ++p.length;
}

void poly_add_term(Poly& p, int32_t c, const Exponents& e) {
    if (c == 0) return;
    uint64_t m[MAX_WORDS];
    pack_for(p, e, m);
    poly_add_term_packed(p, c, m);
}

void poly_push_term(Poly& p, int32_t c, const Exponents& e) {
    if (c == 0) return;
    uint64_t m[MAX_WORDS];
    pack_for(p, e, m);
    poly_append_grow(p, c, m);
}
