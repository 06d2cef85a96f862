// poly/compare.cpp: comparison, term by term from the leading terms.
#include <algorithm>

#include "poly/engine.h"

// Brings both polynomials to the union of their variables, so monomials share one word layout,
// then walks the terms in step; 0 means every term agrees.
int poly_compare(const Poly& a, const Poly& b) {
    Poly spare_a, spare_b;
    const VarSet vars = vars_union(a.vars, b.vars);
    const Poly& x = poly_at_vars(a, vars, spare_a);
    const Poly& y = poly_at_vars(b, vars, spare_b);
    const int words = x.words;
    size_t i = 0;
    for (; i < x.length && i < y.length; ++i) {
        const int order = monomial_compare(poly_monomial(x, i), poly_monomial(y, i), words);
        if (order == 0 && x.coefs[i] == y.coefs[i]) continue;
        if (order < 0 || x.coefs[i] < y.coefs[i]) return -1;
        return 1;
    }
    if (i == x.length && i == y.length) return 0;
    // One ran out with all its terms matched, and the shorter sorts first: lengths 2 and 3 give
    // -1, and zero precedes any nonzero polynomial.
    return i == x.length ? -1 : 1;
}
