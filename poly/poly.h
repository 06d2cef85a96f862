// poly/poly.h: polynomials as contiguous arrays of packed monomials and 32-bit coefficients, and
// all polynomial arithmetic.
//
// A Poly owns two arrays: `length` monomials of `words` 64-bit words each (poly/monomial.h says
// how a monomial packs into 16-bit lanes: the total degree, then one lane per variable) and
// `length` coefficients, leading term first. The zero polynomial has no terms. A Poly made by the
// engine has no zero coefficient, no repeated monomial, a degree lane that is the wrapped sum of
// its exponents, and its terms in monomial order: higher total degree first, then the larger
// exponent in the lowest slot first.
// A Poly's lanes hold only the slots of its own variable set `vars`, in ascending slot order: lane
// 1 + k is the k-th slot of the set, and `words` is what the set's size needs. A slot outside the
// set has exponent 0 in every term. So a Poly costs what its own variables cost, whatever the
// size of the variable table. Operands of different sets are laid out on the union of their sets
// before the work starts: the order is unchanged, since a slot absent from both is 0 in both, and
// a term with a new variable widens the set of the Poly it joins. A set only grows (a variable
// whose terms cancel keeps its lane) but for the zero polynomial, which has the empty set.
// A large product whose every exponent and degree lies in 0 .. 255 may come in 8-bit lanes
// (`lane_bits` 8, poly/monomial.h): half the words. Every operation widens such an operand to
// 16-bit lanes before it computes (in its own block when it changes it; the heap division widens
// a dividend a block of terms at a time), so exponents wrap as they always do, and reading a term
// reads either width.
// Exponents (all 255 slots unpacked) is the form at the edges: terms are made from it and read
// back into it, never stored that way.
// Coefficients are 32-bit and wrap modulo 2^32; exponents and total degrees are 16-bit and wrap
// modulo 2^16; every exponent comparison is signed.
// A Poly is a move-only handle: it frees its arrays when it goes out of scope, so a statement
// abandoned by an exception (Ctrl-C, exhausted memory in a test harness) leaks nothing. A `Poly&`
// parameter is changed; a `const Poly&` is only read; a destination is never also a source. A
// returned Poly is new and belongs to the caller. Every array counts against the memory budget
// (base/memory.h); when the budget cannot hold one, the program ends with "メモリ不足です.".
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/memory.h"

constexpr int MAX_VARIABLES = 255;
// The largest exponent and total degree a 16-bit lane holds as itself: one more wraps to -32768,
// which the signed order puts below every exponent that has not wrapped.
constexpr int MAX_EXACT_DEGREE = 32767;
using Exponents = std::array<int16_t, MAX_VARIABLES>;  // element i: exponent of the variable in slot i

inline constexpr Exponents ZERO_EXPONENTS{};  // the monomial 1

