// poly/engine.h: what the engine's own files share; not part of the engine's interface.
#pragma once
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "poly/monomial.h"
#include "poly/poly.h"

// The hot loops (the dense product's, the transforms'), compiled a second time for AVX2 where the
// compiler and the machine's loader allow it; elsewhere the portable build is the only one.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define VEXAL_VECTOR_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define VEXAL_VECTOR_LOOP
#endif

// Memory blocks -------------------------------------------------------------------------------
// Every block counts against the memory budget; when the budget cannot hold one, the large
// blocks kept for reuse are given back first, and then the program ends with "メモリ不足です.".
// Large blocks are mapped 2 MiB-aligned and asked for huge pages; a freed large block is kept for
// reuse until poly_memory_trim, since touching fresh memory costs far more than reusing it.
void* block_alloc(size_t bytes);
#ifdef __EMSCRIPTEN__
constexpr size_t BLOCK_MAPPED_FROM = SIZE_MAX;  // WebAssembly has one linear memory: every block is malloc's
#else
constexpr size_t BLOCK_MAPPED_FROM = size_t{2} << 20;  // blocks from this size on are mapped
#endif
void* block_realloc(void* p, size_t old_bytes, size_t new_bytes);  // keeps the first old_bytes
void  block_free(void* p, size_t bytes);

// A work array of n elements of a trivial type, freed on every way out of the scope; its memory
// is not cleared.
template <typename T>
struct WorkArray {
    T*     data = nullptr;
    size_t size = 0;
    WorkArray() = default;
    explicit WorkArray(size_t n) : data(n ? static_cast<T*>(block_alloc(n * sizeof(T))) : nullptr), size(n) {}
    WorkArray(const WorkArray&) = delete;
    WorkArray& operator=(const WorkArray&) = delete;
    ~WorkArray() {
        if (data) block_free(data, size * sizeof(T));
    }
    void resize(size_t n) {  // keeps the first min(size, n) elements
        if (n <= size) return;
        data = static_cast<T*>(data ? block_realloc(data, size * sizeof(T), n * sizeof(T)) : block_alloc(n * sizeof(T)));
        size = n;
    }
    void release() {  // frees the elements, leaving an empty array
        if (data) block_free(data, size * sizeof(T));
        data = nullptr;
        size = 0;
    }
    T& operator[](size_t i) { return data[i]; }
    const T& operator[](size_t i) const { return data[i]; }
};

// Blocks whose pages go back to the system the moment they are freed (never kept for reuse): for
// the arrays that the threads of a shared operation fill and that are freed as their contents
// are copied into the result, so that what the copy takes is what they give back.
void* pages_alloc(size_t bytes);
void* pages_realloc(void* p, size_t old_bytes, size_t new_bytes);  // keeps the first old_bytes
void  pages_free(void* p, size_t bytes);
// Gives the system back the whole pages of the first `below` bytes of an array of `bytes` from
// pages_alloc (nothing for one that is a block): for a part already copied, which is read in
// order and never again below that point. The pages stay counted until the array is freed.
void  pages_drop(void* p, size_t bytes, size_t below);

// A work array as above, in pages of its own.
template <typename T>
struct PagedArray {
    T*     data = nullptr;
    size_t size = 0;
    PagedArray() = default;
    PagedArray(const PagedArray&) = delete;
    PagedArray& operator=(const PagedArray&) = delete;
    PagedArray(PagedArray&& o) noexcept : data(o.data), size(o.size) { o.data = nullptr, o.size = 0; }
    ~PagedArray() { release(); }
    void resize(size_t n) {  // keeps the first min(size, n) elements
        if (n <= size) return;
        data = static_cast<T*>(pages_realloc(data, size * sizeof(T), n * sizeof(T)));
        size = n;
    }
    void release() {
        if (data) pages_free(data, size * sizeof(T));
        data = nullptr;
        size = 0;
    }
    // The pages below element n go back to the system; those elements are not read again.
    void drop_before(size_t n) { pages_drop(data, size * sizeof(T), n * sizeof(T)); }
    T& operator[](size_t i) { return data[i]; }
    const T& operator[](size_t i) const { return data[i]; }
};
// How many terms a part copies between two drop_before calls: a quarter of its terms, and at
// least 256 KiB of 4-byte words (each call costs the threads a flush of their address
// translations, so a part makes few).
constexpr size_t DROP_EVERY_LEAST = size_t{64} << 10;
inline size_t drop_every(size_t terms) { return std::max(DROP_EVERY_LEAST, terms / 4); }

