// poly/mul_dense.cpp: a product of exact operands summed block by block in a small dense array.
//
// The box of possible product monomials is cut into blocks (BlockLayout, poly/dense_index.h):
// the first ranked lanes (the degree, then the lowest slots) name a block, the others index a
// dense array of coefficients within it. Each operand's terms fall into groups of consecutive
// terms with one block key, and the products of two groups all land in one block, the sum of
// their keys. The pairs of groups are taken in descending order of that sum through a heap, as a
// heap product takes its rows; all pairs of one block are summed into the array, which is then
// read from its highest index down. So every block comes out in the monomial order, one after
// the other, the product is written in order once, and the array stays small enough for the
// cache. Coefficients are summed in uint32_t, which is exactly the wrapping sum.
//
// Within a group of the second operand, terms whose indices follow each other form runs; a term
// of the first operand times a run adds a multiple of the run's coefficients to consecutive
// entries, a loop the compiler turns into vector instructions. Each run's coefficients are kept
// reversed and padded with zeros to whole vectors; the zeros add nothing wherever they land.
// A block whose products are few for the entries they span is summed product by product instead,
// marking the entries it touches, and read through the marks.
#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "base/interrupt.h"
#include "poly/dense_index.h"
#include "poly/engine.h"
#include "poly/heap.h"
#include "poly/threads.h"

