// Polynomials for the finder tests, written as text: sums and products of integers and the
// one-letter variables x, y, z, with "^" and parentheses, built with the engine's own operations.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "factor/factor.h"
#include "vars/vartable.h"

namespace factor_test {

struct TextPoly {
    const char* at;

    Poly expression() {
        Poly sum;
        bool first = true;
        for (;;) {
            bool minus = false;
            if (*at == '+' || *at == '-') minus = *at++ == '-';
            else if (!first) return sum;
            first = false;
            Poly t = term();
            if (minus) {
                poly_sub(sum, t);
            } else {
                poly_add(sum, t);
            }
            poly_release(t);
        }
    }
    Poly term() {
        Poly product = factor();
        while (*at == '(' || *at == '*' || (*at >= 'x' && *at <= 'z') || (*at >= '0' && *at <= '9')) {
            if (*at == '*') ++at;
            const Poly f = factor();
            product = poly_mul(product, f);
        }
        return product;
    }
    Poly factor() {
        Poly f;
        if (*at == '(') {
            ++at;
            f = expression();
            ++at;  // ")"
        } else if (*at >= '0' && *at <= '9') {
            uint32_t v = 0;
            while (*at >= '0' && *at <= '9') v = v * 10u + static_cast<uint32_t>(*at++ - '0');
            poly_add_term(f, static_cast<int32_t>(v), ZERO_EXPONENTS);
        } else {
            const char name[2] = {*at++, '\0'};
            Exponents e = ZERO_EXPONENTS;
            e[static_cast<size_t>(var_lookup(name, VAR_MODE_REFERENCE, nullptr))] = 1;
            poly_add_term(f, 1, e);
        }
        if (*at == '^') {
            ++at;
            int n = 0;
            while (*at >= '0' && *at <= '9') n = n * 10 + (*at++ - '0');
            f = poly_pow(f, static_cast<int16_t>(n));
        }
        return f;
    }
};

// The polynomial of a text such as "(x+2y+3)(x^2+y^2+1)"; blanks are not allowed.
inline Poly poly_of(const char* text) {
    if (*text == '\0') return Poly{};
    TextPoly reader{text};
    return reader.expression();
}

inline int16_t slot_of(const char* name) { return var_lookup(name, VAR_MODE_REFERENCE, nullptr); }

// Every test starts from an empty variable table with x in slot 0, y in slot 1, z in slot 2.
class FactorTest : public ::testing::Test {
protected:
    void SetUp() override {
        var_table_init();
        slot_of("x");
        slot_of("y");
        slot_of("z");
    }
    void TearDown() override { var_table_init(); }
};

// A plain rendering for failure messages: "3*x^2*y + -1".
inline std::string text_of(const Poly& p) {
    if (poly_is_zero(p)) return "null";
    std::string s;
    for (size_t t = 0; t < p.length; ++t) {
        if (!s.empty()) s += " + ";
        s += std::to_string(p.coefs[t]);
        for (int i = 0; i < 3; ++i) {
            int e = poly_exponent(p, t, i);
            if (e != 0) s += std::string("*") + "xyz"[i] + "^" + std::to_string(e);
        }
    }
    return s;
}

// Compares a finder's result with the expected text ("" for null) and releases it.
inline ::testing::AssertionResult is_factor(const Poly& found, const char* want) {
    const Poly expected = *want ? poly_of(want) : Poly{};
    bool same = poly_compare(found, expected) == 0;
    std::string shown = text_of(found);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << shown << ", want " << (*want ? want : "null");
}

}  // namespace factor_test
