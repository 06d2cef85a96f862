// factor/numerator_tests.cpp: whether the rational evaluation's numerator is 0 at one candidate
// of a line: exactly, and by two tests that prove it non-zero without a gcd.
#include "factor/fraction.h"
#include "factor/search.h"

bool numerator_is_zero(const uint32_t* num, size_t stride, const uint32_t* den, size_t n) {
    int32_t sn = 0;
    int32_t sd = 1;
    for (size_t j = 0; j < n; ++j)
        add_fraction(sn, sd, static_cast<int32_t>(num[j * stride]), static_cast<int32_t>(den[j]));
    return sn == 0;
}

namespace {

// A fraction of the evaluation known modulo 2^k only: the residues of its numerator and its
// denominator, both multiplied by one odd factor that is not tracked. Dividing a fraction by the
// odd part of a gcd multiplies both by an odd number modulo 2^32, which keeps the residues in the
// same relation and leaves the power of two in the gcd (the smaller of the two trailing-zero
// counts) unchanged; dividing a sum by that power of two costs as many bits of precision (a
// term's own values are exact, so a term loses none). So the whole chain of reductions can be
// followed without one gcd, as long as no numerator vanishes modulo the precision left; a
// vanishing numerator is known to be 0 only at full precision.
//
// A denominator power that has wrapped to 0 is followed exactly: the term reduces to +-1/0 (the
// gcd with 0 being the numerator's magnitude), a sum with such a term is +-d/0, which reduces to
// +-1/0 again unless d is 0, and two such fractions add up to 0/0, taken as 0/1.
enum TwoAdicKind : uint8_t { TWO_ADIC_ZERO, TWO_ADIC_FINITE, TWO_ADIC_INFINITE };
struct TwoAdicFraction {
    uint32_t n, d;
    int k;             // precision: the residues are known modulo 2^k, 1 <= k <= 32
    TwoAdicKind kind;  // exactly 0/1; known modulo 2^k; exactly +-1/0
};

inline uint32_t low_bits_mask(int k) { return k >= 32 ? ~0u : (1u << k) - 1u; }

// v / 2^a for a v that 2^a divides, as the truncating division of the signed value gives it.
inline uint32_t exact_shift(uint32_t v, int a) {
    return static_cast<uint32_t>(static_cast<int32_t>(v) >> a);  // arithmetic: exact here
}

// Adds the reduced term tn/td (exact, td not 0) to s as add_reduced does; false when the sum's
// numerator vanishes below full precision, so that whether it is 0 cannot be told.
inline bool add_two_adic(TwoAdicFraction& s, uint32_t tn, uint32_t td) {
    if (s.kind == TWO_ADIC_ZERO) {  // 0/1 plus a reduced term is that term, already in lowest terms
        s = {tn, td, 32, TWO_ADIC_FINITE};
        return true;
    }
    if (s.kind == TWO_ADIC_INFINITE) return true;  // +-td/0, reduced to +-1/0
    const uint32_t mask = low_bits_mask(s.k);
    const uint32_t n = s.n * td + tn * s.d;
    const uint32_t d = s.d * td;
    if ((n & mask) == 0) {
        if (s.k < 32) return false;
        s = {0u, 1u, 32, TWO_ADIC_ZERO};
        return true;
    }
    const int a = __builtin_ctz((n | d) & mask);  // below k, since n does not vanish
    s = {n >> a, d >> a, s.k - a, TWO_ADIC_FINITE};
    return true;
}

// Adds a term +-1/0 (a non-zero numerator over a denominator power wrapped to 0).
inline bool add_two_adic_infinite(TwoAdicFraction& s) {
    if (s.kind == TWO_ADIC_INFINITE) {
        s = {0u, 1u, 32, TWO_ADIC_ZERO};
    } else if (s.kind == TWO_ADIC_ZERO || (s.d & low_bits_mask(s.k)) != 0) {
        s = {1u, 0u, 32, TWO_ADIC_INFINITE};
    } else {
        return false;  // d/0 with d perhaps 0
    }
    return true;
}

}  // namespace

bool residues_prove_nonzero(const uint32_t* num, size_t stride, const uint32_t* den, size_t n) {
    TwoAdicFraction sum{0u, 1u, 32, TWO_ADIC_ZERO};
    for (size_t j = 0; j < n; ++j) {
        uint32_t tn = num[j * stride];
        if (tn == 0) continue;  // the term is 0/1, and adding it changes nothing
        uint32_t td = den[j];
        if (td == 0) {
            if (!add_two_adic_infinite(sum)) return false;
            continue;
        }
        // The term's own values are exact, so dividing them by the gcd's power of two (a shift
        // that keeps the sign) leaves them exact but for the odd part: full precision.
        const int a = __builtin_ctz(tn | td);
        if (!add_two_adic(sum, exact_shift(tn, a), exact_shift(td, a))) return false;
    }
    return sum.kind != TWO_ADIC_ZERO;
}

