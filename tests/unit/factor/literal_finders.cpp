// The literal searches (see literal_finders.h).
#include "literal_finders.h"

#include "factor/fraction.h"

namespace literal {

namespace {

bool quartic_accepts(const QuarticPair& c, int32_t q) {
    return c.a3 == wrap_add(wrap_div(wrap_mul(c.p, c.t), q), wrap_div(wrap_mul(q, c.a4), c.p)) &&
           c.a1 == wrap_add(wrap_div(wrap_mul(q, c.a0), c.r), wrap_div(wrap_mul(c.r, c.t), q));
}

}  // namespace

bool quartic_first_q(const QuarticPair& c, int32_t& q_out) {
    const int32_t bound = wrap_abs(c.t);  // -2^31 stays negative: no q to try
    for (int32_t k = 1; k > 0 && k <= bound; ++k) {
        for (int32_t q : {wrap_neg(k), k}) {
            if (quartic_accepts(c, q)) {
                q_out = q;
                return true;
            }
        }
        if (k == bound) break;  // the counter never passes the bound
    }
    return false;
}

bool line_numerator_is_zero(const LineTerms& line, int32_t s, int32_t q) {
    int32_t sn = 0;
    int32_t sd = 1;
    for (size_t j = 0; j < line.coef.size(); ++j)
        add_fraction(sn, sd, wrap_mul(line.coef[j], power_low32(s, line.exp[j])), power_low32(q, line.exp[j]));
    return sn == 0;
}

std::vector<uint32_t> line_zeros(const LineTerms& line, const std::vector<int32_t>& ps, int32_t q) {
    std::vector<uint32_t> zeros;
    for (size_t i = 0; i < ps.size(); ++i)
        for (uint32_t sign = 0; sign < 2; ++sign)
            if (line_numerator_is_zero(line, sign == 0 ? ps[i] : wrap_neg(ps[i]), q))
                zeros.push_back(static_cast<uint32_t>(2 * i + sign));
    return zeros;
}

bool first_rational_root(const LineTerms& line, int32_t lead, int32_t cst, int32_t& q, int32_t& s) {
    std::vector<int32_t> ps;
    for (int32_t p = 1; p > 0 && p <= cst; ++p) {
        if (cst % p == 0) ps.push_back(p);
        if (p == cst) break;
    }
    for (int32_t d = 1; d > 0 && d <= lead; ++d) {
        if (lead % d == 0) {
            std::vector<uint32_t> zeros = line_zeros(line, ps, d);
            if (!zeros.empty()) {
                q = d;
                s = zeros[0] % 2 == 0 ? ps[zeros[0] / 2] : wrap_neg(ps[zeros[0] / 2]);
                return true;
            }
        }
        if (d == lead) break;
    }
    return false;
}

bool bivariate_first_match(const BivariateSplit& c, int32_t& k_out, bool& direct) {
    std::vector<int32_t> ks;
    divisors_ascending(c.m, ks);  // checked against every integer up to M in test_rational
    for (int32_t k : ks) {
        const int32_t beta = wrap_div(c.m, k);
        const int32_t bc = wrap_add(wrap_mul(beta, c.p1), wrap_mul(k, c.r1));
        const int32_t dc = wrap_add(wrap_mul(beta, c.q1), wrap_mul(k, c.s1));
        const bool plain = bc == c.a11 && dc == c.a10;
        if (plain || (bc == wrap_neg(c.a11) && dc == wrap_neg(c.a10))) {
            k_out = k;
            direct = plain;
            return true;
        }
    }
    return false;
}

}  // namespace literal
