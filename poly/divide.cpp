// poly/divide.cpp: division by leading terms with truncating coefficient division.
//
// The loop only ever looks at the leading term of the remainder: while the divisor's leading
// monomial D divides the remainder's leading monomial L and the remainder's leading coefficient
// is at least as large in magnitude as the divisor's, the quotient gains the term
// (lambda / delta) x^(L - D) and that multiple of the divisor is subtracted from the remainder.
// Without wrapping exponents every pass moves the leading monomial down the order, which lets
// the remainder live in a heap of rows or in a dense array instead of a list; with them the
// loop runs on the list, as written, and a bound on passes that do not move down ends cycles.
#include <algorithm>
#include <bit>
#include <vector>

#include "base/interrupt.h"
#include "base/texts.h"
#include "poly/engine.h"

namespace {

constexpr uint64_t DIVIDE_DENSE_MAX_BOX = uint64_t{1} << 24;  // 64 MiB of coefficients

// r -= kappa * x^E * d, as one merge.
void subtract_row(Poly& r, Poly d, int32_t kappa, const Exponents& E) {
    Poly row = nullptr;
    Term** link = &row;
    for (const Term* t = d; t != nullptr; t = t->next) {
        Term* n = term_take();
        n->next = nullptr;
        n->coef = wrap_mul(wrap_neg(t->coef), kappa);
        for (size_t i = 0; i < static_cast<size_t>(MAX_VARIABLES); ++i)
            n->exps[i] = wrap_add16(t->exps[i], E[i]);
        *link = n;
        link = &n->next;
    }
    if (!is_sorted_strictly(row)) {
        std::vector<Term*> terms;
        for (Term* t = row; t != nullptr; t = t->next) terms.push_back(t);
        row = canonical_from_terms(terms);
    }
    merge_into(r, row);
}

// The loop on a list remainder, valid for any operands.
Poly divide_list(Poly& r, Poly d) {
    Poly q = nullptr;
    const Exponents& D = d->exps;
    const int32_t delta = d->coef;
    Exponents L;
    exponents_copy(L, r->exps);
    long stalls = 0;
    for (;;) {
        interrupt_poll();
        if (!monomial_divides(L, D)) break;
        const int32_t lambda = r->coef;
        if (magnitude(lambda) >= magnitude(delta)) {
            Exponents E;
            for (size_t i = 0; i < static_cast<size_t>(MAX_VARIABLES); ++i) E[i] = wrap_sub16(L[i], D[i]);
            const int32_t kappa = wrap_div(lambda, delta);
            poly_add_term(q, kappa, E);
            subtract_row(r, d, kappa, E);
        }
        // A leading coefficient smaller in magnitude than the divisor's ends the division.
        if (wrap_div(lambda, delta) == 0 || r == nullptr) break;
        // Without wrapping the new leading monomial always sorts after the old one.
        if (monomial_compare(r->exps, L) <= 0 && ++stalls > DIVIDE_MAX_STALLS) break;
        exponents_copy(L, r->exps);
    }
    return q;
}

// Packed monomials for the heap division: the degree on top, then the slots in use, slot 0
// first. Every monomial that can appear has a degree at most that of the dividend's leading
// term, so each field is as wide as that degree needs.
struct DivLayout {
    bool     usable = false;
    int      nslots = 0;
    uint8_t  slot[MAX_VARIABLES]{};
    int      width = 0;  // bits of every slot field and of the degree field
    // The dense index: the degree (less the least one) above the slots but the last, each slot
    // with radix max_degree + 1; descending index is the monomial order.
    int      max_degree = 0, min_degree = 0;
    uint64_t box = 0;  // saturates
    uint64_t stride[MAX_VARIABLES]{};
    uint64_t degree_stride = 0;
};

DivLayout divide_plan(Poly r, Poly d) {
    DivLayout P;
    bool used[MAX_VARIABLES]{};
    int max_degree = 0;
    for (Poly p : {r, d}) {
        for (const Term* t = p; t != nullptr; t = t->next) {
            int degree = 0;
            for (int i = 0; i < exps_span; ++i) {
                int16_t e = t->exps[static_cast<size_t>(i)];
                if (e < 0) return P;
                if (e != 0) used[i] = true;
                degree += e;
            }
            if (degree > 32767) return P;
            max_degree = std::max(max_degree, degree);
        }
    }
    for (int i = 0; i < exps_span; ++i)
        if (used[i]) P.slot[P.nslots++] = static_cast<uint8_t>(i);
    P.width = std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(max_degree))));
    P.usable = (P.nslots + 1) * P.width <= 64;
    // Every monomial of the remainder has a degree between the least degree of the dividend and
    // divisor and the dividend's leading degree.
    P.max_degree = max_degree;
    P.min_degree = max_degree;
    for (Poly p : {r, d})
        for (const Term* t = p; t != nullptr; t = t->next)
            P.min_degree = std::min(P.min_degree, static_cast<int>(total_degree(t->exps)));
    const uint64_t CAP = uint64_t{1} << 62;
    const uint64_t radix = static_cast<uint64_t>(max_degree) + 1;
    uint64_t w = 1;
    for (int k = P.nslots - 2; k >= 0; --k) {
        P.stride[k] = w;
        w = w > CAP / radix ? CAP : w * radix;
    }
    P.degree_stride = w;
    const uint64_t degrees = static_cast<uint64_t>(max_degree - P.min_degree) + 1;
    P.box = w > CAP / degrees ? CAP : w * degrees;
    return P;
}

