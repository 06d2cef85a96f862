// poly/pow.cpp: non-negative integer powers by repeated squaring. The product of n copies of p
// does not depend on the order of the multiplications, so squaring gives the same polynomial.
#include "base/texts.h"
#include "poly/poly.h"

Poly poly_pow(Poly p, int16_t n) {
    Poly result = nullptr;
    if (n < 0) {  // a count of 32768 to 65535 read as signed: no such power, treated as a count of 0
        report_error(MSG_BAD_NUMBER);
        n = 0;
    }
    poly_add_term(result, 1, ZERO_EXPONENTS);
    if (n == 0) return result;
    Poly base = nullptr;
    poly_copy(base, p);
    unsigned count = static_cast<unsigned>(n);
    for (;;) {
        if (count & 1u) {
            Poly next = poly_mul(result, base);
            poly_release(result);
            result = next;
        }
        count >>= 1;
        if (count == 0) break;
        Poly square = poly_mul(base, base);
        poly_release(base);
        base = square;
    }
    poly_release(base);
    return result;
}
