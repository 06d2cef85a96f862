// poly/arith.cpp: comparison, copy, addition and subtraction, each one linear walk or merge.
#include <algorithm>

#include "poly/engine.h"

size_t poly_length(Poly p) {
    size_t n = 0;
    for (; p != nullptr; p = p->next) ++n;
    return n;
}

int poly_compare(Poly a, Poly b) {
    while (a != nullptr && b != nullptr) {
        int order = monomial_compare(a->exps, b->exps);
        if (order == 0 && a->coef == b->coef) {
            a = a->next;
            b = b->next;
            continue;
        }
        if (order < 0 || a->coef < b->coef) return -1;
        return 1;
    }
    if (a == nullptr && b == nullptr) return 0;
    return a == nullptr ? -1 : 1;
}

bool is_sorted_strictly(Poly p) {
    if (p == nullptr) return true;
    for (; p->next != nullptr; p = p->next)
        if (monomial_compare(p->exps, p->next->exps) >= 0) return false;
    return true;
}

void merge_into(Poly& d, Poly& src) {
    Term** link = &d;
    Term* s = src;
    src = nullptr;
    while (s != nullptr) {
        Term* next_s = s->next;
        if (s->coef == 0) {  // a product that vanished modulo 2^32 adds nothing
            s->next = nullptr;
            poly_release(s);
            s = next_s;
            continue;
        }
        // Skip the terms of d that sort before s.
        int order = 1;
        while (*link != nullptr && (order = monomial_compare((*link)->exps, s->exps)) < 0)
            link = &(*link)->next;
        if (*link == nullptr || order > 0) {  // s goes in front of *link
            s->next = *link;
            *link = s;
            link = &s->next;
        } else {  // equal monomials: sum into d's node, give s back
            Term* t = *link;
            t->coef = wrap_add(t->coef, s->coef);
            s->next = nullptr;
            poly_release(s);
            if (t->coef == 0) {
                *link = t->next;
                t->next = nullptr;
                poly_release(t);
            } else {
                link = &t->next;
            }
        }
        s = next_s;
    }
}

Poly canonical_from_terms(std::vector<Term*>& terms) {
    std::sort(terms.begin(), terms.end(),
              [](const Term* a, const Term* b) { return monomial_compare(a->exps, b->exps) < 0; });
    Poly result = nullptr;
    Term** link = &result;  // where the next distinct monomial is linked
    Term* last = nullptr;   // the node of the current monomial, not yet linked
    auto settle = [&]() {   // links last, or gives it back when its sum vanished
        if (last == nullptr) return;
        if (last->coef == 0) {
            poly_release(last);
        } else {
            *link = last;
            link = &last->next;
        }
    };
    for (Term* t : terms) {
        t->next = nullptr;
        if (last != nullptr && monomial_compare(last->exps, t->exps) == 0) {
            last->coef = wrap_add(last->coef, t->coef);
            poly_release(t);
            continue;
        }
        settle();
        last = t;
    }
    settle();
    *link = nullptr;
    terms.clear();
    return result;
}

void poly_copy(Poly& d, Poly s) {
    poly_release(d);
    Term** link = &d;
    for (; s != nullptr; s = s->next) {
        Term* t = new_term(s->coef, s->exps);
        *link = t;
        link = &t->next;
    }
}

// Builds a sorted list of fresh nodes holding sign*s, then merges it into d.
static void add_scaled(Poly& d, Poly s, bool negate) {
    Poly row = nullptr;
    Term** link = &row;
    for (; s != nullptr; s = s->next) {
        Term* t = new_term(negate ? wrap_neg(s->coef) : s->coef, s->exps);
        *link = t;
        link = &t->next;
    }
    merge_into(d, row);
}

void poly_add(Poly& d, Poly s) { add_scaled(d, s, false); }
void poly_add_move(Poly& d, Poly& s) { merge_into(d, s); }
void poly_sub(Poly& d, Poly s) { add_scaled(d, s, true); }
