// factor/bivariate_quadratic_factor.cpp: a linear factor of a two-variable polynomial of total
// degree 2, a20 x^2 + a11 xy + a02 y^2 + a10 x + a01 y + a00. The part without x is split into
// G (P1 y + Q1)(R1 y + S1) by its discriminant; then a divisor k of a20 G distributes the x terms.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/arith.h"
#include "factor/search.h"

namespace {

Poly linear_poly(int16_t x, int32_t cx, int16_t y, int32_t cy, int32_t c0) {
    Poly f;
    poly_add_term(f, cx, unit_monomial(x));
    poly_add_term(f, cy, unit_monomial(y));
    poly_add_term(f, c0, ZERO_EXPONENTS);
    return f;
}

// Neither square present: a11 xy + a10 x + a01 y + a00, tried as g x + (g a01) / a11, which is
// kept when it divides P; the quotient of that division is handed back.
Poly mixed_fallback(const Poly& f, int16_t x, int32_t a11, int32_t a10, int32_t a01, Poly* quotient) {
    if (a11 == 0) return Poly{};
    const int32_t g = a10 == 0 ? wrap_abs(a11) : gcd(a11, a10);
    Poly candidate;
    poly_add_term(candidate, g, unit_monomial(x));
    poly_add_term(candidate, wrap_div(wrap_mul(g, a01), a11), ZERO_EXPONENTS);
    if (divides_exactly(f, candidate, quotient)) return candidate;
    return Poly{};
}

// The coefficients of a20 x^2 + a11 xy + a02 y^2 + a10 x + a01 y + a00.
struct DegreeTwo {
    int32_t a20 = 0, a11 = 0, a02 = 0, a10 = 0, a01 = 0, a00 = 0;
};

// The terms by their exponents in x and y (a later term replacing an earlier one); false for a
// term of any other exponents.
bool degree_two_terms(const FinderTerms& t, DegreeTwo& a) {
    for (size_t j = 0; j < t.coef.size(); ++j) {
        const int ex = t.ex[j];
        const int ey = t.ey[j];
        const int32_t c = t.coef[j];
        if (ex == 2 && ey == 0) a.a20 = c;
        else if (ex == 1 && ey == 1) a.a11 = c;
        else if (ex == 0 && ey == 2) a.a02 = c;
        else if (ex == 1 && ey == 0) a.a10 = c;
        else if (ex == 0 && ey == 1) a.a01 = c;
        else if (ex == 0 && ey == 0) a.a00 = c;
        else return false;
    }
    return true;
}

// The content G of the part without x, a02 y^2 + a01 y + a00; 1 without a02.
int32_t content_without_x(const DegreeTwo& a) {
    if (a.a02 == 0) return 1;
    if (a.a01 == 0 && a.a00 == 0) return wrap_abs(a.a02);
    int32_t g = a.a02;
    if (a.a01 != 0) g = gcd(g, a.a01);
    if (a.a00 != 0) g = gcd(g, a.a00);
    return g;
}

// a02 y^2 + a01 y + a00 = G (P1 y + Q1)(R1 y + S1): by the square root s of the discriminant, the
// root (a01 - s) / (2 a02) gives P1 y + Q1 in lowest terms; without a02 the part is G (R1 y + S1).
// false where the discriminant is no square, or a divisor has wrapped to 0 and leaves no
// decomposition to search with.
bool split_without_x(const DegreeTwo& a, int32_t g, int32_t& p1, int32_t& q1, int32_t& r1, int32_t& s1) {
    if (a.a02 == 0) {
        p1 = 0;
        q1 = 1;
        r1 = wrap_div(a.a01, g);
        s1 = wrap_div(a.a00, g);
        return true;
    }
    const int32_t delta = wrap_sub(wrap_mul(a.a01, a.a01), wrap_mul(wrap_mul(4, a.a02), a.a00));
    if (delta < 0) return false;
    const int32_t s = static_cast<int32_t>(std::sqrt(static_cast<double>(delta)));
    if (wrap_mul(s, s) != delta) return false;
    if (wrap_sub(s, a.a01) == 0) {
        p1 = 1;
        q1 = 0;
        r1 = wrap_div(a.a02, g);
        s1 = wrap_div(a.a01, g);
        return true;
    }
    const int32_t twice = wrap_mul(2, a.a02);
    if (twice == 0) return false;
    const int32_t h = gcd(wrap_sub(s, a.a01), twice);
    p1 = wrap_div(wrap_abs(twice), h);
    if (p1 == 0) return false;
    q1 = wrap_div(wrap_mul(wrap_sub(a.a01, s), p1), twice);
    if (q1 == 0) return false;
    r1 = wrap_div(wrap_div(a.a02, p1), g);
    s1 = wrap_div(wrap_div(a.a00, q1), g);
    return true;
}

}  // namespace

