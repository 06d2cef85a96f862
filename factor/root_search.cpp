// factor/root_search.cpp: the candidate roots s/q of a polynomial along a line whose numerator in
// the rational evaluation is 0, for one q at a time (RootSearch in factor/search.h).
//
// The definition is literal::line_zeros (factor/literal.h): at q, every candidate s = +-p is
// evaluated term by term with add_fraction in wrapping arithmetic, and those whose numerator ends
// at 0 are the zeros, wrapped false roots included. root_search_zeros returns exactly that list;
// it is faster in that it evaluates only the few candidates that nothing cheaper decides.
//
// What decides so much cheaply: the evaluation reduces every partial sum by its gcd, and the gcd's
// odd part multiplies the numerator and the denominator by one unit modulo 2^32, which changes
// neither whether the numerator is 0 nor a trailing-zero count. So the evaluation can be followed
// on residues modulo powers of two without a gcd, far enough to prove most numerators non-zero;
// and the trailing-zero counts of the sums follow from those of the terms (a product adds counts,
// a sum has the smaller of two different counts, a reduction takes out the smaller of its two).
//
// The steps. Once for all q (root_search_candidates): each candidate's numerator products
// c_j s^e_j, and the groups of candidates whose products have the same trailing zeros in every
// term (the exact groups, whose powers are the true ones modulo 2^32, also by v(s)). Then at each q:
// 1. the trailing-zero counts settle whole groups at once (valuation_pass);
// 2. in a group whose every numerator has at least its denominator's trailing zeros, every later
//    gcd is odd, so the numerator is 0 exactly when a sum with inverses modulo 2^32 is (inverse_pass);
// 3. in an exact group at a q whose powers are exact, that sum is the polynomial at u = s' / q'
//    (the odd parts) modulo a power of two, so only the candidates whose u meets one of its 2-adic
//    roots are tested (group_roots); at another q the group goes through 2 or 4 whole;
// 4. the rest go through the residue test (residue_pass), and what it leaves is evaluated exactly.
// The passes run over many candidates at once without branches, and are built for AVX2 as well.
#include <algorithm>
#include <bit>

#include "base/arith.h"
#include "base/interrupt.h"
#include "factor/search.h"

