// factor/factor.h: the "i:" command and its factor finders.
//
// Every finder takes a polynomial P and one or two variable slots, leaves P as it found it, and
// returns a new Poly that divides P (as long as its 32-bit arithmetic does not wrap), or zero when
// it finds nothing; the caller owns the result. All arithmetic is 32-bit two's complement and
// wraps; quotients truncate toward zero.
#pragma once
#include <cstdint>
#include <vector>

#include "poly/poly.h"

constexpr int MAX_FACTORS = 64;

void factor_command(const char* text);  // "i:": parses, substitutes, factors and prints one line

// The variable census, the content and the monomial factor ----------------------------------
// Sets first and second to the first two slots met (term by term, slot by slot; -1 for none);
// false when a third slot is met, and the scan stops there.
bool    count_variables(const Poly& p, int16_t& first, int16_t& second);
int32_t poly_content(const Poly& p);  // 0 for zero; the first coefficient, then gcd with every further one
// Lowest exponent of every slot over all terms, compared as unsigned 16-bit; nothing for zero.
void    monomial_factor(const Poly& p, Exponents& out);
Exponents unit_monomial(int16_t slot);  // the monomial of the variable in slot alone, exponent 1

// Rational evaluation and gcd ----------------------------------------------------------------
// Euclid by truncating remainders; -2^31 only when both are 0 or -2^31. gcd(a, 0) is the 32-bit
// absolute value of a (0 for gcd(0, 0)), so that a wrapped zero denominator stays usable.
int32_t gcd(int32_t a, int32_t b);
// The low 32 bits of power_of_double(v, e) truncated toward zero; 0 when the power is not finite.
int32_t power_low32(int32_t v, int16_t e);
// p at the point num[i]/den[i] as a reduced fraction out_num/out_den; returns their truncated
// quotient (0 when the denominator has wrapped to 0).
int32_t eval_rational(const Poly& p, const int32_t* num, const int32_t* den, int32_t& out_num, int32_t& out_den);

// The terms of a polynomial along a line where only one slot varies: the coefficient of each term
// already multiplied by the powers of the fixed slots, and the exponent of the varying slot.
struct LineTerms {
    std::vector<int32_t> coef;
    std::vector<int16_t> exp;
};
// The terms of p, in list order, with every slot but `slot` fixed at the integer fixed[i].
void    line_terms(const Poly& p, int16_t slot, const int32_t* fixed, LineTerms& out);
// The numerator that eval_rational delivers for the point num/den in the varying slot (the fixed
// slots being integers); powers[j] and den_powers[j] are power_low32 of num and den for term j.
int32_t line_numerator(const LineTerms& t, const int32_t* powers, const int32_t* den_powers);
// For +p and for -p at once (powers being those of +p), numerators that are 0 exactly when
// eval_rational's are.
void    line_numerators_signed(const LineTerms& t, const int32_t* powers, const int32_t* den_powers,
                               int32_t& plus, int32_t& minus);

// true only when both numerators of line_numerators_signed are certainly not 0, decided from
// their residues modulo powers of two without a gcd; false tells nothing (evaluate then).
bool    line_numerators_nonzero(const LineTerms& t, const int32_t* powers, const int32_t* den_powers);

// The scratch rows of the two tests below.
struct TwoAdicScratch {
    std::vector<int16_t> num, den, precision;
    std::vector<uint32_t> plus, minus, stray;
};

// The trailing-zero test for many numerators at one denominator. num_zeros holds, row j after
// row j-1, for every candidate i the trailing zeros of term j's numerator product (the coefficient
// times power_low32 of the candidate), -1 when that product is 0; den_zeros[j] those of term j's
// denominator power, -1 when it is 0. proven[i] becomes 1 only when both numerators of candidate
// i are certainly not 0 (whenever it does, line_numerators_nonzero would say so too).
void    line_valuations_nonzero(const int16_t* num_zeros, size_t terms, size_t count, const int16_t* den_zeros,
                                int16_t* proven, TwoAdicScratch& scratch);

// The test by inverses for many numerators at one denominator: products holds, row j after row
// j-1, term j's numerator product for every candidate i (the coefficient times power_low32 of the
// candidate). Sets proven[i] to 1 when both numerators of candidate i are certainly not 0, and
// leaves it otherwise. It decides exactly the candidates whose every numerator product has at
// least the trailing zeros of its denominator power (all, when the powers are odd). false, with
// nothing changed, when a denominator power is 0.
bool    line_inverses_nonzero(const uint32_t* products, const LineTerms& t, size_t count, const int32_t* den_powers,
                              int16_t* proven, TwoAdicScratch& scratch);

// The divisors of n (1 <= n) in increasing order, from its factorization by trial division;
// nothing for n <= 0.
void    divisors_ascending(int32_t n, std::vector<int32_t>& out);

// One pair (p, r) of the quartic search with T = A2 - p (A0 / r) - r (A4 / p), not 0: the
// candidate (p, q, r) is accepted when A3 = (p T)/q + (q A4)/p and A1 = (q A0)/r + (r T)/q.
struct QuarticPair {
    int32_t a4, a3, a2, a1, a0;
    int32_t p, r, t;  // p >= 1, r != 0
};
// The first q of the order -1, +1, -2, +2, ... up to |T| that the pair accepts; false for none.
bool quartic_first_q(const QuarticPair& c, int32_t& q_out);
// The same, trying every q in that order (the reference for quartic_first_q).
bool quartic_first_q_literal(const QuarticPair& c, int32_t& q_out);

// The finders -----------------------------------------------------------------------------------
Poly quadratic_factor(const Poly& f, int16_t v);    // a linear factor of A2 v^2 + A1 v + A0 by its root
Poly quartic_factor(const Poly& f, int16_t v);      // an irreducible quadratic factor of a quartic
Poly linear_factor(const Poly& f, int16_t v);       // q v - p for the first rational root p/q
Poly reduced_factor(const Poly& f, int16_t v);      // a factor through v^i = "@" for divisors i of the exponents
Poly bivariate_quadratic_factor(const Poly& f, int16_t x, int16_t y);  // a linear factor of a total-degree-2 P
Poly bivariate_linear_factor(const Poly& f, int16_t x, int16_t y);     // u x + v y + w through two root points
