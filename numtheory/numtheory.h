// numtheory/numtheory.h: "s:" and "e:" on unsigned 32-bit integers.
// Every number here is unsigned 32-bit and every comparison unsigned. The commands write through
// the output buffer (base/output.h); their long loops call interrupt_poll, and nothing they hold
// across it needs more than RAII to be freed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The commands --------------------------------------------------------------------------------
void prime_factor_command(const char* text);  // "s:": "n = p^k * ..." on one line
void prime_list_command(char* text);          // "e:a-b": numbered primes of the range; writes a NUL
                                              // over the first "-"
// Both read their numbers with ascii_read_number (base/ascii.h).

// Factorization -------------------------------------------------------------------------------
struct PrimeFactorization {
    uint32_t prime[32];     // the distinct prime factors, increasing
    uint8_t  exponent[32];  // exponent[i] belongs to prime[i]; at least 1
    int      count;         // how many distinct primes; a 32-bit number has at most 9
};
// The prime factorization of n >= 2, by trial division with multiplicative inverses, a
// Miller-Rabin test that is exact below 2^32, and trial division again for a two-prime rest.
void prime_factorize(uint32_t n, PrimeFactorization& f);

// The prime listing ---------------------------------------------------------------------------
// A segmented sieve of Eratosthenes over the odd numbers of [low, high]. Slot j stands for the
// odd number 2j+1; a segment holds SIEVE_SEGMENT_SLOTS consecutive slots, one byte each: 1 for a
// prime, 0 for a composite (and for 1). Memory: the segment, a pattern of the primes 3 to 17,
// and the odd primes below 65536 with their next multiples: about 0.6 MiB whatever the range.
constexpr size_t SIEVE_SEGMENT_SLOTS = size_t{1} << 17;

struct PrimeSieve {
    uint64_t first_slot = 0;   // the slot of the current segment's first byte
    uint64_t next_slot = 0;    // the first slot of the segment after it
    uint64_t end_slot = 0;     // one past the range's last slot
    size_t   length = 0;       // slots in the current segment (0 before the first, after the last)
    std::vector<uint8_t>  flags;     // length bytes, then zeros up to a multiple of 8
    std::vector<uint32_t> base;      // the odd primes from 19 with squares up to the range's end
    std::vector<uint32_t> multiple;  // for each base prime, the slot of its next odd multiple
};

// Sets up the sieve for the odd numbers from low to high (an empty range when low > high).
void prime_sieve_start(PrimeSieve& s, uint32_t low, uint32_t high);
// Sieves the next segment into s.flags; false when the range is used up.
bool prime_sieve_next(PrimeSieve& s);

// A listing line, "%5u:%10lu\n" for a 16-bit running number and a 32-bit prime: always 17 bytes.
constexpr size_t PRIME_LINE_LENGTH = 17;
