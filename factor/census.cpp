// factor/census.cpp: the variable census, the content and the monomial factor of a polynomial.
#include "factor/factor.h"

bool count_variables(Poly p, int16_t& first, int16_t& second) {
    first = -1;
    second = -1;
    for (const Term* t = p; t != nullptr; t = t->next) {
        for (int i = 0; i < MAX_VARIABLES; ++i) {
            if (t->exps[static_cast<size_t>(i)] == 0 || i == first || i == second) continue;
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

int32_t poly_content(Poly p) {
    if (p == nullptr) return 0;
    int32_t g = p->coef;  // a one-term polynomial keeps its sign
    for (const Term* t = p->next; t != nullptr; t = t->next) g = gcd(g, t->coef);
    return g;
}

void monomial_factor(Poly p, Exponents& out) {
    if (p == nullptr) return;
    exponents_copy(out, p->exps);
    for (const Term* t = p->next; t != nullptr; t = t->next)
        for (size_t i = 0; i < static_cast<size_t>(MAX_VARIABLES); ++i)
            if (static_cast<uint16_t>(t->exps[i]) < static_cast<uint16_t>(out[i])) out[i] = t->exps[i];
}

Exponents unit_monomial(int16_t slot) {
    Exponents m;
    exponents_copy(m, ZERO_EXPONENTS);
    m[static_cast<size_t>(slot)] = 1;
    return m;
}
