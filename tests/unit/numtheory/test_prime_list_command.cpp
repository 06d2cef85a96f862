// "e:" against the plain listing that tests each odd candidate with smallest_divisor and writes
// "%5u:%10lu\n": small ranges, ranges near 2^32, the ends 0 to 3 and 4294967290 to 4294967295,
// ranges over segment and pattern boundaries, primes of every width, and the running number's
// wrap after 65535.
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "base/interrupt.h"
#include "numtheory/numtheory.h"
#include "support/capture.h"
#include "support/smallest_divisor.h"

namespace {

std::string plain_listing(uint32_t a, uint32_t b) {
    std::string text;
    uint16_t number = 0;
    auto line = [&](uint32_t n) {
        char buf[32];
        ++number;
        std::snprintf(buf, sizeof buf, "%5u:%10lu\n", unsigned{number}, static_cast<unsigned long>(n));
        text += buf;
    };
    if (a <= 2 && 2 <= b) line(2);
    for (uint64_t n = a % 2 == 1 ? a : uint64_t{a} + 1; n <= b; n += 2)
        if (smallest_divisor(static_cast<uint32_t>(n)) == 1) line(static_cast<uint32_t>(n));
    return text;
}

std::string listing(uint32_t a, uint32_t b) {
    std::string text = std::to_string(a) + "-" + std::to_string(b);
    return capture_stdout([&] { prime_list_command(text.data()); });
}

void expect_same_listing(uint32_t a, uint32_t b) {
    ASSERT_EQ(listing(a, b), plain_listing(a, b)) << "range " << a << "-" << b;
}

TEST(PrimeListCommand, RangeEnds) {
    const uint32_t low[] = {0, 1, 2, 3};
    const uint32_t high[] = {4294967290u, 4294967291u, 4294967292u, 4294967293u, 4294967294u,
                             4294967295u};
    for (uint32_t a : low)
        for (uint32_t b : low) expect_same_listing(a, b);
    for (uint32_t a : high)
        for (uint32_t b : high) expect_same_listing(a, b);
    for (uint32_t a : low) expect_same_listing(a, 1000);
    for (uint32_t b : high) expect_same_listing(4294966000u, b);
}

TEST(PrimeListCommand, RandomRangesSmallAndNearTheTop) {
    std::mt19937 random(5);
    std::uniform_int_distribution<uint32_t> small_start(0, 3000000), small_width(0, 60000);
    std::uniform_int_distribution<uint32_t> top_start(4244967295u, 4294967295u), top_width(0, 3000);
    for (int i = 0; i < 25; ++i) {
        uint32_t a = small_start(random);
        expect_same_listing(a, a + small_width(random));
    }
    for (int i = 0; i < 25; ++i) {
        uint32_t a = top_start(random);
        uint32_t b = a + top_width(random);
        expect_same_listing(a, b < a ? 4294967295u : b);  // no wrap past the top
    }
}

TEST(PrimeListCommand, SegmentAndPatternBoundariesAndTheRunningNumberWrap) {
    // Segments hold 2 * SIEVE_SEGMENT_SLOTS numbers, the pattern repeats every 510510; the 65536th
    // prime, 821641, is numbered 0, and the listing goes on past 1,100,000.
    expect_same_listing(0, 1100000);
    const uint32_t span = 2 * SIEVE_SEGMENT_SLOTS;
    for (uint32_t edge : {span, 3 * span, 510510u * 7, 4294967295u - span + 1}) {
        expect_same_listing(edge - 3, edge + 3);
        expect_same_listing(edge - 1500, edge + 1500);
    }
    // Around the square of the largest base prime, where it begins to strike.
    expect_same_listing(4293001441u - 1000, 4293001441u + 1000);
}

TEST(PrimeListCommand, PrimesGainingADigitWithinOneListing) {
    for (uint64_t power = 10; power <= 1000000000; power *= 10) {
        uint32_t p = static_cast<uint32_t>(power);
        expect_same_listing(p > 300 ? p - 300 : p / 2, p + 300);
    }
}

TEST(PrimeListCommand, AnInterruptEndsTheWholeRangeAfterOneSegment) {
    // The listing looks at the flag once per segment: the first segment's lines are out, whole,
    // and then it unwinds.
    char text[] = "0-4294967295";
    interrupt_pending = 1;
    bool unwound = false;
    std::string out = capture_stdout([&] {
        try {
            prime_list_command(text);
        } catch (const StatementInterrupted&) {
            unwound = true;
        }
    });
    EXPECT_TRUE(unwound);
    EXPECT_EQ(interrupt_pending, 0);
    EXPECT_EQ(out, plain_listing(0, static_cast<uint32_t>(2 * SIEVE_SEGMENT_SLOTS)));
}

}  // namespace
