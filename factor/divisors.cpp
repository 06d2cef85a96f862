// factor/divisors.cpp: the divisors of a positive 32-bit number in increasing order.
#include <algorithm>

#include "factor/factor.h"

void divisors_ascending(int32_t n, std::vector<int32_t>& out) {
    out.clear();
    if (n <= 0) return;
    out.push_back(1);
    uint32_t rest = static_cast<uint32_t>(n);
    auto take = [&](uint32_t prime) {
        size_t before = out.size();
        uint32_t power = 1;
        while (rest % prime == 0) {
            rest /= prime;
            power *= prime;
            for (size_t i = 0; i < before; ++i) out.push_back(static_cast<int32_t>(static_cast<uint32_t>(out[i]) * power));
        }
    };
    for (uint32_t d = 2; d <= rest / d; d += (d == 2 ? 1 : 2))
        if (rest % d == 0) take(d);
    if (rest > 1) take(rest);
    std::sort(out.begin(), out.end());
}
