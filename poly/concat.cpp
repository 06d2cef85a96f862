// poly/concat.cpp: putting the parts of a result formed apart one after the other.
#include "poly/engine.h"
#include "poly/threads.h"

void poly_concat(Poly& out, const Poly* parts, size_t n) {
    size_t total = 0;
    for (size_t k = 0; k < n; ++k) total += parts[k].length;
    const int words = n > 0 ? parts[0].words : 1;
    poly_reset(out, words, total);
    std::vector<size_t> at(n + 1, 0);
    for (size_t k = 0; k < n; ++k) at[k + 1] = at[k] + parts[k].length;
    const size_t w = static_cast<size_t>(words);
    auto copy = [&](size_t k) {
        if (parts[k].length == 0) return;
        std::memcpy(out.exps + at[k] * w, parts[k].exps, parts[k].length * w * sizeof(uint64_t));
        std::memcpy(out.coefs + at[k], parts[k].coefs, parts[k].length * sizeof(int32_t));
    };
    // Copying is shared from a few tens of megabytes on (below, waking the threads costs more),
    // or wherever tests share everything.
    const bool large = total * (w * sizeof(uint64_t) + sizeof(int32_t)) >= (size_t{32} << 20) || threads_min_work == 0;
    if (large && threads_tasks_for(total) > 1) threads_for(n, copy);
    else
        for (size_t k = 0; k < n; ++k) copy(k);
    out.length = total;
}
