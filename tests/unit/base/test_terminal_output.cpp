// Standard output on a UTF-8 terminal: the program's code page 932 text arrives converted, even
// where the buffer is written out in the middle of a two-byte character; a file's own "$" text
// and bytes that are no code page 932 text arrive unchanged; typed text is converted back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <pty.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "base/output.h"

namespace {

// Runs write_output with standard output on a pseudo-terminal in the given locale (by default
// the UTF-8 one), and returns the bytes the terminal received.
template <typename F>
std::string on_terminal(const char* locale, F write_output) {
    int master = -1, slave = -1;
    struct termios raw;
    cfmakeraw(&raw);  // no line-end translation: the bytes as written
    EXPECT_EQ(openpty(&master, &slave, nullptr, &raw, nullptr), 0);
    setenv("LC_ALL", locale, 1);
    fflush(stdout);
    int saved = dup(1);
    dup2(slave, 1);
    output_init();

    std::string got;
    std::thread reader([&] {
        char buf[4096];
        for (;;) {
            ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0) break;
            got.append(buf, static_cast<size_t>(n));
        }
    });
    write_output();
    out_flush();
    dup2(saved, 1);
    close(saved);
    close(slave);  // the reader sees the end once everything is read
    reader.join();
    close(master);
    output_init();  // back to the test's own standard output
    unsetenv("LC_ALL");
    return got;
}

template <typename F>
std::string on_utf8_terminal(F write_output) {
    return on_terminal("C.UTF-8", write_output);
}

// head, then n copies of s
std::string repeat(const char* head, const std::string& s, size_t n) {
    std::string r = head;
    for (size_t i = 0; i < n; ++i) r += s;
    return r;
}

TEST(TerminalOutput, TwoByteCharactersCutByTheBufferArriveWhole) {
    // Byte by byte, as the help text is written, with one ASCII byte first, so that the 64 KiB
    // buffer fills in the middle of an "あ".
    const size_t n = 50000;
    std::string got = on_utf8_terminal([&] {
        out_char('x');
        for (size_t i = 0; i < n; ++i) {
            out_char('\x82');
            out_char('\xA0');
        }
        out_str("\n");
    });
    EXPECT_EQ(got, repeat("x", "あ", n).append("\n"));
}

TEST(TerminalOutput, OneLongTextLongerThanTheBuffer) {
    std::string text = repeat("y", "\x83\x41", 40000);  // "ア"
    std::string got = on_utf8_terminal([&] { out_write(text.data(), text.size()); });
    EXPECT_EQ(got, repeat("y", "ア", 40000));
}

TEST(TerminalOutput, FileEchoAndStrayBytesPassUnchangedInOrder) {
    std::string got = on_utf8_terminal([] {
        out_str("\x95\x5C:");                    // "表" (its trail byte is a backslash)
        out_echo("\x82\xA0 \xE3\x81\x82", 6, false);  // a file's own bytes: not converted
        out_str("|\x80|");                       // no code page 932 character: left as it is
        out_echo("\x82\xA0", 2, true);           // typed, hence code page 932: converted
        out_printf("%d\n", 10);
    });
    EXPECT_EQ(got, "表:\x82\xA0 あ|\x80|あ10\n");
}

TEST(TerminalInput, TypedTextBecomesCodePage932OrIsRefused) {
    struct { const char* typed; bool ok; const char* text; } cases[] = {
        {"5Ｃ2", true, "5\x82\x62" "2"},
        {"$ 表 \\ ~", true, "$ \x95\x5C \\ ~"},
        {"ｴﾗﾄｽﾃﾈｽ", true, "\xB4\xD7\xC4\xBD\xC3\xC8\xBD"},
        {"", true, ""},
        {"é", false, nullptr},         // not in code page 932
        {"100¥", false, nullptr},      // would come back as a backslash
        {"x😀", false, nullptr},
        {"\xFF" "abc", false, nullptr},  // no UTF-8 at all
    };
    on_utf8_terminal([&] {
        for (const auto& c : cases) {
            std::string text;
            bool ok = terminal_to_cp932(c.typed, text);
            EXPECT_EQ(ok, c.ok) << c.typed;
            if (ok && c.ok) {
                EXPECT_EQ(text, c.text) << c.typed;
            }
        }
    });
}

