// tests/unit/support/smallest_divisor.h: the plain divisor test, the reference that the prime
// listing and the factorization are checked against.
#pragma once
#include <cstdint>

uint32_t smallest_divisor(uint32_t n);  // 0 below 2; 2 when even; smallest odd divisor up to
                                        // floor(sqrt n)+1; 1 when n is an odd prime