namespace {

constexpr uint32_t PAD = 8;  // a run's coefficients are padded to a multiple of this many

// What summing costs, in products added along long runs (about 15 a nanosecond on one thread): a
// term of the first operand times a run of the second, beyond its padded length; a product
// summed on its own, marking its entry. Measured on powers of two variables whose exponents
// leave runs of one to a few terms (1.2 to 2 ns a product along runs, 1.0 to 2.0 ns marked), and
// set by the sweep's sparse cells of two and three variables, which gain most where a block
// with short runs is marked.
constexpr uint64_t RUN_WORK = 20;
constexpr uint64_t MARKED_PRODUCT_WORK = 10;
// A term times a run of n terms (none for n = 0).
constexpr uint64_t run_work(uint64_t n) { return n == 0 ? 0 : RUN_WORK + (n + PAD - 1) / PAD * PAD; }

// An operand cut into groups: the terms of group g are first[g] .. first[g + 1] - 1.
struct Groups {
    WorkArray<uint64_t> key;    // per group
    WorkArray<uint32_t> first;  // per group, and the end
    WorkArray<uint32_t> index;  // per term: its index within the block
    size_t count = 0;
};

// With shared set, the keys and indices of a long operand are found by the threads, a stretch
// of terms each (short stretches where tests share everything), before the groups are read off
// the keys.
void cut_groups(const BlockLayout& L, const Poly& p, int side, Groups& G, bool shared) {
    G.index.resize(p.length);
    G.key.resize(p.length);
    G.first.resize(p.length + 1);
    const size_t stretch = threads_min_work == 0 ? 64 : 8192;
    if (shared && p.length >= 2 * stretch) {
        auto job = [&](size_t k) {
            const size_t end = std::min(p.length, (k + 1) * stretch);
            for (size_t t = k * stretch; t < end; ++t) {
                const uint64_t* m = poly_monomial(p, t);
                G.key[t] = block_key(L, m, side);  // the term's key, until the groups take its place
                G.index[t] = static_cast<uint32_t>(block_index(L, m, side));
            }
        };
        threads_for((p.length + stretch - 1) / stretch, job);
        size_t n = 0;
        for (size_t t = 0; t < p.length; ++t) {  // group n's key goes where term n's was read
            const uint64_t k = G.key[t];
            if (n == 0 || G.key[n - 1] != k) {
                G.key[n] = k;
                G.first[n++] = static_cast<uint32_t>(t);
            }
        }
        G.first[n] = static_cast<uint32_t>(p.length);
        G.count = n;
        return;
    }
    size_t n = 0;
    for (size_t t = 0; t < p.length; ++t) {
        const uint64_t* m = poly_monomial(p, t);
        const uint64_t k = block_key(L, m, side);
        G.index[t] = static_cast<uint32_t>(block_index(L, m, side));
        if (n == 0 || G.key[n - 1] != k) {
            G.key[n] = k;
            G.first[n++] = static_cast<uint32_t>(t);
        }
    }
    G.first[n] = static_cast<uint32_t>(p.length);
    G.count = n;
}

// The group of term t.
size_t group_of(const Groups& G, size_t t) {
    return static_cast<size_t>(std::upper_bound(G.first.data, G.first.data + G.count, static_cast<uint32_t>(t)) - G.first.data) - 1;
}

// The runs of the second operand: run r of group g (run_first[g] <= r < run_first[g + 1]) adds
// coefs[offset[r] .. offset[r] + length[r] - 1] to the entries from low[r] up.
struct Runs {
    WorkArray<uint32_t> run_first, low, length, offset;
    WorkArray<uint32_t> coefs;
    WorkArray<uint64_t> work;  // per group: what a term of the other operand costs over its runs (run_work)
};

// A run starts at the first term of each group and wherever an index is skipped.
size_t count_runs(const Groups& G) {
    size_t runs = 0;
    for (size_t g = 0; g < G.count; ++g)
        for (uint32_t t = G.first[g]; t < G.first[g + 1]; ++t) runs += t == G.first[g] || G.index[t] + 1 != G.index[t - 1];
    return runs;
}

// What a term of the other operand costs over all the runs of G (run_work).
uint64_t runs_work(const Groups& G) {
    uint64_t work = 0;
    for (size_t g = 0; g < G.count; ++g) {
        uint64_t run = 0;
        for (uint32_t t = G.first[g]; t < G.first[g + 1]; ++t) {
            if (t != G.first[g] && G.index[t] + 1 != G.index[t - 1]) {
                work += run_work(run);
                run = 0;
            }
            ++run;
        }
        work += run_work(run);
    }
    return work;
}

void find_runs(const Poly& p, const Groups& G, Runs& R) {
    R.run_first.resize(G.count + 1);
    R.work.resize(G.count);
    const size_t runs = count_runs(G);
    R.low.resize(runs);
    R.length.resize(runs);
    R.offset.resize(runs);
    R.coefs.resize(p.length + runs * (PAD - 1));
    size_t r = 0, at = 0;
    for (size_t g = 0; g < G.count; ++g) {
        R.run_first[g] = static_cast<uint32_t>(r);
        R.work[g] = 0;
        for (uint32_t t = G.first[g]; t < G.first[g + 1];) {
            uint32_t end = t + 1;
            while (end < G.first[g + 1] && G.index[end] + 1 == G.index[end - 1]) ++end;
            const uint32_t len = end - t;
            R.work[g] += run_work(len);
            R.low[r] = G.index[end - 1];
            R.length[r] = (len + PAD - 1) / PAD * PAD;
            R.offset[r] = static_cast<uint32_t>(at);
            for (uint32_t k = 0; k < len; ++k) R.coefs[at + k] = static_cast<uint32_t>(p.coefs[end - 1 - k]);
            for (uint32_t k = len; k < R.length[r]; ++k) R.coefs[at + k] = 0;
            at += R.length[r];
            ++r;
            t = end;
        }
    }
    R.run_first[G.count] = static_cast<uint32_t>(r);
}

// to[k] += c * from[k] for k < n, n a multiple of PAD.
inline void add_padded(uint32_t* __restrict to, const uint32_t* __restrict from, uint32_t c, uint32_t n) {
    for (const uint32_t* end = from + n; from != end; from += PAD, to += PAD)
        for (size_t l = 0; l < PAD; ++l) to[l] += c * from[l];
}

// The runs r0 .. r1-1 of the second operand, and the terms first .. end-1 of the first: for each
// term s and run r, sums[index[s] + low[r] + k] += coef[s] * the run's coefficient k.
struct RunRange {
    const uint32_t *low, *length, *offset, *coefs;
    uint32_t r0, r1;
};
VEXAL_VECTOR_LOOP
void add_group_times_runs(uint32_t* sums, const int32_t* coef, const uint32_t* index, uint32_t first,
                          uint32_t end, const RunRange R) {
    for (uint32_t s = first; s < end; ++s) {
        const uint32_t c = static_cast<uint32_t>(coef[s]);
        uint32_t* row = sums + index[s];
        for (uint32_t r = R.r0; r < R.r1; ++r) add_padded(row + R.low[r], R.coefs + R.offset[r], c, R.length[r]);
    }
}

// The same for a product of one block cut into stripes: only the entries lo .. hi-1 are summed,
// entry e into sums[PAD + e - lo]. A run is clipped to the stripe at its own multiples of PAD, so
// that whole vectors still go through: the sums up to PAD entries either side of the stripe are
// not its own and are dropped. The runs of a group descend, their padded ends too, so the runs
// that meet the stripe at a term follow each other: from the first that starts below the
// stripe's top (a binary search) to the first that ends below its bottom.
VEXAL_VECTOR_LOOP
void add_terms_times_runs_clipped(uint32_t* sums, const int32_t* coef, const uint32_t* index, uint32_t first,
                                  uint32_t end, const RunRange R, uint32_t lo, uint32_t hi) {
    for (uint32_t s = first; s < end; ++s) {
        const uint32_t c = static_cast<uint32_t>(coef[s]);
        if (index[s] >= hi) continue;  // every product of the term lies above the stripe
        const uint32_t below = hi - index[s];
        uint32_t r = R.r0;
        for (uint32_t n = R.r1 - R.r0; n > 0;) {  // the first run whose low is below `below`
            const uint32_t half = n / 2;
            if (R.low[r + half] >= below) {
                r += half + 1;
                n -= half + 1;
            } else {
                n = half;
            }
        }
        for (; r < R.r1; ++r) {
            const uint32_t start = index[s] + R.low[r], stop = start + R.length[r];
            if (stop <= lo) break;  // this run, and every later one, ends below the stripe
            uint32_t from = start < lo ? lo - start : 0;
            from -= from % PAD;
            const uint32_t to = (std::min(stop, hi) - start + PAD - 1) / PAD * PAD;  // within the padded run
            add_padded(sums + (PAD + start + from - lo), R.coefs + R.offset[r] + from, c, to - from);
        }
    }
}

// The terms first .. end-1 of the first operand times the runs R, as add_group_times_runs adds
// them, or, with stripe set, as add_terms_times_runs_clipped adds them to the stripe lo .. hi-1;
// polling every POLL_TERMS terms, so that one long group answers Ctrl-C soon.
constexpr uint32_t POLL_TERMS = 1024;
void add_terms_times_runs(uint32_t* sums, const int32_t* coef, const uint32_t* index, uint32_t first, uint32_t end,
                          const RunRange& R, bool stripe = false, uint32_t lo = 0, uint32_t hi = 0) {
    for (uint32_t s = first; s < end; s += POLL_TERMS) {
        interrupt_poll();
        const uint32_t e = end - s > POLL_TERMS ? s + POLL_TERMS : end;
        if (stripe) add_terms_times_runs_clipped(sums, coef, index, s, e, R, lo, hi);
        else add_group_times_runs(sums, coef, index, s, e, R);
    }
}

struct Pair {
    uint32_t i, j;  // a group of the first operand, a group of the second
};

// out emptied with room for n terms, in 8-bit lanes of narrow words when narrow is not 0 (the
// product's every lane is at most 255: product_narrow_words), else in the layout's width.
void reset_product(Poly& out, const BlockLayout& L, int narrow, size_t n) {
    poly_reset(out, narrow ? narrow : L.words, n);
    if (narrow) out.lane_bits = 8;
}
int narrow_of(const Poly& out) { return out.lane_bits == 8 ? out.words : 0; }

// The terms a range of blocks gave, kept small until the product's array is made: each term's
// index in its block and its coefficient, and per block its key and the end of its terms. Every
// range then writes its terms into its place of the one array, on the threads.
struct Part {
    PagedArray<uint32_t> index, coef;  // per term, given back once written
    WorkArray<uint64_t> key;          // per block that gave terms
    WorkArray<size_t>   end;          // per such block: the end of its terms
    size_t terms = 0, blocks = 0;

