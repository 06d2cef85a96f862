// poly/divide.cpp: division by leading terms with truncating coefficient division.
#include <vector>

#include "interp/texts.h"
#include "poly/engine.h"

// r -= kappa * x^E * d, as one merge.
static void subtract_row(Poly& r, Poly d, int32_t kappa, const Exponents& E) {
    Poly row = nullptr;
    Term** link = &row;
    for (const Term* t = d; t != nullptr; t = t->next) {
        Term* n = term_take();
        n->next = nullptr;
        n->coef = wrap_mul(wrap_neg(t->coef), kappa);
        for (size_t i = 0; i < static_cast<size_t>(MAX_VARIABLES); ++i)
            n->exps[i] = wrap_add16(t->exps[i], E[i]);
        *link = n;
        link = &n->next;
    }
    if (!is_sorted_strictly(row)) {
        std::vector<Term*> terms;
        for (Term* t = row; t != nullptr; t = t->next) terms.push_back(t);
        row = canonical_from_terms(terms);
    }
    merge_into(r, row);
}

Poly poly_divide(Poly& r, Poly d) {
    if (d == nullptr) {
        report_error(MSG_DIVISION_BY_ZERO);
        return nullptr;  // r stays the dividend
    }
    Poly q = nullptr;
    if (r == nullptr) return q;
    const Exponents& D = d->exps;
    const int32_t delta = d->coef;
    Exponents L;
    exponents_copy(L, r->exps);
    for (;;) {
        if (!monomial_divides(L, D)) break;
        const int32_t lambda = r->coef;
        if (magnitude(lambda) >= magnitude(delta)) {
            Exponents E;
            for (size_t i = 0; i < static_cast<size_t>(MAX_VARIABLES); ++i) E[i] = wrap_sub16(L[i], D[i]);
            const int32_t kappa = wrap_div(lambda, delta);
            poly_add_term(q, kappa, E);
            subtract_row(r, d, kappa, E);
        }
        // A leading coefficient smaller in magnitude than the divisor's ends the division.
        if (wrap_div(lambda, delta) == 0 || r == nullptr) break;
        exponents_copy(L, r->exps);
    }
    return q;
}

Poly poly_quotient(Poly a, Poly b) {
    Poly work = nullptr;
    poly_copy(work, a);
    Poly q = poly_divide(work, b);
    poly_release(work);
    return q;
}

Poly poly_remainder(Poly a, Poly b) {
    Poly work = nullptr;
    poly_copy(work, a);
    Poly q = poly_divide(work, b);
    poly_release(q);
    return work;
}
