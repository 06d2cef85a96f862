// tests/unit/support/oracle.h: a literal model of the engine, for tests only. A polynomial is a
// vector of terms in list order; every monomial comparison looks at all 255 slots; every term is
// added by one walk from the first term; products are inserted one by one; division follows its
// loop a leading term at a time; powers recurse. Slow and plain on purpose: the fast engine must
// give the same terms, in the same order, with the same coefficients.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "poly/poly.h"

struct OTerm {
    int32_t   coef;
    Exponents exps;  // all 255 slots are compared
};
using OPoly = std::vector<OTerm>;

int  oracle_compare_monomials(const Exponents& a, const Exponents& b);  // -1, 0, 1 over 255 slots
int16_t   oracle_degree(const Exponents& e);                             // sum of 255 slots, wrapped
Exponents oracle_add_exponents(const Exponents& a, const Exponents& b);  // slot by slot, wrapped
Exponents oracle_sub_exponents(const Exponents& a, const Exponents& b);
bool      oracle_divides(const Exponents& m, const Exponents& d);        // d[i] <= m[i] in every slot
void oracle_add_term(OPoly& p, int32_t c, const Exponents& e);         // one walk from the first term
OPoly oracle_add(const OPoly& a, const OPoly& b);
OPoly oracle_sub(const OPoly& a, const OPoly& b);
OPoly oracle_mul(const OPoly& a, const OPoly& b);
// Division by leading terms; false when the loop did not end within max_steps passes (then q and
// r are meaningless).
bool oracle_divide(const OPoly& a, const OPoly& b, OPoly& q, OPoly& r, long max_steps);
OPoly oracle_pow(const OPoly& p, int n);  // n >= 0, by recursion p * p^(n-1)
// One substitution pass: values[i] non-null replaces the variable of slot i (a negative exponent
// of such a variable makes its factor 1).
OPoly oracle_substitute(const OPoly& p, const std::vector<const OPoly*>& values);
int   oracle_poly_compare(const OPoly& a, const OPoly& b);

OPoly to_oracle(const Poly& p);
Poly  from_oracle(const OPoly& p);  // the terms appended one by one, in the oracle's order
std::string describe(const OPoly& p);  // coefficients and the exponents of the slots in use

// Random polynomials for the comparisons. Exponents are drawn from [exp_lo, exp_hi] (the
// exponents given as ints and wrapped to 16 bits, so 40000 is a negative exponent); coefficients
// either small or near the ends of the 32-bit range.
struct RandomShape {
    int  vars;        // slots 0 .. vars-1, or slots[0 .. vars-1] when slots is given
    int  max_terms;   // up to this many insertions (cancellations may leave fewer terms)
    int  exp_lo, exp_hi;
    bool big_coefs;   // coefficients near +-2^31 and other values whose products wrap
    double zero_exponent_chance;  // chance that a slot of a term is 0
    const int* slots = nullptr;   // the table slots of the variables, when not 0 .. vars-1
    int  stride = 1;              // every exponent drawn is this times one from exp_lo .. exp_hi
};
OPoly random_oracle(std::mt19937& rng, const RandomShape& shape);
