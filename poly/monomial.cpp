// poly/monomial.cpp: packing and unpacking monomials, and the lane checks that need a loop.
#include "poly/monomial.h"

#include <cstring>

// Each lane is multiplied on its own in 32 bits and cut back to 16, so nothing carries into a
// neighbour. Reading the lane as unsigned still suits negative exponents, because the low 16 bits
// come out the same: -1 is 0xFFFF, times 3 is 0x2FFFD, and the kept 0xFFFD is -3.
uint64_t lanes_times(uint64_t a, uint32_t n) {
    uint64_t r = 0;
    for (int shift = 0; shift < 64; shift += 16) {
        const uint32_t lane = static_cast<uint32_t>(a >> shift) & 0xFFFFu;
        r |= static_cast<uint64_t>((lane * n) & 0xFFFFu) << shift;  // uint32_t: wraps, no overflow
    }
    return r;
}

void monomial_pack(uint64_t* m, int words, const Exponents& e) {
    uint16_t degree = 0;
    for (int w = 0; w < words; ++w) m[w] = 0;
    const int slots = 4 * words - 1 < MAX_VARIABLES ? 4 * words - 1 : MAX_VARIABLES;
    for (int s = 0; s < slots; ++s) {
        // The cast to unsigned comes before the widening to 64 bits: a negative exponent widened
        // as signed would fill the higher lanes with ones through the OR.
        const uint16_t v = static_cast<uint16_t>(e[static_cast<size_t>(s)]);
        if (v == 0) continue;
        degree = static_cast<uint16_t>(degree + v);
        m[lane_word(s + 1)] |= static_cast<uint64_t>(v) << lane_shift(s + 1);
    }
    m[0] |= static_cast<uint64_t>(degree) << lane_shift(0);
}

void monomial_unpack(const uint64_t* m, int words, Exponents& e) {
    e = ZERO_EXPONENTS;
    const int lanes = 4 * words < MAX_VARIABLES + 1 ? 4 * words : MAX_VARIABLES + 1;
    for (int k = 1; k < lanes; ++k) e[static_cast<size_t>(k - 1)] = monomial_lane(m, k);
}

int exponents_words(const Exponents& e) {
    // Four slots at a time from the top (slot 254 alone first): most monomials use the lowest
    // few slots only.
    int top = MAX_VARIABLES;
    // 255 is not a multiple of four, so after this slot the blocks of four run down from 254 and
    // leave slots 0 and 1 to the last loop.
    if (e[MAX_VARIABLES - 1] != 0) return monomial_words_for(top);
    --top;
    for (; top >= 4; top -= 4) {
        uint64_t four;
        // memcpy reads four exponents as one word without any alignment or aliasing demands on the
        // array.
        std::memcpy(&four, e.data() + top - 4, sizeof four);
        if (four != 0) break;
    }
    while (top > 0 && e[static_cast<size_t>(top - 1)] == 0) --top;
    // top is now one past the highest non-zero slot. With slot 2 highest it is 3 and one word is
    // enough; with slot 3 highest it is 4, and the degree lane pushes the count to two words.
    return monomial_words_for(top);
}

void monomial_set_degree(uint64_t* m, int words) {
    uint16_t sum = 0;
    // The unsigned 16-bit sum wraps to the same bits as adding the signed exponents modulo 2^16,
    // so the degree stays in step with lanes_add.
    for (int k = 1; k < 4 * words; ++k) sum = static_cast<uint16_t>(sum + static_cast<uint16_t>(monomial_lane(m, k)));
    monomial_set_lane(m, 0, static_cast<int16_t>(sum));
}

bool monomial_degree_consistent(const uint64_t* m, int words) {
    uint16_t sum = 0;
    for (int k = 1; k < 4 * words; ++k) sum = static_cast<uint16_t>(sum + static_cast<uint16_t>(monomial_lane(m, k)));
    return sum == static_cast<uint16_t>(monomial_degree(m));
}

