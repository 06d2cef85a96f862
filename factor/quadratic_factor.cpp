// factor/quadratic_factor.cpp: a quadratic A2 v^2 + A1 v + A0 split by the quadratic formula when
// its discriminant is a perfect square.
#include <cmath>

#include "factor/factor.h"

Poly quadratic_factor(const Poly& f, int16_t v) {
    int32_t a[3] = {0, 0, 0};  // a[e]: the coefficient of v^e
    for (size_t t = 0; t < f.length; ++t) {
        int16_t e = poly_exponent(f, t, v);
        if (e < 0 || e > 2) return Poly{};
        a[e] = f.coefs[t];
    }
    const int32_t twice_a2 = wrap_mul(2, a[2]);
    if (twice_a2 == 0) return Poly{};  // A2 is 0 or -2^31: no leading coefficient to divide by
    const int32_t d = wrap_sub(wrap_mul(a[1], a[1]), wrap_mul(wrap_mul(4, a[2]), a[0]));
    if (d < 0) return Poly{};
    const int32_t s = static_cast<int32_t>(std::sqrt(static_cast<double>(d)));  // below 46341
    if (wrap_mul(s, s) != d) return Poly{};
    const int32_t root_num = wrap_sub(s, a[1]);  // the root (s - A1) / (2 A2)
    const int32_t g = gcd(root_num, twice_a2);   // not 0, since 2 A2 is not
    const Exponents mono = unit_monomial(v);
    Poly factor;
    poly_add_term(factor, wrap_div(twice_a2, g), mono);
    poly_add_term(factor, wrap_neg(wrap_div(root_num, g)), ZERO_EXPONENTS);
    return factor;
}