namespace {

// Below this many candidates for all denominators together, each candidate goes through the
// residue test alone: grouping them would cost more than it saves.
constexpr size_t DIRECT_CANDIDATES = 256;

int8_t trailing_zeros(uint32_t v) { return v == 0 ? int8_t{-1} : static_cast<int8_t>(__builtin_ctz(v)); }

// v / 2^a for a v that 2^a divides, as the truncating division of the signed value gives it.
inline uint32_t exact_shift(uint32_t v, uint32_t a) {
    return static_cast<uint32_t>(static_cast<int32_t>(v) >> a);  // arithmetic: exact here
}

// The trailing zeros of a non-zero value without a branch or a bit-scan instruction: the lowest
// set bit, converted to a float (exact for a power of two, -2^31 for bit 31), gives its exponent.
inline uint32_t lane_ctz(uint32_t x) {
    const uint32_t low = x & (0u - x);
    const float f = static_cast<float>(static_cast<int32_t>(low));
    return ((bits_as<uint32_t>(f) >> 23) & 0xFFu) - 127u;
}

// The test by inverses, exact for a candidate whose every term's numerator has at least the
// trailing zeros of its denominator power (a numerator 0 apart): each term's reduction then
// leaves an odd denominator, every later gcd is odd, and an odd reduction multiplies a fraction's
// numerator and denominator by the same unit modulo 2^32. So the numerator is 0 exactly when the
// sum of the terms' numerators shifted by their denominators' trailing zeros, each times the
// inverse of its denominator's odd part, is 0 modulo 2^32; a sum that vanished on the way and was
// taken as 0/1 changes nothing in that, and a numerator 0 adds 0. The candidates are those at the
// positions at[k], k < len, whose numerators stand at num[j * stride + at[k]]; acc[k] receives
// their sums. A term whose denominator power is 0 has only numerators 0 there and is left out.
VEXAL_LANE_PASS
void inverse_pass(const uint32_t* __restrict num, size_t stride, const uint32_t* __restrict at, size_t len,
                  const uint32_t* den, size_t terms, uint32_t* __restrict acc) {
    for (size_t k = 0; k < len; ++k) acc[k] = 0;
    for (size_t j = 0; j < terms; ++j) {
        if (den[j] == 0) continue;
        const uint32_t shift = static_cast<uint32_t>(__builtin_ctz(den[j]));
        const uint32_t inverse = inverse_mod_2_32(exact_shift(den[j], shift));
        const uint32_t* __restrict row = num + j * stride;
        for (size_t k = 0; k < len; ++k) acc[k] += exact_shift(row[at[k]], shift) * inverse;
    }
}

// The same sum for one candidate.
uint32_t inverse_sum(const uint32_t* num, size_t stride, const uint32_t* den, size_t terms) {
    uint32_t sum = 0;
    for (size_t j = 0; j < terms; ++j) {
        if (den[j] == 0) continue;
        const uint32_t shift = static_cast<uint32_t>(__builtin_ctz(den[j]));
        sum += exact_shift(num[j * stride], shift) * inverse_mod_2_32(exact_shift(den[j], shift));
    }
    return sum;
}

// residues_prove_nonzero for many candidates at once, free of branches so that the lanes
// vectorise: each lane holds its fraction's residues n and d, their precision k and its kind
// (zero, finite or infinite, as all-ones masks), and every step computes what each kind would
// become and keeps the one that applies; a numerator 0 leaves its lane as it is. The steps below
// are residue_pass's, inlined into each instruction set it is built for.

// Every lane at 0/1 and proven, until a step finds that the test cannot tell.
inline __attribute__((always_inline))
void residue_lanes_start(size_t len, uint32_t* __restrict sn, uint32_t* __restrict sd, uint32_t* __restrict sk,
                         uint32_t* __restrict zero, uint32_t* __restrict infinite, uint32_t* __restrict proven) {
    for (size_t k = 0; k < len; ++k) {
        sn[k] = 0;
        sd[k] = 1;
        sk[k] = 32;
        zero[k] = ~0u;
        infinite[k] = 0;
        proven[k] = ~0u;  // a zero sum is checked at the end
    }
}

// Adds a term +-1/0, a numerator row[at[k]] over a denominator power that has wrapped to 0: a
// finite sum whose denominator may be 0 cannot be told; +-1/0 twice is 0/1.
inline __attribute__((always_inline))
void residue_lanes_add_infinite(const uint32_t* __restrict row, const uint32_t* __restrict at, size_t len,
                                uint32_t* __restrict sn, uint32_t* __restrict sd, uint32_t* __restrict sk,
                                uint32_t* __restrict zero, uint32_t* __restrict infinite, uint32_t* __restrict proven) {
    for (size_t k = 0; k < len; ++k) {
        const uint32_t value = row[at[k]];
        const uint32_t here = 0u - static_cast<uint32_t>(value != 0);
        const uint32_t mask = ~0u >> (32 - sk[k]);
        const uint32_t known = zero[k] | (0u - static_cast<uint32_t>((sd[k] & mask) != 0));
        proven[k] &= ~here | infinite[k] | known;
        const uint32_t to_zero = here & infinite[k];
        const uint32_t to_infinite = here & ~infinite[k];
        sn[k] &= ~to_zero;
        sd[k] = (sd[k] & ~to_zero) | (1u & to_zero);
        sk[k] = (sk[k] & ~to_zero) | (32u & to_zero);
        zero[k] = (zero[k] & ~here) | to_zero;
        infinite[k] = (infinite[k] & ~here) | to_infinite;
    }
}

// Adds the term row[at[k]] / td, td not 0, as add_reduced does: the term reduced by its gcd's
// power of two (exact but for an odd factor), the sum reduced by its own; a sum that vanishes
// below full precision cannot be told, one that vanishes at full precision is 0/1.
inline __attribute__((always_inline))
void residue_lanes_add_finite(const uint32_t* __restrict row, const uint32_t* __restrict at, size_t len, uint32_t td,
                              uint32_t* __restrict sn, uint32_t* __restrict sd, uint32_t* __restrict sk,
                              uint32_t* __restrict zero, const uint32_t* __restrict infinite,
                              uint32_t* __restrict proven) {
    for (size_t k = 0; k < len; ++k) {
        const uint32_t value = row[at[k]];
        const uint32_t here = 0u - static_cast<uint32_t>(value != 0);
        const uint32_t a = lane_ctz(value | td);
        const uint32_t tn = exact_shift(value, a);
        const uint32_t t = exact_shift(td, a);
        // The sum with a finite fraction known modulo 2^sk.
        const uint32_t mask = ~0u >> (32 - sk[k]);
        const uint32_t n = sn[k] * t + tn * sd[k];
        const uint32_t d = sd[k] * t;
        const uint32_t vanish = 0u - static_cast<uint32_t>((n & mask) == 0);
        const uint32_t a2 = lane_ctz(((n | d) & mask) | 0x80000000u);  // below sk unless n vanishes
        const uint32_t was_zero = zero[k] & here;
        const uint32_t finite = ~(zero[k] | infinite[k]) & here;
        const uint32_t keep = ~(was_zero | finite);
        const uint32_t low = 0u - static_cast<uint32_t>(sk[k] < 32);
        proven[k] &= ~(finite & vanish & low);
        const uint32_t fn = (n >> a2) & ~vanish;
        const uint32_t fd = ((d >> a2) & ~vanish) | (1u & vanish);
        const uint32_t fk = ((sk[k] - a2) & ~vanish) | (32u & vanish);
        // 0/1 plus the term is the term; +-1/0 plus it stays +-1/0.
        sn[k] = (was_zero & tn) | (finite & fn) | (keep & sn[k]);
        sd[k] = (was_zero & t) | (finite & fd) | (keep & sd[k]);
        sk[k] = (was_zero & 32u) | (finite & fk) | (keep & sk[k]);
        zero[k] = (finite & vanish) | (keep & zero[k]);
    }
}

// The len candidates at the positions at[k], their numerators at num[j * stride + at[k]]:
// proven[k] ends all ones where the numerator is certainly not 0.
VEXAL_LANE_PASS
void residue_pass(const uint32_t* __restrict num, size_t stride, const uint32_t* __restrict at, size_t len,
                  const uint32_t* __restrict den, size_t terms, uint32_t* __restrict sn, uint32_t* __restrict sd,
                  uint32_t* __restrict sk, uint32_t* __restrict zero, uint32_t* __restrict infinite,
                  uint32_t* __restrict proven) {
    residue_lanes_start(len, sn, sd, sk, zero, infinite, proven);
    for (size_t j = 0; j < terms; ++j) {
        const uint32_t* __restrict row = num + j * stride;
        if (den[j] == 0) {
            residue_lanes_add_infinite(row, at, len, sn, sd, sk, zero, infinite, proven);
        } else {
            residue_lanes_add_finite(row, at, len, den[j], sn, sd, sk, zero, infinite, proven);
        }
    }
    for (size_t k = 0; k < len; ++k) proven[k] &= ~zero[k];
}

// valuations_prove_nonzero for every group at once, the groups as lanes: zeros[j * groups + g] are
// group g's trailing zeros of term j. Sets proven[g] to 1 where they prove every numerator of the
// group non-zero at denominator powers with the trailing zeros den_zeros[j], and by_inverses[g]
// to 1 where each term's numerator has at least the trailing zeros of its denominator power (a
// numerator 0 apart). The counts stay below 128, so bytes hold them and the lanes are many.
// Selections on byte lanes without branches: m is a mask, all ones or all zeros.
inline int8_t pick(int8_t m, int8_t a, int8_t b) { return static_cast<int8_t>((m & a) | (~m & b)); }
inline int8_t mask_of(bool c) { return static_cast<int8_t>(-static_cast<int8_t>(c)); }
inline int8_t least(int8_t a, int8_t b) { return a < b ? a : b; }

// kind: 0 for 0/1, 1 finite, 2 +-1/0; exact and the results are masks.
constexpr int8_t NONE = 64;  // the count of 0, or a bound of 32 or more: the value is 0

// Every lane at 0/1, proven and decided by inverses until a term says otherwise.
inline __attribute__((always_inline))
void valuation_lanes_start(size_t groups, int8_t* __restrict kind, int8_t* __restrict vn, int8_t* __restrict exact,
                           int8_t* __restrict vd, int8_t* __restrict proven, int8_t* __restrict by_inverses) {
    for (size_t g = 0; g < groups; ++g) {
        kind[g] = 0;
        vn[g] = 0;
        exact[g] = -1;
        vd[g] = 0;
        proven[g] = -1;
        by_inverses[g] = -1;
    }
}

// Adds a term +-1/0 where its numerator's count z[g] says it is not 0 (the denominator power has
// wrapped to 0): +-1/0 twice is 0/1, and the test by inverses does not apply.
inline __attribute__((always_inline))
void valuation_lanes_add_infinite(const int8_t* __restrict z, size_t groups, int8_t* __restrict kind,
                                  int8_t* __restrict vn, int8_t* __restrict exact, int8_t* __restrict vd,
                                  int8_t* __restrict by_inverses) {
    for (size_t g = 0; g < groups; ++g) {
        const int8_t active = mask_of(z[g] >= 0);
        by_inverses[g] &= static_cast<int8_t>(~active);
        kind[g] = pick(active, pick(mask_of(kind[g] == 2), 0, 2), kind[g]);
        vn[g] &= static_cast<int8_t>(~active);
        exact[g] |= active;
        vd[g] &= static_cast<int8_t>(~active);
    }
}

// The count of a sum's numerator sn td + tn sd from x, that of sn td (a bound unless `exact`), and
// y, that of tn sd (exact): the smaller of two different counts, at least one more than two equal
// ones, and 0 (NONE) when both products are; v_exact tells whether the count is exact.
inline __attribute__((always_inline))
int8_t sum_count(int8_t x, int8_t y, int8_t exact, int8_t& v_exact) {
    const int8_t x_gone = mask_of(x >= 32), y_gone = mask_of(y >= 32);
    const int8_t differ = mask_of(x != y);
    const int8_t v_both = pick(differ, least(x, y), static_cast<int8_t>(x + 1));
    const int8_t v = pick(exact, v_both, least(x, y));
    v_exact = pick(exact, differ, mask_of(x > y));
    v_exact = pick(x_gone & y_gone, -1, pick(y_gone, exact, pick(x_gone, -1, v_exact)));
    return pick(x_gone & y_gone, NONE, pick(y_gone, x, pick(x_gone, y, v)));
}

// Adds a term whose numerator has the count z[g] (-1 for 0) over a denominator power with the
// count zd (not wrapped to 0). A finite sum whose count is only a bound fails the proof where the
// gcd's power of two cannot be known: below the denominator's count, or a denominator gone to 0.
inline __attribute__((always_inline))
void valuation_lanes_add_finite(const int8_t* __restrict z, size_t groups, int8_t zd, int8_t* __restrict kind,
                                int8_t* __restrict vn, int8_t* __restrict exact, int8_t* __restrict vd,
                                int8_t* __restrict proven, int8_t* __restrict by_inverses) {
    for (size_t g = 0; g < groups; ++g) {
        const int8_t zn = z[g];
        const int8_t active = mask_of(zn >= 0);
        by_inverses[g] &= static_cast<int8_t>(~active | mask_of(zn >= zd));
        const int8_t m = least(zn, zd);
        const int8_t tn = static_cast<int8_t>(zn - m);
        const int8_t td = static_cast<int8_t>(zd - m);
        const int8_t x = least(static_cast<int8_t>(vn[g] + td), NONE);  // sn td: a bound unless exact
        const int8_t y = least(static_cast<int8_t>(tn + vd[g]), NONE);  // tn sd: exact
        int8_t v_exact;
        const int8_t v = sum_count(x, y, exact[g], v_exact);
        const int8_t gone = mask_of(v >= 32);  // the numerator is 0
        const int8_t dsum = static_cast<int8_t>(vd[g] + td);
        const int8_t d_gone = mask_of(dsum >= 32);
        const int8_t twos = least(v, dsum);
        const int8_t finite = mask_of(kind[g] == 1) & active;
        const int8_t zero = mask_of(kind[g] == 0) & active;
        const int8_t fail = finite & ~gone & ~v_exact & (d_gone | mask_of(v < dsum));
        proven[g] &= static_cast<int8_t>(~fail);
        // A finite lane's next state; 0/1 plus the term is the term.
        const int8_t reset = gone | d_gone;
        const int8_t f_kind = pick(gone, 0, pick(d_gone, 2, 1));
        const int8_t f_vn = pick(reset, 0, pick(v_exact, static_cast<int8_t>(v - twos), static_cast<int8_t>(v - dsum)));
        const int8_t f_vd = pick(reset, 0, pick(v_exact, static_cast<int8_t>(dsum - twos), 0));
        const int8_t f_exact = reset | v_exact;
        kind[g] = pick(zero, 1, pick(finite, f_kind, kind[g]));
        vn[g] = pick(zero, tn, pick(finite, f_vn, vn[g]));
        vd[g] = pick(zero, td, pick(finite, f_vd, vd[g]));
        exact[g] = pick(zero, -1, pick(finite, f_exact, exact[g]));
    }
}

VEXAL_LANE_PASS
void valuation_pass(const int8_t* __restrict zeros, size_t groups, const int8_t* den_zeros, size_t terms,
                    int8_t* __restrict kind, int8_t* __restrict vn, int8_t* __restrict exact, int8_t* __restrict vd,
                    int8_t* __restrict proven, int8_t* __restrict by_inverses) {
    valuation_lanes_start(groups, kind, vn, exact, vd, proven, by_inverses);
    for (size_t j = 0; j < terms; ++j) {
        const int8_t* __restrict z = zeros + j * groups;
        if (den_zeros[j] < 0) {
            valuation_lanes_add_infinite(z, groups, kind, vn, exact, vd, by_inverses);
        } else {
            valuation_lanes_add_finite(z, groups, den_zeros[j], kind, vn, exact, vd, proven, by_inverses);
        }
    }
    for (size_t g = 0; g < groups; ++g)
        proven[g] &= static_cast<int8_t>(mask_of(kind[g] == 2) | (mask_of(kind[g] == 1) & exact[g]));
}

}  // namespace

