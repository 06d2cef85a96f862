// factor/quartic_factor.cpp: a quadratic factor p v^2 + q v + r of a quartic
// A4 v^4 + A3 v^3 + A2 v^2 + A1 v + A0, searched over the divisors p of A4 and r of |A0|; the
// first candidate accepted is returned only when its discriminant is negative.
#include <algorithm>
#include <cmath>

#include "factor/search.h"
#include "base/interrupt.h"

namespace {

// The two conditions that depend on q (each division truncating, the products wrapping).
bool accepts(const QuarticPair& c, int32_t q) {
    return c.a3 == wrap_add(wrap_div(wrap_mul(c.p, c.t), q), wrap_div(wrap_mul(q, c.a4), c.p)) &&
           c.a1 == wrap_add(wrap_div(wrap_mul(q, c.a0), c.r), wrap_div(wrap_mul(c.r, c.t), q));
}

constexpr uint64_t NONE = ~uint64_t{0};
constexpr uint64_t TWO_32 = uint64_t{1} << 32;
// A span starting at k has the length k sqrt(SPAN_WEIGHT / w), w the smaller of p |pT| and
// |r| |rT|: about as many values of k in it meet a window as when w is SPAN_WEIGHT and it doubles.
constexpr double SPAN_WEIGHT = 17179869184.0;

// The least j >= 0 with (a j) mod m in [l, r], where 0 <= l <= r < m; NONE when there is none.
// When no multiple of a falls in [l, r], the number y of times a j has wrapped past m is the least
// y whose (m y) mod a lies in [-r, -l] mod a, which is the same question for (m mod a, a): the
// moduli shrink as in Euclid's algorithm.
uint64_t first_multiple_in(uint64_t a, uint64_t m, uint64_t l, uint64_t r) {
    if (l == 0) return 0;
    a %= m;
    if (a == 0) return NONE;
    const uint64_t k = (l + a - 1) / a;
    if (a * k <= r) return k;  // a k < l + a < 2^33
    const uint64_t y = first_multiple_in(m % a, a, (a - r % a) % a, (a - l % a) % a);
    if (y == NONE) return NONE;
    return (m * y + l + a - 1) / a;  // y < a < m <= 2^32, so this stays below 2^64
}

// The least k in [k0, k1] whose wrapped product k a, read as a signed 32-bit value, lies in
// [lo, hi]; NONE when there is none.
uint64_t first_product_in(uint32_t a, uint64_t k0, uint64_t k1, int64_t lo, int64_t hi) {
    // Shifting by 2^31 turns the signed range into the unsigned range [lo + 2^31, hi + 2^31].
    const uint64_t b = (static_cast<uint64_t>(a) * k0 + (TWO_32 >> 1)) % TWO_32;
    const uint64_t low = static_cast<uint64_t>(lo + (int64_t{1} << 31));
    const uint64_t high = static_cast<uint64_t>(hi + (int64_t{1} << 31));
    if (b >= low && b <= high) return k0;
    // b lies outside, so the shifted range [low - b, high - b] mod 2^32 does not wrap past 0.
    const uint64_t j = first_multiple_in(a, TWO_32, (low + TWO_32 - b) % TWO_32, (high + TWO_32 - b) % TWO_32);
    if (j == NONE || j > k1 - k0) return NONE;
    return k0 + j;
}

// The 32-bit values w whose truncated quotient by d lies in t1..t2, the quotients being compared
// modulo 2^32: at most two ranges, or every value.
struct Window {
    bool    all;
    int     count;
    int64_t lo[2], hi[2];
};

void quotient_ends(int64_t t, int32_t d, int64_t& lo, int64_t& hi) {
    const int64_t dd = d < 0 ? -static_cast<int64_t>(d) : d;
    const int64_t tt = d < 0 ? -t : t;  // truncation is odd in the divisor
    if (tt > 0) {
        lo = tt * dd;
        hi = tt * dd + dd - 1;
    } else if (tt < 0) {
        lo = tt * dd - dd + 1;
        hi = tt * dd;
    } else {
        lo = 1 - dd;
        hi = dd - 1;
    }
}

void value_window(int64_t t1, int64_t t2, int32_t d, Window& w) {
    w.all = t2 - t1 + 1 >= static_cast<int64_t>(TWO_32);
    w.count = 0;
    if (w.all) return;
    // The quotients t1..t2 as 32-bit values: one run, or two when it passes 2^31 - 1.
    const int64_t a = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(t1)));
    const int64_t b = a + (t2 - t1);
    int64_t from[2] = {a, INT32_MIN}, to[2] = {std::min<int64_t>(b, INT32_MAX), b - static_cast<int64_t>(TWO_32)};
    for (int i = 0; i < (b > INT32_MAX ? 2 : 1); ++i) {
        // Consecutive quotients own adjacent ranges of w, so the run's ends give its extent.
        int64_t lo1, hi1, lo2, hi2;
        quotient_ends(from[i], d, lo1, hi1);
        quotient_ends(to[i], d, lo2, hi2);
        const int64_t lo = std::max<int64_t>(std::min(lo1, lo2), INT32_MIN);
        const int64_t hi = std::min<int64_t>(std::max(hi1, hi2), INT32_MAX);
        if (lo > hi) continue;
        w.lo[w.count] = lo;
        w.hi[w.count] = hi;
        ++w.count;
    }
}

