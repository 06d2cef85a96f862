// tests/tools/readable.h: bytes shown in a test's log as UTF-8 text, whatever they are, so that a
// failing test's log stays text (grep reads it) and says where each line starts. Shared by the
// transcript runner and the terminal checks.
#pragma once
#include <cstdio>
#include <iconv.h>
#include <string>

namespace readable {

// The length of the UTF-8 sequence at s[i], or 0 when none starts there.
inline size_t utf8_length(const std::string& s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t len = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
    if (b >= 0xF5 || len == 0 || i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return len;
}

// The bytes of one character of the encoding at s[i], as UTF-8 in text; false when none starts
// there. cp932: code page 932 (through iconv); otherwise UTF-8 as it is.
inline bool take_character(const std::string& s, size_t& i, bool cp932, iconv_t cd, std::string& text) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (!cp932) {
        const size_t len = utf8_length(s, i);
        if (len == 0) return false;
        text.append(s, i, len);
        i += len;
        return true;
    }
    const size_t len = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC) ? 2 : 1;
    if (i + len > s.size()) return false;
    std::string src = s.substr(i, len);
    char dst[16];
    char* ip = src.data();
    char* op = dst;
    size_t il = len, ol = sizeof dst;
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        return false;
    }
    text.append(dst, static_cast<size_t>(op - dst));
    i += len;
    return true;
}

// The bytes s[from, to) line by line, each line after the byte offset where it starts ("   120| "):
// printable ASCII as it is, the characters of the encoding (code page 932 when cp932, else
// UTF-8) as UTF-8, and every other byte, a carriage return and an escape among them, as ⟨HH⟩.
// The line feed that ends a line is the end of its log line.
inline std::string lines(const std::string& s, bool cp932, size_t from = 0, size_t to = std::string::npos) {
    if (to > s.size()) to = s.size();
    iconv_t cd = iconv_open("UTF-8", "CP932");
    std::string text;
    bool line_start = true;
    for (size_t i = from; i < to;) {
        if (line_start) {
            char offset[32];
            std::snprintf(offset, sizeof offset, "%8zu| ", i);
            text += offset;
            line_start = false;
        }
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == '\n') {
            text += '\n';
            line_start = true;
            ++i;
            continue;
        }
        if ((b >= 0x20 && b < 0x7F) || b == '\t') {
            text += static_cast<char>(b);
            ++i;
            continue;
        }
        if (b >= 0x80 && take_character(s, i, cp932, cd, text)) continue;
        char escaped[16];
        std::snprintf(escaped, sizeof escaped, "⟨%02X⟩", b);
        text += escaped;
        ++i;
    }
    if (!line_start) text += to == s.size() ? "⟨no line end⟩\n" : "\n";
    iconv_close(cd);
    return text;
}

// The start of the line that holds s[at].
inline size_t line_start(const std::string& s, size_t at) {
    if (at > s.size()) at = s.size();
    const size_t nl = at == 0 ? std::string::npos : s.rfind('\n', at - 1);
    return nl == std::string::npos ? 0 : nl + 1;
}

// The start of the line count lines before the one that holds s[at].
inline size_t lines_before(const std::string& s, size_t at, int count) {
    size_t start = line_start(s, at);
    for (int k = 0; k < count && start > 0; ++k) start = line_start(s, start - 1);
    return start;
}

// The end (after the line feed) of the line count lines after the one that holds s[at].
inline size_t lines_after(const std::string& s, size_t at, int count) {
    size_t end = line_start(s, at);
    for (int k = 0; k <= count && end < s.size(); ++k) {
        const size_t nl = s.find('\n', end);
        end = nl == std::string::npos ? s.size() : nl + 1;
    }
    return end;
}

// Where two byte strings first differ (the shorter one's length when one begins the other).
inline size_t first_difference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

}  // namespace readable