    template <typename Array>
    static void fit(Array& a, size_t n) {
        if (n > a.size) a.resize(std::max<size_t>(n, a.size + a.size / 2));
    }
    void reserve(size_t n) {
        fit(index, n);
        fit(coef, n);
    }
    void add(uint32_t x, uint32_t c) {
        if (terms == index.size) reserve(std::max<size_t>(16, terms + 1));
        index[terms] = x;
        coef[terms++] = c;
    }
    void end_block(uint64_t k) {
        if (blocks > 0 ? end[blocks - 1] == terms : terms == 0) return;  // a block that cancelled away
        fit(key, blocks + 1);
        fit(end, blocks + 1);
        key[blocks] = k;
        end[blocks++] = terms;
    }
    // Writes the terms into out from term `at` on, and frees them: the product's pages are
    // touched as those of the parts are given back, a few times over the part.
    void write(const BlockLayout& L, Poly& out, size_t at) {
        const size_t w = static_cast<size_t>(out.words), every = drop_every(terms);
        size_t t = 0, dropped = 0;
        BlockFill F;
        for (size_t k = 0; k < blocks; ++k) {
            block_fill_start(F, L, key[k], narrow_of(out));
            for (; t < end[k]; ++t, ++at) {
                block_fill_next(F, index[t], out.exps + at * w);
                out.coefs[at] = static_cast<int32_t>(coef[t]);
            }
            if (t - dropped >= every) {
                index.drop_before(t);
                coef.drop_before(t);
                dropped = t;
            }
        }
        index.release();
        coef.release();
        key.release();
        end.release();
    }
};

// The block keys k with low <= k < high, or with low <= k when top is set.
struct KeyRange {
    uint64_t low, high;
    bool top;
};

struct Product {
    const BlockLayout& L;
    const Poly &a, &b;  // a's terms go over b's runs
    BlockSums mode;
    const Groups &A, &B;
    const Runs& runs;
    WorkArray<uint32_t> sums;     // the block's array, L.box + PAD entries, 0 between blocks
    WorkArray<uint64_t> marks;    // the entries a marked block touched, one bit each
    WorkArray<uint32_t> touched;  // the entries a listed block touched (some twice)
    WorkArray<Pair> pairs;        // the pairs of the block at hand
    Poly out;
    int narrow = 0;               // out's words in 8-bit lanes, or 0 for the layout's 16-bit ones
    Part* part = nullptr;         // where the terms go instead of out, when set

