// What the kernel reads in a cell without running it: whether its last line continues, the word
// at a place (completion and inspection), places counted in characters, the names "l:" lists.
#include <gtest/gtest.h>

#include <string>

#include "kernel/cell_text.h"

namespace {

TEST(CellText, ALastLineThatContinuesIsIncomplete) {
    struct Case {
        const char* code;
        bool incomplete;
    };
    // Only the last line counts: "x+\" followed by "y" is complete, and "x\" plus a line feed ends
    // in an empty line. A note may follow the backslash, but a backslash inside a note or an echo
    // line continues nothing.
    const Case cases[] = {
        {"x+\\", true},           {"x+\\ # a note", true},    {"x+\\\ny", false},
        {"x+1", false},           {"", false},                {"x+1 # a \\", false},
        {"x+1 ; a \\", false},    {"$ an echo \\", false},    {"1\n2\nx\\", true},
        {"\\", true},             {"x\\\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(cell_is_incomplete(c.code), c.incomplete) << c.code;
}

TEST(CellText, TheWordAtAPlace) {
    struct Case {
        const char* code;
        size_t cursor;
        bool whole;
        size_t begin, end;
        bool at_line_start;
    };
    // Without whole the word stops at the cursor; with it, "1+fx^2" at 3 runs on to 4. Blanks
    // before a word still leave it at the line's start, and cursor 9 in "f" is clamped to 1.
    const Case cases[] = {
        {"fx", 2, false, 0, 2, true},       {"1+fx", 4, false, 2, 4, false},
        {"1+fx^2", 3, true, 2, 4, false},   {"  l", 3, false, 2, 3, true},
        {"a\n\tb2", 5, false, 3, 5, true},  {"x+", 2, false, 2, 2, false},
        {"f", 9, false, 0, 1, true},        {"", 0, false, 0, 0, true},
    };
    for (const Case& c : cases) {
        CellWord w = cell_word(c.code, c.cursor, c.whole);
        EXPECT_EQ(w.begin, c.begin) << c.code;
        EXPECT_EQ(w.end, c.end) << c.code;
        EXPECT_EQ(w.at_line_start, c.at_line_start) << c.code;
    }
}

TEST(CellText, PlacesInCharactersBecomeByteOffsets) {
    const std::string code = "# ＰＣ\nf";  // two three-byte characters
    EXPECT_EQ(cell_byte_offset(code, 0), 0u);
    // Two ASCII bytes and one three-byte character come before character 3, hence 2 + 3 = 5.
    EXPECT_EQ(cell_byte_offset(code, 3), 5u);
    EXPECT_EQ(cell_byte_offset(code, 6), code.size());
    // A place past the last character gives the end.
    EXPECT_EQ(cell_byte_offset(code, 60), code.size());
}

TEST(CellText, TheNamesOfTheListing) {
    EXPECT_EQ(listed_name(" 3:f = x + 1"), "f");
    EXPECT_EQ(listed_name(" 1:x"), "x");
    // A three-digit number leaves no leading blank, so the name is found by the colon.
    EXPECT_EQ(listed_name("255:abc = 2"), "abc");
    EXPECT_EQ(listed_name("no colon"), "");
}

}  // namespace
