// factor/divides_exactly.cpp: one division of a polynomial by a candidate factor, which tells
// whether it divides and gives the quotient at the same time.
#include <utility>

#include "factor/search.h"

bool divides_exactly(const Poly& p, const Poly& d, Poly* quotient) {
    Poly rest;
    poly_copy(rest, p);
    Poly q = poly_divide(rest, d);
    const bool exact = poly_is_zero(rest);
    if (exact && quotient != nullptr) *quotient = std::move(q);
    return exact;
}
