// poly/substitute.cpp: one pass of substitution of the defined variables.
#include <vector>

#include "interp/vartable.h"
#include "poly/engine.h"

// acc := acc * factor; both released or moved, acc becomes the product.
static void multiply_into(Poly& acc, Poly& factor) {
    Poly product = poly_mul(acc, factor);
    poly_release(acc);
    poly_release(factor);
    acc = product;
}

Poly poly_substitute(Poly p) {
    // Each term is rebuilt as its coefficient times, for every variable in it, the variable's
    // value raised to the exponent, or the variable itself. The rebuilt terms are summed at once
    // at the end: the sum does not depend on the order in which terms are added.
    std::vector<Term*> pieces;
    for (const Term* t = p; t != nullptr; t = t->next) {
        Poly acc = nullptr;
        poly_add_term(acc, t->coef, ZERO_EXPONENTS);
        for (int i = 0; i < exps_span; ++i) {  // every slot, so a bad power is reported as it would be
            int16_t e = t->exps[static_cast<size_t>(i)];
            if (e == 0) continue;
            Poly factor = nullptr;
            if (var_table[i].kind == VAR_DEFINED) {
                factor = poly_pow(var_table[i].value, e);
            } else {
                Exponents single;
                exponents_copy(single, ZERO_EXPONENTS);
                single[static_cast<size_t>(i)] = e;
                poly_add_term(factor, 1, single);
            }
            multiply_into(acc, factor);
        }
        for (Term* u = acc; u != nullptr;) {
            Term* next = u->next;
            pieces.push_back(u);
            u = next;
        }
    }
    return canonical_from_terms(pieces);
}
