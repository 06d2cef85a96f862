// poly/pow.cpp: non-negative integer powers. The product of n copies of p does not depend on the
// order of the multiplications (coefficients and wrapped exponents form a commutative group
// ring), so a single term is raised lane by lane, a sum of two terms through its binomial
// coefficients, and anything longer by repeated squaring: each gives the same polynomial.
#include "base/texts.h"
#include "poly/engine.h"

namespace {

Poly constant_one() {
    Poly one;
    poly_reset(one, 1, 1);
    const uint64_t zero[1] = {0};
    poly_append(one, 1, zero);
    return one;
}

// (c x^m)^n: the coefficient c^n and every lane times n, modulo their widths.
Poly term_power(const Poly& p, uint32_t n) {
    uint32_t c = 1, base = static_cast<uint32_t>(p.coefs[0]);
    for (uint32_t k = n; k != 0; k >>= 1, base *= base)
        if (k & 1u) c *= base;
    Poly out;
    if (c == 0) return out;
    poly_reset(out, p.words, 1);
    out.vars = p.vars;
    uint64_t m[MAX_WORDS];
    for (int w = 0; w < p.words; ++w) m[w] = lanes_times(poly_monomial(p, 0)[w], n);
    poly_append(out, static_cast<int32_t>(c), m);
    return out;
}

}  // namespace

Poly poly_pow(const Poly& p0, int16_t n) {
    if (n < 0) {  // a count of 32768 to 65535 read as signed: no such power, treated as a count of 0
        report_error(MSG_BAD_NUMBER);
        n = 0;
    }
    if (n == 0) return constant_one();
    if (p0.length == 0) return Poly{};
    Poly spare;
    const Poly& p = poly_at_vars(p0, p0.vars, spare);  // in 16-bit lanes
    const uint32_t count = static_cast<uint32_t>(n);
    if (p.length == 1) return term_power(p, count);
    if (count == 1) {
        Poly copy;
        poly_copy(copy, p);
        return copy;
    }
    if (p.length == 2) {
        Poly r = pow_binomial(p, count);
        poly_set_vars(r, p.vars);
        return r;
    }
    Poly result, base;
    poly_copy(base, p);
    bool have_result = false;
    // A square or a partial power that came in 8-bit lanes is widened in its own block before it
    // is multiplied, in place of a wide copy beside it.
    auto wide = [](Poly& x) -> const Poly& {
        poly_remap(x, x.vars);
        return x;
    };
    for (uint32_t k = count;;) {
        if (k & 1u) {
            if (have_result) result = poly_mul(wide(result), wide(base));
            else if (k == 1) result = std::move(base);  // the last square, no longer needed
            else poly_copy(result, base);
            have_result = true;
        }
        k >>= 1;
        if (k == 0) break;
        base = poly_mul(wide(base), base);
    }
    return result;
}
