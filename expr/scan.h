// expr/scan.h: the scanner over the text of one statement, and the numeric constants.
#pragma once
#include <cstdint>

struct Scanner {
    const char*   cursor;   // the next unread byte; never moves past the terminating NUL
    unsigned char current;  // the byte under examination; stays NUL once the text is read
    bool          quiet;    // set while a text whose errors were reported once is read again
};
extern Scanner scanner;     // program-wide

void    scan_start(const char* text);  // positions the scanner at text and reads its first byte
void    scan_next();        // current = *cursor, then cursor advances (not past the NUL)
int32_t scan_number();      // decimal digits from current on, wrapping mod 2^32; no digit: reports
                            // "数値が不正です." (unless quiet) and gives 0, consuming nothing
// A number with at most one postfix operator: "!", "^", or one of the full-width operators
// Ｐ, Π, Ｃ, Ｈ, Ｄ, written in code page 932 or in UTF-8.
int32_t scan_constant();

// The constants' functions. All values wrap modulo 2^32; none takes noticeable time.
int32_t factorial(int32_t n);                   // n(n-1)...2 while the factor exceeds 1; 1 for n <= 1
int32_t integer_power(int32_t n, uint16_t k);   // n^k, wrapping; n^0 is 1
int32_t falling_product(int32_t n, int32_t r);  // n(n-1)...(n-r+1), r taken as unsigned; wraps
int32_t binomial(int32_t n, int32_t r);         // the wrapped binomial coefficient loop
int32_t derangement(int16_t n);                 // D(1)=0, D(2)=1, D(n)=(n-1)(D(n-1)+D(n-2)); wraps.
                                                // D(0) is 1 (the empty arrangement), negative n 0
// nΠr: power_of_double(n, r) truncated toward zero, its low 32 bits. A power beyond the range of
// a 64-bit integer gives the low 32 bits of the double's exact integer value; an infinity gives 0.
int32_t repeated_permutation(int32_t n, int16_t r);
