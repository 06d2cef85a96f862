// factor/reduced_factor.cpp: a factor of a polynomial in powers of v^g, found by writing it in an
// auxiliary variable "@" that stands for v^i, for the divisors i of g from the smallest up.
#include "factor/factor.h"
#include "vars/vartable.h"

namespace {

// P's terms in P's own order, with the exponents of slot v, divided by i (read as unsigned
// 16-bit), moved to slot a. Only read by the finders; its order is P's, which they rely on.
Poly reduced(const Poly& p, int16_t v, int16_t a, uint32_t i) {
    Poly r;
    Exponents e;
    for (size_t t = 0; t < p.length; ++t) {
        poly_term_exponents(p, t, e);
        const uint16_t ev = static_cast<uint16_t>(e[static_cast<size_t>(v)]);
        e[static_cast<size_t>(v)] = 0;
        e[static_cast<size_t>(a)] = static_cast<int16_t>(static_cast<uint16_t>(ev / i));
        poly_push_term(r, p.coefs[t], e);
    }
    return r;
}

// Puts v^(i*j) in place of every @^j (a 16-bit product).
Poly expanded(const Poly& p, int16_t v, int16_t a, uint32_t i) {
    Poly r;
    Exponents e;
    for (size_t t = 0; t < p.length; ++t) {
        poly_term_exponents(p, t, e);
        const uint32_t j = static_cast<uint16_t>(e[static_cast<size_t>(a)]);
        e[static_cast<size_t>(a)] = 0;
        e[static_cast<size_t>(v)] = static_cast<int16_t>(static_cast<uint16_t>(i * j));
        poly_add_term(r, p.coefs[t], e);
    }
    return r;
}

}  // namespace

Poly reduced_factor(const Poly& f, int16_t v) {
    if (poly_is_zero(f)) return Poly{};
    uint32_t g = static_cast<uint16_t>(poly_exponent(f, 0, v));
    for (size_t t = 0; t < f.length; ++t) {
        uint32_t e = static_cast<uint16_t>(poly_exponent(f, t, v));
        if (e != 0 && g != 0) g = static_cast<uint16_t>(gcd(static_cast<int32_t>(g), static_cast<int32_t>(e)));
    }
    if (g <= 1) return Poly{};
    const int16_t a = var_lookup("@", VAR_MODE_REFERENCE, nullptr);
    if (a < 0) return Poly{};  // the table is full and has said so
    for (uint32_t i = 2; i <= g; ++i) {
        if (g % i != 0) continue;
        const Poly r = reduced(f, v, a, i);
        Poly found;
        if (poly_exponent(r, 0, a) == 2) {
            found = quadratic_factor(r, a);
        } else {
            if (poly_exponent(r, 0, a) == 4) found = quartic_factor(r, a);
            if (poly_is_zero(found)) found = linear_factor(r, a);
        }
        if (!poly_is_zero(found)) return expanded(found, v, a, i);
    }
    return Poly{};
}
