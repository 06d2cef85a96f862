// poly/add.cpp: negation, addition and subtraction, each one pass or one merge.
#include "poly/engine.h"

void poly_merge(Poly& out, const Poly& a, const Poly& b, bool negate_b) {
    const int words = a.words;
    poly_reset(out, words, a.length + b.length);
    out.vars = a.vars;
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

// d += s (negated when asked), merged in place from the last terms up: d's arrays grow by s's
// length, and each step moves the later of the two last terms not yet taken to the end of what is
// left free, which never overtakes the terms of d still to be read. Equal monomials are summed
// and zero sums dropped, so the merged terms may end above the place they started from; they then
// move down to close the gap. Only the part of d from s's first term on is written, so adding a
// short polynomial to a long one costs about the short one's length and takes no second array.
// s may be in 8-bit lanes on d's set: each of its terms is then widened as it is taken.
void merge_into(Poly& d, const Poly& s, bool negate) {
    const size_t w = static_cast<size_t>(d.words);
    size_t i = d.length, j = s.length;  // the terms of d and s not yet taken: 0 .. i-1, 0 .. j-1
    poly_fit_length(d, i + j);
    size_t k = i + j;                   // the merged terms are k .. i+j-1
    const size_t end = k;
    const bool narrow = s.lane_bits == 8;
    uint64_t wide[MAX_WORDS];
    while (j > 0) {
        const uint64_t* ms = poly_monomial(s, j - 1);
        if (narrow) {
            monomial_from_narrow(ms, wide, d.words);
            ms = wide;
        }
        const int32_t cs = negate ? wrap_neg(s.coefs[j - 1]) : s.coefs[j - 1];
        const int order = i == 0 ? -1 : monomial_compare(poly_monomial(d, i - 1), ms, d.words);
        if (order < 0) {  // d's last term sorts before s's: s's goes last
            if (cs != 0) {
                --k;
                std::memcpy(d.exps + k * w, ms, w * sizeof(uint64_t));
                d.coefs[k] = cs;
            }
            --j;
            continue;
        }
        // d's last term goes last, summed with s's when the monomials are equal
        const int32_t c = order == 0 ? wrap_add(d.coefs[i - 1], cs) : d.coefs[i - 1];
        if (order == 0) --j;
        --i;
        if (c == 0) continue;
        --k;
        std::memmove(d.exps + k * w, d.exps + i * w, w * sizeof(uint64_t));
        d.coefs[k] = c;
    }
    if (k > i) {  // the gap that sums and dropped terms left closes
        std::memmove(d.exps + i * w, d.exps + k * w, (end - k) * w * sizeof(uint64_t));
        std::memmove(d.coefs + i, d.coefs + k, (end - k) * sizeof(int32_t));
    }
    d.length = i + (end - k);
}

void add_signed(Poly& d, const Poly& s, bool negate) {
    if (s.length == 0) return;
    if (d.length == 0 && !negate) {
        poly_copy(d, s);
        return;
    }
    Poly spare;
    poly_remap(d, vars_union(d.vars, s.vars));
    // s in 8-bit lanes on d's set is read as it is, not widened into a copy first.
    merge_into(d, s.lane_bits == 8 && s.vars == d.vars ? s : poly_at_vars(s, d.vars, spare), negate);
    poly_fit_terms(d);  // terms that cancelled leave room that a long-lived sum should not hold
}

}  // namespace

void poly_add(Poly& d, const Poly& s) { add_signed(d, s, false); }
void poly_sub(Poly& d, const Poly& s) { add_signed(d, s, true); }
