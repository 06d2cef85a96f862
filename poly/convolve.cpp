// poly/convolve.cpp: the product of two long coefficient arrays modulo 2^32, by number-theoretic
// transforms.
//
// Read as unsigned numbers below 2^32, the coefficients of the true (integer) product are below
// min(na, nb) * 2^64 < 2^90 for arrays of at most 2^25 entries. Three primes below 2^31 whose
// product passes 2^92 and whose multiplicative groups hold roots of unity of order 2^25 are enough
// to find each of them exactly: the product is transformed modulo each prime, and the Chinese
// remainder theorem (Garner's form) rebuilds the integer, of which only the low 32 bits are kept.
// No step divides, rounds or loses a bit: the result is the wrapped product itself.
//
// Each transform is a cyclic one of a power-of-two length n, cut as the cyclic ring is cut:
// X^(2m) - c splits into X^m - s and X^m + s with s^2 = c. Every block of a level shares one
// twiddle s, and the twiddle of block k is w^rev(k), w of order n and rev the reversal of the
// bits of k below n/2: the same table for every level and every length up to n, read in order.
// The forward transform leaves the values in that bit-reversed order, the pointwise product
// does not care, and the inverse takes them back. Large blocks are taken depth first, so that
// from the size of the cache down each block is finished while it is there.
//
// Arithmetic is Montgomery's with R = 2^32: the twiddles are kept times R, so one Montgomery
// product by a twiddle is the plain product modulo p; every value stays in 0 .. p-1, reduced by a
// subtraction taken through min (a subtraction that wraps is larger), which vectorizes.
#include <algorithm>

#include "base/interrupt.h"
#include "poly/engine.h"

namespace {

// The primes: 15 * 2^27 + 1, 27 * 2^26 + 1 and 63 * 2^25 + 1, each with a generator of its group.
constexpr uint32_t P1 = 2013265921u, P2 = 1811939329u, P3 = 2113929217u;
constexpr uint32_t G1 = 31, G2 = 13, G3 = 5;

constexpr uint32_t power_mod(uint32_t b, uint64_t e, uint32_t p) {
    uint64_t r = 1, x = b % p;
    for (; e != 0; e >>= 1, x = x * x % p)
        if (e & 1u) r = r * x % p;
    return static_cast<uint32_t>(r);
}
constexpr uint32_t inverse_mod(uint32_t a, uint32_t p) { return power_mod(a, p - 2, p); }

// Montgomery arithmetic modulo P, R = 2^32.
template <uint32_t P>
struct Mod {
    static constexpr uint32_t neg_inv = [] {  // -P^-1 modulo 2^32, by Newton's iteration
        uint32_t x = P;                       // correct to 3 bits, P being odd
        for (int k = 0; k < 5; ++k) x *= 2u - P * x;
        return 0u - x;
    }();
    static constexpr uint32_t r_mod = static_cast<uint32_t>((uint64_t{1} << 32) % P);   // R
    static constexpr uint32_t r2_mod = static_cast<uint32_t>(uint64_t{r_mod} * r_mod % P);  // R^2

