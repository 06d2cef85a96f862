// The line that "i:" prints, read back as an expression, expands to the operand: checked on random
// products of small one- and two-variable factors, and on operands whose arithmetic wraps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "expr/parse.h"
#include "factor/factor.h"
#include "base/output.h"
#include "vars/vartable.h"

namespace {

// What factor_command writes on standard output for the operand.
std::string factor_line(const std::string& operand) {
    out_flush();
    std::fflush(stdout);
    FILE* capture = std::tmpfile();
    int saved = dup(1);
    dup2(fileno(capture), 1);
    factor_command(operand.c_str());
    out_flush();
    dup2(saved, 1);
    close(saved);
    std::rewind(capture);
    std::string text;
    for (int c; (c = std::fgetc(capture)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(capture);
    return text;
}

std::string without_blanks(const std::string& s) {
    std::string t;
    for (char c : s)
        if (c != ' ' && c != '\n') t.push_back(c);
    return t;
}

// Factors the operand, parses the printed line back and compares it with the parsed operand.
::testing::AssertionResult reads_back(const std::string& operand) {
    std::string line = factor_line(operand);
    Poly want = parse_expression(operand.c_str());
    Poly got = parse_expression(without_blanks(line).c_str());
    bool same = poly_compare(want, got) == 0 && !line.empty() && line.back() == '\n';
    poly_release(want);
    poly_release(got);
    var_drop_temporaries();
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << operand << " printed " << line;
}

std::string random_factor(std::mt19937& rng, bool two_variables) {
    const char* monomials[] = {"", "*x", "*y", "*x^2", "*x*y", "*y^2"};
    const int degree = 1 + static_cast<int>(rng() % 2);
    std::string text;
    for (int e = degree; e >= 0; --e) {
        int c = static_cast<int>(rng() % 11) - 5;
        if (e == degree && c == 0) c = 1;
        if (c == 0) continue;
        int m = e == 0 ? 0 : e == 1 ? 1 : 3;
        if (two_variables && e > 0 && rng() % 2) m += 1;
        if (c > 0) text.push_back('+');
        text.append(std::to_string(c)).append(monomials[m]);
    }
    std::string factor(1, '(');
    factor.append(text).push_back(')');
    if (rng() % 5 == 0) factor.append("^2");
    return factor;
}

TEST(FactorRoundTrip, RandomProductsReadBackAsTheOperand) {
    var_table_init();
    std::mt19937 rng(20261220);
    int split = 0;
    for (int n = 0; n < 400; ++n) {
        std::string operand = rng() % 3 == 0 ? std::to_string(2 + rng() % 5) : "";
        const int factors = 1 + static_cast<int>(rng() % 4);
        for (int f = 0; f < factors; ++f) operand += random_factor(rng, n % 2 == 1);
        ASSERT_TRUE(reads_back(operand));
        if (factor_line(operand).find(")(") != std::string::npos) ++split;
        var_drop_temporaries();
    }
    EXPECT_GT(split, 150) << split;  // the products do get split, not merely recorded whole
}

TEST(FactorRoundTrip, WrappingOperandsReadBackAsTheOperand) {
    var_table_init();
    const char* operands[] = {
        "(x+1)^70", "(x-1)^100", "x^40000+x", "2x^40000+2x", "2147483648x^2+2147483648",
        "2048x^3+3x+1", "65536x^2+1", "(x+65536)^3", "x^4+2147483647x^2+1",
        "(46341x+1)(46341x-1)", "(x^2+1073741824)(x^2-1073741824)", "(2147483647x+y)(x-y)^2",
        "1073741824x^2+x*y+1073741824y^2+x+y", "(x*y+2147483647)(x+y)", "-2147483648x^4-1",
    };
    for (const char* operand : operands) EXPECT_TRUE(reads_back(operand));
}

// Nesting deeper than the parser allows cannot be typed in one statement, so the driver is
// called directly: after the parser's one report nothing more is printed.
TEST(FactorRoundTrip, AbandonedParsePrintsNothingMore) {
    var_table_init();
    std::string deep(MAX_NESTING_DEPTH + 1, '(');
    deep.append("x^2-1");
    std::string line = factor_line(deep);
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;  // one line: the report
    EXPECT_EQ(line.find("(x"), std::string::npos) << line;
    EXPECT_NE(line.find("Error"), std::string::npos) << line;
    var_drop_temporaries();
}

}  // namespace
