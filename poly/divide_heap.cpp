// poly/divide_heap.cpp: the division loop for exact operands, after Johnson, Monagan and Pearce.
// The remainder is never written out while the loop runs: it is the dividend's terms not yet
// reached, plus the products q_j g_i of the quotient terms so far with the divisor's terms g_i
// (i >= 1) not yet reached. A heap holds the frontier of those products, so the next leading
// term costs a few comparisons instead of a walk of the whole remainder; the
// dividend is read beside the heap, in its own order. When the loop stops, the heap and the rest
// of the dividend are merged into the remainder (unless only the quotient is wanted).
//
// The loop works on compact keys (poly/monomial.h): every monomial it meets has lanes that are
// non-negative and at most the dividend's leading degree, which bounds the fields.
#include <algorithm>

#include "base/interrupt.h"
#include "poly/engine.h"

namespace {

constexpr uint32_t NO_ROW = UINT32_MAX;

template <int W>
struct Key {
    uint64_t w[W];
};
template <int W>
inline bool operator==(const Key<W>& a, const Key<W>& b) {
    for (int k = 0; k < W; ++k)
        if (a.w[k] != b.w[k]) return false;
    return true;
}
template <int W>
inline bool operator<(const Key<W>& a, const Key<W>& b) {
    for (int k = 0; k < W; ++k)
        if (a.w[k] != b.w[k]) return a.w[k] < b.w[k];
    return false;
}

// The heap of products. A divisor term has at most one product in the heap, so a node is a key
// and the first of the divisor terms whose products have that monomial, and link[i] the next one
// of the same chain: a product that meets an equal key joins that node's chain. A new product comes in at the bottom; the top leaves by
// Floyd's order, its hole going down to a leaf by the larger child with one comparison a level,
// and the last node coming up from there.
template <int W>
struct Node {
    Key<W>   key;
    uint32_t head;
};

// A product looks first at the top and at the node the last product joined, where the products
// that leave together and their neighbours below mostly meet, then on its way up.
template <int W>
inline void heap_insert(Node<W>* h, size_t& n, uint32_t* link, size_t& last_joined, const Key<W>& key,
                        uint32_t row) {
    if (n > 0 && h[0].key == key) {
        link[row] = h[0].head;
        h[0].head = row;
        return;
    }
    if (last_joined < n && h[last_joined].key == key) {
        link[row] = h[last_joined].head;
        h[last_joined].head = row;
        return;
    }
    size_t pos = n;
    while (pos > 0) {
        const size_t parent = (pos - 1) / 2;
        if (h[parent].key == key) {
            link[row] = h[parent].head;
            h[parent].head = row;
            last_joined = parent;
            return;
        }
        if (!(h[parent].key < key)) break;
        pos = parent;
    }
    link[row] = NO_ROW;
    for (size_t hole = n++; hole > pos;) {
        const size_t parent = (hole - 1) / 2;
        h[hole] = h[parent];
        hole = parent;
    }
    h[pos] = Node<W>{key, row};
}

// Removes the top node and returns the first row of its chain.
template <int W>
inline uint32_t heap_pop(Node<W>* h, size_t& n) {
    const uint32_t head = h[0].head;
    const Node<W> last = h[--n];
    if (n == 0) return head;
    size_t k = 0;
    for (size_t child = 1; child < n; child = 2 * k + 1) {
        if (child + 1 < n && h[child].key < h[child + 1].key) ++child;
        h[k] = h[child];
        k = child;
    }
    while (k > 0) {
        const size_t parent = (k - 1) / 2;
        if (!(h[parent].key < last.key)) break;
        h[k] = h[parent];
        k = parent;
    }
    h[k] = last;
    return head;
}

// The dividend's terms in 16-bit lanes of the divisor's width: its own, or, for a dividend in
// 8-bit lanes, widened a block at a time as the loop reaches them (never the whole dividend).
struct Dividend {
    const Poly& a;
    int words;  // of the 16-bit monomials
    WorkArray<uint64_t> wide;
    Dividend(const Poly& p, int w) : a(p), words(w) {}
    bool narrow() const { return a.lane_bits == 8; }
    // Terms from .. from+n-1, n at most the block the first call asked for.
    const uint64_t* monomials(size_t from, size_t n) {
        if (!narrow()) return poly_monomial(a, from);
        const size_t w = static_cast<size_t>(words);
        wide.resize(n * w);
        for (size_t t = 0; t < n; ++t) monomial_from_narrow(poly_monomial(a, from + t), wide.data + t * w, words);
        return wide.data;
    }
    void monomial(size_t i, uint64_t* m) const {
        if (narrow()) monomial_from_narrow(poly_monomial(a, i), m, words);
        else std::memcpy(m, poly_monomial(a, i), static_cast<size_t>(words) * sizeof(uint64_t));
    }
};

template <int W>
void compact_divide(Dividend& A, const Poly& d, const CompactLayout& layout, Poly* q_out, Poly* r_out) {
    using K = Key<W>;
    const Poly& a = A.a;
    const size_t na = a.length, nd = d.length;
    WorkArray<K> dk(nd);
    WorkArray<uint32_t> dc(nd);  // the divisor's coefficients negated
    compact_pack(layout, d.exps, nd, dk[0].w);
    for (size_t j = 0; j < nd; ++j) dc[j] = 0u - static_cast<uint32_t>(d.coefs[j]);
    const K D = dk[0];
    const int32_t delta = d.coefs[0];
    // The products q_j g_i (i >= 1) in the heap form a staircase: the product of divisor term i
    // with quotient term j comes in only once its two neighbours above, q_j g_(i-1) and
    // q_(j-1) g_i, have left the heap, whichever leaves second bringing it in. Both sort above it,
    // so nothing comes in late, and the heap holds at most one product per divisor term, usually
    // far fewer. Per divisor term i: state[i] = 2 (j + 1) + left, for the quotient term j of its
    // product now or last in the heap (-1 before the first) and whether that product has left;
    // and link[i], the next term of its chain. The hot loop works on plain pointers and counts.
    WorkArray<uint64_t> state_array(nd);
    WorkArray<uint32_t> link_array(nd);
    WorkArray<Node<W>> heap_array(nd);
    uint64_t* const state = state_array.data;
    uint32_t* const link = link_array.data;
    Node<W>* const heap = heap_array.data;
    const K* const dkeys = dk.data;
    const uint32_t* const dcoefs = dc.data;
    for (size_t i = 0; i < nd; ++i) state[i] = 1;
    bool first_waits = true;  // divisor term 1 waits for the next quotient term
    WorkArray<K> qk;
    WorkArray<uint32_t> qc;
    K* qkeys = nullptr;
    uint32_t* qcoefs = nullptr;
    uint64_t nq = 0;
    size_t heap_size = 0, last_joined = 0;
    auto bring_in = [&](uint32_t i, uint64_t j) {
        state[i] = 2 * (j + 1);
        K k;
        for (int w = 0; w < W; ++w) k.w[w] = qkeys[j].w[w] + dkeys[i].w[w];
        heap_insert(heap, heap_size, link, last_joined, k, i);
    };

    Poly rest;  // the remainder, once the loop has stopped and when it is wanted
    bool dividing = true;
    // The dividend's next term a[ia] and its key ka, packed a block of terms at a time.
    constexpr size_t BLOCK = 256;
    K keys_a[BLOCK];
    size_t ia = 0, block_start = 0;
    compact_pack(layout, A.monomials(0, std::min(BLOCK, na)), std::min(BLOCK, na), keys_a[0].w);
    K ka = keys_a[0];
    uint64_t lanes[MAX_WORDS];
    size_t steps = 0;
    for (;;) {
        if (heap_size == 0) {
            if (ia == na) break;
            if (!dividing) {  // only the dividend is left: copied as it is
                const size_t n = na - ia, w = static_cast<size_t>(A.words);
                poly_fit_length(rest, rest.length + n);
                if (A.narrow()) {
                    for (size_t t = 0; t < n; ++t) A.monomial(ia + t, rest.exps + (rest.length + t) * w);
                } else {
                    std::memcpy(rest.exps + rest.length * w, poly_monomial(a, ia), n * w * sizeof(uint64_t));
                }
                std::memcpy(rest.coefs + rest.length, a.coefs + ia, n * sizeof(int32_t));
                rest.length += n;
                break;
            }
        }
        // The remainder's next term: the larger of the dividend's next term and the heap's top,
        // with every product of the same monomial summed into it. Each product that leaves
        // brings in those of its neighbours below whose other neighbour has left too.
        const bool from_dividend = ia < na && (heap_size == 0 || !(ka < heap[0].key));
        const K m = from_dividend ? ka : heap[0].key;
        // D divides only monomials that sort at or above it: below it no quotient term can come.
        if (r_out == nullptr && m < D) break;
        uint32_t c = 0;
        bool alone = from_dividend;  // the dividend's term a[ia - 1] is the only one
        if (from_dividend) {
            c = static_cast<uint32_t>(a.coefs[ia]);
            if (++ia - block_start == BLOCK && ia < na) {
                block_start = ia;
                compact_pack(layout, A.monomials(ia, std::min(BLOCK, na - ia)), std::min(BLOCK, na - ia), keys_a[0].w);
            }
            if (ia < na) ka = keys_a[ia - block_start];  // past the last term, a block's end
        }
        while (heap_size > 0 && heap[0].key == m) {
            alone = false;
            for (uint32_t i = heap_pop(heap, heap_size); i != NO_ROW;) {
                const uint32_t after = link[i];
                const uint64_t j = state[i] / 2 - 1;
                c += qcoefs[j] * dcoefs[i];
                state[i] |= 1;
                if (i + 1 < nd && state[i + 1] == 2 * j + 1) bring_in(i + 1, j);
                if (j + 1 == nq) {
                    if (i == 1) first_waits = true;
                } else if (i == 1 || state[i - 1] >= 2 * (j + 2) + 1) {
                    bring_in(i, j + 1);
                }
                i = after;
                ++steps;
            }
        }
        if (++steps >= 4096) {
            steps = 0;
            interrupt_poll();
        }
        if (c == 0) continue;
        if (dividing) {
            if (compact_divides(layout, m.w, D.w) && magnitude(static_cast<int32_t>(c)) >= magnitude(delta)) {
                const int32_t kappa = wrap_div(static_cast<int32_t>(c), delta);
                if (nq == qk.size) {
                    const size_t grown = nq < 16 ? 16 : nq + nq / 2;
                    qk.resize(grown);
                    qc.resize(grown);
                    qkeys = qk.data;
                    qcoefs = qc.data;
                }
                for (int w = 0; w < W; ++w) qkeys[nq].w[w] = m.w[w] - D.w[w];  // D divides m: no field borrows
                qcoefs[nq] = static_cast<uint32_t>(kappa);
                ++nq;
                if (nd > 1 && first_waits) {
                    first_waits = false;
                    bring_in(1, nq - 1);
                }
                c -= static_cast<uint32_t>(kappa) * static_cast<uint32_t>(delta);
                if (c == 0) continue;
                alone = false;  // what is left of the leading term is below the divisor's
            }
            // The division stops here; what is left is the remainder, when it is wanted.
            dividing = false;
            if (r_out == nullptr) break;
            poly_reset(rest, A.words, na - ia + 16);
        }
        // A term of the dividend alone keeps its own words; the others are unpacked.
        if (alone) {
            A.monomial(ia - 1, lanes);
            poly_append_grow(rest, static_cast<int32_t>(c), lanes);
        } else {
            compact_unpack(layout, m.w, lanes);
            poly_append_grow(rest, static_cast<int32_t>(c), lanes);
        }
    }
    // The quotient first: the remainder may replace a, whose width the quotient takes.
    if (q_out != nullptr) {
        Poly q;
        poly_reset(q, A.words, nq);
        for (uint32_t i = 0; i < nq; ++i) {
            compact_unpack(layout, qk[i].w, lanes);
            poly_append(q, static_cast<int32_t>(qc[i]), lanes);
        }
        *q_out = std::move(q);
    }
    if (r_out != nullptr) *r_out = std::move(rest);
}

}  // namespace

