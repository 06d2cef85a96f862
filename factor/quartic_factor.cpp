// factor/quartic_factor.cpp: a quadratic factor p v^2 + q v + r of a quartic
// A4 v^4 + A3 v^3 + A2 v^2 + A1 v + A0, searched over the divisors p of A4 and r of |A0|; the
// first candidate accepted is returned only when its discriminant is negative.
#include "factor/factor.h"
#include "interp/interrupt.h"

namespace {

// One pair (p, r) of the search, with the values its three conditions share.
struct QuarticPair {
    int32_t a4, a3, a2, a1, a0;
    int32_t p, r, t;
};

// The two conditions that depend on q (each division truncating, the products wrapping).
bool accepts(const QuarticPair& c, int32_t q) {
    return c.a3 == wrap_add(wrap_div(wrap_mul(c.p, c.t), q), wrap_div(wrap_mul(q, c.a4), c.p)) &&
           c.a1 == wrap_add(wrap_div(wrap_mul(q, c.a0), c.r), wrap_div(wrap_mul(c.r, c.t), q));
}

}  // namespace

// The first q of the order -1, +1, -2, +2, ... up to |T| that the pair accepts.
bool quartic_first_q(const QuarticPair& c, int32_t& q_out);

bool quartic_first_q(const QuarticPair& c, int32_t& q_out) {
    const int32_t bound = wrap_abs(c.t);  // -2^31 stays negative: no q to try
    for (int32_t k = 1; k > 0 && k <= bound; ++k) {
        if ((k & 4095) == 0) interrupt_poll();
        if (accepts(c, wrap_neg(k))) {
            q_out = wrap_neg(k);
            return true;
        }
        if (accepts(c, k)) {
            q_out = k;
            return true;
        }
        if (k == bound) break;  // the counter never passes the bound
    }
    return false;
}

Poly quartic_factor(Poly f, int16_t v) {
    int32_t a[5] = {0, 0, 0, 0, 0};  // a[e]: the coefficient of v^e
    for (const Term* t = f; t != nullptr; t = t->next) {
        int16_t e = t->exps[static_cast<size_t>(v)];
        if (e < 0 || e > 4) return nullptr;
        a[e] = t->coef;
    }
    std::vector<int32_t> ps;
    std::vector<int32_t> rs;
    divisors_ascending(a[4], ps);          // nothing when A4 <= 0
    divisors_ascending(wrap_abs(a[0]), rs);  // nothing when A0 is 0 or -2^31
    QuarticPair c{a[4], a[3], a[2], a[1], a[0], 0, 0, 0};
    for (int32_t p : ps) {
        interrupt_poll();
        const int32_t m = wrap_div(a[4], p);
        for (int32_t r_abs : rs) {
            for (int32_t r : {r_abs, wrap_neg(r_abs)}) {
                const int32_t n = wrap_div(a[0], r);
                const int32_t t = wrap_sub(wrap_sub(a[2], wrap_mul(p, n)), wrap_mul(r, m));
                bool found = false;
                int32_t q = 0;
                if (t != 0) {
                    // The condition on A2 does not involve q: when it fails no q can pass.
                    const int32_t a2_again = wrap_add(wrap_add(wrap_div(wrap_mul(p, a[0]), r), t),
                                                      wrap_div(wrap_mul(r, a[4]), p));
                    if (a2_again != a[2]) continue;
                    c.p = p;
                    c.r = r;
                    c.t = t;
                    found = quartic_first_q(c, q);
                } else if (wrap_mul(p, a[1]) == wrap_mul(r, a[3])) {
                    found = true;  // q = 0
                } else if (wrap_mul(m, a[1]) == wrap_mul(n, a[3])) {
                    found = true;
                    q = wrap_div(a[3], m);
                }
                if (!found) continue;
                // Only an irreducible quadratic is returned; a first candidate with real roots
                // ends the search with nothing.
                if (wrap_sub(wrap_mul(q, q), wrap_mul(wrap_mul(4, p), r)) >= 0) return nullptr;
                Exponents mono;
                exponents_copy(mono, ZERO_EXPONENTS);
                mono[static_cast<size_t>(v)] = 2;
                Poly factor = nullptr;
                poly_add_term(factor, p, mono);
                mono[static_cast<size_t>(v)] = 1;
                poly_add_term(factor, q, mono);
                poly_add_term(factor, r, ZERO_EXPONENTS);
                return factor;
            }
        }
    }
    return nullptr;
}