void groups_by_valuations(const int8_t* zeros, size_t groups, const int8_t* den_zeros, size_t terms,
                          std::vector<int8_t>& proven, std::vector<int8_t>& by_inverses) {
    std::vector<int8_t> state(4 * groups);
    proven.resize(groups);
    by_inverses.resize(groups);
    valuation_pass(zeros, groups, den_zeros, terms, &state[0], &state[groups], &state[2 * groups], &state[3 * groups],
                   proven.data(), by_inverses.data());
}

namespace {

// v^e modulo 2^32, the power that an exact double power has as its low bits.
uint32_t power_mod(uint32_t v, int16_t e) {
    uint32_t result = 1;
    for (uint32_t k = static_cast<uint16_t>(e); k != 0; k >>= 1) {
        if ((k & 1u) != 0) result *= v;
        v *= v;
    }
    return result;
}

// Whether the powers of v that the evaluation takes, powers[j] = power_low32(v, e_j), are v^e_j
// modulo 2^32 for every exponent of the line (always when the double powers are exact; never for
// a negative exponent).
bool exact_powers(int32_t v, const LineTerms& line, const uint32_t* powers) {
    for (size_t j = 0; j < line.exp.size(); ++j)
        if (line.exp[j] < 0 || powers[j] != power_mod(static_cast<uint32_t>(v), line.exp[j])) return false;
    return true;
}

uint32_t bit_reversed(uint32_t v) {
    v = ((v >> 1) & 0x55555555u) | ((v & 0x55555555u) << 1);
    v = ((v >> 2) & 0x33333333u) | ((v & 0x33333333u) << 2);
    v = ((v >> 4) & 0x0F0F0F0Fu) | ((v & 0x0F0F0F0Fu) << 4);
    v = ((v >> 8) & 0x00FF00FFu) | ((v & 0x00FF00FFu) << 8);
    return (v >> 16) | (v << 16);
}

// An exact group (s = 2^b s' with s' odd, every term's numerator exactly c_j s^e_j modulo 2^32)
// at an exact q = 2^a o (o odd, every denominator exactly q^e_j): multiplying term j's numerator
// and denominator by the unit o^-e_j gives c_j 2^(b e_j) u^e_j over 2^(a e_j), with u = s' / o,
// the same for every candidate and q of the class but for u. The evaluation followed on those
// representatives, with u known modulo 2^t, settles every candidate whose u lies in a residue
// class where it proves the numerator non-zero; the classes it leaves are what the candidates must
// meet. A representative numerator is known modulo 2^(its trailing zeros + t), and once a term is
// divided by its gcd's power of two 2^m its representatives are unit multiples of the actual
// values modulo 2^(32 - m) only.
//
// The values of that evaluation are residues known modulo 2^p, each fraction's numerator and
// denominator both times one untracked odd factor. A product is known as far as each factor's
// precision plus the other's trailing zeros; a sum as far as the less precise of the two; a shift
// by 2^a costs a bits. The gcd's power of two is the smaller of the two trailing-zero counts where
// those are known, and a numerator that vanishes as far as it is known may be 0: with an odd
// denominator that is the same for what follows (0/1 plus a term is the term).
struct Known {
    uint32_t r;  // the residue, meaningful modulo 2^p
    int p;
};

inline uint32_t known_bits(Known x) { return x.p >= 32 ? x.r : x.p <= 0 ? 0u : x.r & ((1u << x.p) - 1u); }
inline int known_zeros(Known x) {  // the trailing zeros, or p when they are not known
    const uint32_t bits = known_bits(x);
    return bits != 0 ? __builtin_ctz(bits) : x.p;
}
inline Known known_product(Known x, Known y) {
    return {x.r * y.r, std::min({32, x.p + known_zeros(y), y.p + known_zeros(x)})};
}
inline Known known_sum(Known x, Known y) { return {x.r + y.r, std::min(x.p, y.p)}; }
inline Known known_shift(Known x, int a) { return {x.r >> a, x.p - a}; }

enum class Kind : uint8_t { ZERO, FINITE, INFINITE };  // 0/1; known modulo a power of two; +-1/0

// Adds a term +-1/0 to the sum: +-1/0 twice is 0/1, a finite sum with a denominator known not to
// be 0 becomes +-1/0; false for d/0 with d perhaps 0.
bool add_known_infinite(Kind& kind, Known sd) {
    if (kind == Kind::INFINITE) {
        kind = Kind::ZERO;
    } else if (kind == Kind::ZERO || known_bits(sd) != 0) {
        kind = Kind::INFINITE;
    } else {
        return false;
    }
    return true;
}

// Makes sn/sd the finite sum n/d reduced by its gcd's power of two, 0/1 where the numerator is 0
// and +-1/0 where the denominator is; false where the known bits do not tell which power of two
// the gcd holds (or whether a vanished numerator or denominator is 0).
bool reduce_known_sum(Known n, Known d, Kind& kind, Known& sn, Known& sd) {
    const bool n_known = known_bits(n) != 0;
    const bool d_known = known_bits(d) != 0;
    int a;
    if (!d_known) {
        if (d.p >= 32) {  // the denominator is 0
            if (n_known) {
                kind = Kind::INFINITE;
                return true;
            }
            if (n.p < 32) return false;
            kind = Kind::ZERO;  // 0/0, taken as 0/1
            sn = {0, 32};
            sd = {1, 32};
            return true;
        }
        if (!n_known || known_zeros(n) >= d.p) return false;
        a = known_zeros(n);
    } else if (!n_known) {
        if (n.p >= 32) {  // the numerator is 0
            kind = Kind::ZERO;
            sn = {0, 32};
            sd = {1, 32};
            return true;
        }
        if (known_zeros(d) > n.p) return false;
        a = known_zeros(d);  // when the numerator is not 0, its trailing zeros are at least n.p
    } else {
        a = std::min(known_zeros(n), known_zeros(d));
    }
    sn = known_shift(n, a);
    sd = known_shift(d, a);
    return true;
}

// The representatives of an exact group at an exact q, the terms whose numerators are not 0:
// term j is c[j] u^e[j], with nu[j] trailing zeros, over 2^delta[j] (-1: wrapped to 0).
struct Representatives {
    std::vector<uint32_t> c;
    std::vector<int16_t> e;
    std::vector<int8_t> nu, delta;
};

// true when the representatives at u (known modulo 2^t) prove every numerator non-zero.
bool representatives_prove_nonzero(const Representatives& r, uint32_t u, int t) {
    const std::vector<uint32_t>& c = r.c;
    const std::vector<int16_t>& e = r.e;
    const std::vector<int8_t>& nu = r.nu;
    const std::vector<int8_t>& delta = r.delta;
    Kind kind = Kind::ZERO;
    Known sn{0, 32}, sd{1, 32};
    for (size_t j = 0; j < c.size(); ++j) {
        if (delta[j] < 0) {
            if (!add_known_infinite(kind, sd)) return false;
            continue;
        }
        if (kind == Kind::INFINITE) continue;
        const int m = std::min(nu[j], delta[j]);
        const Known tn{exact_shift(c[j] * power_mod(u, e[j]), static_cast<uint32_t>(m)), std::min(32, nu[j] + t) - m};
        const Known td{1u << (delta[j] - m), 32 - m};
        if (kind == Kind::ZERO) {
            sn = tn;
            sd = td;
            kind = Kind::FINITE;
            continue;
        }
        const Known n = known_sum(known_product(sn, td), known_product(tn, sd));
        if (!reduce_known_sum(n, known_product(sd, td), kind, sn, sd)) return false;
    }
    return kind == Kind::INFINITE || (kind == Kind::FINITE && known_bits(sn) != 0);
}

// The representatives of the exact group g (s = 2^b s', b = group_twos[g]) at an exact q with a
// trailing zeros.
Representatives group_representatives(const RootSearch& s, size_t g, int a) {
    const size_t n = s.terms;
    const int8_t* z = &s.group_zeros[g * n];
    const int b = s.group_twos[g];
    Representatives r;
    for (size_t j = 0; j < n; ++j) {
        if (z[j] < 0) continue;
        const int shift = b * s.line.exp[j];  // below 32: the numerator is not 0
        r.c.push_back(static_cast<uint32_t>(s.line.coef[j]) << shift);
        r.e.push_back(s.line.exp[j]);
        r.nu.push_back(z[j]);
        const int twos = a * s.line.exp[j];
        r.delta.push_back(static_cast<int8_t>(twos >= 32 ? -1 : twos));
    }
    return r;
}

// The classes of u that the exact group g must meet at an exact q with a trailing zeros: u is
// refined bit by bit, depth first over the odd residues, and a class is dropped as soon as the
// representatives prove every numerator in it non-zero. The depth grows with the group's size,
// so that a class left open holds few candidates.
RootSearch::Roots group_roots(const RootSearch& s, size_t g, int a) {
    constexpr size_t MOST_CLASSES = 256;
    const Representatives r = group_representatives(s, g, a);
    RootSearch::Roots roots;
    const size_t len = s.group_at[g + 1] - s.group_at[g];
    const int depth = std::min(32, 3 + static_cast<int>(std::bit_width(len)));
    std::vector<std::pair<uint32_t, int>> stack = {{1u, 1}};
    while (!stack.empty()) {
        const auto [u, t] = stack.back();
        stack.pop_back();
        if (representatives_prove_nonzero(r, u, t)) continue;
        bool known = true;  // every numerator known to all 32 bits: refining tells no more
        for (int8_t v : r.nu) known = known && v + t >= 32;
        if (t >= depth || known) {
            if (roots.residues.size() == MOST_CLASSES) return {};  // too many: test the group whole
            roots.residues.push_back(u);
            roots.bits.push_back(static_cast<uint8_t>(t));
            continue;
        }
        stack.push_back({u | (1u << t), t + 1});
        stack.push_back({u, t + 1});
    }
    roots.found = true;
    return roots;
}

// Every candidate's numerator products, product[i * n + j] for candidate i and term j, and
// whether the candidate's powers are exact: those of -p follow from those of +p, since the power
// of -p is that of p, negated for an odd exponent (-2^31 is its own negation).
void numerator_products(const RootSearch& s, const LineTerms& line, std::vector<uint32_t>& product,
                        std::vector<uint8_t>& exact) {
    const size_t n = line.coef.size();
    std::vector<uint32_t> powers(n);
    for (size_t ip = 0; ip < s.ps.size(); ++ip) {
        for (size_t j = 0; j < n; ++j) {
            powers[j] = static_cast<uint32_t>(power_low32(s.ps[ip], line.exp[j]));
            const uint32_t v = static_cast<uint32_t>(line.coef[j]) * powers[j];
            product[2 * ip * n + j] = v;
            product[(2 * ip + 1) * n + j] = (line.exp[j] & 1) != 0 ? 0u - v : v;
        }
        exact[2 * ip] = exact[2 * ip + 1] = exact_powers(s.ps[ip], line, powers.data());
    }
}

// What sorts the candidates into groups: each product's trailing zeros, each candidate's v(s)
// (-1 when its powers are not exact), its key within its group and its group number.
struct CandidateGroups {
    std::vector<int8_t> zeros, twos;
    std::vector<uint32_t> key, group;
};

// Candidates with the same trailing zeros in every term form a group; the exact ones apart,
// by their power of two, ordered by the reversed bits of their odd part so that a residue of
// the odd part modulo any 2^t is a run of positions.
void group_candidates(const RootSearch& s, const std::vector<uint32_t>& product, const std::vector<uint8_t>& exact,
                      CandidateGroups& c) {
    const size_t n = s.terms;
    const size_t count = s.count;
    c.zeros.resize(count * n);
    for (size_t i = 0; i < count * n; ++i) c.zeros[i] = trailing_zeros(product[i]);
    c.twos.resize(count);
    c.key.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const int32_t v = root_search_value(s, static_cast<uint32_t>(i));
        c.twos[i] = exact[i] != 0 ? static_cast<int8_t>(__builtin_ctz(static_cast<uint32_t>(v))) : int8_t{-1};
        c.key[i] = exact[i] != 0 ? bit_reversed(exact_shift(static_cast<uint32_t>(v), static_cast<uint32_t>(c.twos[i])))
                                 : static_cast<uint32_t>(i);
    }
    // A group number for every pattern of trailing zeros met (packed into one word when it fits).
    c.group.resize(count);
    if (n <= 7) {
        std::unordered_map<uint64_t, uint32_t> numbers;
        for (size_t i = 0; i < count; ++i) {
            uint64_t pattern = static_cast<uint8_t>(c.twos[i]);
            for (size_t j = 0; j < n; ++j) pattern = pattern << 8 | static_cast<uint8_t>(c.zeros[i * n + j]);
            c.group[i] = numbers.emplace(pattern, static_cast<uint32_t>(numbers.size())).first->second;
        }
    } else {
        std::unordered_map<std::string, uint32_t> numbers;
        for (size_t i = 0; i < count; ++i) {
            std::string pattern(reinterpret_cast<const char*>(&c.zeros[i * n]), n);
            pattern.push_back(static_cast<char>(c.twos[i]));
            c.group[i] = numbers.emplace(std::move(pattern), static_cast<uint32_t>(numbers.size())).first->second;
        }
    }
}

