// poly/divide.cpp: division by leading terms with truncating coefficient division, dispatched
// by the operands' shape.
//
// The loop only ever looks at the leading term of the remainder: while the divisor's leading
// monomial D divides the remainder's leading monomial L and the remainder's leading coefficient
// is at least as large in magnitude as the divisor's, the quotient gains the term
// (lambda / delta) x^(L - D) and that multiple of the divisor is subtracted from the remainder.
// Without wrapping exponents every pass moves the leading monomial down the order, which lets
// the remainder live in a heap of rows or in a dense array; with them the loop runs on an array,
// as written, and a bound on passes that do not move down ends cycles. A divisor of one term
// changes only the remainder's leading term, so its division walks the dividend once, whatever
// the exponents. No method copies the dividend: each reads it where it is and builds the
// remainder beside it.
#include <algorithm>

#include "base/stack.h"
#include "base/texts.h"
#include "poly/engine.h"

namespace {

// The OR of p's words into any, and whether p is exact: no lane is negative and no degree has
// wrapped. When the slot lanes of the OR sum to at most MAX_EXACT_DEGREE no term's degree can pass it;
// otherwise the terms are looked at one by one.
bool exact_with_lanes(const Poly& p, uint64_t* any) {
    monomials_or(p.exps, p.length, p.words, any);
    int bound = 0;
    for (int w = 0; w < p.words; ++w) {
        if (any[w] & LANE_TOPS) return false;
        for (int k = w == 0 ? 1 : 0; k < 4; ++k) bound += static_cast<int>(any[w] >> (48 - 16 * k) & 0xFFFFu);
    }
    int max_degree = 0;
    return bound <= MAX_EXACT_DEGREE || poly_exact(p, max_degree);
}

// The division of a by d (not zero), laid out on one set, by the method asked for.
void divide_laid_out(const Poly& a, const Poly& d, Poly* q, Poly* r, DivMethod method, DivMethod* used) {
    if (d.length == 1 && (method == DivMethod::automatic || method == DivMethod::monomial)) {
        if (used != nullptr) *used = DivMethod::monomial;
        divide_monomial(a, d, q, r);
        return;
    }
    if (method != DivMethod::list && method != DivMethod::monomial) {
        // A few terms are divided faster by the plain loop than the others can be set up.
        const bool worth_it = method != DivMethod::automatic || (d.length > 1 && a.length > 8);
        uint64_t any_a[MAX_WORDS], any_d[MAX_WORDS];
        const bool exact = worth_it && exact_with_lanes(a, any_a) && exact_with_lanes(d, any_d);
        if (exact && method != DivMethod::heap &&
            divide_dense(a, d, any_a, any_d, q, r, method == DivMethod::automatic)) {
            if (used != nullptr) *used = DivMethod::dense;
            return;
        }
        if (exact && method != DivMethod::dense && divide_heap(a, d, any_a, any_d, q, r)) {
            if (used != nullptr) *used = DivMethod::heap;
            return;
        }
    }
    divide_list(a, d, q, r);
}

// The division of a dividend in 8-bit lanes on d's set, read as it is (a wide copy would hold
// the dividend twice over): by the dense array where automatic finds it pays, as for a wide
// dividend, else by the heap; false when neither applies, nothing changed.
bool divide_narrow(const Poly& a, const Poly& d, Poly* q, Poly* r, DivMethod method, DivMethod* used) {
    if (method != DivMethod::automatic && method != DivMethod::heap && method != DivMethod::dense) return false;
    if (d.length < 2 || (method == DivMethod::automatic && a.length <= 8)) return false;
    // The OR of the narrow words, spread to 16-bit lanes, is that of the wide ones. No lane is
    // negative; the degrees are true sums where the slot lanes' bounds add up to at most MAX_EXACT_DEGREE.
    uint64_t any_narrow[MAX_WORDS], any_a[MAX_WORDS], any_d[MAX_WORDS];
    monomials_or(a.exps, a.length, a.words, any_narrow);
    monomial_from_narrow(any_narrow, any_a, d.words);
    int bound = 0;
    for (int lane = 1; lane < 4 * d.words; ++lane) bound += static_cast<uint16_t>(monomial_lane(any_a, lane));
    if (bound > MAX_EXACT_DEGREE || !exact_with_lanes(d, any_d)) return false;
    if (method != DivMethod::heap && divide_dense(a, d, any_a, any_d, q, r, method == DivMethod::automatic)) {
        if (used != nullptr) *used = DivMethod::dense;
        return true;
    }
    if (method == DivMethod::dense || !divide_heap(a, d, any_a, any_d, q, r)) return false;
    if (used != nullptr) *used = DivMethod::heap;
    return true;
}

}  // namespace

void divide_using(const Poly& a0, const Poly& d0, Poly* q, Poly* r, DivMethod method, DivMethod* used) {
    if (used != nullptr) *used = DivMethod::list;
    if (a0.length == 0) {
        if (q != nullptr) poly_release(*q);
        if (r != nullptr) poly_release(*r);
        return;
    }
    Poly spare_a, spare_d;
    const VarSet vars = vars_union(a0.vars, d0.vars);
    const Poly& d = poly_at_vars(d0, vars, spare_d);
    const int words = d.words;
    // A dividend in 8-bit lanes on the set is widened only when the heap cannot read it as it is.
    const bool narrow = a0.lane_bits == 8 && a0.vars == vars;
    const Poly* a = narrow ? nullptr : &poly_at_vars(a0, vars, spare_a);
    if (method == DivMethod::automatic) {
        // Most divisions that divide nothing stop at the first term: no method is needed.
        uint64_t lead[MAX_WORDS];
        if (narrow) monomial_from_narrow(poly_monomial(a0, 0), lead, words);
        else std::memcpy(lead, poly_monomial(*a, 0), static_cast<size_t>(words) * sizeof(uint64_t));
        if (!monomial_divides(lead, poly_monomial(d, 0), words) || magnitude(a0.coefs[0]) < magnitude(d.coefs[0])) {
            if (q != nullptr) poly_release(*q);
            if (r != nullptr && r != &a0) poly_copy(*r, a0);
            return;
        }
    }
    if (!narrow || !divide_narrow(a0, d, q, r, method, used))
        divide_laid_out(narrow ? poly_at_vars(a0, vars, spare_a) : *a, d, q, r, method, used);
    if (q != nullptr) poly_set_vars(*q, vars);
    if (r != nullptr) poly_set_vars(*r, vars);
}

Poly poly_divide(Poly& r, const Poly& d) {
    Poly q;
    if (d.length == 0) {
        report_error(MSG_DIVISION_BY_ZERO);
        return q;  // r stays the dividend
    }
    stack_require(STACK_FOR_DIVISION);
    divide_using(r, d, &q, &r, DivMethod::automatic);
    return q;
}

Poly poly_quotient(const Poly& a, const Poly& b) {
    Poly q;
    if (b.length == 0) {
        report_error(MSG_DIVISION_BY_ZERO);
        return q;
    }
    stack_require(STACK_FOR_DIVISION);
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
    stack_require(STACK_FOR_DIVISION);
    divide_using(a, b, nullptr, &r, DivMethod::automatic);
    return r;
}
