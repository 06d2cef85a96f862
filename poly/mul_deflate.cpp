// poly/mul_deflate.cpp: a product whose operands' exponents are all multiples of one stride g,
// formed on the exponents divided by g and multiplied back after.
//
// Dividing every lane (the degree's too) by one g maps the monomials of exact operands one to one
// and keeps their order: the degrees and the exponents compare as they did. Where the product's
// degrees stay at most 32767, multiplying back gives the same lanes as the product formed as
// written, so the two agree byte for byte. The methods then see the box of the deflated product,
// g^n times smaller in n variables: the dense runs and the transforms are as long as for the
// exponents written without the stride, and the heap's keys need fewer bits.
#include <bit>
#include <numeric>

#include "poly/engine.h"

uint32_t mul_stride(const Poly& a, const Poly& b) {
    uint32_t g = 0;
    for (const Poly* p : {&a, &b}) {
        const size_t words = static_cast<size_t>(p->length) * static_cast<size_t>(p->words);
        // From the last term up: the low exponents, which end the search soonest.
        for (size_t k = words; k-- > 0;) {
            const uint64_t w = p->exps[k];
            for (int shift = 0; shift < 64; shift += 16) {
                const uint32_t lane = static_cast<uint32_t>(w >> shift) & 0xFFFFu;
                if (lane == 0 || (g != 0 && lane % g == 0)) continue;
                g = std::gcd(g, lane);
                if (g == 1) return 1;
            }
        }
    }
    return g;
}

void poly_lanes_divide(Poly& out, const Poly& p, uint32_t g) {
    // g = 2^t times an odd u: a lane that is a multiple of g, shifted down by t, is a multiple of
    // u, and times u's inverse modulo 2^16 it is the exact quotient. The shift moves no set bit
    // from one lane into the next, since the low t bits of every lane are 0.
    const int t = std::countr_zero(g);
    const uint32_t u = g >> t;
    uint32_t inverse = u;  // Newton's steps: each doubles the bits of u * inverse = 1 that hold
    for (int k = 0; k < 4; ++k) inverse *= 2u - u * inverse;
    poly_reset(out, p.words, p.length);
    const size_t words = static_cast<size_t>(p.length) * static_cast<size_t>(p.words);
    for (size_t k = 0; k < words; ++k) out.exps[k] = lanes_times(p.exps[k] >> t, inverse & 0xFFFFu);
    std::copy(p.coefs, p.coefs + p.length, out.coefs);
    out.length = p.length;
    out.vars = p.vars;
}

void poly_lanes_multiply(Poly& p, uint32_t g) {
    const size_t words = static_cast<size_t>(p.length) * static_cast<size_t>(p.words);
    for (size_t k = 0; k < words; ++k) p.exps[k] = lanes_times(p.exps[k], g);
}
