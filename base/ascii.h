// base/ascii.h: the character classes of statements and the number a command reads. Statements
// are handled byte by byte, and the classes are ASCII only: a byte from 0x80 up (either byte of a
// two-byte character included) is no digit and no letter.
#pragma once
#include <cstdint>

inline bool ascii_is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool ascii_is_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool ascii_is_alphanumeric(unsigned char c) { return ascii_is_digit(c) || ascii_is_letter(c); }

// The number of "n:", "s:" and "e:": blanks and tabs skipped, one "+" or "-", then decimal digits
// up to the first other byte, taken modulo 2^32 ("-" negates modulo 2^32). No digit gives 0.
uint32_t ascii_read_number(const char* text);