    Product(const BlockLayout& layout, const Poly& x, const Groups& gx, const Poly& y, const Groups& gy,
            const Runs& ry, BlockSums how, int narrow_words)
        : L(layout), a(x), b(y), mode(how), A(gx), B(gy), runs(ry), narrow(narrow_words) {}

    void sum_by_runs(size_t npairs) {
        for (size_t p = 0; p < npairs; ++p) {
            const uint32_t gi = pairs[p].i, gj = pairs[p].j;
            const RunRange R{runs.low.data, runs.length.data, runs.offset.data, runs.coefs.data,
                             runs.run_first[gj], runs.run_first[gj + 1]};
            add_terms_times_runs(sums.data, a.coefs, A.index.data, A.first[gi], A.first[gi + 1], R);
        }
    }

    // Product by product, marking each entry touched (a bit each, or a list of the entries
    // found 0 before; an entry that cancels to 0 and is touched again is listed twice).
    template <bool LIST>
    size_t sum_by_terms(size_t npairs) {
        uint32_t* acc = sums.data;
        uint64_t* mark = marks.data;
        size_t listed = 0;
        for (size_t p = 0; p < npairs; ++p) {
            interrupt_poll();
            const uint32_t gi = pairs[p].i, gj = pairs[p].j;
            if (LIST) touched.resize(listed + size_t{A.first[gi + 1] - A.first[gi]} * (B.first[gj + 1] - B.first[gj]));
            for (uint32_t s = A.first[gi]; s < A.first[gi + 1]; ++s) {
                const uint32_t c = static_cast<uint32_t>(a.coefs[s]);
                const uint32_t base = A.index[s];
                for (uint32_t t = B.first[gj]; t < B.first[gj + 1]; ++t) {
                    const uint32_t x = base + B.index[t];
                    if (LIST) {
                        if (acc[x] == 0) touched[listed++] = x;
                    } else {
                        mark[x >> 6] |= uint64_t{1} << (x & 63);
                    }
                    acc[x] += c * static_cast<uint32_t>(b.coefs[t]);
                }
            }
        }
        return listed;
    }

    // The entry x of the block that F fills, when not 0: appended, and cleared for the next block.
    void emit(uint32_t x, BlockFill& F) {
        if (sums[x] == 0) return;
        if (part != nullptr) {
            part->add(x, sums[x]);
        } else {
            if (out.length == out.alloc) poly_fit_length(out, out.alloc < 8 ? 8 : out.alloc + out.alloc / 2);
            block_fill_next(F, x, out.exps + out.length * static_cast<size_t>(out.words));
            out.coefs[out.length++] = static_cast<int32_t>(sums[x]);
        }
        sums[x] = 0;
    }

