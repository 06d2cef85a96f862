// The number a command reads.
#include <gtest/gtest.h>

#include "base/ascii.h"

namespace {

// Runs a table of texts through ascii_read_number: text without a leading number gives 0, a minus
// sign gives the negated value modulo 2^32, and longer numbers wrap the same way, so "4294967301"
// gives 5.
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
    for (const Case& c : cases) EXPECT_EQ(ascii_read_number(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
