// factor/divides_exactly.cpp: one division of a polynomial by a candidate factor, which tells
// whether it divides and gives the quotient at the same time.
#include "factor/search.h"

bool divides_exactly(Poly p, Poly d, Poly* quotient) {
    Poly rest = nullptr;
    poly_copy(rest, p);
    Poly q = poly_divide(rest, d);
    const bool exact = rest == nullptr;
    poly_release(rest);
    if (exact && quotient != nullptr) {
        *quotient = q;
    } else {
        poly_release(q);
    }
    return exact;
}
