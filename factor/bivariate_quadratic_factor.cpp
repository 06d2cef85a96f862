// factor/bivariate_quadratic_factor.cpp: a linear factor of a two-variable polynomial of total
// degree 2, a20 x^2 + a11 xy + a02 y^2 + a10 x + a01 y + a00. The part without x is split into
// G (P1 y + Q1)(R1 y + S1) by its discriminant; then a divisor k of a20 G distributes the x terms.
#include <cmath>
#include <utility>

#include "factor/search.h"

namespace {

Poly linear_poly(int16_t x, int32_t cx, int16_t y, int32_t cy, int32_t c0) {
    Poly f = nullptr;
    poly_add_term(f, cx, unit_monomial(x));
    poly_add_term(f, cy, unit_monomial(y));
    poly_add_term(f, c0, ZERO_EXPONENTS);
    return f;
}

// Neither square present: a11 xy + a10 x + a01 y + a00, tried as g x + (g a01) / a11, which is
// kept when it divides P; the quotient of that division is handed back.
Poly mixed_fallback(Poly f, int16_t x, int32_t a11, int32_t a10, int32_t a01, Poly* quotient) {
    if (a11 == 0) return nullptr;
    const int32_t g = a10 == 0 ? wrap_abs(a11) : gcd(a11, a10);
    Poly candidate = nullptr;
    poly_add_term(candidate, g, unit_monomial(x));
    poly_add_term(candidate, wrap_div(wrap_mul(g, a01), a11), ZERO_EXPONENTS);
    if (divides_exactly(f, candidate, quotient)) return candidate;
    poly_release(candidate);
    return nullptr;
}

}  // namespace

Poly bivariate_quadratic_factor(Poly f, int16_t x, int16_t y, Poly* quotient) {
    FinderTerms t;
    finder_terms(f, x, y, t);
    int32_t a20 = 0, a11 = 0, a02 = 0, a10 = 0, a01 = 0, a00 = 0;
    for (size_t j = 0; j < t.coef.size(); ++j) {
        const int ex = t.ex[j];
        const int ey = t.ey[j];
        const int32_t c = t.coef[j];
        if (ex == 2 && ey == 0) a20 = c;
        else if (ex == 1 && ey == 1) a11 = c;
        else if (ex == 0 && ey == 2) a02 = c;
        else if (ex == 1 && ey == 0) a10 = c;
        else if (ex == 0 && ey == 1) a01 = c;
        else if (ex == 0 && ey == 0) a00 = c;
        else return nullptr;
    }
    if (a20 == 0 && a02 != 0) {  // from here on x names the slot whose square is present
        std::swap(x, y);
        std::swap(a20, a02);
        std::swap(a10, a01);
    }
    if (a20 == 0) return mixed_fallback(f, x, a11, a10, a01, quotient);

    int32_t g = 1;  // the content of the part without x
    if (a02 != 0) {
        g = a02;
        if (a01 != 0) g = gcd(g, a01);
        if (a00 != 0) g = gcd(g, a00);
        if (a01 == 0 && a00 == 0) g = wrap_abs(a02);
    }
    int32_t p1, q1, r1, s1;  // a02 y^2 + a01 y + a00 = G (P1 y + Q1)(R1 y + S1)
    if (a02 != 0) {
        const int32_t delta = wrap_sub(wrap_mul(a01, a01), wrap_mul(wrap_mul(4, a02), a00));
        if (delta < 0) return nullptr;
        const int32_t s = static_cast<int32_t>(std::sqrt(static_cast<double>(delta)));
        if (wrap_mul(s, s) != delta) return nullptr;
        if (wrap_sub(s, a01) == 0) {
            p1 = 1;
            q1 = 0;
            r1 = wrap_div(a02, g);
            s1 = wrap_div(a01, g);
        } else {
            // A divisor that has wrapped to 0 leaves no decomposition to search with.
            const int32_t twice = wrap_mul(2, a02);
            if (twice == 0) return nullptr;
            const int32_t h = gcd(wrap_sub(s, a01), twice);
            p1 = wrap_div(wrap_abs(twice), h);
            if (p1 == 0) return nullptr;
            q1 = wrap_div(wrap_mul(wrap_sub(a01, s), p1), twice);
            if (q1 == 0) return nullptr;
            r1 = wrap_div(wrap_div(a02, p1), g);
            s1 = wrap_div(wrap_div(a00, q1), g);
        }
    } else {
        p1 = 0;
        q1 = 1;
        r1 = wrap_div(a01, g);
        s1 = wrap_div(a00, g);
    }

    const int32_t big_m = wrap_mul(a20, g);
    std::vector<int32_t> ks;
    divisors_ascending(big_m, ks);  // nothing when a20 G < 1
    for (int32_t k : ks) {
        const int32_t beta = wrap_div(big_m, k);
        const int32_t bc = wrap_add(wrap_mul(beta, p1), wrap_mul(k, r1));
        const int32_t dc = wrap_add(wrap_mul(beta, q1), wrap_mul(k, s1));
        if (bc == a11 && dc == a10) {
            const int32_t h3 = gcd(k, g);
            return linear_poly(x, wrap_div(k, h3), y, wrap_div(wrap_mul(p1, g), h3), wrap_div(wrap_mul(q1, g), h3));
        }
        if (bc == wrap_neg(a11) && dc == wrap_neg(a10)) {
            const int32_t h4 = gcd(beta, g);
            return linear_poly(x, wrap_div(beta, h4), y, wrap_div(wrap_neg(wrap_mul(r1, g)), h4),
                               wrap_div(wrap_neg(wrap_mul(s1, g)), h4));
        }
    }
    return nullptr;
}