// s.order: the candidates by group (counting the members first), then within an exact group by
// key; the inexact groups' keys are the candidates' own positions, already in order.
void order_by_group(RootSearch& s, const CandidateGroups& c) {
    const size_t count = s.count;
    uint32_t groups_met = 0;
    for (size_t i = 0; i < count; ++i) groups_met = std::max(groups_met, c.group[i] + 1);
    std::vector<uint32_t> start(groups_met + 1, 0);
    for (size_t i = 0; i < count; ++i) ++start[c.group[i] + 1];
    for (uint32_t g = 0; g < groups_met; ++g) start[g + 1] += start[g];
    std::vector<uint32_t> next(start.begin(), start.end() - 1);
    for (size_t i = 0; i < count; ++i) s.order[next[c.group[i]]++] = static_cast<uint32_t>(i);
    for (uint32_t g = 0; g < groups_met; ++g) {
        if (c.twos[s.order[start[g]]] < 0) continue;
        const auto from = s.order.begin() + static_cast<std::ptrdiff_t>(start[g]);
        const auto to = s.order.begin() + static_cast<std::ptrdiff_t>(start[g + 1]);
        std::sort(from, to, [&](uint32_t a, uint32_t b) {
            return c.key[a] != c.key[b] ? c.key[a] < c.key[b] : a < b;
        });
    }
}