// Arrays of a Poly -----------------------------------------------------------------------------
// Room for at least n terms, the terms kept.
void poly_fit_length(Poly& p, size_t n);
// Gives back the room for terms past p's own when it is worth a move of the coefficients: at
// least FIT_TERMS_FROM bytes and a sixteenth of the block. A result grown as its terms came
// (a product on one thread, a sum) then holds what a result made to measure holds. A mapped
// block stays mapped (at least BLOCK_MAPPED_FROM bytes): moving the terms into malloc's heap
// would hold them twice while they move.
void poly_fit_terms(Poly& p);
constexpr size_t FIT_TERMS_FROM = size_t{64} << 10;
// An empty polynomial of the given width with room for n terms (p's terms are dropped).
void poly_reset(Poly& p, int words, size_t n);
// Lays p out on the set vars, which holds p's own: each lane moves to its slot's place in vars,
// and the new slots' lanes are 0.
void poly_remap(Poly& p, const VarSet& vars);
// a laid out on vars (which holds a's set), in 16-bit lanes: a itself where its lanes already sit
// where vars puts them (its own set may then name fewer slots), or a copy laid out so, kept in
// spare. The methods read only the words; the caller gives the result its set (poly_set_vars).
const Poly& poly_at_vars(const Poly& a, const VarSet& vars, Poly& spare);
// p, formed by a method from operands laid out on vars, takes that set (the empty set when p is 0).
void poly_set_vars(Poly& p, const VarSet& vars);
// Appends a term (the caller keeps the order); room must be there. With poly_append_grow below,
// the way arrays are filled in order; poly_add_term_packed is the way a term finds its place.
inline void poly_append(Poly& p, int32_t c, const uint64_t* m) {
    const size_t w = static_cast<size_t>(p.words);
    std::memcpy(p.exps + p.length * w, m, w * sizeof(uint64_t));
    p.coefs[p.length++] = c;
}
// p += c*x^m, m of p's width, by a binary search and one move of the tail.
void poly_add_term_packed(Poly& p, int32_t c, const uint64_t* m);
// Appends without looking, growing the arrays when needed.
inline void poly_append_grow(Poly& p, int32_t c, const uint64_t* m) {
    if (p.length == p.alloc) poly_fit_length(p, p.alloc < 8 ? 8 : p.alloc + p.alloc / 2);
    poly_append(p, c, m);
}

// Sorting -------------------------------------------------------------------------------------
// Puts p's terms in monomial order, sums equal monomials (wrapping) and drops zero sums: what
// inserting every term, in any order, into the zero polynomial gives.
void poly_sort_terms(Poly& p);
// Whether every term sorts before the next (zero coefficients are not looked at).
bool poly_is_sorted(const Poly& p);
// The sum of a and b by one merge; either may hold zero coefficients, which are dropped.
void poly_merge(Poly& out, const Poly& a, const Poly& b, bool negate_b);

// What the operands of a product or a division are like -------------------------------------
// A polynomial is exact when no lane is negative and every term's degree lane is the true sum of
// its exponents (no degree has wrapped). For exact operands whose degrees add up to at most
// MAX_EXACT_DEGREE nothing wraps in a product, so multiplying every term of a sorted list by one
// monomial keeps the list sorted: the merging methods rely on it.
bool poly_exact(const Poly& p, int& max_degree);

