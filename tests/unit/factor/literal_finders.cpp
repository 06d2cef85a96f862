// The literal searches (see literal_finders.h).
#include "literal_finders.h"

#include "factor/fraction.h"

namespace literal {

namespace {

// With a4 = p*m, a0 = r*n and t the product of the two middle coefficients, the factors are (p, q,
// r) and (m, t/q, n). The x^3 coefficient is then p*t/q + q*a4/p and the x coefficient q*a0/r +
// r*t/q. Products are formed before dividing, so a wrapped product changes the outcome.
bool quartic_accepts(const QuarticPair& c, int32_t q) {
    return c.a3 == wrap_add(wrap_div(wrap_mul(c.p, c.t), q), wrap_div(wrap_mul(q, c.a4), c.p)) &&
           c.a1 == wrap_add(wrap_div(wrap_mul(q, c.a0), c.r), wrap_div(wrap_mul(c.r, c.t), q));
}

}  // namespace

bool quartic_first_q(const QuarticPair& c, int32_t& q_out) {
    const int32_t bound = wrap_abs(c.t);  // -2^31 stays negative: no q to try
    // Tries -1, 1, -2, 2 and so on, so the q of smallest magnitude wins and the negative one goes
    // first. A bound of 0 tries nothing.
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

// Adds coef * s^exp / q^exp term by term, starting from 0/1. For 2x - 1 at s = 1, q = 2 the sum is
// 2/2 - 1/1, so the numerator ends at 0.
bool line_numerator_is_zero(const LineTerms& line, int32_t s, int32_t q) {
    int32_t sn = 0;
    int32_t sd = 1;
    for (size_t j = 0; j < line.coef.size(); ++j)
        add_fraction(sn, sd, wrap_mul(line.coef[j], power_low32(s, line.exp[j])), power_low32(q, line.exp[j]));
    return sn == 0;
}

// Each result packs an index into ps and a sign: 2*i stands for ps[i], 2*i + 1 for its negation.
// Callers decode it the same way, so 5 means -ps[2].
std::vector<uint32_t> line_zeros(const LineTerms& line, const std::vector<int32_t>& ps, int32_t q) {
    std::vector<uint32_t> zeros;
    for (size_t i = 0; i < ps.size(); ++i)
        for (uint32_t sign = 0; sign < 2; ++sign)
            if (line_numerator_is_zero(line, sign == 0 ? ps[i] : wrap_neg(ps[i]), q))
                zeros.push_back(static_cast<uint32_t>(2 * i + sign));
    return zeros;
}

// Smaller denominators come first, then smaller numerators, plus before minus. A cst or lead of
// zero or below yields no candidates and so no root; q and s are written only on success.
bool first_rational_root(const LineTerms& line, int32_t lead, int32_t cst, int32_t& q, int32_t& s) {
    std::vector<int32_t> ps;
    for (int32_t p = 1; p > 0 && p <= cst; ++p) {
        if (cst % p == 0) ps.push_back(p);
        if (p == cst) break;
    }
    for (int32_t d = 1; d > 0 && d <= lead; ++d) {
        if (lead % d == 0) {
            std::vector<uint32_t> zeros = line_zeros(line, ps, d);
            if (!zeros.empty()) {
                q = d;
                s = zeros[0] % 2 == 0 ? ps[zeros[0] / 2] : wrap_neg(ps[zeros[0] / 2]);
                return true;
            }
        }
        if (d == lead) break;
    }
    return false;
}

bool first_rational_root_over(const LineTerms& line, const std::vector<int32_t>& qs, const std::vector<int32_t>& ps,
                              int32_t& q, int32_t& s) {
    // The powers are taken once for each divisor; every candidate is then tested on its own, by
    // the residue test (checked against eval_rational in test_linear_search) and where that
    // cannot tell, by the whole evaluation.
    const size_t n = line.coef.size();
    // num holds one row of n values per signed numerator, in the index order of line_zeros; den is
    // refilled for each divisor.
    std::vector<uint32_t> num(2 * ps.size() * n), den(n);
    for (size_t i = 0; i < 2 * ps.size(); ++i)
        for (size_t j = 0; j < n; ++j) {
            const int32_t v = i % 2 == 0 ? ps[i / 2] : wrap_neg(ps[i / 2]);
            num[i * n + j] = static_cast<uint32_t>(wrap_mul(line.coef[j], power_low32(v, line.exp[j])));
        }
    for (int32_t d : qs) {
        for (size_t j = 0; j < n; ++j) den[j] = static_cast<uint32_t>(power_low32(d, line.exp[j]));
        for (size_t i = 0; i < 2 * ps.size(); ++i) {
            if (residues_prove_nonzero(&num[i * n], 1, den.data(), n)) continue;
            int32_t sn = 0, sd = 1;
            for (size_t j = 0; j < n; ++j)
                add_fraction(sn, sd, static_cast<int32_t>(num[i * n + j]), static_cast<int32_t>(den[j]));
            if (sn != 0) continue;
            q = d;
            s = i % 2 == 0 ? ps[i / 2] : wrap_neg(ps[i / 2]);
            return true;
        }
    }
    return false;
}

// Fixing p and r also fixes m = a4/p and n = a0/r, and t is what a2 leaves for the product of the
// middle coefficients. For x^4+3x^3+6x^2+5x+3, p = 1 and r = 1 give m = 1, n = 3, t = 2, and q = 1
// meets both equations in quartic_accepts.
bool quartic_split(const int32_t* a, int32_t& p_out, int32_t& q_out, int32_t& r_out) {
    std::vector<int32_t> ps, rs;
    divisors_ascending(a[4], ps);
    divisors_ascending(wrap_abs(a[0]), rs);
    for (int32_t p : ps) {
        const int32_t m = wrap_div(a[4], p);
        for (int32_t r_abs : rs) {
            for (int32_t r : {r_abs, wrap_neg(r_abs)}) {
                const int32_t n = wrap_div(a[0], r);
                const int32_t t = wrap_sub(wrap_sub(a[2], wrap_mul(p, n)), wrap_mul(r, m));
                int32_t q = 0;
                bool found = false;
                if (t != 0) {
                    // Rebuilds a2 with the products taken before the divisions. This can differ
                    // from a[2] only where a product wraps, and such a pair is passed over.
                    const int32_t a2 = wrap_add(wrap_add(wrap_div(wrap_mul(p, a[0]), r), t), wrap_div(wrap_mul(r, a[4]), p));
                    if (a2 != a[2]) continue;
                    const QuarticPair c{a[4], a[3], a[2], a[1], a[0], p, r, t};
                    found = quartic_first_q_by_spans(c, q);
                } else {
                    found = quartic_flat_pair(a, p, m, r, n, q);
                }
                if (!found) continue;
                p_out = p;
                q_out = q;
                r_out = r;
                return true;
            }
        }
    }
    return false;
}

Poly bivariate_linear_factor(const Poly& f, int16_t x, int16_t y) {
    FinderTerms t;
    finder_terms(f, x, y, t);
    const int32_t lead = wrap_abs(t.coef[0]);
    int32_t ly = 0, cst = 1;
    for (size_t j = 0; j < t.coef.size(); ++j) {
        // The first term without x supplies ly and is not considered for cst, so a constant term
        // in that position leaves cst at 1.
        if (ly == 0 && t.ex[j] == 0) {
            ly = wrap_abs(t.coef[j]);
            continue;
        }
        if (t.ex[j] == 0 && t.ey[j] == 0 && t.other[j] == 0) cst = wrap_abs(t.coef[j]);
    }
    // The magnitude of -2^31 stays negative and has no usable divisors.
    if (cst < 0) return Poly{};
    std::vector<int32_t> qs, ps, q2s;
    divisors_ascending(lead, qs);
    divisors_ascending(cst, ps);
    divisors_ascending(ly, q2s);
    if (qs.empty()) return Poly{};
    LineTerms line;
    line_terms(t, false, 0, line);
    int32_t px = 0, qx = 1;
    // Zero needs its own test because the numerators in ps are divisors and so nonzero.
    const bool zero_root = line_numerator_is_zero(line, 0, qs[0]);
    if (!zero_root) {
        int32_t q, s;
        if (!first_rational_root_over(line, qs, ps, q, s)) return Poly{};
        // Reduces the root to lowest terms, for example 4/6 to 2/3, before it goes into the
        // candidate.
        const int32_t g = gcd(s, q);
        px = wrap_div(s, g);
        qx = wrap_div(q, g);
    }
    line_terms(t, true, zero_root ? 1 : 0, line);
    for (int32_t q2 : q2s) {
        for (uint32_t i : line_zeros(line, ps, q2)) {
            const int32_t s2 = i % 2 == 0 ? ps[i / 2] : wrap_neg(ps[i / 2]);
            Poly candidate = bivariate_line_candidate(x, y, px, qx, zero_root, s2, q2);
            if (poly_is_zero(candidate)) continue;
            // The zeros on the second line only propose candidates; a zero remainder on dividing f
            // decides.
            if (poly_is_zero(poly_remainder(f, candidate))) return candidate;
        }
    }
    return Poly{};
}

// Both sums must equal a11 and a10, or both their negations; direct tells which. With m = 6, p1 =
// r1 = q1 = 1 and s1 = -1, k = 2 gives beta = 3 and sums 5 and 1, matching (5, 1) directly and
// (-5, -1) negated.
bool bivariate_first_match(const BivariateSplit& c, int32_t& k_out, bool& direct) {
    std::vector<int32_t> ks;
    divisors_ascending(c.m, ks);  // checked against every integer up to M in test_rational
    for (int32_t k : ks) {
        const int32_t beta = wrap_div(c.m, k);
        const int32_t bc = wrap_add(wrap_mul(beta, c.p1), wrap_mul(k, c.r1));
        const int32_t dc = wrap_add(wrap_mul(beta, c.q1), wrap_mul(k, c.s1));
        const bool plain = bc == c.a11 && dc == c.a10;
        if (plain || (bc == wrap_neg(c.a11) && dc == wrap_neg(c.a10))) {
            k_out = k;
            direct = plain;
            return true;
        }
    }
    return false;
}

}  // namespace literal
