// poly/term.cpp: a polynomial of one term, laid out on its one variable.
#include "poly/engine.h"

Poly poly_term(int32_t c, int slot, int16_t e) {
    Poly t;
    if (c == 0) return t;
    const bool variable = slot >= 0 && e != 0;
    poly_reset(t, 1, 1);
    uint64_t m[1] = {};
    if (variable) {
        t.vars.add(slot);
        monomial_set_lane(m, 1, e);
        monomial_set_lane(m, 0, e);  // the degree
    }
    poly_append(t, c, m);
    return t;
}
