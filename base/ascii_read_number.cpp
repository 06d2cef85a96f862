// base/ascii_read_number.cpp: the number a command reads (see base/ascii.h).
#include "base/ascii.h"

uint32_t ascii_read_number(const char* text) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    uint32_t v = 0;
    for (; ascii_is_digit(static_cast<unsigned char>(*p)); ++p)
        v = v * 10u + static_cast<uint32_t>(*p - '0');  // wraps
    return negative ? 0u - v : v;
}
