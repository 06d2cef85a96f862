// poly/poly.cpp: the life of a Poly's arrays (moving, growing, widening, freeing) and reading
// its terms.
#include "poly/engine.h"

// Both arrays live in one block: the exponent words, then the coefficients.
namespace {

// The offset of the first coefficient when the block has room for `terms` terms: 3 terms of 2
// words put it at byte 48, and the whole block takes 60.
size_t exps_bytes(size_t terms, int words) { return terms * static_cast<size_t>(words) * sizeof(uint64_t); }
size_t block_bytes(size_t terms, int words) { return exps_bytes(terms, words) + terms * sizeof(int32_t); }

}  // namespace

Poly::Poly(Poly&& other) noexcept
    : exps(other.exps), coefs(other.coefs), length(other.length), alloc(other.alloc), words(other.words) {
    // The block now has one owner; left in place, these pointers would let both destructors free
    // it.
    other.exps = nullptr;
    other.coefs = nullptr;
    other.length = other.alloc = 0;
}

Poly& Poly::operator=(Poly&& other) noexcept {
    if (this != &other) {
        // Freed first, so the swaps leave other an empty handle that keeps only this one's old
        // width.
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
    // The size is worked out again from alloc and words, so both must still describe the block
    // here.
    block_free(p.exps, block_bytes(p.alloc, p.words));
    p.exps = nullptr;
    p.coefs = nullptr;
    p.length = p.alloc = 0;
}

void poly_fit_length(Poly& p, size_t n) {
    if (n <= p.alloc) return;
    // The block grows (p is unchanged when it cannot), then the coefficients move up to their
    // new place behind the longer exponent array.
    char* block = static_cast<char*>(block_realloc(p.exps, block_bytes(p.alloc, p.words), block_bytes(n, p.words)));
    int32_t* coefs = reinterpret_cast<int32_t*>(block + exps_bytes(n, p.words));
    // The two ranges can overlap, hence memmove: growing from 4 to 5 one-word terms moves 16 bytes
    // from offset 32 to 40. The old offset follows from alloc, not length.
    if (p.length > 0) std::memmove(coefs, block + exps_bytes(p.alloc, p.words), p.length * sizeof(int32_t));
    p.exps = reinterpret_cast<uint64_t*>(block);
    p.coefs = coefs;
    p.alloc = n;
}

void poly_reset(Poly& p, int words, size_t n) {
    // The block's size and layout depend on words, so a new width needs a new block; at the same
    // width the old one is reused.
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
        // Zero lanes in the added words are exponents of 0, so each monomial and its degree stay
        // the same.
        std::memset(wide.exps + i * to + from, 0, (to - from) * sizeof(uint64_t));
        wide.coefs[i] = p.coefs[i];
    }
    wide.length = p.length;
    p = std::move(wide);
}

// The result refers to a or to spare, so it is valid only while that one lives unchanged.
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

// Four lanes per word, less the degree lane: 1 word holds 3 slots, 64 words hold 255.
int poly_slots(const Poly& p) { return 4 * p.words - 1 < MAX_VARIABLES ? 4 * p.words - 1 : MAX_VARIABLES; }