    // Sums the pairs of one block, whose entries lie within lo .. hi, and appends its terms.
    // along is what summing along the runs costs (run_work), to be weighed against the products
    // summed one by one.
    void block(uint64_t key, size_t npairs, uint64_t products, uint64_t along, uint32_t lo, uint32_t hi) {
        BlockFill F;
        if (part == nullptr) block_fill_start(F, L, key, narrow_of(out));
        const uint64_t span = uint64_t{hi} - lo + 1;
        BlockSums how = mode;
        if (how == BlockSums::automatic)
            how = along + span <= MARKED_PRODUCT_WORK * products + span / 16 ? BlockSums::runs
                  : span / 64 <= products                                     ? BlockSums::marked
                                                                              : BlockSums::listed;
        if (how == BlockSums::runs) {
            sum_by_runs(npairs);
            for (uint32_t x = hi + 1; x-- > lo;) emit(x, F);
        } else if (how == BlockSums::marked) {
            sum_by_terms<false>(npairs);
            for (uint32_t w = (hi >> 6) + 1; w-- > (lo >> 6);) {
                for (uint64_t bits = marks[w]; bits != 0;) {
                    const int bit = 63 - __builtin_clzll(bits);
                    bits &= ~(uint64_t{1} << bit);
                    emit(w * 64 + static_cast<uint32_t>(bit), F);
                }
                marks[w] = 0;
            }
        } else {
            const size_t listed = sum_by_terms<true>(npairs);
            std::sort(touched.data, touched.data + listed, std::greater<uint32_t>());
            for (size_t k = 0; k < listed; ++k) emit(touched[k], F);
        }
        if (part != nullptr) part->end_block(key);
    }

    // The arrays, cleared, once; every block leaves them clear for the next.
    bool ready = false;
    size_t last_terms = 0;  // what the last range gave
    void prepare(size_t terms) {
        if (ready) {
            reset_product(out, L, narrow, terms);
            return;
        }
        ready = true;
        sums.resize(L.box + PAD);
        std::memset(sums.data, 0, (L.box + PAD) * sizeof(uint32_t));
        const size_t mark_words = (L.box + 63) / 64;
        marks.resize(mark_words);
        std::memset(marks.data, 0, mark_words * sizeof(uint64_t));
        pairs.resize(std::max<size_t>(A.count, 16));
        reset_product(out, L, narrow, terms);
    }

    // Adds the pair (i, j) to the block at hand.
    void take_pair(uint32_t i, uint32_t j, size_t& npairs, uint64_t& products, uint64_t& along, uint32_t& lo,
                   uint32_t& hi) {
        if (npairs == pairs.size) pairs.resize(pairs.size * 2);
        pairs[npairs++] = Pair{i, j};
        const uint32_t ea = A.first[i + 1], eb = B.first[j + 1];
        products += uint64_t{ea - A.first[i]} * (eb - B.first[j]);
        along += uint64_t{ea - A.first[i]} * runs.work[j];
        // Indices fall within a group: its first term has the highest, its last the lowest.
        lo = std::min(lo, A.index[ea - 1] + B.index[eb - 1]);
        hi = std::max(hi, A.index[A.first[i]] + B.index[B.first[j]]);
    }

    using Key = HeapKey<1>;
    Key pair_key(uint32_t i, uint32_t j) const { return Key{{A.key[i] + B.key[j]}}; }

    // Takes the pairs out of the heap block by block, in descending order, and sums each block:
    // the pair (i, j) is followed by (i, j + 1) while j + 1 < end(i), and brings in what
    // met(i, j) adds.
    template <typename End, typename Met>
    void sum_blocks(ChainedHeap<Key>& heap, const End& end, const Met& met) {
        while (!heap.empty()) {
            const uint64_t key = heap.top_key().w[0];
            size_t npairs = 0;
            uint64_t products = 0, along = 0;
            uint32_t lo = UINT32_MAX, hi = 0;
            while (!heap.empty() && heap.top_key().w[0] == key) {
                for (int32_t it = heap.pop(); it >= 0;) {
                    const auto p = heap.take(it);
                    take_pair(p.i, p.j, npairs, products, along, lo, hi);
                    // Both keys are below this one, so they never join the chain being walked.
                    if (p.j + 1 < end(p.i)) heap.insert(pair_key(p.i, p.j + 1), p.i, p.j + 1);
                    met(p.i, p.j, heap);
                }
            }
            block(key, npairs, products, along, lo, hi);
        }
    }

