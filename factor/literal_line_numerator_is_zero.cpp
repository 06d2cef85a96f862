// factor/literal_line_numerator_is_zero.cpp: one candidate of a line evaluated as the rational
// evaluation does it, term after term.
#include "factor/fraction.h"
#include "factor/literal.h"

bool literal::line_numerator_is_zero(const LineTerms& line, int32_t s, int32_t q) {
    int32_t sn = 0;
    int32_t sd = 1;
    for (size_t j = 0; j < line.coef.size(); ++j)
        add_fraction(sn, sd, wrap_mul(line.coef[j], power_low32(s, line.exp[j])), power_low32(q, line.exp[j]));
    return sn == 0;
}
