// factor/reduced_factor.cpp: a factor of a polynomial in powers of v^g, found by writing it in an
// auxiliary variable "@" that stands for v^i, for the divisors i of g from the smallest up.
#include "factor/factor.h"
#include "vars/vartable.h"

namespace {

// Moves the exponents of slot v, divided by i, into slot a (exponents read as unsigned 16-bit).
void reduce_exponents(Poly p, size_t v, size_t a, uint32_t i) {
    for (Term* t = p; t != nullptr; t = t->next) {
        t->exps[a] = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint16_t>(t->exps[v]) / i));
        t->exps[v] = 0;
    }
}

// Puts v^(i*j) in place of every @^j (a 16-bit product).
void expand_exponents(Poly p, size_t v, size_t a, uint32_t i) {
    for (Term* t = p; t != nullptr; t = t->next) {
        uint32_t j = static_cast<uint16_t>(t->exps[a]);
        t->exps[v] = static_cast<int16_t>(static_cast<uint16_t>(i * j));
        t->exps[a] = 0;
    }
}

// Restores P's own exponents however the inner finders end, an interrupt included.
struct ReducedGuard {
    Poly p;
    size_t v, a;
    uint32_t i;
    ~ReducedGuard() {
        if (i != 0) expand_exponents(p, v, a, i);
    }
};

}  // namespace

Poly reduced_factor(Poly f, int16_t v) {
    if (f == nullptr) return nullptr;
    const size_t sv = static_cast<size_t>(v);
    uint32_t g = static_cast<uint16_t>(f->exps[sv]);
    for (const Term* t = f; t != nullptr; t = t->next) {
        uint32_t e = static_cast<uint16_t>(t->exps[sv]);
        if (e != 0 && g != 0) g = static_cast<uint16_t>(gcd(static_cast<int32_t>(g), static_cast<int32_t>(e)));
    }
    if (g <= 1) return nullptr;
    const int16_t a = var_lookup("@", VAR_MODE_REFERENCE, nullptr);
    if (a < 0) return nullptr;  // the table is full and has said so
    const size_t sa = static_cast<size_t>(a);
    for (uint32_t i = 2; i <= g; ++i) {
        if (g % i != 0) continue;
        Poly found = nullptr;
        {
            reduce_exponents(f, sv, sa, i);
            ReducedGuard restore{f, sv, sa, i};
            const int16_t r = f->exps[sa];
            if (r == 2) {
                found = quadratic_factor(f, a);
            } else {
                if (r == 4) found = quartic_factor(f, a);
                if (found == nullptr) found = linear_factor(f, a);
            }
        }
        if (found != nullptr) {
            expand_exponents(found, sv, sa, i);
            return found;
        }
    }
    return nullptr;
}
