// poly/poly.h: polynomials as sorted lists of terms, the pool that recycles the terms, and all
// polynomial arithmetic.
//
// A Poly points to its leading term; null is the zero polynomial. A Poly made by the engine has no
// zero coefficient, no repeated monomial, and its terms in monomial_compare order (highest total
// degree first, then the larger exponent in the lowest slot first).
// Coefficients are 32-bit and wrap modulo 2^32; exponents and total degrees are 16-bit and wrap
// modulo 2^16; every exponent comparison is signed.
// A `Poly&` parameter is changed; a `Poly` passed by value is only read; a destination is never
// also a source. A returned Poly is new and belongs to the caller, who gives it back with
// poly_release.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/memory.h"

constexpr int MAX_VARIABLES = 255;
using Exponents = std::array<int16_t, MAX_VARIABLES>;  // element i: exponent of the variable in slot i

struct Term {
    Term*     next;  // the following term; null at the last
    int32_t   coef;  // never 0 in a stored polynomial
    Exponents exps;
};
using Poly = Term*;

extern Exponents ZERO_EXPONENTS;  // the monomial 1; cleared by var_table_init, never written after

// Slots 0 .. exps_span-1 are the only ones that may hold a non-zero exponent in a live polynomial;
// the variable table keeps it at the length of its run of slots in use. Monomial comparisons and
// degrees look at these slots only; copies always write all 255.
extern int exps_span;

// Pool and monomials -------------------------------------------------------------------------
Term*   term_take();                 // a node with unset fields; ends the program when memory runs out
void    poly_release(Poly& p);       // all of p's nodes back to the pool, in one splice; p becomes null
int16_t total_degree(const Exponents& e);                          // sum of the exponents, 16-bit, wraps
int     monomial_compare(const Exponents& a, const Exponents& b);  // -1 when a sorts first, 0 equal, 1 after
void    exponents_copy(Exponents& dst, const Exponents& src);      // all 255 elements
int     monomial_divides(const Exponents& m, const Exponents& d);  // 1 when d[i] <= m[i] in every slot

size_t  pool_nodes_allocated();      // term nodes ever taken from the heap
size_t  pool_nodes_free();           // nodes now in the pool
// After an abandoned statement: every node that is not in one of the count polynomials at live
// becomes free again, and the pool is rebuilt from them.
void    pool_reclaim(const Poly* live, size_t count);

// Arithmetic ---------------------------------------------------------------------------------
void poly_add_term(Poly& p, int32_t c, const Exponents& e);  // p += c*x^e; nothing when c is 0
int  poly_compare(Poly a, Poly b);   // 0 when equal, else -1 or 1 (first differing term decides)
void poly_copy(Poly& d, Poly s);     // d's terms are released and d becomes a copy of s
void poly_add(Poly& d, Poly s);      // d += s
void poly_sub(Poly& d, Poly s);      // d -= s
void poly_add_move(Poly& d, Poly& s);  // d += s, moving s's nodes into d (or back to the pool); s becomes null
Poly poly_mul(Poly a, Poly b);       // a*b
Poly poly_divide(Poly& r, Poly d);   // division by leading terms: returns the quotient, r becomes the
                                     // remainder; a zero d reports "除数が0です.", gives 0, keeps r
Poly poly_quotient(Poly a, Poly b);  // the quotient of poly_divide on a copy of a
Poly poly_remainder(Poly a, Poly b); // the remainder of poly_divide on a copy of a (a when b is 0)
Poly poly_pow(Poly p, int16_t n);    // p^n; p^0 is 1 even for p = 0. A negative n reports
                                     // "数値が不正です." and gives 1, as a missing count does
size_t poly_length(Poly p);          // number of terms

// Substitution -------------------------------------------------------------------------------
// The values one substitution pass puts in place of variables: value[i], when not null, replaces
// the variable of slot i; the variables of the other slots stay.
struct Substitution {
    const Poly* value[MAX_VARIABLES] = {};
};
Poly poly_substitute(Poly p, const Substitution& values);  // one pass: every variable with a value is replaced by it

// Integer helpers: 32-bit wrapping arithmetic without undefined behaviour --------------------
inline int32_t wrap_add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t wrap_sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t wrap_mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
inline int32_t wrap_neg(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
// The magnitude as unsigned: 2^31 for -2^31.
inline uint32_t magnitude(int32_t a) {
    return a < 0 ? 0u - static_cast<uint32_t>(a) : static_cast<uint32_t>(a);
}
// The 32-bit absolute value: -2^31 stays -2^31.
inline int32_t wrap_abs(int32_t a) { return static_cast<int32_t>(magnitude(a)); }
// Truncating division on the magnitudes, negated when exactly one operand is negative, taken
// modulo 2^32: so -2^31 / -1 is -2^31. b must not be 0.
inline int32_t wrap_div(int32_t a, int32_t b) {
    uint32_t q = magnitude(a) / magnitude(b);
    return static_cast<int32_t>((a < 0) != (b < 0) ? 0u - q : q);
}
// The remainder with the sign of the dividend, from the magnitudes: -2^31 % -1 is 0. b must not be 0.
inline int32_t wrap_rem(int32_t a, int32_t b) {
    uint32_t r = magnitude(a) % magnitude(b);
    return static_cast<int32_t>(a < 0 ? 0u - r : r);
}
inline int16_t wrap_add16(int16_t a, int16_t b) {
    return static_cast<int16_t>(static_cast<uint16_t>(a + b));
}
inline int16_t wrap_sub16(int16_t a, int16_t b) {
    return static_cast<int16_t>(static_cast<uint16_t>(a - b));
}

// Gives a local Poly back to the pool on every way out of the scope.
struct PolyGuard {
    Poly& p;
    explicit PolyGuard(Poly& owner) : p(owner) {}
    PolyGuard(const PolyGuard&) = delete;
    PolyGuard& operator=(const PolyGuard&) = delete;
    ~PolyGuard() { poly_release(p); }
};
