// factor/quartic_search.cpp: the quartic's search for its first candidate (p, q, r): the pairs of
// divisors (p, r), and for each pair with T = A2 - p (A0 / r) - r (A4 / p) not 0 the first q of
// -1, +1, -2, +2, ... up to |T| that passes the two conditions on A3 and A1.
//
// The pairs: the condition on A2, which does not involve q, holds exactly when
// (p A0)/r + (r A4)/p = p n + r m (n = A0 / r, m = A4 / p, all modulo 2^32); the two quotients on
// the left are small when p and r are not, so one vectorised pass over the r of each p finds the
// few pairs left. Those go in batches through lanes that test the condition on A2 exactly and,
// where the lattice below has at most a few multiples M, the condition on A3 at the few q each M
// leaves; what they cannot settle is searched one pair at a time.
//
// The values of q: the conditions say that q A4 and q A0, modulo 2^32, lie in windows of p and |r|
// values around p (A3 - (p T)/q) and r (A1 - (r T)/q). With G = gcd(A4, A0), a = A4 / G and
// b = A0 / G, b (q A4) - a (q A0) is 0 modulo 2^32 and, as an integer, a multiple 2^32 M of it
// with |M| <= (a + |b|) / 2. Writing the windows' values out, that makes (b p PT - a r RT) / q lie
// within 2 (|b| p + a |r|) of b p A3 - a r A1 - 2^32 M (PT, RT the wrapped p T and r T; a wrap of
// A3 - (p T)/q or A1 - (r T)/q adds its multiple of 2^32). For each M that leaves a short run of
// q, found by division, and only those are tested; where it leaves long runs (a and b large, or
// b p PT - a r RT near 0) the values are searched by spans instead, which jump from window to
// window of q A4 and q A0 by Euclid's algorithm on the multiples, halve where their windows let
// much through, and end after one period where q A4 and q A0 repeat (A4 and A0 with many factors
// of 2). The remainders of that algorithm depend on A4 and A0 alone and are computed once per
// quartic. The same lattice judges a span before its windows are searched: b w1 - a w3 must be a
// multiple of 2^32 for w1 and w3 in the two windows, so a span whose windows allow none holds no
// q, and where they allow one, each window keeps only what the other allows with it. And M is
// a j3 - b j1 for the numbers of times j1 and j3 that q A4 and q A0 wrap, so a multiple other
// than 0 needs |q| large enough for them to wrap that often: below the least such |q| its run of
// q is given up by one product, before any division finds it.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "base/interrupt.h"
#include "factor/search.h"

namespace {

// Lane arithmetic that vectorises: a choice between two doubles by a bit mask (a conditional
// expression on doubles is kept as a branch), and truncations through 32-bit conversions, for
// every double below 2^32 in magnitude: beyond 2^31 the conversion is of x -+ 2^31, whose
// truncation toward zero is that of x, moved by 2^31 (the subtraction is exact there).
inline double pick(bool c, double a, double b) {
    const uint64_t m = 0 - static_cast<uint64_t>(c);
    return bits_as<double>((m & bits_as<uint64_t>(a)) | (~m & bits_as<uint64_t>(b)));
}
inline double trunc32(double x) {
    const double two_31 = 2147483648.0;
    const double offset = pick(x >= two_31, two_31, pick(x < -two_31, -two_31, 0.0));
    return offset + static_cast<double>(static_cast<int32_t>(x - offset));
}
inline bool integral(double x) { return x == trunc32(x); }  // |x| below 2^32
inline double floor32(double x) {
    const double t = trunc32(x);
    return pick(t > x, t - 1.0, t);
}
inline double ceil32(double x) {
    const double t = trunc32(x);
    return pick(t < x, t + 1.0, t);
}
inline double low(double a, double b) { return pick(a < b, a, b); }
inline double high(double a, double b) { return pick(a > b, a, b); }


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

// floor(n / d) for 1 <= d < 2^32 by the reciprocal inv = (2^64 - 1) / d: n inv / 2^64 falls
// short of n / d by less than n / 2^64 < 1, so one correction makes it exact.
inline uint64_t quotient_by(uint64_t n, uint64_t d, uint64_t inv) {
    uint64_t q = static_cast<uint64_t>((static_cast<unsigned __int128>(n) * inv) >> 64);
    if (n - q * d >= d) ++q;
    return q;
}

// The remainders of Euclid's algorithm on 2^32 and a multiplier a, which every search for a
// multiple of a in a window walks down: level i asks about (a[i] j) mod m[i], with m[0] = 2^32,
// a[0] = a, m[i + 1] = a[i] and a[i + 1] = m[i] mod a[i]; levels 0 .. depth - 1 have a[i] > 0.
// They depend on the multiplier alone, so one chain, with the reciprocals of its a[i], serves
// every window of a quartic.
struct EuclidChain {
    // Euclid's algorithm on 2^32 and a smaller value takes fewer than 50 steps.
    static constexpr int MOST = 64;
    int depth = 0;
    uint64_t m[MOST], a[MOST], inv[MOST];
};

EuclidChain euclid_chain(uint32_t multiplier) {
    EuclidChain e;
    uint64_t m = TWO_32, a = multiplier;
    while (a != 0 && e.depth < EuclidChain::MOST) {
        e.m[e.depth] = m;
        e.a[e.depth] = a;
        e.inv[e.depth] = ~uint64_t{0} / a;
        ++e.depth;
        const uint64_t rest = m % a;
        m = a;
        a = rest;
    }
    return e;
}

// The least j >= 0 with (a j) mod 2^32 in [l, r], a = e.a[0] and 0 <= l <= r < 2^32; NONE when
// there is none. When no multiple of a falls in [l, r], the number y of times a j has wrapped past
// m is the least y whose (m y) mod a lies in [-r, -l] mod a, which is the same question one level
// down the chain; j is then the least with a j >= m y + l.
uint64_t first_multiple_in(const EuclidChain& e, uint64_t l, uint64_t r) {
    uint64_t lows[EuclidChain::MOST];
    int level = 0;
    uint64_t y = 0;
    for (;; ++level) {
        if (l == 0) break;
        if (level == e.depth) return NONE;  // a multiple of 0
        const uint64_t a = e.a[level];
        // l - 1 = a q + s: the least multiple at or above l is a (q + 1).
        const uint64_t q = quotient_by(l - 1, a, e.inv[level]);
        if (a * (q + 1) <= r) {  // a (q + 1) < l + a < 2^33
            y = q + 1;
            break;
        }
        // l and r lie between a q and a (q + 1), at l mod a = s + 1 and r mod a = s + 1 + (r - l).
        const uint64_t s = l - 1 - a * q;
        lows[level] = l;
        const uint64_t r_next = a - s - 1;
        l = r_next - (r - lows[level]);
        r = r_next;
    }
    for (int i = level - 1; i >= 0; --i)  // m y + l + a - 1 < 2^64: y < a < m <= 2^32
        y = quotient_by(e.m[i] * y + lows[i] + e.a[i] - 1, e.a[i], e.inv[i]);
    return y;
}

// The least k in [k0, k1] whose wrapped product k a, read as a signed 32-bit value, lies in
// [lo, hi], a = e.a[0] (or 0 when e is empty); NONE when there is none.
uint64_t first_product_in(const EuclidChain& e, uint32_t a, uint64_t k0, uint64_t k1, int64_t lo, int64_t hi) {
    // Shifting by 2^31 turns the signed range into the unsigned range [lo + 2^31, hi + 2^31].
    const uint64_t b = (static_cast<uint64_t>(a) * k0 + (TWO_32 >> 1)) % TWO_32;
    const uint64_t low = static_cast<uint64_t>(lo + (int64_t{1} << 31));
    const uint64_t high = static_cast<uint64_t>(hi + (int64_t{1} << 31));
    if (b >= low && b <= high) return k0;
    // b lies outside, so the shifted range [low - b, high - b] mod 2^32 does not wrap past 0.
    const uint64_t j = first_multiple_in(e, (low + TWO_32 - b) % TWO_32, (high + TWO_32 - b) % TWO_32);
    if (j == NONE || j > k1 - k0) return NONE;
    return k0 + j;
}

// What every span of a quartic shares: the chains of A4 and A0 and of their negations, which the
// spans of q < 0 use, and a = A4 / g and b = A0 / g for g = gcd(A4, A0) where that is positive.
struct SpanChains {
    EuclidChain a4[2], a0[2];  // [1] for the negations
    bool lattice = false;      // g > 0
    int64_t a = 0, b = 0;
};

SpanChains span_chains(int32_t a4, int32_t a0) {
    SpanChains chains;
    const int32_t g = gcd(a4, a0);
    if (g > 0) {
        chains.lattice = true;
        chains.a = a4 / g;
        chains.b = a0 / g;
    }
    for (int i = 0; i < 2; ++i) {
        chains.a4[i] = euclid_chain(static_cast<uint32_t>(i == 1 ? wrap_neg(a4) : a4));
        chains.a0[i] = euclid_chain(static_cast<uint32_t>(i == 1 ? wrap_neg(a0) : a0));
    }
    return chains;
}

// The 32-bit values w whose truncated quotient by d lies in t1..t2, the quotients being compared
// modulo 2^32: at most three ranges, or every value.
struct Window {
    bool    all;
    int     count;
    int64_t lo[3], hi[3];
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
        if (lo <= hi) {
            w.lo[w.count] = lo;
            w.hi[w.count] = hi;
            ++w.count;
        }
        // -2^31 / -1 wraps to -2^31: w = -2^31 gives the quotient -2^31 by -1, not 2^31.
        if (d == -1 && from[i] == INT32_MIN) {
            w.lo[w.count] = INT32_MIN;
            w.hi[w.count] = INT32_MIN;
            ++w.count;
        }
    }
}

