// The plain divisor test, and the reading of the commands' numbers.
#include <gtest/gtest.h>

#include "numtheory/numtheory.h"

namespace {

TEST(SmallestDivisor, Table) {
    struct Case { uint32_t n, expected; };
    const Case cases[] = {
        {0, 0}, {1, 0}, {2, 2}, {10, 2}, {4294967294u, 2},
        {3, 1}, {5, 1}, {7, 1}, {4294967291u, 1}, {2147483647u, 1},
        {9, 3}, {15, 3}, {25, 5}, {49, 7}, {4294967295u, 3},
        {4293001441u, 65521},                                // 65521^2, the largest odd prime square
        {4294049777u, 65521}, {1018081u, 1009},              // 65521 * 65537, 1009^2
    };
    for (const Case& c : cases) EXPECT_EQ(smallest_divisor(c.n), c.expected) << "n = " << c.n;
}

TEST(ReadNumber, Table) {
    struct Case { const char* text; uint32_t expected; };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"-", 0}, {"+", 0}, {"--5", 0}, {"+-5", 0},
        {"360", 360}, {"+360", 360}, {"  \t 360", 360}, {"00017", 17}, {"12abc34", 12}, {"1 2", 1},
        {"-5", 4294967291u}, {"-1", 4294967295u}, {"-0", 0},
        {"4294967295", 4294967295u}, {"4294967296", 0}, {"4294967301", 5},
        {"-4294967295", 1}, {"99999999999999999999", 1661992959u},  // 10^20 - 1 modulo 2^32
        {"\t-\t5", 0},  // blanks only in front of the sign
    };
    for (const Case& c : cases) EXPECT_EQ(prime_read_number(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
