// interp/typed_text.h: the bytes typed at a terminal as the line editor's characters, and its
// characters back as bytes. The editor works on characters (wchar_t, Unicode) whatever the
// terminal's encoding, so that it moves, deletes and measures by character in UTF-8, Shift-JIS or
// EUC-JP alike. A typed byte that is no character of the encoding (a lead byte without its trail
// byte, a cut UTF-8 sequence, any byte above 0x7F at a terminal of bytes) stands for itself
// as one of 256 characters of the private use area: the editor neither drops it nor takes it for
// a command, shows it as the byte it is, and gives it back unchanged.
#pragma once
#include <cstddef>
#include <iconv.h>
#include <string>

constexpr wchar_t RAW_BYTE_FIRST = 0xF700;  // U+F700 + b stands for the byte b
inline bool typed_is_raw(wchar_t c) { return c >= RAW_BYTE_FIRST && c < RAW_BYTE_FIRST + 256; }

struct TypedText {
    iconv_t to_chars = reinterpret_cast<iconv_t>(-1);    // the terminal's encoding to wchar_t
    iconv_t from_chars = reinterpret_cast<iconv_t>(-1);  // wchar_t to the terminal's encoding
    std::string pending;  // typed bytes of a character not yet complete
    std::string shown;    // the editor's display output: a UTF-8 sequence cut by the last write
};

// Opens the conversions for the terminal's character set as iconv names it; for a terminal whose
// bytes pass unchanged (VEXAL_TERMINAL_CHARSET=bytes) pass "UTF-8": valid UTF-8 is edited by
// character and every other byte stands for itself. False when iconv knows no such character set.
bool typed_text_open(TypedText& t, const char* charset);
void typed_text_close(TypedText& t);

// One typed byte: appends to chars the characters it completes, none while a character is still
// incomplete. A byte that cannot continue the pending ones makes them raw characters.
void typed_text_take(TypedText& t, unsigned char byte, std::wstring& chars);
// The end of the input: the bytes of a character left incomplete, as raw characters.
void typed_text_finish(TypedText& t, std::wstring& chars);

// The editor's characters as the terminal's bytes, raw characters as their own bytes. False when
// a character has no bytes in the terminal's encoding (then bytes holds the rest).
bool typed_text_bytes(TypedText& t, const wchar_t* s, size_t n, std::string& bytes);

// What the editor writes to draw its line (UTF-8, the editor running in the C.UTF-8 locale) as
// the terminal's bytes; a raw character is drawn as its byte. A sequence cut off at the end of s
// waits for the next call.
std::string typed_text_display(TypedText& t, const char* s, size_t n);
