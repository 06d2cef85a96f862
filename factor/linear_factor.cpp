// factor/linear_factor.cpp: the first rational root p/q of a one-variable polynomial by the
// rational-root theorem, as the linear factor q v - p.
//
// The candidates are the divisors q of the leading coefficient (outer loop) and the divisors p of
// the constant term (inner loop), each in increasing order, +p before -p. Testing every integer
// up to a bound for divisibility finds the same divisors in the same order as listing them from
// the bound's factorization, which takes at most 46341 trial divisions.
#include <algorithm>

#include "factor/factor.h"
#include "base/interrupt.h"

Poly linear_factor(const Poly& f, int16_t v) {
    if (poly_is_zero(f)) return Poly{};
    const int32_t lead = wrap_abs(f.coefs[0]);  // -2^31 stays negative: no q at all
    int32_t cst = 0;  // without a constant term no candidate is tried and there is no result
    for (size_t t = 0; t < f.length; ++t)
        if (poly_term_is_constant(f, t)) cst = wrap_abs(f.coefs[t]);

    std::vector<int32_t> qs;
    std::vector<int32_t> ps;
    divisors_ascending(lead, qs);
    divisors_ascending(cst, ps);
    if (qs.empty() || ps.empty()) return Poly{};

    static const int32_t zeros[MAX_VARIABLES] = {};
    LineTerms line;
    line_terms(f, v, zeros, line);
    const size_t n = line.coef.size();

    // The powers of every numerator, computed once for all denominators (those of -p follow), and
    // the trailing zeros of each term's numerator product, row by row for the valuation test.
    MemoryReservation hold(ps.size() * n * (2 * sizeof(int32_t) + sizeof(int16_t)) +
                           ps.size() * (4 * sizeof(int16_t) + 4 * sizeof(uint32_t)));
    std::vector<int32_t> num_powers(ps.size() * n);
    std::vector<int16_t> num_zeros(ps.size() * n);
    std::vector<uint32_t> products(ps.size() * n);
    for (size_t i = 0; i < ps.size(); ++i)
        for (size_t j = 0; j < n; ++j) {
            num_powers[i * n + j] = power_low32(ps[i], line.exp[j]);
            const uint32_t product = static_cast<uint32_t>(line.coef[j]) * static_cast<uint32_t>(num_powers[i * n + j]);
            products[j * ps.size() + i] = product;
            num_zeros[j * ps.size() + i] = static_cast<int16_t>(product == 0 ? -1 : __builtin_ctz(product));
        }
    std::vector<int32_t> den_powers(n);
    std::vector<int16_t> den_zeros(n);
    std::vector<int16_t> proven(ps.size());
    std::vector<uint32_t> open(ps.size());  // the candidates left for the full tests, in order
    TwoAdicScratch scratch;
    for (int32_t q : qs) {
        interrupt_poll();
        bool all_odd = true;
        for (size_t j = 0; j < n; ++j) {
            den_powers[j] = power_low32(q, line.exp[j]);
            den_zeros[j] = static_cast<int16_t>(den_powers[j] == 0 ? -1 : __builtin_ctz(static_cast<uint32_t>(den_powers[j])));
            all_odd = all_odd && den_zeros[j] == 0;
        }
        // With odd powers the inverses decide every candidate; the trailing zeros would not help.
        if (all_odd) {
            std::fill(proven.begin(), proven.end(), int16_t{0});
        } else {
            line_valuations_nonzero(num_zeros.data(), n, ps.size(), den_zeros.data(), proven.data(), scratch);
        }
        line_inverses_nonzero(products.data(), line, ps.size(), den_powers.data(), proven.data(), scratch);
        size_t left = 0;
        for (size_t i = 0; i < ps.size(); ++i) {  // without branches: most candidates are settled
            open[left] = static_cast<uint32_t>(i);
            left += proven[i] == 0;
        }
        for (size_t at = 0; at < left; ++at) {
            const size_t i = open[at];
            if (line_numerators_nonzero(line, &num_powers[i * n], den_powers.data())) continue;
            int32_t plus, minus;
            line_numerators_signed(line, &num_powers[i * n], den_powers.data(), plus, minus);
            if (plus != 0 && minus != 0) continue;
            const int32_t s = plus == 0 ? ps[i] : wrap_neg(ps[i]);  // +p before -p
            const int32_t g = gcd(s, q);  // positive: q is
            const Exponents mono = unit_monomial(v);
            Poly factor;
            poly_add_term(factor, wrap_div(q, g), mono);
            poly_add_term(factor, wrap_div(wrap_neg(s), g), ZERO_EXPONENTS);
            return factor;
        }
    }
    return Poly{};
}