struct BlockLayout;
// The ways poly_mul can form a product. All give the same Poly; they differ in cost.
//   rows:  every term of a times b is one row (sorted on its own when an exponent or a degree
//          wraps), and the rows are merged two by two; works for any operands
//   dense: the box of possible monomials cut into blocks, each summed in a small array indexed
//          by the monomial and read out in order; only for exact operands whose blocks fit in a
//          small array (mul_dense_cut)
//   heap:  the rows merged at once through a heap of packed monomials; only for exact operands
//          whose monomials pack into one word or have at most HEAP_MAX_WORDS words
//   sort:  every product written out, then sorted; works for any operands, meant for a few
//          dozen products (automatic takes it up to SORT_MAX_PRODUCTS)
//   term:  one operand has one term: the other's terms times it, in order where nothing wraps
//          (automatic always takes it there)
//   kronecker: the whole box of possible monomials numbered as one variable (graded, so that
//          descending number is the monomial order), the two long arrays multiplied at once by
//          convolve_mod_2_32 and read out in order; only for exact operands whose box has at most
//          CONVOLVE_MAX_LENGTH entries; pays where the box is mostly filled and long
// The dense and the heap product read lanes as unsigned: where exact operands' degrees add up to
// more than 32767 they form the product in that order, and mul_restore_signed_order puts it in
// the engine's.
enum class MulMethod { automatic, rows, dense, heap, sort, kronecker, term };
constexpr size_t SORT_MAX_PRODUCTS = 64;
constexpr int HEAP_MAX_WORDS = 4;

// What poly_mul knows about a product before forming it.
struct ProductShape {
    bool     exact;     // both operands exact
    bool     dense;     // the dense method applies (exact, and the blocks fit)
    bool     heap;      // the heap method applies
    uint64_t box;       // the entries of one block of the dense method
    uint64_t pairs;     // the pairs of groups of terms that the dense method takes, one at a time
    uint64_t products;  // |a| * |b|
    uint64_t line;      // the entries of the kronecker method's array; 0 when it does not apply
    uint64_t work;      // what the dense method's sums cost, in products along long runs (mul_dense_pairs)
    uint64_t rows;      // the terms of the shorter operand: the heap's rows
};
ProductShape product_shape(const Poly& a, const Poly& b);

// Keys of a few words for the heap product of exact operands, packed after the product's own
// bounds: lane k of every product is at most the OR of lane k over a's terms plus that over b's,
// so a field of as many bits as that sum needs holds it, and the sum of two keys, word by word,
// never carries out of a field. The lanes that are 0 in both have no field; the others go in
// lane order from the top of the first word down, none split between two words, so that keys
// compare as unsigned words, the first most significant, as the monomials' lanes read unsigned do.
// Where every lane's bound is at most 255, the product comes in 8-bit lanes (Poly::lane_bits).
constexpr int FIELD_KEY_MAX_WORDS = 32;
struct FieldKeyLayout {
    int     words = 0;  // of a key; 0 when the fields need more than FIELD_KEY_MAX_WORDS
    bool    narrow = false;  // every lane of the product is at most 255
    int     fields = 0;
    uint8_t lane[1 + MAX_VARIABLES]{};   // field k holds lane lane[k]
    uint8_t word[1 + MAX_VARIABLES]{};   // in word word[k] of the key,
    uint8_t shift[1 + MAX_VARIABLES]{};  // from bit shift[k] up
};
void field_key_layout(FieldKeyLayout& F, const Poly& a, const Poly& b);  // a and b exact, of one set
// The words of the product of a and b (exact, of one width) in 8-bit lanes, where every lane of
// the product, the degree's included, is at most 255 (bounded as a FieldKeyLayout's fields are)
// and that takes fewer words than 16-bit lanes; else 0. The methods then write the product so.
int product_narrow_words(const Poly& a, const Poly& b);

