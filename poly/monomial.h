// poly/monomial.h: packed monomials.
//
// A monomial is a row of 64-bit words, each holding four 16-bit lanes, the most significant lane
// first. Lane 0 (the top of word 0) is the total degree, wrapped to 16 bits; lane 1 + k is the
// exponent of the k-th slot of its polynomial's variable set (with the full set, lane 1 + s is
// slot s). A polynomial's monomials all have the same number of words, as many as its lanes need
// (monomial_words_for), the lanes past the last one 0; the monomial 1 is all-zero words. Lanes
// hold signed 16-bit values in two's complement.
//
// The order: flipping the top bit of every lane (XOR LANE_TOPS) turns the signed lanes into
// unsigned ones with the same order, so comparing the flipped words one by one as unsigned
// numbers compares degree first, then slot 0, slot 1, ... each signed: the engine's order. The
// monomial whose flipped words are larger sorts first.
//
// Arithmetic: lanes add and subtract each modulo 2^16 with no carry into the next lane (SWAR),
// which is the engine's wrapping of exponents, and keeps the degree lane the wrapped sum of the
// slot lanes. Where no lane can wrap and none is negative (monomial_add_exact's contract), a
// plain 64-bit add gives the same words, and the raw words compare as the flipped ones do.
#pragma once
#include <cstddef>
#include <cstdint>

#include "poly/poly.h"

constexpr uint64_t LANE_TOPS = 0x8000800080008000u;  // the top bit of every lane
constexpr int MAX_WORDS = (1 + MAX_VARIABLES + 3) / 4;  // 64: the degree and all 255 slots

// Words a monomial needs to hold slots 0 .. slots-1.
constexpr int monomial_words_for(int slots) { return (1 + slots + 3) / 4; }

// The slot lanes p's words hold (its set's and the zero lanes after them), as the methods read them.
inline int poly_lanes(const Poly& p) { return 4 * p.words - 1 < MAX_VARIABLES ? 4 * p.words - 1 : MAX_VARIABLES; }
// Narrow monomials: eight 8-bit lanes per word, the most significant first, lane 0 the degree,
// lane 1 + k the k-th slot of the set; only where every lane, the degree's included, is 0 .. 255.
// Their raw words compare as unsigned numbers in the engine's order.
constexpr int NARROW_LANE_MAX = 255;  // the largest value an 8-bit lane holds
constexpr int narrow_words_for(int slots) { return (1 + slots + 7) / 8; }
constexpr int narrow_lane_shift(int lane) { return 56 - 8 * (lane % 8); }
inline int16_t narrow_lane(const uint64_t* m, int lane) {
    return static_cast<int16_t>(m[lane / 8] >> narrow_lane_shift(lane) & 0xFFu);
}
// The narrow monomial n in 16-bit lanes, into words words (at most twice n's words): each
// narrow word becomes two.
void monomial_from_narrow(const uint64_t* n, uint64_t* m, int words);
// Term t's monomial in 16-bit lanes: p's own words, or its 8-bit lanes widened into room (at
// least twice p's words; MAX_WORDS always do).
inline const uint64_t* poly_wide_monomial(const Poly& p, size_t t, uint64_t* room) {
    if (p.lane_bits == 16) return poly_monomial(p, t);
    monomial_from_narrow(poly_monomial(p, t), room, 2 * p.words);
    return room;
}
// The monomial m of words 16-bit words, every lane at most 255, in 8-bit lanes: narrow_words
// words into n (each two words of m become one).
void monomial_to_narrow(const uint64_t* m, int words, uint64_t* n, int narrow_words);

// The word and the shift of lane k (0 is the degree, 1 + s slot s).
constexpr int lane_word(int lane) { return lane / 4; }
constexpr int lane_shift(int lane) { return 48 - 16 * (lane % 4); }

inline int16_t monomial_lane(const uint64_t* m, int lane) {
    return static_cast<int16_t>(static_cast<uint16_t>(m[lane_word(lane)] >> lane_shift(lane)));
}
inline int16_t monomial_degree(const uint64_t* m) { return monomial_lane(m, 0); }
// The exponent of slot in a monomial of the given words; 0 for a slot past them.
inline int16_t monomial_exponent(const uint64_t* m, int words, int slot) {
    return slot + 1 < 4 * words ? monomial_lane(m, slot + 1) : int16_t{0};
}

