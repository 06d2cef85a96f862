// Prints the bytes one term of f*(f+1) (four variables) takes in vexal's engine: the packed
// exponent words of a four-variable monomial and a 32-bit coefficient.
#include "poly/monomial.h"

#include <cstdio>

int main()
{
    std::printf("%zu\n", static_cast<size_t>(monomial_words_for(4)) * sizeof(uint64_t) + sizeof(int32_t));
    return 0;
}
