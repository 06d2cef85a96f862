// poly/mul_heap.cpp: a product of exact operands, the rows merged at once through a heap of
// packed monomials. Row i (a term of the shorter operand times the other) enters the heap with
// its first product once the first product of row i-1 is out, since nothing in row i can sort
// before it; so the heap holds at most one node per row. Coefficients are summed in uint32_t,
// which is exactly the wrapping sum.
//
// The heap's keys are one word where the product's monomials fit in one with fields just wide
// enough (a BlockLayout whose every ranked lane is in the key; the last slot in use follows
// from the degree): each term's key is packed once, a product's key is the sum of two, and each
// term of the result is unpacked once. Otherwise, where the fields of the product's bounds
// (FieldKeyLayout) take fewer words than the monomials, or the monomials take more than
// HEAP_MAX_WORDS, the keys are those fields; else the monomials' own words.
#include <algorithm>
#include <bit>
#include <vector>

#include "base/interrupt.h"
#include "poly/dense_index.h"
#include "poly/engine.h"
#include "poly/heap.h"
#include "poly/threads.h"

namespace {

// The keys of the monomials' own words; the result's monomial is the key.
template <int W>
struct WordKeys {
    using Key = HeapKey<W>;
    const Poly &a, &b;
    Key operator()(uint32_t i, uint32_t j) const { return heap_key_sum<W>(poly_monomial(a, i), poly_monomial(b, j)); }
    int out_words() const { return a.words; }
    int out_lane_bits() const { return 16; }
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
    int out_words() const { return a.words; }
    int out_lane_bits() const { return 16; }
    void monomial(const Key&, uint32_t i, uint32_t j, uint64_t* m) const {
        monomial_add(m, poly_monomial(a, i), poly_monomial(b, j), a.words);
    }
};

// Keys of KW words packed after a FieldKeyLayout; the result's monomial is that of the product
// (i, j) at hand: in 8-bit lanes, where the layout allows, the sum of the two terms' monomials in
// 8-bit lanes, which no lane carries out of.
template <int KW>
struct FieldKeys {
    using Key = HeapKey<KW>;
    const Poly &a, &b;
    WorkArray<uint64_t> key_a, key_b;
    size_t narrow_words = 0;  // of the result's monomials in 8-bit lanes; 0 for 16-bit lanes
    WorkArray<uint64_t> narrow_a, narrow_b;
    static void to_narrow(const Poly& p, size_t words, WorkArray<uint64_t>& out) {
        const size_t w = static_cast<size_t>(p.words);
        for (size_t t = 0; t < p.length * words; ++t) out[t] = 0;
        for (size_t t = 0; t < p.length; ++t)
            for (int lane = 0; lane < 4 * p.words; ++lane)
                out[t * words + static_cast<size_t>(lane / 8)] |=
                    (p.exps[t * w + static_cast<size_t>(lane_word(lane))] >> lane_shift(lane) & 0xFFu) << narrow_lane_shift(lane);
    }
    int out_words() const { return narrow_words ? static_cast<int>(narrow_words) : a.words; }
    int out_lane_bits() const { return narrow_words ? 8 : 16; }
    static void pack(const FieldKeyLayout& F, const Poly& p, WorkArray<uint64_t>& keys) {
        const size_t w = static_cast<size_t>(p.words);
        for (size_t t = 0; t < p.length * KW; ++t) keys[t] = 0;
        for (int f = 0; f < F.fields; ++f) {  // a field at a time over all the terms
            const size_t from = static_cast<size_t>(lane_word(F.lane[f])), to = F.word[f];
            const int down = lane_shift(F.lane[f]), up = F.shift[f];
            for (size_t t = 0; t < p.length; ++t) keys[t * KW + to] |= ((p.exps[t * w + from] >> down) & 0xFFFFu) << up;
        }
    }
    FieldKeys(const FieldKeyLayout& F, const Poly& x, const Poly& y, bool narrow)
        : a(x), b(y), key_a(x.length * KW), key_b(y.length * KW) {
        pack(F, a, key_a);
        pack(F, b, key_b);
        if (!narrow || !F.narrow || a.words < 2) return;
        narrow_words = static_cast<size_t>(narrow_words_for(poly_lanes(a)));
        narrow_a.resize(a.length * narrow_words);
        narrow_b.resize(b.length * narrow_words);
        to_narrow(a, narrow_words, narrow_a);
        to_narrow(b, narrow_words, narrow_b);
    }
    Key operator()(uint32_t i, uint32_t j) const {
        Key k;
        constexpr size_t kw = KW;
        for (size_t w = 0; w < kw; ++w) k.w[w] = key_a[i * kw + w] + key_b[j * kw + w];
        return k;
    }
    void monomial(const Key&, uint32_t i, uint32_t j, uint64_t* m) const {
        if (narrow_words == 0) {
            monomial_add(m, poly_monomial(a, i), poly_monomial(b, j), a.words);
            return;
        }
        const uint64_t* x = narrow_a.data + size_t{i} * narrow_words;
        const uint64_t* y = narrow_b.data + size_t{j} * narrow_words;
        for (size_t w = 0; w < narrow_words; ++w) m[w] = x[w] + y[w];
    }
};

// Where merge_rows puts the terms: a polynomial, or a range's part.
template <typename Keys>
struct ToPoly {
    const Keys& key;
    Poly& out;
    void add(const typename Keys::Key& k, uint32_t i, uint32_t j, uint32_t c) {
        uint64_t m[MAX_WORDS];
        key.monomial(k, i, j, m);
        poly_append_grow(out, static_cast<int32_t>(c), m);
    }
};

// The terms a range of keys gave, kept small until the product's array is made: a product (i, j)
// of each term's monomial, and its coefficient; where the products of the operands can be
// numbered in 32 bits (nb > 0), the number i * nb + j in place of i and j, so that a term takes
// 8 bytes, not 12. Every range then writes its terms into its place of the one array, on the
// threads.
struct Part {
    PagedArray<uint32_t> term;  // 2 or 3 words a term, grown as a polynomial's are, given back once written
    size_t terms = 0;
    uint32_t nb = 0;            // b's length when products are numbered, else 0
    size_t width() const { return nb ? 2 : 3; }
    void reserve(size_t n) {
        if (n * width() > term.size) term.resize(std::max<size_t>(n * width(), term.size + term.size / 2));
    }
    template <typename Key>
    void add(const Key&, uint32_t i, uint32_t j, uint32_t c) {
        const size_t at = terms * width();
        if (at + width() > term.size) reserve(std::max<size_t>(16, terms + 1));
        if (nb) {
            term[at] = i * nb + j;
            term[at + 1] = c;
        } else {
            term[at] = i;
            term[at + 1] = j;
            term[at + 2] = c;
        }
        ++terms;
    }
    // Writes the terms into out from term `at` on, and frees them.
    template <typename Keys>
    void write(const Keys& key, Poly& out, size_t at) {
        const size_t w = static_cast<size_t>(out.words), width_ = width(), every = drop_every(terms);
        for (size_t t = 0; t < terms; ++t, ++at) {
            const uint32_t* x = term.data + t * width_;
            const uint32_t i = nb ? x[0] / nb : x[0], j = nb ? x[0] % nb : x[1];
            key.monomial(key(i, j), i, j, out.exps + at * w);
            out.coefs[at] = static_cast<int32_t>(x[width_ - 1]);
            // The pages copied go back as the product's are touched.
            if ((t + 1) % every == 0) term.drop_before((t + 1) * width_);
        }
        term.release();
    }
};

// Sums the products in the heap into out, monomial by monomial: row i runs up to column
// rows.end(i), and rows.met(p, heap) brings in what the pair p opens (the next row, for the
// whole product).
template <typename Keys, typename Rows, typename Out>
void merge_rows(ChainedHeap<typename Keys::Key>& heap, const Poly& a, const Poly& b, const Keys& key, const Rows& rows,
                Out& out) {
    using Key = typename Keys::Key;
    const uint32_t* coef_a = reinterpret_cast<const uint32_t*>(a.coefs);
    const uint32_t* coef_b = reinterpret_cast<const uint32_t*>(b.coefs);
    size_t steps = 0;
    while (!heap.empty()) {
        const Key top = heap.top_key();
        const auto first = heap.top_item();
        uint32_t sum = 0;
        while (!heap.empty() && heap.top_key() == top) {
            if (heap.top_is_single() && heap.top_item().j + 1 < rows.end(heap.top_item().i)) {  // the common sparse case
                const auto p = heap.top_item();
                sum += coef_a[p.i] * coef_b[p.j];
                ++steps;
                heap.replace_top(key(p.i, p.j + 1), p.i, p.j + 1);
                rows.met(p, heap);
                continue;
            }
            for (int32_t it = heap.pop(); it >= 0;) {
                const auto p = heap.take(it);
                sum += coef_a[p.i] * coef_b[p.j];
                ++steps;
                // Both keys are below this one, so they never join the chain being walked.
                if (p.j + 1 < rows.end(p.i)) heap.insert(key(p.i, p.j + 1), p.i, p.j + 1);
                rows.met(p, heap);
            }
        }
        if (sum != 0) out.add(top, first.i, first.j, sum);
        if (steps >= 4096) {
            steps = 0;
            interrupt_poll();
        }
    }
}

// a has no more terms than b.
template <typename Keys>
Poly heap_product(const Poly& a, const Poly& b, const Keys& key) {
    using Key = typename Keys::Key;
    // Every row runs to the end; row i + 1 enters when the first product of row i is out.
    struct Rows {
        const Keys& key;
        uint32_t na, nb;
        uint32_t end(uint32_t) const { return nb; }
        void met(const typename ChainedHeap<Key>::Item& p, ChainedHeap<Key>& heap) const {
            if (p.j == 0 && p.i + 1 < na) heap.insert(key(p.i + 1, 0), p.i + 1, 0);
        }
    };
    const size_t na = a.length, nb = b.length;
    MemoryReservation work(na * (sizeof(typename ChainedHeap<Key>::Node) + 2 * sizeof(typename ChainedHeap<Key>::Item)));
    ChainedHeap<Key> heap;
    heap.nodes.reserve(na);
    heap.insert(key(0, 0), 0, 0);
    Poly out;
    poly_reset(out, key.out_words(), na + nb);
    out.lane_bits = key.out_lane_bits();
    ToPoly<Keys> to{key, out};
    merge_rows(heap, a, b, key, Rows{key, static_cast<uint32_t>(na), static_cast<uint32_t>(nb)}, to);
    return out;
}

// The products whose keys k lie in low <= k < high (low <= k for the first range), the same terms
// heap_product gives there. Row i meets the columns whose keys fall in the range, consecutive
// ones (the keys of a row descend); every row enters the heap at once.
template <typename Key>
struct KeyRange {
    Key  low, high;
    bool top;
};

template <typename Keys>
void heap_product_range(const Poly& a, const Poly& b, const Keys& key, const KeyRange<typename Keys::Key>& R,
                        Part& out) {
    using Key = typename Keys::Key;
    struct Rows {
        const uint32_t* row_end;
        uint32_t end(uint32_t i) const { return row_end[i]; }
        void met(const typename ChainedHeap<Key>::Item&, ChainedHeap<Key>&) const {}
    };
    const uint32_t na = static_cast<uint32_t>(a.length), nb = static_cast<uint32_t>(b.length);
    MemoryReservation work(na * (sizeof(typename ChainedHeap<Key>::Node) + 2 * sizeof(typename ChainedHeap<Key>::Item)));
    WorkArray<uint32_t> row_end(na);
    ChainedHeap<Key> heap;
    heap.nodes.reserve(na);
    // The first column of row i, from `from` on, whose key is below k.
    auto first_below = [&](uint32_t i, uint32_t from, const Key& k) {
        uint32_t lo = from, hi = nb;
        while (lo < hi) {
            const uint32_t mid = lo + (hi - lo) / 2;
            if (key(i, mid) < k) hi = mid;
            else lo = mid + 1;
        }
        return lo;
    };
    for (uint32_t i = 0; i < na; ++i) {
        const uint32_t j0 = R.top ? 0 : first_below(i, 0, R.high);
        const uint32_t j1 = first_below(i, j0, R.low);
        row_end[i] = j1;
        if (j0 < j1) heap.insert(key(i, j0), i, j0);
    }
    merge_rows(heap, a, b, key, Rows{row_end.data}, out);
}

// The product, by one heap, or shared among threads by ranges of keys with about as many
// products each, each range then writing its terms into its place of the product.
template <typename Keys>
Poly product(const Poly& a, const Poly& b, const Keys& key) {
    // A task finds where each row starts and ends its range (two searches, each step a fraction
    // of a heap step) and fills its heap.
    const uint64_t per_task = uint64_t{a.length} * (2 * std::bit_width(b.length) + 4) / 4;
    const size_t tasks = threads_tasks_for(uint64_t{a.length} * b.length, per_task);
    if (tasks == 1) return heap_product(a, b, key);
    using Key = typename Keys::Key;
    auto key_of = [&](size_t i, size_t j) { return key(static_cast<uint32_t>(i), static_cast<uint32_t>(j)); };
    std::vector<Key> cuts(tasks);
    const size_t ranges = split_products(a.length, b.length, key_of, tasks, cuts.data());
    std::vector<Part> parts(ranges);
    if (uint64_t{a.length} * b.length <= uint64_t{UINT32_MAX})
        for (Part& p : parts) p.nb = static_cast<uint32_t>(b.length);
    // Room for as many terms as the thread's last range gave, and a little more (ranges of about
    // as many products give about as many terms).
    std::vector<size_t> last_terms(static_cast<size_t>(threads_count()), 0);
    auto job = [&](size_t k) {
        size_t& last = last_terms[threads_slot()];
        parts[k].reserve(std::max<size_t>(16, last + last / 8));
        heap_product_range(a, b, key, KeyRange<Key>{k + 1 < ranges ? cuts[k] : Key{}, k > 0 ? cuts[k - 1] : Key{}, k == 0},
                           parts[k]);
        last = parts[k].terms;
    };
    threads_for(ranges, job);
    std::vector<size_t> at(ranges + 1, 0);
    for (size_t k = 0; k < ranges; ++k) at[k + 1] = at[k] + parts[k].terms;
    Poly out;
    poly_reset(out, key.out_words(), at[ranges]);
    out.lane_bits = key.out_lane_bits();
    auto write = [&](size_t k) { parts[k].write(key, out, at[k]); };
    threads_for(ranges, write);
    out.length = at[ranges];
    return out;
}

template <int W>
Poly word_product(const Poly& a, const Poly& b) {
    return product(a, b, WordKeys<W>{a, b});
}

template <int KW>
Poly field_product(const FieldKeyLayout& F, const Poly& a, const Poly& b, bool narrow) {
    return product(a, b, FieldKeys<KW>(F, a, b, narrow));
}

}  // namespace

