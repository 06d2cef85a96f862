// base/power_low32.cpp: the low 32 bits of a power: the double-precision power of
// power_of_double, truncated toward zero, as a two's-complement value (see base/arith.h).
#include "base/arith.h"

#include <cmath>

namespace {

// The low 32 bits of a finite double with an integral value. Below 2^63 its magnitude converts to
// a 64-bit integer exactly. From 2^63 on it is its 53-bit significand times 2^shift with a shift
// of 11 or more: the low 32 bits are those of the significand shifted, and none are left once
// the shift reaches 32 (every double from 2^84 on is a multiple of 2^32). A negative value
// gives the two's complement of its magnitude's bits.
uint32_t low32_of_integral(double d) {
    const double a = std::fabs(d);
    uint32_t low;
    if (a < 9223372036854775808.0) {
        low = static_cast<uint32_t>(static_cast<uint64_t>(a));
    } else {
        const uint64_t bits = bits_as<uint64_t>(a);
        const int shift = static_cast<int>(bits >> 52) - 1075;
        const uint64_t significand = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
        low = shift >= 32 ? 0u : static_cast<uint32_t>(significand << shift);  // the bits above 63 fall off
    }
    return d < 0 ? 0u - low : low;
}

}  // namespace

int32_t power_low32(int32_t v, int16_t e) {
    if (e == 0) return 1;
    const double d = power_of_double(static_cast<double>(v), e);
    if (!std::isfinite(d)) return 0;  // 1/0, or beyond the range of a double: no low bits to keep
    return static_cast<int32_t>(low32_of_integral(std::trunc(d)));
}