uint64_t first_in_window(const Window& w, const EuclidChain& e, uint32_t a, uint64_t k0, uint64_t k1) {
    if (w.all) return k0;
    uint64_t best = NONE;
    for (int i = 0; i < w.count; ++i) best = std::min(best, first_product_in(e, a, k0, k1, w.lo[i], w.hi[i]));
    return best;
}

// Narrows the windows w1 of q A4 and w3 of q A0 by b w1 - a w3 being a multiple 2^32 M of 2^32,
// as it is for the wrapped q A4 and q A0 of every q (q A4 b - q A0 a = q g (a b - b a) = 0, and
// the wraps take away multiples of 2^32 from each); false when no pair of their ranges allows a
// multiple, so that no q of the span can meet both windows. Where one pair of ranges and one M
// are left, each range keeps only the values that the other allows.
bool windows_meet(const SpanChains& chains, Window& w1, Window& w3) {
    if (!chains.lattice || w1.all || w3.all) return true;
    const __int128 a = chains.a, b = chains.b, two_32 = __int128{1} << 32;
    int met = 0, i_met = 0, j_met = 0;
    __int128 m_met = 0;
    for (int i = 0; i < w1.count; ++i)
        for (int j = 0; j < w3.count; ++j) {
            const __int128 b_lo = std::min(b * w1.lo[i], b * w1.hi[i]), b_hi = std::max(b * w1.lo[i], b * w1.hi[i]);
            const __int128 a_lo = std::min(a * w3.lo[j], a * w3.hi[j]), a_hi = std::max(a * w3.lo[j], a * w3.hi[j]);
            // The multiples of 2^32 in [b_lo - a_hi, b_hi - a_lo] (the shift rounds toward -infinity).
            const __int128 m_hi = (b_hi - a_lo) >> 32, m_lo = -((a_hi - b_lo) >> 32);
            if (m_lo > m_hi) continue;
            met += m_lo == m_hi ? 1 : 2;
            i_met = i;
            j_met = j;
            m_met = m_lo;
        }
    if (met != 1 || a == 0 || b == 0) return met > 0;
    // b w1 = 2^32 M + a w3 and a w3 = b w1 - 2^32 M: the one range of each within what the other
    // range gives, by floor and ceil of exact quotients.
    const auto floor_div = [](__int128 x, __int128 d) { return x / d - ((x % d != 0) && ((x < 0) != (d < 0))); };
    const auto ceil_div = [&](__int128 x, __int128 d) { return -floor_div(-x, d); };
    const __int128 lo1 = w1.lo[i_met], hi1 = w1.hi[i_met], lo3 = w3.lo[j_met], hi3 = w3.hi[j_met];
    const __int128 a_lo = std::min(a * lo3, a * hi3), a_hi = std::max(a * lo3, a * hi3);
    const __int128 b_lo = std::min(b * lo1, b * hi1), b_hi = std::max(b * lo1, b * hi1);
    const __int128 from1 = two_32 * m_met + a_lo, to1 = two_32 * m_met + a_hi;  // b w1 lies there
    const __int128 from3 = b_lo - two_32 * m_met, to3 = b_hi - two_32 * m_met;  // a w3 lies there
    const __int128 new_lo1 = std::max(lo1, b > 0 ? ceil_div(from1, b) : ceil_div(to1, b));
    const __int128 new_hi1 = std::min(hi1, b > 0 ? floor_div(to1, b) : floor_div(from1, b));
    const __int128 new_lo3 = std::max(lo3, a > 0 ? ceil_div(from3, a) : ceil_div(to3, a));
    const __int128 new_hi3 = std::min(hi3, a > 0 ? floor_div(to3, a) : floor_div(from3, a));
    if (new_lo1 > new_hi1 || new_lo3 > new_hi3) return false;
    w1.count = w3.count = 1;
    w1.lo[0] = static_cast<int64_t>(new_lo1);
    w1.hi[0] = static_cast<int64_t>(new_hi1);
    w3.lo[0] = static_cast<int64_t>(new_lo3);
    w3.hi[0] = static_cast<int64_t>(new_hi3);
    return true;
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
constexpr unsigned SPLIT_TURNS = 64;
uint64_t first_in_span(const QuarticPair& c, const SpanChains& chains, int sign, uint64_t k0, uint64_t k1) {
    int64_t lo, hi;
    Window w1, w3;
    quotient_span(wrap_mul(c.p, c.t), sign, k0, k1, lo, hi);
    value_window(c.a3 - hi, c.a3 - lo, c.p, w1);
    bool fixed = lo == hi;
    quotient_span(wrap_mul(c.r, c.t), sign, k0, k1, lo, hi);
    value_window(c.a1 - hi, c.a1 - lo, c.r, w3);
    fixed = fixed && lo == hi;
    if (!windows_meet(chains, w1, w3)) return NONE;
    const uint32_t a4 = static_cast<uint32_t>(sign < 0 ? wrap_neg(c.a4) : c.a4);
    const uint32_t a0 = static_cast<uint32_t>(sign < 0 ? wrap_neg(c.a0) : c.a0);
    // Where both quotients are fixed over the span, the windows are exactly the two conditions, and
    // k A4 and k A0 modulo 2^32 repeat with the period 2^32 / 2^(their fewest trailing zeros): a
    // k that passes has one a whole number of periods below it, so one period without is enough.
    const int zeros = std::min(a4 == 0 ? 32 : std::countr_zero(a4), a0 == 0 ? 32 : std::countr_zero(a0));
    const uint64_t period = uint64_t{1} << (32 - zeros);
    uint64_t from = k0;
    for (unsigned turn = 1;; ++turn) {
        if (fixed && from - k0 >= period) return NONE;
        const uint64_t ka = first_in_window(w1, chains.a4[sign < 0], a4, from, k1);
        if (ka == NONE) return NONE;
        const uint64_t kb = first_in_window(w3, chains.a0[sign < 0], a0, ka, k1);
        if (kb == NONE) return NONE;
        if (kb > ka) {
            from = kb;
        } else {
            const int32_t q = static_cast<int32_t>(ka);
            if (accepts(c, sign < 0 ? wrap_neg(q) : q)) return ka;
            if (ka == k1) return NONE;
            from = ka + 1;
        }
        // Many turns say that the windows let much through, as they do where a quotient's range
        // over the span straddles a few small values: the halves of what is left narrow it.
        if (turn % SPLIT_TURNS == 0 && k1 - from >= 2 * SPLIT_TURNS) {
            interrupt_poll();
            const uint64_t mid = from + (k1 - from) / 2;
            const uint64_t found = first_in_span(c, chains, sign, from, mid);
            return found != NONE ? found : first_in_span(c, chains, sign, mid + 1, k1);
        }
    }
}


// The least k in k0..k1 at which q = sign k passes both conditions, or NONE: short spans value by
// value, longer ones by first_in_span. A span's windows widen with its length and with p|pT| and
// |r||rT|, so the spans grow fast where those are small and slowly where they are large.
uint64_t first_by_spans(const QuarticPair& c, const SpanChains& chains, int sign, uint64_t k0, uint64_t k1) {
    const double weight = std::min(static_cast<double>(c.p) * magnitude(wrap_mul(c.p, c.t)),
                                   static_cast<double>(magnitude(c.r)) * magnitude(wrap_mul(c.r, c.t)));
    const double growth = std::min(1e9, std::sqrt(SPAN_WEIGHT / std::max(weight, 1.0)));
    for (uint64_t k = k0; k <= k1;) {
        interrupt_poll();
        const uint64_t length = static_cast<uint64_t>(std::clamp(static_cast<double>(k) * growth, 1.0, 4294967296.0));
        const uint64_t end = std::min(k1, k + length - 1);
        if (end - k < 8) {
            for (; k <= end; ++k)
                if (accepts(c, sign < 0 ? wrap_neg(static_cast<int32_t>(k)) : static_cast<int32_t>(k))) return k;
            continue;
        }
        const uint64_t found = first_in_span(c, chains, sign, k, end);
        if (found != NONE) return found;
        k = end + 1;
    }
    return NONE;
}

// The k of [k0, k1] that the runs of one sign may hold: runs[i] = {first, last}.
struct Run {
    uint64_t first, last;
};

// A3 - (p T)/q or A1 - (r T)/q as the 32-bit value differs from the integer by 2^32 times -1, 0
// or 1: the multiple at q = sign k.
int wrap_count(int32_t a, int32_t pt, int sign, uint64_t k) {
    const int64_t x = sign * static_cast<int64_t>(pt / static_cast<int64_t>(k));
    const int64_t v = static_cast<int64_t>(a) - x;
    return v < INT32_MIN ? 1 : v > INT32_MAX ? -1 : 0;
}

// The last k at which that multiple is not 0 (0 when there is none). With s the sign of
// sign * pt, the difference is a - s u for u = |pt| / k rounded down, which falls as k grows: for
// s = 1 it can only pass below -2^31, while u > a + 2^31; for s = -1 only above 2^31 - 1, while
// u >= 2^31 - a. Either holds for the k up to |pt| divided by the bound on u.
uint64_t wrap_ends(int32_t a, int32_t pt, int sign) {
    if (pt == 0) return 0;
    const int64_t size = pt < 0 ? -static_cast<int64_t>(pt) : pt;
    const bool up = (pt < 0) == (sign < 0);  // s = 1
    const int64_t least = up ? static_cast<int64_t>(a) + 2147483649LL : 2147483648LL - a;  // the smallest u that wraps
    return static_cast<uint64_t>(size / least);
}

// Sorts the runs and merges those that meet or overlap.
void merge_runs(std::vector<Run>& runs) {
    const auto by_first = [](const Run& x, const Run& y) { return x.first < y.first; };
    if (!std::is_sorted(runs.begin(), runs.end(), by_first)) std::sort(runs.begin(), runs.end(), by_first);
    size_t kept = 0;
    for (const Run& run : runs) {
        if (kept > 0 && run.first <= runs[kept - 1].last + 1) {
            runs[kept - 1].last = std::max(runs[kept - 1].last, run.last);
        } else {
            runs[kept++] = run;
        }
    }
    runs.resize(kept);
}

// floor and ceil of values far inside the 64-bit range, without calling the library.
double floor_of(double x) {
    if (!(std::fabs(x) < 4.0e18)) return x;
    const double t = static_cast<double>(static_cast<int64_t>(x));
    return t > x ? t - 1.0 : t;
}
double ceil_of(double x) { return -floor_of(-x); }

// What lattice_runs needs for its loop over the multiples M = m_lo, m_lo + 1, ...
struct MultipleLanes {
    double center, reach, f_size, f_err, m_lo, k0, k1;
    bool negative;  // f < 0
    bool flat;      // f may be 0: then every k or none
};

// For M = m_lo + i, i < count: the least k of k0..k1 that the multiple leaves in first[i], the
// greatest in last[i] (last[i] < first[i] for none), from f / k within t -+ r (or -f / k within
// -t -+ r) with t = center - 2^32 M, the bounds widened by their rounding and clamped to k0..k1.
VEXAL_LANE_PASS
void multiple_lanes(const MultipleLanes& u, int count, double* __restrict first, double* __restrict last) {
    constexpr double ULPS = 1.0 / 1125899906842624.0;  // 2^-50: four units in the last place
    for (int i = 0; i < count; ++i) {
        const double t0 = u.center - 4294967296.0 * (u.m_lo + static_cast<double>(i));
        const double r = u.reach + pick(t0 < 0, -t0, t0) * ULPS;
        const double t = pick(u.negative, -t0, t0);
        const double hi = t + r, lo = t - r;
        // f / (t + r) rounded down and f / (t - r) rounded up bound every k; the whole numbers
        // between them, within k0..k1.
        const double from = ceil32(high(u.k0, low(u.k1, (u.f_size - u.f_err) / pick(hi > 0, hi, 1.0) * (1.0 - ULPS))));
        const double to = floor32(high(u.k0, low(u.k1, (u.f_size + u.f_err) / pick(lo > 0, lo, 1.0) * (1.0 + ULPS))));
        const bool none = pick(u.flat, static_cast<double>(pick(t < 0, -t, t) > r + u.f_err), static_cast<double>(hi <= 0)) != 0.0;
        first[i] = pick(u.flat, u.k0, from);
        last[i] = pick(none, -1.0, pick(u.flat | (lo <= 0), u.k1, to));
    }
}

constexpr double LATTICE_ULPS = 1.0 / 1125899906842624.0;  // 2^-50: four units in the last place

// The lattice's run of one sign on a stretch where the wrap multiples are e1 and e3: f / k must
// lie within reach of center, f = sign (b p (p T) - a r (r T)), center = b p A3 - a r A1 +
// 2^32 (b p e1 - a r e3), reach = 2 (|b| p + |a| |r|) widened by the rounding of center, and
// f_err what the rounding can have moved f.
struct LatticeRun {
    double f, f_err, center, reach;
};

LatticeRun lattice_run(const QuarticPair& c, int64_t a, int64_t b, int sign, int e1, int e3) {
    const double two_32 = 4294967296.0;
    const double bp = static_cast<double>(b * c.p);  // exact: both below 2^31 in magnitude
    const double ar = static_cast<double>(a * c.r);
    const double pt = wrap_mul(c.p, c.t), rt = wrap_mul(c.r, c.t);
    LatticeRun run;
    run.f = sign * (bp * pt - ar * rt);
    run.f_err = 1.0 + (std::fabs(bp * pt) + std::fabs(ar * rt)) * LATTICE_ULPS;
    run.center = bp * c.a3 - ar * c.a1 + two_32 * (bp * e1 - ar * e3);
    const double center_err = 1.0 + (std::fabs(bp * c.a3) + std::fabs(ar * c.a1) + two_32 * (std::fabs(bp) + std::fabs(ar))) * LATTICE_ULPS;
    const double width = 2.0 * (std::fabs(static_cast<double>(b)) * c.p + std::fabs(static_cast<double>(a)) * std::fabs(static_cast<double>(c.r)));
    run.reach = width * (1.0 + LATTICE_ULPS) + center_err + 1.0;
    return run;
}

// The multiples M that b w1 - a w3 = 2^32 M allows for any 32-bit w1 = q A4 and w3 = q A0; with
// r = -1 the quotient (q A0)/r of w3 = -2^31 is -2^31, as if w3 were 2^31.
void multiple_bounds(int64_t a, int64_t b, int32_t r, double& m_min, double& m_max) {
    const double two_32 = 4294967296.0;
    const double w_lo = -2147483648.0, w1_hi = 2147483647.0, w3_hi = r == -1 ? 2147483648.0 : 2147483647.0;
    const double bd = static_cast<double>(b), ad = static_cast<double>(a);
    const double x_lo = std::min(bd * w_lo, bd * w1_hi) - std::max(ad * w_lo, ad * w3_hi);
    const double x_hi = std::max(bd * w_lo, bd * w1_hi) - std::min(ad * w_lo, ad * w3_hi);
    m_min = ceil_of(x_lo / two_32);
    m_max = floor_of(x_hi / two_32);
}

// Narrows m_lo..m_hi to the multiples whose center - 2^32 M can meet the values f / k of k0..k1
// (when more than one is left).
void multiples_meeting(const LatticeRun& run, uint64_t k0, uint64_t k1, double& m_lo, double& m_hi) {
    const double two_32 = 4294967296.0;
    if (m_lo >= m_hi) return;
    const double v0 = run.f / static_cast<double>(k0), v1 = run.f / static_cast<double>(k1);
    const double v_err = run.f_err + std::fabs(v0) * LATTICE_ULPS;
    const double v_lo = std::min(v0, v1) - v_err, v_hi = std::max(v0, v1) + v_err;
    const double slack = 1.0 + (std::fabs(run.center) + run.reach + std::fabs(v_lo) + std::fabs(v_hi)) * LATTICE_ULPS / two_32;
    m_lo = std::max(m_lo, ceil_of((run.center - run.reach - v_hi) / two_32 - slack));
    m_hi = std::min(m_hi, floor_of((run.center + run.reach - v_lo) / two_32 + slack));
}

// The least |q| that each multiple M allows. With w = (q A) - 2^32 j the wrapped product,
// j = floor((q A + 2^31) / 2^32) and |j| <= J(|q| |A|) = floor((|q| |A| + 2^31) / 2^32) (also
// where w3 = -2^31 stands for 2^31, for r = -1), and since b A4 = a A0, b w1 - a w3 =
// 2^32 (a j3 - b j1): so |M| <= |a| J(|q| |A0|) + |b| J(|q| |A4|), which grows with |q|. A
// multiple M other than 0 thus needs |q| >= least[|M|], the least k where that bound reaches |M|:
// the runs of the multiples whose f / k lie far from 0 are all below it.
struct MultipleFloors {
    uint64_t a4 = 0, a0 = 0, a = 0, b = 0;  // magnitudes
    std::vector<uint64_t> least;           // least[m]; 0 where not computed yet
};

MultipleFloors multiple_floors(int32_t a4, int32_t a0, int64_t a, int64_t b) {
    MultipleFloors floors;
    floors.a4 = magnitude(a4);
    floors.a0 = magnitude(a0);
    floors.a = static_cast<uint64_t>(a < 0 ? -a : a);
    floors.b = static_cast<uint64_t>(b < 0 ? -b : b);
    // |M| is at most (|a| + |b|) / 2 + 1 (multiple_bounds); beyond a few thousand, no table.
    const uint64_t most = (floors.a + floors.b) / 2 + 2;
    if (most <= 4096) floors.least.assign(most + 1, 0);
    return floors;
}

// least[m] (1 where there is no table: every k allowed), by bisection on the bound.
uint64_t least_k_of(MultipleFloors& floors, uint64_t m) {
    if (m == 0 || m >= floors.least.size()) return 1;
    if (floors.least[m] != 0) return floors.least[m];
    const auto bound = [&](uint64_t k) {  // k, |A| <= 2^31: no term passes 2^62
        const uint64_t half = uint64_t{1} << 31;
        return floors.a * ((k * floors.a0 + half) >> 32) + floors.b * ((k * floors.a4 + half) >> 32);
    };
    uint64_t lo = 1, hi = (uint64_t{1} << 31) + 1;  // hi: past every k
    while (lo < hi) {
        const uint64_t mid = lo + (hi - lo) / 2;
        if (bound(mid) >= m) hi = mid;
        else lo = mid + 1;
    }
    floors.least[m] = lo;
    return lo;
}

// The runs of multiple_lanes for the count multiples from u.m_lo (u.flat false), appended in
// increasing order, each starting no lower than its multiple's least k: a multiple whose run lies
// wholly below it is given up by one product, before the divisions that would find the run (the
// test is that k <= (f + f_err) / lo, the run's upper bound, falls short of the least k with a
// margin far above the rounding of both sides).
void floored_runs(const MultipleLanes& u, MultipleFloors& floors, size_t count, std::vector<Run>& runs) {
    constexpr double ULPS = 1.0 / 1125899906842624.0;     // 2^-50, as in multiple_lanes
    constexpr double MARGIN = 1.0 + 1.0 / 1099511627776.0;  // 1 + 2^-40
    for (size_t j = 0; j < count; ++j) {
        const size_t i = u.negative ? count - 1 - j : j;
        const double m = u.m_lo + static_cast<double>(i);
        const double t0 = u.center - 4294967296.0 * m;
        const double r = u.reach + std::fabs(t0) * ULPS;
        const double t = u.negative ? -t0 : t0;
        const double hi = t + r, lo = t - r;
        if (hi <= 0) continue;
        const double least = static_cast<double>(least_k_of(floors, static_cast<uint64_t>(std::fabs(m))));
        if (least > u.k1) continue;
        if (lo > 0 && (u.f_size + u.f_err) * (1.0 + ULPS) * MARGIN < least * lo / MARGIN) continue;
        const double from = ceil32(high(u.k0, low(u.k1, (u.f_size - u.f_err) / hi * (1.0 - ULPS))));
        const double to = lo > 0 ? floor32(high(u.k0, low(u.k1, (u.f_size + u.f_err) / lo * (1.0 + ULPS)))) : u.k1;
        const double first = std::max(from, least);
        if (first <= to) runs.push_back({static_cast<uint64_t>(first), static_cast<uint64_t>(to)});
    }
}

// Appends the runs of k in k0..k1 (where both wrap multiples are e1 and e3) that q = sign k may
// hold by the lattice argument above; the whole of k0..k1 when that leaves too much to list. The
// arithmetic is in double precision: every bound is widened by what its rounding can have moved
// it (a few units in the last place of the largest magnitude involved), so that the runs hold
// every k that exact arithmetic would give.
void lattice_runs(const QuarticPair& c, int64_t g, MultipleFloors& floors, int sign, uint64_t k0, uint64_t k1,
                  int e1, int e3, std::vector<Run>& runs, std::vector<double>& ends) {
    constexpr double MOST_MULTIPLES = 256;
    const LatticeRun run = lattice_run(c, c.a4 / g, c.a0 / g, sign, e1, e3);
    double m_min, m_max;
    multiple_bounds(c.a4 / g, c.a0 / g, c.r, m_min, m_max);
    double m_lo = m_min, m_hi = m_max;
    multiples_meeting(run, k0, k1, m_lo, m_hi);
    // Where that leaves many multiples because f / k crosses many multiples of 2^32 from k0 on
    // (about one for each small k), the first few k (up to 16, which first_in_runs tests one by
    // one) go to the exact test as they are, and the multiples need only meet the rest.
    const double crossings = std::fabs(run.f) / static_cast<double>(k0) / 4294967296.0;
    if (m_hi - m_lo + 1 > 16 && crossings > 16 && k0 < k1) {
        const uint64_t last = std::min(k1 - 1, k0 + static_cast<uint64_t>(std::min(16.0, std::sqrt(crossings))) - 1);
        runs.push_back({k0, last});
        k0 = last + 1;
        m_lo = m_min;
        m_hi = m_max;
        multiples_meeting(run, k0, k1, m_lo, m_hi);
    }
    if (m_hi < m_lo) return;  // no multiple meets the values f / k
    if (m_hi - m_lo + 1 > MOST_MULTIPLES) {
        runs.push_back({k0, k1});
        return;
    }
    const MultipleLanes u{run.center, run.reach, std::fabs(run.f), run.f_err, m_lo, static_cast<double>(k0),
                          static_cast<double>(k1), run.f < 0, std::fabs(run.f) <= run.f_err};
    const size_t count = static_cast<size_t>(m_hi - m_lo + 1.0);
    // A few multiples one at a time, most given up by their least k; many go through the lanes.
    if (count <= 8 && !floors.least.empty() && !u.flat) {
        floored_runs(u, floors, count, runs);
        return;
    }
    ends.resize(2 * count);
    multiple_lanes(u, static_cast<int>(count), ends.data(), ends.data() + count);
    // As M grows, t falls (f >= 0) or rises (f < 0), and the runs move up or down in k: they are
    // appended in increasing order.
    for (size_t j = 0; j < count; ++j) {
        const size_t i = run.f < 0 ? count - 1 - j : j;
        if (ends[i] <= ends[count + i]) runs.push_back({static_cast<uint64_t>(ends[i]), static_cast<uint64_t>(ends[count + i])});
    }
}

// The runs of k in 1..kmax that q = sign k may hold, in increasing order and disjoint.
void candidate_runs(const QuarticPair& c, int64_t g, MultipleFloors& floors, int sign, uint64_t kmax,
                    std::vector<Run>& runs, std::vector<double>& ends) {
    runs.clear();
    const int32_t pt = wrap_mul(c.p, c.t);
    const int32_t rt = wrap_mul(c.r, c.t);
    // The stretches of k on which both wrap multiples are fixed: at most one change each.
    uint64_t cuts[4] = {1, kmax + 1};
    size_t count = 2;
    for (const auto& [a, x] : {std::pair{c.a3, pt}, std::pair{c.a1, rt}}) {
        if (static_cast<int64_t>(magnitude(a)) + static_cast<int64_t>(magnitude(x)) <= INT32_MAX) continue;  // no wrap
        const uint64_t last = wrap_ends(a, x, sign);
        if (last >= 1 && last < kmax) cuts[count++] = last + 1;
    }
    for (size_t i = 1; i < count; ++i)  // a few values: insertion
        for (size_t j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
    for (size_t i = 0; i + 1 < count; ++i) {
        const uint64_t k0 = cuts[i], k1 = cuts[i + 1] - 1;
        if (k0 > k1) continue;
        const int e1 = wrap_count(c.a3, pt, sign, k0);
        const int e3 = wrap_count(c.a1, rt, sign, k0);
        lattice_runs(c, g, floors, sign, k0, k1, e1, e3, runs, ends);
    }
    merge_runs(runs);
}

// The least k of the runs, up to limit, at which q = sign k passes both conditions, or NONE.
uint64_t first_in_runs(const QuarticPair& c, const SpanChains& chains, int sign, const std::vector<Run>& runs,
                       uint64_t limit) {
    constexpr uint64_t SHORT_RUN = 16;
    for (const Run& run : runs) {
        if (run.first > limit) break;
        const uint64_t last = std::min(run.last, limit);
        if (last - run.first < SHORT_RUN) {
            for (uint64_t k = run.first; k <= last; ++k)
                if (accepts(c, sign < 0 ? wrap_neg(static_cast<int32_t>(k)) : static_cast<int32_t>(k))) return k;
        } else {
            const uint64_t found = first_by_spans(c, chains, sign, run.first, last);
            if (found != NONE) return found;
        }
    }
    return NONE;
}

// One condition alone, trunc(x / q) + trunc((q A)/d) = target modulo 2^32 (A3 with p T, A4, p;
// A1 with r T, A0, r), where j A is close to a multiple of 2^32 for a small j (A itself small
// for j = 1, or A near 2^31 for j = 2): on each residue class rho of k modulo j, q A modulo 2^32
// moves by the small step j A - 2^32 n as k moves by j, so it wraps only every so often, and
// between two wraps the condition is the hyperbola x / q plus a line in k, up to the truncations
// (each off by less than 1). That sum has at most one turning point, so the k where it comes
// within 2 of target, target - 2^32 or target + 2^32 form a few runs, found by bisection.
struct Condition {
    int64_t x, a, d, target;
};

// The j of 1..64 at which |j A modulo 2^32| is lower than at every smaller j, with that step (j A
// modulo 2^32, signed): only those can give the fewest pieces, since more classes with a step no
// smaller give more.
struct Step {
    int64_t j, step;
};
std::vector<Step> record_steps(int64_t a) {
    std::vector<Step> steps;
    for (int64_t j = 1; j <= 64; ++j) {
        const int64_t step = static_cast<int32_t>(static_cast<uint32_t>(j * a));
        if (steps.empty() || std::abs(step) < std::abs(steps.back().step)) steps.push_back({j, step});
    }
    return steps;
}

// The lowest total of pieces over the classes for one of the steps, and its j and step.
double piece_count(const std::vector<Step>& steps, uint64_t kmax, int64_t& j_best, int64_t& step_best) {
    double best = 1e300;
    for (const auto& [j, step] : steps) {
        const double per_class = 2.0 + std::fabs(static_cast<double>(step)) * (static_cast<double>(kmax) / static_cast<double>(j)) / 4294967296.0;
        const double total = static_cast<double>(j) * per_class;
        if (total < best) {
            best = total;
            j_best = j;
            step_best = step;
        }
    }
    return best;
}

// One residue class rho of k modulo j: k = j t + rho, and q A = base + slope t modulo 2^32.
struct ResidueClass {
    Condition cond;
    int sign;
    int64_t j, rho, step, base, slope;
};

// On a class whose q A is the same throughout, so is (q A)/d: the condition is then
// trunc(x / k) = u for u = sign (target - (q A)/d + 2^32 e), which holds on an exact run of k.
void flat_class_runs(const ResidueClass& rc, uint64_t kmax, int64_t t_first, std::vector<Run>& runs) {
    const Condition& cond = rc.cond;
    const int64_t w = static_cast<int32_t>(static_cast<uint32_t>(rc.base));
    const int64_t f = w / cond.d;
    const int64_t size = cond.x < 0 ? -cond.x : cond.x;
    for (int64_t e = -1; e <= 1; ++e) {
        int64_t u = rc.sign * (cond.target - f + (int64_t{1} << 32) * e);
        if (cond.x < 0) u = -u;  // trunc(x / k) = -(|x| / k rounded down)
        uint64_t first, last;
        if (cond.x == 0) {
            if (u != 0) continue;
            first = 1;
            last = kmax;
        } else if (u < 0 || u > size) {
            continue;
        } else if (u == 0) {
            first = static_cast<uint64_t>(size) + 1;
            last = kmax;
        } else {
            first = static_cast<uint64_t>(size / (u + 1)) + 1;
            last = static_cast<uint64_t>(size / u);
        }
        first = std::max<uint64_t>(first, static_cast<uint64_t>(rc.j * t_first + rc.rho));
        last = std::min<uint64_t>(last, kmax);
        if (first <= last) runs.push_back({first, last});
    }
}

// The wrap count J of base + slope t, constant on each piece of the class.
double class_wraps(const ResidueClass& rc, int64_t t) {
    return floor_of((static_cast<double>(rc.base) + static_cast<double>(rc.slope) * static_cast<double>(t) + 2147483648.0) /
                    4294967296.0);
}

// The last t of from..t_last before the next wrap of base + slope t (slope not 0).
int64_t piece_last(const ResidueClass& rc, int64_t from, int64_t t_last) {
    const double two_32 = 4294967296.0;
    const double count = class_wraps(rc, from);
    const double edge = (rc.slope > 0 ? (count + 1) * two_32 - 2147483648.0 : count * two_32 - 2147483648.0 - 1.0);
    const double t_edge = (edge - static_cast<double>(rc.base)) / static_cast<double>(rc.slope);
    int64_t to = std::min<int64_t>(t_last, static_cast<int64_t>(rc.slope > 0 ? std::ceil(t_edge) : std::floor(t_edge)));
    while (to > from && class_wraps(rc, to) != count) --to;  // rounding
    while (to < t_last && class_wraps(rc, to + 1) == count) ++to;
    return to;
}

// phi(t) on a piece of J = count wraps: x / q + w / d with q = sign (j t + rho) and
// w = base + slope t - 2^32 J.
double class_phi(const ResidueClass& rc, double count, double t) {
    const double k = static_cast<double>(rc.j) * t + static_cast<double>(rc.rho);
    return static_cast<double>(rc.cond.x) / (rc.sign * k) +
           (static_cast<double>(rc.base) + static_cast<double>(rc.slope) * t - 4294967296.0 * count) /
               static_cast<double>(rc.cond.d);
}

// Appends the runs of t in lo..hi, where phi is monotone, at which phi comes within 2 of target,
// target - 2^32 or target + 2^32: the first t past the near edge and the last before the far
// one, by bisection.
void monotone_runs(const ResidueClass& rc, double count, int64_t lo, int64_t hi, std::vector<Run>& runs) {
    const double two_32 = 4294967296.0;
    auto phi = [&](double t) { return class_phi(rc, count, t); };
    const double f_lo = phi(static_cast<double>(lo)), f_hi = phi(static_cast<double>(hi));
    const bool rising = f_hi >= f_lo;
    for (double e = -1; e <= 1; e += 1) {
        const double y = static_cast<double>(rc.cond.target) + two_32 * e;
        const double margin = 2.0 + 1e-9 * (std::fabs(y) + 1.0);
        if (y + margin < std::min(f_lo, f_hi) || y - margin > std::max(f_lo, f_hi)) continue;
        auto beyond = [&](double t, double v) { return rising ? phi(t) >= v : phi(t) <= v; };
        int64_t a = lo, b = hi + 1;  // first t with phi on the far side of the near edge
        const double near_edge = rising ? y - margin : y + margin, far_edge = rising ? y + margin : y - margin;
        while (a < b) {
            const int64_t mid = a + (b - a) / 2;
            if (beyond(static_cast<double>(mid), near_edge)) b = mid;
            else a = mid + 1;
        }
        int64_t c2 = a, d2 = hi + 1;  // first t beyond the far edge
        while (c2 < d2) {
            const int64_t mid = c2 + (d2 - c2) / 2;
            if (rising ? phi(static_cast<double>(mid)) > far_edge : phi(static_cast<double>(mid)) < far_edge) d2 = mid;
            else c2 = mid + 1;
        }
        const int64_t first = std::max(lo, a - 1), last = std::min(hi, c2);
        if (first <= last) runs.push_back({static_cast<uint64_t>(rc.j * first + rc.rho), static_cast<uint64_t>(rc.j * last + rc.rho)});
    }
}

// Appends the runs of one piece from..to of the class, between two wraps: phi has at most one
// turning point, at k = sqrt(x j d / step); around it a short run is kept whole, and on either
// side phi is monotone.
void piece_of_class_runs(const ResidueClass& rc, int64_t from, int64_t to, std::vector<Run>& runs) {
    const double count = class_wraps(rc, from);
    int64_t cuts[4] = {from, to + 1, from, from};
    size_t cut_count = 2;
    const Condition& cond = rc.cond;
    const double ratio = static_cast<double>(cond.x) * static_cast<double>(rc.j) * static_cast<double>(cond.d) /
                         static_cast<double>(rc.step == 0 ? 1 : rc.step);
    if (rc.step != 0 && ratio > 0) {
        const double tc = (std::sqrt(ratio) - static_cast<double>(rc.rho)) / static_cast<double>(rc.j);
        if (tc > static_cast<double>(from) && tc < static_cast<double>(to)) {
            const int64_t at = static_cast<int64_t>(tc);
            cuts[cut_count++] = std::max(from, at - 1);  // around the turn: tested as a run of its own
            cuts[cut_count++] = std::min(to + 1, at + 3);
            std::sort(cuts, cuts + cut_count);
            runs.push_back({static_cast<uint64_t>(rc.j * std::max(from, at - 1) + rc.rho),
                            static_cast<uint64_t>(rc.j * std::min(to, at + 2) + rc.rho)});
        }
    }
    for (size_t i = 0; i + 1 < cut_count; ++i) {
        const int64_t lo = cuts[i], hi = cuts[i + 1] - 1;
        if (lo <= hi) monotone_runs(rc, count, lo, hi, runs);
    }
}

// Appends the runs of k that may pass the condition at q = sign k, k in 1..kmax: class by class
// of k modulo j, and on each class piece by piece between the wraps of q A.
void piece_runs(const Condition& cond, int sign, uint64_t kmax, int64_t j, int64_t step, std::vector<Run>& runs) {
    for (int64_t rho = 0; rho < j; ++rho) {
        const int64_t t_first = rho == 0 ? 1 : 0;
        if (static_cast<uint64_t>(j * t_first + rho) > kmax) continue;
        const int64_t t_last = (static_cast<int64_t>(kmax) - rho) / j;
        const ResidueClass rc{cond, sign, j, rho, step, sign * rho * cond.a, sign * step};
        if (rc.slope == 0) {
            flat_class_runs(rc, kmax, t_first, runs);
            continue;
        }
        for (int64_t from = t_first; from <= t_last;) {
            const int64_t to = piece_last(rc, from, t_last);
            piece_of_class_runs(rc, from, to, runs);
            from = to + 1;
        }
    }
}

}  // namespace

bool quartic_first_q_by_spans(const QuarticPair& c, int32_t& q_out) {
    const int32_t bound = wrap_abs(c.t);  // -2^31 stays negative: no q to try
    if (bound <= 0) return false;
    const std::vector<Run> all = {{1, static_cast<uint64_t>(bound)}};
    const SpanChains chains = span_chains(c.a4, c.a0);
    const uint64_t kn = first_in_runs(c, chains, -1, all, static_cast<uint64_t>(bound));
    const uint64_t kp = first_in_runs(c, chains, 1, all, kn == NONE ? static_cast<uint64_t>(bound) : kn - 1);
    if (kn == NONE && kp == NONE) return false;
    const bool negative = kn <= kp;  // at the same k, -k comes first
    const int32_t k = static_cast<int32_t>(negative ? kn : kp);
    q_out = negative ? wrap_neg(k) : k;
    return true;
}

namespace {

// What the q search of every pair of one quartic shares: the gcd of A4 and A0, whether a and b
// are small, and a scratch list of runs.
struct QuarticContext {
    int32_t g = 0;
    int64_t a = 0, b = 0;       // A4 / g and A0 / g
    bool one_multiple = false;  // b w1 - a w3 = 2^32 M leaves one M (for r other than -1)
    int64_t multiple = 0;       // the least M
    int64_t multiples = 0;      // how many
    std::vector<Run> runs, other_runs;
    std::vector<double> ends;    // lattice_runs' scratch
    std::vector<Step> steps[2];  // record_steps of A4 and A0
    SpanChains chains;
    MultipleFloors floors;  // the least |q| of each multiple M
};

uint64_t total_length(const std::vector<Run>& runs) {
    uint64_t length = 0;
    for (const Run& run : runs) length += run.last - run.first + 1;
    return length;
}

// runs becomes the k that both lists hold (both sorted and disjoint).
void intersect_runs(std::vector<Run>& runs, const std::vector<Run>& other) {
    std::vector<Run> both;
    size_t i = 0, k = 0;
    while (i < runs.size() && k < other.size()) {
        const uint64_t first = std::max(runs[i].first, other[k].first);
        const uint64_t last = std::min(runs[i].last, other[k].last);
        if (first <= last) both.push_back({first, last});
        if (runs[i].last < other[k].last) ++i;
        else ++k;
    }
    runs.swap(both);
}

QuarticContext quartic_context(int32_t a4, int32_t a0) {
    QuarticContext context;
    context.steps[0] = record_steps(a4);
    context.steps[1] = record_steps(a0);
    context.chains = span_chains(a4, a0);
    context.g = gcd(a4, a0);
    if (context.g <= 0) return context;
    context.a = a4 / context.g;
    context.b = a0 / context.g;
    context.floors = multiple_floors(a4, a0, context.a, context.b);
    // The range of b w1 - a w3 over 32-bit w1 and w3, in multiples of 2^32.
    const int64_t lo = -(int64_t{1} << 31), hi = (int64_t{1} << 31) - 1;
    const __int128 x_lo = std::min<__int128>(__int128{context.b} * lo, __int128{context.b} * hi) -
                          std::max<__int128>(__int128{context.a} * lo, __int128{context.a} * hi);
    const __int128 x_hi = std::max<__int128>(__int128{context.b} * lo, __int128{context.b} * hi) -
                          std::min<__int128>(__int128{context.a} * lo, __int128{context.a} * hi);
    const __int128 two_32 = __int128{1} << 32;
    const __int128 m_lo = x_lo >= 0 ? (x_lo + two_32 - 1) / two_32 : -((-x_lo) / two_32);
    const __int128 m_hi = x_hi >= 0 ? x_hi / two_32 : -((-x_hi + two_32 - 1) / two_32);
    context.one_multiple = m_lo == m_hi;
    context.multiple = static_cast<int64_t>(m_lo);
    context.multiples = static_cast<int64_t>(m_hi - m_lo + 1);
    return context;
}

// The k of 1..kmax at which q = sign k may pass both conditions, when A4 and A0 leave one multiple
// M: on each stretch where the wraps of A3 - (p T)/q and A1 - (r T)/q are fixed, the run where
// f / k lies within 2 (|b| p + |a| |r|) of b p A3 - a r A1 + 2^32 (b p e1 - a r e3 - M), with
// f = sign (b p (p T) - a r (r T)), in exact 64-bit arithmetic. false when the case does not
// apply or would overflow (then the general runs are needed).
bool single_runs(const QuarticPair& c, const QuarticContext& context, int sign, uint64_t kmax, std::vector<Run>& runs) {
    if (!context.one_multiple || c.r == -1) return false;
    const int64_t bp = context.b * c.p, ar = context.a * c.r;
    if (std::abs(bp) >= (int64_t{1} << 29) || std::abs(ar) >= (int64_t{1} << 29)) return false;
    const int32_t pt = wrap_mul(c.p, c.t), rt = wrap_mul(c.r, c.t);
    runs.clear();
    uint64_t cuts[4] = {1, kmax + 1};
    size_t count = 2;
    bool may_wrap[2];
    for (int i = 0; i < 2; ++i) {
        const int32_t a = i == 0 ? c.a3 : c.a1, x = i == 0 ? pt : rt;
        may_wrap[i] = static_cast<int64_t>(magnitude(a)) + static_cast<int64_t>(magnitude(x)) > INT32_MAX;
        if (!may_wrap[i]) continue;
        const uint64_t last = wrap_ends(a, x, sign);
        if (last >= 1 && last < kmax) cuts[count++] = last + 1;
    }
    for (size_t i = 1; i < count; ++i)  // a few values: insertion
        for (size_t j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
    const int64_t f0 = sign * (bp * pt - ar * rt);
    const int64_t width = 2 * (std::abs(bp) + std::abs(ar));
    for (size_t i = 0; i + 1 < count; ++i) {
        const uint64_t k0 = cuts[i], k1 = cuts[i + 1] - 1;
        if (k0 > k1) continue;
        const int64_t e1 = may_wrap[0] ? wrap_count(c.a3, pt, sign, k0) : 0;
        const int64_t e3 = may_wrap[1] ? wrap_count(c.a1, rt, sign, k0) : 0;
        int64_t f = f0;
        int64_t center = bp * c.a3 - ar * c.a1 + ((bp * e1 - ar * e3 - context.multiple) << 32);
        if (f < 0) {  // -f / k within -center -+ width
            f = -f;
            center = -center;
        }
        const int64_t hi = center + width, lo = center - width;
        uint64_t first = k0, last = k1;
        if (f == 0) {
            if (lo > 0 || hi < 0) continue;
        } else {
            if (hi <= 0) continue;
            first = std::max<uint64_t>(first, static_cast<uint64_t>((f + hi - 1) / hi));
            if (lo > 0) last = std::min<uint64_t>(last, static_cast<uint64_t>(f / lo));
        }
        if (first <= last) runs.push_back({first, last});
    }
    return true;
}

bool first_q(const QuarticPair& c, QuarticContext& context, int32_t& q_out) {
    constexpr double MOST_PIECES = 128;
    constexpr uint64_t LONG_RUNS = 256;
    const int32_t bound = wrap_abs(c.t);  // -2^31 stays negative: no q to try
    if (bound <= 0) return false;
    const uint64_t kmax = static_cast<uint64_t>(bound);
    // The runs by the gcd of A4 and A0 (all of 1..|T| where the multiples M are too many), cut
    // down where they are long by the pieces of the conditions whose products wrap seldom; what
    // is left long is searched by spans.
    const Condition conditions[2] = {{wrap_mul(c.p, c.t), c.a4, c.p, c.a3}, {wrap_mul(c.r, c.t), c.a0, c.r, c.a1}};
    int64_t j[2] = {1, 1}, step[2] = {0, 0};
    double pieces[2] = {-1, -1};  // not counted yet
    std::vector<Run>& runs = context.runs;
    std::vector<Run>& other = context.other_runs;
    auto runs_of = [&](int sign, uint64_t limit) {
        runs.clear();
        if (limit == 0) return;
        if (single_runs(c, context, sign, limit, runs)) {
            if (total_length(runs) <= LONG_RUNS) return;
        } else if (context.g > 0) {
            candidate_runs(c, context.g, context.floors, sign, limit, runs, context.ends);
        } else {
            runs.push_back({1, limit});  // A4 = A0 = 0, or a gcd of -2^31
        }
        if (total_length(runs) <= LONG_RUNS) return;
        // Long runs are cut down by the pieces of the conditions whose products wrap seldom.
        if (pieces[0] < 0)
            for (int i = 0; i < 2; ++i) pieces[i] = piece_count(context.steps[i], kmax, j[i], step[i]);
        const int order[2] = {pieces[1] < pieces[0] ? 1 : 0, pieces[1] < pieces[0] ? 0 : 1};
        for (int i : order) {
            if (pieces[i] > MOST_PIECES || total_length(runs) <= LONG_RUNS) continue;
            other.clear();
            piece_runs(conditions[i], sign, limit, j[i], step[i], other);
            merge_runs(other);
            intersect_runs(runs, other);
        }
    };
    runs_of(-1, kmax);
    const uint64_t kn = first_in_runs(c, context.chains, -1, runs, kmax);
    runs_of(1, kn == NONE ? kmax : kn - 1);
    const uint64_t kp = first_in_runs(c, context.chains, 1, runs, kn == NONE ? kmax : kn - 1);
    if (kn == NONE && kp == NONE) return false;
    const bool negative = kn <= kp;  // at the same k, -k comes first
    const int32_t k = static_cast<int32_t>(negative ? kn : kp);
    q_out = negative ? wrap_neg(k) : k;
    return true;
}

}  // namespace

bool quartic_first_q(const QuarticPair& c, int32_t& q_out) {
    QuarticContext context = quartic_context(c.a4, c.a0);
    return first_q(c, context, q_out);
}

namespace {

// For one p, flags the pairs (p, r) and (p, -r) that may pass the condition on A2 or have T = 0:
// r runs over the count values rs[i] > 0, with n[i] = A0 / rs[i] and bound[i] = 2^31 / rs[i]
// rounded down. p n + m r is the sum (p A0)/r + (r A4)/p, exactly as an integer where it cannot
// wrap, and those quotients are at most bound[i] and 2^31 / p in magnitude; T = 0 when it is A2.
// For -r the sum is negated, so one flag serves both.
VEXAL_LANE_PASS
void pair_pass(uint32_t p, uint32_t m, uint32_t p_bound, uint32_t a2, const uint32_t* __restrict rs,
               const uint32_t* __restrict n, const uint32_t* __restrict bound, size_t count, uint8_t* __restrict flag) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t sum = p * n[i] + m * rs[i];
        const uint32_t size = static_cast<int32_t>(sum) < 0 ? 0u - sum : sum;  // 2^31 for -2^31
        const uint32_t reach = bound[i] + p_bound;
        const uint32_t limit = reach < p_bound ? ~0u : reach;  // 2^32 does not fit: everything is in reach
        flag[i] = static_cast<uint8_t>((size <= limit) | (sum == a2) | (0u - sum == a2));
    }
}

// The data of pair_lanes common to every pair: the quartic, with the lattice's a, b and one of
// its multiples M.
struct PairLanes {
    int32_t a4, a3, a2, a1, a0;
    double a, b, multiple;
    double a3_size, a1_size, multiple_size;  // magnitudes
    bool few_multiples;  // the lattice leaves at most FEW_MULTIPLES values of M (for r other than -1)
};
// The lanes settle pairs one multiple M at a time, so up to this many.
constexpr int64_t FEW_MULTIPLES = 4;

// The pairs that pair_pass flagged for a few p, in the search's order, with what the lanes say
// of each.
struct PairBatch {
    std::vector<int32_t> p, m, r, n, keep;
    std::vector<int32_t> keep_by_multiple;  // the lanes' verdicts for one M
    size_t size = 0;
    void reserve(size_t capacity) {
        for (auto* v : {&p, &m, &r, &n, &keep, &keep_by_multiple}) v->resize(capacity);
    }
};

// The pairs that pair_pass flagged are (p[k], r[k]), with m[k] = A4 / p[k] and n[k] = A0 / r[k].
// The condition on A2 first, where it is cheap: keep[k] becomes 0 for a pair that fails it (it is
// computed exactly: a quotient of 32-bit values taken in double precision truncates to the
// integer quotient) or has |T| = 2^31, 1 for one the exact search must look at (T = 0, or no
// lattice of a few multiples to settle it by), 3 for one that pair_lanes may settle.
VEXAL_LANE_PASS
void a2_lanes(const PairLanes& u, const int32_t* __restrict ps, const int32_t* __restrict ms, const int32_t* __restrict r,
              const int32_t* __restrict n, size_t len, int32_t* __restrict keep) {
    for (size_t k = 0; k < len; ++k) {
        const uint32_t p = static_cast<uint32_t>(ps[k]);
        const uint32_t rk = static_cast<uint32_t>(r[k]);
        const int32_t t = static_cast<int32_t>(static_cast<uint32_t>(u.a2) - p * static_cast<uint32_t>(n[k]) - rk * static_cast<uint32_t>(ms[k]));
        const double pd = ps[k], rd = r[k];
        const double x = trunc32(static_cast<double>(static_cast<int32_t>(p * static_cast<uint32_t>(u.a0))) / rd);
        const double y = trunc32(static_cast<double>(static_cast<int32_t>(rk * static_cast<uint32_t>(u.a4))) / pd);
        const bool a2_holds = integral((x + static_cast<double>(t) + y - u.a2) * (1.0 / 4294967296.0));
        const double bp = u.b * pd, ar = u.a * rd;
        const bool small_bp = pick(bp < 0, -bp, bp) < 536870912.0, small_ar = pick(ar < 0, -ar, ar) < 536870912.0;
        const bool applies = u.few_multiples & (r[k] != -1) & small_bp & small_ar;
        const bool settled = (t == INT32_MIN) | ((t != 0) & (!a2_holds));
        keep[k] = static_cast<int32_t>(!settled) * (1 + 2 * static_cast<int32_t>((t != 0) & applies));
    }
}

// The lanes' functions of one pair are inlined into the loops, so that the loops vectorise.
#define VEXAL_LANE_INLINE inline __attribute__((always_inline))
constexpr double LANE_TWO_32 = 4294967296.0, LANE_ULPS = 1.0 / 1125899906842624.0;  // 2^-50

// One pair's values in pair_lanes: p, |T| (the largest k), the wrapped p T and r T, and the
// lattice's one run for each sign as in single_runs (f0 = b p (p T) - a r (r T) and center0 =
// b p A3 - a r A1 - 2^32 M), with how far the rounding of the doubles can have moved each (the
// products may exceed 2^53).
struct PairRun {
    double pd, kmax, pt, rt, bp, ar, pt_size, rt_size, f0, f_err, center0, center_err, width;
};

VEXAL_LANE_INLINE PairRun pair_run(const PairLanes& u, int32_t p_in, int32_t m, int32_t r_in, int32_t n) {
    const uint32_t p = static_cast<uint32_t>(p_in);
    const uint32_t rk = static_cast<uint32_t>(r_in);
    const int32_t t = static_cast<int32_t>(static_cast<uint32_t>(u.a2) - p * static_cast<uint32_t>(n) - rk * static_cast<uint32_t>(m));
    PairRun v;
    v.pd = p_in;
    const double rd = r_in, td = t;
    v.kmax = pick(td < 0, -td, td);
    v.pt = static_cast<int32_t>(p * static_cast<uint32_t>(t));
    v.rt = static_cast<int32_t>(rk * static_cast<uint32_t>(t));
    v.bp = u.b * v.pd;
    v.ar = u.a * rd;
    const double bp_size = pick(v.bp < 0, -v.bp, v.bp), ar_size = pick(v.ar < 0, -v.ar, v.ar);
    v.pt_size = pick(v.pt < 0, -v.pt, v.pt);
    v.rt_size = pick(v.rt < 0, -v.rt, v.rt);
    v.f0 = v.bp * v.pt - v.ar * v.rt;
    v.f_err = (bp_size * v.pt_size + ar_size * v.rt_size) * LANE_ULPS + 4.0;
    v.center0 = v.bp * u.a3 - v.ar * u.a1 - LANE_TWO_32 * u.multiple;
    v.center_err = (bp_size * u.a3_size + ar_size * u.a1_size + LANE_TWO_32 * (u.multiple_size + bp_size + ar_size)) * LANE_ULPS + 4.0;
    v.width = 2.0 * (bp_size + ar_size);
    return v;
}

// The condition on A3 at q = sign kk, exactly (false where valid is false): (q A4) modulo 2^32
// lies in the window of p values whose quotient by p is A3 - (p T)/q modulo 2^32.
VEXAL_LANE_INLINE bool a3_holds(const PairLanes& u, const PairRun& v, double sign, double kk, bool valid) {
    const double qd = pick(valid, sign * kk, 1.0);
    const int32_t q = static_cast<int32_t>(qd);
    const double x1 = trunc32(v.pt / qd);
    const double w = static_cast<int32_t>(static_cast<uint32_t>(q) * static_cast<uint32_t>(u.a4));
    // tau = A3 - x1 as a 32-bit value, and the window of w with trunc(w / p) = tau.
    const double raw = u.a3 - x1;
    const double tau = raw - LANE_TWO_32 * pick(raw > 2147483647.0, 1.0, pick(raw < -2147483648.0, -1.0, 0.0));
    const double base = tau * v.pd;
    const double from = pick(tau > 0, base, base - v.pd + 1), to = pick(tau < 0, base, base + v.pd - 1);
    return valid & (w >= from) & (w <= to);
}

// The last k at which A - (x T)/q wraps for q = sign k, as wrap_ends gives it.
VEXAL_LANE_INLINE double wrap_end(double sign, double a, double x) {
    const double least = pick(sign * x > 0, a + 2147483649.0, 2147483648.0 - a);
    return floor32(pick(x < 0, -x, x) / least);
}

// The lattice's run of one sign of q: f = sign f0, and whether f may be 0 (then every k or none).
struct SignedRun {
    double sign, fa;
    bool negative, flat;
};

// Whether the run of the wrap multiples w1 of A3 - (p T)/q and w3 of A1 - (r T)/q leaves a k the
// exact search must look at: a run longer than two, or one of its k passing the condition on A3.
VEXAL_LANE_INLINE bool run_looks(const PairLanes& u, const PairRun& v, const SignedRun& s, double w1, double w3) {
    const double center = v.center0 + LANE_TWO_32 * (v.bp * w1 - v.ar * w3);
    const double c = pick(s.negative, -center, center);
    const double hi = c + v.width + v.center_err, lo = c - v.width - v.center_err;
    const bool none = (s.flat & ((lo > 0) | (hi < 0))) | ((!s.flat) & (hi <= 0));
    // f / (c + width) rounded down and f / (c - width) rounded up bound every k.
    const double first = ceil32(low(v.kmax + 1.0, high(1.0, (s.fa - v.f_err) / pick(hi > 1.0, hi, 1.0) * (1.0 - LANE_ULPS))));
    const double bounded = floor32(low(v.kmax, (s.fa + v.f_err) / pick(lo > 1.0, lo, 1.0) * (1.0 + LANE_ULPS)));
    const double last = pick((lo > 1.0) & (!s.flat), bounded, v.kmax);
    const bool empty = none | (first > last);
    const bool long_run = (!empty) & (s.flat | (last - first > 1.0));
    const bool short_run = (!empty) & (!long_run);
    // Every test is made, as the lanes need, and the verdicts joined bit by bit.
    const bool at_first = a3_holds(u, v, s.sign, first, short_run);
    const bool at_second = a3_holds(u, v, s.sign, first + 1.0, short_run & (first + 1.0 <= last));
    return long_run | at_first | at_second;
}

// Whether the exact search must look at q = sign k for some k. For the k where neither
// A3 - (p T)/q nor A1 - (r T)/q wraps, the lattice's run with no wrap multiple must be short and
// hold no k that passes the condition on A3, or it must; where one wraps, the run of that wrap (0,
// or the one that the signs of A3 and sign p T allow) likewise, or, when wraps is false and they
// wrap only at k = 1 and 2, the condition on A3 there. deferred tells that they wrap further and
// wraps is false.
VEXAL_LANE_INLINE bool must_look(const PairLanes& u, const PairRun& v, double sign, bool wraps, bool& deferred) {
    const double x1_sign = sign * v.pt, x3_sign = sign * v.rt;  // the signs of (p T)/q and (r T)/q
    const double e1 = pick((x1_sign > 0) & (u.a3 < 0), 1.0, pick((x1_sign < 0) & (u.a3 > 0), -1.0, 0.0));
    const double e3 = pick((x3_sign > 0) & (u.a1 < 0), 1.0, pick((x3_sign < 0) & (u.a1 > 0), -1.0, 0.0));
    const double f = sign * v.f0;
    SignedRun s;
    s.sign = sign;
    s.negative = f < 0;
    s.fa = pick(s.negative, -f, f);
    s.flat = s.fa <= v.f_err;
    if (wraps) {
        const bool wrap1 = u.a3_size + v.pt_size > 2147483647.0, wrap3 = u.a1_size + v.rt_size > 2147483647.0;
        const bool unwrapped = run_looks(u, v, s, 0, 0), a3_wrapped = run_looks(u, v, s, e1, 0);
        const bool a1_wrapped = run_looks(u, v, s, 0, e3), both_wrapped = run_looks(u, v, s, e1, e3);
        return unwrapped | (wrap1 & a3_wrapped) | (wrap3 & a1_wrapped) | (wrap1 & wrap3 & both_wrapped);
    }
    const double k_wrap = high(wrap_end(sign, u.a3, v.pt), wrap_end(sign, u.a1, v.rt));
    deferred = k_wrap > 2.0;
    const bool run = run_looks(u, v, s, 0, 0), at_1 = a3_holds(u, v, sign, 1.0, k_wrap >= 1.0);
    const bool at_2 = a3_holds(u, v, sign, 2.0, (k_wrap >= 2.0) & (v.kmax >= 2.0));
    return run | at_1 | at_2;
}

// For pairs that a2_lanes left to it (the condition on A2 holds, T is neither 0 nor -2^31, and the
// lattice has a few multiples), for the multiple u.multiple: keep[k] becomes 0 where every run
// that the lattice leaves with it (one for each sign and each wrap that can occur) holds at most
// two k, none of which passes the condition on A3, 1 where the exact search must look, and (only
// when wraps is false) 2 where the pair is to be tested again with the wraps of A3 - (p T)/q and
// A1 - (r T)/q followed.
VEXAL_LANE_INLINE void pair_lanes_body(const PairLanes& u, const int32_t* __restrict ps, const int32_t* __restrict ms,
                                       const int32_t* __restrict r, const int32_t* __restrict n, size_t len,
                                       int32_t* __restrict keep, bool wraps) {
    for (size_t k = 0; k < len; ++k) {
        const PairRun v = pair_run(u, ps[k], ms[k], r[k], n[k]);
        bool deferred_negative = false, deferred_positive = false;
        const bool look_negative = must_look(u, v, -1.0, wraps, deferred_negative);
        const bool look_positive = must_look(u, v, 1.0, wraps, deferred_positive);
        const bool look = look_negative | look_positive;
        const bool deferred = deferred_negative | deferred_positive;
        keep[k] = static_cast<int32_t>(look) + 2 * static_cast<int32_t>((!look) & deferred);
    }
}

VEXAL_LANE_PASS
void pair_lanes(const PairLanes& u, const int32_t* __restrict p, const int32_t* __restrict m, const int32_t* __restrict r,
                const int32_t* __restrict n, size_t len, int32_t* __restrict keep) {
    pair_lanes_body(u, p, m, r, n, len, keep, false);
}

VEXAL_LANE_PASS
void pair_lanes_wrapping(const PairLanes& u, const int32_t* __restrict p, const int32_t* __restrict m,
                         const int32_t* __restrict r, const int32_t* __restrict n, size_t len, int32_t* __restrict keep) {
    pair_lanes_body(u, p, m, r, n, len, keep, true);
}

// The pairs of the batch whose keep is `which`, copied to `to`, at[i] their places in the batch.
size_t gather_pairs(const PairBatch& batch, int32_t which, PairBatch& to, std::vector<uint32_t>& at) {
    size_t count = 0;
    for (size_t k = 0; k < batch.size; ++k) {
        at[count] = static_cast<uint32_t>(k);
        count += batch.keep[k] == which;
    }
    for (size_t i = 0; i < count; ++i) {
        to.p[i] = batch.p[at[i]];
        to.m[i] = batch.m[at[i]];
        to.r[i] = batch.r[at[i]];
        to.n[i] = batch.n[at[i]];
    }
    to.size = count;
    return count;
}

// keep for every pair of the batch: a2_lanes, then pair_lanes on what it leaves, then
// pair_lanes_wrapping on what that defers (`other` holds the copies). Each q that passes meets the
// run of the one multiple M that its w1 and w3 give, so a pair is settled when the runs of every
// M of the lattice settle it: the verdicts of the M are joined, a look (1) before a deferral (2).
void settle_pairs(const PairLanes& u, int64_t multiples, PairBatch& batch, PairBatch& other, std::vector<uint32_t>& at) {
    a2_lanes(u, batch.p.data(), batch.m.data(), batch.r.data(), batch.n.data(), batch.size, batch.keep.data());
    for (int32_t which : {3, 2}) {
        if (gather_pairs(batch, which, other, at) == 0) continue;
        for (int64_t i = 0; i < std::max<int64_t>(multiples, 1); ++i) {
            PairLanes one = u;
            one.multiple = u.multiple + static_cast<double>(i);
            one.multiple_size = std::fabs(one.multiple);
            int32_t* keep = i == 0 ? other.keep.data() : other.keep_by_multiple.data();
            if (which == 3) {
                pair_lanes(one, other.p.data(), other.m.data(), other.r.data(), other.n.data(), other.size, keep);
            } else {
                pair_lanes_wrapping(one, other.p.data(), other.m.data(), other.r.data(), other.n.data(), other.size, keep);
            }
            if (i == 0) continue;
            for (size_t k = 0; k < other.size; ++k) {
                const int32_t was = other.keep[k], now = other.keep_by_multiple[k];
                other.keep[k] = was == 1 || now == 1 ? 1 : std::max(was, now);
            }
        }
        for (size_t i = 0; i < other.size; ++i) batch.keep[at[i]] = other.keep[i];
    }
}

}  // namespace

