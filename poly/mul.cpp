// poly/mul.cpp: multiplication, dispatched by the operands' shape.
//
// When both operands are exact (poly_exact), no lane of a product reaches 2^16: read as unsigned
// 16-bit numbers, the lanes of a product are the plain sums of its factors', and the order of
// unsigned lanes survives multiplication: if m sorts before n then m*t sorts before n*t. Then the
// rows of a product can be merged all at once, through a heap, or summed block by block in a
// small dense array, and where the degrees add up to more than 32767 the result is put in the
// engine's signed order afterwards. Otherwise the rows are sorted one by one and merged two by two.
#include <algorithm>

#include "poly/dense_index.h"
#include "poly/engine.h"

ProductShape product_shape(const Poly& a0, const Poly& b0) {
    ProductShape s{false, false, 0, static_cast<uint64_t>(a0.length) * b0.length};
    Poly spare_a, spare_b;
    const int words = std::max(a0.words, b0.words);
    const Poly& a = poly_at_width(a0, words, spare_a);
    const Poly& b = poly_at_width(b0, words, spare_b);
    int da = 0, db = 0;
    if (a.length == 0 || b.length == 0 || !poly_exact(a, da) || !poly_exact(b, db)) return s;
    s.exact = true;
    BlockLayout L;
    s.dense = mul_dense_layout(a, b, L);
    s.box = L.box;
    return s;
}

Poly mul_using(const Poly& a0, const Poly& b0, MulMethod method, MulMethod* used) {
    if (used != nullptr) *used = MulMethod::rows;
    if (a0.length == 0 || b0.length == 0) return Poly{};
    Poly spare_a, spare_b;
    const int words = std::max(a0.words, b0.words);
    const Poly& a = poly_at_width(a0, words, spare_a);
    const Poly& b = poly_at_width(b0, words, spare_b);
    if (method == MulMethod::rows) return mul_rows(a, b);
    if (method == MulMethod::sort || (method == MulMethod::automatic && a.length * b.length <= SORT_MAX_PRODUCTS &&
                                      a.length > 1 && b.length > 1)) {
        if (used != nullptr) *used = MulMethod::sort;
        return mul_sort(a, b);
    }
    int da = 0, db = 0;
    const bool exact = poly_exact(a, da) && poly_exact(b, db);
    if (method == MulMethod::automatic) {
        const bool keeps_order = exact && da + db <= 32767;
        if (a.length == 1) return mul_term(b, a.coefs[0], poly_monomial(a, 0), keeps_order);
        if (b.length == 1) return mul_term(a, b.coefs[0], poly_monomial(b, 0), keeps_order);
        if (!exact) return mul_rows(a, b);
        method = MulMethod::dense;
    }
    if (method == MulMethod::dense && exact) {
        BlockLayout L;
        if (mul_dense_layout(a, b, L)) {
            if (used != nullptr) *used = MulMethod::dense;
            return mul_dense(a, b);
        }
        if (words <= HEAP_MAX_WORDS) method = MulMethod::heap;
    }
    if (method == MulMethod::heap && exact && words <= HEAP_MAX_WORDS) {
        if (used != nullptr) *used = MulMethod::heap;
        Poly p = mul_heap(a, b);
        if (da + db > 32767) mul_restore_signed_order(p);
        return p;
    }
    return mul_rows(a, b);
}

Poly poly_mul(const Poly& a, const Poly& b) { return mul_using(a, b, MulMethod::automatic); }
