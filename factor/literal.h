// factor/literal.h: the finders' searches as their definitions state them, candidate after
// candidate in wrapping 32-bit arithmetic, with nothing decided for a group of candidates at once.
//
// Each function here is the definition that a fast search of factor/search.h is proven against:
// the tests in tests/unit/factor run both on the same inputs (random ones, wrapped false roots
// planted, the benchmark's operands) and require the same first candidate. The program never
// calls them; they cost what trying every candidate costs, which is too slow for bounds with
// thousands of divisors. One function per file (factor/literal_*.cpp), so that a program linked
// against the library carries none of them.
#pragma once
#include <cstdint>
#include <vector>

#include "factor/search.h"

namespace literal {

// The rational roots of a line -----------------------------------------------------------------
// eval_rational's numerator of the line at s/q is 0: each term's coefficient times
// power_low32(s, e) over power_low32(q, e), added with add_fraction from 0/1.
bool line_numerator_is_zero(const LineTerms& line, int32_t s, int32_t q);
// The definition of root_search_zeros: the candidates at q that RootSearch orders (2i for +ps[i],
// 2i + 1 for -ps[i]), each evaluated, whose numerator is 0, in increasing order.
std::vector<uint32_t> line_zeros(const LineTerms& line, const std::vector<int32_t>& ps, int32_t q);
// The definition of first_rational_root: every q from 1 up to lead that divides it (outer loop)
// and every p from 1 up to cst that divides it, +p before -p; false when none is a zero.
bool first_rational_root(const LineTerms& line, int32_t lead, int32_t cst, int32_t& q, int32_t& s);
// The same over given divisor lists (increasing), for bounds too large to walk to; a candidate
// is evaluated whole where the residue test (itself checked against eval_rational) cannot tell.
bool first_rational_root_over(const LineTerms& line, const std::vector<int32_t>& qs, const std::vector<int32_t>& ps,
                              int32_t& q, int32_t& s);
// The definition of linear_factor: q v - s, divided by gcd(s, q), for the first root that
// first_rational_root above meets; zero for none.
Poly linear_factor(const Poly& f, int16_t v);

// The quartic splitting ----------------------------------------------------------------------------
// The definition of quartic_first_q: every q of -1, +1, -2, +2, ... up to |T| tried in turn.
bool quartic_first_q(const QuarticPair& c, int32_t& q_out);
// The definition of quartic_split: every pair of divisors (p of A4, then r of |A0|, +r before -r)
// in order, each pair's condition on A2 tested as written, its q by quartic_first_q_by_spans
// (which the tests hold to quartic_first_q above) or quartic_flat_pair when T = 0.
bool quartic_split(const int32_t* a, int32_t& p, int32_t& q, int32_t& r);

// The two-variable splittings ------------------------------------------------------------------
// The definition of bivariate_linear_factor: both root searches candidate after candidate over
// the divisor lists, and every candidate line divided into f until one leaves no remainder.
Poly bivariate_linear_factor(const Poly& f, int16_t x, int16_t y);
// The definition of bivariate_first_match: every divisor k of M in increasing order, the direct
// match and the sign-reversed one tested at each.
bool bivariate_first_match(const BivariateSplit& c, int32_t& k_out, bool& direct);

}  // namespace literal
