// poly/substitute_passes.cpp: several passes of substitution, each over the terms still to change.
//
// A pass changes only the terms that hold a variable with a value; every other term it keeps as
// it is, and so does every later pass. A pass is the sum of the images of the terms, so the
// terms that no value reaches are set aside before each pass and added back after the last:
// the same sum, without carrying them through every pass. A chain of definitions, where each
// pass replaces one variable in one term, then costs each pass that term, not the whole
// polynomial grown so far.
#include "base/interrupt.h"
#include "poly/engine.h"

namespace {

// The lanes of p's monomials (16 bits wide) that hold a variable with a value, all 16 bits of
// each set; false when there is none.
bool reached_lanes(const Poly& p, const Substitution& values, uint64_t* reached) {
    uint8_t slot_of[MAX_VARIABLES];  // lane 1 + k holds slot slot_of[k]
    const int lanes = vars_list(p.vars, slot_of);
    for (int w = 0; w < p.words; ++w) reached[w] = 0;
    bool any = false;
    for (int k = 0; k < lanes; ++k)
        if (values.value[slot_of[k]] != nullptr) {
            reached[lane_word(k + 1)] |= uint64_t{0xFFFF} << lane_shift(k + 1);
            any = true;
        }
    return any;
}

}  // namespace

Poly poly_substitute_passes(Poly p, const Substitution& values, int passes) {
    BinarySums aside;  // the terms set aside, pass by pass
    for (int pass = 0; pass < passes && p.length > 0; ++pass) {
        {
            const VarSet vars = p.vars;
            Poly spare;
            if (&poly_at_vars(p, vars, spare) != &p) {  // p in 16-bit lanes
                p = std::move(spare);
                poly_set_vars(p, vars);
            }
        }
        uint64_t reached[MAX_WORDS];
        if (!reached_lanes(p, values, reached)) break;  // no term changes, now or in a later pass
        // The terms no value reaches move to kept; the others close up in p, in their order.
        const size_t w = static_cast<size_t>(p.words);
        Poly kept;
        size_t active = 0;
        for (size_t t = 0; t < p.length; ++t) {
            const uint64_t* m = poly_monomial(p, t);
            bool reaches = false;
            for (size_t k = 0; k < w; ++k) reaches |= (m[k] & reached[k]) != 0;
            if (!reaches) {
                if (kept.length == 0) {
                    poly_reset(kept, p.words, p.length - t);
                    kept.vars = p.vars;
                }
                poly_append(kept, p.coefs[t], m);
            } else {
                if (active != t) {
                    std::memmove(p.exps + active * w, m, w * sizeof(uint64_t));
                    p.coefs[active] = p.coefs[t];
                }
                ++active;
            }
        }
        p.length = active;
        if (kept.length > 0) aside.add(std::move(kept));
        p = poly_substitute(p, values);
        interrupt_poll();
    }
    Poly rest = aside.total();
    if (p.length == 0) return rest;
    poly_add(p, rest);
    return p;
}
