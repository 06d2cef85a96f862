// base/arith.h: the arithmetic that more than one layer needs: the constants (nΠr) and the
// factor searches take the same powers, the prime tables and the searches the same inverses
// modulo 2^32, and the searches and the powers read the bits of doubles.
#pragma once
#include <cstdint>

// The bits of a value read as a type of the same size, as std::bit_cast gives them; the C++
// library of the WebAssembly build has no std::bit_cast, and both compilers have this built in.
template <typename To, typename From>
inline To bits_as(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

// x^n by repeated squaring in double precision; 1/x^-n for negative n (-32768 included).
double  power_of_double(double x, int16_t n);
// The low 32 bits of power_of_double(v, e) truncated toward zero, as a two's-complement value
// (beyond the range of a 64-bit integer, those of the double's exact integer value); 0 when the
// power is not finite.
int32_t power_low32(int32_t v, int16_t e);

// The inverse of an odd x modulo 2^32 by Newton's iteration: x is its own inverse modulo 8, and
// each step doubles the number of correct low bits (3, 6, 12, 24, 48).
constexpr uint32_t inverse_mod_2_32(uint32_t x) {
    uint32_t y = x;
    for (int i = 0; i < 4; ++i) y *= 2u - x * y;
    return y;
}