// The bits set in x, without a call where the processor's own instruction may not be assumed.
inline int bits_set(uint64_t x) {
    x = x - (x >> 1 & 0x5555555555555555u);
    x = (x & 0x3333333333333333u) + (x >> 2 & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

// A set of table slots: slot s is bit s % 64 of bits[s / 64].
struct VarSet {
    uint64_t bits[4] = {};

    bool has(int slot) const { return (bits[slot >> 6] >> (slot & 63) & 1u) != 0; }
    void add(int slot) { bits[slot >> 6] |= uint64_t{1} << (slot & 63); }
    void remove(int slot) { bits[slot >> 6] &= ~(uint64_t{1} << (slot & 63)); }
    int  count() const {
        return bits_set(bits[0]) + bits_set(bits[1]) + bits_set(bits[2]) + bits_set(bits[3]);
    }
    // The slots of the set below slot: the lane of a slot in the set is 1 + rank(slot).
    int rank(int slot) const {
        const int w = slot >> 6;
        int n = bits_set(bits[w] & ((uint64_t{1} << (slot & 63)) - 1));
        for (int k = 0; k < w; ++k) n += bits_set(bits[k]);
        return n;
    }
    int highest() const {  // -1 for the empty set
        for (int w = 3; w >= 0; --w)
            if (bits[w] != 0) return 64 * w + 63 - __builtin_clzll(bits[w]);
        return -1;
    }
    bool empty() const { return (bits[0] | bits[1] | bits[2] | bits[3]) == 0; }
    bool operator==(const VarSet& o) const {
        return bits[0] == o.bits[0] && bits[1] == o.bits[1] && bits[2] == o.bits[2] && bits[3] == o.bits[3];
    }
    bool operator!=(const VarSet& o) const { return !(*this == o); }
};
inline VarSet vars_union(const VarSet& a, const VarSet& b) {
    VarSet u;
    for (int w = 0; w < 4; ++w) u.bits[w] = a.bits[w] | b.bits[w];
    return u;
}
// The slots of the set in ascending order into slots (room for MAX_VARIABLES); returns how many.
int vars_list(const VarSet& v, uint8_t* slots);

struct Poly {
    uint64_t* exps = nullptr;   // length * words packed monomials, leading term first
    int32_t*  coefs = nullptr;  // length coefficients, never 0 (in the same block, after exps)
    size_t    length = 0;       // number of terms; 0 is the zero polynomial
    size_t    alloc = 0;        // terms both arrays have room for
    int       words = 1;        // 64-bit words per monomial, 1 to 64: what the lanes of vars need
    VarSet    vars;             // the slots the lanes hold, ascending
    int       lane_bits = 16;   // 16, or 8 where every lane, the degree's included, is 0 .. 255

    Poly() = default;
    Poly(Poly&& other) noexcept;
    Poly& operator=(Poly&& other) noexcept;
    Poly(const Poly&) = delete;
    Poly& operator=(const Poly&) = delete;
    ~Poly();
};

// Reading terms ------------------------------------------------------------------------------
inline bool poly_is_zero(const Poly& p) { return p.length == 0; }
inline const uint64_t* poly_monomial(const Poly& p, size_t i) { return p.exps + i * static_cast<size_t>(p.words); }
int16_t poly_exponent(const Poly& p, size_t i, int slot);      // term i's exponent of slot (0 outside p's set)
int16_t poly_term_degree(const Poly& p, size_t i);             // term i's total degree, 16-bit, wrapped
bool    poly_term_is_constant(const Poly& p, size_t i);        // term i's monomial is 1
void    poly_term_exponents(const Poly& p, size_t i, Exponents& out);  // term i's monomial, unpacked
int     poly_slots(const Poly& p);   // past p's highest slot: p's variables are in 0 .. poly_slots(p)-1
// The slots some term of p has a non-zero exponent of; with negative, when not null, receiving
// those some term has a negative exponent of.
VarSet  poly_vars_in_use(const Poly& p, VarSet* negative = nullptr);

// Making and changing polynomials ------------------------------------------------------------
void poly_release(Poly& p);          // frees p's arrays; p becomes zero
void poly_add_term(Poly& p, int32_t c, const Exponents& e);  // p += c*x^e; nothing when c is 0
Poly poly_term(int32_t c, int slot, int16_t e);  // c times slot's variable to the e (slot -1: c); 0 when c is 0
// Appends c*x^e after the last term without looking for its place (nothing when c is 0). The
// result is in monomial order only when the caller appends in that order; a polynomial built out
// of order may only be read term by term.
void poly_push_term(Poly& p, int32_t c, const Exponents& e);
bool poly_is_canonical(const Poly& p);  // sorted, no zero coefficient, no repeated monomial, degrees right
int  poly_compare(const Poly& a, const Poly& b);  // 0 when equal, else -1 or 1 (first differing term decides)
void poly_copy(Poly& d, const Poly& s);  // d becomes a copy of s
void poly_neg(Poly& p);                  // p = -p
void poly_add(Poly& d, const Poly& s);   // d += s
void poly_sub(Poly& d, const Poly& s);   // d -= s
Poly poly_mul(const Poly& a, const Poly& b);  // a*b
// Division by leading terms: returns the quotient, r becomes the remainder; a zero d reports
// "除数が0です.", gives 0 and keeps r.
Poly poly_divide(Poly& r, const Poly& d);
Poly poly_quotient(const Poly& a, const Poly& b);   // the quotient of poly_divide on a (0 when b is 0)
Poly poly_remainder(const Poly& a, const Poly& b);  // the remainder of poly_divide on a (a when b is 0)
// p^n; p^0 is 1 even for p = 0. A negative n reports "数値が不正です." and gives 1, as a missing
// count does.
Poly poly_pow(const Poly& p, int16_t n);

// Substitution -------------------------------------------------------------------------------
// The values one substitution pass puts in place of variables: value[i], when not null, replaces
// the variable of slot i; the variables of the other slots stay.
struct Substitution {
    const Poly* value[MAX_VARIABLES] = {};
};
Poly poly_substitute(const Poly& p, const Substitution& values);  // one pass: every variable with a value is replaced by it
// The given number of passes of poly_substitute, p taken over: the same polynomial, but the terms
// that hold no variable with a value are set aside instead of being carried through the passes.
Poly poly_substitute_passes(Poly p, const Substitution& values, int passes);

// Memory -------------------------------------------------------------------------------------
size_t poly_bytes_reserved();  // what the engine holds against the memory budget now
void   poly_memory_trim();     // gives back the large blocks kept for reuse (the end of a statement)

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
