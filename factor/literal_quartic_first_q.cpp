// factor/literal_quartic_first_q.cpp: the quartic's q search of one pair (p, r), every q of
// -1, +1, -2, +2, ... up to |T| tried by the two conditions as they are written.
#include "factor/literal.h"

namespace {

bool quartic_accepts(const QuarticPair& c, int32_t q) {
    return c.a3 == wrap_add(wrap_div(wrap_mul(c.p, c.t), q), wrap_div(wrap_mul(q, c.a4), c.p)) &&
           c.a1 == wrap_add(wrap_div(wrap_mul(q, c.a0), c.r), wrap_div(wrap_mul(c.r, c.t), q));
}

}  // namespace

bool literal::quartic_first_q(const QuarticPair& c, int32_t& q_out) {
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
