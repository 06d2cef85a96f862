// factor/census.cpp: the variable census, the content and the monomial factor of a polynomial.
#include "factor/factor.h"

// Walks a polynomial's terms to find which variables occur, the coefficients' common divisor and
// each variable's lowest power; factor_command divides out the last two as one term before the
// census picks a finder.
bool count_variables(const Poly& p, int16_t& first, int16_t& second) {
    first = -1;
    second = -1;
    for (size_t t = 0; t < p.length; ++t) {
        for (int i = 0; i < poly_slots(p); ++i) {
            if (poly_exponent(p, t, i) == 0 || i == first || i == second) continue;
            if (first == -1) {
                first = static_cast<int16_t>(i);
            } else if (second == -1) {
                second = static_cast<int16_t>(i);
            } else {
                return false;  // a third variable
            }
        }
    }
    return true;
}

int32_t poly_content(const Poly& p) {
    if (poly_is_zero(p)) return 0;
    int32_t g = p.coefs[0];  // a one-term polynomial keeps its sign
    // For -6x + 4 the gcd turns -6 into 2, while -6x alone stays -6.
    for (size_t t = 1; t < p.length; ++t) g = gcd(g, p.coefs[t]);
    return g;
}

void monomial_factor(const Poly& p, Exponents& out) {
    if (poly_is_zero(p)) return;
    poly_term_exponents(p, 0, out);
    for (size_t t = 1; t < p.length; ++t)
        for (int i = 0; i < poly_slots(p); ++i) {
            const int16_t e = poly_exponent(p, t, i);
            // For x^3 y + x^2 the minimum goes from (3, 1) to (2, 0); an exponent of -1 counts as
            // 65535.
            if (static_cast<uint16_t>(e) < static_cast<uint16_t>(out[static_cast<size_t>(i)])) out[static_cast<size_t>(i)] = e;
        }
}

Exponents unit_monomial(int16_t slot) {
    Exponents m = ZERO_EXPONENTS;
    // The slot must not be negative: -1, the census's mark for none, would become a huge index.
    m[static_cast<size_t>(slot)] = 1;
    return m;
}
