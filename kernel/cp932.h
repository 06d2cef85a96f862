// kernel/cp932.h: the program's code page 932 text and the notebook's UTF-8.
#pragma once
#include <string>
#include <string_view>

// Code page 932 to UTF-8, in pieces: a two-byte character cut between two pieces is kept for the
// next. A byte that is no code page 932 text becomes U+FFFD, so the result is always UTF-8.
struct Cp932Decoder {
    std::string held;  // a lead byte whose trail byte has not come yet
};
void cp932_decode(Cp932Decoder& d, std::string_view in, std::string& out);  // appends to out
void cp932_decode_end(Cp932Decoder& d, std::string& out);  // a held lead byte becomes U+FFFD
std::string cp932_to_utf8(std::string_view in);            // one whole text

// UTF-8 to code page 932; false when the text holds a character code page 932 cannot hold, or
// bytes that are no UTF-8.
bool cp932_from_utf8(std::string_view in, std::string& out);

// The length of the longest prefix of text no longer than limit that ends on a character's end.
size_t cp932_cut(std::string_view text, size_t limit);