    void run() {
        prepare(a.length + b.length);
        // The pairs of groups in descending order of their block, Johnson's way: pair (i, j) is
        // followed by (i, j + 1), and (i, 0) also by (i + 1, 0).
        ChainedHeap<Key> heap;
        MemoryReservation work(A.count * (sizeof(ChainedHeap<Key>::Node) + 2 * sizeof(ChainedHeap<Key>::Item)));
        heap.nodes.reserve(A.count);
        heap.insert(pair_key(0, 0), 0, 0);
        sum_blocks(heap, [&](uint32_t) { return static_cast<uint32_t>(B.count); },
                   [&](uint32_t i, uint32_t j, ChainedHeap<Key>& h) {
                       if (j == 0 && i + 1 < A.count) h.insert(pair_key(i + 1, 0), i + 1, 0);
                   });
    }

    // The blocks whose keys lie in the range R, as run() gives them, into into. Each group of a
    // meets the groups of b whose keys put the sum in the range, consecutive ones (b's keys
    // descend); all of these rows enter the heap at once.
    void run_range(const KeyRange& R, Part& into) {
        // Room for as many terms as this thread's last range gave, and a little more: ranges of
        // about as many products give about as many terms, so the arrays seldom grow.
        prepare(0);
        part = &into;
        into.reserve(std::max<size_t>(16, last_terms + last_terms / 8));
        WorkArray<uint32_t> row_end(A.count);
        ChainedHeap<Key> heap;
        MemoryReservation work(A.count * (sizeof(ChainedHeap<Key>::Node) + 2 * sizeof(ChainedHeap<Key>::Item)));
        heap.nodes.reserve(A.count);
        const uint64_t* kb = B.key.data;
        for (uint32_t i = 0; i < A.count; ++i) {
            const uint64_t ka = A.key[i];
            const uint64_t* j0 = R.top ? kb : std::partition_point(kb, kb + B.count, [&](uint64_t k) { return ka + k >= R.high; });
            const uint64_t* j1 = std::partition_point(j0, kb + B.count, [&](uint64_t k) { return ka + k >= R.low; });
            row_end[i] = static_cast<uint32_t>(j1 - kb);
            if (j0 != j1) heap.insert(Key{{ka + *j0}}, i, static_cast<uint32_t>(j0 - kb));
        }
        sum_blocks(heap, [&](uint32_t i) { return row_end[i]; }, [](uint32_t, uint32_t, ChainedHeap<Key>&) {});
    }
};

// A product of one block is cut into stripes when it would be summed along runs: when its
// products are at least a quarter of the entries they span.
bool stripes_pay(const Poly& x, const Groups& gx, const Poly& y, const Groups& gy, uint64_t products) {
    const uint64_t lo = uint64_t{gx.index[x.length - 1]} + gy.index[y.length - 1];
    const uint64_t hi = uint64_t{gx.index[0]} + gy.index[0];
    return products * 4 >= hi - lo + 1;
}

// The product of one block, whose entries are cut into stripes of about as many products each:
// every stripe is summed, along the runs clipped to it, in its own stretch of one array (the
// block's entries and PAD either side of each stripe, about what one thread's array takes), and
// counts its terms; then each stripe writes its terms into its place of the product, the highest
// stripe first, as one thread reads the block.
Poly mul_dense_striped(const BlockLayout& L, const Poly& x, const Groups& gx, const Poly& y, const Groups& gy,
                       const Runs& runs, size_t tasks, int narrow) {
    auto index_of = [&](size_t i, size_t j) { return uint64_t{gx.index[i]} + gy.index[j]; };
    WorkArray<uint64_t> cuts(tasks);
    const size_t stripes = split_products(x.length, y.length, index_of, tasks, cuts.data);
    const uint32_t top = gx.index[0] + gy.index[0] + 1;  // above the highest entry
    const RunRange R{runs.low.data, runs.length.data, runs.offset.data, runs.coefs.data, runs.run_first[0], runs.run_first[1]};
    auto low = [&](size_t k) { return k + 1 < stripes ? static_cast<uint32_t>(cuts[k]) : 0; };
    auto high = [&](size_t k) { return k > 0 ? static_cast<uint32_t>(cuts[k - 1]) : top; };
    // Stripe k's stretch: its entry e at PAD + e - low(k), from place[k] on. Each stretch starts
    // on a cache line of its own and ends a line before the next: every term of x writes across
    // the whole stripe, and two threads writing one line would take it from each other each time.
    constexpr size_t LINE = 64 / sizeof(uint32_t);
    std::vector<size_t> place(stripes + 1, 0);
    for (size_t k = 0; k < stripes; ++k) place[k + 1] = place[k] + (size_t{high(k) - low(k)} + 2 * PAD + 2 * LINE - 1) / LINE * LINE;
    WorkArray<uint32_t> room(place[stripes] + LINE);
    uint32_t* const sums = room.data + (LINE - reinterpret_cast<uintptr_t>(room.data) / sizeof(uint32_t) % LINE) % LINE;
    auto stretch = [&](size_t k) { return place[k]; };
    std::vector<size_t> at(stripes + 1, 0);
    auto sum = [&](size_t k) {
        const uint32_t lo = low(k), hi = high(k);
        uint32_t* own = sums + stretch(k);
        std::memset(own, 0, (size_t{hi - lo} + 2 * PAD) * sizeof(uint32_t));
        add_terms_times_runs(own, x.coefs, gx.index.data, 0, static_cast<uint32_t>(x.length), R, true, lo, hi);
        size_t terms = 0;
        for (uint32_t e = lo; e < hi; ++e) terms += own[PAD + e - lo] != 0;
        at[k + 1] = terms;
    };
    threads_for(stripes, sum);
    for (size_t k = 0; k < stripes; ++k) at[k + 1] += at[k];
    Poly out;
    reset_product(out, L, narrow, at[stripes]);
    auto write = [&](size_t k) {
        const uint32_t lo = low(k), hi = high(k);
        const uint32_t* own = sums + stretch(k);
        const size_t w = static_cast<size_t>(out.words);
        size_t t = at[k];
        BlockFill F;
        block_fill_start(F, L, 0, narrow);
        for (uint32_t e = hi; e-- > lo;) {
            const uint32_t c = own[PAD + e - lo];
            if (c == 0) continue;
            block_fill_next(F, e, out.exps + t * w);
            out.coefs[t++] = static_cast<int32_t>(c);
        }
    };
    threads_for(stripes, write);
    out.length = at[stripes];
    return out;
}

// The cut that automatic takes: the fewest outer lanes that leave blocks of at most
// BLOCK_ENTRIES entries (the array then stays in the cache), as long as their key fits in a word.
constexpr uint64_t BLOCK_ENTRIES = uint64_t{1} << 16;
// The most entries a cut named by the caller may have.
constexpr uint64_t MAX_BLOCK_ENTRIES = uint64_t{1} << 22;
// The fewest entries of a block that a cut for threads leaves: smaller blocks have runs too short
// for whole vectors and cost a heap step per few products (cut by every ranked lane, a block is
// one entry and each product goes through the heap and a vector of PAD entries, one of them
// its own, many times slower than one thread). A product of one block is cut into stripes instead.
constexpr uint64_t MIN_SHARED_BLOCK_ENTRIES = 256;

}  // namespace

