// factor/literal_first_rational_root_over.cpp: the rational-root search over given divisor lists,
// candidate after candidate.
#include "factor/fraction.h"
#include "factor/literal.h"

bool literal::first_rational_root_over(const LineTerms& line, const std::vector<int32_t>& qs,
                                       const std::vector<int32_t>& ps, int32_t& q, int32_t& s) {
    // The powers are taken once for each divisor; every candidate is then tested on its own, by
    // the residue test (checked against eval_rational in test_linear_search) and where that
    // cannot tell, by the whole evaluation.
    const size_t n = line.coef.size();
    std::vector<uint32_t> num(2 * ps.size() * n), den(n);
    for (size_t i = 0; i < 2 * ps.size(); ++i)
        for (size_t j = 0; j < n; ++j) {
            const int32_t v = i % 2 == 0 ? ps[i / 2] : wrap_neg(ps[i / 2]);
            num[i * n + j] = static_cast<uint32_t>(wrap_mul(line.coef[j], power_low32(v, line.exp[j])));
        }
    for (int32_t d : qs) {
        for (size_t j = 0; j < n; ++j) den[j] = static_cast<uint32_t>(power_low32(d, line.exp[j]));
        for (size_t i = 0; i < 2 * ps.size(); ++i) {
            if (residues_prove_nonzero(&num[i * n], 1, den.data(), n)) continue;
            int32_t sn = 0, sd = 1;
            for (size_t j = 0; j < n; ++j)
                add_fraction(sn, sd, static_cast<int32_t>(num[i * n + j]), static_cast<int32_t>(den[j]));
            if (sn != 0) continue;
            q = d;
            s = i % 2 == 0 ? ps[i / 2] : wrap_neg(ps[i / 2]);
            return true;
        }
    }
    return false;
}
