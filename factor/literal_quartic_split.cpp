// factor/literal_quartic_split.cpp: the quartic search over every pair of divisors in order.
#include "factor/literal.h"

// Tries p, then |r|, then +r before -r, and stops at the first pair that has a q, so the loop
// order decides which factor is reported. The outputs are written only on success.
bool literal::quartic_split(const int32_t* a, int32_t& p_out, int32_t& q_out, int32_t& r_out) {
    std::vector<int32_t> ps, rs;
    divisors_ascending(a[4], ps);
    divisors_ascending(wrap_abs(a[0]), rs);
    for (int32_t p : ps) {
        const int32_t m = wrap_div(a[4], p);
        for (int32_t r_abs : rs) {
            for (int32_t r : {r_abs, wrap_neg(r_abs)}) {
                const int32_t n = wrap_div(a[0], r);
                const int32_t t = wrap_sub(wrap_sub(a[2], wrap_mul(p, n)), wrap_mul(r, m));
                int32_t q = 0;
                bool found = false;
                if (t != 0) {
                    // T comes from A2, yet wrapping can still break this: for A0 = 2^30 and p = r
                    // = 2, p A0 wraps to -2^31 and its quotient is -2^30, while p n is 2^30.
                    const int32_t a2 =
                        wrap_add(wrap_add(wrap_div(wrap_mul(p, a[0]), r), t), wrap_div(wrap_mul(r, a[4]), p));
                    if (a2 != a[2]) continue;
                    const QuarticPair c{a[4], a[3], a[2], a[1], a[0], p, r, t};
                    found = quartic_first_q_by_spans(c, q);
                } else {
                    // A bound of |T| = 0 leaves no q to walk, so q comes from the coefficients
                    // directly.
                    found = quartic_flat_pair(a, p, m, r, n, q);
                }
                if (!found) continue;
                p_out = p;
                q_out = q;
                r_out = r;
                return true;
            }
        }
    }
    return false;
}
