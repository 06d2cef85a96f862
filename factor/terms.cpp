// factor/terms.cpp: the one place where the finders and the driver read a polynomial's terms;
// everything else works on the plain arrays filled here.
#include "factor/factor.h"

void finder_terms(Poly p, int16_t x, int16_t y, FinderTerms& out) {
    out.coef.clear();
    out.ex.clear();
    out.ey.clear();
    out.other.clear();
    const size_t span = static_cast<size_t>(exps_span);
    for (const Term* t = p; t != nullptr; t = t->next) {
        out.coef.push_back(t->coef);
        out.ex.push_back(t->exps[static_cast<size_t>(x)]);
        out.ey.push_back(y < 0 ? int16_t{0} : t->exps[static_cast<size_t>(y)]);
        bool other = false;
        for (size_t i = 0; i < span; ++i)
            other = other || (t->exps[i] != 0 && static_cast<int>(i) != x && static_cast<int>(i) != y);
        out.other.push_back(other);
    }
}

int32_t leading_coefficient(Poly p) { return p == nullptr ? 0 : p->coef; }

int16_t leading_degree(Poly p) { return p == nullptr ? int16_t{0} : total_degree(p->exps); }

bool has_one_term(Poly p) { return p != nullptr && p->next == nullptr; }

bool constant_value(Poly p, int32_t& c) {
    if (p == nullptr || p->next != nullptr || monomial_compare(p->exps, ZERO_EXPONENTS) != 0) return false;
    c = p->coef;
    return true;
}
