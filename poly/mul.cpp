// poly/mul.cpp: multiplication. Each term of a times b forms one row; a row is sorted when no
// exponent wraps, and is sorted here otherwise; the rows are merged into the result one by one.
#include <vector>

#include "poly/engine.h"

// The row s*b as fresh nodes, sorted and without repeated monomials (zero products kept, the
// merge drops them).
static Poly make_row(const Term* s, Poly b) {
    Poly row = nullptr;
    Term** link = &row;
    for (const Term* t = b; t != nullptr; t = t->next) {
        Term* n = term_take();
        n->next = nullptr;
        n->coef = wrap_mul(s->coef, t->coef);
        for (size_t i = 0; i < static_cast<size_t>(MAX_VARIABLES); ++i)
            n->exps[i] = wrap_add16(s->exps[i], t->exps[i]);
        *link = n;
        link = &n->next;
    }
    if (!is_sorted_strictly(row)) {  // an exponent or a degree wrapped: sort the row
        std::vector<Term*> terms;
        for (Term* t = row; t != nullptr; t = t->next) terms.push_back(t);
        row = canonical_from_terms(terms);
    }
    return row;
}

Poly poly_mul(Poly a, Poly b) {
    Poly result = nullptr;
    if (a == nullptr || b == nullptr) return result;
    for (const Term* s = a; s != nullptr; s = s->next) {
        Poly row = make_row(s, b);
        merge_into(result, row);
    }
    return result;
}
