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
    ProductShape s{false, false, false, 0, 0, static_cast<uint64_t>(a.length) * b.length, 0};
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
        s.pairs = mul_dense_pairs(L, a, b);
    }
    return s;
}

}  // namespace

ProductShape product_shape(const Poly& a0, const Poly& b0) {
    if (a0.length == 0 || b0.length == 0) return ProductShape{false, false, false, 0, 0, 0, 0};
    Poly spare_a, spare_b;
    const VarSet vars = vars_union(a0.vars, b0.vars);
    BlockLayout L;
    return shape_of(poly_at_vars(a0, vars, spare_a), poly_at_vars(b0, vars, spare_b), L);
}

namespace {

// The product of a and b, not zero, laid out on one set.
Poly mul_laid_out(const Poly& a, const Poly& b, MulMethod method, MulMethod* used) {
    if (method == MulMethod::rows) return mul_rows(a, b);
    if (method == MulMethod::sort || (method == MulMethod::automatic && a.length * b.length <= SORT_MAX_PRODUCTS &&
                                      a.length > 1 && b.length > 1)) {
        if (used != nullptr) *used = MulMethod::sort;
        return mul_sort(a, b);
    }
    if (method == MulMethod::automatic && (a.length == 1 || b.length == 1)) {
        int da = 0, db = 0;
        const bool keeps_order = poly_exact(a, da) && poly_exact(b, db) && da + db <= 32767;
        if (a.length == 1) return mul_term(b, a.coefs[0], poly_monomial(a, 0), keeps_order);
        return mul_term(a, b.coefs[0], poly_monomial(b, 0), keeps_order);
    }
    BlockLayout L;
    const ProductShape s = shape_of(a, b, L);
    if (method == MulMethod::automatic) {
        if (mul_kronecker_pays(s)) method = MulMethod::kronecker;
        else if (s.dense && (!s.heap || s.products >= DENSE_PRODUCTS_PER_PAIR * s.pairs)) method = MulMethod::dense;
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
        Poly p = mul_heap(a, b, L);
        if (L.high[0] > 32767) mul_restore_signed_order(p);
        return p;
    }
    return mul_rows(a, b);
}

}  // namespace

Poly mul_using(const Poly& a0, const Poly& b0, MulMethod method, MulMethod* used) {
    if (used != nullptr) *used = MulMethod::rows;
    if (a0.length == 0 || b0.length == 0) return Poly{};
    Poly spare_a, spare_b;
    const VarSet vars = vars_union(a0.vars, b0.vars);
    Poly p = mul_laid_out(poly_at_vars(a0, vars, spare_a), poly_at_vars(b0, vars, spare_b), method, used);
    poly_fit_terms(p);
    poly_set_vars(p, vars);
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
