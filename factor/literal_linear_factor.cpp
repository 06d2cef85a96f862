// factor/literal_linear_factor.cpp: the linear finder with its root search walking every integer
// up to the bounds.
#include "factor/literal.h"

Poly literal::linear_factor(const Poly& f, int16_t v) {
    if (poly_is_zero(f)) return Poly{};
    FinderTerms t;
    finder_terms(f, v, -1, t);
    int32_t cst = 0;
    for (size_t j = 0; j < t.coef.size(); ++j)
        if (t.ex[j] == 0 && t.other[j] == 0) cst = wrap_abs(t.coef[j]);
    LineTerms line;
    line_terms(t, false, 0, line);
    int32_t q, s;
    if (!literal::first_rational_root(line, wrap_abs(t.coef[0]), cst, q, s)) return Poly{};
    const int32_t g = gcd(s, q);
    Poly factor;
    poly_add_term(factor, wrap_div(q, g), unit_monomial(v));
    poly_add_term(factor, wrap_div(wrap_neg(s), g), ZERO_EXPONENTS);
    return factor;
}