// The numerators in s.order, term by term, with each group's start, trailing zeros and v(s).
void lay_out_groups(RootSearch& s, const std::vector<uint32_t>& product, const CandidateGroups& c) {
    const size_t n = s.terms;
    const size_t count = s.count;
    s.num.assign(count * n, 0);
    for (size_t k = 0; k < count; ++k) {
        const uint32_t i = s.order[k];
        if (k == 0 || c.group[i] != c.group[s.order[k - 1]]) {
            s.group_at.push_back(static_cast<uint32_t>(k));
            s.group_zeros.insert(s.group_zeros.end(), &c.zeros[i * n], &c.zeros[i * n] + n);
            s.group_twos.push_back(c.twos[i]);
        }
        s.odd_key[k] = c.key[i];
        for (size_t j = 0; j < n; ++j) s.num[j * count + k] = product[i * n + j];
    }
    s.group_at.push_back(static_cast<uint32_t>(count));
    const size_t groups = s.group_at.size() - 1;
    s.group_zeros_by_term.resize(groups * n);
    for (size_t g = 0; g < groups; ++g)
        for (size_t j = 0; j < n; ++j) s.group_zeros_by_term[j * groups + g] = s.group_zeros[g * n + j];
}

}  // namespace

void root_search_prepare(RootSearch& s, const LineTerms& line, int32_t lead, int32_t cst) {
    divisors_ascending(lead, s.qs);
    divisors_ascending(cst, s.ps);
    root_search_candidates(s, line);
}