bool divide_heap(const Poly& a, const Poly& d, const uint64_t* any_a, const uint64_t* any_d, Poly* q, Poly* r) {
    // Every monomial the loop meets has lanes no larger than its degree, and degrees no larger
    // than the dividend's leading one; a lane of a product q_i g_j is at most deg q_i, itself at
    // most deg a_0 - deg g_0, plus that lane of g_j. The ORs bound the operands' own lanes.
    // A dividend in 8-bit lanes is read in the divisor's 16-bit width.
    Dividend A(a, d.words);
    uint64_t lead[MAX_WORDS];
    A.monomial(0, lead);
    const int deg_a = monomial_degree(lead), deg_d = monomial_degree(poly_monomial(d, 0));
    const int top_degree = std::max(deg_a, deg_d);
    uint16_t top[4 * MAX_WORDS];
    top[0] = static_cast<uint16_t>(top_degree);
    for (int lane = 1; lane < 4 * d.words; ++lane) {
        const int in_a = static_cast<uint16_t>(any_a[lane_word(lane)] >> lane_shift(lane));
        const int in_d = static_cast<uint16_t>(any_d[lane_word(lane)] >> lane_shift(lane));
        const int in_products = in_d == 0 ? 0 : std::max(0, deg_a - deg_d) + in_d;
        top[lane] = static_cast<uint16_t>(std::min(top_degree, std::max({in_a, in_d, in_products})));
    }
    CompactLayout layout;
    compact_layout(layout, d.words, top);
    switch (layout.words) {
    case 1: compact_divide<1>(A, d, layout, q, r); return true;
    case 2: compact_divide<2>(A, d, layout, q, r); return true;
    case 3: compact_divide<3>(A, d, layout, q, r); return true;
    case 4: compact_divide<4>(A, d, layout, q, r); return true;
    default: return false;
    }
}