uint64_t pack(const DivLayout& P, const Exponents& e) {
    uint64_t key = 0;
    unsigned degree = 0;
    for (int k = 0; k < P.nslots; ++k) {
        unsigned v = static_cast<unsigned>(e[P.slot[k]]);
        degree += v;
        key = key << P.width | v;
    }
    return key | static_cast<uint64_t>(degree) << (P.nslots * P.width);
}

void unpack(const DivLayout& P, uint64_t key, Exponents& e) {
    const uint64_t mask = (uint64_t{1} << P.width) - 1;
    for (int k = P.nslots - 1; k >= 0; --k) {
        e[P.slot[k]] = static_cast<int16_t>(key & mask);
        key >>= P.width;
    }
}

// d's leading monomial divides m's: no field of d exceeds m's.
bool packed_divides(const DivLayout& P, uint64_t m, uint64_t d) {
    const uint64_t mask = (uint64_t{1} << P.width) - 1;
    for (int k = 0; k < P.nslots; ++k, m >>= P.width, d >>= P.width)
        if ((d & mask) > (m & mask)) return false;
    return true;
}

Term* packed_term(const DivLayout& P, uint32_t coef, uint64_t key) {
    Term* t = term_take();
    t->next = nullptr;
    t->coef = static_cast<int32_t>(coef);
    exponents_copy(t->exps, ZERO_EXPONENTS);
    unpack(P, key, t->exps);
    return t;
}

