// tests/unit/support/smallest_divisor.cpp: the plain divisor test, by odd trial divisors up to
// the square root plus one.
#include "smallest_divisor.h"

#include <cmath>

uint32_t smallest_divisor(uint32_t n) {
    if (n < 2) return 0;
    if (n % 2 == 0) return 2;
    // Below 2^32 the double holds n exactly and its square root is below 65536, so the truncation
    // is in range.
    uint32_t r = static_cast<uint32_t>(std::sqrt(static_cast<double>(n)));
    for (uint32_t d = 3; d <= r + 1; d += 2)
        if (n % d == 0) return d;
    return 1;
}
