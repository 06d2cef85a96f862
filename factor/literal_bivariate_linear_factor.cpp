// factor/literal_bivariate_linear_factor.cpp: the two-variable linear finder with both root
// searches candidate after candidate, and every candidate line divided.
#include "factor/literal.h"

// Looks for a factor linear in x and y through two one-variable root searches: a root px/qx where
// y = 0, then roots s2/q2 on a line of fixed x. Each such pair gives one candidate, and dividing f
// by it decides, since matching roots alone prove nothing.
Poly literal::bivariate_linear_factor(const Poly& f, int16_t x, int16_t y) {
    FinderTerms t;
    finder_terms(f, x, y, t);
    const int32_t lead = wrap_abs(t.coef[0]);
    int32_t ly = 0, cst = 1;
    for (size_t j = 0; j < t.coef.size(); ++j) {
        if (ly == 0 && t.ex[j] == 0) {
            ly = wrap_abs(t.coef[j]);
            continue;
        }
        if (t.ex[j] == 0 && t.ey[j] == 0 && t.other[j] == 0) cst = wrap_abs(t.coef[j]);
    }
    if (cst < 0) return Poly{};
    std::vector<int32_t> qs, ps, q2s;
    divisors_ascending(lead, qs);
    divisors_ascending(cst, ps);
    divisors_ascending(ly, q2s);
    if (qs.empty()) return Poly{};
    LineTerms line;
    line_terms(t, false, 0, line);
    int32_t px = 0, qx = 1;
    // The divisor lists hold no 0, so the root x = 0 gets a test of its own.
    const bool zero_root = line_numerator_is_zero(line, 0, qs[0]);
    if (!zero_root) {
        int32_t q, s;
        if (!first_rational_root_over(line, qs, ps, q, s)) return Poly{};
        const int32_t g = gcd(s, q);
        px = wrap_div(s, g);
        qx = wrap_div(q, g);
    }
    // When x = 0 is the root already found, the second line is taken at x = 1 instead.
    line_terms(t, true, zero_root ? 1 : 0, line);
    for (int32_t q2 : q2s) {
        for (uint32_t i : line_zeros(line, ps, q2)) {
            // Undoes the numbering of line_zeros: i = 5 stands for -ps[2].
            const int32_t s2 = i % 2 == 0 ? ps[i / 2] : wrap_neg(ps[i / 2]);
            Poly candidate = bivariate_line_candidate(x, y, px, qx, zero_root, s2, q2);
            if (poly_is_zero(candidate)) continue;
            if (poly_is_zero(poly_remainder(f, candidate))) return candidate;
        }
    }
    return Poly{};
}
