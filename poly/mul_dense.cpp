// poly/mul_dense.cpp: a product of exact operands summed in a dense array of coefficients, one
// entry per monomial of the box of possible products (poly/dense_index.h). Coefficients are
// summed in uint32_t, which is exactly the wrapping sum. In the graded layout descending index is
// the monomial order; in the plain one the non-zero entries are sorted by degree, then by index.
#include <algorithm>
#include <functional>

#include "base/interrupt.h"
#include "poly/dense_index.h"
#include "poly/engine.h"

namespace {

struct Layout {
    DenseIndex index;
    int        min_degree_a = 0, min_degree_b = 0;
    uint64_t   products = 0;
};

void measure(const Poly& p, int* max_exp, int& max_degree, int& min_degree) {
    const int slots = poly_slots(p);
    max_degree = 0;
    min_degree = 1 << 30;
    for (size_t t = 0; t < p.length; ++t) {
        const uint64_t* m = poly_monomial(p, t);
        for (int s = 0; s < slots; ++s) max_exp[s] = std::max(max_exp[s], static_cast<int>(monomial_lane(m, s + 1)));
        const int degree = monomial_degree(m);
        max_degree = std::max(max_degree, degree);
        min_degree = std::min(min_degree, degree);
    }
}

// The layout for exact a and b of the same width.
Layout plan(const Poly& a, const Poly& b) {
    Layout L;
    L.index.words = a.words;
    L.products = static_cast<uint64_t>(a.length) * b.length;
    int max_a[MAX_VARIABLES]{}, max_b[MAX_VARIABLES]{};
    int deg_a = 0, deg_b = 0;
    measure(a, max_a, deg_a, L.min_degree_a);
    measure(b, max_b, deg_b, L.min_degree_b);
    DenseIndex& X = L.index;
    for (int i = 0; i < poly_slots(a); ++i) {
        const int top = max_a[i] + max_b[i];
        if (top == 0) continue;
        X.slot[X.nslots] = static_cast<uint8_t>(i);
        X.top[X.nslots] = static_cast<uint16_t>(top);
        ++X.nslots;
    }
    dense_index_layout(X, L.min_degree_a + L.min_degree_b, deg_a + deg_b, false);
    return L;
}

}  // namespace

ProductShape product_shape(const Poly& a0, const Poly& b0) {
    ProductShape s{false, 0, static_cast<uint64_t>(a0.length) * b0.length};
    Poly spare_a, spare_b;
    const int words = std::max(a0.words, b0.words);
    const Poly& a = poly_at_width(a0, words, spare_a);
    const Poly& b = poly_at_width(b0, words, spare_b);
    int da = 0, db = 0;
    if (a.length == 0 || b.length == 0 || !poly_exact(a, da) || !poly_exact(b, db) || da + db > 32767) return s;
    s.exact = true;
    s.box = plan(a, b).index.box;
    return s;
}

Poly mul_dense(const Poly& a, const Poly& b) {
    const Layout L = plan(a, b);
    const DenseIndex& X = L.index;
    const size_t nb = b.length;
    WorkArray<uint64_t> index_b(nb);
    for (size_t j = 0; j < nb; ++j) index_b[j] = dense_index_of(X, poly_monomial(b, j), L.min_degree_b);
    WorkArray<uint32_t> sums(X.box);
    std::memset(sums.data, 0, X.box * sizeof(uint32_t));
    uint32_t* acc = sums.data;
    const uint32_t* coef_b = reinterpret_cast<const uint32_t*>(b.coefs);
    for (size_t i = 0; i < a.length; ++i) {
        interrupt_poll();
        uint32_t* row = acc + dense_index_of(X, poly_monomial(a, i), L.min_degree_a);
        const uint32_t c = static_cast<uint32_t>(a.coefs[i]);
        for (size_t m = 0; m < nb; ++m) row[index_b[m]] += c * coef_b[m];
    }
    size_t count = 0;
    for (uint64_t x = 0; x < X.box; ++x) count += acc[x] != 0;
    Poly out;
    poly_reset(out, X.words, count);
    uint64_t mono[MAX_WORDS];
    if (X.graded) {  // descending index is the monomial order
        for (uint64_t x = X.box; x-- > 0;) {
            if ((x & 0xFFFFF) == 0) interrupt_poll();
            if (acc[x] == 0) continue;
            dense_index_monomial(X, x, mono);
            poly_append(out, static_cast<int32_t>(acc[x]), mono);
        }
        return out;
    }
    // By degree, then by index: a larger index has the larger exponent in the lowest slot where
    // two monomials of one degree differ.
    WorkArray<uint64_t> order(count);
    size_t n = 0;
    for (uint64_t x = 0; x < X.box; ++x) {
        if ((x & 0xFFFFF) == 0) interrupt_poll();
        if (acc[x] != 0) order[n++] = static_cast<uint64_t>(dense_index_degree(X, x)) << 48 | x;  // the box is far below 2^48
    }
    std::sort(order.data, order.data + n, std::greater<uint64_t>());
    for (size_t k = 0; k < n; ++k) {
        const uint64_t x = order[k] & ((uint64_t{1} << 48) - 1);
        dense_index_monomial(X, x, mono);
        poly_append(out, static_cast<int32_t>(acc[x]), mono);
    }
    return out;
}