int monomial_true_degree(const uint64_t* m, int words, bool& negative) {
    int sum = 0;  // at most MAX_VARIABLES * 32768 in magnitude: no overflow
    for (int w = 0; w < words; ++w) {
        // The flag is only raised here, never cleared, so the caller must set it to false first.
        if (m[w] & LANE_TOPS) negative = true;
        for (int k = (w == 0 ? 1 : 0); k < 4; ++k) sum += static_cast<int16_t>(static_cast<uint16_t>(m[w] >> (48 - 16 * k)));
    }
    return sum;
}

void monomials_or(const uint64_t* m, size_t n, int words, uint64_t* any) {
    if (words == 1) {  // the common case, kept apart so that the loop vectorises
        uint64_t x = 0;
        for (size_t i = 0; i < n; ++i) x |= m[i];
        any[0] = x;
        return;
    }
    const size_t w = static_cast<size_t>(words);
    for (size_t k = 0; k < w; ++k) any[k] = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < w; ++k) any[k] |= m[i * w + k];
}

// Fields are handed out from the top bit of each word downwards. Tops 5, 3, 0, 2 need 3, 2, none
// and 2 bits: the shifts become 60, 57 and 54, with the guards at bits 63, 59 and 56.
void compact_layout(CompactLayout& L, int lane_words, const uint16_t* top) {
    L.lane_words = lane_words;
    L.fields = 0;
    L.words = 0;
    for (uint64_t& g : L.guards) g = 0;
    int word = 0, free_bits = 64;  // below the fields placed so far in that word
    L.first_field[0] = 0;
    for (int lane = 0; lane < 4 * lane_words; ++lane) {
        // The skip also keeps zero away from __builtin_clz, whose result is undefined for it.
        if (top[lane] == 0) continue;
        const int bits = 32 - __builtin_clz(top[lane]);  // 1 .. 16
        if (bits + 1 > free_bits) {
            if (++word == COMPACT_MAX_WORDS) {
                // Fields and guards already placed stay filled in, so words must be tested before
                // anything else in L is used.
                L.words = 0;  // does not fit
                return;
            }
            L.first_field[word] = static_cast<uint16_t>(L.fields);
            free_bits = 64;
        }
        free_bits -= bits + 1;
        const int k = L.fields++;
        L.lane[k] = static_cast<uint8_t>(lane);
        L.word[k] = static_cast<uint8_t>(word);
        L.shift[k] = static_cast<uint8_t>(free_bits);
        L.mask[k] = static_cast<uint16_t>((1u << bits) - 1);
        L.guards[word] |= uint64_t{1} << (free_bits + bits);
    }
    // Even with every top 0 this gives one word, so a count of 0 remains free to mean failure.
    L.words = word + 1;
    // Closes the field range of the last word and gives the unused words empty ranges.
    for (int w = L.words; w <= COMPACT_MAX_WORDS; ++w) L.first_field[w] = static_cast<uint16_t>(L.fields);
}

void compact_pack(const CompactLayout& L, const uint64_t* m, size_t n, uint64_t* keys) {
    const size_t lane_words = static_cast<size_t>(L.lane_words), words = static_cast<size_t>(L.words);
    for (size_t t = 0; t < n * words; ++t) keys[t] = 0;
    // A field at a time over all the monomials: one shift pattern a loop, which vectorises.
    for (int f = 0; f < L.fields; ++f) {
        const size_t from = static_cast<size_t>(lane_word(L.lane[f])), to = L.word[f];
        const int down = lane_shift(L.lane[f]), up = L.shift[f];
        // The value is not cut to the field's mask: a lane above the top given to compact_layout
        // would spill into its guard bit and beyond.
        for (size_t t = 0; t < n; ++t) keys[t * words + to] |= ((m[t * lane_words + from] >> down) & 0xFFFFu) << up;
    }
}

void compact_unpack(const CompactLayout& L, const uint64_t* key, uint64_t* m) {
    for (int w = 0; w < L.lane_words; ++w) m[w] = 0;
    for (int k = 0; k < L.fields; ++k) {
        // The mask drops the guard and the fields above; lanes without a field keep the 0 set at
        // the start.
        const uint64_t v = (key[L.word[k]] >> L.shift[k]) & L.mask[k];
        m[lane_word(L.lane[k])] |= v << lane_shift(L.lane[k]);
    }
}