// The loop on a remainder that is the dividend's terms not yet reached plus, for each quotient
// term so far, the not yet reached terms of its multiple of the divisor's tail; a heap holds the
// next term of each of these rows. When the loop stops, the heap is drained into the remainder.
Poly divide_heap(Poly& r, Poly d, const DivLayout& P) {
    std::vector<uint64_t> key_r, key_d;
    std::vector<uint32_t> coef_r, coef_d;  // the divisor's coefficients negated
    for (const Term* t = r; t != nullptr; t = t->next) {
        key_r.push_back(pack(P, t->exps));
        coef_r.push_back(static_cast<uint32_t>(t->coef));
    }
    for (const Term* t = d; t != nullptr; t = t->next) {
        key_d.push_back(pack(P, t->exps));
        coef_d.push_back(0u - static_cast<uint32_t>(t->coef));
    }
    MemoryReservation work((key_r.size() + key_d.size()) * 12);
    const uint64_t D = key_d[0];
    const int32_t delta = d->coef;
    const uint32_t DIVIDEND = UINT32_MAX;  // the row of the dividend's own terms
    ChainedHeap heap;  // items: (quotient term row or DIVIDEND, index into divisor or dividend)
    std::vector<uint64_t> key_q;  // the quotient's monomials and coefficients, in order
    std::vector<uint32_t> coef_q;
    std::vector<ChainedHeap::Item> done;
    // Pops the remainder's leading term: the largest key, its coefficients summed; false when
    // the remainder is zero. Each row that gave a term goes on with its next one.
    size_t steps = 0;
    auto pop_leading = [&](uint64_t& key, uint32_t& coef) {
        while (!heap.empty()) {
            key = heap.top_key();
            coef = 0;
            done.clear();
            while (!heap.empty() && heap.top_key() == key) {
                for (int32_t it = heap.pop(); it >= 0;) {
                    ChainedHeap::Item e = heap.take(it);
                    coef += e.i == DIVIDEND ? coef_r[e.j] : coef_q[e.i] * coef_d[e.j];
                    done.push_back(e);
                }
            }
            steps += done.size();
            if (steps >= 4096) {
                steps = 0;
                interrupt_poll();
            }
            for (const ChainedHeap::Item& e : done) {
                if (e.i == DIVIDEND) {
                    if (e.j + 1 < key_r.size()) heap.insert(key_r[e.j + 1], DIVIDEND, e.j + 1);
                } else if (e.j + 1 < key_d.size()) {
                    heap.insert(key_q[e.i] + key_d[e.j + 1], e.i, e.j + 1);
                }
            }
            if (coef != 0) return true;
        }
        return false;
    };
    heap.insert(key_r[0], DIVIDEND, 0);
    uint64_t L = 0;
    uint32_t lambda = 0;
    bool remainder_left = pop_leading(L, lambda);  // always true: r is not zero
    while (remainder_left) {
        if (!packed_divides(P, L, D)) break;
        const int32_t l = static_cast<int32_t>(lambda);
        if (magnitude(l) < magnitude(delta)) break;
        const int32_t kappa = wrap_div(l, delta);
        key_q.push_back(L - D);
        coef_q.push_back(static_cast<uint32_t>(kappa));
        if (key_d.size() > 1)
            heap.insert(key_q.back() + key_d[1], static_cast<uint32_t>(key_q.size() - 1), 1);
        lambda -= static_cast<uint32_t>(kappa) * static_cast<uint32_t>(delta);
        if (lambda != 0) break;  // what is left of the leading term is below the divisor's
        remainder_left = pop_leading(L, lambda);
    }
    // The quotient, its terms found in descending order.
    Poly q = nullptr;
    Term** qlink = &q;
    for (size_t k = 0; k < key_q.size(); ++k) {
        *qlink = packed_term(P, coef_q[k], key_q[k]);
        qlink = &(*qlink)->next;
    }
    // The remainder: the leading term where the loop stopped, then the rest of the heap.
    Poly rest = nullptr;
    Term** rlink = &rest;
    if (remainder_left) {
        *rlink = packed_term(P, lambda, L);
        rlink = &(*rlink)->next;
        uint64_t key;
        uint32_t coef;
        while (pop_leading(key, coef)) {
            *rlink = packed_term(P, coef, key);
            rlink = &(*rlink)->next;
        }
    }
    poly_release(r);
    r = rest;
    return q;
}

uint64_t dense_index(const DivLayout& P, const Exponents& e) {
    uint64_t x = 0;
    int degree = 0;
    for (int k = 0; k < P.nslots; ++k) {
        int v = e[P.slot[k]];
        degree += v;
        if (k + 1 < P.nslots) x += static_cast<uint64_t>(v) * P.stride[k];
    }
    return x + static_cast<uint64_t>(degree - P.min_degree) * P.degree_stride;
}

void dense_exponents(const DivLayout& P, uint64_t x, Exponents& e) {
    int rest = static_cast<int>(x / P.degree_stride) + P.min_degree;
    x %= P.degree_stride;
    for (int k = 0; k + 1 < P.nslots; ++k) {
        int v = static_cast<int>(x / P.stride[k]);
        x %= P.stride[k];
        e[P.slot[k]] = static_cast<int16_t>(v);
        rest -= v;
    }
    e[P.slot[P.nslots - 1]] = static_cast<int16_t>(rest);
}

