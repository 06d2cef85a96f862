// The plain divisor test that the listing and the factorization are checked against.
#include <gtest/gtest.h>

#include "support/smallest_divisor.h"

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

}  // namespace
