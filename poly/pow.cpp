// poly/pow.cpp: non-negative integer powers. The product of n copies of p does not depend on the
// order of the multiplications (coefficients and wrapped exponents form a commutative group
// ring), so a single term is raised lane by lane, a sum of two terms through its binomial
// coefficients, and anything longer by repeated squaring, or by products with p where those
// cost less (a short p whose powers are sparse: squares of many terms against few products a
// term): each gives the same polynomial.
#include <algorithm>
#include <cmath>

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

// Every product also costs about this much a term of its operands and of its result, on top of
// its method's own cost (mul_cost's units): laying the operands out, measuring and cutting them,
// and writing the result, about 10 ns a term (measured on (1 + x + y)^k (1 + x + y), k = 2 .. 440).
constexpr double PRODUCT_TERM_COST = 150.0;

// Whether r = p^k (k >= 2) reaches p^(2k) for less than half by k products with p than by its
// square: the products' costs as poly_mul estimates them, the powers in between taken to grow as
// r grew from p^(k/2), which had half_length terms.
bool multiplying_pays(const Poly& r, const Poly& p, uint32_t k, size_t half_length) {
    const double square_cost = mul_cost(product_shape(r, r)), once_cost = mul_cost(product_shape(r, p));
    if (square_cost < 0 || once_cost < 0 || r.length == 0) return false;
    // p^j has about |r| (j / k)^e terms, e fitted to the last doubling.
    const double e = std::log2(std::max(1.0, static_cast<double>(r.length) / static_cast<double>(half_length)));
    const double n = static_cast<double>(r.length);
    double terms = 0;  // the terms of p^k .. p^(2k - 1), over |r|
    for (uint32_t j = k; j < 2 * k; ++j) terms += std::pow(static_cast<double>(j) / k, e);
    const double by_p = (once_cost + 2 * PRODUCT_TERM_COST * n) * terms;
    const double by_square = square_cost + PRODUCT_TERM_COST * n * (2 + std::pow(2.0, e));
    return 2 * by_p < by_square;  // a margin for the estimates: the square where they are close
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
    // Right to left over the bits of the count: base = p^e, e = 2^i, squared at each step, and
    // result = p^done, done the count's bits below i, times base where the bit is set. Where e
    // products with p cost less than squaring base, the rest is made by products with p from
    // p^(done + e) on.
    Poly result, base;
    poly_copy(base, p);
    bool have_result = false;
    uint32_t e = 1, done = 0;
    size_t half_length = 1;  // the terms of p^(e/2), for the growth of the powers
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
            done += e;
        }
        k >>= 1;
        if (k == 0) break;
        if (e >= 2 && multiplying_pays(base, p, e, half_length)) {
            Poly r = have_result ? poly_mul(wide(result), wide(base)) : std::move(base);
            for (uint32_t got = done + e; got < count; ++got) r = poly_mul(wide(r), p);
            return r;
        }
        half_length = base.length;
        base = poly_mul(wide(base), base);
        e *= 2;
    }
    return result;
}
