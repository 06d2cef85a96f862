// The program's texts come out as code page 932 bytes.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "base/texts.h"

namespace {

std::string help_line(int n) {  // line n (from 1) of the help text, without its newline
    std::string text = HELP_TEXT;
    size_t start = 0;
    for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
    return text.substr(start, text.find('\n', start) - start);
}

TEST(Texts, OperatorsOfLineTenAreTwoByteCharacters) {
    std::string line = help_line(10);
    EXPECT_NE(line.find("n\x82\x6Fr("), std::string::npos);  // "Ｐ"
    EXPECT_NE(line.find("n\x83\xAEr("), std::string::npos);  // "Π"
    EXPECT_NE(line.find("n\x82\x62r("), std::string::npos);  // "Ｃ"
}

TEST(Texts, HelpHasSixteenLinesTheLastEmpty) {
    std::string text = HELP_TEXT;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

TEST(Texts, LineFifteenHoldsTheDoubledPercent) {
    EXPECT_NE(help_line(15).find(" / %% ^ "), std::string::npos);
}

TEST(Texts, TrailByteEqualToBackslashSurvivesTheBuild) {
    // "表" is 0x95 0x5C: its second byte must not have become an escape sequence.
    EXPECT_NE(help_line(3).find("\x95\x5C\x8E\xA6"), std::string::npos);  // "表示"
}

TEST(Texts, MessagesAndHalfWidthKatakana) {
    EXPECT_STREQ(MSG_DIVISION_BY_ZERO, "\x8F\x9C\x90\x94\x82\xAA" "0" "\x82\xC5\x82\xB7.");  // 除数が0です.
    EXPECT_STREQ(MSG_NO_RANGE_DASH, "`-'\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1.");
    EXPECT_NE(help_line(4).find("(\xC3\xBD\xC4\x92\x86)"), std::string::npos);  // "(ﾃｽﾄ中)"
    EXPECT_STREQ(BANNER, "Tarvix Version 0.17\n");
}

}  // namespace
