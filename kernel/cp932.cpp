// kernel/cp932.cpp: conversions between code page 932 and UTF-8, through iconv.
#include "kernel/cp932.h"

#include <cerrno>
#include <iconv.h>

namespace {

const iconv_t NO_CONVERSION = reinterpret_cast<iconv_t>(-1);

// An iconv conversion for the whole run; opened on first use.
struct Conversion {
    iconv_t cd = NO_CONVERSION;
    Conversion(const char* to, const char* from) : cd(iconv_open(to, from)) {}
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;
    ~Conversion() {
        if (cd != NO_CONVERSION) iconv_close(cd);
    }
};

iconv_t to_utf8() {
    static Conversion c("UTF-8", "CP932");
    return c.cd;
}

iconv_t from_utf8() {
    static Conversion c("CP932", "UTF-8");
    return c.cd;
}

bool is_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

constexpr char REPLACEMENT[] = "\xEF\xBF\xBD";

// Converts in, appending to out; stops at the first byte it cannot convert. The bytes used.
size_t convert(iconv_t cd, std::string_view in, std::string& out, int* reason) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* ip = const_cast<char*>(in.data());
    size_t il = in.size();
    char chunk[4096];
    *reason = 0;
    while (il > 0) {
        char* op = chunk;
        size_t ol = sizeof chunk;
        size_t r = iconv(cd, &ip, &il, &op, &ol);
        int why = errno;
        out.append(chunk, static_cast<size_t>(op - chunk));
        if (r == static_cast<size_t>(-1) && why != E2BIG) {
            *reason = why;
            break;
        }
    }
    return in.size() - il;
}

}  // namespace

void cp932_decode(Cp932Decoder& d, std::string_view in, std::string& out) {
    if (!d.held.empty() && !in.empty()) {
        // The lead byte of the last piece and the first byte of this one.
        const char pair[2] = {d.held[0], in[0]};
        d.held.clear();
        int reason = 0;
        if (convert(to_utf8(), std::string_view(pair, 2), out, &reason) == 2) {
            in.remove_prefix(1);
        } else {
            out += REPLACEMENT;  // no character: the lead byte alone is shown as unknown
        }
    }
    while (!in.empty()) {
        int reason = 0;
        size_t used = convert(to_utf8(), in, out, &reason);
        in.remove_prefix(used);
        if (in.empty()) break;
        if (reason == EINVAL && in.size() == 1 && is_lead_byte(static_cast<unsigned char>(in[0]))) {
            d.held.assign(1, in[0]);  // its trail byte comes with the next piece
            break;
        }
        out += REPLACEMENT;  // a byte that is no text: shown, not dropped
        in.remove_prefix(1);
    }
}

void cp932_decode_end(Cp932Decoder& d, std::string& out) {
    if (!d.held.empty()) out += REPLACEMENT;
    d.held.clear();
}

std::string cp932_to_utf8(std::string_view in) {
    Cp932Decoder d;
    std::string out;
    cp932_decode(d, in, out);
    cp932_decode_end(d, out);
    return out;
}

bool cp932_from_utf8(std::string_view in, std::string& out) {
    out.clear();
    int reason = 0;
    return convert(from_utf8(), in, out, &reason) == in.size();
}

size_t cp932_cut(std::string_view text, size_t limit) {
    size_t i = 0, end = 0;
    while (i < text.size()) {
        size_t next = i + (is_lead_byte(static_cast<unsigned char>(text[i])) ? 2 : 1);
        if (next > limit) break;
        end = i = next;
    }
    return end > text.size() ? text.size() : end;
}
