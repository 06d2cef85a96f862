// poly/mul_heap.cpp: a product of exact operands, the rows merged at once through a heap of
// packed monomials. Row i (a term of the shorter operand times the other) enters the heap with
// its first product once the first product of row i-1 is out, since nothing in row i can sort
// before it; so the heap holds at most one node per row. Coefficients are summed in uint32_t,
// which is exactly the wrapping sum.
//
// The heap's keys are one word where the product's monomials fit in one with fields just wide
// enough (a BlockLayout whose every ranked lane is in the key; the last slot in use follows
// from the degree): each term's key is packed once, a product's key is the sum of two, and each
// term of the result is unpacked once. Otherwise the keys are the monomials' own words.
#include <algorithm>

#include "base/interrupt.h"
#include "poly/dense_index.h"
#include "poly/engine.h"
#include "poly/heap.h"

namespace {

// The keys of the monomials' own words; the result's monomial is the key.
template <int W>
struct WordKeys {
    using Key = HeapKey<W>;
    const Poly &a, &b;
    Key operator()(uint32_t i, uint32_t j) const { return heap_key_sum<W>(poly_monomial(a, i), poly_monomial(b, j)); }
    void monomial(const Key& k, uint32_t, uint32_t, uint64_t* m) const {
        for (int w = 0; w < W; ++w) m[w] = k.w[w];
    }
};

// One-word keys packed after a layout (side_a and side_b are a's and b's places in it); the
// result's monomial is that of any product with the key, here the product (i, j) at hand.
struct PackedKeys {
    using Key = HeapKey<1>;
    const Poly &a, &b;
    WorkArray<uint64_t> key_a, key_b;
    PackedKeys(const BlockLayout& L, const Poly& x, int side_a, const Poly& y, int side_b)
        : a(x), b(y), key_a(x.length), key_b(y.length) {
        for (size_t i = 0; i < a.length; ++i) key_a[i] = block_key(L, poly_monomial(a, i), side_a);
        for (size_t j = 0; j < b.length; ++j) key_b[j] = block_key(L, poly_monomial(b, j), side_b);
    }
    Key operator()(uint32_t i, uint32_t j) const { return Key{{key_a[i] + key_b[j]}}; }
    void monomial(const Key&, uint32_t i, uint32_t j, uint64_t* m) const {
        monomial_add(m, poly_monomial(a, i), poly_monomial(b, j), a.words);
    }
};

// a has no more terms than b.
template <typename Keys>
Poly heap_product(const Poly& a, const Poly& b, const Keys& key) {
    using Key = typename Keys::Key;
    const size_t na = a.length, nb = b.length;
    const uint32_t* coef_a = reinterpret_cast<const uint32_t*>(a.coefs);
    const uint32_t* coef_b = reinterpret_cast<const uint32_t*>(b.coefs);
    MemoryReservation work(na * (sizeof(typename ChainedHeap<Key>::Node) + 2 * sizeof(typename ChainedHeap<Key>::Item)));
    ChainedHeap<Key> heap;
    heap.nodes.reserve(na);
    heap.insert(key(0, 0), 0, 0);
    Poly out;
    poly_reset(out, a.words, na + nb);
    uint64_t m[MAX_WORDS];
    size_t steps = 0;
    while (!heap.empty()) {
        const Key top = heap.top_key();
        const auto first = heap.top_item();
        uint32_t sum = 0;
        while (!heap.empty() && heap.top_key() == top) {
            if (heap.top_is_single() && heap.top_item().j + 1 < nb) {  // the common sparse case
                const auto p = heap.top_item();
                sum += coef_a[p.i] * coef_b[p.j];
                ++steps;
                heap.replace_top(key(p.i, p.j + 1), p.i, p.j + 1);
                if (p.j == 0 && p.i + 1 < na) heap.insert(key(p.i + 1, 0), p.i + 1, 0);
                continue;
            }
            for (int32_t it = heap.pop(); it >= 0;) {
                const auto p = heap.take(it);
                sum += coef_a[p.i] * coef_b[p.j];
                ++steps;
                // Both keys are below this one, so they never join the chain being walked.
                if (p.j + 1 < nb) heap.insert(key(p.i, p.j + 1), p.i, p.j + 1);
                if (p.j == 0 && p.i + 1 < na) heap.insert(key(p.i + 1, 0), p.i + 1, 0);
            }
        }
        if (sum != 0) {
            key.monomial(top, first.i, first.j, m);
            poly_append_grow(out, static_cast<int32_t>(sum), m);
        }
        if (steps >= 4096) {
            steps = 0;
            interrupt_poll();
        }
    }
    return out;
}

template <int W>
Poly word_product(const Poly& a, const Poly& b) {
    return heap_product(a, b, WordKeys<W>{a, b});
}

}  // namespace

Poly mul_heap(const Poly& a, const Poly& b, BlockLayout& L) {
    const bool swap = a.length > b.length;  // one heap node per row of the shorter
    const Poly& x = swap ? b : a;
    const Poly& y = swap ? a : b;
    // Keys of one word where the monomials have more and pack into one.
    if (a.words > 1 && L.ranked > 0 && block_layout_cut(L, L.ranked))
        return heap_product(x, y, PackedKeys(L, x, swap ? 1 : 0, y, swap ? 0 : 1));
    switch (a.words) {
    case 1: return word_product<1>(x, y);
    case 2: return word_product<2>(x, y);
    case 3: return word_product<3>(x, y);
    default: return word_product<4>(x, y);
    }
}
