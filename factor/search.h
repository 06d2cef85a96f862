// factor/search.h: the candidate searches of the finders, on plain arrays: the rational roots of a
// polynomial along a line, the quadratic and quartic splittings, and the tests they rest on.
//
// Every search returns exactly what trying its candidates one by one, in the finder's order and in
// wrapping 32-bit arithmetic, would return first, wrapped false roots included. Those literal
// enumerations are in factor/literal.h, and the tests in tests/unit/factor hold every search to
// its own. The speed comes from deciding whole groups of candidates at once where the arithmetic
// allows it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/arith.h"
#include "base/memory.h"
#include "factor/factor.h"

// The vectorised passes of the searches are also built for AVX2, picked at start-up where it is
// there. Only with gcc on x86-64: clang 14 gives the dispatcher of a cloned function another
// symbol name, so calls from the other files of the finders would not link.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VEXAL_LANE_PASS __attribute__((target_clones("avx2", "default")))
#else
#define VEXAL_LANE_PASS
#endif

// A polynomial along a line ------------------------------------------------------------------
// The terms of a polynomial, in list order, along a line on which one of its slots varies: the
// coefficient already multiplied by the power of the fixed slot, and the exponent of the varying
// one. Terms that vanish on the line (a coefficient that has become 0, or a term in a slot other
// than the two) are left out: adding 0/1 does not change the evaluation.
struct LineTerms {
    std::vector<int32_t> coef;
    std::vector<int16_t> exp;
};
// The terms of t with the slot x varying (y when along_y) and the other of the two at `fixed`.
void line_terms(const FinderTerms& t, bool along_y, int32_t fixed, LineTerms& out);

// One candidate s/q of a line: num[j * stride] is term j's numerator product, its coefficient
// times power_low32(s, e_j), and den[j] its denominator power, power_low32(q, e_j). true when the
// numerator of eval_rational's value is 0 there.
bool numerator_is_zero(const uint32_t* num, size_t stride, const uint32_t* den, size_t n);
// true only when that numerator is certainly not 0, decided from residues modulo powers of two
// without a gcd; false tells nothing.
bool residues_prove_nonzero(const uint32_t* num, size_t stride, const uint32_t* den, size_t n);
// true only when the numerator is certainly not 0, decided from the trailing zeros alone:
// zeros_num[j] those of term j's numerator product, zeros_den[j] those of its denominator power,
// -1 for a product or a power that is 0.
bool valuations_prove_nonzero(const int8_t* zeros_num, const int8_t* zeros_den, size_t n);

// valuations_prove_nonzero for many groups of candidates at once: zeros[j * groups + g] are group
// g's trailing zeros of term j. proven[g] becomes non-zero where they prove the numerator non-zero,
// by_inverses[g] where each term's numerator has at least the trailing zeros of its denominator
// power (a numerator 0 apart), so that the test by inverses decides the group exactly.
void groups_by_valuations(const int8_t* zeros, size_t groups, const int8_t* den_zeros, size_t terms,
                          std::vector<int8_t>& proven, std::vector<int8_t>& by_inverses);

// The rational roots of a line ------------------------------------------------------------------
// The candidates s/q of the rational-root search: q runs over the divisors of the leading magnitude
// in increasing order, and for each q the candidate index i runs over s = +ps[i/2] (i even) and
// s = -ps[i/2] (i odd), the divisors p of the constant magnitude in increasing order.
//
// How the search decides most candidates in groups, without evaluating them, is written once at
// the head of factor/root_search.cpp; root_search_zeros returns exactly what literal::line_zeros
// returns.
struct RootSearch {
    LineTerms line;
    std::vector<int32_t> qs, ps;
    size_t terms = 0;   // line.coef.size()
    size_t count = 0;   // 2 * ps.size() candidates for each q
    // The candidates group by group.
    std::vector<uint32_t> order;     // candidate index at each position
    std::vector<uint32_t> num;       // num[j * count + k]: term j's numerator product at position k
    std::vector<uint32_t> odd_key;   // the bits of s >> v(s) reversed, in increasing order within an exact group
    std::vector<uint32_t> group_at;  // group g holds the positions group_at[g] .. group_at[g + 1] - 1
    std::vector<int8_t> group_zeros; // group_zeros[g * terms + j]: trailing zeros of term j, -1 for 0
    std::vector<int8_t> group_twos;  // v(s) of every candidate of an exact group; -1 for another group
    std::vector<int8_t> group_zeros_by_term;  // the same counts, [j * groups + g]
    // For each pattern of the denominator powers' trailing zeros met so far, the groups it leaves
    // open: the exact groups; the positions of the candidates decided by inverses and of those
    // left to the residue test (those of the exact groups last, tested so only at a q whose powers
    // are not exact).
    struct Pattern {
        std::vector<std::pair<uint32_t, uint8_t>> exact_groups;  // with 1 when decided by inverses
        std::vector<uint32_t> inverse_at, residue_at;
        size_t inverse_inexact = 0, residue_inexact = 0;  // how many come before the exact groups'
    };
    std::unordered_map<std::string, Pattern> patterns;
    // For an exact group and the trailing zeros of an exact q, the classes of u = (s >> v(s)) /
    // (q >> v(q)) that its candidates must meet to have a numerator 0: u = residues[i] modulo
    // 2^bits[i].
    struct Roots {
        bool found = false;  // false: too many classes; the group is tested whole
        std::vector<uint32_t> residues;
        std::vector<uint8_t> bits;
    };
    std::unordered_map<uint64_t, Roots> roots;
    // Scratch of the passes, and the work space counted against the memory budget.
    std::vector<uint32_t> den, lane_n, lane_d, lane_k, lane_zero, lane_infinite, lane_proven;
    std::unique_ptr<MemoryReservation> hold;
};
// Sets up the search of the line's roots with the divisors of lead and of cst as the bounds.
void root_search_prepare(RootSearch& s, const LineTerms& line, int32_t lead, int32_t cst);
// The same with the divisor lists already in s.qs and s.ps.
void root_search_candidates(RootSearch& s, const LineTerms& line);
// The candidate indices at q = qs[qi] whose numerator is 0, in increasing order.
void root_search_zeros(RootSearch& s, size_t qi, std::vector<uint32_t>& zeros);
// The candidate index's value s.
inline int32_t root_search_value(const RootSearch& s, uint32_t i) {
    const int32_t p = s.ps[i / 2];
    return (i & 1u) != 0 ? wrap_neg(p) : p;
}

