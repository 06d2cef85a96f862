// poly/dense_index.h: monomials of exact polynomials numbered in a box, for the dense methods.
//
// The box spans, for every slot in use, the exponents 0 .. top of that slot (mixed radix). A
// graded index puts the total degree (less the least possible) above the slots and leaves out
// the last slot in use, whose exponent the degree then determines: descending index is then the
// monomial order itself, and the box needs only the degrees that can occur. The plain index
// numbers the slots alone, the lowest slot most significant.
#pragma once
#include <cstdint>

#include "poly/monomial.h"

struct DenseIndex {
    int      words = 1;
    int      nslots = 0;               // slots in use, lowest first
    uint8_t  slot[MAX_VARIABLES]{};
    uint16_t top[MAX_VARIABLES]{};     // the largest exponent of each
    uint64_t stride[MAX_VARIABLES]{};  // the index weight of each
    bool     graded = false;
    uint64_t degree_stride = 0;
    int      min_degree = 0;           // the least degree the box holds (graded)
    uint64_t box = 1;                  // number of indices; saturates at 2^62
};

// Lays out the box for the slots and tops set in L, with degrees from min_degree to max_degree:
// graded when graded_only is set or when that gives the smaller box.
void dense_index_layout(DenseIndex& L, int min_degree, int max_degree, bool graded_only);
// The index of m, counting degrees from base_degree (two indices add as their monomials
// multiply when the two bases add up to L.min_degree).
uint64_t dense_index_of(const DenseIndex& L, const uint64_t* m, int base_degree);
// The monomial of index x into m (L.words words).
void dense_index_monomial(const DenseIndex& L, uint64_t x, uint64_t* m);
// The degree of index x in the plain layout.
int  dense_index_degree(const DenseIndex& L, uint64_t x);

// Blocks ---------------------------------------------------------------------------------------
// The box of a product of exact operands, cut into blocks (mul_dense). The lanes in use are
// ranked in the monomial order: the degree first, then the slots in use from the lowest. The
// last slot in use is not ranked: within a degree its exponent is the degree less the others'.
// The first `outer` ranked lanes name a block. Each less its least value in the operand, they are
// packed into one 64-bit key with fields just wide enough for the product, the degree's field the
// most significant: comparing two keys compares their blocks in the monomial order, and the key of
// a product of two terms is the sum of their keys. The other ranked lanes, each less its least
// value, index a dense array of `box` entries within the block (mixed radix, the first of them
// the most significant), in which descending index is the monomial order. A product's lanes are
// read as unsigned 16-bit numbers here: exact operands have no negative lane, and the lanes of
// their products stay below 2^16 even where they pass 32767.
constexpr int MAX_RANKED = MAX_VARIABLES;  // the degree and every slot but the last in use
struct BlockLayout {
    int      words = 1;
    int      ranked = 0;             // ranked lanes
    int      last_lane = -1;         // the lane of the last slot in use; -1 when only constants
    // Set for the ranked lanes 0 .. ranked-1 only (left unset beyond, being large):
    int      lane[MAX_RANKED];       // the monomial lane of each ranked lane
    uint32_t low[2][MAX_RANKED];     // the least value of each in operand 0 and in operand 1
    uint32_t high[MAX_RANKED];       // the largest value of each in the product
    int      outer = 0;              // ranked lanes 0 .. outer-1 name the block
    int      shift[MAX_RANKED];      // the field of each outer lane in the key
    uint64_t mask[MAX_RANKED];       // its width
    uint64_t stride[MAX_RANKED];     // the index weight of each inner lane
    int      key_bits = 0;           // bits the outer fields take
    uint64_t box = 1;                // entries of a block; saturates at 2^62
};

// Ranks the lanes of the product of a and b (exact, of the same width) and measures them; the
// layout is then cut with block_layout_cut.
void block_layout_measure(BlockLayout& L, const Poly& a, const Poly& b);
// Makes ranked lanes 0 .. outer-1 the block's key; false when their fields need more than 64 bits.
bool block_layout_cut(BlockLayout& L, int outer);
// The key and the index of a monomial of operand side (0 or 1), both counted from that operand's
// least values; a product's key and index are the sums of its factors'.
uint64_t block_key(const BlockLayout& L, const uint64_t* m, int side);
uint64_t block_index(const BlockLayout& L, const uint64_t* m, int side);
// The monomial of a product's block key: its outer lanes set, the others 0; rest receives what
// the outer lanes leave of the degree for the other slots (less the outer slots' exponents; when
// the degree is not an outer lane, the negated sum of the outer slots').
void block_base(const BlockLayout& L, uint64_t key, uint64_t* m, int32_t& rest);
// The product's monomial of index x in the block whose base and rest block_base gave: the base
// with the inner lanes and the last slot's lane set.
void block_fill(const BlockLayout& L, const uint64_t* base, uint32_t x, int32_t rest, uint64_t* m);
// The monomials of one block's indices taken in descending order, written one after the other:
// where only the innermost lane moved since the last index (as in most of a dense block), the
// last monomial with that lane and the last slot's changed, else block_fill's. With narrow_words
// set (a product whose every lane is at most 255, product_narrow_words), each is written in 8-bit
// lanes, in that many words.
struct BlockFill {
    const BlockLayout* L = nullptr;
    uint64_t base[MAX_WORDS];
    int32_t  rest = 0;
    bool     started = false;
    uint32_t last = 0, digit = 0;  // the last index, its innermost lane's digit
    int32_t  last_rest = 0;        // and what its last slot's lane got
    int      narrow_words = 0;     // 0: 16-bit lanes
    uint64_t wide[MAX_WORDS];      // in 8-bit lanes, where a monomial is made in 16-bit ones
};
void block_fill_start(BlockFill& F, const BlockLayout& L, uint64_t key, int narrow_words = 0);
// The monomial of index x into m, the words after those of the last index given in this block.
void block_fill_next(BlockFill& F, uint32_t x, uint64_t* m);
