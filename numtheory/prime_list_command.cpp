// numtheory/prime_list_command.cpp: "e:a-b", the numbered list of the primes from a to b.
// Each line is "%5u:%10lu\n": a 16-bit running number (after 65535 it goes on at 0) and the prime.
// The primes come from the segmented sieve; the lines are formatted by hand, a block at a time,
// straight into the output buffer.
#include <bit>
#include <cstring>

#include "base/ascii.h"
#include "base/interrupt.h"
#include "base/output.h"
#include "base/texts.h"
#include "numtheory/numtheory.h"

namespace {

// The scan reads eight flag bytes as one word and finds the first set byte by its low bits.
static_assert(std::endian::native == std::endian::little);

constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes v's digits so that they end just before end; returns where they begin.
inline char* put_digits(char* end, uint32_t v) {
    char* p = end;
    while (v >= 100) {
        p -= 2;
        std::memcpy(p, DIGIT_PAIRS + 2 * (v % 100), 2);
        v /= 100;
    }
    if (v >= 10) {
        p -= 2;
        std::memcpy(p, DIGIT_PAIRS + 2 * v, 2);
    } else {
        *--p = static_cast<char>('0' + v);
    }
    return p;
}

// Lines go straight into a reserved stretch of the output buffer and are committed a block at a
// time. Each line starts as blanks and the colon (one store), then the digits go over the blanks.
struct LineWriter {
    char*    out = nullptr;  // the reserved stretch
    size_t   lines = 0;      // lines written into it
    uint16_t number = 0;     // the running number of the last line
};

constexpr size_t LINES_PER_BLOCK = 4096 / PRIME_LINE_LENGTH;
constexpr char BLANK_LINE[PRIME_LINE_LENGTH + 1] = "     :          \n";

inline void writer_commit(LineWriter& w) {
    if (w.lines > 0) out_commit(w.lines * PRIME_LINE_LENGTH);
    w.lines = 0;
    w.out = nullptr;
}

inline void writer_put(LineWriter& w, uint32_t prime) {
    if (w.lines == LINES_PER_BLOCK) writer_commit(w);
    if (w.out == nullptr) w.out = out_reserve(LINES_PER_BLOCK * PRIME_LINE_LENGTH);
    ++w.number;  // 16-bit: 65535 is followed by 0
    char* line = w.out + w.lines * PRIME_LINE_LENGTH;
    std::memcpy(line, BLANK_LINE, PRIME_LINE_LENGTH);
    put_digits(line + 5, w.number);
    put_digits(line + 16, prime);
    ++w.lines;
}

}  // namespace

void prime_list_command(char* text) {
    char* dash = std::strchr(text, '-');
    if (dash == nullptr) {
        report_error(MSG_NO_RANGE_DASH);
        return;
    }
    *dash = '\0';
    uint32_t a = ascii_read_number(text);
    uint32_t b = ascii_read_number(dash + 1);

    LineWriter writer;
    if (a <= 2 && 2 <= b) writer_put(writer, 2);
    PrimeSieve sieve;
    prime_sieve_start(sieve, a, b);
    while (prime_sieve_next(sieve)) {
        const uint8_t* flags = sieve.flags.data();
        uint32_t first_odd = static_cast<uint32_t>(2 * sieve.first_slot + 1);
        for (size_t i = 0; i < sieve.length; i += 8) {
            uint64_t word;
            std::memcpy(&word, flags + i, 8);  // one byte per slot, 0 or 1
            while (word != 0) {
                size_t k = i + static_cast<size_t>(std::countr_zero(word) / 8);
                writer_put(writer, first_odd + 2 * static_cast<uint32_t>(k));
                word &= word - 1;
            }
        }
        writer_commit(writer);
        interrupt_poll();
    }
    writer_commit(writer);
}
