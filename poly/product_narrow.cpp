// poly/product_narrow.cpp: whether a product comes in 8-bit lanes.
#include "poly/engine.h"

// Takes the OR of each operand's monomials as a per-lane upper bound, and gives 0 once two bounds
// sum past the narrow limit.
int product_narrow_words(const Poly& a, const Poly& b) {
    if (a.words < 2 || a.length == 0 || b.length == 0) return 0;  // one word either way
    uint64_t any_a[MAX_WORDS], any_b[MAX_WORDS];
    monomials_or(a.exps, a.length, a.words, any_a);
    monomials_or(b.exps, b.length, b.words, any_b);
    for (int lane = 0; lane < 4 * a.words; ++lane) {
        // Exponents 1 and 2 OR to 3: the bound may overshoot, never undershoot. A lane of -1 reads
        // as 65535, too large for 8 bits.
        const uint32_t top = static_cast<uint32_t>(static_cast<uint16_t>(monomial_lane(any_a, lane))) +
                             static_cast<uint16_t>(monomial_lane(any_b, lane));
        if (top > NARROW_LANE_MAX) return 0;
    }
    return narrow_words_for(poly_lanes(a));
}