Poly bivariate_quadratic_factor(const Poly& f, int16_t x, int16_t y, Poly* quotient) {
    FinderTerms t;
    finder_terms(f, x, y, t);
    DegreeTwo a;
    if (!degree_two_terms(t, a)) return Poly{};
    if (a.a20 == 0 && a.a02 != 0) {  // from here on x names the slot whose square is present
        std::swap(x, y);
        std::swap(a.a20, a.a02);
        std::swap(a.a10, a.a01);
    }
    if (a.a20 == 0) return mixed_fallback(f, x, a.a11, a.a10, a.a01, quotient);
    const int32_t g = content_without_x(a);
    int32_t p1, q1, r1, s1;
    if (!split_without_x(a, g, p1, q1, r1, s1)) return Poly{};
    // A divisor k of a20 G distributes the x terms: (k x + G (P1 y + Q1)) or, sign-reversed,
    // ((M/k) x - G (R1 y + S1)).
    const BivariateSplit split{wrap_mul(a.a20, g), p1, q1, r1, s1, a.a11, a.a10};
    int32_t k;
    bool direct;
    if (!bivariate_first_match(split, k, direct)) return Poly{};
    if (direct) {
        const int32_t h3 = gcd(k, g);
        return linear_poly(x, wrap_div(k, h3), y, wrap_div(wrap_mul(p1, g), h3), wrap_div(wrap_mul(q1, g), h3));
    }
    const int32_t beta = wrap_div(split.m, k);
    const int32_t h4 = gcd(beta, g);
    return linear_poly(x, wrap_div(beta, h4), y, wrap_div(wrap_neg(wrap_mul(r1, g)), h4),
                       wrap_div(wrap_neg(wrap_mul(s1, g)), h4));
}

namespace {

// Bc and Dc of a divisor k of M, and which of the two matches they make.
int match_at(const BivariateSplit& c, int32_t k) {
    const int32_t beta = wrap_div(c.m, k);
    const int32_t bc = wrap_add(wrap_mul(beta, c.p1), wrap_mul(k, c.r1));
    const int32_t dc = wrap_add(wrap_mul(beta, c.q1), wrap_mul(k, c.s1));
    if (bc == c.a11 && dc == c.a10) return 1;
    if (bc == wrap_neg(c.a11) && dc == wrap_neg(c.a10)) return -1;
    return 0;
}

}  // namespace

// Eliminating beta = M / k from the two matches: P1 Dc - Q1 Bc = k (P1 S1 - Q1 R1) modulo 2^32,
// so a direct match needs k D = P1 a10 - Q1 a11 and a sign-reversed one k D = -(P1 a10 - Q1 a11),
// D = P1 S1 - Q1 R1. With D = 2^v u (u odd) each congruence fixes k modulo 2^(32 - v), or rules
// every k out. So the divisors that can match lie on two progressions; where those are short,
// only their members that divide M are tried, in increasing order, and M is never factored. The
// definition is literal::bivariate_first_match (factor/literal.h), which tries every divisor.
bool bivariate_first_match(const BivariateSplit& c, int32_t& k_out, bool& direct) {
    constexpr uint64_t MOST_MEMBERS = 256;
    if (c.m <= 0) return false;  // no divisor at all
    const uint32_t d = static_cast<uint32_t>(wrap_sub(wrap_mul(c.p1, c.s1), wrap_mul(c.q1, c.r1)));
    const uint32_t target = static_cast<uint32_t>(wrap_sub(wrap_mul(c.p1, c.a10), wrap_mul(c.q1, c.a11)));
    std::vector<uint64_t> members;
    bool every = false;  // a congruence that any k meets: no progression to go by
    if (d == 0) {
        every = target == 0;  // both targets are 0 or neither
    } else {
        const int v = __builtin_ctz(d);
        const uint64_t modulus = uint64_t{1} << (32 - v);
        for (uint32_t t : {target, 0u - target}) {
            if (t != 0 && __builtin_ctz(t) < v) continue;  // k D has at least v trailing zeros
            const uint64_t first = static_cast<uint64_t>((t >> v) * inverse_mod_2_32(d >> v)) & (modulus - 1);
            const uint64_t m = static_cast<uint64_t>(c.m);
            if (first > m || (m - first) / modulus >= MOST_MEMBERS) {
                if (first <= m) every = true;
                continue;
            }
            for (uint64_t k = first; k <= m; k += modulus)
                if (k >= 1) members.push_back(k);
        }
    }
    // The divisors to try, in order: every one, or those among the progressions' members.
    std::vector<int32_t> ks;
    if (every) {
        divisors_ascending(c.m, ks);
    } else {
        std::sort(members.begin(), members.end());
        for (uint64_t k : members)
            if (c.m % static_cast<int32_t>(k) == 0) ks.push_back(static_cast<int32_t>(k));
    }
    for (int32_t k : ks) {
        const int match = match_at(c, k);
        if (match == 0) continue;
        k_out = k;
        direct = match > 0;
        return true;
    }
    return false;
}
