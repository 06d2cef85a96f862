// Typed bytes become the line editor's characters and come back unchanged: characters of the
// terminal's encoding whole, once their last byte is typed; every byte that is no character
// there as a raw character of its own. The editor's display goes out in the terminal's bytes.
#include <gtest/gtest.h>

#include <string>

#include "interp/typed_text.h"

namespace {

wchar_t raw(unsigned char b) { return static_cast<wchar_t>(RAW_BYTE_FIRST + b); }

// The characters of typed, fed byte by byte; finish is the end of the input.
std::wstring take_all(TypedText& t, const std::string& typed, bool finish = true) {
    std::wstring chars;
    for (char b : typed) typed_text_take(t, static_cast<unsigned char>(b), chars);
    if (finish) typed_text_finish(t, chars);
    return chars;
}

struct Case {
    const char* charset;
    std::string typed;
    std::wstring chars;
};

TEST(TypedText, BytesBecomeCharactersAndComeBackUnchanged) {
    const Case cases[] = {
        {"UTF-8", "5\xEF\xBC\xA3" "2", L"5\uFF232"},                        // "5Ｃ2"
        {"UTF-8", "a\x82" "b", {L'a', raw(0x82), L'b'}},                    // a lone byte
        {"UTF-8", "\xE3\x81\r", {raw(0xE3), raw(0x81), L'\r'}},             // a cut sequence
        {"UTF-8", "\xE3\x81", {raw(0xE3), raw(0x81)}},                      // cut by the end
        {"UTF-8", "\xC0\x80", {raw(0xC0), raw(0x80)}},                      // an overlong NUL
        {"UTF-8", "\xED\xA0\x80", {raw(0xED), raw(0xA0), raw(0x80)}},       // a surrogate
        {"UTF-8", "\xEF\x9E\x82", {raw(0xEF), raw(0x9E), raw(0x82)}},       // U+F782 typed
        {"UTF-8", "\x1B[A\t", L"\x1B[A\t"},                                  // keys stay keys
        {"CP932", "\x82\xA0\x95\x5C", L"\u3042\u8868"},                      // "あ表"
        {"CP932", "\x82\r", {raw(0x82), L'\r'}},                            // lead byte alone
        {"CP932", "\xB4\xFF", {L'\uFF74', raw(0xFF)}},
        {"EUC-JP", "\xA4\xA2" "x", L"\u3042x"},
        {"EUC-JP", "\xA4" "x", {raw(0xA4), L'x'}},
    };
    for (const Case& c : cases) {
        TypedText t;
        ASSERT_TRUE(typed_text_open(t, c.charset)) << c.charset;
        EXPECT_EQ(take_all(t, c.typed), c.chars) << c.charset << " " << c.typed;
        std::string back;
        EXPECT_TRUE(typed_text_bytes(t, c.chars.data(), c.chars.size(), back));
        EXPECT_EQ(back, c.typed) << c.charset;
        typed_text_close(t);
    }
}

TEST(TypedText, ACharacterComesOnlyWithItsLastByte) {
    TypedText t;
    ASSERT_TRUE(typed_text_open(t, "UTF-8"));
    std::wstring chars;
    typed_text_take(t, 0xE3, chars);
    typed_text_take(t, 0x81, chars);
    EXPECT_TRUE(chars.empty());
    typed_text_take(t, 0x82, chars);
    EXPECT_EQ(chars, L"\u3042");
    typed_text_close(t);
}

TEST(TypedText, ACharacterTheTerminalCannotHoldIsSaidSo) {
    TypedText t;
    ASSERT_TRUE(typed_text_open(t, "CP932"));
    std::wstring chars = L"a\u00E9b";  // "é" is no character of code page 932
    std::string bytes;
    EXPECT_FALSE(typed_text_bytes(t, chars.data(), chars.size(), bytes));
    EXPECT_EQ(bytes, "ab");
    typed_text_close(t);
    EXPECT_FALSE(typed_text_open(t, "NO-SUCH-CHARSET"));
}

TEST(TypedText, TheDisplayInTheTerminalsBytes) {
    struct {
        const char* charset;
        std::string written;  // UTF-8, as the editor writes it
        std::string shown;
    } cases[] = {
        {"EUC-JP", " > \xE3\x81\x82\x1B[K", " > \xA4\xA2\x1B[K"},
        {"CP932", "\xE3\x81\x82\xEF\x9E\x82", "\x82\xA0\x82"},  // U+F782 is the raw byte 0x82
        {"UTF-8", "\xE3\x81\x82\xEF\x9F\xBF", "\xE3\x81\x82\xFF"},
        {"UTF-8", "\x80z", "\x80z"},  // what the editor could not have written goes as it came
    };
    for (const auto& c : cases) {
        TypedText t;
        ASSERT_TRUE(typed_text_open(t, c.charset));
        EXPECT_EQ(typed_text_display(t, c.written.data(), c.written.size()), c.shown) << c.charset;
        typed_text_close(t);
    }
    // A sequence cut by the end of one write is finished by the next.
    TypedText t;
    ASSERT_TRUE(typed_text_open(t, "EUC-JP"));
    EXPECT_EQ(typed_text_display(t, "a\xE3\x81", 3), "a");
    EXPECT_EQ(typed_text_display(t, "\x82" "b", 2), "\xA4\xA2" "b");
    typed_text_close(t);
}

}  // namespace
