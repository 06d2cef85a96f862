// poly/dense_index.cpp: the box of the dense methods (see dense_index.h).
#include "poly/dense_index.h"


namespace {

// Turns packed monomials into integers and back by mixed-radix arithmetic. For a DenseIndex, the
// layout call must come first, since the conversions multiply and divide by the strides it sets. A
// BlockLayout is measured, then cut; after that, keys and indices taken from the operands' terms
// are added, and block_base with block_fill or BlockFill turns the sums back into product
// monomials. Lane 0 holds the degree throughout, and slot s sits in lane s + 1.
constexpr uint64_t CAP = uint64_t{1} << 62;

// Saturates at CAP instead of wrapping, so a huge box still compares as huge. b must not be 0;
// callers pass a top or a span plus 1.
uint64_t times(uint64_t a, uint64_t b) { return a > CAP / b ? CAP : a * b; }

// ORs the value in, so the lane must still be 0. The cast to 16 bits keeps a negative v from
// spreading into the neighbouring lanes.
void set_lane(uint64_t* m, int lane, int v) {
    m[lane_word(lane)] |= static_cast<uint64_t>(static_cast<uint16_t>(v)) << lane_shift(lane);
}

}  // namespace

void dense_index_layout(DenseIndex& L, int min_degree, int max_degree, bool graded_only) {
    uint64_t plain = 1;
    for (int k = L.nslots - 1; k >= 0; --k) {
        L.stride[k] = plain;
        plain = times(plain, uint64_t{L.top[k]} + 1);
    }
    L.box = plain;
    L.graded = false;
    L.min_degree = min_degree;
    // With no slots the single index 0 stands for the constant; the graded code below would reach
    // stride[-1].
    if (L.nslots == 0) return;
    uint64_t lex = 1;  // the slots but the last
    for (int k = 0; k + 1 < L.nslots; ++k) lex = times(lex, uint64_t{L.top[k]} + 1);
    const uint64_t graded_box = times(lex, static_cast<uint64_t>(max_degree - min_degree) + 1);
    // A tie goes to the graded layout. With tops 2 and 3 the plain box is 3 * 4 = 12; degrees 0 to
    // 5 need 3 * 6 = 18 and stay plain, degrees 0 to 3 need 12 and become graded.
    if (!graded_only && graded_box > plain) return;
    L.graded = true;
    L.box = graded_box;
    L.degree_stride = lex;
    uint64_t w = 1;
    for (int k = L.nslots - 2; k >= 0; --k) {
        L.stride[k] = w;
        w = times(w, uint64_t{L.top[k]} + 1);
    }
    // A zero weight lets dense_index_of run over all the slots and still leave the last one out.
    L.stride[L.nslots - 1] = 0;
}

uint64_t dense_index_of(const DenseIndex& L, const uint64_t* m, int base_degree) {
    uint64_t x = 0;
    for (int k = 0; k < L.nslots; ++k) x += static_cast<uint64_t>(monomial_lane(m, L.slot[k] + 1)) * L.stride[k];
    if (L.graded) x += static_cast<uint64_t>(monomial_degree(m) - base_degree) * L.degree_stride;
    return x;
}

void dense_index_monomial(const DenseIndex& L, uint64_t x, uint64_t* m) {
    for (int w = 0; w < L.words; ++w) m[w] = 0;
    if (!L.graded) {
        int degree = 0;
        for (int k = 0; k < L.nslots; ++k) {
            const int v = static_cast<int>(x / L.stride[k]);
            x %= L.stride[k];
            set_lane(m, L.slot[k] + 1, v);
            degree += v;
        }
        set_lane(m, 0, degree);
        return;
    }
    // With tops 2 and 3 and degrees 0 to 3, degree_stride is 3: x = 7 gives degree 2, first
    // exponent 1, and 1 left for the last slot.
    const int degree = static_cast<int>(x / L.degree_stride) + L.min_degree;
    x %= L.degree_stride;
    int rest = degree;
    for (int k = 0; k + 1 < L.nslots; ++k) {
        const int v = static_cast<int>(x / L.stride[k]);
        x %= L.stride[k];
        set_lane(m, L.slot[k] + 1, v);
        rest -= v;
    }
    set_lane(m, L.slot[L.nslots - 1] + 1, rest);
    set_lane(m, 0, degree);
}

// Holds for the plain layout only: a graded one has a last stride of 0, which would be a division
// by zero here.
int dense_index_degree(const DenseIndex& L, uint64_t x) {
    int degree = 0;
    for (int k = 0; k < L.nslots; ++k) {
        degree += static_cast<int>(x / L.stride[k]);
        x %= L.stride[k];
    }
    return degree;
}

