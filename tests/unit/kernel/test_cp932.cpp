// The notebook kernel's conversions: code page 932 output cut anywhere into pieces converts as
// the whole does; what is no text becomes U+FFFD, never a byte that is no UTF-8; a cell's UTF-8
// converts back, and a character code page 932 cannot hold is refused.
#include <gtest/gtest.h>

#include <string>

#include "kernel/cp932.h"

namespace {

// "x 日本ＰＣ ｱ\n" in code page 932: ASCII, two-byte characters, a one-byte katakana.
const std::string TEXT = "x \x93\xfa\x96\x7b\x82\x6f\x82\x62 \xb1\n";
const std::string TEXT_UTF8 = "x 日本ＰＣ ｱ\n";

TEST(Cp932Decoder, PiecesCutAnywhereGiveTheWhole) {
    ASSERT_EQ(cp932_to_utf8(TEXT), TEXT_UTF8);
    for (size_t a = 0; a <= TEXT.size(); ++a) {
        for (size_t b = a; b <= TEXT.size(); ++b) {
            Cp932Decoder d;
            std::string out;
            cp932_decode(d, std::string_view(TEXT).substr(0, a), out);
            cp932_decode(d, std::string_view(TEXT).substr(a, b - a), out);
            cp932_decode(d, std::string_view(TEXT).substr(b), out);
            cp932_decode_end(d, out);
            EXPECT_EQ(out, TEXT_UTF8) << "cut at " << a << " and " << b;
        }
    }
}

TEST(Cp932Decoder, WhatIsNoTextBecomesTheReplacementCharacter) {
    struct Case {
        std::string in, want;
    };
    const Case cases[] = {
        {"a\x81", "a\xEF\xBF\xBD"},             // a lead byte at the very end
        {"\x81\x0a" "b", "\xEF\xBF\xBD\nb"},     // a lead byte before a line feed
        {"\x81\x7f", "\xEF\xBF\xBD\x7f"},      // a lead byte before a byte that is no trail byte
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp932_to_utf8(c.in), c.want) << c.in;
    }
}

TEST(Cp932FromUtf8, ACellConvertsBackOrIsRefused) {
    std::string out;
    ASSERT_TRUE(cp932_from_utf8(TEXT_UTF8, out));
    EXPECT_EQ(out, TEXT);
    EXPECT_FALSE(cp932_from_utf8("1+\xF0\x9F\x98\x80", out));  // U+1F600
    EXPECT_FALSE(cp932_from_utf8("\xC3", out));                // a cut UTF-8 sequence
}

TEST(Cp932Cut, NeverInsideATwoByteCharacter) {
    const size_t ends[] = {0, 1, 2, 2, 4, 4, 6, 6, 8, 8, 10, 11, 12, 13};
    for (size_t limit = 0; limit < sizeof ends / sizeof ends[0]; ++limit)
        EXPECT_EQ(cp932_cut(TEXT, limit), ends[limit]) << limit;
}

}  // namespace