uint64_t first_in_window(const Window& w, uint32_t a, uint64_t k0, uint64_t k1) {
    if (w.all) return k0;
    uint64_t best = NONE;
    for (int i = 0; i < w.count; ++i) best = std::min(best, first_product_in(a, k0, k1, w.lo[i], w.hi[i]));
    return best;
}

// The truncated quotients X/k for k in k0..k1, times sign, as a range (they are monotone in k).
void quotient_span(int64_t x, int sign, uint64_t k0, uint64_t k1, int64_t& lo, int64_t& hi) {
    const int64_t v0 = x / static_cast<int64_t>(k0);
    const int64_t v1 = x / static_cast<int64_t>(k1);
    lo = sign * std::min(v0, v1);
    hi = sign * std::max(v0, v1);
    if (lo > hi) std::swap(lo, hi);
}

// The least k in k0..k1 at which q = sign k passes both conditions, or NONE. Over the span each
// condition confines the wrapped product q A4 (q A0) to a window of 32-bit values, whatever
// (p T)/q ((r T)/q) is there; the search jumps from window to window, taking turns between the
// two, and tests the conditions themselves where both windows hold.
uint64_t first_in_span(const QuarticPair& c, int sign, uint64_t k0, uint64_t k1) {
    int64_t lo, hi;
    Window w1, w3;
    quotient_span(wrap_mul(c.p, c.t), sign, k0, k1, lo, hi);
    value_window(c.a3 - hi, c.a3 - lo, c.p, w1);
    quotient_span(wrap_mul(c.r, c.t), sign, k0, k1, lo, hi);
    value_window(c.a1 - hi, c.a1 - lo, c.r, w3);
    const uint32_t a4 = static_cast<uint32_t>(sign < 0 ? wrap_neg(c.a4) : c.a4);
    const uint32_t a0 = static_cast<uint32_t>(sign < 0 ? wrap_neg(c.a0) : c.a0);
    uint64_t from = k0;
    for (unsigned turn = 0;; ++turn) {
        if ((turn & 1023u) == 1023u) interrupt_poll();
        const uint64_t ka = first_in_window(w1, a4, from, k1);
        if (ka == NONE) return NONE;
        const uint64_t kb = first_in_window(w3, a0, ka, k1);
        if (kb == NONE) return NONE;
        if (kb > ka) {
            from = kb;
            continue;
        }
        const int32_t q = static_cast<int32_t>(ka);
        if (accepts(c, sign < 0 ? wrap_neg(q) : q)) return ka;
        if (ka == k1) return NONE;
        from = ka + 1;
    }
}

}  // namespace

// The same search over spans of k: short spans are tested value by value, longer ones by
// first_in_span for each sign. A span's windows widen with its length and with p|pT| and |r||rT|,
// so the spans grow fast where those are small and slowly where they are large.
bool quartic_first_q(const QuarticPair& c, int32_t& q_out) {
    const int32_t bound = wrap_abs(c.t);
    if (bound <= 0) return false;
    const uint64_t kmax = static_cast<uint64_t>(bound);
    const double weight = std::min(static_cast<double>(c.p) * magnitude(wrap_mul(c.p, c.t)),
                                   static_cast<double>(magnitude(c.r)) * magnitude(wrap_mul(c.r, c.t)));
    const double growth = std::min(1e9, std::sqrt(SPAN_WEIGHT / std::max(weight, 1.0)));
    for (uint64_t k = 1; k <= kmax;) {
        interrupt_poll();
        const uint64_t length = static_cast<uint64_t>(std::clamp(static_cast<double>(k) * growth, 1.0, 4294967296.0));
        const uint64_t end = std::min(kmax, k + length - 1);
        if (end - k < 8) {
            for (; k <= end; ++k) {
                const int32_t q = static_cast<int32_t>(k);
                if (accepts(c, wrap_neg(q))) {
                    q_out = wrap_neg(q);
                    return true;
                }
                if (accepts(c, q)) {
                    q_out = q;
                    return true;
                }
            }
            continue;
        }
        const uint64_t kn = first_in_span(c, -1, k, end);
        const uint64_t kp = first_in_span(c, 1, k, end);
        if (kn != NONE || kp != NONE) {
            const bool negative = kn <= kp;  // at the same k, -k comes first
            const int32_t q = static_cast<int32_t>(negative ? kn : kp);
            q_out = negative ? wrap_neg(q) : q;
            return true;
        }
        k = end + 1;
    }
    return false;
}

bool quartic_split(const int32_t* a, int32_t& p_out, int32_t& q_out, int32_t& r_out) {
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
                p_out = p;
                q_out = q;
                r_out = r;
                return true;
            }
        }
    }
    return false;
}

// Only an irreducible quadratic is returned; a first candidate with real roots ends the search
// with nothing.
bool quartic_irreducible_split(const int32_t* a, int32_t& p, int32_t& q, int32_t& r) {
    return quartic_split(a, p, q, r) && wrap_sub(wrap_mul(q, q), wrap_mul(wrap_mul(4, p), r)) < 0;
}

Poly quartic_factor(Poly f, int16_t v) {
    FinderTerms t;
    finder_terms(f, v, -1, t);
    int32_t a[5];
    int32_t p, q, r;
    if (!coefficients_by_exponent(t.coef, t.ex, 4, a) || !quartic_irreducible_split(a, p, q, r)) return nullptr;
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
