// tests/unit/support/eval_rational.cpp: the rational evaluation (see eval_rational.h).
#include "eval_rational.h"

#include "base/arith.h"
#include "factor/factor.h"
#include "factor/fraction.h"

// Sums the terms of p as fractions, multiplying each term's numerator and denominator separately
// in wrapping 32-bit arithmetic before add_fraction joins it to the running sum, which starts at
// 0/1.
int32_t eval_rational(const Poly& p, const int32_t* num, const int32_t* den, int32_t& out_num, int32_t& out_den) {
    int32_t sn = 0;
    int32_t sd = 1;
    for (size_t t = 0; t < p.length; ++t) {
        int32_t tn = p.coefs[t];
        int32_t td = 1;
        for (size_t i = 0; i < static_cast<size_t>(poly_slots(p)); ++i) {
            int16_t e = poly_exponent(p, t, static_cast<int>(i));
            if (e == 0) continue;  // contributes exactly 1
            tn = wrap_mul(tn, power_low32(num[i], e));
            td = wrap_mul(td, power_low32(den[i], e));
        }
        // For 3x^2 at x = 1/2, tn/td is 3/4 here.
        add_fraction(sn, sd, tn, td);
    }
    out_num = sn;
    out_den = sd;
    return sd == 0 ? 0 : wrap_div(sn, sd);  // a denominator wrapped to 0 has no quotient
}