// Clearing the lowest set bit each round yields the slots in ascending order, the order in which
// lanes are assigned; slots needs room for one entry per member.
int vars_list(const VarSet& v, uint8_t* slots) {
    int n = 0;
    for (int w = 0; w < 4; ++w)
        for (uint64_t b = v.bits[w]; b != 0; b &= b - 1) slots[n++] = static_cast<uint8_t>(64 * w + __builtin_ctzll(b));
    return n;
}

void monomial_pack_vars(uint64_t* m, int words, const VarSet& vars, const Exponents& e) {
    uint16_t degree = 0;
    for (int w = 0; w < words; ++w) m[w] = 0;
    // The lane advances for each member of vars, even where its exponent is 0. With vars {2, 65},
    // slot 2 goes to lane 1 and slot 65 to lane 2.
    int lane = 1;
    for (int w = 0; w < 4; ++w)
        for (uint64_t b = vars.bits[w]; b != 0; b &= b - 1, ++lane) {
            const uint16_t v = static_cast<uint16_t>(e[static_cast<size_t>(64 * w + __builtin_ctzll(b))]);
            degree = static_cast<uint16_t>(degree + v);
            m[lane_word(lane)] |= static_cast<uint64_t>(v) << lane_shift(lane);
        }
    m[0] |= static_cast<uint64_t>(degree) << lane_shift(0);
}

// No word count is passed: m must hold a lane for each member of vars.
void monomial_unpack_vars(const uint64_t* m, const VarSet& vars, Exponents& e) {
    e = ZERO_EXPONENTS;
    int lane = 1;
    for (int w = 0; w < 4; ++w)
        for (uint64_t b = vars.bits[w]; b != 0; b &= b - 1, ++lane)
            e[static_cast<size_t>(64 * w + __builtin_ctzll(b))] = monomial_lane(m, lane);
}

VarSet exponents_vars(const Exponents& e) {
    VarSet v;
    // Four slots at a time: most monomials have few variables.
    for (int s = 0; s + 4 <= MAX_VARIABLES; s += 4) {
        uint64_t four;
        std::memcpy(&four, e.data() + s, sizeof four);
        if (four == 0) continue;
        for (int k = 0; k < 4; ++k)
            if (e[static_cast<size_t>(s + k)] != 0) v.add(s + k);
    }
    for (int s = MAX_VARIABLES / 4 * 4; s < MAX_VARIABLES; ++s)
        if (e[static_cast<size_t>(s)] != 0) v.add(s);
    return v;
}

namespace {

// Four 16-bit lanes of at most 255 each into four bytes, the first still the most significant.
uint64_t four_lanes_narrowed(uint64_t x) {
    // Neighbouring lanes close up in two steps: 0x00AA00BB00CC00DD becomes 0x0000AABB0000CCDD,
    // then 0xAABBCCDD. A lane above 255 would leak into its neighbour.
    x = (x | x >> 8) & 0x0000FFFF0000FFFFu;
    return (x | x >> 16) & 0xFFFFFFFFu;
}

}  // namespace

void monomial_to_narrow(const uint64_t* m, int words, uint64_t* n, int narrow_words) {
    for (int w = 0; w < narrow_words; ++w) {
        // With an odd number of words the last narrow word has no second half to read, and its low
        // four lanes become 0.
        const uint64_t low = 2 * w + 1 < words ? four_lanes_narrowed(m[2 * w + 1]) : 0;
        n[w] = four_lanes_narrowed(m[2 * w]) << 32 | low;
    }
}

// Even words come from the upper half of a narrow word, odd ones from the lower. n and m must not
// overlap, since writing m[0] would destroy the half that m[1] still needs.
void monomial_from_narrow(const uint64_t* n, uint64_t* m, int words) {
    for (int w = 0; w < words; ++w) {
        // Four bytes spread to four 16-bit lanes, the first still the most significant.
        uint64_t x = w % 2 ? n[w / 2] & 0xFFFFFFFFu : n[w / 2] >> 32;
        x = (x | x << 16) & 0x0000FFFF0000FFFFu;
        m[w] = (x | x << 8) & 0x00FF00FF00FF00FFu;
    }
}