// The product by the given method; when that method does not apply to the operands, by rows.
// used, when not null, receives the method that formed the product (automatic when an operand is
// 0: no method runs).
Poly mul_using(const Poly& a, const Poly& b, MulMethod method, MulMethod* used = nullptr);
Poly mul_rows(const Poly& a, const Poly& b);
Poly mul_sort(const Poly& a, const Poly& b);   // a and b of the same width
// How the dense product sums a block: along the runs of consecutive indices (for blocks that most
// entries of their span receive), product by product marking the entries in a bitmap, or listing
// them (for blocks whose products are few for their span); automatic picks by block.
enum class BlockSums { automatic, runs, marked, listed };
// The dense and the heap product of a and b (exact, of the same width), with L measured for them
// (block_layout_measure). The dense product takes L as mul_dense_cut cut it; the heap product
// keys its heap on one word where L, cut with every ranked lane in the key, fits in one.
Poly mul_dense(const Poly& a, const Poly& b, const BlockLayout& L, BlockSums how = BlockSums::automatic);
// With narrow false the heap product comes in 16-bit lanes even where 8-bit lanes would hold it.
Poly mul_heap(const Poly& a, const Poly& b, BlockLayout& L, bool narrow = true);
// Cuts L (measured) into the dense product's blocks: the cut automatic takes, or with outer, when
// not -1, the one it names; false when the blocks do not fit.
bool mul_dense_cut(BlockLayout& L, int outer = -1);
// Cuts L (cut by mul_dense_cut) by more outer lanes, one at a time, until it has about the given
// number of blocks or no lane is left: more and smaller blocks, for sharing among threads.
void mul_dense_cut_finer(BlockLayout& L, uint64_t blocks);
// The pairs of groups the dense product of a and b takes with the blocks of L; work receives what
// summing them costs, in products added along long runs: short runs (exponents spread apart)
// cost their padding and a step each, or the products are summed one by one where that is less.
uint64_t mul_dense_pairs(const BlockLayout& L, const Poly& a, const Poly& b, uint64_t& work);
// The kronecker product of a and b (exact, of the same width), with L measured for them; L's cut
// is not used. Its array must have at most CONVOLVE_MAX_LENGTH entries (mul_kronecker_line).
Poly mul_kronecker(const Poly& a, const Poly& b, const BlockLayout& L);
// The entries of that array (one past the number of the leading product), or 0 when more than
// CONVOLVE_MAX_LENGTH.
uint64_t mul_kronecker_line(const BlockLayout& L);
// Whether automatic takes the kronecker product: its estimated cost, from the array's length,
// below that of the dense product's products and pairs, or of the heap's when the dense does not
// apply (the crossover measured in bench/engine).
bool mul_kronecker_pays(const ProductShape& s);
// Whether automatic takes the dense product over the heap (both apply): its sums (s.work) and
// its pairs of groups, each a step of its own heap, cost less than the heap's products.
bool mul_dense_pays(const ProductShape& s);
// What automatic's method costs on one thread, in the units above (products summed along long
// runs); negative where only the rows apply (operands not exact), whose cost is not estimated.
double mul_cost(const ProductShape& s);

// Univariate products ---------------------------------------------------------------------------
// out[k] = the sum of a[i] * b[k - i] modulo 2^32, for k < na + nb - 1 (out has that many entries,
// na and nb at least 1, na + nb - 1 at most CONVOLVE_MAX_LENGTH). a may be b; out is neither.
// Summed directly when one array is at most CONVOLVE_DIRECT_LENGTH long, else by transforms.
void convolve_mod_2_32(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t* out);
constexpr size_t CONVOLVE_MAX_LENGTH = size_t{1} << 25;
// The length of the transforms convolve_mod_2_32 takes for arrays of na and nb entries, and in
// excess the entries of the product past it (summed directly), 0 when the product fits.
size_t convolve_transform_length(size_t na, size_t nb, size_t& excess);
constexpr size_t CONVOLVE_DIRECT_LENGTH = 24;

// Deflation: the greatest common divisor of every lane of a and b (of one width), 0 when every
// lane is 0. A product of exact operands whose exponents share a stride g > 1 and whose degrees
// add up to at most 32767 is formed on the lanes divided by g (poly_lanes_divide: every lane of p
// a multiple of g, into out) and multiplied back after (poly_lanes_multiply, 16-bit lanes): the
// same terms in the same order, on a box g^n times smaller.
uint32_t mul_stride(const Poly& a, const Poly& b);
void poly_lanes_divide(Poly& out, const Poly& p, uint32_t g);
void poly_lanes_multiply(Poly& p, uint32_t g);

// p, whose terms are in the order of unsigned lanes, put in the engine's order.
void mul_restore_signed_order(Poly& p);
// a times the single term c*x^m; its terms stay in order when exact is true.
Poly mul_term(const Poly& a, int32_t c, const uint64_t* m, bool exact);

