// factor/gcd.cpp: the gcd of two 32-bit integers (the binary algorithm is in factor/fraction.h).
#include "factor/factor.h"
#include "factor/fraction.h"

int32_t gcd(int32_t a, int32_t b) { return gcd_inline(a, b); }
