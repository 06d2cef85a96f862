// One substitution pass: defined variables replaced by their values, others left in place.
#include <gtest/gtest.h>

#include <cstdio>

#include "base/texts.h"
#include "vars/vartable.h"
#include "poly/poly.h"
#include "support/capture.h"
#include "support/oracle.h"

namespace {

class Substitute : public ::testing::Test {
protected:
    void SetUp() override { var_table_init(); }
    void TearDown() override { var_clear_all(); }
    static Exponents mono(std::initializer_list<int> e) {
        Exponents x{};
        size_t i = 0;
        for (int v : e) x[i++] = static_cast<int16_t>(static_cast<uint16_t>(v));
        return x;
    }
};

TEST_F(Substitute, ZeroAndPolynomialsWithoutDefinedVariables) {
    EXPECT_TRUE(poly_is_zero(poly_substitute(Poly{}, var_substitution())));
    var_lookup("x", VAR_MODE_REFERENCE, nullptr);
    var_lookup("y", VAR_MODE_REFERENCE, nullptr);
    Poly p;
    poly_add_term(p, 3, mono({2, 1}));
    poly_add_term(p, -1, mono({}));
    const Poly q = poly_substitute(p, var_substitution());
    EXPECT_EQ(poly_compare(p, q), 0);
    EXPECT_NE(p.exps, q.exps);  // a new copy
}

TEST_F(Substitute, DefinedVariableIsReplaced) {
    // x = y + 1 (y kept in slot 0, x in slot 1); 3x^2 z gives 3y^2 z + 6yz + 3z.
    var_lookup("y", VAR_MODE_REFERENCE, nullptr);
    Poly value;
    poly_add_term(value, 1, mono({1}));
    poly_add_term(value, 1, mono({}));
    ASSERT_EQ(var_lookup("x", VAR_MODE_DEFINE, &value), 1);
    var_drop_temporaries();
    ASSERT_EQ(var_lookup("z", VAR_MODE_REFERENCE, nullptr), 2);
    Poly p;
    poly_add_term(p, 3, mono({0, 2, 1}));
    const Poly q = poly_substitute(p, var_substitution());
    Poly want;
    poly_add_term(want, 3, mono({2, 0, 1}));
    poly_add_term(want, 6, mono({1, 0, 1}));
    poly_add_term(want, 3, mono({0, 0, 1}));
    EXPECT_EQ(poly_compare(q, want), 0);
    EXPECT_EQ(var_table[0].kind, VAR_KEPT);  // left in place by the pass
}

TEST_F(Substitute, NegativeExponentOfADefinedVariableReportsEachTime) {
    var_lookup("y", VAR_MODE_REFERENCE, nullptr);
    Poly value;
    poly_add_term(value, 2, mono({1}));
    ASSERT_EQ(var_lookup("x", VAR_MODE_DEFINE, &value), 1);  // x = 2y
    Poly p;
    poly_add_term(p, 5, mono({1, -1}));  // 5 y x^-1: the power is refused, its factor is 1
    poly_add_term(p, 1, mono({0, -1}));
    Poly q;
    std::string printed = capture_stdout([&] { q = poly_substitute(p, var_substitution()); });
    const std::string one = std::string("vexal: Error ") + MSG_BAD_NUMBER + "\n";
    EXPECT_EQ(printed, one + one);
    Poly want;
    poly_add_term(want, 5, mono({1}));
    poly_add_term(want, 1, mono({}));
    EXPECT_EQ(poly_compare(q, want), 0);
}

TEST_F(Substitute, AgreesWithTheModel) {
    // Slots 0..3: a, b kept; c = a + 2b - 1 and d = 3a^2 - b defined.
    std::mt19937 rng(77);
    for (const char* name : {"a", "b"}) var_lookup(name, VAR_MODE_REFERENCE, nullptr);
    OPoly c, d;
    oracle_add_term(c, 1, mono({1}));
    oracle_add_term(c, 2, mono({0, 1}));
    oracle_add_term(c, -1, mono({}));
    oracle_add_term(d, 3, mono({2}));
    oracle_add_term(d, -1, mono({0, 1}));
    Poly pc = from_oracle(c), pd = from_oracle(d);
    ASSERT_EQ(var_lookup("c", VAR_MODE_DEFINE, &pc), 2);
    ASSERT_EQ(var_lookup("d", VAR_MODE_DEFINE, &pd), 3);
    const std::vector<const OPoly*> values = {nullptr, nullptr, &c, &d};
    // Powers in runs (a term that is a power alone, powers shared between terms) and wrapping
    // ones, near 32767.
    const RandomShape shapes[] = {{4, 12, 0, 4, true, 0.4}, {4, 6, 0, 7, false, 0.6}, {4, 3, 32764, 32772, true, 0.5}};
    for (int round = 0; round < 60; ++round) {
        OPoly p = random_oracle(rng, shapes[round % 3]);
        if (round % 3 == 2) {  // keep the wrapped powers of c and d small enough for the model
            for (OTerm& t : p) t.exps[2] = t.exps[3] = static_cast<int16_t>((t.exps[2] % 3 + 3) % 3);
            OPoly canonical;
            for (const OTerm& t : p) oracle_add_term(canonical, t.coef, t.exps);
            p = canonical;
        }
        const Poly pp = from_oracle(p);
        const Poly q = poly_substitute(pp, var_substitution());
        OPoly want = oracle_substitute(p, values);
        EXPECT_TRUE(poly_is_canonical(q));
        EXPECT_EQ(oracle_poly_compare(to_oracle(q), want), 0)
            << "round " << round << "\n p = " << describe(p) << "\n engine: " << describe(to_oracle(q))
            << "\n model:  " << describe(want);
    }
}

TEST_F(Substitute, AgreesWithTheModelOnSlotsFarApart) {
    // a in slot 0, b in 120, c = a + 2b - 1 defined in 200 and d = 3a^2 - b in 254, the slots
    // between them taken by names no polynomial here uses.
    const int a = 0, b = 120, c = 200, d = 254;
    int next = 0;
    auto take_slots_up_to = [&](int slot) {
        for (; next < slot; ++next) {
            char name[8];
            std::snprintf(name, sizeof name, "n%d", next);
            ASSERT_EQ(var_lookup(name, VAR_MODE_REFERENCE, nullptr), next);
        }
    };
    auto at = [](std::initializer_list<std::pair<int, int>> e) {
        Exponents x{};
        for (const auto& [slot, v] : e) x[static_cast<size_t>(slot)] = static_cast<int16_t>(v);
        return x;
    };
    ASSERT_EQ(var_lookup("a", VAR_MODE_REFERENCE, nullptr), a);
    next = a + 1;
    take_slots_up_to(b);
    ASSERT_EQ(var_lookup("b", VAR_MODE_REFERENCE, nullptr), b);
    next = b + 1;
    take_slots_up_to(c);
    OPoly vc, vd;
    oracle_add_term(vc, 1, at({{a, 1}}));
    oracle_add_term(vc, 2, at({{b, 1}}));
    oracle_add_term(vc, -1, at({}));
    oracle_add_term(vd, 3, at({{a, 2}}));
    oracle_add_term(vd, -1, at({{b, 1}}));
    Poly pc = from_oracle(vc), pd = from_oracle(vd);
    ASSERT_EQ(var_lookup("c", VAR_MODE_DEFINE, &pc), c);
    next = c + 1;
    take_slots_up_to(d);
    ASSERT_EQ(var_lookup("d", VAR_MODE_DEFINE, &pd), d);
    std::vector<const OPoly*> values(MAX_VARIABLES, nullptr);
    values[c] = &vc;
    values[d] = &vd;
    static const int slots[] = {a, b, c, d};
    const RandomShape shapes[] = {{4, 12, 0, 4, true, 0.4, slots}, {4, 6, 0, 7, false, 0.6, slots}};
    std::mt19937 rng(78);
    for (int round = 0; round < 40; ++round) {
        const OPoly p = random_oracle(rng, shapes[round % 2]);
        const Poly pp = from_oracle(p);
        const Poly q = poly_substitute(pp, var_substitution());
        const OPoly want = oracle_substitute(p, values);
        EXPECT_TRUE(poly_is_canonical(q));
        EXPECT_EQ(oracle_poly_compare(to_oracle(q), want), 0)
            << "round " << round << "\n p = " << describe(p) << "\n engine: " << describe(to_oracle(q))
            << "\n model:  " << describe(want);
        // The substituted variables leave the result's set: it holds a and b only.
        EXPECT_FALSE(q.vars.has(c) || q.vars.has(d)) << "round " << round;
    }
}

// Several passes with the terms that no value reaches set aside: the same polynomial and the
// same reports as the passes one by one, on chains of definitions (each value holding the one
// before), values that hold themselves (never settling), negative exponents of defined
// variables (reported on every pass that meets them) and wrapped ones, zero, and more passes
// than anything needs.
TEST_F(Substitute, PassesSettingTermsAsideAgreeWithPassesOneByOne) {
    // Slots: 0 x, 1 y kept; 2 a0 = x + 1; 3 a1 = a0 x + y; 4 a2 = a1 x + y; 5 s = s y + 2 x.
    for (const char* name : {"x", "y"}) var_lookup(name, VAR_MODE_REFERENCE, nullptr);
    Poly a0, a1, a2, self;
    poly_add_term(a0, 1, mono({1}));
    poly_add_term(a0, 1, mono({}));
    poly_add_term(a1, 1, mono({1, 0, 1}));
    poly_add_term(a1, 1, mono({0, 1}));
    poly_add_term(a2, 1, mono({1, 0, 0, 1}));
    poly_add_term(a2, 1, mono({0, 1}));
    poly_add_term(self, 1, mono({0, 1, 0, 0, 0, 1}));
    poly_add_term(self, 2, mono({1}));
    ASSERT_EQ(var_lookup("a0", VAR_MODE_DEFINE, &a0), 2);
    ASSERT_EQ(var_lookup("a1", VAR_MODE_DEFINE, &a1), 3);
    ASSERT_EQ(var_lookup("a2", VAR_MODE_DEFINE, &a2), 4);
    ASSERT_EQ(var_lookup("s", VAR_MODE_DEFINE, &self), 5);
    var_drop_temporaries();
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, Exponents>> terms;
    };
    const Case CASES[] = {
        {"zero", {}},
        {"a chain", {{1, mono({0, 0, 0, 0, 1})}}},
        {"a chain beside kept terms", {{3, mono({0, 0, 0, 0, 2})}, {-1, mono({5, 1})}, {7, mono({})}, {1, mono({0, 0, 1, 1})}}},
        {"a value that holds itself", {{1, mono({0, 0, 0, 0, 0, 2})}, {1, mono({0, 3})}}},
        {"negative exponents", {{5, mono({1, 0, 0, -1})}, {2, mono({0, 0, -1, 0, 1})}, {1, mono({2})}}},
        {"wrapped exponents", {{-2, mono({32767, 0, 0, 0, 1})}, {1, mono({32760, 32760, 1})}}},
        {"terms that cancel once substituted", {{1, mono({0, 0, 1})}, {-1, mono({1})}, {-1, mono({})}}},
    };
    for (const Case& c : CASES)
        for (int passes : {1, 2, 3, 6}) {
            Poly p;
            for (const auto& [coef, e] : c.terms) poly_add_term(p, coef, e);
            Poly want, got, start;
            poly_copy(want, p);
            poly_copy(start, p);
            const std::string one_by_one = capture_stdout([&] {
                for (int k = 0; k < passes; ++k) want = poly_substitute(want, var_substitution());
            });
            const std::string at_once = capture_stdout([&] { got = poly_substitute_passes(std::move(start), var_substitution(), passes); });
            EXPECT_EQ(poly_compare(got, want), 0) << c.what << ", " << passes << " passes";
            EXPECT_TRUE(poly_is_canonical(got)) << c.what;
            EXPECT_EQ(at_once, one_by_one) << c.what << ", " << passes << " passes";
        }
}

}  // namespace
