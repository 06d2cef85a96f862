// factor/reduced_factor.cpp: a factor of a polynomial in powers of v^g, found by writing it in an
// auxiliary variable "@" that stands for v^i, for the divisors i of g from the smallest up.
//
// The polynomial in "@" is the same list of coefficients with every exponent of v divided by i
// (read as unsigned 16-bit numbers); the one-variable searches run on those arrays, so P itself
// is never rewritten. "@" is still registered, as a temporary for the rest of the statement.
#include "factor/search.h"
#include "vars/vartable.h"

namespace {

// Puts v^(i*j) in place of @^j: the factor c2 @^2 + c1 @ + c0 in v (a 16-bit product).
Poly expanded(int16_t v, uint32_t i, int32_t c2, int32_t c1, int32_t c0) {
    Exponents mono = ZERO_EXPONENTS;
    Poly factor;
    mono[static_cast<size_t>(v)] = static_cast<int16_t>(static_cast<uint16_t>(2u * i));
    poly_add_term(factor, c2, mono);
    mono[static_cast<size_t>(v)] = static_cast<int16_t>(static_cast<uint16_t>(i));
    poly_add_term(factor, c1, mono);
    poly_add_term(factor, c0, ZERO_EXPONENTS);
    return factor;
}

}  // namespace

Poly reduced_factor(const Poly& f, int16_t v) {
    if (poly_is_zero(f)) return Poly{};
    FinderTerms t;
    finder_terms(f, v, -1, t);
    uint32_t g = static_cast<uint16_t>(t.ex[0]);
    for (int16_t exp : t.ex) {
        const uint32_t e = static_cast<uint16_t>(exp);
        if (e != 0 && g != 0) g = static_cast<uint16_t>(gcd(static_cast<int32_t>(g), static_cast<int32_t>(e)));
    }
    if (g <= 1) return Poly{};
    if (var_lookup("@", VAR_MODE_REFERENCE, nullptr) < 0) return Poly{};  // the table is full and has said so
    FinderTerms reduced = t;
    LineTerms line;
    for (uint32_t i = 2; i <= g; ++i) {
        if (g % i != 0) continue;
        for (size_t j = 0; j < t.ex.size(); ++j)
            reduced.ex[j] = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint16_t>(t.ex[j]) / i));
        const int16_t r = reduced.ex[0];
        int32_t a[5];
        if (r == 2) {
            int32_t c1, c0;
            if (coefficients_by_exponent(reduced.coef, reduced.ex, 2, a) && quadratic_split(a, c1, c0))
                return expanded(v, i, 0, c1, c0);
            continue;
        }
        int32_t p, q, s;
        if (r == 4 && coefficients_by_exponent(reduced.coef, reduced.ex, 4, a) && quartic_irreducible_split(a, p, q, s))
            return expanded(v, i, p, q, s);
        // The linear search on the polynomial in "@", as linear_factor runs it.
        int32_t cst = 0;
        for (size_t j = 0; j < reduced.ex.size(); ++j)
            if (reduced.ex[j] == 0 && reduced.other[j] == 0) cst = wrap_abs(reduced.coef[j]);
        line_terms(reduced, false, 0, line);
        int32_t den, root;
        if (first_rational_root(line, wrap_abs(reduced.coef[0]), cst, den, root)) {
            const int32_t h = gcd(root, den);
            return expanded(v, i, 0, wrap_div(den, h), wrap_div(wrap_neg(root), h));
        }
    }
    return Poly{};
}
