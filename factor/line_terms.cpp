// factor/line_terms.cpp: a polynomial's terms along a line on which one of its two slots varies.
#include "factor/search.h"

void line_terms(const FinderTerms& t, bool along_y, int32_t fixed, LineTerms& out) {
    out.coef.clear();
    out.exp.clear();
    for (size_t j = 0; j < t.coef.size(); ++j) {
        // The other slots stand at 0 (denominator 1), whose powers are 0 and 1: a term in any of
        // them vanishes. The fixed slot has denominator 1 too and only scales the numerator; a
        // product of wrapping factors does not depend on the order of its factors.
        if (t.other[j] != 0) continue;
        const int32_t c = wrap_mul(t.coef[j], power_low32(fixed, along_y ? t.ex[j] : t.ey[j]));
        if (c == 0) continue;
        out.coef.push_back(c);
        out.exp.push_back(along_y ? t.ey[j] : t.ex[j]);
    }
}
