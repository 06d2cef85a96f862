// Prints the size in bytes of one term node of vexal's engine, as the compiler lays it out.
#include "poly/poly.h"

#include <cstdio>

int main()
{
    std::printf("%zu\n", sizeof(Term));
    return 0;
}
