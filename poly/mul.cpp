// poly/mul.cpp: multiplication.
//
// When no exponent and no total degree can wrap (all exponents >= 0 and the degrees of the two
// operands sum to at most 32767), the monomial order survives multiplication: if m sorts before n
// then m*t sorts before n*t. Then a monomial of the product can be packed into one 64-bit key,
// the total degree in the top bits and the slots in use below it, slot 0 first, each in just
// enough bits for its largest possible exponent. Keys add as the monomials multiply, and the
// descending order of keys is the monomial order, so the product is formed either by summing
// coefficients in a dense array (small box of monomials) or by merging all rows at once through
// a heap of keys. Coefficients are summed in uint32_t, which is exactly the wrapping sum.
// Monomials too wide to pack are merged through a heap that compares them slot by slot.
// Where an exponent or a degree can wrap, each row is sorted on its own and merged into the
// result row by row, which is what inserting every product term by term gives.
#include <algorithm>
#include <bit>
#include <vector>

#include "base/interrupt.h"
#include "poly/engine.h"

namespace {

// A new term with all 255 slots zero; the caller sets the slots in use.
Term* blank_term(uint32_t coef) {
    Term* t = term_take();
    t->next = nullptr;
    t->coef = static_cast<int32_t>(coef);
    exponents_copy(t->exps, ZERO_EXPONENTS);
    return t;
}

// The layout of packed keys and dense indices for one product.
struct Layout {
    ProductShape shape{};
    int      nslots = 0;            // slots that are non-zero somewhere in a or b
    uint8_t  slot[MAX_VARIABLES]{};
    uint8_t  shift[MAX_VARIABLES]{};   // bit position of each slot's field in the key
    uint16_t top[MAX_VARIABLES]{};     // the largest exponent a product can have there
    uint64_t stride[MAX_VARIABLES]{};  // dense index weight of each slot
    int      degree_shift = 0;
    // A graded dense index puts the total degree (less the least possible) above the slots and
    // leaves out the last slot in use, whose exponent the degree then determines. Descending
    // index is then the monomial order itself, and a product of terms of equal degree (a
    // homogeneous product) needs a box no larger than one degree's monomials.
    bool     graded = false;
    uint64_t degree_stride = 0;
    int      min_degree_a = 0, min_degree_b = 0;
};

void measure(Poly p, int16_t* max_exp, int& max_degree, int& min_degree, bool& negative) {
    min_degree = INT32_MAX;
    for (const Term* t = p; t != nullptr; t = t->next) {
        int degree = 0;
        for (int i = 0; i < exps_span; ++i) {
            int16_t e = t->exps[static_cast<size_t>(i)];
            if (e < 0) negative = true;
            if (e > max_exp[i]) max_exp[i] = e;
            degree += e;
        }
        max_degree = std::max(max_degree, degree);
        min_degree = std::min(min_degree, degree);
    }
}

Layout plan(Poly a, Poly b) {
    Layout L;
    uint64_t na = poly_length(a), nb = poly_length(b);
    L.shape.products = na * nb;
    if (a == nullptr || b == nullptr) return L;
    int16_t max_a[MAX_VARIABLES]{}, max_b[MAX_VARIABLES]{};
    int deg_a = 0, deg_b = 0;
    bool negative = false;
    measure(a, max_a, deg_a, L.min_degree_a, negative);
    measure(b, max_b, deg_b, L.min_degree_b, negative);
    if (negative || deg_a + deg_b > 32767) return L;
    L.shape.exact = true;
    for (int i = 0; i < exps_span; ++i) {
        int top = max_a[i] + max_b[i];
        if (top == 0) continue;
        L.slot[L.nslots] = static_cast<uint8_t>(i);
        L.top[L.nslots] = static_cast<uint16_t>(top);
        ++L.nslots;
    }
    // Bits: the degree field on top, then slot fields from the most significant slot down.
    int bits = std::bit_width(static_cast<unsigned>(deg_a + deg_b));
    for (int k = 0; k < L.nslots; ++k) bits += std::bit_width(static_cast<unsigned>(L.top[k]));
    L.shape.packable = bits <= 64;
    int pos = 0;
    uint64_t box = 1;
    const uint64_t BOX_CAP = uint64_t{1} << 62;
    for (int k = L.nslots - 1; k >= 0; --k) {
        L.shift[k] = static_cast<uint8_t>(pos);
        pos += std::bit_width(static_cast<unsigned>(L.top[k]));
        L.stride[k] = box;
        uint64_t radix = uint64_t{L.top[k]} + 1;
        box = box > BOX_CAP / radix ? BOX_CAP : box * radix;
    }
    L.degree_shift = pos;
    L.shape.box = box;
    if (L.nslots > 0) {
        uint64_t lex = 1;  // the slots but the last
        for (int k = 0; k + 1 < L.nslots; ++k) {
            uint64_t radix = uint64_t{L.top[k]} + 1;
            lex = lex > BOX_CAP / radix ? BOX_CAP : lex * radix;
        }
        uint64_t degrees = static_cast<uint64_t>(deg_a + deg_b - L.min_degree_a - L.min_degree_b) + 1;
        uint64_t graded_box = lex > BOX_CAP / degrees ? BOX_CAP : lex * degrees;
        if (graded_box <= box) {
            L.graded = true;
            L.shape.box = graded_box;
            L.degree_stride = lex;
            uint64_t w = 1;
            for (int k = L.nslots - 2; k >= 0; --k) {
                L.stride[k] = w;
                w *= uint64_t{L.top[k]} + 1;
            }
            L.stride[L.nslots - 1] = 0;
        }
    }
    return L;
}

uint64_t pack(const Layout& L, const Exponents& e) {
    uint64_t key = 0;
    unsigned degree = 0;
    for (int k = 0; k < L.nslots; ++k) {
        unsigned v = static_cast<unsigned>(e[L.slot[k]]);
        degree += v;
        key |= uint64_t{v} << L.shift[k];
    }
    return key | uint64_t{degree} << L.degree_shift;
}

void unpack(const Layout& L, uint64_t key, Exponents& e) {
    for (int k = 0; k < L.nslots; ++k) {
        unsigned width = std::bit_width(static_cast<unsigned>(L.top[k]));
        uint64_t field = (key >> L.shift[k]) & ((uint64_t{1} << width) - 1);
        e[L.slot[k]] = static_cast<int16_t>(field);
    }
}

// Links terms in the order they are given.
struct ResultBuilder {
    Poly   head = nullptr;
    Term** link = &head;
    void append(Term* t) {
        *link = t;
        link = &t->next;
    }
};

// The row s*b as fresh nodes, sorted and without repeated monomials (zero products kept, the
// merge drops them).
Poly make_row(const Term* s, Poly b) {
    Poly row = nullptr;
    Term** link = &row;
    for (const Term* t = b; t != nullptr; t = t->next) {
        Term* n = term_take();
        n->next = nullptr;
        n->coef = wrap_mul(s->coef, t->coef);
        for (size_t i = 0; i < static_cast<size_t>(MAX_VARIABLES); ++i)
            n->exps[i] = wrap_add16(s->exps[i], t->exps[i]);
        *link = n;
        link = &n->next;
    }
    if (!is_sorted_strictly(row)) {  // an exponent or a degree wrapped: sort the row
        std::vector<Term*> terms;
        for (Term* t = row; t != nullptr; t = t->next) terms.push_back(t);
        row = canonical_from_terms(terms);
    }
    return row;
}

Poly mul_rows(Poly a, Poly b) {
    Poly result = nullptr;
    for (const Term* s = a; s != nullptr; s = s->next) {
        interrupt_poll();
        Poly row = make_row(s, b);
        merge_into(result, row);
    }
    return result;
}

// The dense index of a term of an operand whose least degree is min_degree.
uint64_t dense_index(const Layout& L, const Exponents& e, int min_degree) {
    uint64_t x = 0;
    int degree = 0;
    for (int k = 0; k < L.nslots; ++k) {
        int v = e[L.slot[k]];
        degree += v;
        x += static_cast<uint64_t>(v) * L.stride[k];
    }
    if (L.graded) x += static_cast<uint64_t>(degree - min_degree) * L.degree_stride;
    return x;
}

// The monomial of dense index x into a blank term.
void dense_exponents(const Layout& L, uint64_t x, Exponents& e) {
    if (!L.graded) {
        for (int k = 0; k < L.nslots; ++k) {
            e[L.slot[k]] = static_cast<int16_t>(x / L.stride[k]);
            x %= L.stride[k];
        }
        return;
    }
    int rest = static_cast<int>(x / L.degree_stride) + L.min_degree_a + L.min_degree_b;
    x %= L.degree_stride;
    for (int k = 0; k + 1 < L.nslots; ++k) {
        int v = static_cast<int>(x / L.stride[k]);
        x %= L.stride[k];
        e[L.slot[k]] = static_cast<int16_t>(v);
        rest -= v;
    }
    e[L.slot[L.nslots - 1]] = static_cast<int16_t>(rest);
}

Poly mul_dense(Poly a, Poly b, const Layout& L) {
    const size_t nb = poly_length(b);
    MemoryReservation work(L.shape.box * sizeof(uint32_t) + nb * (sizeof(uint64_t) + 4));
    std::vector<uint64_t> index_b(nb);
    std::vector<uint32_t> coef_b(nb);
    size_t j = 0;
    for (const Term* t = b; t != nullptr; t = t->next, ++j) {
        index_b[j] = dense_index(L, t->exps, L.min_degree_b);
        coef_b[j] = static_cast<uint32_t>(t->coef);
    }
    std::vector<uint32_t> sums(L.shape.box, 0u);
    uint32_t* acc = sums.data();
    for (const Term* s = a; s != nullptr; s = s->next) {
        interrupt_poll();
        uint32_t* row = acc + dense_index(L, s->exps, L.min_degree_a);
        const uint32_t c = static_cast<uint32_t>(s->coef);
        for (size_t m = 0; m < nb; ++m) row[index_b[m]] += c * coef_b[m];
    }
    ResultBuilder out;
    if (L.graded) {  // descending index is the monomial order
        for (uint64_t x = L.shape.box; x-- > 0;) {
            if ((x & 0xFFFFF) == 0) interrupt_poll();
            if (acc[x] == 0) continue;
            Term* t = blank_term(acc[x]);
            dense_exponents(L, x, t->exps);
            out.append(t);
        }
        return out.head;
    }
    // The non-zero sums, ordered by degree, then by index: a larger index has the larger
    // exponent in the lowest slot where two monomials differ.
    std::vector<uint64_t> order;
    for (uint64_t x = 0; x < L.shape.box; ++x) {
        if ((x & 0xFFFFF) == 0) interrupt_poll();
        if (acc[x] == 0) continue;
        uint64_t rest = x;
        uint64_t degree = 0;
        for (int k = 0; k < L.nslots; ++k) {
            degree += rest / L.stride[k];
            rest %= L.stride[k];
        }
        order.push_back(degree << 48 | x);  // the box is far below 2^48 entries
    }
    std::sort(order.begin(), order.end(), std::greater<uint64_t>());
    for (uint64_t key : order) {
        uint64_t x = key & ((uint64_t{1} << 48) - 1);
        Term* t = blank_term(acc[x]);
        dense_exponents(L, x, t->exps);
        out.append(t);
    }
    return out.head;
}

Poly mul_heap(Poly a, Poly b, const Layout& L) {
    size_t na = poly_length(a), nb = poly_length(b);
    if (na > nb) {  // the heap holds at most one entry per row: let a be the shorter operand
        std::swap(a, b);
        std::swap(na, nb);
    }
    MemoryReservation work((na + nb) * (sizeof(uint64_t) + 4) + na * 16);
    std::vector<uint64_t> key_a, key_b;
    std::vector<uint32_t> coef_a, coef_b;
    key_a.reserve(na);
    key_b.reserve(nb);
    for (const Term* t = a; t != nullptr; t = t->next) {
        key_a.push_back(pack(L, t->exps));
        coef_a.push_back(static_cast<uint32_t>(t->coef));
    }
    for (const Term* t = b; t != nullptr; t = t->next) {
        key_b.push_back(pack(L, t->exps));
        coef_b.push_back(static_cast<uint32_t>(t->coef));
    }
    ChainedHeap heap;
    heap.nodes.reserve(na);
    heap.insert(key_a[0] + key_b[0], 0, 0);
    ResultBuilder out;
    size_t steps = 0;
    while (!heap.empty()) {
        const uint64_t key = heap.top_key();
        uint32_t sum = 0;
        while (!heap.empty() && heap.top_key() == key) {
            if (heap.top_is_single() && heap.top_item().j + 1 < nb) {  // the common sparse case
                const ChainedHeap::Item p = heap.top_item();
                sum += coef_a[p.i] * coef_b[p.j];
                ++steps;
                heap.replace_top(key_a[p.i] + key_b[p.j + 1], p.i, p.j + 1);
                if (p.j == 0 && p.i + 1 < na) heap.insert(key_a[p.i + 1] + key_b[0], p.i + 1, 0);
                continue;
            }
            for (int32_t it = heap.pop(); it >= 0;) {
                const ChainedHeap::Item p = heap.take(it);
                sum += coef_a[p.i] * coef_b[p.j];
                ++steps;
                // Row i goes on with its next product; the first product of row i+1 is due once
                // the first of row i is out, since nothing in row i+1 can sort before it. Both
                // keys are below this one, so they never join the chain being walked.
                if (p.j + 1 < nb) heap.insert(key_a[p.i] + key_b[p.j + 1], p.i, p.j + 1);
                if (p.j == 0 && p.i + 1 < na) heap.insert(key_a[p.i + 1] + key_b[0], p.i + 1, 0);
            }
        }
        if (sum != 0) {
            Term* t = blank_term(sum);
            unpack(L, key, t->exps);
            out.append(t);
        }
        if (steps >= 4096) {
            steps = 0;
            interrupt_poll();
        }
    }
    return out.head;
}

// The rows merged through a heap of (row, column) pairs whose monomials are compared slot by
// slot over the slots in use: the same merge as mul_heap, for monomials that do not pack.
Poly mul_wide(Poly a, Poly b, const Layout& L) {
    size_t na = poly_length(a), nb = poly_length(b);
    if (na > nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    const size_t w = static_cast<size_t>(L.nslots);
    MemoryReservation work((na + nb) * (w * 2 + 8) + na * 8);
    std::vector<int16_t> exps_a(na * w), exps_b(nb * w);
    std::vector<int> degree_a(na), degree_b(nb);
    std::vector<uint32_t> coef_a(na), coef_b(nb);
    auto load = [&](Poly p, std::vector<int16_t>& e, std::vector<int>& deg, std::vector<uint32_t>& c) {
        size_t n = 0;
        for (const Term* t = p; t != nullptr; t = t->next, ++n) {
            int d = 0;
            for (size_t k = 0; k < w; ++k) {
                e[n * w + k] = t->exps[L.slot[k]];
                d += e[n * w + k];
            }
            deg[n] = d;
            c[n] = static_cast<uint32_t>(t->coef);
        }
    };
    load(a, exps_a, degree_a, coef_a);
    load(b, exps_b, degree_b, coef_b);
    struct Entry {
        uint32_t i, j;
    };
    // -1 when the product x sorts before y, 0 when the monomials are equal, 1 after.
    auto order = [&](const Entry& x, const Entry& y) {
        int dx = degree_a[x.i] + degree_b[x.j], dy = degree_a[y.i] + degree_b[y.j];
        if (dx != dy) return dx > dy ? -1 : 1;
        const int16_t* ax = &exps_a[x.i * w];
        const int16_t* bx = &exps_b[x.j * w];
        const int16_t* ay = &exps_a[y.i * w];
        const int16_t* by = &exps_b[y.j * w];
        for (size_t k = 0; k < w; ++k) {
            int ex = ax[k] + bx[k], ey = ay[k] + by[k];
            if (ex != ey) return ex > ey ? -1 : 1;
        }
        return 0;
    };
    auto later = [&](const Entry& x, const Entry& y) { return order(x, y) > 0; };
    std::vector<Entry> heap;
    heap.reserve(na);
    auto push = [&](Entry e) {
        heap.push_back(e);
        std::push_heap(heap.begin(), heap.end(), later);
    };
    push(Entry{0, 0});
    ResultBuilder out;
    Entry current{0, 0};
    uint32_t sum = 0;
    bool pending = false;
    auto settle = [&]() {
        if (!pending || sum == 0) return;
        Term* t = blank_term(sum);
        for (size_t k = 0; k < w; ++k)
            t->exps[L.slot[k]] = static_cast<int16_t>(exps_a[current.i * w + k] + exps_b[current.j * w + k]);
        out.append(t);
    };
    size_t steps = 0;
    while (!heap.empty()) {
        if ((++steps & 0xFFF) == 0) interrupt_poll();
        std::pop_heap(heap.begin(), heap.end(), later);
        const Entry e = heap.back();
        heap.pop_back();
        if (!pending || order(e, current) != 0) {
            settle();
            current = e;
            sum = 0;
            pending = true;
        }
        sum += coef_a[e.i] * coef_b[e.j];
        if (e.j + 1 < nb) push(Entry{e.i, e.j + 1});
        if (e.j == 0 && e.i + 1 < na) push(Entry{e.i + 1, 0});
    }
    settle();
    return out.head;
}

// The dense array pays for clearing and scanning its box; it is worth it when the box is not
// much larger than the number of products, and it is kept within 256 MiB.
constexpr uint64_t DENSE_MAX_BOX = uint64_t{1} << 26;
bool dense_pays(const ProductShape& s) {
    return s.box <= DENSE_MAX_BOX && s.box <= 16 * s.products + 4096;
}

}  // namespace

ProductShape product_shape(Poly a, Poly b) { return plan(a, b).shape; }

Poly mul_using(Poly a, Poly b, MulMethod method, MulMethod* used) {
    if (used != nullptr) *used = MulMethod::rows;
    if (a == nullptr || b == nullptr) return nullptr;
    if (method == MulMethod::rows) return mul_rows(a, b);
    Layout L = plan(a, b);
    if (method == MulMethod::automatic) {
        if (!L.shape.exact || a->next == nullptr || b->next == nullptr) method = MulMethod::rows;
        else if (dense_pays(L.shape)) method = MulMethod::dense;
        else if (L.shape.packable) method = MulMethod::heap;
        else method = MulMethod::wide;
    }
    if (method == MulMethod::dense && L.shape.exact && L.shape.box <= DENSE_MAX_BOX) {
        if (used != nullptr) *used = MulMethod::dense;
        return mul_dense(a, b, L);
    }
    if (method == MulMethod::heap && L.shape.packable) {
        if (used != nullptr) *used = MulMethod::heap;
        return mul_heap(a, b, L);
    }
    if (method == MulMethod::wide && L.shape.exact) {
        if (used != nullptr) *used = MulMethod::wide;
        return mul_wide(a, b, L);
    }
    return mul_rows(a, b);
}

Poly poly_mul(Poly a, Poly b) { return mul_using(a, b, MulMethod::automatic); }
