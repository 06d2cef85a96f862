// Ctrl-C abandons a statement: afterwards the variable table holds what it held, and every byte
// the statement held is given back, however it had left its polynomials.
#include <gtest/gtest.h>

#include "base/interrupt.h"
#include "interp/statement.h"
#include "vars/vartable.h"
#include "poly/poly.h"

namespace {

Exponents mono(std::initializer_list<int> e) {  // exponents of slots 0, 1, ...
    Exponents x{};
    size_t i = 0;
    for (int v : e) x[i++] = static_cast<int16_t>(v);
    return x;
}

// (slot0 + slot1 + 1)^n, term by term, without the engine's power; both slots must be in use.
Poly power_of_sum(int n) {
    Poly p;
    poly_add_term(p, 1, ZERO_EXPONENTS);
    for (int k = 0; k < n; ++k) {
        Poly f;
        poly_add_term(f, 1, mono({1}));
        poly_add_term(f, 1, mono({0, 1}));
        poly_add_term(f, 1, ZERO_EXPONENTS);
        p = poly_mul(p, f);
    }
    return p;
}

class Interrupt : public ::testing::Test {
protected:
    void SetUp() override { var_table_init(); }
    void TearDown() override { var_clear_all(); }
};

TEST_F(Interrupt, AbandonedStatementLeavesTheTableAndFreesEverythingElse) {
    ASSERT_EQ(var_lookup("a", VAR_MODE_REFERENCE, nullptr), 0);
    ASSERT_EQ(var_lookup("b", VAR_MODE_REFERENCE, nullptr), 1);
    Poly value = power_of_sum(3);  // x = (a + b + 1)^3, stored before the statement
    ASSERT_EQ(var_lookup("x", VAR_MODE_DEFINE, &value), 2);
    var_drop_temporaries();
    poly_memory_trim();
    const size_t held = poly_bytes_reserved();

    // The statement registers a name, builds locals it never releases and is stopped mid-way.
    interrupt_pending = 0;
    bool stopped = false;
    try {
        ASSERT_GE(var_lookup("t", VAR_MODE_REFERENCE, nullptr), 0);
        Poly lost = power_of_sum(60);
        Poly half = power_of_sum(4);
        poly_add(half, lost);  // both still held when the statement stops
        interrupt_pending = 1;
        interrupt_poll();
    } catch (const StatementInterrupted&) {
        stopped = true;
    }
    ASSERT_TRUE(stopped);
    statement_abandoned();

    EXPECT_EQ(interrupt_pending, 0);
    EXPECT_EQ(var_table[3].kind, VAR_UNUSED) << "the statement's name t is dropped";
    int16_t x = var_lookup("x", VAR_MODE_REFERENCE, nullptr);
    ASSERT_EQ(x, 2);
    EXPECT_EQ(var_table[x].kind, VAR_DEFINED);
    EXPECT_EQ(poly_bytes_reserved(), held);
    EXPECT_EQ(poly_compare(var_table[x].value, power_of_sum(3)), 0);
}

TEST_F(Interrupt, WithNothingStoredEveryByteIsFreed) {
    ASSERT_EQ(var_lookup("a", VAR_MODE_REFERENCE, nullptr), 0);  // the statement's own names
    ASSERT_EQ(var_lookup("b", VAR_MODE_REFERENCE, nullptr), 1);
    try {
        Poly lost = power_of_sum(80);
        interrupt_pending = 1;
        interrupt_poll();
    } catch (const StatementInterrupted&) {
        statement_abandoned();
    }
    EXPECT_EQ(poly_bytes_reserved(), 0u);
    for (const VarEntry& v : var_table) EXPECT_EQ(v.kind, VAR_UNUSED);
}

}  // namespace
