// poly/divide_heap.cpp: the division loop for exact operands, on a remainder that is the
// dividend's terms not yet reached plus, for each quotient term so far, the not yet reached
// terms of its multiple of the divisor's tail; a heap holds the next term of each of these rows,
// so finding the next leading term does not walk the whole remainder. When the loop stops, the
// heap is drained into the remainder (unless only the quotient is wanted).
#include <vector>

#include "base/interrupt.h"
#include "poly/engine.h"
#include "poly/heap.h"

namespace {

template <int W>
void heap_divide(const Poly& a, const Poly& d, Poly* q_out, Poly* r_out) {
    using Key = HeapKey<W>;
    using Heap = ChainedHeap<Key>;
    const uint32_t* coef_a = reinterpret_cast<const uint32_t*>(a.coefs);
    std::vector<uint32_t> coef_d(d.length);  // the divisor's coefficients negated
    for (size_t j = 0; j < d.length; ++j) coef_d[j] = 0u - static_cast<uint32_t>(d.coefs[j]);
    MemoryReservation work(d.length * 4 + (a.length + d.length) * 16);
    const Key D = heap_key<W>(poly_monomial(d, 0));
    const int32_t delta = d.coefs[0];
    const uint32_t DIVIDEND = UINT32_MAX;  // the row of the dividend's own terms
    Heap heap;  // items: (quotient term row or DIVIDEND, index into divisor or dividend)
    Poly q;
    poly_reset(q, W, 16);
    std::vector<typename Heap::Item> done;
    // The product of quotient term i and divisor term j.
    auto product = [&](uint32_t i, uint32_t j) { return heap_key_sum<W>(poly_monomial(q, i), poly_monomial(d, j)); };
    // Pops the remainder's leading term: the largest key, its coefficients summed; false when
    // the remainder is zero. Each row that gave a term goes on with its next one.
    size_t steps = 0;
    auto pop_leading = [&](Key& key, uint32_t& coef) {
        while (!heap.empty()) {
            key = heap.top_key();
            coef = 0;
            done.clear();
            while (!heap.empty() && heap.top_key() == key) {
                for (int32_t it = heap.pop(); it >= 0;) {
                    const auto e = heap.take(it);
                    coef += e.i == DIVIDEND ? coef_a[e.j] : static_cast<uint32_t>(q.coefs[e.i]) * coef_d[e.j];
                    done.push_back(e);
                }
            }
            steps += done.size();
            if (steps >= 4096) {
                steps = 0;
                interrupt_poll();
            }
            for (const auto& e : done) {
                if (e.i == DIVIDEND) {
                    if (e.j + 1 < a.length) heap.insert(heap_key<W>(poly_monomial(a, e.j + 1)), DIVIDEND, e.j + 1);
                } else if (e.j + 1 < d.length) {
                    heap.insert(product(e.i, e.j + 1), e.i, e.j + 1);
                }
            }
            if (coef != 0) return true;
        }
        return false;
    };
    heap.insert(heap_key<W>(poly_monomial(a, 0)), DIVIDEND, 0);
    Key L{};
    uint32_t lambda = 0;
    bool remainder_left = pop_leading(L, lambda);  // always true: a is not zero
    while (remainder_left) {
        if (!monomial_divides(L.w, D.w, W)) break;
        const int32_t l = static_cast<int32_t>(lambda);
        if (magnitude(l) < magnitude(delta)) break;
        const int32_t kappa = wrap_div(l, delta);
        uint64_t E[W];
        for (int k = 0; k < W; ++k) E[k] = L.w[k] - D.w[k];  // D divides L: no lane borrows
        poly_append_grow(q, kappa, E);
        if (d.length > 1) heap.insert(product(static_cast<uint32_t>(q.length - 1), 1), static_cast<uint32_t>(q.length - 1), 1);
        lambda -= static_cast<uint32_t>(kappa) * static_cast<uint32_t>(delta);
        if (lambda != 0) break;  // what is left of the leading term is below the divisor's
        remainder_left = pop_leading(L, lambda);
    }
    if (r_out != nullptr) {
        // The leading term where the loop stopped, then the rest of the heap.
        Poly rest;
        poly_reset(rest, W, remainder_left ? a.length : 0);
        if (remainder_left) {
            poly_append_grow(rest, static_cast<int32_t>(lambda), L.w);
            Key key;
            uint32_t coef;
            while (pop_leading(key, coef)) poly_append_grow(rest, static_cast<int32_t>(coef), key.w);
        }
        *r_out = std::move(rest);
    }
    if (q_out != nullptr) *q_out = std::move(q);
}

}  // namespace

bool divide_heap(const Poly& a, const Poly& d, Poly* q, Poly* r) {
    int da = 0, dd = 0;
    if (a.words > HEAP_MAX_WORDS || !poly_exact(a, da) || !poly_exact(d, dd)) return false;
    switch (a.words) {
    case 1: heap_divide<1>(a, d, q, r); break;
    case 2: heap_divide<2>(a, d, q, r); break;
    case 3: heap_divide<3>(a, d, q, r); break;
    default: heap_divide<4>(a, d, q, r); break;
    }
    return true;
}