bool quartic_flat_pair(const int32_t* a, int32_t p, int32_t m, int32_t r, int32_t n, int32_t& q) {
    q = 0;
    if (wrap_mul(p, a[1]) == wrap_mul(r, a[3])) return true;
    if (wrap_mul(m, a[1]) != wrap_mul(n, a[3])) return false;
    q = wrap_div(a[3], m);
    return true;
}

namespace {

// The divisors |r| of A0 in the search's order, with A0 / |r| and the bound 2^31 / |r| of
// (p A0)/r, and the flags of pair_pass for one p.
struct DivisorsOfA0 {
    std::vector<uint32_t> rs, n, bound;
    std::vector<uint8_t> flag;
};

DivisorsOfA0 divisors_of_a0(int32_t a0, const std::vector<int32_t>& r_abs) {
    const size_t count = r_abs.size();
    DivisorsOfA0 d{std::vector<uint32_t>(count), std::vector<uint32_t>(count), std::vector<uint32_t>(count),
                   std::vector<uint8_t>(count + 8, 0)};
    for (size_t i = 0; i < count; ++i) {
        d.rs[i] = static_cast<uint32_t>(r_abs[i]);
        d.n[i] = static_cast<uint32_t>(wrap_div(a0, r_abs[i]));
        d.bound[i] = static_cast<uint32_t>((uint64_t{1} << 31) / d.rs[i]);
    }
    return d;
}

// Fills the batch with the pairs that pair_pass flags for ps[next], ps[next + 1], ... (+r before
// -r for each r), until it holds at least `least` of them or the p run out; the next p to take.
size_t fill_batch(const int32_t* a, const std::vector<int32_t>& ps, size_t next, size_t least, DivisorsOfA0& d,
                  PairBatch& batch) {
    const size_t count = d.rs.size();
    batch.size = 0;
    for (; next < ps.size() && batch.size < least; ++next) {
        interrupt_poll();
        const int32_t p = ps[next];
        const int32_t m = wrap_div(a[4], p);
        pair_pass(static_cast<uint32_t>(p), static_cast<uint32_t>(m), static_cast<uint32_t>((uint64_t{1} << 31) / static_cast<uint32_t>(p)),
                  static_cast<uint32_t>(a[2]), d.rs.data(), d.n.data(), d.bound.data(), count, d.flag.data());
        for (size_t i0 = 0; i0 < count; i0 += 8) {
            uint64_t word;
            std::memcpy(&word, &d.flag[i0], sizeof word);  // the padding after count stays 0
            if (word == 0) continue;                       // none of these eight
            for (size_t i = i0; i < std::min(count, i0 + 8); ++i) {
                if (d.flag[i] == 0) continue;
                for (uint32_t sign : {0u, ~0u}) {  // +r, then -r
                    batch.p[batch.size] = p;
                    batch.m[batch.size] = m;
                    batch.r[batch.size] = static_cast<int32_t>((d.rs[i] ^ sign) - sign);
                    batch.n[batch.size] = static_cast<int32_t>((d.n[i] ^ sign) - sign);
                    ++batch.size;
                }
            }
        }
    }
    return next;
}

// The first pair of a settled batch, in order, that has a q: its place and q, or false.
bool first_in_batch(const int32_t* a, const PairBatch& batch, QuarticContext& context, size_t& k_out,
                    int32_t& q_out) {
    QuarticPair c{a[4], a[3], a[2], a[1], a[0], 0, 0, 0};
    for (size_t k = 0; k < batch.size; ++k) {
        if (batch.keep[k] == 0) continue;
        const int32_t p = batch.p[k], m = batch.m[k], r = batch.r[k], nr = batch.n[k];
        const int32_t t = wrap_sub(wrap_sub(a[2], wrap_mul(p, nr)), wrap_mul(r, m));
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
            found = first_q(c, context, q);
        } else {
            found = quartic_flat_pair(a, p, m, r, nr, q);
        }
        if (!found) continue;
        k_out = k;
        q_out = q;
        return true;
    }
    return false;
}

}  // namespace