namespace {

// The trailing zeros of the actual 32-bit values follow from those of the fractions added: a
// product's count is the sum of its factors' counts, or the product is 0 once that reaches 32; a
// sum's count is the smaller of two different counts, and at least one more than two equal ones
// (the sum may then be 0); a gcd takes out the smaller of the numerator's and the denominator's
// counts. A sum whose count is known only from below may be 0, and a 0 sum becomes 0/1; as long as
// its denominator's count is 0 that is the same fraction for the steps that follow, which then
// work with the bound. A denominator 0 makes a fraction +-1/0, which stays so when finite terms
// are added and becomes 0/1 with the next +-1/0.
constexpr int ZERO_COUNT = 64;  // the count of 0, or a bound of 32 or more: the value is 0

struct ValuedSum {
    TwoAdicKind kind = TWO_ADIC_ZERO;
    int vn = 0;          // the numerator's count (a lower bound when !exact)
    bool exact = true;
    int vd = 0;          // the denominator's count, exact and below 32
};

// The count of the numerator sn td + tn sd from x, that of sn td (a bound unless x_exact), and y,
// that of tn sd (exact); v_exact tells whether the count is exact.
int sum_count(int x, bool x_exact, int y, bool& v_exact) {
    if (x >= 32 && y >= 32) {
        v_exact = true;
        return ZERO_COUNT;
    }
    if (y >= 32) {
        v_exact = x_exact;
        return x;
    }
    if (x >= 32) {
        v_exact = true;
        return y;
    }
    if (x_exact) {
        v_exact = x != y;
        return x != y ? std::min(x, y) : x + 1;
    }
    v_exact = x > y;
    return std::min(x, y);
}

// Adds the reduced term with the counts tn over td (td below 32) to a finite sum; false where the
// gcd's power of two, or whether a denominator gone to 0 leaves 0/1 or +-1/0, cannot be known.
bool add_valued_term(ValuedSum& s, int tn, int td) {
    bool v_exact;
    const int v = sum_count(std::min(s.vn + td, ZERO_COUNT), s.exact, std::min(tn + s.vd, ZERO_COUNT), v_exact);
    if (v >= 32) {  // the numerator is 0 (a count of 32 or more is all of a 32-bit value)
        s = ValuedSum{};
        return true;
    }
    const int dsum = s.vd + td;
    if (dsum >= 32) {  // the denominator is 0
        if (!v_exact) return false;  // 0/1 or +-1/0
        s.kind = TWO_ADIC_INFINITE;
        return true;
    }
    if (v_exact) {
        const int g = std::min(v, dsum);
        s.vn = v - g;
        s.vd = dsum - g;
        s.exact = true;
    } else if (v >= dsum) {  // when not 0, the gcd takes out the denominator's whole count
        s.vn = v - dsum;
        s.vd = 0;
        s.exact = false;
    } else {
        return false;  // the gcd's power of two is not known
    }
    return true;
}

}  // namespace

bool valuations_prove_nonzero(const int8_t* zeros_num, const int8_t* zeros_den, size_t n) {
    ValuedSum s;
    for (size_t j = 0; j < n; ++j) {
        if (zeros_num[j] < 0) continue;  // the term is 0/1
        if (zeros_den[j] < 0) {          // the term is +-1/0
            const TwoAdicKind kind = s.kind == TWO_ADIC_INFINITE ? TWO_ADIC_ZERO : TWO_ADIC_INFINITE;
            s = ValuedSum{};
            s.kind = kind;
            continue;
        }
        const int m = std::min(zeros_num[j], zeros_den[j]);
        const int tn = zeros_num[j] - m;
        const int td = zeros_den[j] - m;
        if (s.kind == TWO_ADIC_INFINITE) continue;
        if (s.kind == TWO_ADIC_ZERO) {
            s = ValuedSum{TWO_ADIC_FINITE, tn, true, td};
            continue;
        }
        if (!add_valued_term(s, tn, td)) return false;
    }
    return s.kind == TWO_ADIC_INFINITE || (s.kind == TWO_ADIC_FINITE && s.exact);
}
