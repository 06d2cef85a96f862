// poly/divide.cpp: division by leading terms with truncating coefficient division, dispatched
// by the operands' shape.
//
// The loop only ever looks at the leading term of the remainder: while the divisor's leading
// monomial D divides the remainder's leading monomial L and the remainder's leading coefficient
// is at least as large in magnitude as the divisor's, the quotient gains the term
// (lambda / delta) x^(L - D) and that multiple of the divisor is subtracted from the remainder.
// Without wrapping exponents every pass moves the leading monomial down the order, which lets
// the remainder live in a heap of rows or in a dense array; with them the loop runs on an array,
// as written, and a bound on passes that do not move down ends cycles. No method copies the
// dividend: each reads it where it is and builds the remainder beside it.
#include <algorithm>

#include "base/texts.h"
#include "poly/engine.h"

void divide_using(const Poly& a0, const Poly& d0, Poly* q, Poly* r, DivMethod method, DivMethod* used) {
    if (used != nullptr) *used = DivMethod::list;
    if (a0.length == 0) {
        if (q != nullptr) poly_release(*q);
        if (r != nullptr) poly_release(*r);
        return;
    }
    Poly spare_a, spare_d;
    const int words = std::max(a0.words, d0.words);
    const Poly& a = poly_at_width(a0, words, spare_a);
    const Poly& d = poly_at_width(d0, words, spare_d);
    if (method != DivMethod::list) {
        // A few terms are divided faster by the plain loop than the others can be set up.
        const bool worth_it = method != DivMethod::automatic || (d.length > 1 && a.length > 8);
        if (worth_it && method != DivMethod::heap && divide_dense(a, d, q, r, method == DivMethod::automatic)) {
            if (used != nullptr) *used = DivMethod::dense;
            return;
        }
        if (worth_it && method != DivMethod::dense && divide_heap(a, d, q, r)) {
            if (used != nullptr) *used = DivMethod::heap;
            return;
        }
    }
    divide_list(a, d, q, r);
}

Poly poly_divide(Poly& r, const Poly& d) {
    Poly q;
    if (d.length == 0) {
        report_error(MSG_DIVISION_BY_ZERO);
        return q;  // r stays the dividend
    }
    divide_using(r, d, &q, &r, DivMethod::automatic);
    return q;
}

Poly poly_quotient(const Poly& a, const Poly& b) {
    Poly q;
    if (b.length == 0) {
        report_error(MSG_DIVISION_BY_ZERO);
        return q;
    }
    divide_using(a, b, &q, nullptr, DivMethod::automatic);
    return q;
}

Poly poly_remainder(const Poly& a, const Poly& b) {
    Poly r;
    if (b.length == 0) {
        report_error(MSG_DIVISION_BY_ZERO);
        poly_copy(r, a);
        return r;
    }
    divide_using(a, b, nullptr, &r, DivMethod::automatic);
    return r;
}
