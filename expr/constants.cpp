// expr/constants.cpp: the functions behind the constants 5!, 2^10, 5Ｐ2, 2Π10, 5Ｃ2, 5Ｈ2 and 4Ｄ.
// Every value is the one the plain loops give modulo 2^32; the loops take shortcuts that keep
// the value: a running product that is 0 modulo 2^32 stays 0, so it may stop there.
#include <cmath>

#include "expr/scan.h"
#include "interp/interrupt.h"

int32_t factorial(int32_t n) {
    // The product of any 34 consecutive integers is divisible by 34!, hence by 2^32: the loop
    // reaches 0 after at most 34 factors.
    uint32_t f = 1;
    while (n > 1 && f != 0) {
        f *= static_cast<uint32_t>(n);
        --n;
    }
    return static_cast<int32_t>(f);
}

int32_t integer_power(int32_t n, uint16_t k) {
    // Squaring gives the same product modulo 2^32 as k multiplications.
    uint32_t base = static_cast<uint32_t>(n);
    uint32_t f = 1;
    for (unsigned count = k; count != 0; count >>= 1) {
        if (count & 1u) f *= base;
        base *= base;
    }
    return static_cast<int32_t>(f);
}

int32_t falling_product(int32_t n, int32_t r) {
    // r factors n, n-1, ... (wrapping). Any 34 consecutive of them multiply to 0 modulo 2^32,
    // so the loop stops after at most 34 steps.
    uint32_t f = 1;
    uint32_t factor = static_cast<uint32_t>(n);
    for (uint32_t count = static_cast<uint32_t>(r); count != 0 && f != 0; --count) {
        f *= factor;
        --factor;
    }
    return static_cast<int32_t>(f);
}

int32_t binomial(int32_t n, int32_t r) {
    // Step i: f = (f * (n - i + 1)) mod 2^32, then f = f / i (unsigned, truncating).
    const uint32_t steps = static_cast<uint32_t>(r);
    const uint32_t c = static_cast<uint32_t>(n) + 1u;  // n + 1 modulo 2^32: step i multiplies by c - i
    constexpr uint32_t HALF = 0x80000000u;
    uint32_t f = 1;
    const uint32_t literal_steps = steps < HALF ? steps : HALF;
    for (uint32_t i = 1; i <= literal_steps && f != 0; ++i) {
        f = (f * (c - i)) / i;
        if ((i & 0xFFFFu) == 0) interrupt_poll();
    }
    if (steps <= HALF || f == 0) return static_cast<int32_t>(f);
    // From step 2^31 + 1 on, f is below (2^32 - 1) / i < 2, so it is 0 or 1, and with f = 1 step i
    // gives 1 exactly when the multiplier m = (c - i) mod 2^32 is at least i. For i <= c that
    // needs i <= c/2 < 2^31, never; for i > c, m = c + 2^32 - i, and m >= i means
    // i <= (c + 2^32) / 2. So f stays 1 to the last step only if the first of these steps
    // lies above c and the last one is at most (c + 2^32) / 2.
    const uint64_t last_kept = (static_cast<uint64_t>(c) + (uint64_t{1} << 32)) / 2;
    const bool stays = HALF + 1u > c && steps <= last_kept;
    return stays ? 1 : 0;
}

int32_t derangement(int16_t n) {
    if (n < 0) return 0;  // no arrangement of a negative number of things
    if (n == 0) return 1; // the empty arrangement fixes nothing
    uint32_t before = 1;  // D(0), which makes D(2) = 1 * (D(1) + D(0)) hold
    uint32_t now = 0;     // D(1)
    for (int k = 2; k <= n; ++k) {
        uint32_t next = static_cast<uint32_t>(k - 1) * (now + before);
        before = now;
        now = next;
    }
    return static_cast<int32_t>(now);
}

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

int32_t repeated_permutation(int32_t n, int16_t r) {
    const double power = power_of_double(static_cast<double>(n), r);
    if (!std::isfinite(power)) return 0;
    // fmod of an integral double by 2^32 is exact and lies strictly between -2^32 and 2^32, so it
    // converts to a 64-bit integer safely; within the 64-bit range it equals the low 32 bits of
    // the plain truncation, and beyond it, those of the double's exact integer value.
    const double low = std::fmod(std::trunc(power), 4294967296.0);
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(low)));
}
