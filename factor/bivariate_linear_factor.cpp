// factor/bivariate_linear_factor.cpp: a factor u x + v y + w of a two-variable polynomial, as the
// line through a rational root of P(x, 0) and a rational root of P(0, y) (of P(1, y) when the
// first root is x = 0), the first such line that divides P exactly.
//
// Both root searches are RootSearch over the divisors of their bounds in increasing order; the
// points tried and their order are those of testing every integer up to the bounds. The
// definition is literal::bivariate_linear_factor (factor/literal.h), which evaluates every point;
// this one divides by the same candidate lines in the same order, and hands back the quotient.
#include "factor/search.h"

Poly bivariate_line_candidate(int16_t x, int16_t y, int32_t px, int32_t qx, bool zero_root, int32_t s2, int32_t q2) {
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

namespace {

// The first root of the line in the search's order, as root_p / root_q. The point 0/q comes first
// at the first q (which is 1): every term with x vanishes and the others keep the denominator 1,
// so it is the same point for every q and needs testing once. search.qs must not be empty.
bool first_line_root(RootSearch& search, const LineTerms& line, int32_t& root_p, int32_t& root_q) {
    root_p = 0;
    root_q = 1;
    std::vector<uint32_t> num(line.coef.size()), den(line.coef.size());
    for (size_t j = 0; j < line.coef.size(); ++j) {
        num[j] = static_cast<uint32_t>(wrap_mul(line.coef[j], power_low32(0, line.exp[j])));
        den[j] = static_cast<uint32_t>(power_low32(search.qs[0], line.exp[j]));
    }
    if (numerator_is_zero(num.data(), 1, den.data(), line.coef.size())) return true;
    std::vector<uint32_t> zeros;
    for (size_t qi = 0; qi < search.qs.size(); ++qi) {
        root_search_zeros(search, qi, zeros);
        if (zeros.empty()) continue;
        root_p = root_search_value(search, zeros[0]);
        root_q = search.qs[qi];
        return true;
    }
    return false;
}

}  // namespace

Poly bivariate_linear_factor(const Poly& f, int16_t x, int16_t y, Poly* quotient) {
    if (poly_is_zero(f)) return Poly{};
    FinderTerms t;
    finder_terms(f, x, y, t);
    const int32_t lead = wrap_abs(t.coef[0]);
    int32_t ly = 0;
    int32_t cst = 1;
    for (size_t j = 0; j < t.coef.size(); ++j) {
        if (ly == 0 && t.ex[j] == 0) {
            ly = wrap_abs(t.coef[j]);
            continue;
        }
        if (t.ex[j] == 0 && t.ey[j] == 0 && t.other[j] == 0) cst = wrap_abs(t.coef[j]);
    }
    if (cst < 0) return Poly{};  // not even 0 is tried

    // The root in x on the line y = 0.
    LineTerms line;
    line_terms(t, false, 0, line);
    RootSearch search;
    root_search_prepare(search, line, lead, cst);
    if (search.qs.empty()) return Poly{};
    int32_t root_p, root_q;
    if (!first_line_root(search, line, root_p, root_q)) return Poly{};
    const bool zero_root = root_p == 0;
    const int32_t g = zero_root ? 1 : gcd(root_p, root_q);
    const int32_t px = wrap_div(root_p, g);
    const int32_t qx = zero_root ? 1 : wrap_div(root_q, g);

    // The roots in y on the line x = 0, or x = 1 after a zero root, each tried as the second point
    // of the candidate until one divides P.
    line_terms(t, true, zero_root ? 1 : 0, line);
    root_search_prepare(search, line, ly, cst);
    std::vector<uint32_t> zeros;
    for (size_t qi = 0; qi < search.qs.size(); ++qi) {
        root_search_zeros(search, qi, zeros);
        for (uint32_t i : zeros) {
            const int32_t s2 = root_search_value(search, i);
            Poly candidate = bivariate_line_candidate(x, y, px, qx, zero_root, s2, search.qs[qi]);
            if (poly_is_zero(candidate)) continue;
            if (divides_exactly(f, candidate, quotient)) return candidate;
        }
    }
    return Poly{};
}
