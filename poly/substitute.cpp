// poly/substitute.cpp: one pass of substitution of the defined variables.
//
// Each term is rebuilt as its coefficient times, for every variable in it, the variable's value
// raised to the exponent, or the variable itself; the result is the sum of the rebuilt terms.
// Neither the order of the factors nor the order in which the terms are added changes the result
// (a commutative group ring), so: the variables that stay are gathered into one monomial; the
// powers of each value are formed once, in increasing order, each from the one below it; a term
// that is a power alone takes that power over once nothing else needs it; and the rebuilt terms
// are summed two by two, as a binary counter of partial sums.
#include <algorithm>
#include <utility>
#include <vector>

#include "base/interrupt.h"
#include "poly/engine.h"

namespace {

// The powers of the values that the pass needs, with the number of terms still to use each.
struct PowerTable {
    struct Entry {
        int     slot;
        int16_t e;
        size_t  uses;
        Poly    power;
    };
    std::vector<Entry> entries;  // by slot, then exponent

    Entry* find(int slot, int16_t e) {
        auto it = std::lower_bound(entries.begin(), entries.end(), std::make_pair(slot, e),
                                   [](const Entry& x, const std::pair<int, int16_t>& k) {
                                       return x.slot != k.first ? x.slot < k.first : x.e < k.second;
                                   });
        return it != entries.end() && it->slot == slot && it->e == e ? &*it : nullptr;
    }
};

}  // namespace

Poly poly_substitute(const Poly& p0, const Substitution& values) {
    Poly spare;
    const Poly& p = poly_at_vars(p0, p0.vars, spare);  // in 16-bit lanes
    uint8_t slot_of[MAX_VARIABLES];  // lane 1 + k holds slot slot_of[k]
    const int lanes = vars_list(p.vars, slot_of);
    PowerTable table;
    for (size_t t = 0; t < p.length; ++t)
        for (int k = 0; k < lanes; ++k) {
            const int s = slot_of[k];
            const int16_t e = monomial_lane(poly_monomial(p, t), k + 1);
            if (e > 0 && values.value[s] != nullptr) table.entries.push_back(PowerTable::Entry{s, e, 1, Poly{}});
        }
    std::sort(table.entries.begin(), table.entries.end(), [](const PowerTable::Entry& x, const PowerTable::Entry& y) {
        return x.slot != y.slot ? x.slot < y.slot : x.e < y.e;
    });
    size_t kept_entries = 0;  // equal entries merged, their uses counted
    for (size_t k = 0; k < table.entries.size(); ++k) {
        PowerTable::Entry& x = table.entries[k];
        if (kept_entries > 0 && table.entries[kept_entries - 1].slot == x.slot && table.entries[kept_entries - 1].e == x.e) {
            ++table.entries[kept_entries - 1].uses;
            continue;
        }
        table.entries[kept_entries++] = std::move(x);
    }
    table.entries.resize(kept_entries);
    for (size_t k = 0; k < table.entries.size(); ++k) {
        PowerTable::Entry& x = table.entries[k];
        const Poly& value = *values.value[x.slot];
        if (k > 0 && table.entries[k - 1].slot == x.slot) {  // from the power below
            const PowerTable::Entry& below = table.entries[k - 1];
            const int16_t gap = static_cast<int16_t>(x.e - below.e);
            x.power = gap == 1 ? poly_mul(below.power, value) : poly_mul(below.power, poly_pow(value, gap));
        } else {
            x.power = poly_pow(value, x.e);
        }
        interrupt_poll();
    }

    // The variables that stay keep their lanes, laid out on their own set.
    VarSet stay = p.vars;
    for (int k = 0; k < lanes; ++k)
        if (values.value[slot_of[k]] != nullptr) stay.remove(slot_of[k]);
    int to[MAX_VARIABLES];  // the lane of stay that lane 1 + k goes to; 0 when its slot has a value
    for (int k = 0; k < lanes; ++k) to[k] = stay.has(slot_of[k]) ? 1 + stay.rank(slot_of[k]) : 0;
    const int words = monomial_words_for(stay.count());
    BinarySums sums;
    std::vector<PowerTable::Entry*> factors;
    uint64_t kept[MAX_WORDS];  // the monomial of the variables that stay
    for (size_t t = 0; t < p.length; ++t) {
        const uint64_t* m = poly_monomial(p, t);
        for (int w = 0; w < words; ++w) kept[w] = 0;
        factors.clear();
        for (int k = 0; k < lanes; ++k) {
            const int s = slot_of[k];
            const int16_t e = monomial_lane(m, k + 1);
            if (to[k] != 0) {
                monomial_set_lane(kept, to[k], e);
                continue;
            }
            if (e == 0) continue;
            if (e < 0) {
                poly_pow(*values.value[s], e);  // reports the bad count; the factor is 1
                continue;
            }
            factors.push_back(table.find(s, e));
        }
        monomial_set_degree(kept, words);
        Poly acc;
        poly_reset(acc, words, 1);
        acc.vars = stay;
        poly_append(acc, p.coefs[t], kept);
        const bool unit = p.coefs[t] == 1 && monomial_is_one(kept, words);
        if (unit && factors.size() == 1 && factors[0]->uses == 1) {
            acc = std::move(factors[0]->power);  // its last use: no copy
        } else {
            for (PowerTable::Entry* f : factors) acc = poly_mul(acc, f->power);
        }
        for (PowerTable::Entry* f : factors)
            if (--f->uses == 0) poly_release(f->power);
        sums.add(std::move(acc));
        interrupt_poll();
    }
    return sums.total();
}
