// factor/terms.cpp: the one place where the finders and the driver read a polynomial's terms;
// everything else works on the plain arrays filled here.
#include "factor/factor.h"

void finder_terms(const Poly& p, int16_t x, int16_t y, FinderTerms& out) {
    out.coef.assign(p.coefs, p.coefs + p.length);
    out.ex.resize(p.length);
    out.ey.resize(p.length);
    out.other.resize(p.length);
    const int slots = poly_slots(p);
    for (size_t t = 0; t < p.length; ++t) {
        out.ex[t] = poly_exponent(p, t, x);
        out.ey[t] = y < 0 ? int16_t{0} : poly_exponent(p, t, y);
        bool other = false;
        for (int i = 0; i < slots && !other; ++i)
            other = i != x && i != y && poly_exponent(p, t, i) != 0;
        out.other[t] = other;
    }
}

int32_t leading_coefficient(const Poly& p) { return poly_is_zero(p) ? 0 : p.coefs[0]; }

int16_t leading_degree(const Poly& p) { return poly_is_zero(p) ? int16_t{0} : poly_term_degree(p, 0); }

bool has_one_term(const Poly& p) { return p.length == 1; }

bool constant_value(const Poly& p, int32_t& c) {
    if (!has_one_term(p) || !poly_term_is_constant(p, 0)) return false;
    c = p.coefs[0];
    return true;
}
