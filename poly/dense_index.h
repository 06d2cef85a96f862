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