void root_search_candidates(RootSearch& s, const LineTerms& line) {
    s.line = line;
    const size_t n = line.coef.size();
    s.terms = n;
    s.count = 2 * s.ps.size();
    s.patterns.clear();
    s.roots.clear();
    s.den.assign(n, 0);
    const size_t count = s.count;
    s.hold.reset();
    s.hold = std::make_unique<MemoryReservation>(count * n * (2 * sizeof(uint32_t) + sizeof(int8_t)) +
                                                 count * (4 * sizeof(uint32_t) + 8 * sizeof(uint32_t)));
    std::vector<uint32_t> product(count * n);
    std::vector<uint8_t> exact(count);
    numerator_products(s, line, product, exact);
    s.order.resize(count);
    for (size_t i = 0; i < count; ++i) s.order[i] = static_cast<uint32_t>(i);
    s.group_at.clear();
    s.group_zeros.clear();
    s.group_twos.clear();
    s.group_zeros_by_term.clear();
    s.odd_key.assign(count, 0);
    if (s.qs.size() * count <= DIRECT_CANDIDATES) {
        // One group of every candidate in order, left to the residue test one by one.
        s.num.assign(count * n, 0);
        for (size_t i = 0; i < count; ++i)
            for (size_t j = 0; j < n; ++j) s.num[j * count + i] = product[i * n + j];
        return;
    }
    CandidateGroups c;
    group_candidates(s, product, exact, c);
    order_by_group(s, c);
    lay_out_groups(s, product, c);
}

