// base/power_of_double.cpp: x^n in double precision, as the constants and the factor searches
// take their powers (see base/arith.h).
#include "base/arith.h"

double power_of_double(double x, int16_t n) {
    if (n == 0) return 1.0;
    const bool negative = n < 0;
    // The count as an unsigned magnitude: -32768 gives 32768, whose power is well defined.
    uint32_t count = negative ? 0u - static_cast<uint32_t>(static_cast<int32_t>(n)) : static_cast<uint32_t>(n);
    while ((count & 1u) == 0) {
        x = x * x;
        count >>= 1;
    }
    double y = x;
    for (;;) {
        count >>= 1;
        if (count == 0) break;
        x = x * x;
        if (count & 1u) y = y * x;
    }
    return negative ? 1.0 / y : y;
}
