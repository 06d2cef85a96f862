// poly/monomial.cpp: packing and unpacking monomials, and the lane checks that need a loop.
#include "poly/monomial.h"

#include <cstring>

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
    if (e[MAX_VARIABLES - 1] != 0) return monomial_words_for(top);
    --top;
    for (; top >= 4; top -= 4) {
        uint64_t four;
        std::memcpy(&four, e.data() + top - 4, sizeof four);
        if (four != 0) break;
    }
    while (top > 0 && e[static_cast<size_t>(top - 1)] == 0) --top;
    return monomial_words_for(top);
}

void monomial_set_degree(uint64_t* m, int words) {
    uint16_t sum = 0;
    for (int k = 1; k < 4 * words; ++k) sum = static_cast<uint16_t>(sum + static_cast<uint16_t>(monomial_lane(m, k)));
    monomial_set_lane(m, 0, static_cast<int16_t>(sum));
}

bool monomial_degree_consistent(const uint64_t* m, int words) {
    uint16_t sum = 0;
    for (int k = 1; k < 4 * words; ++k) sum = static_cast<uint16_t>(sum + static_cast<uint16_t>(monomial_lane(m, k)));
    return sum == static_cast<uint16_t>(monomial_degree(m));
}

int monomial_true_degree(const uint64_t* m, int words, bool& negative) {
    int sum = 0;  // at most 255 * 32767: no overflow
    for (int w = 0; w < words; ++w) {
        if (m[w] & LANE_TOPS) negative = true;
        for (int k = (w == 0 ? 1 : 0); k < 4; ++k) sum += static_cast<int16_t>(static_cast<uint16_t>(m[w] >> (48 - 16 * k)));
    }
    return sum;
}
