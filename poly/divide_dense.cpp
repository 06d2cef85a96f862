// poly/divide_dense.cpp: the division loop for exact operands on a remainder held as
// coefficients in an array indexed by monomial (poly/dense_index.h, graded). Every monomial that
// can occur has a degree between the least degree of the dividend and the divisor and the
// dividend's leading degree, and no exponent above that degree, which bounds the box. The leading
// monomial only ever moves down the order, so the search for it is one downward sweep of the
// array over the whole division.
#include <algorithm>

#include "base/interrupt.h"
#include "poly/dense_index.h"
#include "poly/engine.h"

namespace {

constexpr uint64_t DIVIDE_DENSE_MAX_BOX = uint64_t{1} << 24;  // 64 MiB of coefficients

// The layout, or false when the box is too large. The operands are exact and sorted, so their
// first terms have the largest degrees and their last terms the least.
// The dividend may come in 8-bit lanes; d, and so the layout, is in 16-bit lanes.
bool plan(const Poly& a, const Poly& d, const uint64_t* any_a, const uint64_t* any_d, DenseIndex& X) {
    uint64_t first[MAX_WORDS], last[MAX_WORDS];
    const int max_degree =
        std::max(monomial_degree(poly_wide_monomial(a, 0, first)), monomial_degree(poly_monomial(d, 0)));
    const int min_degree = std::min(monomial_degree(poly_wide_monomial(a, a.length - 1, last)),
                                    monomial_degree(poly_monomial(d, d.length - 1)));
    X.words = d.words;
    for (int s = 0; s < poly_lanes(d); ++s) {
        const int lane = s + 1;
        if (((any_a[lane_word(lane)] | any_d[lane_word(lane)]) >> lane_shift(lane) & 0xFFFFu) == 0) continue;
        X.slot[X.nslots] = static_cast<uint8_t>(s);
        X.top[X.nslots] = static_cast<uint16_t>(max_degree);
        ++X.nslots;
    }
    if (X.nslots == 0) return false;
    dense_index_layout(X, min_degree, max_degree, true);
    return X.box <= DIVIDE_DENSE_MAX_BOX;
}

}  // namespace

bool divide_dense(const Poly& a, const Poly& d, const uint64_t* any_a, const uint64_t* any_d, Poly* q_out, Poly* r_out,
                  bool automatic) {
    DenseIndex X;
    if (!plan(a, d, any_a, any_d, X)) return false;
    if (automatic && X.box > 64 * (a.length + d.length) + 65536) return false;
    const int words = d.words;
    const size_t nd = d.length;
    WorkArray<uint32_t> acc(X.box);
    std::memset(acc.data, 0, X.box * sizeof(uint32_t));
    uint64_t room[MAX_WORDS];
    for (size_t t = 0; t < a.length; ++t)
        acc[dense_index_of(X, poly_wide_monomial(a, t, room), X.min_degree)] = static_cast<uint32_t>(a.coefs[t]);
    WorkArray<uint64_t> index_d(nd);
    WorkArray<uint32_t> coef_d(nd);  // negated
    for (size_t j = 0; j < nd; ++j) {
        index_d[j] = dense_index_of(X, poly_monomial(d, j), X.min_degree);
        coef_d[j] = 0u - static_cast<uint32_t>(d.coefs[j]);
    }
    const uint64_t* D = poly_monomial(d, 0);
    const int32_t delta = d.coefs[0];
    Poly q;
    poly_reset(q, words, 16);
    uint64_t x = dense_index_of(X, poly_wide_monomial(a, 0, room), X.min_degree);
    bool remainder_left = true;
    uint64_t L[MAX_WORDS], E[MAX_WORDS];
    for (uint64_t sweep = 0;; ++sweep) {
        if ((sweep & 0xFFF) == 0) interrupt_poll();
        // Below the divisor's leading monomial no quotient term can come: the quotient is whole.
        if (r_out == nullptr && x < index_d[0]) break;
        if (acc[x] == 0) {  // not the leading term any more: look further down
            if (x == 0) {
                remainder_left = false;
                break;
            }
            --x;
            continue;
        }
        dense_index_monomial(X, x, L);
        if (!monomial_divides(L, D, words)) break;
        const int32_t lambda = static_cast<int32_t>(acc[x]);
        if (magnitude(lambda) < magnitude(delta)) break;
        const int32_t kappa = wrap_div(lambda, delta);
        monomial_sub(E, L, D, words);
        poly_append_grow(q, kappa, E);
        uint32_t* row = acc.data + (x - index_d[0]);
        const uint32_t k32 = static_cast<uint32_t>(kappa);
        for (size_t j = 0; j < nd; ++j) row[index_d[j]] += k32 * coef_d[j];
        if (acc[x] != 0) break;  // what is left of the leading term is below the divisor's
    }
    if (r_out != nullptr) {
        Poly rest;
        size_t count = 0;
        if (remainder_left)
            for (uint64_t y = 0; y <= x; ++y) count += acc[y] != 0;
        poly_reset(rest, words, count);
        if (remainder_left) {
            for (uint64_t y = x + 1; y-- > 0;) {
                if ((y & 0xFFFFF) == 0) interrupt_poll();
                if (acc[y] == 0) continue;
                dense_index_monomial(X, y, L);
                poly_append(rest, static_cast<int32_t>(acc[y]), L);
            }
        }
        *r_out = std::move(rest);
    }
    if (q_out != nullptr) *q_out = std::move(q);
    return true;
}
