// numtheory/numtheory.h: "s:" and "e:" on unsigned 32-bit integers.
#pragma once
#include <cstdint>

uint32_t smallest_divisor(uint32_t n);    // 0 below 2; 2 when even; smallest odd divisor up to
                                          // floor(sqrt n)+1; 1 when n is an odd prime
void prime_factor_command(const char* text);  // "s:": "n = p^k * ..." on one line
void prime_list_command(char* text);          // "e:a-b": numbered primes of the range; writes a NUL
                                              // over the first "-"
