// poly/poly.cpp: the life of a Poly's arrays (moving, growing, laying out on a set of variables,
// freeing) and reading its terms.
#include "poly/engine.h"

// Both arrays live in one block: the exponent words, then the coefficients.
namespace {

// The offset of the first coefficient when the block has room for `terms` terms: 3 terms of 2
// words put it at byte 48, and the whole block takes 60.
size_t exps_bytes(size_t terms, int words) { return terms * static_cast<size_t>(words) * sizeof(uint64_t); }
size_t block_bytes(size_t terms, int words) { return exps_bytes(terms, words) + terms * sizeof(int32_t); }

}  // namespace

Poly::Poly(Poly&& other) noexcept
    : exps(other.exps), coefs(other.coefs), length(other.length), alloc(other.alloc), words(other.words),
      vars(other.vars), lane_bits(other.lane_bits) {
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
        std::swap(vars, other.vars);
        std::swap(lane_bits, other.lane_bits);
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

void poly_fit_terms(Poly& p) {
    if (p.length == 0) {
        if (p.alloc > 0 && block_bytes(p.alloc, p.words) >= FIT_TERMS_FROM) poly_release(p);
        return;
    }
    size_t keep = p.length;  // the terms the block keeps room for
    const size_t bytes = block_bytes(p.alloc, p.words);
    if (bytes >= BLOCK_MAPPED_FROM && block_bytes(keep, p.words) < BLOCK_MAPPED_FROM) {
        const size_t term = block_bytes(1, p.words);
        keep = std::min(p.alloc, (BLOCK_MAPPED_FROM + term - 1) / term);
    }
    const size_t room = bytes - block_bytes(keep, p.words);
    if (room < FIT_TERMS_FROM || room < bytes / 16) return;
    // The coefficients move down behind the exponents of the room kept, then the block's tail
    // goes back.
    char* block = reinterpret_cast<char*>(p.exps);
    std::memmove(block + exps_bytes(keep, p.words), p.coefs, p.length * sizeof(int32_t));
    block = static_cast<char*>(block_realloc(block, bytes, block_bytes(keep, p.words)));
    p.exps = reinterpret_cast<uint64_t*>(block);
    p.coefs = reinterpret_cast<int32_t*>(block + exps_bytes(keep, p.words));
    p.alloc = keep;
}

void poly_reset(Poly& p, int words, size_t n) {
    if (words != p.words) {
        poly_release(p);
        p.words = words;
    }
    p.length = 0;
    p.lane_bits = 16;
    poly_fit_length(p, n);
}

namespace {

// p, in 8-bit lanes, in 16-bit lanes on the same set, into out.
void widen_into(Poly& out, const Poly& p) {
    poly_reset(out, monomial_words_for(p.vars.count()), p.length);
    const size_t from = static_cast<size_t>(p.words), to = static_cast<size_t>(out.words);
    for (size_t i = 0; i < p.length; ++i) {
        monomial_from_narrow(p.exps + i * from, out.exps + i * to, out.words);
        out.coefs[i] = p.coefs[i];
    }
    out.length = p.length;
    out.vars = p.vars;
}

// p, in 8-bit lanes, in 16-bit lanes on the same set, in its own block: the block grows to what
// the wide terms take (a mapped block keeps its pages), the coefficients move to their new place
// behind the wide exponents, and the terms widen from the last one down, each written at or
// above its narrow place, over narrow terms already widened. The most held at once is the wide
// polynomial, never the narrow one beside it.
void widen_lanes(Poly& p) {
    const int words = monomial_words_for(p.vars.count());
    const size_t n = p.length, from = static_cast<size_t>(p.words), to = static_cast<size_t>(words);
    const size_t old_bytes = block_bytes(p.alloc, p.words), new_bytes = block_bytes(n, words);
    if (n == 0) {
        poly_reset(p, words, 0);
        return;
    }
    char* block = reinterpret_cast<char*>(p.exps);
    const size_t old_coefs = exps_bytes(p.alloc, p.words);
    if (new_bytes > old_bytes) block = static_cast<char*>(block_realloc(block, old_bytes, new_bytes));
    // The wide exponents end where the coefficients start, at or past the end of the narrow ones.
    std::memmove(block + exps_bytes(n, words), block + old_coefs, n * sizeof(int32_t));
    uint64_t* exps = reinterpret_cast<uint64_t*>(block);
    uint64_t narrow[MAX_WORDS];
    for (size_t i = n; i-- > 0;) {
        std::memcpy(narrow, exps + i * from, from * sizeof(uint64_t));
        monomial_from_narrow(narrow, exps + i * to, words);
    }
    if (new_bytes < old_bytes) block = static_cast<char*>(block_realloc(block, old_bytes, new_bytes));
    p.exps = reinterpret_cast<uint64_t*>(block);
    p.coefs = reinterpret_cast<int32_t*>(block + exps_bytes(n, words));
    p.alloc = n;
    p.words = words;
    p.lane_bits = 16;
}

// Whether p's slots are the first slots of vars (which holds them): p's lanes are then where
// vars puts them.
bool vars_prefix(const VarSet& p, const VarSet& vars) {
    const int h = p.highest();
    for (int w = 0; w < 4; ++w) {
        const int below = h + 1 - 64 * w;  // the slots of word w up to h
        const uint64_t mask = below >= 64 ? ~uint64_t{0} : below <= 0 ? 0 : (uint64_t{1} << below) - 1;
        if ((vars.bits[w] & mask) != p.bits[w]) return false;
    }
    return true;
}

// p, in 16-bit lanes, laid out on vars into out.
void remap_into(Poly& out, const Poly& p, const VarSet& vars) {
    const int words = monomial_words_for(vars.count());
    poly_reset(out, words, p.length);
    out.vars = vars;
    const size_t from_w = static_cast<size_t>(p.words), w = static_cast<size_t>(words);
    if (vars_prefix(p.vars, vars)) {  // each lane keeps its place: only the words grow
        for (size_t i = 0; i < p.length; ++i) {
            std::memcpy(out.exps + i * w, p.exps + i * from_w, from_w * sizeof(uint64_t));
            std::memset(out.exps + i * w + from_w, 0, (w - from_w) * sizeof(uint64_t));
        }
    } else {
        uint8_t from[MAX_VARIABLES];
        const int lanes = vars_list(p.vars, from);
        int to[MAX_VARIABLES];
        for (int k = 0; k < lanes; ++k) to[k] = 1 + vars.rank(from[k]);
        for (size_t i = 0; i < p.length; ++i) {
            const uint64_t* m = poly_monomial(p, i);
            uint64_t* r = out.exps + i * w;
            for (size_t k = 0; k < w; ++k) r[k] = 0;
            r[0] = m[0] & (uint64_t{0xFFFF} << lane_shift(0));  // the degree stays
            for (int k = 0; k < lanes; ++k) {
                const uint64_t v = m[lane_word(k + 1)] >> lane_shift(k + 1) & 0xFFFFu;
                r[lane_word(to[k])] |= v << lane_shift(to[k]);
            }
        }
    }
    if (p.length > 0) std::memcpy(out.coefs, p.coefs, p.length * sizeof(int32_t));
    out.length = p.length;
}

}  // namespace

void poly_remap(Poly& p, const VarSet& vars) {
    if (p.lane_bits != 16) widen_lanes(p);
    if (vars == p.vars) return;
    const int words = monomial_words_for(vars.count());
    if (p.length == 0) {
        poly_reset(p, words, p.alloc);
        p.vars = vars;
        return;
    }
    if (words == p.words && vars_prefix(p.vars, vars)) {  // the lanes are in place already
        p.vars = vars;
        return;
    }
    Poly moved;
    remap_into(moved, p, vars);
    p = std::move(moved);
}

const Poly& poly_at_vars(const Poly& a, const VarSet& vars, Poly& spare) {
    if (a.lane_bits == 16) {
        // Lanes already in place serve as they are, even where a's own set names fewer slots.
        if (a.vars == vars || (a.words == monomial_words_for(vars.count()) && vars_prefix(a.vars, vars)))
            return a;
        remap_into(spare, a, vars);
        return spare;
    }
    widen_into(spare, a);
    poly_remap(spare, vars);
    return spare;
}

void poly_set_vars(Poly& p, const VarSet& vars) {
    if (p.length == 0) {
        poly_release(p);
        p.words = 1;
        p.vars = VarSet{};
        return;
    }
    p.vars = vars;
}

void poly_copy(Poly& d, const Poly& s) {
    if (&d == &s) return;
    poly_reset(d, s.words, s.length);
    d.vars = s.vars;
    d.lane_bits = s.lane_bits;
    if (s.length == 0) return;
    std::memcpy(d.exps, s.exps, exps_bytes(s.length, s.words));
    std::memcpy(d.coefs, s.coefs, s.length * sizeof(int32_t));
    d.length = s.length;
}

namespace {

int16_t lane_of(const Poly& p, size_t i, int lane) {
    return p.lane_bits == 8 ? narrow_lane(poly_monomial(p, i), lane) : monomial_lane(poly_monomial(p, i), lane);
}

}  // namespace

int16_t poly_exponent(const Poly& p, size_t i, int slot) {
    return p.vars.has(slot) ? lane_of(p, i, 1 + p.vars.rank(slot)) : int16_t{0};
}

int16_t poly_term_degree(const Poly& p, size_t i) { return lane_of(p, i, 0); }

bool poly_term_is_constant(const Poly& p, size_t i) { return monomial_is_one(poly_monomial(p, i), p.words); }

void poly_term_exponents(const Poly& p, size_t i, Exponents& out) {
    if (p.lane_bits == 16) {
        monomial_unpack_vars(poly_monomial(p, i), p.vars, out);
        return;
    }
    uint64_t m[MAX_WORDS];
    monomial_from_narrow(poly_monomial(p, i), m, monomial_words_for(p.vars.count()));
    monomial_unpack_vars(m, p.vars, out);
}

int poly_slots(const Poly& p) { return p.vars.highest() + 1; }

VarSet poly_vars_in_use(const Poly& p, VarSet* negative) {
    uint64_t any[MAX_WORDS];
    monomials_or(p.exps, p.length, p.words, any);
    uint8_t slot[MAX_VARIABLES];
    const int lanes = p.length == 0 ? 0 : vars_list(p.vars, slot);
    VarSet used;
    if (negative != nullptr) *negative = VarSet{};
    for (int k = 0; k < lanes; ++k) {
        const int16_t e = p.lane_bits == 8 ? narrow_lane(any, k + 1) : monomial_lane(any, k + 1);
        if (e != 0) used.add(slot[k]);
        if (e < 0 && negative != nullptr) negative->add(slot[k]);
    }
    return used;
}
