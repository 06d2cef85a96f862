// factor/literal_line_zeros.cpp: the candidates of one q of the root search, each evaluated.
#include "factor/literal.h"

std::vector<uint32_t> literal::line_zeros(const LineTerms& line, const std::vector<int32_t>& ps, int32_t q) {
    std::vector<uint32_t> zeros;
    for (size_t i = 0; i < ps.size(); ++i)
        for (uint32_t sign = 0; sign < 2; ++sign)
            if (line_numerator_is_zero(line, sign == 0 ? ps[i] : wrap_neg(ps[i]), q))
                zeros.push_back(static_cast<uint32_t>(2 * i + sign));
    return zeros;
}
