// expr/print.cpp: the polynomial printer.
#include "expr/print.h"

#include "base/output.h"
#include "poly/monomial.h"
#include "vars/vartable.h"

void poly_print(const Poly& p) {
    if (poly_is_zero(p)) {
        out_char('0');
        return;
    }
    const int slots = poly_slots(p);
    for (size_t t = 0; t < p.length; ++t) {
        const int32_t c = p.coefs[t];
        if (c < 0) out_write(" - ", 3);
        else if (t != 0) out_write(" + ", 3);
        const uint32_t m = magnitude(c);
        const uint64_t* mono = poly_monomial(p, t);
        if (m != 1 || monomial_degree(mono) == 0) out_uint(m);
        bool variable_written = false;
        for (int v = 0; v < slots; ++v) {
            const uint16_t e = static_cast<uint16_t>(monomial_lane(mono, v + 1));
            if (e == 0) continue;
            if (variable_written) out_char('*');
            variable_written = true;
            out_str(var_table[v].name);
            if (e > 1) {
                out_char('^');
                out_uint(e);
            }
        }
    }
}