bool mul_dense_cut(BlockLayout& L, int outer) {
    if (L.ranked == 0) return false;  // constants only
    if (outer >= 0) return outer <= L.ranked && block_layout_cut(L, outer) && L.box <= MAX_BLOCK_ENTRIES;
    for (int k = 0; k <= L.ranked; ++k) {
        if (!block_layout_cut(L, k)) return false;
        if (L.box <= BLOCK_ENTRIES) return true;
    }
    return false;
}

void mul_dense_cut_finer(BlockLayout& L, uint64_t blocks) {
    for (;;) {
        uint64_t have = 1;  // the blocks of the cut, at most: the product of the outer lanes' spans
        for (int r = 0; r < L.outer && have < blocks; ++r) have *= uint64_t{L.high[r] - L.low[0][r] - L.low[1][r]} + 1;
        if (have >= blocks || L.outer >= L.ranked) return;
        const int outer = L.outer;
        if (!block_layout_cut(L, outer + 1) || L.box < MIN_SHARED_BLOCK_ENTRIES) {
            block_layout_cut(L, outer);
            return;
        }
    }
}

uint64_t mul_dense_pairs(const BlockLayout& L, const Poly& a, const Poly& b, uint64_t& work) {
    uint64_t groups[2] = {0, 0}, along[2] = {0, 0};
    const Poly* side[2] = {&a, &b};
    for (int k = 0; k < 2; ++k) {
        uint64_t last = 0, last_index = 0, run = 0;
        for (size_t t = 0; t < side[k]->length; ++t) {
            const uint64_t* m = poly_monomial(*side[k], t);
            const uint64_t key = block_key(L, m, k), index = block_index(L, m, k);
            const bool group = t == 0 || key != last;
            groups[k] += group;
            if (group || index + 1 != last_index) {  // a run ends: its padded length and its own cost
                along[k] += run_work(run);
                run = 0;
            }
            ++run;
            last = key;
            last_index = index;
        }
        along[k] += run_work(run);
    }
    const uint64_t products = uint64_t{a.length} * b.length;
    work = std::min({uint64_t{a.length} * along[1], uint64_t{b.length} * along[0], MARKED_PRODUCT_WORK * products});
    return groups[0] * groups[1];
}