namespace {

// What a pattern of the denominators' trailing zeros leaves open: the groups that the trailing
// zeros do not settle, sorted by how they are tested.
RootSearch::Pattern open_groups(const RootSearch& s, const int8_t* den_zeros) {
    const size_t n = s.terms;
    RootSearch::Pattern pattern;
    std::vector<uint32_t> exact_inverse, exact_residue;
    const size_t groups = s.group_at.size() - 1;
    std::vector<int8_t> proven, inverses;
    groups_by_valuations(s.group_zeros_by_term.data(), groups, den_zeros, n, proven, inverses);
    for (size_t g = 0; g < groups; ++g) {
        if (proven[g] != 0) continue;
        const bool by_inverses = inverses[g] != 0;
        const bool exact = s.group_twos[g] >= 0;
        if (exact) pattern.exact_groups.emplace_back(static_cast<uint32_t>(g), static_cast<uint8_t>(by_inverses));
        std::vector<uint32_t>& to = exact ? (by_inverses ? exact_inverse : exact_residue)
                                          : (by_inverses ? pattern.inverse_at : pattern.residue_at);
        for (uint32_t k = s.group_at[g]; k < s.group_at[g + 1]; ++k) to.push_back(k);
    }
    // The exact groups last: they are tested whole only when q's powers are not exact.
    pattern.inverse_inexact = pattern.inverse_at.size();
    pattern.residue_inexact = pattern.residue_at.size();
    pattern.inverse_at.insert(pattern.inverse_at.end(), exact_inverse.begin(), exact_inverse.end());
    pattern.residue_at.insert(pattern.residue_at.end(), exact_residue.begin(), exact_residue.end());
    return pattern;
}

// Whether one of the values is 0, without a branch per value.
bool any_zero(const uint32_t* v, size_t len) {
    uint32_t found = 0;
    for (size_t k = 0; k < len; ++k) found |= static_cast<uint32_t>(v[k] == 0);
    return found != 0;
}

// The candidate at position k, at the denominator powers in s.den, evaluated exactly where the
// residue test cannot prove it non-zero.
bool evaluates_to_zero(const RootSearch& s, size_t k) {
    return !residues_prove_nonzero(&s.num[k], s.count, s.den.data(), s.terms) &&
           numerator_is_zero(&s.num[k], s.count, s.den.data(), s.terms);
}

// The pattern of the denominator powers' trailing zeros in s.den, worked out the first time it
// is met.
const RootSearch::Pattern& pattern_of_denominators(RootSearch& s) {
    std::string key(s.terms, '\0');
    for (size_t j = 0; j < s.terms; ++j) key[j] = static_cast<char>(trailing_zeros(s.den[j]));
    auto found = s.patterns.find(key);
    if (found == s.patterns.end()) {
        RootSearch::Pattern pattern = open_groups(s, reinterpret_cast<const int8_t*>(key.data()));
        found = s.patterns.emplace(std::move(key), std::move(pattern)).first;
    }
    return found->second;
}

// The exact group g at an exact q: only the candidates whose u = s' / o meets a class that the
// representatives leave open, a run of positions each, since their odd parts' reversed bits
// share the top ones; each is decided by inverses (by_inverses) or evaluated.
void exact_group_zeros(RootSearch& s, uint32_t g, bool by_inverses, int32_t q, std::vector<uint32_t>& zeros) {
    const int a = __builtin_ctz(static_cast<uint32_t>(q));
    const uint32_t odd_q = static_cast<uint32_t>(q) >> a;
    const uint64_t id = (static_cast<uint64_t>(g) << 8) | static_cast<uint64_t>(a);
    auto r = s.roots.find(id);
    if (r == s.roots.end()) r = s.roots.emplace(id, group_roots(s, g, a)).first;
    const RootSearch::Roots& roots = r->second;
    auto test = [&](size_t k) {
        const bool zero = by_inverses ? inverse_sum(&s.num[k], s.count, s.den.data(), s.terms) == 0
                                      : evaluates_to_zero(s, k);
        if (zero) zeros.push_back(s.order[k]);
    };
    if (!roots.found) {
        for (size_t k = s.group_at[g]; k < s.group_at[g + 1]; ++k) test(k);
        return;
    }
    const auto begin = s.odd_key.begin() + static_cast<std::ptrdiff_t>(s.group_at[g]);
    const auto end = s.odd_key.begin() + static_cast<std::ptrdiff_t>(s.group_at[g + 1]);
    for (size_t i = 0; i < roots.residues.size(); ++i) {
        const uint32_t top = ~0u << (32 - roots.bits[i]);
        const uint32_t low = bit_reversed(roots.residues[i] * odd_q) & top;
        for (auto at = std::lower_bound(begin, end, low); at != end && (*at & top) == low; ++at)
            test(static_cast<size_t>(at - s.odd_key.begin()));
    }
}

// The len candidates at the positions at[k] decided by inverses, in one pass.
void inverse_zeros(RootSearch& s, const uint32_t* at, size_t len, std::vector<uint32_t>& zeros) {
    if (len == 0) return;
    s.lane_n.resize(len);
    inverse_pass(s.num.data(), s.count, at, len, s.den.data(), s.terms, s.lane_n.data());
    if (!any_zero(s.lane_n.data(), len)) return;
    for (size_t k = 0; k < len; ++k)
        if (s.lane_n[k] == 0) zeros.push_back(s.order[at[k]]);
}

// The len candidates at the positions at[k] through the residue test in one pass, and the exact
// evaluation of what it leaves.
void residue_zeros(RootSearch& s, const uint32_t* at, size_t len, std::vector<uint32_t>& zeros) {
    if (len == 0) return;
    for (auto* lane : {&s.lane_n, &s.lane_d, &s.lane_k, &s.lane_zero, &s.lane_infinite, &s.lane_proven})
        lane->resize(len);
    residue_pass(s.num.data(), s.count, at, len, s.den.data(), s.terms, s.lane_n.data(), s.lane_d.data(),
                 s.lane_k.data(), s.lane_zero.data(), s.lane_infinite.data(), s.lane_proven.data());
    if (!any_zero(s.lane_proven.data(), len)) return;
    for (size_t k = 0; k < len; ++k)
        if (s.lane_proven[k] == 0 && numerator_is_zero(&s.num[at[k]], s.count, s.den.data(), s.terms))
            zeros.push_back(s.order[at[k]]);
}

}  // namespace