void block_layout_measure(BlockLayout& L, const Poly& a, const Poly& b) {
    L.words = a.words;
    const int words = a.words, slots = poly_lanes(a);
    const Poly* side[2] = {&a, &b};
    // Lane by lane over whole words: each operand's least and largest values.
    uint64_t low[2][MAX_WORDS], top[2][MAX_WORDS];
    for (int k = 0; k < 2; ++k) {
        for (int w = 0; w < words; ++w) {
            low[k][w] = ~uint64_t{0};
            top[k][w] = 0;
        }
        for (size_t t = 0; t < side[k]->length; ++t) {
            const uint64_t* m = poly_monomial(*side[k], t);
            for (int w = 0; w < words; ++w) {
                low[k][w] = lanes_min(low[k][w], m[w]);
                top[k][w] = lanes_max(top[k][w], m[w]);
            }
        }
    }
    // The lanes in use: every lane that some term of either operand has non-zero.
    uint64_t used[MAX_WORDS];
    // The maxima suffice: a lane's maximum is non-zero exactly when some term has it non-zero.
    for (int w = 0; w < words; ++w) used[w] = top[0][w] | top[1][w];
    int in_use[MAX_VARIABLES];
    int n = 0;
    for (int s = 0; s < slots; ++s)
        if (monomial_lane(used, s + 1) != 0) in_use[n++] = s + 1;
    // The degree takes the place of the last slot, so the count stays n. With lanes 1, 3 and 4 in
    // use, the ranked lanes are 0, 1, 3 and last_lane is 4.
    L.ranked = n;  // the degree, and the slots in use but the last
    L.last_lane = n > 0 ? in_use[n - 1] : -1;
    if (n == 0) return;
    L.lane[0] = 0;
    for (int r = 1; r < n; ++r) L.lane[r] = in_use[r - 1];
    for (int r = 0; r < n; ++r) {
        uint32_t high = 0;
        for (int k = 0; k < 2; ++k) {
            L.low[k][r] = static_cast<uint16_t>(monomial_lane(low[k], L.lane[r]));
            high += static_cast<uint16_t>(monomial_lane(top[k], L.lane[r]));
        }
        L.high[r] = high;
    }
}

bool block_layout_cut(BlockLayout& L, int outer) {
    L.outer = outer;
    int bits = 0;
    for (int r = outer - 1; r >= 0; --r) {  // the degree's field ends up the most significant
        const uint32_t span = L.high[r] - L.low[0][r] - L.low[1][r];
        // A high of 10 with lows 1 and 2 leaves a span of 7, hence 3 bits. Zero is set apart
        // because __builtin_clz(0) is undefined; such a lane takes no bits.
        const int width = span == 0 ? 0 : 32 - __builtin_clz(span);
        L.shift[r] = bits;
        L.mask[r] = (uint64_t{1} << width) - 1;
        bits += width;
    }
    L.key_bits = bits;
    uint64_t w = 1;
    for (int r = L.ranked - 1; r >= outer; --r) {
        L.stride[r] = w;
        w = times(w, uint64_t{L.high[r] - L.low[0][r] - L.low[1][r]} + 1);
    }
    L.box = w;
    return bits <= 64;
}

uint64_t block_key(const BlockLayout& L, const uint64_t* m, int side) {
    uint64_t key = 0;
    // Each value must be at least the low of its own side, or the unsigned difference wraps into
    // other fields. Two operands' fields add up to at most the span, so adding keys carries
    // nothing across.
    for (int r = 0; r < L.outer; ++r)
        key += static_cast<uint64_t>(static_cast<uint16_t>(monomial_lane(m, L.lane[r])) - L.low[side][r]) << L.shift[r];
    return key;
}

uint64_t block_index(const BlockLayout& L, const uint64_t* m, int side) {
    uint64_t x = 0;
    for (int r = L.outer; r < L.ranked; ++r)
        x += static_cast<uint64_t>(static_cast<uint16_t>(monomial_lane(m, L.lane[r])) - L.low[side][r]) * L.stride[r];
    return x;
}

void block_base(const BlockLayout& L, uint64_t key, uint64_t* m, int32_t& rest) {
    for (int w = 0; w < L.words; ++w) m[w] = 0;
    rest = 0;
    for (int r = 0; r < L.outer; ++r) {
        const int v = static_cast<int>(((key >> L.shift[r]) & L.mask[r]) + L.low[0][r] + L.low[1][r]);
        set_lane(m, L.lane[r], v);
        // Ranked lane 0 is the degree and is added, while exponents are taken off: degree 9 with
        // outer exponents 2 and 3 leaves 4.
        rest += r == 0 ? v : -v;
    }
}