Poly mul_dense(const Poly& a, const Poly& b, const BlockLayout& L, BlockSums how) {
    Poly out;
    const int narrow = product_narrow_words(a, b);
    {
        // The runs are those of the operand whose runs are longer; the terms of the other go over them.
        Groups ga, gb;
        const uint64_t products = uint64_t{a.length} * b.length;
        const bool shared = threads_tasks_for(SharedWork::dense_blocks, products) > 1;
        cut_groups(L, a, 0, ga, shared);
        cut_groups(L, b, 1, gb, shared);
        const bool swap = a.length * runs_work(gb) > b.length * runs_work(ga);
        const Poly& x = swap ? b : a;
        const Poly& y = swap ? a : b;
        const Groups& gx = swap ? gb : ga;
        const Groups& gy = swap ? ga : gb;
        Runs runs;
        find_runs(y, gy, runs);
        // A task finds where each group of x starts and ends its range (two searches in y's
        // groups), each step costing about as much as a few dozen products.
        const uint64_t per_task = uint64_t{gx.count} * (2 * std::bit_width(gy.count) + 4) * 32;
        const bool stripes = gx.count == 1 && gy.count == 1 && (how == BlockSums::automatic || how == BlockSums::runs) &&
                             stripes_pay(x, gx, y, gy, products);
        // A stripe finds, at every term of x, the runs of y that meet it (a binary search), a few
        // products' cost each step.
        const size_t tasks = stripes ? threads_tasks_for(SharedWork::dense_stripes, products,
                                                         uint64_t{x.length} * (std::bit_width(runs.low.size) + 2) * 4)
                                     : threads_tasks_for(SharedWork::dense_blocks, products, per_task);
        if (tasks > 1 && stripes) {
            out = mul_dense_striped(L, x, gx, y, gy, runs, tasks, narrow);
        } else if (tasks == 1) {
            Product P(L, x, gx, y, gy, runs, how, narrow);
            P.run();
            out = std::move(P.out);
        } else {
            // The blocks are cut into ranges of keys with about as many products each, summed
            // apart; then each range writes its terms into its place of the product.
            auto key_of = [&](size_t i, size_t j) { return gx.key[group_of(gx, i)] + gy.key[group_of(gy, j)]; };
            WorkArray<uint64_t> cuts(tasks);
            const size_t ranges = split_products(x.length, y.length, key_of, tasks, cuts.data);
            std::vector<Part> parts(ranges);
            {
                std::vector<std::unique_ptr<Product>> per_thread(static_cast<size_t>(threads_count()));
                auto job = [&](size_t k) {
                    std::unique_ptr<Product>& P = per_thread[threads_slot()];
                    if (!P) P = std::make_unique<Product>(L, x, gx, y, gy, runs, how, narrow);
                    P->run_range(KeyRange{k + 1 < ranges ? cuts[k] : 0, k > 0 ? cuts[k - 1] : 0, k == 0}, parts[k]);
                    P->last_terms = parts[k].terms;
                };
                threads_for(ranges, job);
            }
            std::vector<size_t> at(ranges + 1, 0);
            for (size_t k = 0; k < ranges; ++k) at[k + 1] = at[k] + parts[k].terms;
            reset_product(out, L, narrow, at[ranges]);
            auto write = [&](size_t k) { parts[k].write(L, out, at[k]); };
            threads_for(ranges, write);
            out.length = at[ranges];
        }
    }
    if (L.high[0] > MAX_EXACT_DEGREE) mul_restore_signed_order(out);
    return out;
}
