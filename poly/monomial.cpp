// poly/monomial.cpp: the four monomial operations. Only the slots below exps_span can be non-zero
// in a live polynomial, so the loops stop there.
#include <cstring>

#include "poly/poly.h"

int exps_span = MAX_VARIABLES;

int16_t total_degree(const Exponents& e) {
    int sum = 0;  // at most 255 * 32768 in magnitude: no overflow in int
    for (int i = 0; i < exps_span; ++i) sum += e[static_cast<size_t>(i)];
    return static_cast<int16_t>(static_cast<uint16_t>(sum));  // 16-bit wrap
}

int monomial_compare(const Exponents& a, const Exponents& b) {
    int16_t da = total_degree(a);
    int16_t db = total_degree(b);
    if (da > db) return -1;
    if (db > da) return 1;
    for (int i = 0; i < exps_span; ++i) {
        size_t k = static_cast<size_t>(i);
        if (a[k] > b[k]) return -1;
        if (a[k] < b[k]) return 1;
    }
    return 0;
}

void exponents_copy(Exponents& dst, const Exponents& src) {
    std::memcpy(dst.data(), src.data(), sizeof(Exponents));
}

int monomial_divides(const Exponents& m, const Exponents& d) {
    for (int i = 0; i < exps_span; ++i)
        if (d[static_cast<size_t>(i)] > m[static_cast<size_t>(i)]) return 0;
    return 1;
}
