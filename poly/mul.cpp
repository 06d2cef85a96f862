// poly/mul.cpp: multiplication, dispatched by the operands' shape.
//
// When both operands are exact (poly_exact), no lane of a product reaches 2^16: read as unsigned
// 16-bit numbers, the lanes of a product are the plain sums of its factors', and the order of
// unsigned lanes survives multiplication: if m sorts before n then m*t sorts before n*t. Then the
// rows of a product can be merged all at once, through a heap, or summed block by block in a
// small dense array, and where the degrees add up to more than 32767 the result is put in the
// engine's signed order afterwards. Otherwise the rows are sorted one by one and merged two by two.
#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "base/interrupt.h"
#include "base/memory.h"
#include "base/stack.h"
#include "poly/dense_index.h"
#include "poly/engine.h"
#include "poly/threads.h"

namespace {

// What the methods need to know of a and b (of one width, not zero): their shape, and their
// layout, measured, and cut for the dense product where it applies.
ProductShape shape_of(const Poly& a, const Poly& b, BlockLayout& L) {
    ProductShape s{false, false, false, 0, 0, static_cast<uint64_t>(a.length) * b.length, 0, 0, std::min(a.length, b.length)};
    int da = 0, db = 0;
    if (!poly_exact(a, da) || !poly_exact(b, db)) return s;
    s.exact = true;
    block_layout_measure(L, a, b);
    FieldKeyLayout F;
    if (a.words > HEAP_MAX_WORDS) field_key_layout(F, a, b);
    s.line = mul_kronecker_line(L);
    s.heap = a.words <= HEAP_MAX_WORDS || (L.ranked > 0 && block_layout_cut(L, L.ranked)) || F.words > 0;
    s.dense = mul_dense_cut(L);
    if (s.dense) {
        s.box = L.box;
        s.pairs = mul_dense_pairs(L, a, b, s.work);
    }
    return s;
}

}  // namespace

ProductShape product_shape(const Poly& a0, const Poly& b0) {
    if (a0.length == 0 || b0.length == 0) return ProductShape{false, false, false, 0, 0, 0, 0, 0, 0};
    Poly spare_a, spare_b;
    const VarSet vars = vars_union(a0.vars, b0.vars);
    BlockLayout L;
    return shape_of(poly_at_vars(a0, vars, spare_a), poly_at_vars(b0, vars, spare_b), L);
}

namespace {

// The product of a and b, not zero, laid out on one set; in 16-bit lanes unless narrow.
Poly mul_laid_out(const Poly& a, const Poly& b, MulMethod method, MulMethod* used, bool narrow = true) {
    if (method == MulMethod::rows) return mul_rows(a, b);
    if (method == MulMethod::sort || (method == MulMethod::automatic && a.length * b.length <= SORT_MAX_PRODUCTS &&
                                      a.length > 1 && b.length > 1)) {
        if (used != nullptr) *used = MulMethod::sort;
        return mul_sort(a, b);
    }
    if ((method == MulMethod::automatic || method == MulMethod::term) && (a.length == 1 || b.length == 1)) {
        if (used != nullptr) *used = MulMethod::term;
        int da = 0, db = 0;
        const bool keeps_order = poly_exact(a, da) && poly_exact(b, db) && da + db <= MAX_EXACT_DEGREE;
        if (a.length == 1) return mul_term(b, a.coefs[0], poly_monomial(a, 0), keeps_order);
        return mul_term(a, b.coefs[0], poly_monomial(b, 0), keeps_order);
    }
    BlockLayout L;
    const ProductShape s = shape_of(a, b, L);
    if (method == MulMethod::automatic) {
        if (mul_kronecker_pays(s)) method = MulMethod::kronecker;
        else if (s.dense && (!s.heap || mul_dense_pays(s))) method = MulMethod::dense;
        else method = MulMethod::heap;
    }
    if (method == MulMethod::kronecker && s.line != 0) {
        if (used != nullptr) *used = MulMethod::kronecker;
        return mul_kronecker(a, b, L);
    }
    if (method == MulMethod::dense && s.dense) {
        if (used != nullptr) *used = MulMethod::dense;
        // Shared among threads, the product wants many blocks: a range of block keys is a task.
        const size_t tasks = threads_tasks_for(SharedWork::dense_blocks, s.products);
        if (tasks > 1) mul_dense_cut_finer(L, 4 * tasks);
        return mul_dense(a, b, L);
    }
    if (method == MulMethod::heap && s.heap) {
        if (used != nullptr) *used = MulMethod::heap;
        Poly p = mul_heap(a, b, L, narrow);
        if (L.high[0] > MAX_EXACT_DEGREE) mul_restore_signed_order(p);
        return p;
    }
    return mul_rows(a, b);
}

}  // namespace

