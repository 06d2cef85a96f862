// The finders' searches written as their definitions state them, candidate after candidate in
// wrapping 32-bit arithmetic: the references that the fast searches must agree with.
#pragma once
#include <cstdint>
#include <vector>

#include "factor/search.h"

namespace literal {

// The quartic's q search of one pair (p, r): every q of -1, +1, -2, +2, ... up to |T|.
bool quartic_first_q(const QuarticPair& c, int32_t& q_out);

// eval_rational's numerator of the line at s/q, every slot but the line's at 0/1.
bool line_numerator_is_zero(const LineTerms& line, int32_t s, int32_t q);
// The candidates at q = qs[qi] that RootSearch defines, each evaluated: their indices (2i for
// +ps[i], 2i + 1 for -ps[i]) in increasing order.
std::vector<uint32_t> line_zeros(const LineTerms& line, const std::vector<int32_t>& ps, int32_t q);
// The first candidate root of the line over every q up to lead that divides it and every p up to
// cst that divides it, +p before -p; false when there is none.
bool first_rational_root(const LineTerms& line, int32_t lead, int32_t cst, int32_t& q, int32_t& s);

// The same over given divisor lists (increasing), for bounds too large to walk to.
bool first_rational_root_over(const LineTerms& line, const std::vector<int32_t>& qs, const std::vector<int32_t>& ps,
                              int32_t& q, int32_t& s);

// The quartic's first candidate over every pair of divisors in order, each pair's condition on A2
// tested as written and its q by spans (which RunsAgreeWithEveryQInOrder checks against every q).
bool quartic_split(const int32_t* a, int32_t& p, int32_t& q, int32_t& r);

// bivariate_linear_factor with both root searches candidate after candidate over the divisor
// lists and every candidate line divided.
Poly bivariate_linear_factor(const Poly& f, int16_t x, int16_t y);

// The two-variable quadratic's k search: every divisor of M in increasing order, both matches.
bool bivariate_first_match(const BivariateSplit& c, int32_t& k_out, bool& direct);

}  // namespace literal
