// factor/factor_command.cpp: the "i:" command. It parses and substitutes the operand, splits off
// the content and the monomial factor, then asks the finders for one factor at a time and divides
// it out, until what is left is a constant; whatever no finder splits is recorded whole.
//
// The printed line, read back as an expression, always expands to the operand: a finder result
// that does not divide exactly (its 32-bit arithmetic has wrapped) counts as no result, and when
// the factor list has one entry left the rest of the polynomial goes into it whole.
#include <utility>

#include "expr/parse.h"
#include "expr/print.h"
#include "factor/factor.h"
#include "base/output.h"
#include "base/texts.h"
#include "vars/vartable.h"

namespace {

struct FactorList {
    Poly entries[MAX_FACTORS];
    int  count = 0;
};

bool is_constant(const Poly& f) { return f.length == 1 && poly_term_is_constant(f, 0); }

// f when it is a proper factor that divides p exactly; otherwise zero.
Poly exact_factor(const Poly& p, Poly f) {
    if (poly_is_zero(f)) return f;
    if (poly_term_is_constant(f, 0)) return Poly{};  // a constant would not make progress
    if (poly_is_zero(poly_remainder(p, f))) return f;
    return Poly{};
}

// Divides p by c times the monomial m when that leaves no remainder; then records the term.
bool take_monomial(Poly& p, FactorList& list, int32_t c, const Exponents& m) {
    Poly term;
    poly_add_term(term, c, m);
    Poly rest;
    poly_copy(rest, p);
    Poly q = poly_divide(rest, term);
    if (!poly_is_zero(rest)) return false;
    p = std::move(q);
    list.entries[list.count++] = std::move(term);
    return true;
}

// The content and the monomial factor, recorded as one term and divided out. The monomial factor
// compares exponents as unsigned numbers while the division compares them as signed ones: with
// an exponent of 32768 or more the division could leave terms behind, and then nothing is
// recorded and the polynomial is left whole.
void split_content(Poly& p, FactorList& list) {
    const int32_t g = poly_content(p);
    Exponents m;
    monomial_factor(p, m);
    if (wrap_abs(g) == 1 && m == ZERO_EXPONENTS) return;
    take_monomial(p, list, g, m);
}

// One factor of p by the finders that its census and degree call for; null when none splits it.
Poly find_factor(const Poly& p) {
    int16_t first = -1;
    int16_t second = -1;
    if (!count_variables(p, first, second)) {
        report_error(MSG_TOO_MANY_FACTOR_VARS);
        return Poly{};
    }
    if (first < 0) return Poly{};
    const int16_t d = poly_term_degree(p, 0);
    Poly f;
    if (second < 0) {
        if (d == 2) return exact_factor(p, quadratic_factor(p, first));
        if (d == 4) f = exact_factor(p, quartic_factor(p, first));
        if (poly_is_zero(f)) f = exact_factor(p, linear_factor(p, first));
        if (poly_is_zero(f) && d >= 4) f = exact_factor(p, reduced_factor(p, first));
        return f;
    }
    if (d == 2) f = exact_factor(p, bivariate_quadratic_factor(p, first, second));
    if (poly_is_zero(f)) f = exact_factor(p, bivariate_linear_factor(p, first, second));
    return f;
}

void print_factors(const Poly& p, FactorList& list) {
    if (list.count == 0) {
        out_printf("%ld", static_cast<long>(poly_is_zero(p) ? 0 : p.coefs[0]));
        return;
    }
    if (is_constant(p) && p.coefs[0] == -1) out_char('-');
    uint16_t run = 0;
    for (int i = 0; i < list.count; ++i) {
        Poly& f = list.entries[i];
        if (poly_is_zero(f)) continue;
        if (f.length == 1) {
            poly_print(f);
            poly_release(f);
            continue;
        }
        ++run;
        if (i + 1 < list.count && poly_compare(f, list.entries[i + 1]) == 0) {
            poly_release(f);
            continue;
        }
        out_char('(');
        poly_print(f);
        out_char(')');
        if (run > 1) out_printf("^%u", static_cast<unsigned>(run));
        run = 0;
        poly_release(f);
    }
}

}  // namespace

void factor_command(const char* text) {
    FactorList list;
    Poly p = parse_expression(text);
    if (parse_was_abandoned()) return;  // the nesting report is the statement's only output
    const Substitution values = var_substitution();
    for (int16_t pass = 0; pass < auto_substitution_count; ++pass) p = poly_substitute(p, values);
    if (!poly_is_zero(p)) split_content(p, list);
    while (p.length > 1) {
        // With one entry left, the rest of the polynomial is recorded whole.
        Poly f = list.count < MAX_FACTORS - 1 ? find_factor(p) : Poly{};
        if (poly_is_zero(f)) {
            // Recorded with a positive leading coefficient where negation can give one: -2^31
            // stays negative, and its polynomial is recorded as it is, so that the quotient is 1.
            poly_copy(f, p);
            if (p.coefs[0] < 0 && p.coefs[0] != INT32_MIN) poly_neg(f);
        }
        p = poly_divide(p, f);  // the remainder, zero for every factor that is recorded, is dropped
        list.entries[list.count++] = std::move(f);
    }
    // A constant left over other than 1 and -1 (only after wrapping) is kept as a factor too.
    if (is_constant(p) && p.coefs[0] != 1 && p.coefs[0] != -1 && list.count < MAX_FACTORS) {
        list.entries[list.count++] = std::move(p);
        poly_add_term(p, 1, ZERO_EXPONENTS);
    }
    print_factors(p, list);
    out_char('\n');
}
