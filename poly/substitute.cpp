// poly/substitute.cpp: one pass of substitution of the defined variables.
#include <map>
#include <utility>
#include <vector>

#include "poly/engine.h"

namespace {

// acc := acc * factor; the previous acc is released, factor is only read.
void multiply_by(Poly& acc, Poly factor) {
    Poly product = poly_mul(acc, factor);
    poly_release(acc);
    acc = product;
}

// The powers of the defined variables' values that this pass has formed, each formed once.
// A negative exponent is never kept: each such power reports its bad count itself.
struct PowerCache {
    const Substitution& values;
    std::map<std::pair<int, int16_t>, Poly> powers;
    explicit PowerCache(const Substitution& v) : values(v) {}
    PowerCache(const PowerCache&) = delete;
    PowerCache& operator=(const PowerCache&) = delete;
    ~PowerCache() {
        for (auto& entry : powers) poly_release(entry.second);
    }
    Poly get(int slot, int16_t e) {
        auto [it, fresh] = powers.try_emplace(std::make_pair(slot, e), nullptr);
        if (fresh) it->second = poly_pow(*values.value[slot], e);
        return it->second;
    }
};

}  // namespace

Poly poly_substitute(Poly p, const Substitution& values) {
    // Each term is rebuilt as its coefficient times, for every variable in it, the variable's
    // value raised to the exponent, or the variable itself. The variables that stay are gathered
    // into one monomial first, and the rebuilt terms are summed at once at the end: neither the
    // order of the factors nor the order in which terms are added changes the result.
    PowerCache cache(values);
    std::vector<Term*> pieces;
    for (const Term* t = p; t != nullptr; t = t->next) {
        Exponents kept;
        exponents_copy(kept, ZERO_EXPONENTS);
        std::vector<std::pair<int, int16_t>> defined;
        for (int i = 0; i < exps_span; ++i) {
            int16_t e = t->exps[static_cast<size_t>(i)];
            if (e == 0) continue;
            if (values.value[i] != nullptr) defined.emplace_back(i, e);
            else kept[static_cast<size_t>(i)] = e;
        }
        Poly acc = nullptr;
        poly_add_term(acc, t->coef, kept);
        for (auto [slot, e] : defined) {
            if (e < 0) {
                Poly power = poly_pow(*values.value[slot], e);  // reports the bad count
                multiply_by(acc, power);
                poly_release(power);
            } else {
                multiply_by(acc, cache.get(slot, e));
            }
        }
        for (Term* u = acc; u != nullptr;) {
            Term* next = u->next;
            pieces.push_back(u);
            u = next;
        }
    }
    return canonical_from_terms(pieces);
}