namespace {

// The stride automatic deflates a product by (mul_stride), or 1: only for exact operands whose
// degrees add up to at most MAX_EXACT_DEGREE, and where the products outnumber the terms that the division
// and the multiplication back go over.
constexpr uint64_t DEFLATE_PRODUCTS_PER_TERM = 8;
uint32_t stride_to_take(const Poly& a, const Poly& b) {
    if (uint64_t{a.length} * b.length < DEFLATE_PRODUCTS_PER_TERM * (uint64_t{a.length} + b.length)) return 1;
    const uint32_t g = mul_stride(a, b);  // most often 1 after a few terms: tried first
    if (g < 2) return 1;
    int da = 0, db = 0;
    return poly_exact(a, da) && poly_exact(b, db) && da + db <= MAX_EXACT_DEGREE ? g : 1;
}

}  // namespace

Poly mul_using(const Poly& a0, const Poly& b0, MulMethod method, MulMethod* used) {
    if (used != nullptr) *used = MulMethod::rows;
    if (a0.length == 0 || b0.length == 0) {
        if (used != nullptr) *used = MulMethod::automatic;  // nothing to form
        return Poly{};
    }
    Poly spare_a, spare_b;
    const VarSet vars = vars_union(a0.vars, b0.vars);
    const Poly& a = poly_at_vars(a0, vars, spare_a);
    const Poly& b = poly_at_vars(b0, vars, spare_b);
    const uint32_t g = method == MulMethod::automatic ? stride_to_take(a, b) : 1;
    if (g == 1) {
        Poly p = mul_laid_out(a, b, method, used);
        poly_fit_terms(p);
        poly_set_vars(p, vars);
        return p;
    }
    Poly p;
    {
        Poly small_a, small_b;
        poly_lanes_divide(small_a, a, g);
        poly_lanes_divide(small_b, b, g);
        // In 16-bit lanes, where g times a lane fits: never 8-bit lanes to be widened after.
        p = mul_laid_out(small_a, small_b, method, used, false);
    }
    poly_fit_terms(p);
    poly_set_vars(p, vars);
    if (p.length > 0 && p.lane_bits != 16) poly_remap(p, vars);
    poly_lanes_multiply(p, g);
    return p;
}

Poly poly_mul(const Poly& a, const Poly& b) {
    stack_require(STACK_FOR_PRODUCT);
    if (threads_count() <= 1 || work_role != WorkRole::alone) return mul_using(a, b, MulMethod::automatic);
    // Shared among threads a product holds more at once (each range's terms, then the product's
    // own): when the budget cannot hold that, the product is made again on this thread alone, so
    // that threads never change whether a statement fits.
    try {
        MemoryExhaustionThrows throws;
        return mul_using(a, b, MulMethod::automatic);
    } catch (const MemoryExhausted&) {
    }
    // What the shared attempt kept (blocks for reuse, the heap's free top) goes back to the
    // system first, under an address-space limit the room the one thread needs.
    poly_memory_trim();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    struct OneThread {
        int count = threads_count();
        OneThread() { threads_set_count(1); }
        ~OneThread() { threads_set_count(count); }
    } alone;
    return mul_using(a, b, MulMethod::automatic);
}
