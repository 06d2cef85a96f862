// The line that "i:" prints, given back to the program as a statement, expands to what the operand
// expands to: checked on random products of small one- and two-variable factors, and on operands
// whose arithmetic wraps. A line that multiplies back to the operand but does not read back (a
// constant after a closing parenthesis, a constant that reads as a subtraction) fails.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/interrupt.h"
#include "expr/parse.h"
#include "factor/factor.h"
#include "interp/statement.h"
#include "vars/vartable.h"
#include "support/capture.h"

namespace {

// What factor_command writes on standard output for the operand.
std::string factor_line(const std::string& operand) {
    return capture_stdout([&] { factor_command(operand.c_str()); });
}

std::string without_blanks(const std::string& s) {
    std::string t;
    for (char c : s)
        if (c != ' ' && c != '\n') t.push_back(c);
    return t;
}

// What the program prints for one statement, as the statement loop runs it after dropping blanks,
// with x and y registered first, so that a line and its operand name the variables in one order.
std::string statement_output(const std::string& text) {
    std::string statement = without_blanks(text);
    var_lookup("x", VAR_MODE_REFERENCE, nullptr);
    var_lookup("y", VAR_MODE_REFERENCE, nullptr);
    const std::string printed = capture_stdout([&] { run_statement(statement.data()); });
    var_drop_temporaries();
    return printed;
}

// Factors the operand, gives the printed line back to the program as an expression and compares
// what it prints with what the operand prints: the same expansion, and no error report.
::testing::AssertionResult reads_back(const std::string& operand) {
    std::string line = factor_line(operand);
    var_drop_temporaries();
    const std::string want = statement_output(operand);
    const std::string got = statement_output(line);
    bool same = got == want && got.find("Error") == std::string::npos && !line.empty() && line.back() == '\n';
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << operand << " printed " << line << " which reads back as " << got
                                         << " for " << want;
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
        // a constant left over after a wrapped root: in front, merged into the content, its sign a "-"
        "3x+1073741824", "-3x-1073741824", "2147483647x+2147483646", "6x+2147483648", "2x*(3x+1073741824)",
        "-2x*(3x+1073741824)", "(x+1)(3x+1073741824)", "-5x^2*y-1073741824x*y",
    };
    for (const char* operand : operands) EXPECT_TRUE(reads_back(operand));
}

// Nesting deeper than the parser allows cannot be typed in one statement, so the driver is
// called directly: after the parser's one report nothing more is printed.
TEST(FactorRoundTrip, AbandonedParsePrintsNothingMore) {
    var_table_init();
    std::string deep(MAX_NESTING_DEPTH + 1, '(');
    deep.append("x^2-1");
    bool abandoned = false;  // as the statement loop sees it
    const std::string line = capture_stdout([&] {
        try {
            factor_command(deep.c_str());
        } catch (const StatementAbandoned&) {
            abandoned = true;
        }
    });
    EXPECT_TRUE(abandoned);
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;  // one line: the report
    EXPECT_EQ(line.find("(x"), std::string::npos) << line;
    EXPECT_NE(line.find("Error"), std::string::npos) << line;
    var_drop_temporaries();
}

}  // namespace
