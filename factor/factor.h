// factor/factor.h: the "i:" command and its factor finders.
//
// Every finder takes a polynomial P and one or two variable slots, leaves P as it found it, and
// returns a new Poly that divides P (as long as its 32-bit arithmetic does not wrap), or zero when
// it finds nothing; the caller owns the result. A finder that has divided P by its result to test
// it hands back the quotient through `quotient` when that is not null, so that the caller need not
// divide again. All arithmetic is 32-bit two's complement and wraps; quotients truncate toward zero.
//
// The finders read P's terms only through finder_terms (factor/terms.cpp); the searches
// themselves (factor/search.h) work on plain arrays.
#pragma once
#include <cstdint>
#include <vector>

#include "base/limits.h"
#include "poly/poly.h"

void factor_command(const char* text);  // "i:": parses, substitutes, factors and prints one line

// The variable census, the content and the monomial factor ----------------------------------
// Sets first and second to the first two slots met (term by term, slot by slot; -1 for none);
// false when a third slot is met, and the scan stops there.
bool    count_variables(const Poly& p, int16_t& first, int16_t& second);
int32_t poly_content(const Poly& p);  // 0 for zero; the first coefficient, then gcd with every further one
// Lowest exponent of every slot over all terms, compared as unsigned 16-bit; nothing for zero.
void    monomial_factor(const Poly& p, Exponents& out);
Exponents unit_monomial(int16_t slot);  // the monomial of the variable in slot alone, exponent 1

// The terms as the finders see them -----------------------------------------------------------
// The terms of a polynomial in list order: each coefficient, its exponents in the slots x and y
// (0 for y when y is -1), and whether the term has a non-zero exponent in any other slot.
struct FinderTerms {
    std::vector<int32_t> coef;
    std::vector<int16_t> ex, ey;
    std::vector<uint8_t> other;
};
void    finder_terms(const Poly& p, int16_t x, int16_t y, FinderTerms& out);
int32_t leading_coefficient(const Poly& p);         // the first term's coefficient; 0 for zero
int16_t leading_degree(const Poly& p);              // the first term's total degree, that is P's; 0 for zero
bool    has_one_term(const Poly& p);                // exactly one term
bool    constant_value(const Poly& p, int32_t& c);  // true with c set when p is a non-zero constant

// The gcd and divisors --------------------------------------------------------------------------
// Euclid by truncating remainders; -2^31 only when both are 0 or -2^31. gcd(a, 0) is the 32-bit
// absolute value of a (0 for gcd(0, 0)), so that a wrapped zero denominator stays usable.
int32_t gcd(int32_t a, int32_t b);
// The divisors of n (1 <= n) in increasing order, from its factorization by trial division;
// nothing for n <= 0.
void    divisors_ascending(int32_t n, std::vector<int32_t>& out);

// The finders -----------------------------------------------------------------------------------
Poly quadratic_factor(const Poly& f, int16_t v);    // a linear factor of A2 v^2 + A1 v + A0 by its root
Poly quartic_factor(const Poly& f, int16_t v);      // an irreducible quadratic factor of a quartic
Poly linear_factor(const Poly& f, int16_t v);       // q v - p for the first rational root p/q
Poly reduced_factor(const Poly& f, int16_t v);      // a factor through v^i = "@" for divisors i of the exponents
// A linear factor of a total-degree-2 P; its fallback divides, and hands back the quotient.
Poly bivariate_quadratic_factor(const Poly& f, int16_t x, int16_t y, Poly* quotient = nullptr);
// u x + v y + w through two root points; the first candidate that divides P, with its quotient.
Poly bivariate_linear_factor(const Poly& f, int16_t x, int16_t y, Poly* quotient = nullptr);
