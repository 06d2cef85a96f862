// poly/insert.cpp: the insertion of one term, by a walk from the first term.
#include "poly/poly.h"

Term* new_term(int32_t c, const Exponents& e) {
    Term* t = term_take();
    t->next = nullptr;
    t->coef = c;
    exponents_copy(t->exps, e);
    return t;
}

void poly_add_term(Poly& p, int32_t c, const Exponents& e) {
    if (c == 0) return;
    Term** link = &p;
    while (*link != nullptr) {
        Term* t = *link;
        int order = monomial_compare(e, t->exps);
        if (order < 0) break;  // e sorts before t: the new term goes here
        if (order == 0) {
            t->coef = wrap_add(t->coef, c);
            if (t->coef == 0) {  // the sum vanished: unlink the node, give it back alone
                *link = t->next;
                t->next = nullptr;
                poly_release(t);
            }
            return;
        }
        link = &t->next;
    }
    Term* fresh = new_term(c, e);
    fresh->next = *link;
    *link = fresh;
}
