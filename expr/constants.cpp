// expr/constants.cpp: the functions behind the constants 5!, 2^10, 5Ｐ2, 2Π10, 5Ｃ2, 5Ｈ2 and 4Ｄ.
// Every value is the one the plain loops give modulo 2^32; the loops take shortcuts that keep
// the value: a running product that is 0 modulo 2^32 stays 0, so it may stop there.
#include "base/arith.h"
#include "base/interrupt.h"
#include "expr/scan.h"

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

// Step i of the binomial loop, from f = f(i-1): (f * (c - i)) mod 2^32, divided by i, where c = n + 1.
//
// Written literally the loop may run 2^32 steps, so it takes two shortcuts that keep every value.
// First, once f is 0 it stays 0. Second, a run of steps in which f repeats with a period p (at
// most BINOMIAL_PERIOD_MAX) is skipped at once: for one step j taking F to G, the product
// F * (c - j) modulo 2^32 equals A - F * j with A = (that product) + F * j, and later steps of the
// same period class j' = j + p, j + 2p, ... keep taking F to G exactly while j' <= A / (F + G),
// because then A - F * j' lies in 0 .. 2^32 - 1 (no other wrap) and floor(A / j') = F + G.
// The run ends at the first step that leaves this bound in any class.
namespace {

constexpr uint64_t BINOMIAL_PERIOD_MAX = 16;
constexpr uint64_t BINOMIAL_HISTORY = 32;  // 2 * BINOMIAL_PERIOD_MAX values, a power of two

}  // namespace

int32_t binomial(int32_t n, int32_t r) {
    const uint64_t steps = static_cast<uint32_t>(r);
    const uint32_t c = static_cast<uint32_t>(n) + 1u;
    uint32_t history[BINOMIAL_HISTORY];  // history[j % 16]: f after step j; f(0) = 1
    auto at = [&history](uint64_t j) -> uint32_t& { return history[j & (BINOMIAL_HISTORY - 1)]; };
    uint32_t f = 1;
    at(0) = 1;
    uint32_t since_poll = 0;  // steps computed one by one since the last interrupt_poll
    for (uint64_t i = 1; i <= steps && f != 0; ++i) {
        f = (f * (c - static_cast<uint32_t>(i))) / static_cast<uint32_t>(i);
        at(i) = f;
        if (++since_poll == 0x10000u) {
            since_poll = 0;
            interrupt_poll();
        }
        if (f == 0) break;
        for (uint64_t p = 1; p <= BINOMIAL_PERIOD_MAX && 2 * p <= i; ++p) {
            bool periodic = true;  // f(j) = f(j - p) for the last p steps
            for (uint64_t j = i; j > i - p && periodic; --j) periodic = at(j) == at(j - p);
            if (!periodic) continue;
            const uint64_t base = i - p + 1;  // the steps base .. i form one period
            uint64_t first_off = UINT64_MAX;  // the first later step that leaves the run
            for (uint64_t j = base; j <= i; ++j) {
                const uint64_t from = at(j - 1);
                const uint64_t to = at(j);
                const uint64_t product = static_cast<uint32_t>(static_cast<uint32_t>(from) * (c - static_cast<uint32_t>(j)));
                const uint64_t bound = (product + from * j) / (from + to);  // at least j
                const uint64_t off = j + ((bound - j) / p + 1) * p;
                if (off < first_off) first_off = off;
            }
            const uint64_t last = first_off - 1 < steps ? first_off - 1 : steps;
            if (last > i) {
                uint32_t cycle[BINOMIAL_PERIOD_MAX];
                for (uint64_t k = 0; k < p; ++k) cycle[k] = at(base + k);
                // The history from here on holds the run's values, all of them true values.
                const uint64_t fill_from = last >= base + BINOMIAL_HISTORY ? last - BINOMIAL_HISTORY + 1 : base;
                for (uint64_t j = fill_from; j <= last; ++j) at(j) = cycle[(j - base) % p];
                f = at(last);
                i = last;
            }
            break;
        }
    }
    return static_cast<int32_t>(f);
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

int32_t repeated_permutation(int32_t n, int16_t r) { return power_low32(n, r); }
