// factor/quartic_factor.cpp: a quadratic factor p v^2 + q v + r of a quartic
// A4 v^4 + A3 v^3 + A2 v^2 + A1 v + A0, searched over the divisors p of A4 and r of |A0|
// (factor/quartic_search.cpp); the first candidate accepted is returned only when its
// discriminant is negative.
#include "factor/search.h"

// Only an irreducible quadratic is returned; a first candidate with real roots ends the search
// with nothing.
bool quartic_irreducible_split(const int32_t* a, int32_t& p, int32_t& q, int32_t& r) {
    return quartic_split(a, p, q, r) && wrap_sub(wrap_mul(q, q), wrap_mul(wrap_mul(4, p), r)) < 0;
}

Poly quartic_factor(const Poly& f, int16_t v) {
    FinderTerms t;
    finder_terms(f, v, -1, t);
    int32_t a[5];
    int32_t p, q, r;
    if (!coefficients_by_exponent(t.coef, t.ex, 4, a) || !quartic_irreducible_split(a, p, q, r)) return Poly{};
    Exponents mono = ZERO_EXPONENTS;
    mono[static_cast<size_t>(v)] = 2;
    Poly factor;
    poly_add_term(factor, p, mono);
    mono[static_cast<size_t>(v)] = 1;
    poly_add_term(factor, q, mono);
    poly_add_term(factor, r, ZERO_EXPONENTS);
    return factor;
}
