// poly/poly.cpp: the life of a Poly's arrays (moving, growing, widening, freeing) and reading
// its terms.
#include "poly/engine.h"

namespace {

size_t exps_bytes(size_t terms, int words) { return terms * static_cast<size_t>(words) * sizeof(uint64_t); }

}  // namespace

Poly::Poly(Poly&& other) noexcept
    : exps(other.exps), coefs(other.coefs), length(other.length), alloc(other.alloc), words(other.words) {
    other.exps = nullptr;
    other.coefs = nullptr;
    other.length = other.alloc = 0;
}

Poly& Poly::operator=(Poly&& other) noexcept {
    if (this != &other) {
        poly_release(*this);
        std::swap(exps, other.exps);
        std::swap(coefs, other.coefs);
        std::swap(length, other.length);
        std::swap(alloc, other.alloc);
        std::swap(words, other.words);
    }
    return *this;
}

Poly::~Poly() { poly_release(*this); }

void poly_release(Poly& p) {
    block_free(p.exps, exps_bytes(p.alloc, p.words));
    block_free(p.coefs, p.alloc * sizeof(int32_t));
    p.exps = nullptr;
    p.coefs = nullptr;
    p.length = p.alloc = 0;
}

void poly_fit_length(Poly& p, size_t n) {
    if (n <= p.alloc) return;
    // The new coefficients first, so that p is unchanged when either block cannot be had.
    int32_t* coefs = static_cast<int32_t*>(block_alloc(n * sizeof(int32_t)));
    try {
        p.exps = static_cast<uint64_t*>(block_realloc(p.exps, exps_bytes(p.alloc, p.words), exps_bytes(n, p.words)));
    } catch (...) {
        block_free(coefs, n * sizeof(int32_t));
        throw;
    }
    if (p.length > 0) std::memcpy(coefs, p.coefs, p.length * sizeof(int32_t));
    block_free(p.coefs, p.alloc * sizeof(int32_t));
    p.coefs = coefs;
    p.alloc = n;
}

void poly_reset(Poly& p, int words, size_t n) {
    if (words != p.words) {
        poly_release(p);
        p.words = words;
    }
    p.length = 0;
    poly_fit_length(p, n);
}

void poly_widen(Poly& p, int words) {
    if (words <= p.words) return;
    Poly wide;
    poly_reset(wide, words, p.length);
    const size_t from = static_cast<size_t>(p.words), to = static_cast<size_t>(words);
    for (size_t i = 0; i < p.length; ++i) {
        std::memcpy(wide.exps + i * to, p.exps + i * from, from * sizeof(uint64_t));
        std::memset(wide.exps + i * to + from, 0, (to - from) * sizeof(uint64_t));
        wide.coefs[i] = p.coefs[i];
    }
    wide.length = p.length;
    p = std::move(wide);
}

const Poly& poly_at_width(const Poly& a, int words, Poly& spare) {
    if (a.words >= words) return a;
    poly_copy(spare, a);
    poly_widen(spare, words);
    return spare;
}

void poly_copy(Poly& d, const Poly& s) {
    if (&d == &s) return;
    poly_reset(d, s.words, s.length);
    if (s.length == 0) return;
    std::memcpy(d.exps, s.exps, exps_bytes(s.length, s.words));
    std::memcpy(d.coefs, s.coefs, s.length * sizeof(int32_t));
    d.length = s.length;
}

int16_t poly_exponent(const Poly& p, size_t i, int slot) { return monomial_exponent(poly_monomial(p, i), p.words, slot); }

int16_t poly_term_degree(const Poly& p, size_t i) { return monomial_degree(poly_monomial(p, i)); }

bool poly_term_is_constant(const Poly& p, size_t i) { return monomial_is_one(poly_monomial(p, i), p.words); }

void poly_term_exponents(const Poly& p, size_t i, Exponents& out) { monomial_unpack(poly_monomial(p, i), p.words, out); }

int poly_slots(const Poly& p) { return 4 * p.words - 1 < MAX_VARIABLES ? 4 * p.words - 1 : MAX_VARIABLES; }
