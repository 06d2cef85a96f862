// poly/dense_index.cpp: the box of the dense methods (see dense_index.h).
#include "poly/dense_index.h"

namespace {

constexpr uint64_t CAP = uint64_t{1} << 62;

uint64_t times(uint64_t a, uint64_t b) { return a > CAP / b ? CAP : a * b; }

void set_lane(uint64_t* m, int lane, int v) {
    m[lane_word(lane)] |= static_cast<uint64_t>(static_cast<uint16_t>(v)) << lane_shift(lane);
}

}  // namespace

void dense_index_layout(DenseIndex& L, int min_degree, int max_degree, bool graded_only) {
    uint64_t plain = 1;
    for (int k = L.nslots - 1; k >= 0; --k) {
        L.stride[k] = plain;
        plain = times(plain, uint64_t{L.top[k]} + 1);
    }
    L.box = plain;
    L.graded = false;
    L.min_degree = min_degree;
    if (L.nslots == 0) return;
    uint64_t lex = 1;  // the slots but the last
    for (int k = 0; k + 1 < L.nslots; ++k) lex = times(lex, uint64_t{L.top[k]} + 1);
    const uint64_t graded_box = times(lex, static_cast<uint64_t>(max_degree - min_degree) + 1);
    if (!graded_only && graded_box > plain) return;
    L.graded = true;
    L.box = graded_box;
    L.degree_stride = lex;
    uint64_t w = 1;
    for (int k = L.nslots - 2; k >= 0; --k) {
        L.stride[k] = w;
        w = times(w, uint64_t{L.top[k]} + 1);
    }
    L.stride[L.nslots - 1] = 0;
}

uint64_t dense_index_of(const DenseIndex& L, const uint64_t* m, int base_degree) {
    uint64_t x = 0;
    for (int k = 0; k < L.nslots; ++k) x += static_cast<uint64_t>(monomial_lane(m, L.slot[k] + 1)) * L.stride[k];
    if (L.graded) x += static_cast<uint64_t>(monomial_degree(m) - base_degree) * L.degree_stride;
    return x;
}

void dense_index_monomial(const DenseIndex& L, uint64_t x, uint64_t* m) {
    for (int w = 0; w < L.words; ++w) m[w] = 0;
    if (!L.graded) {
        int degree = 0;
        for (int k = 0; k < L.nslots; ++k) {
            const int v = static_cast<int>(x / L.stride[k]);
            x %= L.stride[k];
            set_lane(m, L.slot[k] + 1, v);
            degree += v;
        }
        set_lane(m, 0, degree);
        return;
    }
    const int degree = static_cast<int>(x / L.degree_stride) + L.min_degree;
    x %= L.degree_stride;
    int rest = degree;
    for (int k = 0; k + 1 < L.nslots; ++k) {
        const int v = static_cast<int>(x / L.stride[k]);
        x %= L.stride[k];
        set_lane(m, L.slot[k] + 1, v);
        rest -= v;
    }
    set_lane(m, L.slot[L.nslots - 1] + 1, rest);
    set_lane(m, 0, degree);
}

int dense_index_degree(const DenseIndex& L, uint64_t x) {
    int degree = 0;
    for (int k = 0; k < L.nslots; ++k) {
        degree += static_cast<int>(x / L.stride[k]);
        x %= L.stride[k];
    }
    return degree;
}
