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

// Calls f(slot) for each slot, lowest first, that has a value and a non-zero exponent in m: only
// the lanes that reached marks are looked at, a word at a time.
template <typename F>
void for_each_reached(const uint64_t* m, int words, const uint64_t* reached, const F& f) {
    for (int w = 0; w < words; ++w) {
        const uint64_t hit = m[w] & reached[w];
        if (hit == 0) continue;
        for (int l = 0; l < 4; ++l)
            if ((hit >> (48 - 16 * l) & 0xFFFFu) != 0) f(4 * w + l - 1);
    }
}

}  // namespace

void substitution_lanes(const Substitution& values, uint64_t* reached) {
    for (int w = 0; w < MAX_WORDS; ++w) reached[w] = 0;
    for (int s = 0; s < MAX_VARIABLES; ++s)
        if (values.value[s] != nullptr) reached[lane_word(s + 1)] |= uint64_t{0xFFFF} << lane_shift(s + 1);
}

Poly poly_substitute(const Poly& p, const Substitution& values) {
    uint64_t reached[MAX_WORDS];
    substitution_lanes(values, reached);
    return substitute_lanes(p, values, reached);
}

Poly substitute_lanes(const Poly& p, const Substitution& values, const uint64_t* reached) {
    PowerTable table;
    for (size_t t = 0; t < p.length; ++t)
        for_each_reached(poly_monomial(p, t), p.words, reached, [&](int s) {
            const int16_t e = monomial_lane(poly_monomial(p, t), s + 1);
            if (e > 0) table.entries.push_back(PowerTable::Entry{s, e, 1, Poly{}});
        });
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

    BinarySums sums;
    std::vector<PowerTable::Entry*> factors;
    const size_t w = static_cast<size_t>(p.words);
    uint64_t kept[MAX_WORDS];  // the monomial of the variables that stay
    for (size_t t = 0; t < p.length; ++t) {
        std::memcpy(kept, poly_monomial(p, t), w * sizeof(uint64_t));
        factors.clear();
        bool changed = false;
        for_each_reached(poly_monomial(p, t), p.words, reached, [&](int s) {
            const int16_t e = monomial_lane(kept, s + 1);
            monomial_set_lane(kept, s + 1, 0);
            changed = true;
            if (e < 0) {
                poly_pow(*values.value[s], e);  // reports the bad count; the factor is 1
                return;
            }
            factors.push_back(table.find(s, e));
        });
        if (changed) monomial_set_degree(kept, p.words);
        Poly acc;
        poly_reset(acc, p.words, 1);
        poly_append(acc, p.coefs[t], kept);
        const bool unit = p.coefs[t] == 1 && monomial_is_one(kept, p.words);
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
