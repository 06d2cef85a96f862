// factor/linear_factor.cpp: the first rational root p/q of a one-variable polynomial by the
// rational-root theorem, as the linear factor q v - p.
//
// The candidates are the divisors q of the leading coefficient (outer loop) and the divisors p of
// the constant term (inner loop), each in increasing order, +p before -p. Testing every integer
// up to a bound for divisibility finds the same divisors in the same order as listing them from
// the bound's factorization, which takes at most 46341 trial divisions.
#include "factor/factor.h"
#include "interp/interrupt.h"

Poly linear_factor(Poly f, int16_t v) {
    if (f == nullptr) return nullptr;
    const int32_t lead = wrap_abs(f->coef);  // -2^31 stays negative: no q at all
    int32_t cst = 0;  // without a constant term no candidate is tried and there is no result
    for (const Term* t = f; t != nullptr; t = t->next)
        if (monomial_compare(t->exps, ZERO_EXPONENTS) == 0) cst = wrap_abs(t->coef);

    std::vector<int32_t> qs;
    std::vector<int32_t> ps;
    divisors_ascending(lead, qs);
    divisors_ascending(cst, ps);
    if (qs.empty() || ps.empty()) return nullptr;

    static const int32_t zeros[MAX_VARIABLES] = {};
    LineTerms line;
    line_terms(f, v, zeros, line);
    const size_t n = line.coef.size();

    // The powers of every numerator, computed once for all denominators (those of -p follow).
    MemoryReservation hold(ps.size() * n * sizeof(int32_t) + n * sizeof(int32_t));
    std::vector<int32_t> num_powers(ps.size() * n);
    for (size_t i = 0; i < ps.size(); ++i)
        for (size_t j = 0; j < n; ++j) num_powers[i * n + j] = power_low32(ps[i], line.exp[j]);
    std::vector<int32_t> den_powers(n);
    for (int32_t q : qs) {
        interrupt_poll();
        for (size_t j = 0; j < n; ++j) den_powers[j] = power_low32(q, line.exp[j]);
        for (size_t i = 0; i < ps.size(); ++i) {
            int32_t plus, minus;
            line_numerators_signed(line, &num_powers[i * n], den_powers.data(), plus, minus);
            if (plus != 0 && minus != 0) continue;
            const int32_t s = plus == 0 ? ps[i] : wrap_neg(ps[i]);  // +p before -p
            const int32_t g = gcd(s, q);  // positive: q is
            Exponents mono;
            exponents_copy(mono, ZERO_EXPONENTS);
            mono[static_cast<size_t>(v)] = 1;
            Poly factor = nullptr;
            poly_add_term(factor, wrap_div(q, g), mono);
            poly_add_term(factor, wrap_div(wrap_neg(s), g), ZERO_EXPONENTS);
            return factor;
        }
    }
    return nullptr;
}