// Calls f(k, e) for each slot lane 1 + k of m that is not 0, in lane order, k below slots (m
// laid out on a set of that many slots), e the exponent read as unsigned. Word by word, the zero
// lanes skipped: a term of a few of many variables costs its variables.
template <typename F>
inline void monomial_for_each_exponent(const uint64_t* m, int slots, F&& f) {
    const int words = monomial_words_for(slots);
    for (int w = 0; w < words; ++w) {
        uint64_t x = w == 0 ? m[0] & ~(uint64_t{0xFFFF} << lane_shift(0)) : m[w];  // not the degree
        while (x != 0) {
            const int lane = 4 * w + __builtin_clzll(x) / 16, shift = lane_shift(lane);
            if (lane > slots) return;
            f(lane - 1, static_cast<uint16_t>(x >> shift));
            x &= ~(uint64_t{0xFFFF} << shift);
        }
    }
}

inline void monomial_set_lane(uint64_t* m, int lane, int16_t v) {
    const int w = lane_word(lane), shift = lane_shift(lane);
    m[w] = (m[w] & ~(uint64_t{0xFFFF} << shift)) | static_cast<uint64_t>(static_cast<uint16_t>(v)) << shift;
}
// Sets the degree lane to the wrapped sum of the slot lanes (after slot lanes were changed).
void monomial_set_degree(uint64_t* m, int words);

// -1 when a sorts before b, 0 when equal, 1 after.
inline int monomial_compare(const uint64_t* a, const uint64_t* b, int words) {
    for (int w = 0; w < words; ++w) {
        const uint64_t x = a[w] ^ LANE_TOPS, y = b[w] ^ LANE_TOPS;
        if (x != y) return x > y ? -1 : 1;
    }
    return 0;
}
inline bool monomial_equal(const uint64_t* a, const uint64_t* b, int words) {
    for (int w = 0; w < words; ++w)
        if (a[w] != b[w]) return false;
    return true;
}
// Whether a and b agree in lanes 0 .. lanes-1 (the degree, then slots 0 .. lanes-2).
inline bool monomial_equal_lanes(const uint64_t* a, const uint64_t* b, int lanes) {
    const int whole = lanes / 4;
    for (int w = 0; w < whole; ++w)
        if (a[w] != b[w]) return false;
    if (lanes % 4 == 0) return true;
    const uint64_t mask = ~uint64_t{0} << (64 - 16 * (lanes % 4));  // the word's first lanes
    return ((a[whole] ^ b[whole]) & mask) == 0;
}
inline bool monomial_is_one(const uint64_t* m, int words) {
    for (int w = 0; w < words; ++w)
        if (m[w] != 0) return false;
    return true;
}

// Lane by lane, modulo 2^16: the low 15 bits of each lane add without reaching the next lane,
// and the top bit is the XOR of the two tops and the carry into it.
inline uint64_t lanes_add(uint64_t a, uint64_t b) {
    return ((a & ~LANE_TOPS) + (b & ~LANE_TOPS)) ^ ((a ^ b) & LANE_TOPS);
}
// The same for a - b: every lane of (a | tops) is at least 2^15 and every lane of (b & ~tops)
// below it, so no lane borrows from the next.
inline uint64_t lanes_sub(uint64_t a, uint64_t b) {
    return ((a | LANE_TOPS) - (b & ~LANE_TOPS)) ^ ((a ^ ~b) & LANE_TOPS);
}
inline void monomial_add(uint64_t* r, const uint64_t* a, const uint64_t* b, int words) {
    for (int w = 0; w < words; ++w) r[w] = lanes_add(a[w], b[w]);
}
inline void monomial_sub(uint64_t* r, const uint64_t* a, const uint64_t* b, int words) {
    for (int w = 0; w < words; ++w) r[w] = lanes_sub(a[w], b[w]);
}
// a + b when every lane of both is non-negative and every lane of the sum stays below 2^15.
inline void monomial_add_exact(uint64_t* r, const uint64_t* a, const uint64_t* b, int words) {
    for (int w = 0; w < words; ++w) r[w] = a[w] + b[w];
}

// The top bit of each lane is set where the lane of a is at least that of b, both signed.
inline uint64_t lanes_at_least(uint64_t a, uint64_t b) {
    const uint64_t x = a ^ LANE_TOPS, y = b ^ LANE_TOPS;  // unsigned, same order
    // Where the tops agree, the low 15 bits decide: (x | tops) - (y & ~tops) keeps the top bit
    // exactly when x's low bits are at least y's, and never borrows across lanes.
    const uint64_t low = (x | LANE_TOPS) - (y & ~LANE_TOPS);
    return ((x & ~y) | (~(x ^ y) & low)) & LANE_TOPS;
}
// Lane by lane, the larger and the smaller of a and b, the lanes read as unsigned 16-bit numbers
// (through the signed comparison of the lanes with their top bits flipped).
inline uint64_t lanes_max(uint64_t a, uint64_t b) {
    const uint64_t take_a = (lanes_at_least(a ^ LANE_TOPS, b ^ LANE_TOPS) >> 15) * 0xFFFF;
    return (a & take_a) | (b & ~take_a);
}
inline uint64_t lanes_min(uint64_t a, uint64_t b) {
    const uint64_t take_a = (lanes_at_least(a ^ LANE_TOPS, b ^ LANE_TOPS) >> 15) * 0xFFFF;
    return (b & take_a) | (a & ~take_a);
}
// d divides m: no slot of d exceeds m's (signed); the degree lane is not a slot.
inline bool monomial_divides(const uint64_t* m, const uint64_t* d, int words) {
    if ((lanes_at_least(m[0], d[0]) | 0x8000000000000000u) != LANE_TOPS) return false;
    for (int w = 1; w < words; ++w)
        if (lanes_at_least(m[w], d[w]) != LANE_TOPS) return false;
    return true;
}

