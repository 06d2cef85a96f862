// poly/mul_order.cpp: the engine's order for a product formed in the order of unsigned lanes.
//
// When the degrees of two exact operands add up to more than 32767, some lanes of their product
// reach 32768 or more, which the engine reads as negative. The dense and the heap products treat
// every lane as an unsigned 16-bit number instead (none can wrap: each is below 2^16), and so
// give the terms in the order of unsigned lanes. The two orders differ only in where the values
// from 32768 up go: read signed, they are the smallest. So, lane by lane from the degree on, each
// run of terms that agree in all the lanes before holds first its terms whose lane is 32768 or
// more, then the others, each part in order, and moving the first part behind the second puts
// the run in the engine's order; the runs of the next lane lie within the parts, untouched.
#include "base/interrupt.h"
#include "poly/engine.h"

void mul_restore_signed_order(Poly& p) {
    const int words = p.words;
    const size_t w = static_cast<size_t>(words);
    const int lanes = 4 * words < MAX_VARIABLES + 1 ? 4 * words : MAX_VARIABLES + 1;
    WorkArray<uint64_t> moved_exps;
    WorkArray<int32_t> moved_coefs;
    for (int lane = 0; lane < lanes; ++lane) {
        bool any = false;
        for (size_t t = 0; t < p.length && !any; ++t) any = monomial_lane(poly_monomial(p, t), lane) < 0;
        if (!any) continue;
        interrupt_poll();
        for (size_t t = 0; t < p.length;) {
            size_t end = t + 1;
            while (end < p.length && monomial_equal_lanes(poly_monomial(p, t), poly_monomial(p, end), lane)) ++end;
            size_t split = t;
            while (split < end && monomial_lane(poly_monomial(p, split), lane) < 0) ++split;
            if (split > t && split < end) {  // terms t .. split-1 go behind split .. end-1
                const size_t k = split - t, rest = end - split;
                moved_exps.resize(k * w);
                moved_coefs.resize(k);
                std::memcpy(moved_exps.data, p.exps + t * w, k * w * sizeof(uint64_t));
                std::memcpy(moved_coefs.data, p.coefs + t, k * sizeof(int32_t));
                std::memmove(p.exps + t * w, p.exps + split * w, rest * w * sizeof(uint64_t));
                std::memmove(p.coefs + t, p.coefs + split, rest * sizeof(int32_t));
                std::memcpy(p.exps + (t + rest) * w, moved_exps.data, k * w * sizeof(uint64_t));
                std::memcpy(p.coefs + t + rest, moved_coefs.data, k * sizeof(int32_t));
            }
            t = end;
        }
    }
}