void block_fill(const BlockLayout& L, const uint64_t* base, uint32_t x, int32_t rest, uint64_t* m) {
    for (int w = 0; w < L.words; ++w) m[w] = base[w];
    uint32_t rem = x;
    for (int r = L.outer; r < L.ranked; ++r) {
        // Index arithmetic is done in 32 bits, so the strides of the cut must fit in them.
        const uint32_t stride = static_cast<uint32_t>(L.stride[r]);
        const uint32_t digit = rem / stride;
        rem -= digit * stride;
        const int v = static_cast<int>(digit + L.low[0][r] + L.low[1][r]);
        set_lane(m, L.lane[r], v);
        rest += r == 0 ? v : -v;
    }
    set_lane(m, L.last_lane, rest);
}

namespace {

// Clears the lane before writing, unlike set_lane, because the copied monomial already has a value
// there.
void reset_lane(uint64_t* m, int lane, int v) {
    uint64_t& w = m[lane_word(lane)];
    w = (w & ~(uint64_t{0xFFFF} << lane_shift(lane))) | static_cast<uint64_t>(static_cast<uint16_t>(v)) << lane_shift(lane);
}

// The same for a monomial in 8-bit lanes (v at most 255).
void reset_narrow_lane(uint64_t* m, int lane, int v) {
    uint64_t& w = m[lane / 8];
    const int shift = narrow_lane_shift(lane);
    w = (w & ~(uint64_t{0xFF} << shift)) | static_cast<uint64_t>(static_cast<uint8_t>(v)) << shift;
}

}  // namespace

void block_fill_start(BlockFill& F, const BlockLayout& L, uint64_t key, int narrow_words) {
    // Only the pointer is kept, so the layout must outlive F and stay unchanged while the block is
    // written.
    F.L = &L;
    block_base(L, key, F.base, F.rest);
    F.started = false;
    F.narrow_words = narrow_words;
}

void block_fill_next(BlockFill& F, uint32_t x, uint64_t* m) {
    const BlockLayout& L = *F.L;
    const int r = L.ranked - 1;  // the innermost lane, of stride 1
    // The step is short when the innermost digit can drop without a borrow. With 5 values in that
    // lane, going from 13 (digit 3) to 11 is short, but from 11 (digit 1) to 9 is not.
    if (F.started && r >= L.outer && F.last - x <= F.digit) {
        const uint32_t d = F.last - x;
        F.digit -= d;
        // At a fixed degree the last slot gains what the innermost lane loses; when that lane is
        // the degree itself, the last slot falls with it.
        F.last_rest += r == 0 ? -static_cast<int32_t>(d) : static_cast<int32_t>(d);
        const int inner = static_cast<int>(F.digit + L.low[0][r] + L.low[1][r]);
        if (F.narrow_words) {  // the last monomial, in 8-bit lanes, with its two lanes changed
            // Reads the words just before m, so the output must be contiguous and the previous
            // monomial still in place.
            const uint64_t* prev = m - F.narrow_words;
            for (int w = 0; w < F.narrow_words; ++w) m[w] = prev[w];
            reset_narrow_lane(m, L.lane[r], inner);
            reset_narrow_lane(m, L.last_lane, F.last_rest);
        } else {
            const uint64_t* prev = m - L.words;
            for (int w = 0; w < L.words; ++w) m[w] = prev[w];
            reset_lane(m, L.lane[r], inner);
            reset_lane(m, L.last_lane, F.last_rest);
        }
        F.last = x;
        return;
    }
    // In 8-bit lanes the monomial is made in 16-bit ones in F.wide, then narrowed.
    uint64_t* wide = F.narrow_words ? F.wide : m;
    block_fill(L, F.base, x, F.rest, wide);
    F.started = true;
    F.last = x;
    if (r >= L.outer) {
        F.digit = x % static_cast<uint32_t>(L.high[r] - L.low[0][r] - L.low[1][r] + 1);
        // A lane past 32767 reads as negative here, which does no harm: the sums are cut back to
        // 16 bits when written, giving the same lane.
        F.last_rest = static_cast<int16_t>(monomial_lane(wide, L.last_lane));
    }
    if (F.narrow_words) monomial_to_narrow(wide, L.words, m, F.narrow_words);
}