// The lanes times n, each modulo 2^16 (the monomial to the power n).
uint64_t lanes_times(uint64_t a, uint32_t n);

// Packs e into words (its total degree computed, wrapped); every slot e holds past the words
// must be 0.
void monomial_pack(uint64_t* m, int words, const Exponents& e);
// Unpacks a monomial of the given words into all 255 slots.
void monomial_unpack(const uint64_t* m, int words, Exponents& e);
// Words the highest non-zero slot of e needs (1 for the monomial 1).
int  exponents_words(const Exponents& e);
// The same for monomials laid out on a variable set: lane 1 + k holds the k-th slot of vars, and
// every slot e holds outside vars must be 0.
void monomial_pack_vars(uint64_t* m, int words, const VarSet& vars, const Exponents& e);
void monomial_unpack_vars(const uint64_t* m, const VarSet& vars, Exponents& e);
// The slots e has a non-zero exponent of.
VarSet exponents_vars(const Exponents& e);
// Whether the degree lane is the wrapped sum of the slot lanes.
bool monomial_degree_consistent(const uint64_t* m, int words);
// The sum of the slot lanes as ints, unwrapped; with negative set when some lane (the degree's
// included) is negative.
int  monomial_true_degree(const uint64_t* m, int words, bool& negative);

// The OR of every word over n monomials of the given words, word by word, into any: the lanes
// that are non-zero somewhere, and for each lane a bound of its largest value with as many bits.
void monomials_or(const uint64_t* m, size_t n, int words, uint64_t* any);

// Compact keys --------------------------------------------------------------------------------
// Where every lane of the monomials met is known to stay non-negative and below a bound (exact
// operands of a division), a monomial packs tighter: only the lanes in use, each in as many bits
// as its bound needs with one guard bit above it, the fields in lane order from the top of the
// first word down and none split between two words. The degree lane leads, so keys compare as
// unsigned words, the first most significant, in the engine's order; the key of a product is the
// sum of the keys, word by word, as long as no field passes its bound; and d divides m exactly
// when m - d, word by word, leaves every guard bit clear (the lowest field that is short borrows
// into its own guard, and no field borrows while none is short).
constexpr int COMPACT_MAX_WORDS = 4;
struct CompactLayout {
    int      words = 0;       // of a key; 0 when the fields need more than COMPACT_MAX_WORDS
    int      lane_words = 1;  // of the monomials it packs
    int      fields = 0;
    uint16_t first_field[COMPACT_MAX_WORDS + 1]{};  // word w holds fields first_field[w] .. first_field[w+1]-1
    uint8_t  lane[1 + MAX_VARIABLES]{};   // field k holds lane lane[k]
    uint8_t  word[1 + MAX_VARIABLES]{};   // in word word[k] of the key,
    uint8_t  shift[1 + MAX_VARIABLES]{};  // from bit shift[k] up,
    uint16_t mask[1 + MAX_VARIABLES]{};   // as many bits as mask[k] has (the guard above them)
    uint64_t guards[COMPACT_MAX_WORDS]{};
};
// Lays out keys for monomials of lane_words words whose lane k never exceeds top[k] (a lane
// whose top is 0 is always 0 and has no field); top has 4 * lane_words entries.
void compact_layout(CompactLayout& L, int lane_words, const uint16_t* top);
// Packs n monomials, one after the other, into n keys of L.words words each.
void compact_pack(const CompactLayout& L, const uint64_t* m, size_t n, uint64_t* keys);
void compact_unpack(const CompactLayout& L, const uint64_t* key, uint64_t* m);  // m: L.lane_words words
inline bool compact_divides(const CompactLayout& L, const uint64_t* m, const uint64_t* d) {
    for (int w = 0; w < L.words; ++w)
        if ((m[w] - d[w]) & L.guards[w]) return false;
    return true;
}
