// The scanner and the constants: values, what is consumed, and the shortcuts against the plain loops.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "base/arith.h"
#include "expr/scan.h"

namespace {

// Reads one constant from text; returns its value and what is left unread (from current on).
struct Scanned {
    int32_t value;
    std::string rest;
};
Scanned scan(const std::string& text) {
    scan_start(text.c_str());
    int32_t v = scan_constant();
    std::string rest;
    if (scanner.current != '\0') rest = std::string(1, static_cast<char>(scanner.current)) + scanner.cursor;
    return {v, rest};
}

// The loops as written, without shortcuts.
int32_t plain_factorial(int32_t n) {
    uint32_t f = 1;
    for (; n > 1; --n) f *= static_cast<uint32_t>(n);
    return static_cast<int32_t>(f);
}
int32_t plain_falling_product(int32_t n, uint32_t r) {
    uint32_t f = 1, m = static_cast<uint32_t>(n);
    for (uint32_t i = 0; i < r; ++i, --m) f *= m;
    return static_cast<int32_t>(f);
}
int32_t plain_binomial(int32_t n, uint32_t r) {
    uint32_t f = 1;
    for (uint64_t i = 1; i <= r; ++i)
        f = (f * (static_cast<uint32_t>(n) - static_cast<uint32_t>(i) + 1u)) / static_cast<uint32_t>(i);
    return static_cast<int32_t>(f);
}
uint32_t recursive_derangement(int n) {
    if (n == 1) return 0;
    if (n == 2) return 1;
    return static_cast<uint32_t>(n - 1) * (recursive_derangement(n - 1) + recursive_derangement(n - 2));
}

TEST(Scan, ConstantsAndWhatTheyLeaveUnread) {
    struct { const char* text; int32_t value; const char* rest; } cases[] = {
        {"120", 120, ""},
        {"12x", 12, "x"},
        {"2147483648", INT32_MIN, ""},
        {"4294967297", 1, ""},
        {"5!", 120, ""},
        {"13!", 1932053504, ""},
        {"3!!", 6, "!"},
        {"2^10", 1024, ""},
        {"2^65537", 2, ""},
        {"2^3^2", 8, "^2"},
        {"2^x", 1, "x"},                          // no count: reported, counts 0
        {"5\x82\x6F" "2", 20, ""},                // Ｐ
        {"2\x83\xAE" "10", 1024, ""},             // Π
        {"5\x82\x62" "2", 10, ""},                // Ｃ
        {"5\x82\x67" "2", 15, ""},                // Ｈ
        {"4\x82\x63" "2", 9, "2"},                // Ｄ takes no count
        {"5\xEF\xBC\xB0" "2", 20, ""},            // the same five in UTF-8
        {"2\xCE\xA0" "10", 1024, ""},
        {"5\xEF\xBC\xA3" "2", 10, ""},
        {"5\xEF\xBC\xA8" "2", 15, ""},
        {"4\xEF\xBC\xA4" "2", 9, "2"},
        {"3\x82\xA0x", 3, "x"},                   // another two-byte character is skipped
        {"3\xEF\x40x", 3, "x"},                   // also one whose first byte begins a UTF-8 operator
        {"3\xEF\xBCx", 3, "x"},
        {"3\xEF\xBC\x41", 3, "A"},
        {"3\xCE" "x", 3, "\xCE" "x"},             // a half-width katakana is no lead byte
        {"3\x82", 3, ""},                         // a lead byte at the end of the text
        {"3\xEF", 3, ""},
        {"3\xEF\xBC", 3, ""},
        {"x", 0, "x"},                            // no digit: reported, gives 0
    };
    for (const auto& c : cases) {
        Scanned s = scan(c.text);
        EXPECT_EQ(s.value, c.value) << c.text;
        EXPECT_EQ(s.rest, c.rest) << c.text;
    }
}

TEST(Scan, StaysOnTheEndOnceRead) {
    scan_start("7");
    scan_next();
    scan_next();
    scan_next();
    EXPECT_EQ(scanner.current, '\0');
    EXPECT_EQ(*scanner.cursor, '\0');
}

TEST(Constants, ShortcutsGiveThePlainLoopsValues) {
    std::mt19937 rng(2024);
    for (int k = 0; k < 2000; ++k) {
        int32_t n = static_cast<int32_t>(rng());
        if (k % 2) n = static_cast<int32_t>(rng() % 200) - 100;
        uint32_t r = static_cast<uint32_t>(rng() % 3000);
        ASSERT_EQ(falling_product(n, static_cast<int32_t>(r)), plain_falling_product(n, r)) << n << " " << r;
        ASSERT_EQ(binomial(n, static_cast<int32_t>(r)), plain_binomial(n, r)) << n << " " << r;
    }
    for (int32_t n : {-5, 0, 1, 2, 13, 33, 34, 35, 1000}) EXPECT_EQ(factorial(n), plain_factorial(n)) << n;
}

TEST(Constants, CombinationsWithLongPeriodicRunsMatchThePlainLoop) {
    // n near powers of two make the loop's value repeat for millions of steps before it moves on:
    // the runs skipped at once must land where the plain loop does.
    for (int64_t base : {1LL << 20, 1LL << 24, -(1LL << 20), 1LL << 30, -(1LL << 31)}) {
        for (int d : {-3, 0, 5, 77}) {
            const int32_t n = static_cast<int32_t>(static_cast<uint32_t>(base + d));
            const uint32_t r = 3000000;
            ASSERT_EQ(binomial(n, static_cast<int32_t>(r)), plain_binomial(n, r)) << n;
        }
    }
    // Counts past 2^31, checked once against the plain loop of about 2^32 steps.
    struct { int32_t n; uint32_t r; int32_t value; } known[] = {
        {-1, 4294967295u, 0},
        {2147483647, 4294967295u, 0},
        {-3, 4294967280u, 0},
        {-1879048192, 3221225472u, 0},
    };
    for (const auto& c : known) EXPECT_EQ(binomial(c.n, static_cast<int32_t>(c.r)), c.value) << c.n;
}

TEST(Constants, Derangements) {
    for (int n = 1; n <= 25; ++n) EXPECT_EQ(static_cast<uint32_t>(derangement(static_cast<int16_t>(n))), recursive_derangement(n)) << n;
    EXPECT_EQ(derangement(0), 1);   // the empty arrangement
    EXPECT_EQ(derangement(-1), 0);  // no arrangement of a negative count
    EXPECT_EQ(derangement(INT16_MIN), 0);
}

TEST(Constants, RepeatedPermutationsAreTheLow32BitsOfTheTruncatedPower) {
    // The expected values are those of the same squarings in IEEE doubles, taken exactly.
    struct { int32_t n; int16_t r; int32_t value; } cases[] = {
        {2, 10, 1024},
        {3, 0, 1},
        {2, 31, INT32_MIN},
        {2, 40, 0},
        {2, -1, 0},          // 0.5 truncates to 0
        {1, -1, 1},
        {-3, 3, -27},
        {10, 19, -1981284352},   // beyond the 64-bit range: the double's own integer value
        {3, 40, 689956864},
        {-3, 41, -2069872640},
        {7, 23, 821075968},
        {-2, 63, 0},
        {0, -1, 0},          // 1/0 is an infinity
        {2, 1024, 0},        // overflows to an infinity
        {-2, 1025, 0},
        {2, INT16_MIN, 0},   // the magnitude 32768: 1/2^32768 underflows to 0
        {1, INT16_MIN, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(repeated_permutation(c.n, c.r), c.value) << c.n << " " << c.r;
}

TEST(Constants, PowerOfDouble) {
    EXPECT_EQ(power_of_double(2.0, 0), 1.0);
    EXPECT_EQ(power_of_double(0.0, 0), 1.0);
    EXPECT_EQ(power_of_double(2.0, 12), 4096.0);
    EXPECT_EQ(power_of_double(-2.0, 3), -8.0);
    EXPECT_EQ(power_of_double(2.0, -2), 0.25);
    EXPECT_EQ(power_of_double(1.0, INT16_MIN), 1.0);
    EXPECT_EQ(power_of_double(-1.0, INT16_MIN), 1.0);  // an even magnitude
}

}  // namespace
