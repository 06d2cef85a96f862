// factor/literal_first_rational_root.cpp: the rational-root search by walking every integer up to
// the two bounds and keeping the divisors.
#include "factor/literal.h"

bool literal::first_rational_root(const LineTerms& line, int32_t lead, int32_t cst, int32_t& q, int32_t& s) {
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