    // a * b / R modulo P, for a and b below P: the sum below stays under 2^63 + 2^62.
    static inline uint32_t mul(uint32_t a, uint32_t b) {
        const uint64_t t = uint64_t{a} * b;
        const uint32_t m = static_cast<uint32_t>(t) * neg_inv;
        const uint32_t u = static_cast<uint32_t>((t + uint64_t{m} * P) >> 32);  // below 2P
        return std::min(u, u - P);
    }
    static inline uint32_t add(uint32_t a, uint32_t b) {
        const uint32_t s = a + b;  // below 2^32: P is below 2^31
        return std::min(s, s - P);
    }
    static inline uint32_t sub(uint32_t a, uint32_t b) {
        const uint32_t d = a - b;
        return std::min(d, d + P);
    }
    static uint32_t to_form(uint32_t a) { return mul(a % P, r2_mod); }  // a * R
};

// The twiddle tables for transforms of length up to n: table[k] = w^rev(k) * R, and inverse[k]
// its inverse times R, for k < n/2, w of order n. rev(2^j + i) = rev(i) + rev(2^j) for i < 2^j,
// so each power of two doubles the table by one product.
template <uint32_t P, uint32_t G>
void make_twiddles(size_t n, uint32_t* table, uint32_t* inverse) {
    using M = Mod<P>;
    const uint32_t w = power_mod(G, (P - 1) / n, P);
    table[0] = inverse[0] = M::r_mod;
    for (size_t j = 1; j < n / 2; j *= 2) {
        const uint64_t e = n / 4 / j;  // rev(j) for the bits below n/2
        const uint32_t s = M::to_form(power_mod(w, e, P));
        const uint32_t t = M::to_form(power_mod(w, n - e, P));
        for (size_t i = 0; i < j; ++i) {
            table[j + i] = M::mul(table[i], s);
            inverse[j + i] = M::mul(inverse[i], t);
        }
    }
}

// One level of a block: x and y its halves, s its twiddle (times R).
template <uint32_t P>
inline __attribute__((always_inline)) void split_halves(uint32_t* __restrict x, uint32_t* __restrict y, size_t m, uint32_t s) {
    using M = Mod<P>;
    for (size_t j = 0; j < m; ++j) {
        const uint32_t u = x[j], v = M::mul(y[j], s);
        x[j] = M::add(u, v);
        y[j] = M::sub(u, v);
    }
}
template <uint32_t P>
inline __attribute__((always_inline)) void join_halves(uint32_t* __restrict x, uint32_t* __restrict y, size_t m, uint32_t s) {
    using M = Mod<P>;
    for (size_t j = 0; j < m; ++j) {
        const uint32_t u = x[j], v = y[j];
        x[j] = M::add(u, v);
        y[j] = M::mul(M::sub(u, v), s);
    }
}
template <uint32_t P>
VEXAL_VECTOR_LOOP void split_level(uint32_t* x, size_t m, uint32_t s) { split_halves<P>(x, x + m, m, s); }
template <uint32_t P>
VEXAL_VECTOR_LOOP void join_level(uint32_t* x, size_t m, uint32_t s) { join_halves<P>(x, x + m, m, s); }

// Blocks of up to this many entries (64 KiB) are transformed level by level while in the cache.
constexpr size_t CACHE_BLOCK = size_t{1} << 14;

// The levels whose halves are M < 8 entries long, written with M known, so that the loop over the
// blocks, each with its own twiddle, is the one that vectorizes.
template <uint32_t P, size_t M>
inline __attribute__((always_inline)) void split_short(uint32_t* __restrict a, size_t blocks, const uint32_t* __restrict twiddle) {
    using M_ = Mod<P>;
    for (size_t b = 0; b < blocks; ++b)
        for (size_t j = 0; j < M; ++j) {
            const uint32_t u = a[2 * M * b + j], v = M_::mul(a[2 * M * b + M + j], twiddle[b]);
            a[2 * M * b + j] = M_::add(u, v);
            a[2 * M * b + M + j] = M_::sub(u, v);
        }
}
template <uint32_t P, size_t M>
inline __attribute__((always_inline)) void join_short(uint32_t* __restrict a, size_t blocks, const uint32_t* __restrict twiddle) {
    using M_ = Mod<P>;
    for (size_t b = 0; b < blocks; ++b)
        for (size_t j = 0; j < M; ++j) {
            const uint32_t u = a[2 * M * b + j], v = a[2 * M * b + M + j];
            a[2 * M * b + j] = M_::add(u, v);
            a[2 * M * b + M + j] = M_::mul(M_::sub(u, v), twiddle[b]);
        }
}

// Every level of block k of size n, at most CACHE_BLOCK, in a.
template <uint32_t P>
VEXAL_VECTOR_LOOP void forward_block(uint32_t* a, size_t n, size_t k, const uint32_t* table) {
    size_t blocks = 1, m = n / 2;
    for (; m >= 8; blocks *= 2, m /= 2)
        for (size_t b = 0; b < blocks; ++b) split_halves<P>(a + 2 * m * b, a + 2 * m * b + m, m, table[k * blocks + b]);
    if (m == 4) split_short<P, 4>(a, blocks, table + k * blocks), blocks *= 2, m /= 2;
    if (m == 2) split_short<P, 2>(a, blocks, table + k * blocks), blocks *= 2, m /= 2;
    if (m == 1) split_short<P, 1>(a, blocks, table + k * blocks);
}
template <uint32_t P>
VEXAL_VECTOR_LOOP void backward_block(uint32_t* a, size_t n, size_t k, const uint32_t* inverse) {
    size_t blocks = n / 2, m = 1;
    if (m < n) join_short<P, 1>(a, blocks, inverse + k * blocks), m *= 2, blocks /= 2;
    if (m < n) join_short<P, 2>(a, blocks, inverse + k * blocks), m *= 2, blocks /= 2;
    if (m < n) join_short<P, 4>(a, blocks, inverse + k * blocks), m *= 2, blocks /= 2;
    for (; m < n; m *= 2, blocks /= 2)
        for (size_t b = 0; b < blocks; ++b) join_halves<P>(a + 2 * m * b, a + 2 * m * b + m, m, inverse[k * blocks + b]);
}

// The forward transform of block k of size n (a holds it).
template <uint32_t P>
void forward(uint32_t* a, size_t n, size_t k, const uint32_t* table) {
    interrupt_poll();
    if (n <= CACHE_BLOCK) return forward_block<P>(a, n, k, table);
    split_level<P>(a, n / 2, table[k]);
    forward<P>(a, n / 2, 2 * k, table);
    forward<P>(a + n / 2, n / 2, 2 * k + 1, table);
}

// The inverse of forward, but for the factor n.
template <uint32_t P>
void backward(uint32_t* a, size_t n, size_t k, const uint32_t* inverse) {
    interrupt_poll();
    if (n <= CACHE_BLOCK) return backward_block<P>(a, n, k, inverse);
    backward<P>(a, n / 2, 2 * k, inverse);
    backward<P>(a + n / 2, n / 2, 2 * k + 1, inverse);
    join_level<P>(a, n / 2, inverse[k]);
}

template <uint32_t P>
VEXAL_VECTOR_LOOP void pointwise(uint32_t* __restrict x, const uint32_t* __restrict y, size_t n, uint32_t scale) {
    using M = Mod<P>;
    for (size_t j = 0; j < n; ++j) x[j] = M::mul(M::mul(x[j], y[j]), scale);
}
template <uint32_t P>
VEXAL_VECTOR_LOOP void pointwise_square(uint32_t* x, size_t n, uint32_t scale) {
    using M = Mod<P>;
    for (size_t j = 0; j < n; ++j) x[j] = M::mul(M::mul(x[j], x[j]), scale);
}

// into[k] = the cyclic product of a and b (each zero-padded to n) modulo P, for k < n.
template <uint32_t P, uint32_t G>
void cyclic_product(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, bool square, size_t n, uint32_t* into) {
    WorkArray<uint32_t> table(n / 2), inverse(n / 2);
    make_twiddles<P, G>(n, table.data, inverse.data);
    for (size_t i = 0; i < na; ++i) into[i] = a[i] % P;
    std::fill(into + na, into + n, 0u);
    forward<P>(into, n, 0, table.data);
    // The scale n^-1 * R^2 turns the two Montgomery products into the plain product over n.
    const uint32_t scale = Mod<P>::mul(Mod<P>::r2_mod, Mod<P>::mul(inverse_mod(static_cast<uint32_t>(n % P), P), Mod<P>::r2_mod));
    if (square) {
        pointwise_square<P>(into, n, scale);
    } else {
        WorkArray<uint32_t> other(n);
        for (size_t i = 0; i < nb; ++i) other[i] = b[i] % P;
        std::fill(other.data + nb, other.data + n, 0u);
        forward<P>(other.data, n, 0, table.data);
        pointwise<P>(into, other.data, n, scale);
    }
    backward<P>(into, n, 0, inverse.data);
}

// The low 32 bits of the integer below P1 * P2 * P3 with residues r1, r2, r3, into r1 (Garner).
void rebuild(uint32_t* r1, const uint32_t* r2, const uint32_t* r3, size_t n) {
    constexpr uint64_t inv_p1_p2 = inverse_mod(P1 % P2, P2);
    constexpr uint64_t inv_p1p2_p3 = inverse_mod(static_cast<uint32_t>(uint64_t{P1} * P2 % P3), P3);
    constexpr uint64_t p1_p3 = P1 % P3;
    constexpr uint32_t p1p2_low = static_cast<uint32_t>(uint64_t{P1} * P2);
    for (size_t k = 0; k < n; ++k) {
        const uint64_t x1 = r1[k];
        const uint64_t t2 = (r2[k] + P2 - x1 % P2) % P2 * inv_p1_p2 % P2;  // x = x1 + P1 * t2 modulo P1 P2
        const uint64_t x_p3 = (x1 % P3 + p1_p3 * t2) % P3;
        const uint64_t t3 = (r3[k] + P3 - x_p3) % P3 * inv_p1p2_p3 % P3;  // x = x1 + P1 t2 + P1 P2 t3
        r1[k] = static_cast<uint32_t>(x1) + P1 * static_cast<uint32_t>(t2) + p1p2_low * static_cast<uint32_t>(t3);
    }
}

// out[k] for lo <= k < hi, each summed directly: the whole product of a short array, or the few
// entries past a power of two.
void direct_sums(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, size_t lo, size_t hi, uint32_t* out) {
    for (size_t k = lo; k < hi; ++k) {
        if ((k - lo) % 1024 == 0) interrupt_poll();
        uint32_t s = 0;
        const size_t i0 = k >= nb ? k - nb + 1 : 0, i1 = std::min(na - 1, k);
        for (size_t i = i0; i <= i1; ++i) s += a[i] * b[k - i];
        out[k] = s;
    }
}

}  // namespace

