// expr/scan.h: the scanner over the text of one statement, and the numeric constants.
#pragma once
#include <cstdint>

struct Scanner {
    const char*   cursor;   // the next unread byte; never moves past the terminating NUL
    unsigned char current;  // the byte under examination; stays NUL once the text is read
};
extern Scanner scanner;     // program-wide

void    scan_next();        // current = *cursor, then cursor advances (not past the NUL)
int32_t scan_number();      // decimal digits from current on, wrapping mod 2^32; no digit: reports
                            // "数値が不正です." and gives 0, consuming nothing
int32_t scan_constant();    // a number with at most one postfix operator (!, ^, Ｐ, Π, Ｃ, Ｈ, Ｄ)
int32_t falling_product(int32_t n, int32_t r);  // n(n-1)...(n-r+1), r taken as unsigned; wraps
int32_t binomial(int32_t n, int32_t r);         // the wrapped binomial coefficient loop
int32_t derangement(int16_t n);                 // D(1)=0, D(2)=1, D(n)=(n-1)(D(n-1)+D(n-2)); wraps
double  power_of_double(double x, int16_t n);   // x^n by repeated squaring; 1/x^-n for negative n
