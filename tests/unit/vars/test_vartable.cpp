// The variable table: slots handed out lowest first, temporaries kept by a definition of the same
// statement and dropped otherwise, redefinition in place, the full table, "l:" and "c:".
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/texts.h"
#include "interp/handlers.h"
#include "vars/vartable.h"
#include "support/capture.h"
#include "support/oracle.h"

namespace {

class VarTable : public ::testing::Test {
protected:
    void SetUp() override { var_table_init(); }
    void TearDown() override { var_clear_all(); }

    // The variable name as a one-term polynomial, registered the way the parser registers it.
    static Poly variable(const char* name, int32_t coef = 1) {
        int16_t slot = var_lookup(name, VAR_MODE_REFERENCE, nullptr);
        EXPECT_GE(slot, 0);
        Poly p;
        if (slot < 0) return p;
        Exponents e = ZERO_EXPONENTS;
        e[static_cast<size_t>(slot)] = 1;
        poly_add_term(p, coef, e);
        return p;
    }
    static Poly constant(int32_t c) {
        Poly p;
        poly_add_term(p, c, ZERO_EXPONENTS);
        return p;
    }
    // One definition statement: name = value, then the end of the statement.
    static void define(const char* name, Poly value) {
        Poly v = std::move(value);
        var_lookup(name, VAR_MODE_DEFINE, &v);
        EXPECT_TRUE(poly_is_zero(v));
        var_drop_temporaries();
    }
    static std::string listing() { return capture_stdout([] { var_list(); }); }
};

TEST_F(VarTable, DefinitionKeepsTheNamesItsValueUses) {
    Poly value = variable("y");
    poly_add_term(value, 1, ZERO_EXPONENTS);
    define("x", std::move(value));  // x = y + 1
    EXPECT_EQ(var_table[0].kind, VAR_KEPT);
    EXPECT_EQ(var_table[1].kind, VAR_DEFINED);
    EXPECT_EQ(listing(), " 1:y\n 2:x = y + 1\n");
}

TEST_F(VarTable, NegativeValueListsWithTwoBlanks) {
    define("a", variable("x", -1));
    EXPECT_EQ(listing(), " 1:x\n 2:a =  - x\n");
}

TEST_F(VarTable, SelfReferenceTakesTheTemporarySlot) {
    Poly value = variable("x");  // x is temporary in slot 0 while its value is parsed
    poly_add_term(value, 1, ZERO_EXPONENTS);
    define("x", std::move(value));
    EXPECT_EQ(listing(), " 1:x = x + 1\n");
}

TEST_F(VarTable, RedefinitionKeepsTheSlot) {
    define("x", constant(1));
    define("y", variable("x"));
    define("x", constant(2));
    EXPECT_EQ(listing(), " 1:x = 2\n 2:y = x\n");
    EXPECT_EQ(var_lookup("x", VAR_MODE_REFERENCE, nullptr), 0);
}

TEST_F(VarTable, NamesAreCaseSensitive) {
    EXPECT_EQ(var_lookup("x", VAR_MODE_REFERENCE, nullptr), 0);
    EXPECT_EQ(var_lookup("X", VAR_MODE_REFERENCE, nullptr), 1);
    EXPECT_EQ(var_lookup("x", VAR_MODE_REFERENCE, nullptr), 0);
}

TEST_F(VarTable, ReferenceLeavesKindsAndValuesAlone) {
    define("x", constant(5));
    const int32_t* before = var_table[0].value.coefs;
    EXPECT_EQ(var_lookup("x", VAR_MODE_REFERENCE, nullptr), 0);
    EXPECT_EQ(var_table[0].kind, VAR_DEFINED);
    EXPECT_EQ(var_table[0].value.coefs, before);
}

TEST_F(VarTable, ExpressionLeavesNothingBehind) {
    define("k", constant(3));
    std::string before = listing();
    Poly sum = variable("a");
    Poly b = variable("b");
    poly_add(sum, b);
    poly_release(b);
    poly_release(sum);
    var_drop_temporaries();
    EXPECT_EQ(listing(), before);
}

TEST_F(VarTable, ClearEmptiesAndStartsAgainAtSlotZero) {
    define("x", variable("y"));
    const size_t held = poly_bytes_reserved();
    var_clear_all();
    EXPECT_EQ(listing(), "");
    EXPECT_LT(poly_bytes_reserved(), held);  // the value's arrays were freed
    EXPECT_EQ(var_lookup("z", VAR_MODE_REFERENCE, nullptr), 0);
}

TEST_F(VarTable, FullTable) {
    // 255 names kept by a definition, the last one defined.
    char name[16];  // room for "v" and any int, which the compiler checks
    for (int i = 0; i < MAX_VARIABLES - 1; ++i) {
        std::snprintf(name, sizeof name, "v%d", i);
        ASSERT_EQ(var_lookup(name, VAR_MODE_REFERENCE, nullptr), i);
    }
    define("w", constant(7));
    ASSERT_EQ(var_table[MAX_VARIABLES - 1].kind, VAR_DEFINED);
    const std::string full = listing();

    // A 256th name, in either mode, is refused and changes nothing.
    int16_t slot = 0;
    std::string message = capture_stdout([&] { slot = var_lookup("extra", VAR_MODE_REFERENCE, nullptr); });
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(message, std::string("vexal: Error ") + MSG_TOO_MANY_VARIABLES + "\n");
    Poly value = constant(1);
    message = capture_stdout([&] { slot = var_lookup("extra", VAR_MODE_DEFINE, &value); });
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(message, std::string("vexal: Error ") + MSG_TOO_MANY_VARIABLES + "\n");
    EXPECT_FALSE(poly_is_zero(value));  // not taken
    poly_release(value);
    var_drop_temporaries();
    EXPECT_EQ(listing(), full);

    // Redefining one of them still works, in its own slot.
    define("v0", constant(9));
    EXPECT_EQ(var_lookup("v0", VAR_MODE_REFERENCE, nullptr), 0);
    EXPECT_EQ(var_table[0].kind, VAR_DEFINED);

    // Numbers from 100 on take three columns.
    std::string text = listing();
    EXPECT_EQ(text.substr(0, 10), " 1:v0 = 9\n");
    EXPECT_NE(text.find("\n99:v98\n100:v99\n"), std::string::npos);
    EXPECT_NE(text.find("\n255:w = 7\n"), std::string::npos);
}

}  // namespace