size_t convolve_transform_length(size_t na, size_t nb, size_t& excess) {
    const size_t total = na + nb - 1;
    size_t n = 1, bits = 0;
    for (; n < total; n *= 2) ++bits;
    excess = 0;
    // Just past a power of two, the half length wraps the few entries past it onto the first
    // ones; those are summed directly (about excess^2 / 2 products, each far cheaper than a
    // level of the transform on one entry) and taken off again.
    if (n / 2 >= std::max(na, nb)) {
        const uint64_t e = total - n / 2;
        if (e / 2 * e <= uint64_t{n} * bits) {
            excess = static_cast<size_t>(e);
            return n / 2;
        }
    }
    return n;
}

void convolve_mod_2_32(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t* out) {
    const bool square = a == b && na == nb;
    const size_t total = na + nb - 1;
    if (std::min(na, nb) <= CONVOLVE_DIRECT_LENGTH) return direct_sums(a, na, b, nb, 0, total, out);
    size_t excess = 0;
    const size_t n = convolve_transform_length(na, nb, excess);
    WorkArray<uint32_t> r1(n), r2(n), r3(n);
    cyclic_product<P1, G1>(a, na, b, nb, square, n, r1.data);
    cyclic_product<P2, G2>(a, na, b, nb, square, n, r2.data);
    cyclic_product<P3, G3>(a, na, b, nb, square, n, r3.data);
    rebuild(r1.data, r2.data, r3.data, n);
    if (excess > 0) direct_sums(a, na, b, nb, n, total, out);
    for (size_t k = 0; k < n && k < total; ++k) out[k] = r1[k] - (k < excess ? out[n + k] : 0u);
}
