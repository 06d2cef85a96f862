// numtheory/prime_sieve.cpp: a segmented sieve of Eratosthenes over odd numbers.
// Each segment starts as a copy of a pattern that has the multiples of 3, 5, 7, 11, 13 and 17
// struck out already (it repeats every 3*5*7*11*13*17 = 255255 odd numbers); then every base
// prime from 19 up to the square root of the range's end strikes its odd multiples, beginning at
// its square or at the range's start. A base prime remembers where it stopped, so each segment
// costs its own length plus one pass over the base primes.
#include <algorithm>
#include <cstring>

#include "numtheory/numtheory.h"
#include "base/small_primes.h"

namespace {

constexpr size_t PATTERN_SLOTS = 3 * 5 * 7 * 11 * 13 * 17;
constexpr size_t PATTERN_PRIMES = 6;  // 3 ... 17, the first entries of the small-prime table

const uint8_t* pattern() {
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> v(PATTERN_SLOTS, 1);
        for (uint32_t p : {3u, 5u, 7u, 11u, 13u, 17u})
            // slot j is 2j+1, a multiple of p when j = (p-1)/2 modulo p
            for (size_t j = (p - 1) / 2; j < PATTERN_SLOTS; j += p) v[j] = 0;
        return v;
    }();
    return bytes.data();
}

}  // namespace

void prime_sieve_start(PrimeSieve& s, uint32_t low, uint32_t high) {
    uint64_t first_odd = uint64_t{low} | 1;
    uint64_t last_odd = high % 2 == 1 ? uint64_t{high} : uint64_t{high} - 1;  // high 0: below 1
    s.first_slot = first_odd / 2;
    s.end_slot = high == 0 || first_odd > last_odd ? s.first_slot : last_odd / 2 + 1;
    s.next_slot = s.first_slot;
    s.length = 0;
    s.flags.assign(SIEVE_SEGMENT_SLOTS + 8, 0);
    s.base.clear();
    s.multiple.clear();
    if (s.end_slot == s.first_slot) return;
    const SmallPrimes& t = SMALL_PRIMES;
    for (size_t i = PATTERN_PRIMES; i < ODD_PRIMES_BELOW_65536; ++i) {
        uint64_t p = t.prime[i];
        if (p * p > last_odd) break;
        uint64_t m = std::max(p * p, (first_odd + p - 1) / p * p);
        if (m % 2 == 0) m += p;
        s.base.push_back(static_cast<uint32_t>(p));
        s.multiple.push_back(static_cast<uint32_t>(m / 2));  // below 2^31 + 2^16
    }
}

bool prime_sieve_next(PrimeSieve& s) {
    uint64_t start = s.next_slot;
    if (start >= s.end_slot) {
        s.length = 0;
        return false;
    }
    size_t length =
        static_cast<size_t>(std::min<uint64_t>(SIEVE_SEGMENT_SLOTS, s.end_slot - start));
    uint8_t* flags = s.flags.data();

    const uint8_t* pat = pattern();
    size_t offset = static_cast<size_t>(start % PATTERN_SLOTS);
    for (size_t done = 0; done < length;) {
        size_t n = std::min(length - done, PATTERN_SLOTS - offset);
        std::memcpy(flags + done, pat + offset, n);
        done += n;
        offset = 0;
    }
    std::memset(flags + length, 0, (8 - length % 8) % 8);
    // The pattern strikes 1 and the pattern's own primes, which sit in slots 0 to 8.
    if (start < 9) {
        static constexpr uint8_t FIRST_SLOTS[9] = {0, 1, 1, 1, 0, 1, 1, 0, 1};  // 1, 3, 5, ... 17
        for (uint64_t j = start; j < 9 && j < start + length; ++j)
            flags[j - start] = FIRST_SLOTS[j];
    }

    // Slots below 2^31 + 2^16, so 32 bits hold every position here.
    uint32_t first = static_cast<uint32_t>(start);
    uint32_t end = static_cast<uint32_t>(start + length);
    const uint32_t* base = s.base.data();
    uint32_t* multiple = s.multiple.data();
    for (size_t i = 0, count = s.base.size(); i < count; ++i) {
        uint32_t p = base[i];
        uint32_t j = multiple[i];
        for (; j < end; j += p) flags[j - first] = 0;
        multiple[i] = j;
    }

    s.first_slot = start;
    s.length = length;
    s.next_slot = start + length;
    return true;
}
