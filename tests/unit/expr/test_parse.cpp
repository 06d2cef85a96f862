// The parser: printed expansions read back, sums against plain insertion, and the nesting bound.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "expr/parse.h"
#include "expr/print.h"
#include "base/output.h"
#include "vars/vartable.h"

namespace {

// What poly_print writes for p.
std::string printed(const Poly& p) {
    out_flush();
    std::fflush(stdout);
    FILE* file = std::tmpfile();
    const int saved = dup(1);
    dup2(fileno(file), 1);
    poly_print(p);
    out_flush();
    dup2(saved, 1);
    close(saved);
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

// The statement reader drops blanks before the parser sees a text.
std::string without_blanks(const std::string& s) {
    std::string t;
    for (char c : s)
        if (c != ' ') t.push_back(c);
    return t;
}

std::string parsed_and_printed(const std::string& text) {
    return printed(parse_expression(text.c_str()));
}

// Random expressions over a, b and c with every operator, wrapping constants and small powers.
struct ExpressionMaker {
    std::mt19937 rng;
    int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    std::string constant() {
        static const char* const big[] = {"2147483647", "2147483648", "65536", "4294967295", "3!", "2^31", "5\x82\x62" "2"};
        return pick(4) == 0 ? big[pick(7)] : std::to_string(pick(20));
    }
    std::string name() { return std::string(1, static_cast<char>('a' + pick(3))); }
    std::string power(int below) {
        std::string p;
        if (pick(2)) {
            p += '^';
            p += std::to_string(pick(below));
        }
        return p;
    }
    std::string factor(int depth) {
        switch (depth > 0 ? pick(5) : pick(3)) {
        case 0: return constant();
        case 1: {
            std::string f = name();
            f += power(4);
            return f;
        }
        case 2: return constant() + name();
        default: {
            std::string group = "(";
            group += expression(depth - 1);
            group += ')';
            return group + power(3);
        }
        }
    }
    std::string term(int depth) {
        std::string t = factor(depth);
        for (int n = pick(3); n > 0; --n) {
            static const char* const ops[] = {"*", "*", "/", "%", ""};
            const char* op = ops[pick(5)];
            std::string f = factor(depth);
            if (*op == '\0' && f[0] != '(') op = "*";  // only a "(" may follow without an operator
            t.append(op);
            t.append(f);
        }
        return t;
    }
    std::string expression(int depth) {
        std::string e = pick(3) == 0 ? "-" : "";
        e += term(depth);
        for (int n = pick(4); n > 0; --n) {
            e += pick(2) ? '+' : '-';
            e += term(depth);
        }
        return e;
    }
};

class Parse : public ::testing::Test {
protected:
    void SetUp() override { var_table_init(); }
    void TearDown() override { var_drop_temporaries(); }
};

TEST_F(Parse, PrintedExpansionReadBackPrintsTheSameLine) {
    ExpressionMaker maker{std::mt19937(7)};
    for (int k = 0; k < 400; ++k) {
        var_table_init();
        parse_expression("a*b*c");  // fixes the slots, as earlier statements would
        const std::string text = maker.expression(3);
        const std::string first = parsed_and_printed(text);
        const std::string again = parsed_and_printed(without_blanks(first));
        ASSERT_EQ(again, first) << text;
    }
}

TEST_F(Parse, SumsEqualTheTermByTermInsertion) {
    // Terms repeated, cancelling and distinct, in an order far from the monomial order.
    std::mt19937 rng(11);
    parse_expression("x*y");
    for (int size : {1, 2, 3, 7, 64, 1000, 5000}) {
        std::string text;
        Poly expected;
        for (int i = 0; i < size; ++i) {
            const int32_t c = static_cast<int32_t>(rng() % 7) - 3;
            const int ex = static_cast<int>(rng() % 40), ey = static_cast<int>(rng() % 3);
            text += c < 0 ? '-' : '+';
            text += std::to_string(c < 0 ? -c : c);
            text += "x^";
            text += std::to_string(ex);
            text += "*y^";
            text += std::to_string(ey);
            Exponents e = ZERO_EXPONENTS;
            e[0] = static_cast<int16_t>(ex);
            e[1] = static_cast<int16_t>(ey);
            poly_add_term(expected, c, e);
        }
        EXPECT_EQ(poly_compare(parse_expression(text.c_str()), expected), 0) << size;
    }
}

TEST_F(Parse, TextsThatEndEarly) {
    // An operand may be empty or stop at a comment character; the value is what was read.
    struct { const char* text; const char* printed; } cases[] = {
        {"", "0"},
        {"x+1#y", "x + 1"},
        {"x+1;y", "x + 1"},
        {"(x+1", "x + 1"},
        {"2(x", "2x"},
    };
    for (const auto& c : cases) EXPECT_EQ(parsed_and_printed(c.text), c.printed) << c.text;
}

TEST_F(Parse, NestingBoundEndsTheParseAndIsReset) {
    auto nested = [](int depth) {
        std::string text(static_cast<size_t>(depth), '(');
        text += "x+1";
        text.append(static_cast<size_t>(depth), ')');
        return text;
    };
    Poly p = parse_expression(nested(MAX_NESTING_DEPTH).c_str());
    EXPECT_FALSE(parse_was_abandoned());
    EXPECT_EQ(p.length, 2u);
    poly_release(p);

    p = parse_expression(nested(MAX_NESTING_DEPTH + 1).c_str());
    EXPECT_TRUE(parse_was_abandoned());
    poly_release(p);

    // An unclosed run deep in a sum, and the next parse starts afresh.
    std::string unclosed = "y+";
    unclosed.append(MAX_NESTING_DEPTH * 2, '(');
    p = parse_expression(unclosed.c_str());
    EXPECT_TRUE(parse_was_abandoned());
    poly_release(p);
    EXPECT_EQ(parsed_and_printed("(y+1)^2"), "y^2 + 2y + 1");
    EXPECT_FALSE(parse_was_abandoned());
}

}  // namespace
