// poly/mul.cpp: multiplication, dispatched by the operands' shape.
//
// When both operands are exact (poly_exact) and their degrees sum to at most 32767, nothing
// wraps and the monomial order survives multiplication: if m sorts before n then m*t sorts
// before n*t. Then a product of one term keeps its operand's order, and the rows of a product can
// be merged all at once, through a heap, or summed in a dense array when the box of possible
// monomials is small. Otherwise the rows are sorted one by one and merged two by two.
#include <algorithm>

#include "poly/engine.h"

namespace {

// The dense array pays for clearing and scanning its box; it is worth it when the box is not
// much larger than the number of products, and it is kept within 256 MiB.
constexpr uint64_t DENSE_MAX_BOX = uint64_t{1} << 26;
bool dense_pays(const ProductShape& s) { return s.box <= DENSE_MAX_BOX && s.box <= 16 * s.products + 4096; }

}  // namespace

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
    const bool exact = poly_exact(a, da) && poly_exact(b, db) && da + db <= 32767;
    if (method == MulMethod::automatic) {
        if (a.length == 1) return mul_term(b, a.coefs[0], poly_monomial(a, 0), exact);
        if (b.length == 1) return mul_term(a, b.coefs[0], poly_monomial(b, 0), exact);
        if (!exact) return mul_rows(a, b);
        if (dense_pays(product_shape(a, b))) method = MulMethod::dense;
        else method = MulMethod::heap;
    }
    if (method == MulMethod::dense && exact && product_shape(a, b).box <= DENSE_MAX_BOX) {
        if (used != nullptr) *used = MulMethod::dense;
        return mul_dense(a, b);
    }
    if (method == MulMethod::heap && exact && words <= HEAP_MAX_WORDS) {
        if (used != nullptr) *used = MulMethod::heap;
        return mul_heap(a, b);
    }
    return mul_rows(a, b);
}

Poly poly_mul(const Poly& a, const Poly& b) { return mul_using(a, b, MulMethod::automatic); }
