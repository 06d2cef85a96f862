// factor/literal_bivariate_first_match.cpp: the two-variable quadratic's k search over every
// divisor of M in increasing order.
#include "factor/literal.h"

bool literal::bivariate_first_match(const BivariateSplit& c, int32_t& k_out, bool& direct) {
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
