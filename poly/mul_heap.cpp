// poly/mul_heap.cpp: a product of exact operands, the rows merged at once through a heap of
// packed monomials. Row i (a term of the shorter operand times the other) enters the heap with
// its first product once the first product of row i-1 is out, since nothing in row i can sort
// before it; so the heap holds at most one node per row. Coefficients are summed in uint32_t,
// which is exactly the wrapping sum.
#include <algorithm>

#include "base/interrupt.h"
#include "poly/engine.h"
#include "poly/heap.h"

namespace {

template <int W>
Poly heap_product(const Poly& a, const Poly& b) {
    using Key = HeapKey<W>;
    const size_t na = a.length, nb = b.length;
    const uint32_t* coef_a = reinterpret_cast<const uint32_t*>(a.coefs);
    const uint32_t* coef_b = reinterpret_cast<const uint32_t*>(b.coefs);
    auto key = [&](uint32_t i, uint32_t j) { return heap_key_sum<W>(poly_monomial(a, i), poly_monomial(b, j)); };
    MemoryReservation work(na * (sizeof(typename ChainedHeap<Key>::Node) + 2 * sizeof(typename ChainedHeap<Key>::Item)));
    ChainedHeap<Key> heap;
    heap.nodes.reserve(na);
    heap.insert(key(0, 0), 0, 0);
    Poly out;
    poly_reset(out, W, na + nb);
    size_t steps = 0;
    while (!heap.empty()) {
        const Key top = heap.top_key();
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
        if (sum != 0) poly_append_grow(out, static_cast<int32_t>(sum), top.w);
        if (steps >= 4096) {
            steps = 0;
            interrupt_poll();
        }
    }
    return out;
}

}  // namespace

Poly mul_heap(const Poly& a, const Poly& b) {
    if (a.length > b.length) return mul_heap(b, a);  // one heap node per row of the shorter
    switch (a.words) {
    case 1: return heap_product<1>(a, b);
    case 2: return heap_product<2>(a, b);
    case 3: return heap_product<3>(a, b);
    default: return heap_product<4>(a, b);
    }
}