// Splittings by the coefficients ------------------------------------------------------------------
// a[e] = the coefficient of the term whose exponent is e, in list order (a later term replaces an
// earlier one); false when an exponent lies outside 0 .. top.
bool coefficients_by_exponent(const std::vector<int32_t>& coef, const std::vector<int16_t>& exp, int top,
                              int32_t* a);
// The root factor c1 v + c0 of A2 v^2 + A1 v + A0 with a perfect-square discriminant.
bool quadratic_split(const int32_t* a, int32_t& c1, int32_t& c0);
// The quartic splitting: the first candidate (p, q, r) of the search over the divisors p of A4
// and r of |A0| (both signs, + first) and the values of q that the coefficients allow, in that
// order; the irreducible version fails when that first candidate's discriminant is not negative.
bool quartic_split(const int32_t* a, int32_t& p, int32_t& q, int32_t& r);
bool quartic_irreducible_split(const int32_t* a, int32_t& p, int32_t& q, int32_t& r);

// One pair (p, r) of the quartic search with T = A2 - p (A0 / r) - r (A4 / p), not 0: the
// candidate (p, q, r) is accepted when A3 = (p T)/q + (q A4)/p and A1 = (q A0)/r + (r T)/q.
struct QuarticPair {
    int32_t a4, a3, a2, a1, a0;
    int32_t p, r, t;  // p >= 1, r != 0
};
// The first q of the order -1, +1, -2, +2, ... up to |T| that the pair accepts; false for none.
bool quartic_first_q(const QuarticPair& c, int32_t& q_out);
// The same by the spans alone, without the runs that the gcd of A4 and A0 marks out.
bool quartic_first_q_by_spans(const QuarticPair& c, int32_t& q_out);
// A pair (p, r) with T = 0, m = A4 / p and n = A0 / r: accepted with q = 0 when p A1 = r A3, else
// with q = A3 / m when m A1 = n A3, else not at all.
bool quartic_flat_pair(const int32_t* a, int32_t p, int32_t m, int32_t r, int32_t n, int32_t& q);

// The linear search: the first candidate root s/q of the line in the search's order, the bounds
// being the leading and the constant magnitudes.
bool first_rational_root(const LineTerms& line, int32_t lead, int32_t cst, int32_t& q, int32_t& s);

// true when d divides p exactly; then the quotient goes to *quotient (dropped when that is null).
bool divides_exactly(const Poly& p, const Poly& d, Poly* quotient);

// The k search of the two-variable quadratic splitting: the first divisor k of M (increasing)
// with a direct match, (M/k) P1 + k R1 = a11 and (M/k) Q1 + k S1 = a10, or a sign-reversed one
// (both right sides negated; direct when both hold), all modulo 2^32; false for none.
struct BivariateSplit {
    int32_t m, p1, q1, r1, s1, a11, a10;
};
bool bivariate_first_match(const BivariateSplit& c, int32_t& k_out, bool& direct);

// The two-variable linear splitting's candidate u x + v y + w through the root px/qx of P(x, 0)
// (or x = 0 when zero_root) and the root s2/q2 of P(0, y) (of P(1, y) when zero_root), reduced by
// the gcd of its coefficients, u > 0; zero when a wrap has left it without its x or y term (it
// would not make the factorization progress).
Poly bivariate_line_candidate(int16_t x, int16_t y, int32_t px, int32_t qx, bool zero_root, int32_t s2, int32_t q2);
