// numtheory/primes.cpp: "s:" and "e:" (to be written).
#include "numtheory/numtheory.h"

uint32_t smallest_divisor(uint32_t) { return 0; }
void prime_factor_command(const char*) {}
void prime_list_command(char*) {}
