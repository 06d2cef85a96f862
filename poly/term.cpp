// poly/term.cpp: a polynomial of one term, packed at the width its variable needs.
#include "poly/engine.h"

Poly poly_term(int32_t c, int slot, int16_t e) {
    Poly t;
    if (c == 0) return t;
    const bool variable = slot >= 0 && e != 0;
    poly_reset(t, variable ? monomial_words_for(slot + 1) : 1, 1);
    uint64_t m[MAX_WORDS] = {};
    if (variable) {
        monomial_set_lane(m, slot + 1, e);
        monomial_set_lane(m, 0, e);  // the degree
    }
    poly_append(t, c, m);
    return t;
}
