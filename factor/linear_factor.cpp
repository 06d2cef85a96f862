// factor/linear_factor.cpp: the first rational root s/q of a one-variable polynomial by the
// rational-root theorem, as the linear factor q v - s.
//
// The candidates are the divisors q of the leading coefficient (outer loop) and the divisors p of
// the constant term (inner loop), each in increasing order, +p before -p: RootSearch. The
// definitions are literal::first_rational_root and literal::linear_factor (factor/literal.h),
// which walk every integer up to the bounds; this takes the divisors from the bounds'
// factorizations and evaluates only the candidates that the root search cannot decide in groups.
#include <algorithm>

#include "factor/search.h"

bool first_rational_root(const LineTerms& line, int32_t lead, int32_t cst, int32_t& q, int32_t& s) {
    // The first candidates one by one before the search prepares them all: a root among the
    // smallest divisors (as in a product of small linear factors) is found at once.
    constexpr size_t PROBE = 16;
    RootSearch search;
    const std::vector<int32_t>& qs = search.qs;
    const std::vector<int32_t>& ps = search.ps;
    divisors_ascending(lead, search.qs);
    divisors_ascending(cst, search.ps);
    if (qs.empty() || ps.empty()) return false;
    const size_t n = line.coef.size();
    std::vector<uint32_t> num(n), den(n);
    for (size_t j = 0; j < n; ++j) den[j] = static_cast<uint32_t>(power_low32(qs[0], line.exp[j]));
    for (size_t i = 0; i < std::min(PROBE, ps.size()); ++i)
        for (int32_t candidate : {ps[i], wrap_neg(ps[i])}) {
            for (size_t j = 0; j < n; ++j)
                num[j] = static_cast<uint32_t>(line.coef[j]) * static_cast<uint32_t>(power_low32(candidate, line.exp[j]));
            if (numerator_is_zero(num.data(), 1, den.data(), n)) {
                q = qs[0];
                s = candidate;
                return true;
            }
        }
    root_search_candidates(search, line);
    std::vector<uint32_t> zeros;
    for (size_t qi = 0; qi < search.qs.size(); ++qi) {
        root_search_zeros(search, qi, zeros);
        if (zeros.empty()) continue;
        q = search.qs[qi];
        s = root_search_value(search, zeros[0]);
        return true;
    }
    return false;
}

Poly linear_factor(const Poly& f, int16_t v) {
    if (poly_is_zero(f)) return Poly{};
    FinderTerms t;
    finder_terms(f, v, -1, t);
    const int32_t lead = wrap_abs(t.coef[0]);  // -2^31 stays negative: no q at all
    int32_t cst = 0;  // without a constant term no candidate is tried and there is no result
    for (size_t j = 0; j < t.coef.size(); ++j)
        if (t.ex[j] == 0 && t.other[j] == 0) cst = wrap_abs(t.coef[j]);
    LineTerms line;
    line_terms(t, false, 0, line);
    int32_t q, s;
    if (!first_rational_root(line, lead, cst, q, s)) return Poly{};
    const int32_t g = gcd(s, q);  // positive: q is
    Poly factor;
    poly_add_term(factor, wrap_div(q, g), unit_monomial(v));
    poly_add_term(factor, wrap_div(wrap_neg(s), g), ZERO_EXPONENTS);
    return factor;
}
