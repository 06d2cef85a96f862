// numtheory/prime_factor_command.cpp: "s:", the prime factorization of one number.
// The line is "n = p1^k1 * p2 * ...": the primes increasing, "^k" only when k > 1. Numbers up
// to 2 print nothing at all.
#include <charconv>

#include "base/ascii.h"
#include "base/output.h"
#include "numtheory/numtheory.h"

void prime_factor_command(const char* text) {
    uint32_t n = ascii_read_number(text);
    if (n <= 2) return;
    PrimeFactorization f;
    prime_factorize(n, f);
    // At most 9 distinct primes: 10 + 3 + 9 * (10 + 3 + 3) + 1 bytes.
    constexpr size_t ROOM = 192;
    char* start = out_reserve(ROOM);
    char* end = start + ROOM;
    char* p = std::to_chars(start, end, n).ptr;
    *p++ = ' ';
    *p++ = '=';
    *p++ = ' ';
    for (int i = 0; i < f.count; ++i) {
        p = std::to_chars(p, end, f.prime[i]).ptr;
        if (f.exponent[i] > 1) {
            *p++ = '^';
            p = std::to_chars(p, end, unsigned{f.exponent[i]}).ptr;
        }
        if (i + 1 < f.count) {
            *p++ = ' ';
            *p++ = '*';
            *p++ = ' ';
        }
    }
    *p++ = '\n';
    out_commit(static_cast<size_t>(p - start));
}
