// expr/print.cpp: the polynomial printer.
#include "expr/print.h"

#include <charconv>
#include <cstring>

#include "base/output.h"
#include "vars/vartable.h"

void poly_print(Poly p) {
    if (p == nullptr) {
        out_char('0');
        return;
    }
    bool first = true;
    for (const Term* t = p; t != nullptr; t = t->next) {
        if (t->coef < 0) out_write(" - ", 3);
        else if (!first) out_write(" + ", 3);
        first = false;
        uint32_t m = magnitude(t->coef);
        if (m != 1 || total_degree(t->exps) == 0) out_uint(m);
        bool variable_written = false;
        for (int v = 0; v < exps_span; ++v) {
            uint16_t e = static_cast<uint16_t>(t->exps[static_cast<size_t>(v)]);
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
