// factor/bivariate_linear_factor.cpp: a factor u x + v y + w of a two-variable polynomial, as the
// line through a rational root of P(x, 0) and a rational root of P(0, y) (of P(1, y) when the
// first root is x = 0), the first such line that divides P exactly.
//
// Both root searches run over the divisors of their bounds in increasing order, listed from the
// bounds' factorizations; the points tried and their order are those of testing every integer.
#include "factor/factor.h"
#include "base/interrupt.h"

namespace {

// The powers of every divisor d, row i for ds[i] (those of -d follow from them).
void divisor_powers(const std::vector<int32_t>& ds, const LineTerms& line, std::vector<int32_t>& out) {
    const size_t n = line.coef.size();
    out.assign(ds.size() * n, 0);
    for (size_t i = 0; i < ds.size(); ++i)
        for (size_t j = 0; j < n; ++j) out[i * n + j] = power_low32(ds[i], line.exp[j]);
}

// The candidate through the two root points, normalised; null when a wrap has left it without
// its x or y term (it would not make the factorization progress).
Poly line_candidate(int16_t x, int16_t y, int32_t px, int32_t qx, bool zero_root, int32_t s2, int32_t q2) {
    const int32_t g2 = gcd(s2, q2);
    const int32_t py = wrap_div(s2, g2);
    const int32_t qy = wrap_div(q2, g2);
    int32_t u = wrap_mul(py, qx);
    int32_t v = zero_root ? wrap_mul(wrap_sub(px, qx), qy) : wrap_mul(px, qy);
    int32_t w = zero_root ? 0 : wrap_mul(wrap_neg(px), py);
    int32_t h = 1;
    if (u != 0 && v != 0 && w != 0) h = gcd(gcd(u, v), w);
    else if (u != 0 && v != 0) h = gcd(u, v);
    else if (v != 0 && w != 0) h = gcd(v, w);
    else if (w != 0 && u != 0) h = gcd(w, u);
    if (u < 0) {
        u = wrap_neg(u);
        v = wrap_neg(v);
        w = wrap_neg(w);
    }
    const int32_t cu = wrap_div(u, h);
    const int32_t cv = wrap_div(v, h);
    if (cu == 0 || cv == 0) return Poly{};
    Poly c;
    poly_add_term(c, cu, unit_monomial(x));
    poly_add_term(c, cv, unit_monomial(y));
    poly_add_term(c, wrap_div(w, h), ZERO_EXPONENTS);
    return c;
}

}  // namespace

Poly bivariate_linear_factor(const Poly& f, int16_t x, int16_t y) {
    if (poly_is_zero(f)) return Poly{};
    const size_t sx = static_cast<size_t>(x);
    const int32_t lead = wrap_abs(f.coefs[0]);
    int32_t ly = 0;
    int32_t cst = 1;
    for (size_t t = 0; t < f.length; ++t) {
        if (ly == 0 && poly_exponent(f, t, x) == 0) {
            ly = wrap_abs(f.coefs[t]);
            continue;
        }
        if (poly_term_is_constant(f, t)) cst = wrap_abs(f.coefs[t]);
    }
    std::vector<int32_t> ps;
    divisors_ascending(cst, ps);  // empty when cst is negative: then not even 0 is tried
    if (cst < 0) return Poly{};

    // The root in x on the line y = 0.
    int32_t fixed[MAX_VARIABLES] = {};
    LineTerms line;
    line_terms(f, x, fixed, line);
    const size_t n = line.coef.size();
    MemoryReservation hold(ps.size() * n * sizeof(int32_t));
    std::vector<int32_t> powers;
    divisor_powers(ps, line, powers);
    std::vector<int32_t> zero_powers(n);
    for (size_t j = 0; j < n; ++j) zero_powers[j] = power_low32(0, line.exp[j]);
    std::vector<int32_t> den_powers(n);
    std::vector<int32_t> qs;
    divisors_ascending(lead, qs);
    bool found = false;
    int32_t root_p = 0;
    int32_t root_q = 1;
    for (size_t iq = 0; iq < qs.size() && !found; ++iq) {
        interrupt_poll();
        for (size_t j = 0; j < n; ++j) den_powers[j] = power_low32(qs[iq], line.exp[j]);
        // The point 0/q: every term with x vanishes and the others keep the denominator 1, so it
        // is the same point for every q and needs testing at the first q only.
        if (iq == 0 && line_numerator(line, zero_powers.data(), den_powers.data()) == 0) {
            found = true;
            root_p = 0;
            root_q = qs[iq];
            break;
        }
        for (size_t i = 0; i < ps.size(); ++i) {
            if (line_numerators_nonzero(line, &powers[i * n], den_powers.data())) continue;
            int32_t plus, minus;
            line_numerators_signed(line, &powers[i * n], den_powers.data(), plus, minus);
            if (plus != 0 && minus != 0) continue;
            found = true;
            root_p = plus == 0 ? ps[i] : wrap_neg(ps[i]);  // +p before -p
            root_q = qs[iq];
            break;
        }
    }
    if (!found) return Poly{};
    const bool zero_root = root_p == 0;
    const int32_t g = zero_root ? 1 : gcd(root_p, root_q);
    const int32_t px = wrap_div(root_p, g);
    const int32_t qx = zero_root ? 1 : wrap_div(root_q, g);

    // The roots in y on the line x = 0, or x = 1 after a zero root.
    fixed[sx] = zero_root ? 1 : 0;
    line_terms(f, y, fixed, line);
    divisor_powers(ps, line, powers);
    std::vector<int32_t> q2s;
    divisors_ascending(ly, q2s);
    for (int32_t q2 : q2s) {
        interrupt_poll();
        for (size_t j = 0; j < n; ++j) den_powers[j] = power_low32(q2, line.exp[j]);
        for (size_t i = 0; i < ps.size(); ++i) {
            if (line_numerators_nonzero(line, &powers[i * n], den_powers.data())) continue;
            int32_t values[2];
            line_numerators_signed(line, &powers[i * n], den_powers.data(), values[0], values[1]);
            for (int sign = 0; sign < 2; ++sign) {  // +p before -p
                if (values[sign] != 0) continue;
                const int32_t s2 = sign == 0 ? ps[i] : wrap_neg(ps[i]);
                Poly candidate = line_candidate(x, y, px, qx, zero_root, s2, q2);
                if (poly_is_zero(candidate)) continue;
                if (poly_is_zero(poly_remainder(f, candidate))) return candidate;
            }
        }
    }
    return Poly{};
}
