// numtheory/read_number.cpp: the number after "s:" and on each side of the "-" of "e:".
#include "numtheory/numtheory.h"

uint32_t prime_read_number(const char* text) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    uint32_t v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) v = v * 10u + static_cast<uint32_t>(*p - '0');  // wraps
    return negative ? 0u - v : v;
}
