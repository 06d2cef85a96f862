// The parser: printed expansions read back, sums against plain insertion, the nesting bound, and
// parse_substituted against parsing and then substituting pass by pass.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/interrupt.h"
#include "base/output.h"
#include "base/texts.h"
#include "expr/parse.h"
#include "expr/print.h"
#include "vars/vartable.h"
#include "support/capture.h"

namespace {

// What poly_print writes for p.
std::string printed(const Poly& p) {
    return capture_stdout([&] { poly_print(p); });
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
// With wide set, the power of a name is now and then one that wraps or reads as negative.
struct ExpressionMaker {
    std::mt19937 rng;
    bool         wide = false;
    int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    std::string constant() {
        static const char* const big[] = {"2147483647", "2147483648", "65536", "4294967295", "3!", "2^31", ("5\x82\x62" "2")};
        return pick(4) == 0 ? big[pick(7)] : std::to_string(pick(20));
    }
    std::string name() { return std::string(1, static_cast<char>('a' + pick(3))); }
    std::string power(int below, bool may_wrap = false) {
        std::string p;
        static const char* const wrapping[] = {"^16384", "^20000", "^32767", "^32768", "^65535", "^65536"};
        if (may_wrap && pick(4) == 0) {
            p = wrapping[pick(6)];
        } else if (pick(2)) {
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
            f += power(4, wide);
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

TEST_F(Parse, NestingBoundAbandonsTheStatementAndIsReset) {
    auto nested = [](int depth) {
        std::string text(static_cast<size_t>(depth), '(');
        text += "x+1";
        text.append(static_cast<size_t>(depth), ')');
        return text;
    };
    Poly p = parse_expression(nested(MAX_NESTING_DEPTH).c_str());
    EXPECT_EQ(p.length, 2u);
    poly_release(p);

    // One report, and the parse unwinds as an interrupt does.
    auto abandons = [](const std::string& text) {
        bool thrown = false;
        const std::string out = capture_stdout([&] {
            try {
                parse_expression(text.c_str());
            } catch (const StatementAbandoned&) {
                thrown = true;
            }
        });
        return thrown && out == std::string(program_name) + ": Error " + MSG_NESTING_TOO_DEEP + "\n";
    };
    EXPECT_TRUE(abandons(nested(MAX_NESTING_DEPTH + 1)));

    // An unclosed run deep in a sum, and the next parse starts afresh.
    std::string unclosed = "y+";
    unclosed.append(MAX_NESTING_DEPTH * 2, '(');
    EXPECT_TRUE(abandons(unclosed));
    EXPECT_EQ(parsed_and_printed("(y+1)^2"), "y^2 + 2y + 1");
}

// A statement's definitions and text, run the way an expression statement ran before the second
// reading (parse, then each pass of substitution) or through parse_substituted: its output
// (messages included) and the variable table it leaves.
struct Statement {
    std::vector<std::pair<std::string, std::string>> definitions;  // name, value text
    std::string text;
    int16_t passes;
    bool full = false;  // all slots but one hold definitions before the text is read
};

std::string table_state() {
    std::string s;
    for (int i = 0; i < MAX_VARIABLES; ++i) {
        const VarEntry& e = var_table[i];
        if (e.kind == VAR_UNUSED) continue;
        s += std::to_string(i) + ':' + std::to_string(e.kind) + ':' + e.name;
        if (e.kind == VAR_DEFINED) s += '=' + printed(e.value);
        s += '\n';
    }
    return s;
}

int unused_slots() {
    int n = 0;
    for (const VarEntry& e : var_table) n += e.kind == VAR_UNUSED;
    return n;
}

std::string run_statement(const Statement& st, bool second_reading) {
    var_table_init();
    parse_expression("a*b*c");  // fixes the slots, as earlier statements would
    var_drop_temporaries();
    std::string out = capture_stdout([&] {
        for (const auto& [name, value_text] : st.definitions) {
            Poly value = parse_expression(value_text.c_str());
            if (!poly_is_zero(value)) var_lookup(name.c_str(), VAR_MODE_DEFINE, &value);
            var_drop_temporaries();
        }
        for (int i = 0; st.full && unused_slots() > 1; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "f%d", i);
            Poly one = parse_expression("1");
            var_lookup(name, VAR_MODE_DEFINE, &one);
        }
        try {
            Poly v;
            if (second_reading) {
                v = parse_substituted(st.text.c_str(), st.passes);
            } else {
                v = parse_expression(st.text.c_str());
                const Substitution values = var_substitution();
                for (int16_t pass = 0; pass < st.passes; ++pass) v = poly_substitute(v, values);
            }
            poly_print(v);
            out_char('\n');
        } catch (const StatementAbandoned&) {  // the nesting bound: its report is all
        }
        out_flush();
    });
    out += table_state();
    var_drop_temporaries();
    return out;
}

void expect_same_as_substituting(const Statement& st) {
    const std::string expected = run_statement(st, false);
    EXPECT_EQ(run_statement(st, true), expected) << st.text << " with " << st.passes << " passes";
}

TEST_F(Parse, SubstitutedTextsAgreeWithSubstitutingPassByPass) {
    // Values of every shape: constants, other variables, other defined variables, the variable
    // itself, many terms, wrapped and negative exponents, wrapping coefficients.
    static const char* const values[] = {"b+1", "c^2-1", "2b*c+3", "x+y", "(x+1)^3", "a+1", "a",
                                         "x^32767", "x^65535*y", "4294967295x+1", "7", "-x", "x*y-y"};
    static const char* const monomials[] = {"x", "2y", "x*y^3", "a", "b", "x^65535", "65536x", "-1"};
    std::mt19937 rng(23);
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    for (bool wide : {false, true}) {
        ExpressionMaker maker{std::mt19937(wide ? 31 : 29)};
        maker.wide = wide;
        for (int k = 0; k < 300; ++k) {
            Statement st;
            for (const char* name : {"a", "b", "c"})
                if (pick(3) != 0)
                    st.definitions.emplace_back(name, wide ? monomials[pick(std::size(monomials))]
                                                           : values[pick(std::size(values))]);
            st.text = maker.expression(wide ? 2 : 3);
            st.passes = static_cast<int16_t>(static_cast<int>(pick(6)) - 1);
            expect_same_as_substituting(st);
        }
    }
}

TEST_F(Parse, SubstitutedTextsReportWhatSubstitutingReports) {
    // Messages from the text and from the passes, each as often and in the same order.
    const std::vector<std::pair<std::string, std::string>> defined = {{"a", "x+1"}, {"b", "a*y"}, {"c", "c+1"}};
    static const char* const texts[] = {
        "a^-1", "a^65535", "a^65535+z*a^65535+(a", "2a^32768*c", "a^20000*a^20000", "(a^200)^200",
        "(a^16384)^2-a", "(a+1)^-1", "(a+1)^65535+a", "a+", "(a", "a)", "a^", "a^+b", "2!a*",
        "a/0", "a%0", "a/(a+1)", "(a+1)%b", "a*b/a", "abcdefghijklmnopqrstuvwxyz0123456789",
        "0a", "0a^65535", "(a-a)^3+b", "a^2-a^2+c", "(a+1)*(a-1)-a^2", "c^3", "b^2*c", "3a^0",
        "a^65535^2", "5!a^3", "(((a+b)^2+c)^2", "", "x", "a#b", "a+a^-2", "b*a^+a", "2a^*a+b",
        "(a+1)^+2*a", "a^2^3P2", "a^16384*(a^16383+1)", "a^16384*(a^16384+1)", "a^16383*a*b", "(a^4681+1)^7",
        "(a^16384+1)^2", "(a^10923-a)^3"};
    for (int16_t passes : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{3}, int16_t{7}, int16_t{-1}})
        for (const char* text : texts) expect_same_as_substituting({defined, text, passes});

    // With the table full, a new name is refused each time it is read (and is zero).
    for (const char* text : {"a+p*a+a*q^2", "(a+p)^2+p", "a*p^65535+a"})
        expect_same_as_substituting({defined, text, 1, true});

    // As deep as the nesting bound, read again (a's value is not homogeneous), and deeper: one
    // message and no value, however many passes.
    auto nested = [](int depth, const char* inner) {
        std::string text(static_cast<size_t>(depth), '(');
        text += inner;
        text.append(static_cast<size_t>(depth), ')');
        return text;
    };
    for (int16_t passes : {int16_t{1}, int16_t{2}}) {
        expect_same_as_substituting({defined, nested(MAX_NESTING_DEPTH, "a+1") + "*a", passes});
        expect_same_as_substituting({defined, nested(MAX_NESTING_DEPTH + 1, "a+1"), passes});
    }
    std::string deep(static_cast<size_t>(MAX_NESTING_DEPTH + 1), '(');
    deep += "a+1";
    expect_same_as_substituting({defined, deep, 1});
}

TEST_F(Parse, SubstitutedNestedDefinitions) {
    // A chain a -> b -> c -> x, one level per pass, and values that hold no defined variable.
    const std::vector<std::pair<std::string, std::string>> chain = {
        {"a", "b+1"}, {"b", "c^2"}, {"c", "x-1"}, {"d", "(x+y)^2"}};
    for (int16_t passes = 0; passes <= 5; ++passes)
        for (const char* text : {"a", "(a+d)^3", "a*b*c*d", "d^4-d", "(c+1)^5"})
            expect_same_as_substituting({chain, text, passes});
}

}  // namespace
