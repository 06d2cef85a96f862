// factor/quadratic_factor.cpp: a quadratic A2 v^2 + A1 v + A0 split by the quadratic formula when
// its discriminant is a perfect square.
#include <cmath>

#include "factor/search.h"

bool coefficients_by_exponent(const std::vector<int32_t>& coef, const std::vector<int16_t>& exp, int top,
                              int32_t* a) {
    for (int e = 0; e <= top; ++e) a[e] = 0;
    for (size_t j = 0; j < coef.size(); ++j) {
        if (exp[j] < 0 || exp[j] > top) return false;
        a[exp[j]] = coef[j];
    }
    return true;
}

bool quadratic_split(const int32_t* a, int32_t& c1, int32_t& c0) {
    const int32_t twice_a2 = wrap_mul(2, a[2]);
    if (twice_a2 == 0) return false;  // A2 is 0 or -2^31: no leading coefficient to divide by
    const int32_t d = wrap_sub(wrap_mul(a[1], a[1]), wrap_mul(wrap_mul(4, a[2]), a[0]));
    if (d < 0) return false;
    const int32_t s = static_cast<int32_t>(std::sqrt(static_cast<double>(d)));  // below 46341
    if (wrap_mul(s, s) != d) return false;
    const int32_t root_num = wrap_sub(s, a[1]);  // the root (s - A1) / (2 A2)
    const int32_t g = gcd(root_num, twice_a2);   // not 0, since 2 A2 is not
    c1 = wrap_div(twice_a2, g);
    c0 = wrap_neg(wrap_div(root_num, g));
    return true;
}

Poly quadratic_factor(const Poly& f, int16_t v) {
    FinderTerms t;
    finder_terms(f, v, -1, t);
    int32_t a[3];
    int32_t c1, c0;
    if (!coefficients_by_exponent(t.coef, t.ex, 2, a) || !quadratic_split(a, c1, c0)) return Poly{};
    Poly factor;
    poly_add_term(factor, c1, unit_monomial(v));
    poly_add_term(factor, c0, ZERO_EXPONENTS);
    return factor;
}