void field_key_layout(FieldKeyLayout& F, const Poly& a, const Poly& b) {
    uint64_t any_a[MAX_WORDS], any_b[MAX_WORDS];
    monomials_or(a.exps, a.length, a.words, any_a);
    monomials_or(b.exps, b.length, b.words, any_b);
    F.fields = 0;
    F.narrow = true;
    int word = 0, free_bits = 64;  // below the fields placed so far in that word
    const int lanes = 1 + poly_lanes(a);
    for (int lane = 0; lane < lanes; ++lane) {
        const uint32_t top = static_cast<uint32_t>(static_cast<uint16_t>(monomial_lane(any_a, lane))) +
                             static_cast<uint16_t>(monomial_lane(any_b, lane));
        if (top == 0) continue;
        if (top > NARROW_LANE_MAX) F.narrow = false;
        const int bits = static_cast<int>(std::bit_width(top));  // 1 .. 17
        if (bits > free_bits) {
            if (++word == FIELD_KEY_MAX_WORDS) {
                F.words = 0;
                return;
            }
            free_bits = 64;
        }
        free_bits -= bits;
        const int k = F.fields++;
        F.lane[k] = static_cast<uint8_t>(lane);
        F.word[k] = static_cast<uint8_t>(word);
        F.shift[k] = static_cast<uint8_t>(free_bits);
    }
    F.words = word + 1;
}

