// factor/reduced_factor.cpp: a factor of a polynomial in powers of v^g, found by writing it in an
// auxiliary variable "@" that stands for v^i, for the divisors i of g from the smallest up.
#include "factor/factor.h"
#include "vars/vartable.h"

namespace {

// p's terms with the exponents of slot `from` moved to slot `to`, each read as unsigned 16-bit
// and divided by i (reducing: v^e becomes @^(e/i)) or multiplied by i (expanding: @^j becomes
// v^(i*j), a 16-bit product). A reduced polynomial keeps p's order, which the finders that read it
// rely on, so its terms are appended as they come; an expanded one is sorted as every Poly is.
Poly with_slot_moved(const Poly& p, int16_t from, int16_t to, uint32_t i, bool reducing) {
    Poly r;
    Exponents e;
    for (size_t t = 0; t < p.length; ++t) {
        poly_term_exponents(p, t, e);
        const uint32_t old = static_cast<uint16_t>(e[static_cast<size_t>(from)]);
        e[static_cast<size_t>(from)] = 0;
        e[static_cast<size_t>(to)] = static_cast<int16_t>(static_cast<uint16_t>(reducing ? old / i : old * i));
        if (reducing) poly_push_term(r, p.coefs[t], e);
        else poly_add_term(r, p.coefs[t], e);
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
        const Poly r = with_slot_moved(f, v, a, i, true);
        Poly found;
        if (poly_exponent(r, 0, a) == 2) {
            found = quadratic_factor(r, a);
        } else {
            if (poly_exponent(r, 0, a) == 4) found = quartic_factor(r, a);
            if (poly_is_zero(found)) found = linear_factor(r, a);
        }
        if (!poly_is_zero(found)) return with_slot_moved(found, a, v, i, false);
    }
    return Poly{};
}
