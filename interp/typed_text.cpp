// interp/typed_text.cpp: typed bytes to the line editor's characters and back.
#include "interp/typed_text.h"

#include <cerrno>

namespace {

const iconv_t NO_CONVERSION = reinterpret_cast<iconv_t>(-1);

wchar_t raw(unsigned char byte) { return static_cast<wchar_t>(RAW_BYTE_FIRST + byte); }

// The bytes of c in the terminal's encoding, appended to out; false when it has none.
bool encode(TypedText& t, wchar_t c, std::string& out) {
    if (typed_is_raw(c)) {
        out += static_cast<char>(c - RAW_BYTE_FIRST);
        return true;
    }
    char buf[16];
    char* in = reinterpret_cast<char*>(&c);
    size_t in_left = sizeof c;
    char* op = buf;
    size_t out_left = sizeof buf;
    iconv(t.from_chars, nullptr, nullptr, nullptr, nullptr);
    if (iconv(t.from_chars, &in, &in_left, &op, &out_left) == static_cast<size_t>(-1)) return false;
    (void)iconv(t.from_chars, nullptr, nullptr, &op, &out_left);  // a stateful encoding's end
    out.append(buf, static_cast<size_t>(op - buf));
    return true;
}

}  // namespace

bool typed_text_open(TypedText& t, const char* charset) {
    typed_text_close(t);
    t.to_chars = iconv_open("WCHAR_T", charset);
    t.from_chars = iconv_open(charset, "WCHAR_T");
    if (t.to_chars != NO_CONVERSION && t.from_chars != NO_CONVERSION) return true;
    typed_text_close(t);
    return false;
}

void typed_text_close(TypedText& t) {
    for (iconv_t* cd : {&t.to_chars, &t.from_chars}) {
        if (*cd != NO_CONVERSION) iconv_close(*cd);
        *cd = NO_CONVERSION;
    }
    t.pending.clear();
    t.shown.clear();
}

void typed_text_take(TypedText& t, unsigned char byte, std::wstring& chars) {
    t.pending += static_cast<char>(byte);
    while (!t.pending.empty()) {
        // One character at a time: room for one wchar_t tells where the first one ends.
        wchar_t c = 0;
        char* in = t.pending.data();
        size_t in_left = t.pending.size();
        char* op = reinterpret_cast<char*>(&c);
        size_t out_left = sizeof c;
        iconv(t.to_chars, nullptr, nullptr, nullptr, nullptr);
        size_t r = iconv(t.to_chars, &in, &in_left, &op, &out_left);
        int reason = errno;
        size_t used = t.pending.size() - in_left;
        if (out_left == 0) {
            // A character the private use area of the raw bytes holds (typed as such) goes as its
            // bytes, so that it cannot come back as other bytes.
            if (typed_is_raw(c)) {
                for (size_t i = 0; i < used; ++i) chars += raw(static_cast<unsigned char>(t.pending[i]));
            } else {
                chars += c;
            }
            t.pending.erase(0, used);
            continue;
        }
        if (r == static_cast<size_t>(-1) && reason == EINVAL) return;  // more bytes to come
        if (r != static_cast<size_t>(-1) && used > 0) {  // bytes that make no character (a shift)
            t.pending.erase(0, used);
            continue;
        }
        // No character begins with this byte: it stands for itself, and the rest is read again.
        chars += raw(static_cast<unsigned char>(t.pending[0]));
        t.pending.erase(0, 1);
    }
}

void typed_text_finish(TypedText& t, std::wstring& chars) {
    for (char b : t.pending) chars += raw(static_cast<unsigned char>(b));
    t.pending.clear();
}

bool typed_text_bytes(TypedText& t, const wchar_t* s, size_t n, std::string& bytes) {
    bytes.clear();
    bool whole = true;
    for (size_t i = 0; i < n; ++i) whole = encode(t, s[i], bytes) && whole;
    return whole;
}

std::string typed_text_display(TypedText& t, const char* s, size_t n) {
    std::string in = t.shown;
    in.append(s, n);
    t.shown.clear();
    std::string out;
    size_t i = 0;
    while (i < in.size()) {
        unsigned char b = static_cast<unsigned char>(in[i]);
        if (b < 0x80) {  // the prompt, the line's ASCII, the terminal's control sequences
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (i + length > in.size()) {  // the rest comes with the next write
            t.shown = in.substr(i);
            break;
        }
        wchar_t c = length == 1 ? 0 : static_cast<wchar_t>(b & (0x7F >> length));
        bool valid = length > 1;
        for (size_t k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(in[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            c = static_cast<wchar_t>((c << 6) | (next & 0x3F));
        }
        // The editor writes what its locale encodes; anything else goes out as it came.
        if (!valid || !encode(t, c, out)) out.append(in, i, length);
        i += length;
    }
    return out;
}