// The loop on a remainder held as coefficients in an array indexed by monomial. The leading
// monomial only ever moves down the order, so the search for it is one downward sweep of the
// array over the whole division.
Poly divide_dense(Poly& r, Poly d, const DivLayout& P) {
    const size_t nd = poly_length(d);
    MemoryReservation work(P.box * sizeof(uint32_t) + nd * 12);
    std::vector<uint32_t> acc(P.box, 0u);
    for (const Term* t = r; t != nullptr; t = t->next) acc[dense_index(P, t->exps)] = static_cast<uint32_t>(t->coef);
    std::vector<uint64_t> index_d;
    std::vector<uint32_t> coef_d;  // negated
    for (const Term* t = d; t != nullptr; t = t->next) {
        index_d.push_back(dense_index(P, t->exps));
        coef_d.push_back(0u - static_cast<uint32_t>(t->coef));
    }
    const int32_t delta = d->coef;
    Poly q = nullptr;
    Term** qlink = &q;
    uint64_t x = dense_index(P, r->exps);
    bool remainder_left = true;
    Exponents L;
    exponents_copy(L, ZERO_EXPONENTS);
    for (uint64_t sweep = 0;; ++sweep) {
        if ((sweep & 0xFFF) == 0) interrupt_poll();
        if (acc[x] == 0) {  // not the leading term any more: look further down
            if (x == 0) {
                remainder_left = false;
                break;
            }
            --x;
            continue;
        }
        dense_exponents(P, x, L);
        if (!monomial_divides(L, d->exps)) break;
        const int32_t lambda = static_cast<int32_t>(acc[x]);
        if (magnitude(lambda) < magnitude(delta)) break;
        const int32_t kappa = wrap_div(lambda, delta);
        Term* t = term_take();
        t->next = nullptr;
        t->coef = kappa;
        exponents_copy(t->exps, ZERO_EXPONENTS);
        for (int k = 0; k < P.nslots; ++k) {
            size_t i = P.slot[k];
            t->exps[i] = static_cast<int16_t>(L[i] - d->exps[i]);
        }
        *qlink = t;
        qlink = &t->next;
        uint32_t* row = acc.data() + (x - index_d[0]);
        const uint32_t k32 = static_cast<uint32_t>(kappa);
        for (size_t j = 0; j < nd; ++j) row[index_d[j]] += k32 * coef_d[j];
        if (acc[x] != 0) break;  // what is left of the leading term is below the divisor's
    }
    Poly rest = nullptr;
    Term** rlink = &rest;
    if (remainder_left) {
        for (uint64_t y = x + 1; y-- > 0;) {
            if ((y & 0xFFFFF) == 0) interrupt_poll();
            if (acc[y] == 0) continue;
            Term* t = term_take();
            t->next = nullptr;
            t->coef = static_cast<int32_t>(acc[y]);
            exponents_copy(t->exps, ZERO_EXPONENTS);
            dense_exponents(P, y, t->exps);
            *rlink = t;
            rlink = &t->next;
        }
    }
    poly_release(r);
    r = rest;
    return q;
}

}  // namespace

Poly divide_using(Poly& r, Poly d, DivMethod method, DivMethod* used) {
    if (used != nullptr) *used = DivMethod::list;
    if (d == nullptr) {
        report_error(MSG_DIVISION_BY_ZERO);
        return nullptr;  // r stays the dividend
    }
    if (r == nullptr) return nullptr;
    if (method != DivMethod::list) {
        // A few terms are divided faster on the list than the others can be set up.
        bool worth_it = method != DivMethod::automatic || (d->next != nullptr && poly_length(r) > 8);
        if (worth_it) {
            DivLayout P = divide_plan(r, d);
            bool dense = P.usable && P.nslots > 0 && P.box <= DIVIDE_DENSE_MAX_BOX;
            if (method == DivMethod::automatic)
                dense = dense && P.box <= 64 * (poly_length(r) + poly_length(d)) + 65536;
            if (dense && method != DivMethod::heap) {
                if (used != nullptr) *used = DivMethod::dense;
                return divide_dense(r, d, P);
            }
            if (P.usable && method != DivMethod::dense) {
                if (used != nullptr) *used = DivMethod::heap;
                return divide_heap(r, d, P);
            }
        }
    }
    return divide_list(r, d);
}

Poly poly_divide(Poly& r, Poly d) { return divide_using(r, d, DivMethod::automatic); }

Poly poly_quotient(Poly a, Poly b) {
    Poly work = nullptr;
    poly_copy(work, a);
    Poly q = poly_divide(work, b);
    poly_release(work);
    return q;
}

Poly poly_remainder(Poly a, Poly b) {
    Poly work = nullptr;
    poly_copy(work, a);
    Poly q = poly_divide(work, b);
    poly_release(q);
    return work;
}