TEST(TerminalInput, AtAShiftJisTerminalTheTypedBytesAreTheTextIfTheyAreText) {
    // A locale that is not installed: its name gives the character set.
    struct { const char* typed; bool ok; } cases[] = {
        {"5\x82\x62" "2", true},    // "5Ｃ2"
        {"$ \x95\x5C", true},        // "表", whose trail byte is a backslash
        {"\xB4\xD7", true},          // half-width katakana
        {"a\x82", false},             // a lead byte without its trail byte
        {"\x82" "\x0D", false},
        {"\xFF", false},              // no byte of code page 932
    };
    std::string got = on_terminal("ja_JP.SJIS", [&] {
        EXPECT_STREQ(terminal_charset(), "SJIS");
        for (const auto& c : cases) {
            std::string text;
            EXPECT_EQ(terminal_to_cp932(c.typed, text), c.ok) << c.typed;
            if (c.ok) {
                EXPECT_EQ(text, c.typed);
            }
        }
        out_str("\x95\x5C");  // the program's text, shown as it is
    });
    EXPECT_EQ(got, "\x95\x5C");
}

// The terminal's character set: a locale that names none (no locale, C, POSIX, a name without
// one that is not installed) is UTF-8; one that names a character set is honoured; the user's
// VEXAL_TERMINAL_CHARSET comes before either, unless iconv does not know it.
TEST(TerminalInput, TheCharacterSetFromTheLocaleOrTheUsersChoice) {
    struct { const char* locale; const char* chosen; const char* charset; const char* shown; } cases[] = {
        {"", nullptr, "UTF-8", "表"},          {"C", nullptr, "UTF-8", "表"},
        {"POSIX", nullptr, "UTF-8", "表"},     {"ja_JP", nullptr, "UTF-8", "表"},
        {"C.UTF-8", nullptr, "UTF-8", "表"},   {"ja_JP.SJIS", nullptr, "SJIS", "\x95\x5C"},
        {"ja_JP.eucJP", nullptr, "eucJP", "\xC9\xBD"},
        {"C", "CP932", "CP932", "\x95\x5C"}, {"C.UTF-8", "bytes", "", "\x95\x5C"},
        {"C", "BYTES", "", "\x95\x5C"},      {"ja_JP.SJIS", "no-such-charset", "SJIS", "\x95\x5C"},
        {"C", "", "UTF-8", "表"},
    };
    for (const auto& c : cases) {
        if (c.chosen != nullptr) setenv("VEXAL_TERMINAL_CHARSET", c.chosen, 1);
        std::string charset;
        std::string shown = on_terminal(c.locale, [&] {
            charset = terminal_charset();
            out_str("\x95\x5C");  // "表"
        });
        unsetenv("VEXAL_TERMINAL_CHARSET");
        EXPECT_EQ(charset, c.charset) << c.locale << " " << (c.chosen ? c.chosen : "(unset)");
        EXPECT_EQ(shown, c.shown) << c.locale << " " << (c.chosen ? c.chosen : "(unset)");
    }
}

TEST(TerminalInput, TheCharacterSetANotInstalledLocaleNames) {
    struct { const char* name; const char* codeset; } cases[] = {
        {"ja_JP.eucJP", "eucJP"}, {"xx_YY.UTF-8@euro", "UTF-8"}, {"C.UTF-8", "UTF-8"},
        {"en_US", ""},            {"de_DE@euro", ""},            {"C", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(locale_name_codeset(c.name), c.codeset) << c.name;
}

}  // namespace
