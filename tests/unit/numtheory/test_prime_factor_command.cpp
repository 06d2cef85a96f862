// "s:" against the plain loop over every divisor 2, 3, 4, ... that defines its output, and the
// factorization's primality decisions against the plain divisor test.
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "numtheory/numtheory.h"
#include "support/capture.h"
#include "support/smallest_divisor.h"

namespace {

// The line as the plain loop writes it: every integer d from 2 while d*d is at most what is left.
std::string plain_factor_line(uint32_t n) {
    if (n <= 2) return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lu = ", static_cast<unsigned long>(n));
    std::string line = buf;
    for (uint64_t d = 2; d * d <= n; ++d) {
        int k = 0;
        while (n % d == 0) {
            n /= static_cast<uint32_t>(d);
            ++k;
        }
        if (k == 0) continue;
        line += std::to_string(d);
        if (k > 1) {
            line += '^';
            line += std::to_string(k);
        }
        if (n > 1) line += " * ";
    }
    if (n > 1) line += std::to_string(n);
    return line + "\n";
}

std::string factor_line(uint32_t n) {
    std::string text = std::to_string(n);
    return capture_stdout([&] { prime_factor_command(text.c_str()); });
}

// Numbers that take every path: small factors only, a prime rest above and below 1627^2, two
// large primes (distinct and equal), prime powers, and strong pseudoprimes to small bases.
std::vector<uint32_t> hard_numbers() {
    std::vector<uint32_t> v = {
        3, 4, 5, 6, 8, 9, 1627, 1621u * 1621u, 1627u * 1627u, 1627u * 1637u, 2647129u + 2,
        65521u * 65521u, 65519u * 65521u, 65521u * 65537u, 4294967291u, 4294967295u, 2147483648u,
        3u * 1627u * 1627u, 1621u * 1627u * 1627u, 3486784401u /* 3^20 */, 1220703125u /* 5^13 */,
        2u * 3u * 5u * 7u * 11u * 13u * 17u * 19u * 23u, 2047, 1373653, 25326001, 3215031751u,
        4759123141u - 4294967296u /* wraps to a harmless number */, 1152271u * 1627u,
        2152302898747u % 4294967296u, 3474749660383u % 4294967296u,
    };
    for (uint32_t n = 0; n < 3000; ++n) v.push_back(n);
    for (uint32_t n = 0; n < 300; ++n) v.push_back(4294967295u - n);
    return v;
}

TEST(PrimeFactorCommand, AgreesWithThePlainLoopOnHardNumbers) {
    for (uint32_t n : hard_numbers()) ASSERT_EQ(factor_line(n), plain_factor_line(n)) << "n = " << n;
}

TEST(PrimeFactorCommand, AgreesWithThePlainLoopOnRandomNumbers) {
    std::mt19937 random(20261220);
    std::uniform_int_distribution<uint32_t> any;
    for (int i = 0; i < 3000; ++i) {
        uint32_t n = any(random);
        ASSERT_EQ(factor_line(n), plain_factor_line(n)) << "n = " << n;
    }
    // Products of two primes above 1621: the rest that needs the most work.
    std::uniform_int_distribution<uint32_t> large(1627, 65535);
    for (int i = 0; i < 2000; ++i) {
        uint32_t p = large(random), q = large(random);
        while (smallest_divisor(p) != 1) ++p;
        while (smallest_divisor(q) != 1) ++q;
        uint32_t n = static_cast<uint32_t>(uint64_t{p} * q);  // wraps when above 2^32
        ASSERT_EQ(factor_line(n), plain_factor_line(n)) << "n = " << n;
    }
}

TEST(PrimeFactorCommand, ReadsItsNumberLikeTheListing) {
    EXPECT_EQ(capture_stdout([] { prime_factor_command("-5"); }), plain_factor_line(4294967291u));
    EXPECT_EQ(capture_stdout([] { prime_factor_command("4294967298"); }), "");  // 2
    EXPECT_EQ(capture_stdout([] { prime_factor_command(""); }), "");
}

// The factorization's primality decisions (trial division, then the Miller-Rabin test on a rest
// without small factors): n >= 2 is its own factorization exactly when it is prime.
TEST(PrimeFactorize, FindsThePrimesThePlainDivisorTestFinds) {
    auto plain = [](uint32_t n) { return n == 2 || smallest_divisor(n) == 1; };
    auto prime_by_factorization = [](uint32_t n) {
        PrimeFactorization f;
        prime_factorize(n, f);
        return f.count == 1 && f.exponent[0] == 1;
    };
    for (uint32_t n : hard_numbers()) {
        if (n < 2) continue;  // 0 and 1 have no factorization
        ASSERT_EQ(prime_by_factorization(n), plain(n)) << "n = " << n;
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> odd(1, 2147483647u);
    for (int i = 0; i < 20000; ++i) {
        uint32_t n = 2 * odd(random) + 1;
        ASSERT_EQ(prime_by_factorization(n), plain(n)) << "n = " << n;
    }
}

}  // namespace
