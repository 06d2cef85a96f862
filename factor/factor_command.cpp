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
#include "factor/search.h"
#include "base/output.h"
#include "base/texts.h"
#include "vars/vartable.h"

namespace {

struct FactorList {
    Poly entries[MAX_FACTORS];
    int  count = 0;
    bool content = false;  // entry 0 is the content times the monomial factor
    int32_t content_coef = 0;
    Exponents content_monomial{};
};

// A factor found for P with the quotient of P by it: one division per factor.
struct Found {
    Poly factor;
    Poly quotient;
};

// f with its quotient when it is a proper factor that divides p exactly, the quotient being the
// one a finder has handed back or else that of one division; otherwise no factor.
Found exact_factor(const Poly& p, Poly f, Poly quotient) {
    int32_t c;
    if (poly_is_zero(f) || constant_value(f, c)) return {};  // a constant would not make progress
    if (poly_is_zero(quotient) && !divides_exactly(p, f, &quotient)) return {};
    return {std::move(f), std::move(quotient)};
}

// Divides p by c times the monomial m when that leaves no remainder; then records the term.
bool take_monomial(Poly& p, FactorList& list, int32_t c, const Exponents& m) {
    Poly term;
    poly_add_term(term, c, m);
    Poly q;
    if (!divides_exactly(p, term, &q)) return false;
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
    if (!take_monomial(p, list, g, m)) return;
    list.content = true;
    list.content_coef = g;
    list.content_monomial = m;
}

// One factor of p, with its quotient, by the finders that its census and degree call for; no
// factor when none splits it.
Found find_factor(const Poly& p) {
    int16_t first = -1;
    int16_t second = -1;
    if (!count_variables(p, first, second)) {
        report_error(MSG_TOO_MANY_FACTOR_VARS);
        return {};
    }
    if (first < 0) return {};
    const int16_t d = leading_degree(p);
    Found f;
    if (second < 0) {
        if (d == 2) return exact_factor(p, quadratic_factor(p, first), Poly{});
        if (d == 4) f = exact_factor(p, quartic_factor(p, first), Poly{});
        if (poly_is_zero(f.factor)) f = exact_factor(p, linear_factor(p, first), Poly{});
        if (poly_is_zero(f.factor) && d >= 4) f = exact_factor(p, reduced_factor(p, first), Poly{});
        return f;
    }
    if (d == 2) {
        Poly quotient;
        Poly factor = bivariate_quadratic_factor(p, first, second, &quotient);
        f = exact_factor(p, std::move(factor), std::move(quotient));
    }
    if (poly_is_zero(f.factor)) {
        Poly quotient;
        Poly factor = bivariate_linear_factor(p, first, second, &quotient);
        f = exact_factor(p, std::move(factor), std::move(quotient));
    }
    return f;
}

// A constant c other than 1 and -1 left over (only after wrapping) goes in front, so that the line
// reads back: multiplied into the content where one was recorded, else recorded as a term of its
// own before the others. A negative coefficient there has its sign printed as the "-" of a -1
// left over: p becomes that -1, or 1. (-2^31 keeps its sign: it has no positive counterpart.)
void put_constant_in_front(Poly& p, int32_t c, FactorList& list) {
    int32_t coef = list.content ? wrap_mul(list.content_coef, c) : c;
    if (coef == 0 || (!list.content && list.count == MAX_FACTORS)) return;  // cannot happen; left as it was
    const bool negative = coef < 0 && coef != INT32_MIN;
    if (negative) coef = wrap_neg(coef);
    Poly front;
    if (list.content) {
        poly_add_term(front, coef, list.content_monomial);
    } else {
        poly_add_term(front, coef, ZERO_EXPONENTS);
        for (int i = list.count; i > 0; --i) list.entries[i] = std::move(list.entries[i - 1]);
        ++list.count;
    }
    list.entries[0] = std::move(front);
    poly_release(p);
    poly_add_term(p, negative ? -1 : 1, ZERO_EXPONENTS);
}

void print_factors(const Poly& p, FactorList& list) {
    if (list.count == 0) {
        out_printf("%ld", static_cast<long>(leading_coefficient(p)));
        return;
    }
    int32_t c;
    if (constant_value(p, c) && c == -1) out_char('-');
    uint16_t run = 0;
    for (int i = 0; i < list.count; ++i) {
        Poly& f = list.entries[i];
        if (poly_is_zero(f)) continue;
        if (has_one_term(f)) {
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
    Poly p = parse_substituted(text, auto_substitution_count);
    if (!poly_is_zero(p)) split_content(p, list);
    while (!poly_is_zero(p) && !has_one_term(p)) {
        // With one entry left, the rest of the polynomial is recorded whole.
        Found f = list.count < MAX_FACTORS - 1 ? find_factor(p) : Found{};
        if (poly_is_zero(f.factor)) {
            // Recorded with a positive leading coefficient where negation can give one: -2^31
            // stays negative, and its polynomial is recorded as it is. P divided by itself, or by
            // its negation, is the constant 1 or -1.
            const int32_t lead = leading_coefficient(p);
            const bool negate = lead < 0 && lead != INT32_MIN;
            poly_copy(f.factor, p);
            if (negate) poly_neg(f.factor);
            poly_add_term(f.quotient, negate ? -1 : 1, ZERO_EXPONENTS);
        }
        p = std::move(f.quotient);
        list.entries[list.count++] = std::move(f.factor);
    }
    int32_t c;
    if (constant_value(p, c) && c != 1 && c != -1) put_constant_in_front(p, c, list);
    print_factors(p, list);
    out_char('\n');
}
