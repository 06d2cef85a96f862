// poly/mul_kronecker.cpp: a product of exact operands as one long univariate product (Kronecker's
// substitution).
//
// The box of possible product monomials, uncut (a single block of BlockLayout, poly/dense_index.h),
// numbers every monomial by its ranked lanes, the degree first: the number of a product of two
// terms is the sum of theirs, and descending number is the monomial order. So each operand
// becomes an array of coefficients indexed by number, the product of the two arrays (modulo
// 2^32, convolve_mod_2_32) is the product's array, and reading its non-zero entries from the top
// gives the product's terms in order. Where the operands fill their boxes, the cost is that of
// the long product, nearly linear in the box, in place of |a| * |b| products of terms.
#include <algorithm>
#include <bit>

#include "base/memory.h"

#include "poly/dense_index.h"
#include "poly/engine.h"

namespace {

// The costs automatic weighs, in products of terms summed by the dense method (one thread, about
// 15 per nanosecond on long products): a level of the long product on one entry (its three
// transforms modulo each of three primes), a pair of groups of the dense method, a product of the
// heap's. Measured on powers of 1 + x + y + ... in one to four variables: the crossover lies
// between the one-variable degrees 1024 and 2048, (1 + x + y)^128 and ^256, (1 + x + y + z)^64
// and ^128, and past (1 + x + y + z + t)^32. The pair and the heap's product measured again on
// products of two variables whose exponents are spread apart (x^70 and y^71: a group for nearly
// every term, so a pair for nearly every product), and of three variables whose long operand
// leaves the cache, by operands of 3 to 3000 terms: 8 to 25 ns a pair; a heap product from 3 ns
// with 3 rows to 6 ns (operands in the cache) and 35 ns (not) with hundreds or thousands, a step
// more for each doubling of the rows.
constexpr double KRONECKER_COST = 50.0;
constexpr double DENSE_PAIR_COST = 150.0;
constexpr double HEAP_PRODUCT_COST = 20.0;
constexpr double HEAP_LEVEL_COST = 10.0;

double heap_cost(const ProductShape& s) {
    return (HEAP_PRODUCT_COST + HEAP_LEVEL_COST * static_cast<double>(std::bit_width(s.rows))) * static_cast<double>(s.products);
}

// The dense method's sums (along runs, or one by one) and its pairs of groups.
double dense_cost(const ProductShape& s) {
    return static_cast<double>(s.work) + DENSE_PAIR_COST * static_cast<double>(s.pairs);
}

// The box uncut, for numbering the whole product.
void uncut(BlockLayout& K, const BlockLayout& L) {
    K = L;
    block_layout_cut(K, 0);
}

// p's coefficients at their numbers, into an array of the leading term's number + 1 entries.
void spread(const BlockLayout& K, const Poly& p, int side, WorkArray<uint32_t>& line) {
    const size_t n = static_cast<size_t>(block_index(K, poly_monomial(p, 0), side)) + 1;
    line.resize(n);
    std::fill(line.data, line.data + n, 0u);
    for (size_t t = 0; t < p.length; ++t)
        line[static_cast<size_t>(block_index(K, poly_monomial(p, t), side))] = static_cast<uint32_t>(p.coefs[t]);
}

}  // namespace

uint64_t mul_kronecker_line(const BlockLayout& L) {
    if (L.ranked == 0) return 0;  // constants only
    BlockLayout K;
    uncut(K, L);
    return K.box <= CONVOLVE_MAX_LENGTH ? K.box : 0;
}

Poly mul_kronecker(const Poly& a, const Poly& b, const BlockLayout& L) {
    BlockLayout K;
    uncut(K, L);
    WorkArray<uint32_t> line_a, line_b, product;
    spread(K, a, 0, line_a);
    const bool square = &a == &b;
    if (!square) spread(K, b, 1, line_b);
    const WorkArray<uint32_t>& lb = square ? line_a : line_b;
    const size_t length = line_a.size + lb.size - 1;
    product.resize(length);
    convolve_mod_2_32(line_a.data, line_a.size, lb.data, lb.size, product.data);
    line_a.release();
    line_b.release();
    size_t terms = 0;
    for (size_t x = 0; x < length; ++x) terms += product[x] != 0;
    Poly out;
    poly_reset(out, K.words, terms);
    BlockFill F;
    block_fill_start(F, K, 0);
    const size_t w = static_cast<size_t>(K.words);
    for (size_t x = length; x-- > 0;) {
        if (product[x] == 0) continue;
        block_fill_next(F, static_cast<uint32_t>(x), out.exps + out.length * w);
        out.coefs[out.length++] = static_cast<int32_t>(product[x]);
    }
    if (L.high[0] > MAX_EXACT_DEGREE) mul_restore_signed_order(out);
    return out;
}

namespace {

// The long product's cost, or a negative number where it does not apply or its arrays would
// not leave the budget room to spare.
double kronecker_cost(const ProductShape& s) {
    if (s.line == 0) return -1.0;
    size_t excess = 0;
    const size_t half = static_cast<size_t>(s.line + 1) / 2;  // the operands' arrays, as if alike
    const size_t n = convolve_transform_length(half, half, excess);
    // Its arrays (the operands', the product's, three residues, the twiddles and a transform of
    // the second operand: about 7n entries of 4 bytes) must leave the budget room to spare.
    if (uint64_t{n} * 28 > memory_budget() / 2) return -1.0;
    const double levels = static_cast<double>(std::bit_width(n));
    const double transform = static_cast<double>(n) * levels + static_cast<double>(excess) * static_cast<double>(excess) / 8.0;
    return KRONECKER_COST * transform;
}

}  // namespace

bool mul_kronecker_pays(const ProductShape& s) {
    const double kronecker = kronecker_cost(s);
    if (kronecker < 0) return false;
    const double heap = heap_cost(s);
    const double other = s.dense ? std::min(dense_cost(s), s.heap ? heap : dense_cost(s)) : heap;
    return kronecker < other;
}

bool mul_dense_pays(const ProductShape& s) {
    return dense_cost(s) < heap_cost(s);
}

double mul_cost(const ProductShape& s) {
    if (!s.exact || !(s.dense || s.heap || s.line != 0)) return -1.0;
    double cost = kronecker_cost(s);
    if (s.dense && (cost < 0 || dense_cost(s) < cost)) cost = dense_cost(s);
    const double heap = heap_cost(s);
    if (s.heap && (cost < 0 || heap < cost)) cost = heap;
    return cost;
}