// The ways poly_divide can run its loop. All give the same quotient and remainder.
//   list:  the remainder is an array; each quotient term's multiple of the divisor is merged
//          into it; valid for any operands
//   heap:  the remainder is the dividend's terms and the multiples of the divisor, merged lazily
//          through a heap of compact keys, so that finding the next leading term does not walk
//          the whole remainder; only for exact operands whose keys fit in COMPACT_MAX_WORDS
//   dense: the remainder's coefficients in an array indexed by monomial; only for exact
//          operands and a small box of monomials below the leading degree
//   monomial: the dividend walked once, term by term; only for a divisor of one term, which
//          automatic always divides this way
// When the named method does not apply, the list is used.
enum class DivMethod { automatic, list, heap, dense, monomial };
// Divides a by d (not zero): the quotient into q and the remainder into r, each when not null
// (what is not asked for is not built). a is only read, and written only at the end, when r is a
// itself: the remainder then replaces the dividend without the dividend ever being copied.
void divide_using(const Poly& a, const Poly& d, Poly* q, Poly* r, DivMethod method, DivMethod* used = nullptr);
// The methods, for a and d of the same width; false: the method does not apply (automatic: or
// would not pay), and nothing is changed. The heap and the dense array take exact operands and
// the OR of each operand's words over its terms (monomials_or). The heap and the dense array
// also take a dividend in 8-bit lanes on d's set (its OR then in 16-bit lanes): the heap reads it
// a block of terms at a time, the dense array term by term as it fills.
void divide_list(const Poly& a, const Poly& d, Poly* q, Poly* r);
void divide_monomial(const Poly& a, const Poly& d, Poly* q, Poly* r);  // d has one term
bool divide_heap(const Poly& a, const Poly& d, const uint64_t* any_a, const uint64_t* any_d, Poly* q, Poly* r);
bool divide_dense(const Poly& a, const Poly& d, const uint64_t* any_a, const uint64_t* any_d, Poly* q, Poly* r,
                  bool automatic);

// A division whose leading monomial fails to move down the order this many times gives up
// there, as if the remainder's leading term were not divisible. It can only happen when exponents
// wrap; without this, such a division may cycle for ever.
constexpr long DIVIDE_MAX_STALLS = 1L << 16;

// Sums of many polynomials -------------------------------------------------------------------
// Polynomials added two by two as a binary counter: a part of weight 2^k is the sum of 2^k of
// them, and two parts of one weight merge, so each term is moved about log(count) times.
struct BinarySums {
    struct Part {
        Poly     sum;
        uint64_t weight;
    };
    std::vector<Part> parts;
    void add(Poly&& piece);
    Poly total();  // the sum of everything added; the parts are used up
};

// Powers -------------------------------------------------------------------------------------
// (a + b)^n for p = a + b of two terms, from the binomial coefficients; n >= 2.
Poly pow_binomial(const Poly& p, uint32_t n);
// C(n, k) modulo 2^32 for k = 0 .. n, into out (n + 1 entries).
void binomials_mod_2_32(uint32_t n, uint32_t* out);

// Work shared among threads (poly/threads.h) --------------------------------------------------
// Cuts the products of terms i < na and j < nb, each with the key key_of(i, j), into at most
// `ranges` ranges of keys with about as many products each, judged from a sample of the products
// (a fixed one: the cut decides only how the work is shared, never the result). Writes the cuts,
// strictly descending, into cut and returns the number of ranges, one more than the cuts: range
// 0 holds the keys from cut[0] up, range k those from cut[k] up to below cut[k - 1], and the last
// those below the last cut.
template <typename Key, typename KeyOf>
size_t split_products(size_t na, size_t nb, const KeyOf& key_of, size_t ranges, Key* cut) {
    const size_t samples = 16 * ranges;
    std::vector<Key> sample(samples);
    uint64_t state = 0x9E3779B97F4A7C15u;
    for (size_t s = 0; s < samples; ++s) {  // splitmix64: (i, j) uniform over the products
        uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        const size_t i = static_cast<size_t>((z >> 32) * na >> 32);
        const size_t j = static_cast<size_t>((z & 0xFFFFFFFFu) * nb >> 32);
        sample[s] = key_of(i, j);
    }
    std::sort(sample.begin(), sample.end(), [](const Key& x, const Key& y) { return y < x; });
    size_t cuts = 0;
    for (size_t k = 1; k < ranges; ++k) {
        const Key& c = sample[k * samples / ranges];
        if (cuts == 0 || c < cut[cuts - 1]) cut[cuts++] = c;
    }
    return cuts + 1;
}