bool quartic_split(const int32_t* a, int32_t& p_out, int32_t& q_out, int32_t& r_out) {
    std::vector<int32_t> ps;
    std::vector<int32_t> r_abs;
    divisors_ascending(a[4], ps);             // nothing when A4 <= 0
    divisors_ascending(wrap_abs(a[0]), r_abs);  // nothing when A0 is 0 or -2^31
    if (ps.empty() || r_abs.empty()) return false;
    DivisorsOfA0 d = divisors_of_a0(a[0], r_abs);
    // The pairs go to the lanes in batches of at least BATCH (all the flagged r of each p), so
    // that few calls pay the lanes' set-up, and a batch is searched in order before the next.
    constexpr size_t BATCH = 1024;
    const size_t count = r_abs.size();
    PairBatch batch, again;
    batch.reserve(BATCH + 2 * count);
    again.reserve(BATCH + 2 * count);
    std::vector<uint32_t> at(BATCH + 2 * count);
    QuarticContext context = quartic_context(a[4], a[0]);
    const PairLanes lanes{a[4], a[3], a[2], a[1], a[0], static_cast<double>(context.a), static_cast<double>(context.b),
                          static_cast<double>(context.multiple), static_cast<double>(magnitude(a[3])),
                          static_cast<double>(magnitude(a[1])), std::fabs(static_cast<double>(context.multiple)),
                          context.multiples >= 1 && context.multiples <= FEW_MULTIPLES};
    for (size_t next = 0; next < ps.size();) {
        next = fill_batch(a, ps, next, BATCH, d, batch);
        settle_pairs(lanes, context.multiples, batch, again, at);
        size_t k;
        if (!first_in_batch(a, batch, context, k, q_out)) continue;
        p_out = batch.p[k];
        r_out = batch.r[k];
        return true;
    }
    return false;
}