Poly mul_heap(const Poly& a, const Poly& b, BlockLayout& L, bool narrow) {
    const bool swap = a.length > b.length;  // one heap node per row of the shorter
    const Poly& x = swap ? b : a;
    const Poly& y = swap ? a : b;
    // Keys of one word where the monomials have more and pack into one.
    if (a.words > 1 && L.ranked > 0 && block_layout_cut(L, L.ranked))
        return product(x, y, PackedKeys(L, x, swap ? 1 : 0, y, swap ? 0 : 1));
    if (a.words > 1) {
        FieldKeyLayout F;
        field_key_layout(F, x, y);
        if (F.words > 0 && (F.words < a.words || a.words > HEAP_MAX_WORDS)) switch (F.words) {
            case 1: return field_product<1>(F, x, y, narrow);
            case 2: return field_product<2>(F, x, y, narrow);
            case 3: return field_product<3>(F, x, y, narrow);
            case 4: return field_product<4>(F, x, y, narrow);
            case 5: return field_product<5>(F, x, y, narrow);
            case 6: return field_product<6>(F, x, y, narrow);
            case 7: return field_product<7>(F, x, y, narrow);
            case 8: return field_product<8>(F, x, y, narrow);
            case 9: return field_product<9>(F, x, y, narrow);
            case 10: return field_product<10>(F, x, y, narrow);
            case 11: return field_product<11>(F, x, y, narrow);
            case 12: return field_product<12>(F, x, y, narrow);
            case 13: return field_product<13>(F, x, y, narrow);
            case 14: return field_product<14>(F, x, y, narrow);
            case 15: return field_product<15>(F, x, y, narrow);
            case 16: return field_product<16>(F, x, y, narrow);
            // Wider keys (most lanes of a hundred variables or more) in a few sizes, the
            // words past the layout's 0 in every key.
            case 17: case 18: case 19: case 20: return field_product<20>(F, x, y, narrow);
            case 21: case 22: case 23: case 24: return field_product<24>(F, x, y, narrow);
            case 25: case 26: case 27: case 28: return field_product<28>(F, x, y, narrow);
            default: return field_product<32>(F, x, y, narrow);
            }
    }
    switch (a.words) {
    case 1: return word_product<1>(x, y);
    case 2: return word_product<2>(x, y);
    case 3: return word_product<3>(x, y);
    default: return word_product<4>(x, y);
    }
}