void root_search_zeros(RootSearch& s, size_t qi, std::vector<uint32_t>& zeros) {
    interrupt_poll();
    zeros.clear();
    if (s.count == 0) return;
    const int32_t q = s.qs[qi];
    for (size_t j = 0; j < s.terms; ++j) s.den[j] = static_cast<uint32_t>(power_low32(q, s.line.exp[j]));
    if (s.group_at.empty()) {  // too few candidates to group: each on its own, in order
        for (size_t k = 0; k < s.count; ++k)
            if (evaluates_to_zero(s, k)) zeros.push_back(s.order[k]);
        return;
    }
    const RootSearch::Pattern& pattern = pattern_of_denominators(s);
    // At a q whose powers are exact, the exact groups go by their 2-adic roots; at another they
    // are tested whole with the rest, as the last positions of the pattern's lists.
    const bool q_exact = exact_powers(q, s.line, s.den.data());
    if (q_exact)
        for (const auto& [g, by_inverses] : pattern.exact_groups)
            exact_group_zeros(s, g, by_inverses != 0, q, zeros);
    inverse_zeros(s, pattern.inverse_at.data(), q_exact ? pattern.inverse_inexact : pattern.inverse_at.size(), zeros);
    residue_zeros(s, pattern.residue_at.data(), q_exact ? pattern.residue_inexact : pattern.residue_at.size(), zeros);
    std::sort(zeros.begin(), zeros.end());
}
